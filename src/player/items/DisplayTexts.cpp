/*
 * Formats amounts, durations, dates and text lengths for screens. The functions keep no state, and
 * createBarOfAddOrSum alone shows its result itself. Those that deal with dates go through
 * ServerClock; getTimeFormat2 uses it to choose between an age from getDownTime and a date from
 * getYear_Month_Day. The shorter getRawNum estimates a line count, on which the longer one decides
 * whether to cut the text.
 */
#include "player/items/DisplayTexts.h"

#include "core/state/ServerClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "core/GameMgr.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/text/Utf8.h"
#include "player/DataJsonHelper.h"
#include "player/items/Vocabulary.h"

namespace dusk::DataHelper {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = 86400;
constexpr int kTmFirstYear = 1900;
constexpr int kLargestPlainNumber = 999999;
constexpr int kWan = 10000;

// Must keep the order of AmountToast, whose values count from 1 as Graded does: Upgraded is 5 and
// reads the fifth entry.
constexpr Graded<std::string_view, 6> kToastPrefixes{
    {"增加：", "消耗：", "合成成功，获得：", "重造成功，消耗：", "升级成功，消耗：", "强化成功，消耗："}};

// Rounds up, so size 25 gives 13.
int narrowWidth(int fontSize) { return (fontSize + 1) / 2; }

// Of the character that this UTF-8 byte starts; 0 for the other bytes and for unusual characters.
int widthOfByte(unsigned char byte, int fontSize) {
  if (byte >= 0x01 && byte <= 0x7f) return narrowWidth(fontSize);
  // Bytes E0 to EF start the three-byte sequences that hold the common Chinese characters.
  // Continuation bytes add 0, so such a character counts once.
  return byte >= 0xe0 && byte <= 0xef ? fontSize : 0;
}

}  // namespace

std::string listAmounts(AmountToast kind, const std::vector<RewardEntry>& amounts) {
  std::vector<std::string> entries;
  for (const RewardEntry& amount : amounts) {
    // An id without goods info is left out; if none has any, the toast is the bare prefix.
    if (const EquipRow* item = DataJsonHelper::getGoodsInfoByItemId(amount.ItemId)) {
      entries.push_back(fmt::format("{}：{}{}", item->Name, isCurrency(item->Id) ? "" : "x", amount.Num));
    }
  }
  return fmt::format("{}{}", kToastPrefixes[static_cast<int>(kind)], fmt::join(entries, "，"));
}

void createBarOfAddOrSum(AmountToast kind, const std::vector<RewardEntry>& amounts) {
  GameMgr::showAlertBar(listAmounts(kind, amounts));
}

ShortNumber convertNum(std::int64_t number) {
  if (number <= kLargestPlainNumber) return {std::to_string(number), false, number};
  // The division drops the remainder: 1239999 becomes "123万" with `number` 123.
  return {fmt::format("{}万", number / kWan), true, number / kWan};
}

std::string getTimeFormat(std::int64_t seconds) {
  // Smaller units are cut off, not rounded: 90061 seconds read "1天1时".
  if (seconds > kDay) return fmt::format("{}天{}时", seconds / kDay, seconds % kDay / kHour);
  if (seconds > kHour) return fmt::format("{}时{}分", seconds / kHour, seconds % kHour / kMinute);
  if (seconds > kMinute) return fmt::format("{}分{}秒", seconds / kMinute, seconds % kMinute);
  return fmt::format("{}秒", seconds);
}

std::string getTimeFormat3(std::int64_t seconds) {
  // Hours do not roll over into days: 90000 seconds read "25:00:00".
  return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string getDownTime(std::int64_t seconds) {
  // Unlike getTimeFormat, a whole unit moves up here: 60 reads "1分前".
  if (seconds < kMinute) return fmt::format("{}秒前", seconds);
  if (seconds < kHour) return fmt::format("{}分前", seconds / kMinute);
  if (seconds < kDay) return fmt::format("{}小时前", seconds / kHour);
  return fmt::format("{}天前", seconds / kDay);
}

std::string getTimeFormat2(std::int64_t moment) {
  const std::int64_t now = ServerClock::getInstance().now();
  // A moment equal to now or ahead of it counts as one second old. One exactly a day old already
  // gets its date.
  if (moment > now - kDay) return getDownTime(std::max<std::int64_t>(now - moment, 1));
  const DateTexts date = getYear_Month_Day(moment);
  return fmt::format("{}月{}日", date.month, date.day);
}

DateTexts getYear_Month_Day(std::int64_t moment) {
  const std::tm time = ServerClock::local(moment);
  const auto twoDigits = [](int number) { return fmt::format("{:02}", number); };
  // std::tm counts years from 1900 and months from 0, so March arrives as 2 and leaves as "03".
  return {fmt::format("{:04}", time.tm_year + kTmFirstYear),
          twoDigits(time.tm_mon + 1),
          twoDigits(time.tm_mday),
          twoDigits(time.tm_hour),
          twoDigits(time.tm_min),
          twoDigits(time.tm_sec)};
}

int getWeekMonth(int month) {
  const std::tm today = ServerClock::local(ServerClock::getInstance().now());
  const auto first =
      std::chrono::year(today.tm_year + kTmFirstYear) / (month > 0 ? month : today.tm_mon + 1) / 1;
  // The ISO encoding gives Sunday as 7, where the C encoding would give 0.
  return static_cast<int>(std::chrono::weekday(std::chrono::sys_days(first)).iso_encoding());
}

int getRawNum(std::string_view text, double lineWidth, int fontSize) {
  // Any character outside ASCII is taken to have three bytes, and each is followed by a point of spacing.
  const auto characters = std::ssize(utf8::decode(text));
  // A three-byte character has two bytes more than its count of one. Two letters and two Chinese
  // characters make 8 bytes and 4 characters, so 2 are wide. At size 20 the width is 2 x 11 + 2 x
  // 21 = 64, which takes two lines of 60.
  const auto wide = (std::ssize(text) - characters) / 2;
  const auto width = (characters - wide) * (narrowWidth(fontSize) + 1) + wide * (fontSize + 1);
  return static_cast<int>(std::ceil(static_cast<double>(width) / std::max(lineWidth, 1.0)));
}

SplitText getRawNum(std::string_view text, double lineWidth, int fontSize, int headLines) {
  const int lines = getRawNum(text, lineWidth, fontSize);
  if (lines <= headLines) return {lines, std::string(text), ""};

  std::size_t cut = 0;
  for (double used = 0; cut < text.size(); ++cut) {
    used += widthOfByte(static_cast<unsigned char>(text[cut]), fontSize);
    // Breaking before `++cut` leaves the cut on the first byte of the character that reaches the
    // limit, so no character is split. With size 20 and one line of 60, the third Chinese
    // character reaches 60 and opens the tail.
    if (used >= headLines * lineWidth) break;
  }
  return {lines, std::string(text.substr(0, cut)), std::string(text.substr(cut))};
}

}  // namespace dusk::DataHelper
