// The armies: founding, joining, the posts, donations, the notice, and the fight for the cities.

#include "rules/protocol/commands/Army.h"

#include <algorithm>

#include "rules/Ids.h"
#include "rules/protocol/commands/Battle.h"
#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/model/Activeness.h"
#include "server/model/BattleRecords.h"
#include "server/model/Names.h"
#include "server/model/Strength.h"
#include "server/storage/Store.h"
#include "server/world/Behaviour.h"
#include "server/world/Scheduler.h"
#include "server/world/Town.h"

namespace dusk::server {
namespace {

// One who left an army waits this long before he joins or founds another.
constexpr std::int64_t kWaitAfterLeaving = 24 * 3600;
// A seeded commander answers an application within a minute.
constexpr std::int64_t kSoonestAnswer = 10;
constexpr std::int64_t kLatestAnswer = 55;
constexpr int kPostsByContribution = 8;  // posts 2 to 8 go to those who gave most; the rest are soldiers

int capOf(Call& call, const Army& army) { return call.tables.Army.at(army.Level).Num; }
bool isFull(Call& call, const Army& army) { return std::ssize(army.Members) >= capOf(call, army); }

Army& ownArmy(Call& call) { return required(town::armyOf(call, call.uid()), ErrorCode::NotInArmy); }

Army& commandedArmy(Call& call) {
  Army& army = ownArmy(call);
  require(army.commander() == call.uid(), ErrorCode::NotArmyCommander);
  return army;
}

bool isWaiting(Call& call, int uid) {
  const std::int64_t left = call.records().get<ArmyDays>(uid).Left;
  return left != 0 && call.now < left + kWaitAfterLeaving;
}

int permissionOf(Call& call) {
  const bool free = !town::armyOf(call, call.uid()) && !isWaiting(call, call.uid());
  return free ? army::kMayApply : army::kMayNotApply;
}

int capaOf(Call& call, int uid) { return strengthOf(call.player(uid), call.tables).capa; }

// By level, then contribution, then age.
std::vector<const Army*> ranking(Call& call) {
  std::vector<const Army*> armies;
  for (const auto& [id, army] : call.town<Armies>().List) armies.push_back(&army);
  std::ranges::stable_sort(armies, [](const Army* one, const Army* other) {
    return std::tuple(-one->Level, -one->Gx, one->Id) < std::tuple(-other->Level, -other->Gx, other->Id);
  });
  return armies;
}

std::vector<ArmyListRow> rankingRows(Call& call, int skip, int limit) {
  require(skip >= 1 && limit >= 1 && limit <= army::kRowsPerFetch, ErrorCode::BadParameters);
  const std::vector<const Army*> armies = ranking(call);
  std::vector<ArmyListRow> rows;
  for (int place = skip; place <= std::ssize(armies) && std::ssize(rows) < limit; ++place) {
    const Army& army = *armies[static_cast<std::size_t>(place - 1)];
    rows.push_back({.Rank = place,
                    .ArmyId = army.Id,
                    .Name = army.Name,
                    .Commander = call.player(army.commander()).user().Name,
                    .Level = army.Level,
                    .Num = static_cast<int>(army.Members.size()),
                    .State = std::ranges::count(army.Applicants, call.uid()) > 0 ? 1 : 0});
  }
  return rows;
}

ArmyListing listing(Call& call) { return {rankingRows(call, 1, army::kRowsPerFetch), permissionOf(call)}; }

MyArmyRecord recordOf(Call& call, const Army& army) {
  const ArmyMember& me = *army.member(call.uid());
  const ArmyDays& days = call.record<ArmyDays>();
  const int today = call.calendar().day();
  return {.Name = army.Name,
          .DutyId = me.DutyId,
          .Level = army.Level,
          .Gx = army.Gx,
          .MyGx = me.Gx,
          .GxGoldNum = army::kDonationsPerDay - days.GoldDonations.in(today),
          .GxCoinNum = army::kDonationsPerDay - days.SilverDonations.in(today),
          .Notice = army.Notice,
          .Num = static_cast<int>(army.Members.size()),
          .RewardState = days.PostReward.in(today)};
}

// The posts below the commander follow what the members have given.
void rankPosts(Call& call, Army& army) {
  std::vector<ArmyMember*> others;
  for (ArmyMember& member : army.Members) {
    if (member.DutyId != kCommanderPost) others.push_back(&member);
  }
  std::ranges::stable_sort(others, [](const ArmyMember* one, const ArmyMember* other) {
    return std::pair(-one->Gx, one->Joined) < std::pair(-other->Gx, other->Joined);
  });
  for (int post = 2; ArmyMember * member : others) {
    const int next = post <= kPostsByContribution ? post++ : kSoldierPost;
    if (member->DutyId != next) town::setPost(call, member->Uid, next);
  }
}

std::vector<ArmyMemberRow> memberRows(Call& call, const std::vector<int>& uids, bool withGx) {
  std::vector<ArmyMemberRow> rows;
  for (const int uid : uids) {
    const UserRecord& user = call.player(uid).user();
    rows.push_back({uid, user.Name, user.Lv, capaOf(call, uid), std::nullopt});
  }
  if (withGx) {
    const Army& army = ownArmy(call);
    for (ArmyMemberRow& row : rows) row.Gx = army.member(row.Uid)->Gx;
  }
  return rows;
}

// --- Handlers

GetArmy::Reply getArmy(Call& call, const GetArmy&) {
  if (const Army* army = town::armyOf(call, call.uid())) return {.MyArmy = recordOf(call, *army)};
  ArmyListing none = listing(call);
  return {.List = std::move(none.List), .State = none.State};
}

GetArmyRanking::Reply getArmyRanking(Call& call, const GetArmyRanking& request) {
  return {rankingRows(call, request.Skip, request.Limit)};
}

FoundArmy::Reply foundArmy(Call& call, const FoundArmy& request) {
  Player player = call.player();
  require(!request.Name.empty() && isFitName(request.Name, 2 * army::kLongestName), ErrorCode::NameUnfit);
  require(player.user().Lv >= army::kFoundLevel, ErrorCode::ArmyNeedsLevel);
  require(permissionOf(call) == army::kMayApply, ErrorCode::AlreadyInArmy);
  for (const auto& [id, army] : call.town<Armies>().List)
    require(army.Name != request.Name, ErrorCode::NameTaken);
  if (player.held(item::kArmyStone) > 0) {
    player.spend(item::kArmyStone, 1);
  } else {
    player.spend(item::kGold, army::kFoundGold);
  }
  for (auto& [id, army] : call.town<Armies>().List) std::erase(army.Applicants, call.uid());
  const int id = town::foundArmy(call, call.uid(), request.Name);
  settleArmyBonus(call, call.uid());
  FoundArmy::Reply reply{{player.user().Coin, player.user().Gold, {}},
                         recordOf(call, call.town<Armies>().List.at(id))};
  return reply;
}

EmptyReply applyToArmy(Call& call, const ApplyToArmy& request) {
  require(permissionOf(call) == army::kMayApply, ErrorCode::AlreadyInArmy);
  auto& list = call.town<Armies>().List;
  const auto found = list.find(request.ArmyId);
  require(found != list.end(), ErrorCode::BadParameters);
  Army& army = found->second;
  require(!isFull(call, army), ErrorCode::ArmyFull);
  require(std::ranges::count(army.Applicants, call.uid()) == 0, ErrorCode::AlreadyApplied);
  army.Applicants.push_back(call.uid());
  town::nudge(call, army.commander(), call.roll(kSoonestAnswer, kLatestAnswer));
  return {};
}

GetArmyRequests::Reply getArmyRequests(Call& call, const GetArmyRequests&) {
  return {memberRows(call, commandedArmy(call).Applicants, false)};
}

EmptyReply acceptArmyRequest(Call& call, const AcceptArmyRequest& request) {
  Army& army = commandedArmy(call);
  require(std::ranges::count(army.Applicants, request.Uid) > 0, ErrorCode::ApplicantGone);
  require(!isFull(call, army), ErrorCode::OwnArmyFull);
  require(!town::armyOf(call, request.Uid) && !isWaiting(call, request.Uid), ErrorCode::ApplicantGone);
  // An accepted player's other applications lapse.
  for (auto& [id, other] : call.town<Armies>().List) std::erase(other.Applicants, request.Uid);
  town::joinArmy(call, army.Id, request.Uid);
  settleArmyBonus(call, request.Uid);
  return {};
}

EmptyReply refuseArmyRequest(Call& call, const RefuseArmyRequest& request) {
  Army& army = commandedArmy(call);
  require(std::erase(army.Applicants, request.Uid) > 0, ErrorCode::ApplicantGone);
  return {};
}

GetArmyMembers::Reply getArmyMembers(Call& call, const GetArmyMembers&) {
  std::vector<int> uids;
  for (const ArmyMember& member : ownArmy(call).Members) uids.push_back(member.Uid);
  return {memberRows(call, uids, true)};
}

EmptyReply expelArmyMember(Call& call, const ExpelArmyMember& request) {
  Army& army = commandedArmy(call);
  require(request.Uid != call.uid() && army.member(request.Uid), ErrorCode::NotArmyMember);
  town::leaveArmy(call, request.Uid);
  settleArmyBonus(call, request.Uid);
  return {};
}

// Counts characters, not bytes.
int lengthOf(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

EmptyReply writeArmyNotice(Call& call, const WriteArmyNotice& request) {
  Army& army = commandedArmy(call);
  require(lengthOf(request.Notice) <= army::kLongestNotice, ErrorCode::NoticeTooLong);
  army.Notice = request.Notice;
  return {};
}

RewardReply claimPostReward(Call& call, const ClaimPostReward&) {
  const Army& army = ownArmy(call);
  int& claimed = call.record<ArmyDays>().PostReward.at(call.calendar().day());
  require(claimed == 0, ErrorCode::PostRewardTaken);
  claimed = 1;
  Player player = call.player();
  RewardReply reply;
  reply.Gets = player.grantAward(call.tables.ArmyName.at(army.member(call.uid())->DutyId).Award);
  reply.Coin = player.user().Coin;
  reply.Gold = player.user().Gold;
  return reply;
}

void addContribution(Call& call, Army& army, int gx) {
  army.member(call.uid())->Gx += gx;
  army.Gx += gx;
  while (army.Level < call.tables.Army.size() && army.Gx >= call.tables.Army.at(army.Level).Exp) {
    army.Gx -= call.tables.Army.at(army.Level).Exp;
    ++army.Level;
  }
  rankPosts(call, army);
}

DonateToArmy::Reply donateToArmy(Call& call, const DonateToArmy& request) {
  require(request.Ty == DonateToArmy::kGold || request.Ty == DonateToArmy::kSilver, ErrorCode::BadParameters);
  Army& army = ownArmy(call);
  const bool gold = request.Ty == DonateToArmy::kGold;
  ArmyDays& days = call.record<ArmyDays>();
  int& done = (gold ? days.GoldDonations : days.SilverDonations).at(call.calendar().day());
  require(done < army::kDonationsPerDay,
          gold ? ErrorCode::NoGoldDonationsLeft : ErrorCode::NoSilverDonationsLeft);
  ++done;
  Player player = call.player();
  player.spend(gold ? item::kGold : item::kSilver, gold ? army::kDonationGold : army::kDonationSilver);
  addContribution(call, army, gold ? army::kDonationGoldGx : army::kDonationSilverGx);
  countActivity(call, Activity::ArmyDonation);
  const ArmyMember& me = *army.member(call.uid());
  return {army.Level, army.Gx, player.user().Coin, player.user().Gold, me.DutyId, me.Gx};
}

LeaveArmy::Reply leaveArmy(Call& call, const LeaveArmy&) {
  const Army& army = ownArmy(call);
  require(army.commander() != call.uid() || army.Members.size() == 1, ErrorCode::CommanderNotAlone);
  town::leaveArmy(call, call.uid());
  call.record<ArmyDays>().Left = call.now;
  settleArmyBonus(call, call.uid());
  return listing(call);
}

// --- The cities

const ArmyFightRow* cityOfStage(const JsonMgr& tables, int copyId) {
  return tables.ArmyFight.findIf([&](const ArmyFightRow& row) { return row.CopyId == copyId; });
}

int pointsOf(const Army& army, int city, int week) {
  const auto found = army.CityPoints.find(city);
  return found == army.CityPoints.end() ? 0 : found->second.in(week);
}

int dayAwardOf(Call& call, const Army& army, int city) {
  const Armies& armies = call.town<Armies>();
  const Calendar calendar = call.calendar();
  if (armies.holderOf(city, calendar.armyWeek()) != army.Id) return kCityChallenge;
  if (armies.Cities.at(city).Day >= calendar.day()) return kCityNothing;
  const auto claimed = call.record<ArmyDays>().CityClaimed.find(city);
  const bool taken =
      claimed != call.record<ArmyDays>().CityClaimed.end() && claimed->second >= calendar.day();
  return taken ? kCityRewardTaken : kCityRewardWaits;
}

GetCityFight::Reply getCityFight(Call& call, const GetCityFight&) {
  const Army& mine = ownArmy(call);
  const Armies& armies = call.town<Armies>();
  const int week = call.calendar().armyWeek();
  GetCityFight::Reply reply;
  for (const ArmyFightRow& city : call.tables.ArmyFight) {
    CityFightRow row{.CityId = city.CityId, .OurPoint = pointsOf(mine, city.CityId, week)};
    if (const int holder = armies.holderOf(city.CityId, week))
      row.HoldArmyName = armies.List.contains(holder) ? armies.List.at(holder).Name : "";
    for (const auto& [id, army] : armies.List) {
      const int points = pointsOf(army, city.CityId, week);
      if (points > row.TopPoint) {
        row.TopPoint = points;
        row.TopArmyName = army.Name;
      }
    }
    row.DayAward = dayAwardOf(call, mine, city.CityId);
    reply.Lits.push_back(row);
  }
  settleArmyBonus(call, call.uid());
  return reply;
}

RewardReply claimCityReward(Call& call, const ClaimCityReward& request) {
  const ArmyFightRow& city = required(call.tables.ArmyFight.find(request.CityId));
  const Army& army = ownArmy(call);
  require(dayAwardOf(call, army, city.CityId) == kCityRewardWaits, ErrorCode::CityRewardNotDue);
  call.record<ArmyDays>().CityClaimed[city.CityId] = call.calendar().day();
  Player player = call.player();
  RewardReply reply;
  reply.Gets = player.grantAward(city.AwardId);
  reply.Coin = player.user().Coin;
  reply.Gold = player.user().Gold;
  return reply;
}

// --- What the other players do

void answerApplications(Bot& bot) {
  Army* army = town::armyOf(bot.call, bot.uid());
  if (!army || army->commander() != bot.uid()) return;
  const std::vector<int> waiting = army->Applicants;
  for (const int uid : waiting) {
    // Most are welcome while there is room.
    const bool welcome = !isFull(bot.call, *army) && bot.roll(1, 10) <= 8;
    if (welcome) {
      bot.send(AcceptArmyRequest{uid});
    } else {
      bot.send(RefuseArmyRequest{uid});
    }
  }
}

void donate(Bot& bot) {
  if (!town::armyOf(bot.call, bot.uid())) return;
  const bool gold = bot.player().user().Gold >= army::kDonationGold * 5 && bot.roll(0, 2) == 0;
  if (!gold && bot.player().user().Coin < army::kDonationSilver * 2) return;
  const MyArmyRecord mine = recordOf(bot.call, *town::armyOf(bot.call, bot.uid()));
  if ((gold ? mine.GxGoldNum : mine.GxCoinNum) <= 0) return;
  bot.send(DonateToArmy{gold ? DonateToArmy::kGold : DonateToArmy::kSilver});
}

// A player without an army asks to join one that has room, the younger ones first.
void seekArmy(Bot& bot) {
  if (permissionOf(bot.call) != army::kMayApply) return;
  if (bot.player().user().Lv < bot.call.tables.Opening.at(static_cast<int>(OPEN_LEVEL_TAG::ARMY)).Lv) return;
  std::vector<int> open;
  for (const auto& [id, army] : bot.call.town<Armies>().List) {
    if (!isFull(bot.call, army) && std::ranges::count(army.Applicants, bot.uid()) == 0) open.push_back(id);
  }
  if (open.empty()) return;
  const int pick = std::max(bot.roll(0, std::ssize(open) - 1), bot.roll(0, std::ssize(open) - 1));
  bot.send(ApplyToArmy{open[static_cast<std::size_t>(pick)]});
}

// A member takes on a city that nobody holds in one turn, and reports the battle in a later one, winning as
// often as his strength allows.
void fightForCity(Bot& bot) {
  const LastBattle battle = bot.call.record<LastBattle>();
  if (battle.Running) {
    const ArmyFightRow* city = cityOfStage(bot.call.tables, battle.CopyId);
    if (!city) return;
    // The later cities are the harder.
    const int stageLevel = 23 + 7 * city->CityId;
    const int odds = std::clamp(60 + 3 * (bot.player().user().Lv - stageLevel), 10, 95);
    const bool won = bot.roll(1, 100) <= odds;
    bot.send(ReportBattle{.Id = battle.CopyId,
                          .IfWin = won ? ReportBattle::kWon : ReportBattle::kLost,
                          .ZomdieNum = bot.roll(20, 60),
                          .ZomBoss = won ? 1 : 0});
    return;
  }
  Army* army = town::armyOf(bot.call, bot.uid());
  if (!army || !bot.call.calendar().within(army::kCityFirstHour, 0, 24, 0)) return;
  const int week = bot.call.calendar().armyWeek();
  std::vector<const ArmyFightRow*> open;
  for (const ArmyFightRow& city : bot.call.tables.ArmyFight) {
    if (bot.call.town<Armies>().holderOf(city.CityId, week) == 0) open.push_back(&city);
  }
  if (open.empty()) return;
  const ArmyFightRow& city = *open[static_cast<std::size_t>(bot.roll(0, std::ssize(open) - 1))];
  if (bot.send(EnterStage{city.CopyId}).State == EnterStage::Reply::kCheckFirst) {
    bot.send(PassSliderCheck{});
    bot.send(EnterStage{city.CopyId});
  }
}

}  // namespace

void settleArmyBonus(Call& call, int uid) {
  UserRecord& user = call.player(uid).user();
  const Army* army = town::armyOf(call, uid);
  double hurt = 0, live = 0;
  const Armies& armies = call.town<Armies>();
  for (const ArmyFightRow& city : call.tables.ArmyFight) {
    if (army && armies.holderOf(city.CityId, call.calendar().armyWeek()) == army->Id) {
      hurt = std::max<double>(hurt, city.HurtPer);
      live = std::max<double>(live, city.LivePer);
    }
  }
  user.ArmyHurt = hurt;
  user.ArmyLive = live;
}

void addArmyNotices(Call& call, NoticeStates& states) {
  const Army* army = town::armyOf(call, call.uid());
  if (!army) return;
  states.ArmyReq = army->commander() == call.uid() && !army->Applicants.empty();
  bool rewardWaits = call.record<ArmyDays>().PostReward.in(call.calendar().day()) == 0;
  for (const ArmyFightRow& city : call.tables.ArmyFight)
    rewardWaits = rewardWaits || dayAwardOf(call, *army, city.CityId) == kCityRewardWaits;
  states.ArmyState = rewardWaits || states.ArmyReq;
}

void admitToCity(Call& call, int copyId, bool useTry) {
  const ArmyFightRow* city = cityOfStage(call.tables, copyId);
  if (!city) return;
  require(town::armyOf(call, call.uid()) != nullptr, ErrorCode::StageNeedsArmy);
  const Calendar calendar = call.calendar();
  require(calendar.within(army::kCityFirstHour, 0, 24, 0), ErrorCode::CityFightClosed);
  require(call.town<Armies>().holderOf(city->CityId, calendar.armyWeek()) == 0, ErrorCode::CityHeld);
  ArmyDays& days = call.record<ArmyDays>();
  const auto tried = days.CityTried.find(city->CityId);
  require(tried == days.CityTried.end() || tried->second < calendar.day(), ErrorCode::CityTriedToday);
  int& tries = days.CityTries.at(calendar.day());
  require(tries < army::kCityTriesPerDay, ErrorCode::NoCityTriesLeft);
  if (!useTry) return;
  ++tries;
  days.CityTried[city->CityId] = calendar.day();
}

void scoreCityWin(Call& call, int copyId) {
  const ArmyFightRow* city = cityOfStage(call.tables, copyId);
  Army* army = town::armyOf(call, call.uid());
  if (!city || !army) return;
  const Calendar calendar = call.calendar();
  Armies& armies = call.town<Armies>();
  // A city taken while the battle ran gives no more points.
  if (armies.holderOf(city->CityId, calendar.armyWeek()) != 0) return;
  const int points = ++army->CityPoints[city->CityId].at(calendar.armyWeek());
  if (points < city->Goal) return;
  armies.Cities[city->CityId] = {army->Id, calendar.armyWeek(), calendar.day()};
  for (const ArmyMember& member : army->Members) settleArmyBonus(call, member.Uid);
}

void addArmyFeature(Handlers& handlers) {
  handlers.add(getArmy);
  handlers.add(getArmyRanking);
  handlers.add(foundArmy);
  handlers.add(applyToArmy);
  handlers.add(getArmyRequests);
  handlers.add(acceptArmyRequest);
  handlers.add(refuseArmyRequest);
  handlers.add(getArmyMembers);
  handlers.add(expelArmyMember);
  handlers.add(writeArmyNotice);
  handlers.add(claimPostReward);
  handlers.add(donateToArmy);
  handlers.add(leaveArmy);
  handlers.add(getCityFight);
  handlers.add(claimCityReward);
  handlers.addBehaviour(
      {.name = "answer army applications", .kind = Behaviour::Kind::Reaction, .act = answerApplications});
  handlers.addBehaviour({.name = "donate to the army", .weight = 2, .act = donate});
  handlers.addBehaviour({.name = "look for an army", .weight = 1, .act = seekArmy});
  handlers.addBehaviour({.name = "fight for a city", .weight = 2, .act = fightForCity});
}

}  // namespace dusk::server
