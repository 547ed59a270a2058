#pragma once

#include <optional>
#include <vector>

#include "rules/Ids.h"
#include "rules/ItemKinds.h"
#include "rules/protocol/PackRow.h"
#include "ui/controls/PickList.h"

namespace dusk {

struct ComponentRow;

// What the parts screen must redraw when the model below it changes.
class PartsDelegate {
 public:
  // A position one past the last adds a page.
  virtual void updatePartCellByPos(int position, PackId stack) = 0;
  // With a part and not `quiet`, the screen looks for a rise of the weapon's power.
  virtual void updateAssemblePartCellByPos(COMPONENT_TYPE slot, ItemId part, bool quiet) = 0;
  virtual void updateSellPanelPartCellByPos(int entry, PackId stack) = 0;

 protected:
  ~PartsDelegate() = default;
};

// The lists of the parts screen: every weapon, worn ones first, and the bag of part stacks, whose positions
// are its cells; the stacks picked for sale. It applies the replies of fits, removals and compounds to the
// player model and tells the screen which cells changed. A stack keeps its position while it is empty, so
// that what comes back fills the gaps first.
class PartLayerDataParser {
 public:
  enum class HANDLE_TYPE { ASSEMBLE = 1, COMPOUND = 2, SELL = 3 };
  static constexpr int SELL_PART_MAX_NUM = 30;

  // The screen that shows the lists; null once it has gone, when replies change the player model alone.
  void setDelegate(PartsDelegate* delegate) { m_delegate = delegate; }

  // Both answer whether the player has parts: fitted to any weapon, or in the bag.
  bool parserWeaponArray();
  bool parserPartArray();

  const std::vector<PackId>& getWeaponArray() const { return m_weaponArray; }
  const std::vector<PackId>& getPartArray() const { return m_partArray; }
  const PickList& getPartSellList() const { return m_sellPartList; }
  bool isPicked(PackId stack) const;

  void weaponAssemblePart(PackId weapon, PackId part, const std::optional<PackRow>& returned, bool quiet);
  void weaponUnassemblePart(PackId weapon, const PackRow& returned);
  void weaponAssembleAllPart(PackId weapon, const std::vector<PackId>& parts,
                             const std::vector<PackRow>& returned);
  void compoundChange(const std::vector<PackRow>& rows);

  static const ComponentRow* getCompoundNextInfo(ItemId part);
  static int getWeaponMilPower(PackId weapon);
  static bool isWeaponPartAll(PackId weapon);

  // A stack picked twice is ignored.
  void setSellPartList(PackId stack);
  void removeSellPartList(PackId stack);
  // Frees the picks of stacks that the bag no longer holds.
  void dropVanishedPicks();
  void resetSellPartList() { m_sellPartList.clear(); }

  // The silver that compounding every kind up to `level` costs.
  int calCompoundAllPartNeedMoney(int level) const;

 private:
  void placeReturnedStack(const PackRow& row);
  void redrawStack(PackId stack);
  // 1-based; one past the last for a stack without a position.
  int positionOf(PackId stack) const;

  PartsDelegate* m_delegate = nullptr;
  std::vector<PackId> m_weaponArray;
  std::vector<PackId> m_partArray;
  PickList m_sellPartList{SELL_PART_MAX_NUM};
};

}  // namespace dusk
