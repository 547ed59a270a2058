#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/text/TextRun.h"

namespace dusk {

enum class NoticLayoutType {
  Text = 1,
  MultipleChoice,
  AddAndSub,
  Input,
  PlainReward,
  Achievement,
  Reward,
  TitleAchieve,
  AddAndSubType2,
};

// The look and the word of the confirm button.
enum class NoticButtonStyle { Confirm = 1, Recharge = 2 };

// What a dialog's buttons do; both callbacks are optional. A dialog may outlive the screen that opened it, so
// they must hold handles, never `this`.
template <class... Result>
struct NoticAnswers {
  std::function<void(Result...)> onConfirm;
  std::function<void()> onCancel;
  NoticButtonStyle style = NoticButtonStyle::Confirm;
  bool keepOpenOnConfirm = false;  // the caller closes the dialog
  bool withoutCancel = false;      // a notice with one way on: its confirm button stands alone, centred
};

// The sentences with blanks. Each names what its blanks take.
enum class NoticTextTemplate {
  FreeText = 0,          // the text
  Revive = 1,            // cost, who
  LowerStars = 2,        // cost
  BuyCell = 3,           // cost
  UnlockNeeds = 4,       // level, cost
  BuyTimes = 5,          // cost, what
  QuitBattle = 6,        //
  BuyChallenges = 7,     // cost, what
  Rematch = 8,           // cost
  DonateGold = 9,        // amount, contribution
  DonateSilver = 10,     // amount, contribution
  RenameForGold = 11,    // cost
  OpenCellWith = 12,     // item
  RenameWith = 13,       // item
  LeaveInstructor = 14,  // name, verb, waiting time
  OpenTraining = 15,     // cost
  DoubleTraining = 16,   // cost, verb
  BreakOffFriend = 17,   // name, verb
};

// The template's runs with `fills` in its blanks. A blank without a fill stays empty.
Paragraph fillTemplate(NoticTextTemplate type, const Paragraph& fills);

// What the shop's quantity chooser sells. Without `moneyHeld` the price is not coloured.
struct NoticOffer {
  std::string name;
  int unitPrice = 0;
  std::string moneyName;
  std::optional<int> moneyHeld;
};

// The figures of a chooser whose caller does the arithmetic.
struct NoticAmounts {
  int count = 1;
  int cost = 0;
  int moneyHeld = 0;
  int otherCost = 0;
};

struct NoticChooser {
  std::string desc;
  std::string costLabel;
  NoticAmounts amounts;
  std::string otherCostLabel;
  int otherHeld = 0;
  std::function<void()> onSub;
  std::function<void()> onAdd;
  std::function<void(int count)> onTyped;  // with it, a count from 1 to 999 may be typed
};

// A requirement under a text field: "创建军队需要等级：" and "35".
struct NoticNeed {
  TextRun desc;
  TextRun num;
};

struct NoticInput {
  std::string placeholder;
  std::optional<NoticNeed> need1;
  std::optional<NoticNeed> need2;
};

// The question of the quality chooser.
enum class NoticBatch { BreakEquip = 1, SellEquip, BreakWeapons, SellWeapons };

// The heading of the plain reward dialog.
enum class NoticRewardHeading { Gained = 1, Reward = 2 };

}  // namespace dusk
