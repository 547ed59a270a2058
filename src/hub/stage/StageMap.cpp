/*
 * Works out which levels are open and which variant to offer, from the stage table, the city's
 * record and the last battle. The constructor indexes the campaign and picks a chapter;
 * chooseChapter picks a level, and chooseLevel a mode and difficulty.
 */
#include "hub/stage/StageMap.h"

#include <algorithm>

#include "rules/Stages.h"
#include "rules/tables/JsonMgr.h"

namespace dusk {
namespace {

using stage::MaxModeNum;

constexpr int kLost = 2;

template <class Map>
int highestKey(const Map& map) {
  return map.empty() ? 0 : map.rbegin()->first;
}

bool step(int& value, int direction) {
  // Modes and difficulties share the range 1 to MaxModeNum, and a step past either end changes
  // nothing.
  if (value + direction < 1 || value + direction > MaxModeNum) return false;
  value += direction;
  return true;
}

}  // namespace

StageMap::StageMap(const JsonMgr& tables, StageProgress::CityPoints cleared,
                   std::optional<LastPoint> lastBattle)
    : m_tables(tables), m_pointModeList(std::move(cleared)) {
  for (const CopyRow& row : tables.Copy) {
    // The first row of a level stands for it; chosenRow looks up the exact variant.
    if (row.City > 0) m_instanceList[row.Zid].try_emplace(row.Gid, &row);
  }
  if (m_instanceList.empty()) throw TableError("the campaign has no stages");

  const int furthest = highestKey(m_pointModeList);
  const bool finished = furthest > 0 && highestCleared(furthest) == levelCount(furthest);
  // With chapter 3 as the furthest, this gives 4 if all its levels are cleared and 3 if not.
  // Without a record it gives 1.
  int chapter = std::clamp(furthest + (finished ? 1 : 0), 1, highestKey(m_instanceList));
  // Ignored when the furthest chapter is finished and another follows, so the player moves on.
  if (lastBattle && lastBattle->Chapter && *lastBattle->Chapter <= chapter && chapter == furthest) {
    m_battleBack = lastBattle;
    chapter = *lastBattle->Chapter;
  }
  chooseChapter(chapter);
}

int StageMap::levelCount(int chapter) const {
  const auto found = m_instanceList.find(chapter);
  return found == m_instanceList.end() ? 0 : static_cast<int>(found->second.size());
}

int StageMap::highestCleared(int chapter) const {
  const auto found = m_pointModeList.find(chapter);
  return found == m_pointModeList.end() ? 0 : highestKey(found->second);
}

const StageProgress::ModePoints& StageMap::modesOf(int level) const {
  static const StageProgress::ModePoints kNone;
  const auto chapter = m_pointModeList.find(m_choice.chapter);
  if (chapter == m_pointModeList.end()) return kNone;
  const auto found = chapter->second.find(level);
  return found == chapter->second.end() ? kNone : found->second;
}

bool StageMap::isOpen(int level) const {
  const int chapter = m_choice.chapter;
  // With 4 levels cleared, 1 to 5 are open.
  if (const int cleared = highestCleared(chapter); cleared > 0) return level <= cleared + 1;
  // Chapter 1 passes too, as the absent chapter 0 compares 0 with 0.
  return level == 1 && highestCleared(chapter - 1) >= levelCount(chapter - 1);
}

bool StageMap::isMastered(int level) const {
  const auto& modes = modesOf(level);
  return modes.contains(MaxModeNum) && modes.at(MaxModeNum).Level == MaxModeNum;
}

const CopyRow* StageMap::chosenRow() const {
  return m_tables.Copy.findIf([&](const CopyRow& row) {
    return StageChoice{row.Zid, row.Gid, row.Type, row.Difficulty} == m_choice;
  });
}

void StageMap::chooseChapter(int chapter) {
  m_choice.chapter = chapter;
  const int cleared = highestCleared(chapter);
  const int next = std::min(cleared + 1, levelCount(chapter));
  // After a battle that cleared nothing new, the player is offered the same level again.
  const bool replays = m_battleBack && next > m_battleBack->Class && m_battleBack->maxClass == cleared;
  chooseLevel(replays ? m_battleBack->Class : next);
}

void StageMap::chooseLevel(int level) {
  // Resets mode and difficulty to 1, which stands for a level without a record.
  m_choice = {m_choice.chapter, level};
  const auto& modes = modesOf(level);
  if (modes.empty()) return;
  const auto& [mode, best] = *modes.rbegin();
  // If MaxModeNum is 4, a best of mode 2 at difficulty 4 offers mode 3 at 1, while difficulty 2
  // offers mode 2 at 3.
  const bool movesOn = best.Level >= MaxModeNum && mode < MaxModeNum;
  m_choice.mode = movesOn ? mode + 1 : mode;
  m_choice.hard = movesOn ? 1 : std::min(best.Level + 1, MaxModeNum);
}

const LastPoint* StageMap::defeatBehind() const {
  const bool applies =
      m_battleBack && m_battleBack->IsResult == kLost && m_choice.level > m_battleBack->Class;
  return applies ? &*m_battleBack : nullptr;
}

bool StageMap::stepMode(int direction) {
  if (!step(m_choice.mode, direction)) return false;
  if (const LastPoint* defeat = defeatBehind()) m_choice.mode = defeat->Mode;
  const auto& modes = modesOf(m_choice.level);
  const auto record = modes.find(m_choice.mode);
  // The highest recorded mode offers one difficulty beyond its best; lower modes offer the best
  // itself.
  const int further = m_choice.mode == highestKey(modes) ? 1 : 0;
  m_choice.hard = record == modes.end() ? 1 : std::min(record->second.Level + further, MaxModeNum);
  return true;
}

bool StageMap::stepHard(int direction) {
  if (!step(m_choice.hard, direction)) return false;
  // After such a defeat, a valid step returns to the difficulty that was lost.
  if (const LastPoint* defeat = defeatBehind()) m_choice.hard = defeat->Level;
  return true;
}

}  // namespace dusk
