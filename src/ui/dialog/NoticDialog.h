#pragma once

#include <set>

#include "engine/scene/Node.h"
#include "player/model/RewardDelta.h"
#include "ui/dialog/NoticTypes.h"

namespace dusk {

class Layout;
class Text;
class Widget;

// A modal dialog in one of the nine layouts, over a dimmed screen. It is opened through the entries of
// NoticLayerWidget, which waits its turn, or of SimpleNoticLayerWidget, which does not. Once it has begun to
// close it takes no more taps.
class NoticDialog : public Node {
 public:
  // Pops out, or goes at once where the battle would not wait for that; `onDone` runs just before it goes.
  void releaseCall(std::function<void()> onDone = {});
  // Shows new figures in a chooser made by `createAddAndSubType2`.
  void updateAddAndSubType2(const NoticAmounts& amounts);

  void startIntro();

 protected:
  explicit NoticDialog(NoticLayoutType type);
  virtual bool skipsPopOut() const = 0;

 private:
  template <class Dialog>
  friend class NoticEntries;

  void fillPureText(const TextRun& text, const NoticAnswers<>& answers);
  void fillSentence(Paragraph runs, const NoticAnswers<>& answers);
  void fillAchievement(const TextRun& info, const NoticAnswers<>& answers);
  void fillTitleAchieve(std::string_view image, const Paragraph& lines, const NoticAnswers<>& answers);
  void fillInput(const NoticInput& input, const NoticAnswers<const std::string&>& answers);
  void fillMultipleChoice(NoticBatch batch, const std::set<int>& presets,
                          const NoticAnswers<const std::vector<int>&>& answers);
  void fillAddAndSub(const NoticOffer& offer, const NoticAnswers<int>& answers);
  void fillAddAndSubType2(const NoticChooser& chooser, const NoticAnswers<int>& answers);
  void fillReward(const RewardDelta& rewards, const NoticAnswers<>& answers);
  void fillPlainReward(NoticRewardHeading heading, const RewardDelta& rewards, const NoticAnswers<>& answers);

  void wireButtons(const NoticAnswers<>& answers);
  // `result` is asked for the value that the confirm callback gets.
  template <class Result>
  void wireButtons(const NoticAnswers<Result>& answers, auto result) {
    const auto confirm = [onConfirm = answers.onConfirm, result] {
      if (onConfirm) onConfirm(result());
    };
    wireButtons({confirm, answers.onCancel, answers.style, answers.keepOpenOnConfirm});
  }
  Text& setText(std::string_view name, const TextRun& run);
  void showPrice(const NoticOffer& offer, int count);
  void allowTyping(std::function<void(int)> onTyped);
  void playLightCircle();

  NoticLayoutType m_type;
  Layout& m_layout;
  Widget& m_panelRoot;
  std::function<void()> m_callBackFunc;  // builds the content when the light-circle intro ends
  int m_curSelcetNum = 1;
};

}  // namespace dusk
