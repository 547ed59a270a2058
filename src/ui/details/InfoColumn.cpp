/*
 * Builds a column by cloning model rows out of the layout, filling them and appending them to a
 * list. Nearly all rows take the same path: newRow copies a model, append hands the copy to the
 * list, and grow enlarges the list and the background, then lifts the header and the list to
 * match. A row whose height depends on its text must have its final height before append, because
 * grow reads it only there. Caps are likewise read only while growing, so they belong before the
 * first row.
 */
#include "ui/details/InfoColumn.h"

#include <algorithm>

#include "engine/widget/Widgets.h"
#include "player/DataHelper.h"
#include "ui/details/LockRow.h"

namespace dusk {
namespace {

using Arrow = InfoColumn::Arrow;

constexpr ScrollBarStyle kScrollBar{.width = 5};
constexpr float kLineSpare = 5;
// How far a lock row's background, and the row itself, stand out of its description's box.
constexpr float kLockBackgroundPad = 10;
constexpr float kLockRowPad = 15;

void showArrow(Widget& row, std::string_view name, Arrow arrow) {
  auto& image = row.get<ImageView>(name);
  // Equal values show no arrow. The picture is still set to the downward one, which does not
  // matter while it is hidden.
  image.setVisible(arrow != Arrow::EQUAL);
  image.setImage(arrow == Arrow::HIGHER ? "Pic_arrowup_commom.png" : "Pic_arrowdown_common.png");
}

void showRun(Widget& row, std::string_view name, const TextRun& run) {
  auto& text = row.get<Text>(name);
  text.setText(run.str);
  // A run without a colour of its own is white. This is set explicitly because the clone would
  // otherwise keep the model's colour.
  text.setTextColor(run.color.value_or(kWhite));
}

void showAttribute(Widget& row, const TextRun& name, const TextRun& value) {
  showRun(row, "attrName_Text", name);
  showRun(row, "attrNum_Text", value);
}

// A description gets as many of the model's lines as its text is estimated to take, each with 5 points to
// spare. A text that the estimate underrates is set smaller by its box rather than spilling into the next
// row. Returns the height of the text's box.
float showDescription(Widget& row, std::string_view description) {
  auto& text = row.get<Text>("skillDesc_Text");
  const Size model = text.contentSize();
  const int estimate = DataHelper::getRawNum(description, model.width, static_cast<int>(text.style().size));
  // At least one line is kept, so an empty text still has a box. With a model line of 20 points,
  // an estimate of 3 gives 3 * (20 + 5) = 75.
  const float height = static_cast<float>(std::max(1, estimate)) * (model.height + kLineSpare);
  text.setBox({model.width, height});
  text.setText(description);
  return height;
}

// Changing a row's height does not move its children, so they are put back on its middle line.
// Call it after the final height is set.
void centreChildren(Widget& row) {
  for (Node* child : row.children()) child->setPositionY(row.contentSize().height / 2);
}

}  // namespace

InfoColumn::InfoColumn(Widget& root, std::string_view name)
    : m_rootPanel(&root),
      m_infoBg(&root.get<ImageView>(name)),
      m_baseInfo(&m_infoBg->get("baseInfo_Image")),
      m_attrListView(&m_infoBg->get<ListView>("info_ListView")) {
  // The bar stays off while the rows fit; grow turns it on when the list reaches its cap.
  m_attrListView->setScrollBarEnabled(false);
  m_attrListView->setScrollBarStyle(kScrollBar);
}

void InfoColumn::reloadBaseInfo(bool isWorn, std::string_view name, int level, bool hideBackground) {
  // The worn mark goes away with the background, even for a worn item.
  m_baseInfo->get("now_Image").setVisible(isWorn && !hideBackground);
  m_baseInfo->get("baseInfoBg_Image").setVisible(!hideBackground);
  m_baseInfo->get<Text>("name_Text").setText(name);
  m_baseInfo->get<Text>("lv_Text").setText(std::to_string(level) + "级");
}

void InfoColumn::addMilPower(std::optional<int> power) {
  Widget& row = append(newRow("milPowerCell_Panel"));
  auto& number = row.get<AtlasText>("milpowe_AtlasLabel");
  // The number is set even without a power, as 0, but then it is hidden and the picture takes its
  // place.
  number.setNumber(power.value_or(0));
  number.setVisible(power.has_value());
  row.get("none_Image").setVisible(!power);
}

void InfoColumn::addBaseProperty(const BaseRow& base) {
  Widget& row = append(newRow("baseinfoCell_Panel"));
  row.get<Text>("baseLv_Text").setNumber(base.startLevel);
  row.get<Text>("baseMilPower_Text").setText(base.power ? std::to_string(*base.power) : "无");
  showArrow(row, "LvupOrDown_Image", base.levelArrow);
  // A missing power has nothing to compare, so its arrow is forced off whatever the caller passed.
  showArrow(row, "milPowerupOrDown_Image", base.power ? base.powerArrow : Arrow::EQUAL);
}

void InfoColumn::addPropertyTitle(std::string_view key, const BackpageHelper::TitleStyle& style) {
  Widget& row = append(newRow("attrTitleCell_Panel"));
  row.get<ImageView>("attrBg_Image").setImage(style.background);
  showRun(row, "attrTitle_Text", {std::string(BackpageHelper::ATTR_NAME(key)), style.color});
}

void InfoColumn::addProperInfo(const TextRun& name, const TextRun& value, Arrow arrow) {
  Widget& row = append(newRow("attrCell_Panel"));
  showAttribute(row, name, value);
  showArrow(row, "upOrDown_Image", arrow);
}

void InfoColumn::addSkillDesc(std::string_view text) {
  Owned<Widget> row = newRow("skillDescCell_Panel");
  // Height first, then centring, then append: centring needs the new height, and the column grows
  // by whatever height the row has when appended.
  row->setHeight(showDescription(*row, text));
  centreChildren(*row);
  append(std::move(row));
}

void InfoColumn::addProperInfoType2(const TextRun& name, const TextRun& value, std::function<void()> onToggle,
                                    bool playEffect) {
  Widget& row = append(newRow("attrCellType2_Panel"));
  showAttribute(row, name, value);
  makeLockRow(row, std::move(onToggle), playEffect);
}

void InfoColumn::addSkillDescType2(std::string_view text, std::function<void()> onToggle, bool playEffect) {
  Owned<Widget> row = newRow("skillDescCellType2_Panel");
  const float height = showDescription(*row, text);
  // For a text box of 75 the background becomes 85 and the row 90, which leaves a gap between
  // neighbouring backgrounds.
  row->get("DescBg_Image").setHeight(height + kLockBackgroundPad);
  row->setHeight(height + kLockRowPad);
  centreChildren(*row);
  // Locking is set up last, once the row has its final size, because the effect is placed at the
  // row's centre.
  makeLockRow(append(std::move(row)), std::move(onToggle), playEffect);
}

Button& InfoColumn::addShowCloseAndEquipBtn(std::function<void()> onClose, std::function<void()> onEquip) {
  return showButtons("equip_Button", std::move(onClose), std::move(onEquip));
}

Button& InfoColumn::addShowCloseAndUnEquipBtn(std::function<void()> onClose,
                                              std::function<void()> onUnEquip) {
  return showButtons("unEquip_Button", std::move(onClose), std::move(onUnEquip));
}

// Handles the close button and the one called `name`; the layout's remaining buttons are left as
// they are. The callback is tested before it is moved, since a moved-from function says nothing
// reliable about what it held.
Button& InfoColumn::showButtons(std::string_view name, std::function<void()> onClose,
                                std::function<void()> onOther) {
  const auto show = [this](std::string_view buttonName, std::function<void()> callback) -> Button& {
    auto& button = m_infoBg->get<Button>(buttonName);
    button.setVisible(callback != nullptr);
    button.onTap(std::move(callback));
    return button;
  };
  show("close_Button", std::move(onClose));
  return show(name, std::move(onOther));
}

// Passes the missing height to grow as if it were one more row. From a background of 300 and a cap
// of 570, the list is offered 270 more, and the background ends at 570 whether or not the list
// reaches its own cap.
void InfoColumn::setMaxInfoBgHeight() { grow(m_caps.background - m_infoBg->contentSize().height); }

// The model stays in the layout and can be copied again; the caller owns the copy until append
// takes it.
Owned<Widget> InfoColumn::newRow(std::string_view model) const { return clone(m_rootPanel->get(model)); }

Widget& InfoColumn::append(Owned<Widget> row) {
  // Nameless, so that the model stays the only one of its name.
  row->setName("");
  Widget& added = m_attrListView->pushBack(std::move(row));
  grow(added.contentSize().height);
  return added;
}

void InfoColumn::grow(float height) {
  const float before = m_infoBg->contentSize().height;
  const float listHeight = m_attrListView->contentSize().height + height;
  // The list's cap alone decides when the column is full. At that point the background jumps to
  // its own cap instead of adding the row's height, so the two caps should fit each other.
  const bool isFull = listHeight >= m_caps.list;
  m_attrListView->setScrollBarEnabled(isFull);
  m_attrListView->setHeight(isFull ? m_caps.list : listHeight);
  m_infoBg->setHeight(isFull ? m_caps.background : before + height);

  // Header and list move up by what the background really gained, which keeps their distance from
  // its top edge. With a background of 550 and a list of 440, a row of 40 makes the list full: it
  // stops at 460, the background at 570, and the lift is 20. Later rows give a lift of 0.
  const Vec2 lift{0, m_infoBg->contentSize().height - before};
  m_baseInfo->setPosition(m_baseInfo->position() + lift);
  m_attrListView->setPosition(m_attrListView->position() + lift);
}

}  // namespace dusk
