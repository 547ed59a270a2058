#include <fmt/format.h>

#include <optional>

#include "core/state/Data.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "pilot/life/Bag.h"
#include "pilot/life/Habits.h"
#include "pilot/life/Life.h"
#include "player/DataHelper.h"
#include "player/OpenLevelNoticData.h"
#include "player/PlayMgr.h"
#include "rules/protocol/HeroRow.h"

namespace dusk::pilot {
namespace {

constexpr int kPropCells = 10;
constexpr const char* kBoxTiers[] = {"low_Image", "middle_Image", "high_Image"};
// Spare goods that a player keeps in a bag before he clears it.
constexpr int kSpareKept = 10;
constexpr int kWeaponCellsShown = 10;
constexpr int kClothCellsShown = 20;

int power() { return PlayMgr::getInstance().getHeroIdData(kLeadHero)->MilPower; }

bool awaitShield(Life& life) {
  life.play("wait 1");
  const bool calm = life.pilot().waitUntil([] { return !Life::sees("RequestShield"); }, 10);
  life.play("wait 1");
  return calm;
}

int spareCount(GoodsType kind) {
  int spare = 0;
  for (const GoodsRecord* goods : DataHelper::getGoodsListByType(kind)) spare += goods->isInBag();
  return spare;
}

int powerOf(PackId goods) { return PlayMgr::getInstance().getMilPowerById(goods).value_or(0); }

// Spare goods that the lead hero will not wear again: a gun weaker than the one he holds, a piece of clothing
// weaker than his own in its slot. Vehicles and costumes are kept.
bool isJunk(const GoodsRecord& goods) {
  const HeroRecord& lead = *PlayMgr::getInstance().getHeroIdData(kLeadHero);
  if (goods.isWeapon()) return powerOf(goods.Id) < powerOf(lead.useWeaponInfo[1]);
  const auto slot = goods.equipType();
  if (goods.isVehicle() || goods.isCostume()) return false;
  return powerOf(goods.Id) < powerOf(lead.fashionCloth[slot]);
}

// Breaks down the spare goods of the bag on show (or sells them, before parts are open) once they fill a
// good part of it: what the panel offers, the weakest up to blue, and the better qualities that are junk all
// the same.
void clearSpare(Life& life, GoodsType kind) {
  if (spareCount(kind) < kSpareKept) return;
  const bool isWeapon = kind == GoodsType::WEAPON;
  const std::string_view prefix = isWeapon ? "" : "equip";
  const bool hasParts = OpenLevelNoticData::getInstance().isOpen(OPEN_LEVEL_TAG::PART);
  if (!life.play({fmt::format("tap {}onekey{}_Button", prefix, hasParts ? "Open" : "Sell"), "wait 1"}))
    return;
  const int cells = isWeapon ? kWeaponCellsShown : kClothCellsShown;
  for (int n = 1; n <= cells; ++n) {
    const std::string name = isWeapon ? fmt::format("weapon_PageView/weaponModelCell{}_Image", n)
                                      : fmt::format("equip_PageView/equipModel{}_Image", n);
    const Node* cell = findOnScreen(Arguments(name).target("a cell"));
    const GoodsRecord* goods = cell ? PlayMgr::getInstance().getEquipIdData(PackId{cell->tag()}) : nullptr;
    if (goods && goods->isInBag() && isJunk(*goods)) life.play({fmt::format("tap {}", name), "wait 0.2"});
  }
  if (life.play(hasParts ? "tap \"确认拆解\"" : "tap \"确认出售\"")) awaitShield(life);
  if (Life::sees("SellPanel")) life.play({"tap SellPanel/canel_Button", "wait 0.5"});
}

// Takes the parts out of a gun that is to be put away, for the gun that comes after it.
void unloadParts(Life& life, PackId gun) {
  const GoodsRecord* record = PlayMgr::getInstance().getEquipIdData(gun);
  if (!record || record->Part.empty() || !life.play({"tap Button_part", "wait 2.5"})) return;
  if (const Node* cell = weaponCellOf(gun)) {
    life.pilot().tap(*cell);
    if (life.play({"wait 1", "tap onekeyUnLoad_Button"})) awaitShield(life);
  }
  life.play({"tap Button_return", "wait 1"});
}

}  // namespace

bool wearBetterGear(Life& life) {
  const auto gun = betterGun();
  if (gun) unloadParts(life, PlayMgr::getInstance().getHeroIdData(kLeadHero)->useWeaponInfo[1]);
  if (!life.play({"tap Button_pack", "until BackpageLayer", "wait 1.5"})) return false;
  const int before = power();
  // Sorted by power, the better gun is on the first page.
  if (gun) life.play({"tap sortMilPower_Button", "wait 1"});
  if (const Node* cell = gun ? weaponCellOf(*gun) : nullptr) {
    life.pilot().tap(*cell);
    if (life.play({"wait 1", "tap equip_Button"})) awaitShield(life);
  }
  // What is left in the bags is spare: a player who has been shown how clears it before the bags fill and the
  // next finds no room.
  if (life.knowsEquipment() && Life::knowsSelling()) {
    if (life.play({"tap equipBtn_Image", "wait 1.5", "tap equipsortMilPower_Button"})) awaitShield(life);
    clearSpare(life, GoodsType::EQUIP);
  }
  if (Life::knowsSelling()) {
    life.play({"tap weaponBtn_Image", "wait 1.5"});
    clearSpare(life, GoodsType::WEAPON);
  }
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

// Compounds every kind of part up to his level, which the break-downs feed, and fits the best of them.
bool fitParts(Life& life) {
  if (!Life::sees("Button_part")) return false;
  const int before = power();
  const int silverBefore = Data::getInstance().getCoinNum();
  if (!life.play({"tap Button_part", "wait 2.5"})) return false;
  if (life.play({"tap compound_Image", "wait 1", "tap compoundAll_Button", "wait 1", "tap confirm_Button"}))
    awaitShield(life);
  if (!life.play({"tap assemble_Image", "wait 1", "tap onekeyAssemble_Button", "wait 2"})) return false;
  if (Life::sees("RequestShield")) life.play({"tap RequestShield", "wait 1"});
  if (power() <= before && Data::getInstance().getCoinNum() >= silverBefore) return false;
  life.spent();
  return true;
}

}  // namespace dusk::pilot
