#include <fmt/format.h>

#include <optional>

#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "pilot/life/Bag.h"
#include "pilot/life/Habits.h"
#include "pilot/life/Life.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"

namespace dusk::pilot {
namespace {

constexpr int kLeadHero = 1;
constexpr int kPropCells = 10;
constexpr const char* kBoxTiers[] = {"low_Image", "middle_Image", "high_Image"};

int power() { return PlayMgr::getInstance().getHeroIdData(kLeadHero)->MilPower; }

bool awaitShield(Life& life) {
  life.play("wait 1");
  const bool calm = life.pilot().waitUntil([] { return !Life::sees("RequestShield"); }, 10);
  life.play("wait 1");
  return calm;
}

}  // namespace

bool wearBetterGear(Life& life) {
  const auto gun = betterGun();
  if (!life.play({"tap Button_pack", "until BackpageLayer", "wait 1.5"})) return false;
  const int before = power();
  if (const Node* cell = gun ? weaponCellOf(*gun) : nullptr) {
    life.pilot().tap(*cell);
    if (life.play({"wait 1", "tap equip_Button"})) awaitShield(life);
  }
  if (life.knowsEquipment() && life.play({"tap equipBtn_Image", "wait 1.5", "tap equipsortMilPower_Button"}))
    awaitShield(life);
  if (power() <= before) return false;
  life.spent();
  return true;
}

bool openBoxes(Life& life) {
  if (!life.play({"tap Button_pack", "until BackpageLayer", "wait 1.5", "tap propBtn_Image", "wait 1"}))
    return false;
  // The first goods that can be used and lead to the arsenal are a box.
  for (int cell = 1; cell <= kPropCells && !Life::sees("MunitionsLayer"); ++cell) {
    if (!life.play({fmt::format("tap prop_PageView/propModel{}_Image", cell), "wait 0.5"})) break;
    if (Life::sees("equip_Button")) {
      life.play({"tap equip_Button", "wait 1.5"});
    } else {
      life.play({"tap close_Button", "wait 0.5"});
    }
  }
  if (!Life::sees("MunitionsLayer")) return false;
  bool opened = false;
  for (const char* tab : {"weapon_Image", "equip_Image"}) {
    life.play({fmt::format("tap {}", tab), "wait 1"});
    for (const char* tier : kBoxTiers) {
      if (!life.play({fmt::format("tap {}/open_Button", tier), "until get_Panel 3", "wait 0.5"})) continue;
      life.play({"tap get_Panel/confirm_Button", "wait 1"});
      life.spent();
      opened = true;
    }
  }
  return opened;
}

// Breaks down what the bag holds spare once a day, and fits the parts that gives.
bool fitParts(Life& life) {
  if (!Life::sees("Button_part")) return false;
  if (life.isFirstToday("break down")) {
    life.play({"tap Button_pack", "wait 1.2", "tap onekeyOpen_Button", "wait 0.5", "tap \"确认拆解\"",
               "wait 1", "tap Button_return", "wait 1"});
  }
  const int before = power();
  if (!life.play({"tap Button_part", "wait 2.5", "tap onekeyAssemble_Button", "wait 2"})) return false;
  if (Life::sees("RequestShield")) life.play({"tap RequestShield", "wait 1"});
  if (power() <= before) return false;
  life.spent();
  return true;
}

}  // namespace dusk::pilot
