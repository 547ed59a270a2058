#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "player/model/RewardDelta.h"

// Amounts, times and text sizes as screens show them.
namespace dusk::DataHelper {

// What an amount toast reports.
enum class AmountToast { Gained = 1, Spent = 2, Compounded = 3, Rebuilt = 4, Upgraded = 5, Intensified = 6 };

// "消耗：银币：100，电磁石：x2".
std::string listAmounts(AmountToast kind, const std::vector<RewardEntry>& amounts);
// Shows that text as a toast.
void createBarOfAddOrSum(AmountToast kind, const std::vector<RewardEntry>& amounts);

struct ShortNumber {
  std::string text;  // "100万" from a million up
  bool shortened = false;
  std::int64_t number = 0;  // the digits of the text
};

ShortNumber convertNum(std::int64_t number);

// A duration in two units: "1时2分". A whole unit still reads in the smaller ones, so 3600 is "60分0秒".
std::string getTimeFormat(std::int64_t seconds);
// A countdown: "01:02:05".
std::string getTimeFormat3(std::int64_t seconds);
// An age: "3分前".
std::string getDownTime(std::int64_t seconds);
// The age of a moment within the last day, else its date: "03月09日".
std::string getTimeFormat2(std::int64_t moment);

// A date and time on the server's clock, in the game's time zone; the year has four digits and the others two.
struct DateTexts {
  std::string year, month, day, hour, minute, second;
};

DateTexts getYear_Month_Day(std::int64_t moment);
// The weekday of a month's first day in the current year, 1 Monday to 7 Sunday. Month 0 is the current one.
int getWeekMonth(int month = 0);

// An estimate of the lines that a text takes, from its counts of narrow and wide characters.
int getRawNum(std::string_view text, double lineWidth, int fontSize);

struct SplitText {
  int lines = 0;  // of the whole text
  std::string head;
  std::string tail;
};

// The same, with the text cut after about `headLines` lines.
SplitText getRawNum(std::string_view text, double lineWidth, int fontSize, int headLines);

}  // namespace dusk::DataHelper
