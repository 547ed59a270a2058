#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/formulas/Loadout.h"

namespace dusk {

// One side's figures before an arena fight, for the result screen.
struct ArenaSide {
  std::string name;
  std::string milName;  // the military rank; empty without one
  int milPower = 0;
  int beforScore = 0;
  int Uid = 0;
};

struct PvpGameOverData {
  ArenaSide myData;
  ArenaSide otherData;
};

// The arena opponent for the length of one fight: a copy of another player's lead hero and goods, without
// lifetimes or stored powers. A challenge hands it the user info, the goods and the hero, in that order.
class OtherPlayMgr {
 public:
  using Goods = std::map<PackId, OwnedGoods>;

  static OtherPlayMgr& getInstance();
  static void destoryInstance();

  void parserOtherUserInfo(int title, int vip) { m_otherUserInfo = {.Vip = vip, .Title = title}; }
  // Replaces the goods of any earlier opponent.
  void parserAllEquipsOrWeapons(const std::vector<PackRow>& rows);
  void parserOtherHeroInfo(const HeroRow& row);
  void setPvpGameOverData(ArenaSide myData, ArenaSide otherData);

  // Only `Title` and `Vip` are known.
  const UserRecord& getOtherUserInfo() const { return m_otherUserInfo; }
  const Goods& getOtherHadWeaponList() const { return m_otherHadWeaponInfoList; }
  const Goods& getOtherHadEquipList() const { return m_otherHadEquipInfoList; }
  const OwnedHero& getHeroOtherInfo() const { return m_otherHeroInfo; }
  const std::optional<PvpGameOverData>& getPvpGameOverData() const { return m_pvpGameOverData; }

  // A weapon or a piece of equipment; null for any other pack id.
  const OwnedGoods* findGoods(PackId id) const;
  // What CalMilPower needs of the opponent. Use it at once.
  Loadout loadout() const;

 private:
  void parserEquipOrWeapon(const PackRow& row);
  void setSuitList();

  UserRecord m_otherUserInfo;
  Goods m_otherHadWeaponInfoList;
  Goods m_otherHadEquipInfoList;
  OwnedHero m_otherHeroInfo;
  std::optional<PvpGameOverData> m_pvpGameOverData;
};

}  // namespace dusk
