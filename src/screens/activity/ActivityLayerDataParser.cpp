/*
 * Keeps one activity reply as lists sorted by id and turns the gift states sent by the server into
 * taken, reached and not yet reached. Chests are measured against the stored points and level
 * gifts against the player's level, both at the moment of parsing. A later claim changes the state
 * of one stored row.
 */
#include "screens/activity/ActivityLayerDataParser.h"

#include <algorithm>

#include "engine/base/Context.h"
#include "player/PlayMgr.h"

namespace dusk {
namespace {

template <class Row>
void markState(std::vector<Row>& rows, auto reached) {
  std::ranges::sort(rows, {}, &Row::Id);
  for (Row& row : rows) {
    // A taken gift keeps its state, the others are judged anew: with 40 points a chest at 30
    // becomes 2, one at 60 becomes 3.
    if (row.State != kGiftTaken)
      row.State = reached(row) ? ActivityLayerDataParser::REACHED : ActivityLayerDataParser::NOT_REACHED;
  }
}

template <class Row>
void take(std::vector<Row>& rows, int id) {
  const auto found = std::ranges::find(rows, id, &Row::Id);
  // An id that is not in the list changes nothing.
  if (found != rows.end()) found->State = ActivityLayerDataParser::TAKEN;
}

}  // namespace

ActivityLayerDataParser& ActivityLayerDataParser::getInstance() {
  return gameContext().get<ActivityLayerDataParser>();
}

void ActivityLayerDataParser::parserActivityArray(const std::vector<ActivityEntry>& list) {
  // Appends where the other lists are replaced, so destoryInstance() has to come between two
  // replies.
  for (const ActivityEntry& entry : list) m_activities.push_back({entry.Id, entry.Name});
}

void ActivityLayerDataParser::parserActivityEverydayArray(std::vector<ActiveTaskRow> rows) {
  std::ranges::sort(rows, {}, &ActiveTaskRow::Id);
  m_tasks = std::move(rows);
}

void ActivityLayerDataParser::parserActivityRewardArray(std::vector<ActiveChestRow> rows) {
  markState(rows, [this](const ActiveChestRow& chest) { return chest.ActiveNum <= m_points; });
  m_chests = std::move(rows);
}

void ActivityLayerDataParser::parserLevelGiftBagArray(std::vector<LevelGiftRow> rows) {
  const int level = PlayMgr::getInstance().getPlayerLv();
  markState(rows, [level](const LevelGiftRow& gift) { return gift.Level <= level; });
  m_levelGifts = std::move(rows);
}

void ActivityLayerDataParser::getActivityReward(int id) { take(m_chests, id); }
void ActivityLayerDataParser::getLevelReward(int id) { take(m_levelGifts, id); }

void ActivityLayerDataParser::destoryInstance() { *this = {}; }

}  // namespace dusk
