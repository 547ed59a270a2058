#pragma once

#include <array>
#include <string>
#include <vector>

#include "rules/Ids.h"
#include "rules/ItemKinds.h"
#include "rules/formulas/Experience.h"
#include "rules/formulas/Suit.h"
#include "rules/protocol/HeroRow.h"
#include "rules/protocol/PackRow.h"

namespace dusk {

inline constexpr PackId kEmptySlot{0};
inline constexpr PackId kLockedSlot{-1};

constexpr bool holdsGoods(PackId slotContent) { return raw(slotContent) > 0; }

// A hero's six slots of one sort, numbered from 1.
template <class Slot>
class Slots {
 public:
  Slots() = default;
  explicit Slots(PackId content) { m_contents.fill(content); }

  static bool exists(Slot slot) { return index(slot) < kSlotCount; }
  // Throws std::out_of_range for a slot that does not exist.
  PackId& operator[](Slot slot) { return m_contents.at(index(slot)); }
  PackId operator[](Slot slot) const { return m_contents.at(index(slot)); }

  using value_type = PackId;
  auto begin() const { return m_contents.begin(); }
  auto end() const { return m_contents.end(); }

 private:
  static unsigned index(Slot slot) { return static_cast<unsigned>(slot) - 1; }

  std::array<PackId, kSlotCount> m_contents{};
};

using ClothSlots = Slots<EQUIP_TYPE>;
using WeaponSlots = Slots<int>;

inline constexpr int kSkillSlotCount = 4;

// A hero with its skills and what it wears. Its base attributes are the `Hero` row of its id.
struct OwnedHero : Experience {
  int Id = 0;
  std::string Name;
  std::vector<LearnedSkill> SkillList;
  int Skill1 = 0, Skill2 = 0, Skill3 = 0, Skill4 = 0;
  std::vector<int> WeaponPosi;  // the open weapon slots
  ClothSlots fashionCloth;
  WeaponSlots useWeaponInfo{kLockedSlot};
  ActiveSuit SuitList;

  std::array<int, kSkillSlotCount> equippedSkills() const { return {Skill1, Skill2, Skill3, Skill4}; }

  // Takes over the fields that the row carries; the slots stay as they are.
  void update(const HeroRow& row);
  // Empties every slot, and locks the weapon slots that `WeaponPosi` does not list.
  void undress();
};

// Puts worn equipment or a worn weapon into its slot of the given sets. Goods that name no slot are
// logged and left out.
void placeInSlot(const OwnedGoods& goods, ClothSlots& clothes, WeaponSlots& weapons);

}  // namespace dusk
