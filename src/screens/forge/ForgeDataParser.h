#pragma once

#include <map>
#include <vector>

#include "rules/Ids.h"

namespace dusk {

struct GoodsRecord;

// What the forge lists, read once as it opens: the weapons and the clothes that heroes wear, hero by hero in
// slot order, and those in the bag, the strongest first. The lists keep their ids while the screen is open.
// It also holds the locks of the rebuild panel.
class ForgeDataParser {
 public:
  enum class HANDLE_TYPE { UPGRADE = 1, REBUILD = 2 };
  enum class GOODS_STATE { EQUIP = 1, UNEQUIP = 2 };

  // A lock belongs to a special or skill id, not to its slot: 1 free, -1 locked.
  using Locks = std::map<int, int>;

  void parserEquipAndWeapon();

  const std::vector<PackId>& list(bool isWeapon, GOODS_STATE state) const;

  // Empties both lock maps and enters every special and skill of the weapon as free.
  void resetLocksFor(const GoodsRecord& weapon);
  void toggleSpecial(int specialId) { m_spcecialList[specialId] *= -1; }
  void toggleSkill(int skillId) { m_skillList[skillId] *= -1; }
  // The slots (1 to 3) whose special or skill the player locked; every slot of a locked id.
  std::vector<int> lockedSpecialSlots(const GoodsRecord& weapon) const;
  std::vector<int> lockedSkillSlots(const GoodsRecord& weapon) const;

 private:
  struct Lists {
    std::vector<PackId> weapon;
    std::vector<PackId> equip;
  };

  Lists m_hadEquip;
  Lists m_unEquip;
  Locks m_spcecialList;
  Locks m_skillList;
};

}  // namespace dusk
