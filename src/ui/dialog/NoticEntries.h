#pragma once

#include "ui/dialog/NoticDialog.h"

namespace dusk {

// The ways to open a dialog, written once for both families. `Dialog::present` puts a filled dialog on the
// screen or into the queue. Most callers drop the result; one that needs it later keeps a
// Handle<NoticDialog>.
template <class Dialog>
class NoticEntries : public NoticDialog {
 public:
  static NoticDialog& createPureText(const TextRun& text, const NoticAnswers<>& answers = {}) {
    return open(NoticLayoutType::Text, &NoticDialog::fillPureText, text, answers);
  }

  static NoticDialog& createChangeableWithType(NoticTextTemplate type, const Paragraph& fills,
                                               const NoticAnswers<>& answers = {}) {
    return open(NoticLayoutType::Text, &NoticDialog::fillSentence, fillTemplate(type, fills), answers);
  }

  // Confirms with the ticked qualities, ascending.
  static NoticDialog& createMultipleChoice(NoticBatch batch, const std::set<int>& presets,
                                           const NoticAnswers<const std::vector<int>&>& answers) {
    return open(NoticLayoutType::MultipleChoice, &NoticDialog::fillMultipleChoice, batch, presets, answers);
  }

  // Confirms with a count from 1 to 999.
  static NoticDialog& createAddAndSub(const NoticOffer& offer, const NoticAnswers<int>& answers) {
    return open(NoticLayoutType::AddAndSub, &NoticDialog::fillAddAndSub, offer, answers);
  }

  // Only shows and reports: the caller answers its callbacks with `updateAddAndSubType2`.
  static NoticDialog& createAddAndSubType2(const NoticChooser& chooser, const NoticAnswers<int>& answers) {
    return open(NoticLayoutType::AddAndSubType2, &NoticDialog::fillAddAndSubType2, chooser, answers);
  }

  static NoticDialog& createInputConfirm(const NoticInput& input,
                                         const NoticAnswers<const std::string&>& answers) {
    return open(NoticLayoutType::Input, &NoticDialog::fillInput, input, answers);
  }

  static NoticDialog& createReward(const RewardDelta& rewards, const NoticAnswers<>& answers = {}) {
    return open(NoticLayoutType::Reward, &NoticDialog::fillReward, rewards, answers);
  }

  static NoticDialog& createRewardType2(NoticRewardHeading heading, const RewardDelta& rewards,
                                        const NoticAnswers<>& answers = {}) {
    return open(NoticLayoutType::PlainReward, &NoticDialog::fillPlainReward, heading, rewards, answers);
  }

  static NoticDialog& createAchievement(const TextRun& info, const NoticAnswers<>& answers = {}) {
    return open(NoticLayoutType::Achievement, &NoticDialog::fillAchievement, info, answers);
  }

  // Shows the title's picture and up to two lines.
  static NoticDialog& createTitleAchieve(std::string_view image, const Paragraph& lines,
                                         const NoticAnswers<>& answers = {}) {
    return open(NoticLayoutType::TitleAchieve, &NoticDialog::fillTitleAchieve, image, lines, answers);
  }

 protected:
  using NoticDialog::NoticDialog;

 private:
  static NoticDialog& open(NoticLayoutType type, auto fill, const auto&... arguments) {
    auto dialog = make<Dialog>(type);
    NoticDialog& opened = *dialog;
    (opened.*fill)(arguments...);
    Dialog::present(std::move(dialog));
    return opened;
  }
};

}  // namespace dusk
