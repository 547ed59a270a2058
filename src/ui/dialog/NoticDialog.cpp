/*
 * Builds the frame that the dialog layouts share, fills the text and input ones, and opens and
 * closes them. A fill method writes the content and calls wireButtons, which fillPureText does
 * after a short delay. A tap on confirm runs its callback first and closes afterwards, whereas
 * cancel goes through releaseCall, which runs the callback at the end, just before the node is
 * removed. Disabling the layout marks a dialog as closing.
 */
#include "ui/dialog/NoticDialog.h"

#include <fmt/core.h>

#include "core/GameMgr.h"
#include "core/config/Screen.h"
#include "core/global/Timers.h"
#include "core/overlay/ShieldLayer.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widgets.h"
#include "player/items/DisplayTexts.h"
#include "ui/text/RichTextWidget.h"

namespace dusk {
namespace {

constexpr int kShieldZ = -100;
constexpr int kFontSize = 30;
constexpr Size kSentenceBox{490, 100};
constexpr const char* kIndent = "    ";
constexpr Seconds kPureTextDelay = 0.1;
constexpr float kNeedGap = 5;

// The enum's value is part of the file name: Input is 4 and loads noticLayerType4.csb. Reordering
// NoticLayoutType would load the wrong layouts.
std::string layoutFile(NoticLayoutType type) {
  return type == NoticLayoutType::Text ? "noticLayer.csb"
                                       : fmt::format("noticLayerType{}.csb", static_cast<int>(type));
}

bool takesSeveralLines(std::string_view sentence, const Text& box) {
  return DataHelper::getRawNum(sentence, box.contentSize().width, kFontSize) > 1;
}

}  // namespace

// The members are set in order of declaration, so m_layout must stay declared before m_panelRoot,
// which is taken from it.
NoticDialog::NoticDialog(NoticLayoutType type)
    : m_type(type), m_layout(add<Layout>(layoutFile(type))), m_panelRoot(m_layout.root()) {
  setContentSize(Screen::size());
  addChild(make<ShieldLayer>(ShieldLayer::kScreenDim), kShieldZ);
}

void NoticDialog::startIntro() {
  // The reward layout gets its intro whether or not the director is paused, as the end of it
  // builds the cells and wires the buttons.
  if (m_type == NoticLayoutType::Reward)
    playLightCircle();
  else if (!Director::getInstance().isPaused())
    GameMgr::createWindowOpenAction(m_layout);
}

void NoticDialog::releaseCall(std::function<void()> onDone) {
  // A second call while the dialog is closing ends here, and its onDone is dropped.
  if (!m_layout.isEnabled()) return;
  m_layout.setEnabled(false);
  const auto finish = [this, onDone = std::move(onDone)] {
    // Whatever the callback throws, the dialog must not stay to block the screen.
    if (onDone) Director::getInstance().trap(onDone);
    removeFromParent();
  };
  // One that still waits in the queue has to be shown before it can leave.
  if (parent() && (skipsPopOut() || Director::getInstance().isPaused()))
    finish();
  else
    GameMgr::createWindowExitAction(m_layout, finish);
}

void NoticDialog::wireButtons(const NoticAnswers<>& answers) {
  const bool isRecharge = answers.style == NoticButtonStyle::Recharge;
  auto& confirm = m_panelRoot.get<Button>("confirm_Button");
  confirm.setImage(isRecharge ? "Pic_GreenBtn_noticLayer.png" : "Pic_YellowBtn_noticLayer.png");
  setText("confirm_Text", {isRecharge ? "充值" : "确定", kBlack});

  confirm.onTap([this, answers] {
    if (answers.onConfirm) Director::getInstance().trap(answers.onConfirm);
    // The callback may itself have removed the dialog, which must then not be closed again.
    if (answers.keepOpenOnConfirm || isGone()) return;
    if (m_type == NoticLayoutType::PlainReward || m_type == NoticLayoutType::TitleAchieve)
      releaseCall();
    else
      removeFromParent();
  });
  auto* cancel = m_panelRoot.find("cancel_Button");
  if (!cancel) return;
  if (answers.withoutCancel) {
    cancel->setVisible(false);
    // Confirm moves to the middle if the two buttons share a parent, as a row 600 wide puts it at
    // 300. Otherwise it keeps its place.
    if (Node* row = confirm.parent(); row == cancel->parent())
      confirm.setPositionX(row->contentSize().width / 2);
    return;
  }
  cancel->onTap([this, onCancel = answers.onCancel] { releaseCall(onCancel); });
}

Text& NoticDialog::setText(std::string_view name, const TextRun& run) {
  auto& text = m_panelRoot.get<Text>(name);
  text.setText(run.str);
  // A run without a colour resets the text to white, so the colour of an earlier call does not
  // linger.
  text.setTextColor(run.color.value_or(kWhite));
  return text;
}

void NoticDialog::fillPureText(const TextRun& text, const NoticAnswers<>& answers) {
  // Runs after this method has returned, hence the copies. Until then the buttons have no handlers
  // from here.
  const auto fill = [this, text, answers] {
    auto& box = setText("Notic_Text", text);
    if (takesSeveralLines(text.str, box)) {
      box.setText(kIndent + text.str);
      box.setAlignment(HAlign::Left, VAlign::Top);
    }
    wireButtons(answers);
  };
  performWithDelay(*this, fill, kPureTextDelay);
}

void NoticDialog::fillSentence(Paragraph runs, const NoticAnswers<>& answers) {
  auto& box = m_panelRoot.get<Text>("Notic_Text");
  // Measured over the joined runs, since the wrap depends on the whole sentence. A wrapped one
  // gets the fixed box and an indent in its first run, a one-line sentence an empty size.
  const bool wraps = takesSeveralLines(joinRuns(runs), box);
  if (wraps) runs.front().str.insert(0, kIndent);
  auto& sentence =
      box.addChild(RichTextWidget::createEffectList(wraps ? kSentenceBox : Size{}, runs, kWhite, kFontSize));
  sentence.setAnchor({0.5f, 0.5f});
  sentence.setPosition(box.contentSize().center());
  wireButtons(answers);
}

void NoticDialog::fillAchievement(const TextRun& info, const NoticAnswers<>& answers) {
  setText("info_Text", info);
  wireButtons(answers);
}

void NoticDialog::fillTitleAchieve(std::string_view image, const Paragraph& lines,
                                   const NoticAnswers<>& answers) {
  m_panelRoot.get<ImageView>("info_Image").setImage(image);
  for (const std::size_t line : {1, 2}) {
    // With one line given, the second is emptied and hidden; a third or later one is ignored.
    const bool isGiven = line <= lines.size();
    setText(fmt::format("info{}_Text", line), isGiven ? lines[line - 1] : TextRun{}).setVisible(isGiven);
  }
  wireButtons(answers);
}

void NoticDialog::fillInput(const NoticInput& input, const NoticAnswers<const std::string&>& answers) {
  auto& field = m_panelRoot.get<TextField>("armyName_TextField");
  field.setPlaceholder(input.placeholder);
  for (int line = 1; const auto& need : {input.need1, input.need2}) {
    m_panelRoot.get(fmt::format("needDesc{}Bg_Image", line)).setVisible(need.has_value());
    if (need) {
      setText(fmt::format("needDesc{}_Text", line), need->desc)
          .placeAfter(setText(fmt::format("needNum{}_Text", line), need->num), kNeedGap);
    }
    // Absent needs are counted too, so need2 keeps the second row when need1 is missing.
    ++line;
  }
  // The text is read at the tap and passed on unchecked. With keepOpenOnConfirm the caller can
  // turn it down and leave the dialog up.
  wireButtons(answers, [&field] { return field.text(); });
}

}  // namespace dusk
