/*
 * Fills and runs the dialogs that ask for a set of qualities or a count. The fill methods write
 * the opening state and hand wireButtons a function that reads the answer when confirm is tapped,
 * so the callback gets what is chosen then. m_curSelcetNum holds the count for both count
 * choosers. fillAddAndSub changes it through showPrice, while fillAddAndSubType2 takes it from the
 * caller, who replies to a tap or a typed number by calling updateAddAndSubType2.
 */
#include <algorithm>
#include <charconv>

#include "core/GameMgr.h"
#include "engine/widget/Widgets.h"
#include "player/items/Vocabulary.h"
#include "ui/dialog/NoticDialog.h"

namespace dusk {
namespace {

// Bounds the stepper and typed counts alike. The toast in readCount spells the number out, so both
// have to change together.
constexpr int kMaxCount = 999;

// The places of the two cost lines of the caller-driven chooser.
constexpr Vec2 kAlone{226, 24};
constexpr Vec2 kCostBesideOther{325, 24};
constexpr Vec2 kOtherBesideCost{148, 24};

constexpr DataHelper::Graded<std::string_view, DataHelper::kQualityCount> kQualityBoxes{
    {"White_CheckBox", "Green_CheckBox", "Blue_CheckBox", "Purple_CheckBox", "Orange_CheckBox",
     "Red_CheckBox"}};

std::string questionOf(NoticBatch batch) {
  switch (batch) {
    case NoticBatch::BreakEquip: return "您确定要一键拆解指定条件的装备？";
    case NoticBatch::SellEquip: return "您确定要一键出售指定条件的装备？";
    case NoticBatch::BreakWeapons: return "您确定要一键拆解指定条件的武器？";
    case NoticBatch::SellWeapons: return "您确定要一键出售指定条件的武器？";
  }
  return "";
}

// The count in `typed`; otherwise a toast says what is wrong with it.
std::optional<int> readCount(std::string typed) {
  // Text of spaces alone ends up empty: the first erase gets npos and clears it, and npos + 1
  // wraps to 0 for the second.
  typed.erase(0, typed.find_first_not_of(' '));
  typed.erase(typed.find_last_not_of(' ') + 1);
  int count = 0;
  const char* end = typed.data() + typed.size();
  // Parsing must reach the end, so "12a" fails. An overflowing number also reaches it but leaves
  // count at 0, which gives the range toast.
  if (typed.empty() || std::from_chars(typed.data(), end, count).ptr != end)
    GameMgr::showAlertBar("请输入正确数字！");
  else if (count < 1 || count > kMaxCount)
    GameMgr::showAlertBar("请输入1~999的数字！");
  else
    return count;
  return std::nullopt;
}

}  // namespace

void NoticDialog::fillMultipleChoice(NoticBatch batch, const std::set<int>& presets,
                                     const NoticAnswers<const std::vector<int>&>& answers) {
  setText("desc_Text", {questionOf(batch)});
  for (int quality = 1; quality <= DataHelper::kQualityCount; ++quality)
    m_panelRoot.get<CheckBox>(kQualityBoxes[quality]).setSelected(presets.contains(quality));
  wireButtons(answers, [this] {
    std::vector<int> selected;
    for (int quality = 1; quality <= DataHelper::kQualityCount; ++quality)
      if (m_panelRoot.get<CheckBox>(kQualityBoxes[quality]).isSelected()) selected.push_back(quality);
    return selected;
  });
}

void NoticDialog::fillAddAndSub(const NoticOffer& offer, const NoticAnswers<int>& answers) {
  auto& name = m_panelRoot.get<Text>("name_Text");
  name.setText(offer.name);
  name.placeAfter(name.get("Text_3"));
  // The taps come after this call has returned, so they hold their own copy of the offer.
  m_panelRoot.get("add_Button").onTap([this, offer] { showPrice(offer, m_curSelcetNum + 1); });
  m_panelRoot.get("sub_Button").onTap([this, offer] { showPrice(offer, m_curSelcetNum - 1); });
  showPrice(offer, 1);
  wireButtons(answers, [this] { return m_curSelcetNum; });
}

void NoticDialog::showPrice(const NoticOffer& offer, int count) {
  // A tap past either end stays there: 999 + 1 gives 999 and 1 - 1 gives 1.
  m_curSelcetNum = std::clamp(count, 1, kMaxCount);
  m_panelRoot.get<Text>("num_Text").setNumber(m_curSelcetNum);
  // Widened before multiplying: 3000000 apiece times 999 is 2997000000, too much for a 32-bit int.
  const std::int64_t total = std::int64_t{offer.unitPrice} * m_curSelcetNum;
  TextRun price{std::to_string(total)};
  TextRun money{offer.moneyName};
  if (offer.moneyHeld) {
    price.color = TextColor::ofCost(total <= *offer.moneyHeld);
    money.color = TextColor::yellow;
  }
  setText("needMoney_Text", price).placeAfter(setText("moneyType_Text", money));
}

void NoticDialog::fillAddAndSubType2(const NoticChooser& chooser, const NoticAnswers<int>& answers) {
  setText("desc_Text", {chooser.desc});
  setText("needMoneyDesc_Text", {chooser.costLabel}).placeAfter(m_panelRoot.get("needMoney_Text"));
  setText("needOtherPropDesc_Text", {chooser.otherCostLabel})
      .placeAfter(m_panelRoot.get("needOtherProp_Text"));
  NoticAmounts amounts = chooser.amounts;
  // A second cost without a label, or with otherHeld at 0 or below, counts as 0 and so hides its
  // line. Later updates do not repeat this check, so the caller passes 0 itself.
  if (chooser.otherCostLabel.empty() || chooser.otherHeld <= 0) amounts.otherCost = 0;
  updateAddAndSubType2(amounts);

  m_panelRoot.get("add_Button").onTap(chooser.onAdd);
  m_panelRoot.get("sub_Button").onTap(chooser.onSub);
  if (chooser.onTyped) allowTyping(chooser.onTyped);
  wireButtons(answers, [this] { return m_curSelcetNum; });
}

void NoticDialog::updateAddAndSubType2(const NoticAmounts& amounts) {
  m_curSelcetNum = amounts.count;
  m_panelRoot.get<Text>("num_Text").setNumber(amounts.count);
  setText("needMoney_Text",
          {std::to_string(amounts.cost), TextColor::ofCost(amounts.cost <= amounts.moneyHeld)});
  setText("needOtherProp_Text", {std::to_string(amounts.otherCost), TextColor::green});

  auto& cost = m_panelRoot.get("needMoneyDesc_Text");
  auto& other = m_panelRoot.get("needOtherPropDesc_Text");
  // Visibility is settled before the places that depend on it. Costs 10 and 5 show both lines side
  // by side, 0 and 5 just the second, alone, and 0 and 0 just the first, so one line stays in
  // view.
  other.setVisible(amounts.otherCost > 0);
  cost.setVisible(!other.isVisible() || amounts.cost != 0);
  cost.setPosition(other.isVisible() ? kCostBesideOther : kAlone);
  other.setPosition(cost.isVisible() ? kOtherBesideCost : kAlone);
}

void NoticDialog::allowTyping(std::function<void(int)> onTyped) {
  auto& field = m_panelRoot.get<TextField>("numInpu_Text");
  auto& shown = m_panelRoot.get("num_Text");
  field.setTouchEnabled(true);
  field.onEditingBegan([&shown] { shown.setVisible(false); });
  field.onEditingEnded([&field, &shown, onTyped = std::move(onTyped)](const std::string& typed) {
    shown.setVisible(true);
    // Emptied so that the label alone shows the count, which stays as it was until the caller
    // answers onTyped with new figures.
    field.setText("");
    if (typed.empty()) return;
    if (const auto count = readCount(typed)) onTyped(*count);
  });
}

}  // namespace dusk
