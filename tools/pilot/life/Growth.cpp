#include <fmt/format.h>

#include "core/state/Data.h"
#include "pilot/life/Habits.h"
#include "pilot/life/Life.h"

namespace dusk::pilot {
namespace {

constexpr int kSkillCells = 6;
// A player upgrades a few times at one sitting, and comes back after the next battle.
constexpr int kUpgradesAtOnce = 3;

int silver() { return Data::getInstance().getCoinNum(); }

// Taps the button while it takes silver; true if any did.
bool upgrade(Life& life, std::string_view button) {
  bool paid = false;
  for (int times = 0; times < kUpgradesAtOnce; ++times) {
    const int before = silver();
    if (!life.play({fmt::format("tap {}", button), "wait 1.5"}) || silver() >= before) break;
    paid = true;
  }
  if (paid) life.spent();
  return paid;
}

}  // namespace

bool learnSkills(Life& life) {
  if (!Life::sees("Button_skill") || !life.play({"tap Button_skill", "wait 1.5"})) return false;
  bool grown = false;
  for (int cell = 1; cell <= kSkillCells; ++cell) {
    if (!life.play({fmt::format("tap skillCell{}_Image", cell), "wait 0.5"})) continue;
    if (Life::sees("learn_Button")) grown |= upgrade(life, "learn_Button");
    if (Life::sees("upGrade_Button")) grown |= upgrade(life, "upGrade_Button");
    // A learned skill goes into a free place of the battle's bar.
    if (Life::sees("equip_Button")) life.play({"tap equip_Button", "wait 1"});
  }
  return grown;
}

bool forge(Life& life) {
  if (!Life::sees("Button_recast") || !life.play({"tap Button_recast", "wait 1.5"})) return false;
  return upgrade(life, "handle_Button");
}

}  // namespace dusk::pilot
