#pragma once

#include <map>
#include <optional>

#include "core/state/Data.h"
#include "player/model/StageProgress.h"

namespace dusk {

class JsonMgr;
struct CopyRow;

// A variant of a stage.
struct StageChoice {
  int chapter = 1;
  int level = 1;
  int mode = 1;
  int hard = 1;
  bool operator==(const StageChoice&) const = default;
};

// The rules of stage select: the campaign's chapters and levels, which of them are open, and what is chosen
// as the player moves among them. Directions are -1 and 1.
class StageMap {
 public:
  using Levels = std::map<int, const CopyRow*>;

  // `lastBattle` is given when the screen comes back after one.
  StageMap(const JsonMgr& tables, StageProgress::CityPoints cleared, std::optional<LastPoint> lastBattle);

  const std::map<int, Levels>& chapters() const { return m_instanceList; }
  // Those of the chosen chapter.
  const Levels& levels() const { return m_instanceList.at(m_choice.chapter); }
  bool isOpen(int level) const;
  // Cleared in the last mode at the last difficulty.
  bool isMastered(int level) const;
  // 0 for a chapter without a record.
  int highestCleared(int chapter) const;

  const StageChoice& choice() const { return m_choice; }
  // Null if the table lacks the chosen variant.
  const CopyRow* chosenRow() const;
  void chooseChapter(int chapter);
  void chooseLevel(int level);
  // False if the choice is at that end already.
  bool stepMode(int direction);
  bool stepHard(int direction);

 private:
  int levelCount(int chapter) const;
  const StageProgress::ModePoints& modesOf(int level) const;
  // The last battle, if it was lost on a level below the chosen one.
  const LastPoint* defeatBehind() const;

  const JsonMgr& m_tables;
  std::map<int, Levels> m_instanceList;
  StageProgress::CityPoints m_pointModeList;
  std::optional<LastPoint> m_battleBack;
  StageChoice m_choice;
};

}  // namespace dusk
