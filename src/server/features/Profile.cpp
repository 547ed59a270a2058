/*
 * Handles the player's name, tutorial progress and gift codes. A suggested name is only checked,
 * not reserved, so setName can still find it taken. Finished guide steps are kept in the
 * character, and setName reads them to decide whether the free first naming is still open.
 */
#include "rules/protocol/commands/Profile.h"

#include <algorithm>
#include <cctype>

#include "rules/protocol/commands/Guide.h"
#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/model/Names.h"
#include "server/model/NewCharacter.h"
#include "server/storage/Store.h"

namespace dusk::server {
namespace {

constexpr const char* kEpithets[] = {"孤独的", "冷静的", "暴躁的", "无畏的", "沉默的", "幸运的",
                                     "黄昏",   "荒原",   "午夜",   "钢铁",   "疾风",   "烈焰",
                                     "霜月",   "雷鸣",   "赤色",   "流浪"};
constexpr const char* kCallSigns[] = {"猎手", "游侠", "哨兵", "枪客", "信使", "渡鸦", "灰狼", "山猫",
                                      "猎鹰", "队长", "老兵", "先锋", "旅人", "刺客", "医生", "守望者"};
// After so many names that are taken, a number is added.
constexpr int kPlainNameTries = 8;

// The gift codes, with their rows of `CdkAward`.
constexpr std::pair<std::string_view, int> kGiftCodes[] = {{"DUSKLINE", 1}, {"SURVIVOR", 2}};

// Holds the award row of each redeemed code, not its text, so codes that shared a row would share
// one use.
struct RedeemedCodes {
  static constexpr const char* kRecord = "giftCodes";
  std::vector<int> Ids;
  WIRE_FIELDS(Ids)
};

bool hasFinished(const Character& character, int guideType) {
  return std::ranges::count(character.GuideIds, guideType) > 0;
}

GetRandomName::Reply getRandomName(Call& call, const GetRandomName&) {
  const auto pick = [&](const auto& words) { return words[call.roll(0, std::ssize(words) - 1)]; };
  // The loop ends only with a free name. Tries 0 to 7 use the plain pairs, 16 times 16 or 256
  // names; from try 8 on, a number from 1 to 9999 follows.
  for (int tries = 0;; ++tries) {
    std::string name = pick(kEpithets);
    name += pick(kCallSigns);
    if (tries >= kPlainNameTries) name += std::to_string(call.roll(1, 9999));
    if (!call.store.playerNamed(name)) return {name};
  }
}

SetName::Reply setName(Call& call, const SetName& request) {
  Player player = call.player();
  require(isFitName(request.Name), ErrorCode::NameUnfit);
  // The first naming costs nothing and is open only until the first step of GUIDE_TYPE is
  // finished.
  if (request.Ty == NamingKind::First) {
    require(!hasFinished(player.character(), GUIDE_TYPE.front()));
  } else {
    require(request.Ty == NamingKind::Rename && request.Name != player.user().Name);
    // A rename card is used before any gold.
    if (player.held(item::kRenameCard) > 0) {
      player.spend(item::kRenameCard, 1);
    } else {
      player.spend(item::kGold, kRenameGold);
    }
  }
  require(rename(call, call.uid(), request.Name), ErrorCode::NameTaken);
  return {player.user().Gold};
}

EmptyReply reportGuide(Call& call, const ReportGuide& report) {
  require(std::ranges::count(GUIDE_TYPE, report.Id) > 0);
  Character& character = call.player().character();
  // A repeated report is accepted but adds nothing, so each step stands in the list once.
  if (!hasFinished(character, report.Id)) character.GuideIds.push_back(report.Id);
  return {};
}

RewardReply redeemCode(Call& call, const RedeemCode& request) {
  std::string code = request.Code;
  // Small letters match too, since the table is in capitals. std::toupper is undefined for
  // negative values other than EOF, hence the cast to unsigned char.
  for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const auto gift = std::ranges::find(kGiftCodes, code, &std::pair<std::string_view, int>::first);
  require(gift != std::end(kGiftCodes), ErrorCode::GiftCodeUnknown);
  std::vector<int>& redeemed = call.record<RedeemedCodes>().Ids;
  require(std::ranges::count(redeemed, gift->second) == 0, ErrorCode::GiftCodeUsed);
  redeemed.push_back(gift->second);

  Player player = call.player();
  // The award comes before balances() in the reply, which therefore shows what it added.
  const std::vector<PackRow> goods = player.grantAward(call.tables.CdkAward.at(gift->second).AwardId);
  return {player.balances(), goods};
}

}  // namespace

void addProfileFeature(Handlers& handlers) {
  handlers.add(getRandomName);
  handlers.add(setName);
  handlers.add(reportGuide);
  handlers.add(redeemCode);
}

}  // namespace dusk::server
