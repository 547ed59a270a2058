#include <fmt/format.h>

#include <algorithm>

#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/scene/Node.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "pilot/life/Bag.h"
#include "pilot/life/Habits.h"
#include "pilot/life/Life.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "rules/formulas/Skills.h"
#include "rules/formulas/VehicleCosts.h"
#include "rules/tables/JsonMgr.h"

namespace dusk::pilot {
namespace {

constexpr int kSkillCells = 6;
// A player upgrades a skill a few times at one sitting, and comes back after the next battle.
constexpr int kUpgradesAtOnce = 3;
// In the forge he raises each piece of what his heroes wear as far as it goes.
constexpr int kForgeUpgradesAtOnce = 12;
constexpr int kWeaponCells = 10;
constexpr int kClothCells = 20;

int silver() { return Data::getInstance().getCoinNum(); }

// Taps the button while it takes silver; true if any did.
bool upgrade(Life& life, std::string_view button, int most = kUpgradesAtOnce) {
  bool paid = false;
  for (int times = 0; times < most; ++times) {
    const int before = silver();
    if (!life.play({fmt::format("tap {}", button), "wait 1.5"}) || silver() >= before) break;
    paid = true;
  }
  if (paid) life.spent();
  return paid;
}

bool ownsVehicle() {
  for (const GoodsRecord* goods : DataHelper::getGoodsListByType(GoodsType::EQUIP)) {
    if (goods->isVehicle() && !goods->isExpired()) return true;
  }
  return false;
}

// The first model that the player holds the material of, if he can pay for it.
std::optional<ItemId> vehicleToBuild() {
  const JsonMgr& rows = tables();
  if (silver() < VehicleCosts::compoundSilver(rows, PlayMgr::getInstance().getPlayerLv()))
    return std::nullopt;
  for (const ItemId model : VehicleCosts::compoundableModels(rows)) {
    const CarryingRow* recipe = VehicleCosts::modelOf(rows, model);
    if (recipe && DataHelper::countOwned(recipe->ItemId) >= recipe->ItemNum) return model;
  }
  return std::nullopt;
}

// Whether the lead hero's bar has an active place free.
bool barHasRoom() {
  const HeroRecord* lead = PlayMgr::getInstance().getHeroIdData(kLeadHero);
  if (!lead) return false;
  const auto bar = lead->equippedSkills();
  return std::find(bar.begin(), bar.begin() + kPassiveSlot - 1, 0) != bar.begin() + kPassiveSlot - 1;
}

}  // namespace

bool learnSkills(Life& life) {
  if (!Life::sees("Button_skill") || !life.play({"tap Button_skill", "wait 1.5"})) return false;
  bool grown = false;
  for (int cell = 1; cell <= kSkillCells; ++cell) {
    if (!life.play({fmt::format("tap skillCell{}_Image", cell), "wait 0.5"})) continue;
    if (Life::sees("learn_Button")) grown |= upgrade(life, "learn_Button");
    if (Life::sees("upGrade_Button")) grown |= upgrade(life, "upGrade_Button");
    // A learned skill goes into a free place of the battle's bar; on a full bar the button would take the
    // first place, so the bar is left as it is.
    if (Life::sees("equip_Button") && barHasRoom()) life.play({"tap equip_Button", "wait 1"});
  }
  return grown;
}

// Upgrades each worn piece of the list on show, in the list's order: the lead hero's first.
bool upgradeWorn(Life& life, std::string_view list, std::string_view cell, int cells) {
  bool grown = false;
  for (int n = 1; n <= cells; ++n) {
    const std::string name = fmt::format("{}/{}{}_Image", list, cell, n);
    const Node* shown = findOnScreen(Arguments(name).target("a cell"));
    if (!shown || shown->tag() <= 0) break;
    if (!life.play({fmt::format("tap {}", name), "wait 0.5"})) break;
    grown |= upgrade(life, "handle_Button", kForgeUpgradesAtOnce);
    // The power-rise show holds a shield until it ends or is tapped.
    if (Life::sees("RequestShield")) life.play({"tap RequestShield", "wait 0.5"});
  }
  return grown;
}

bool forge(Life& life) {
  if (!Life::sees("Button_recast") || !life.play({"tap Button_recast", "wait 1.5"})) return false;
  bool grown = upgradeWorn(life, "EquipWeapon_PageView", "weaponCell", kWeaponCells);
  if (life.play({"tap equip_Image", "wait 1"}))
    grown |= upgradeWorn(life, "EquipFashionCloth_PageView", "equipCell", kClothCells);
  return grown;
}

// Builds a vehicle once he has the material of one, then keeps it up with his level; the backpack's one-key
// wear puts it on.
bool keepVehicle(Life& life) {
  if (!Life::sees("Button_zaiju")) return false;
  const std::optional<ItemId> model = ownsVehicle() ? std::nullopt : vehicleToBuild();
  if (!ownsVehicle() && !model) return false;
  if (!life.play({"tap Button_zaiju", "wait 2"})) return false;
  bool grown = false;
  if (model) {
    if (const Node* cell = shownCell("carrierModelCell", raw(*model))) {
      life.pilot().tap(*cell);
      grown |= upgrade(life, "handle_Button", 1);
    }
  }
  for (const char* tab : {"upGradeBtn_Image", "intensifyBtn_Image"}) {
    if (life.play({fmt::format("tap {}", tab), "wait 1"}))
      grown |= upgrade(life, "handle_Button", kForgeUpgradesAtOnce);
  }
  return grown;
}

}  // namespace dusk::pilot
