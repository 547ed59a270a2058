/*
 * Draws goods into cells that are filled again and again, so the parts made here carry fixed names
 * under which the next filling finds and replaces them. Cells for the pack look up a record by its
 * PackId, are wiped by clearCell and then get their labels back one by one. Reward and cost cells
 * start from an ItemId and are not wiped, so each of those functions sets the parts it cares about
 * itself.
 */
#include "ui/cells/GoodsCells.h"

#include "core/global/Timers.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"
#include "player/CalUtil.h"
#include "player/DataHelper.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "ui/text/RichTextWidget.h"

namespace dusk {
namespace {

constexpr int kIconZ = 11;
constexpr int kTextZ = 12;
constexpr float kStandardWidth = 79;
constexpr float kRewardIconScale = 0.8f;
constexpr float kIconMargin = 10;
constexpr float kWideCell = 1.5f;  // width to height
constexpr float kOutline = 2;
constexpr float kLabelSize = 16;
constexpr float kOwnedSize = 15;
constexpr float kExpSize = 24;
constexpr float kButtonCountSize = 18;
constexpr float kButtonIconMargin = 20;

void removeChild(Node& cell, std::string_view name) {
  if (Node* child = cell.childByName(name)) child->removeFromParent();
}

// Puts the child in place of one of the same name, so that repeated calls do not pile up copies.
// The cell owns the child; the reference returned is good only until the next replacement.
template <class T>
T& replaceChild(Node& cell, std::string_view name, Owned<T> child, int zOrder) {
  removeChild(cell, name);
  child->setName(name);
  return cell.addChild(std::move(child), zOrder);
}

// The anchor is the text's right end, so a longer number grows to the left: in a cell 79 wide it
// always ends at 71.
void placeInCorner(Node& text, const Node& cell) {
  text.setAnchor({1, 0});
  text.setPosition(cell.contentSize().width - 8, 3);
}

// An item that the tables lack has the plain frame.
void showFrame(ImageView& cell, ItemId item) {
  cell.setImage(DataJsonHelper::getGoodsInfoByItemId(item) ? DataJsonHelper::getQualityFramePathByItemId(item)
                                                           : "interface/common/frame/goods/white.png");
}

Owned<Widget> iconOf(ItemId item, float scale) {
  auto icon = make<ImageView>(DataJsonHelper::getGoodsIconPathByItemId(item));
  icon->setScale(scale);
  return icon;
}

void showIcon(ImageView& cell, Owned<Widget> icon) {
  replaceChild(cell, "iconImg", std::move(icon), kIconZ).setPosition(cell.contentSize().center());
}

// Without a text the label is hidden, so that nothing stays of the cell's last item.
void showLabel(Text* label, const std::optional<std::string>& text) {
  if (!label) return;
  label->setVisible(text.has_value());
  label->setText(text.value_or(""));
  label->setOutline(kBlack, kOutline);
  label->setZOrder(kTextZ);
}

void showLifetime(ImageView& cell, PackId goods) {
  // Removed before the checks, so that goods without a time limit do not keep the label of the
  // goods shown before.
  removeChild(cell, "limitTimeLabel");
  const GoodsRecord* record = PlayMgr::getInstance().getEquipIdData(goods);
  if (!record || record->ExistTime == -1) return;

  const Text* model = cell.find<Text>("Lv_Text");
  auto& label = replaceChild(cell, "limitTimeLabel",
                             make<Text>("", model ? model->style() : TextStyle{.size = kLabelSize}), kTextZ);
  label.setAnchor({0.5f, 0});
  label.setPosition(cell.contentSize().width / 2, 2);
  // The record is looked up on each run, as the goods may have left the pack since; the text then
  // stays as it was. The label is held by reference, so this must not run once the label is gone,
  // and it is scheduled on the label itself.
  const auto refresh = [&label, goods] {
    if (const GoodsRecord* current = PlayMgr::getInstance().getEquipIdData(goods))
      showLabel(&label, CalUtil::calLimitTimeStr(current->ExistTime));
  };
  refresh();
  schedule(label, refresh, 1);
}

// The frame and the icon of an item, which a wide cell shows from the side.
void showItem(ImageView& cell, ItemId item) {
  BackpageHelper::clearCell(cell, DataJsonHelper::getQualityFramePathByItemId(item));
  const Size size = cell.contentSize();
  // A cell of 150 by 90 is wide and fits the big icon into 140 by 85; one of 90 by 90 fits the
  // plain icon into 80 by 80.
  const bool isWide = size.width > size.height * kWideCell;
  auto icon = make<ImageView>(isWide ? DataJsonHelper::getGoodsBigIconPathByItemId(item)
                                     : DataJsonHelper::getGoodsIconPathByItemId(item));
  icon->setFit(true);
  icon->setFixedSize({size.width - kIconMargin, size.height - (isWide ? kIconMargin / 2 : kIconMargin)});
  showIcon(cell, std::move(icon));
}

// Null where the pack has no such goods.
const GoodsRecord* showGoods(ImageView& cell, PackId id, std::string_view emptyFrame) {
  const GoodsRecord* goods = PlayMgr::getInstance().getEquipIdData(id);
  if (!goods) {
    BackpageHelper::clearCell(cell, emptyFrame);
    return nullptr;
  }
  showItem(cell, goods->ItemId);
  return goods;
}

void showGear(ImageView& cell, PackId id, std::string_view emptyFrame) {
  const GoodsRecord* goods = showGoods(cell, id, emptyFrame);
  if (!goods) return;
  // showGoods has just hidden every child of the cell, so the labels can only be set after it.
  showLabel(cell.find<Text>("Lv_Text"), std::to_string(goods->Level));
  showLifetime(cell, id);
}

void showPartMark(ImageView& cell, bool hasParts) {
  if (Widget* mark = cell.find("partIcon_Image")) {
    mark->setVisible(hasParts);
    mark->setZOrder(kTextZ);
  }
}

}  // namespace

void BackpageHelper::setEquipCellbyId(ImageView& cell, PackId id) {
  showGear(cell, id, "interface/common/frame/goods/white.png");
}

void BackpageHelper::setWeaponCellById(ImageView& cell, PackId id) {
  showGear(cell, id, "interface/common/frame/weapon/white.png");
  showPartMark(cell, DataHelper::isWeaponHavePartById(id));
}

// Level and parts come from the caller and no pack record is read, so this works for goods that
// are not in the pack, and no remaining time is shown.
void BackpageHelper::setOtherGearCell(ImageView& cell, ItemId item, int level, bool hasParts) {
  showItem(cell, item);
  showLabel(cell.find<Text>("Lv_Text"), std::to_string(level));
  showPartMark(cell, hasParts);
}

void BackpageHelper::setPropCellById(ImageView& cell, PackId id) {
  if (const GoodsRecord* goods = showGoods(cell, id, "interface/common/frame/goods/white.png"))
    showLabel(cell.find<Text>("Num_Text"), std::to_string(goods->Num));
}

// The icon and the time label are removed because they are made anew for each item. The other
// children are only hidden, so that showLabel and showPartMark can find and show them again.
void BackpageHelper::clearCell(ImageView& cell, std::string_view frame) {
  cell.setImage(frame);
  removeChild(cell, "iconImg");
  removeChild(cell, "limitTimeLabel");
  for (Node* child : cell.children()) child->setVisible(false);
}

void DataHelper::reloadRewardCell(ImageView& cell, ItemId item, std::optional<int> count,
                                  std::optional<int> level, PackId goods) {
  if (cell.isGone()) return;
  cell.setVisible(true);
  showFrame(cell, item);

  const EquipRow* row = DataJsonHelper::getGoodsInfoByItemId(item);
  // An item without a row counts as a prop. The level text below can therefore read `row` without
  // a check, since the types that have one need a row.
  const GoodsType type = row ? row->Type : GoodsType::PROP;
  const bool isWorn = type == GoodsType::EQUIP || type == GoodsType::WEAPON;
  std::optional<std::string> levelText;
  std::optional<std::string> countText;
  // With a table level of 10 and a given level of 12, a weapon shows "Lv.12" but a component
  // "Lv.10".
  if (isWorn || type == GoodsType::COMPONENT)
    levelText = "Lv." + std::to_string(isWorn ? level.value_or(row->Lv) : row->Lv);
  if (!isWorn) countText = count ? std::to_string(*count) : "";
  showLabel(cell.find<Text>("Lv_Text"), levelText);
  showLabel(cell.find<Text>("Num_Text"), countText);

  showIcon(cell, item == item::kExp ? make<Text>("EXP", TextStyle{.size = kExpSize})
                                    : iconOf(item, kRewardIconScale));
  showLifetime(cell, goods);
}

bool DataHelper::reloadRewardPropCell(ImageView& cell, ItemId item, int needed) {
  if (cell.isGone()) return false;
  showFrame(cell, item);
  showIcon(cell, iconOf(item, 1));
  const int owned = countOwned(item);
  // Owning 3 of 5 shows "3/5", with only the 3 coloured by whether it is enough.
  const Paragraph amounts{
      {std::to_string(owned), TextColor::ofCost(owned >= needed)}, {"/"}, {std::to_string(needed)}};
  auto text = RichTextWidget::createOutLineEffectList({}, amounts, TextColor::yellow, kOwnedSize);
  placeInCorner(replaceChild(cell, "numRichText", std::move(text), kTextZ), cell);
  return owned >= needed;
}

bool DataHelper::reloadRewardPropCellType2(ImageView& cell, ItemId item, int needed, bool keepColor) {
  if (cell.isGone()) return false;
  cell.setVisible(true);
  showFrame(cell, item);
  // The icon grows with the cell: one 158 wide shows it at double size.
  showIcon(cell, iconOf(item, cell.contentSize().width / kStandardWidth));

  Text* count = cell.find<Text>("Num_Text");
  if (!count) {
    count = &replaceChild(cell, "Num_Text", make<Text>("", TextStyle{.size = kLabelSize}), kTextZ);
    placeInCorner(*count, cell);
  }
  showLabel(count, std::to_string(needed));
  // keepColor affects only the tint; the answer still tells whether enough is owned.
  const bool isEnough = countOwned(item) >= needed;
  // A tint, so that the label's own colour comes back when it is lifted.
  count->setColor(isEnough || keepColor ? kWhite : TextColor::red);
  return isEnough;
}

void GameMgr::createGoodsImageView(Button& button, ItemId item, std::optional<std::string_view> countText) {
  // The size is read and fixed before the frame image changes, so the layout below uses the
  // button's earlier size.
  const Size size = button.contentSize();
  button.setFixedSize(size);
  showFrame(button, item);
  button.setPressedImage("");

  auto& icon = replaceChild(button, "goodsImageGameMgr", iconOf(item, 1), 0);
  icon.setPosition(size.center());
  // A button 100 wide scales an icon of 64 by 80 / 64 = 1.25. An icon without a width keeps its
  // scale, which avoids a division by zero.
  if (const float width = icon.contentSize().width; width > 0)
    icon.setScale((size.width - kButtonIconMargin) / width);
  if (!countText) return;
  auto label = make<Text>(*countText, TextStyle{.size = kButtonCountSize, .outline = kOutline});
  placeInCorner(replaceChild(button, "labelGamgeMgr", std::move(label), 2), button);
}

}  // namespace dusk
