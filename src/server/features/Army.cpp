// The armies: founding, joining, the posts, donations and the notice. The cities are in ArmyCities.cpp.

#include "rules/protocol/commands/Army.h"

#include <algorithm>

#include "rules/Ids.h"
#include "server/dispatch/Handlers.h"
#include "server/features/ArmyRules.h"
#include "server/features/Features.h"
#include "server/model/Activeness.h"
#include "server/model/Names.h"
#include "server/model/Strength.h"
#include "server/world/Scheduler.h"
#include "server/world/Town.h"

namespace dusk::server {
using namespace armyRules;
namespace {

// One who left an army waits this long before he joins or founds another.
constexpr std::int64_t kWaitAfterLeaving = 24 * 3600;
// A seeded commander answers an application within a minute.
constexpr std::int64_t kSoonestAnswer = 10;
constexpr std::int64_t kLatestAnswer = 55;
constexpr int kPostsByContribution = 8;  // posts 2 to 8 go to those who gave most; the rest are soldiers

// Rows of the Army table are looked up by level, and Num is the member limit at that level, so the
// limit can change as the army levels up.
int capOf(Call& call, const Army& army) { return call.tables.Army.at(army.Level).Num; }

// Gate for the commander's handlers: ownArmy first refuses a caller without an army, then a member
// who is not its commander is refused. The reference is to the stored army, so the handlers change
// it in place.
Army& commandedArmy(Call& call) {
  Army& army = ownArmy(call);
  require(army.commander() == call.uid(), ErrorCode::NotArmyCommander);
  return army;
}

// A Left of 0 stands for never having left, so it must not be read as a time. The wait ends on the
// exact second: after leaving at 1000, a player still waits at 87399 and is free at 87400.
bool isWaiting(Call& call, int uid) {
  const std::int64_t left = call.records().get<ArmyDays>(uid).Left;
  return left != 0 && call.now < left + kWaitAfterLeaving;
}

}  // namespace

namespace armyRules {

Army& ownArmy(Call& call) { return required(town::armyOf(call, call.uid()), ErrorCode::NotInArmy); }

bool isFull(Call& call, const Army& army) { return std::ssize(army.Members) >= capOf(call, army); }

// This value is sent to the client as State and is also the gate in foundArmy and applyToArmy. It
// speaks only for the caller; acceptArmyRequest has to test the applicant separately.
int permissionOf(Call& call) {
  const bool free = !town::armyOf(call, call.uid()) && !isWaiting(call, call.uid());
  return free ? army::kMayApply : army::kMayNotApply;
}

// The caller must be a member of `army`, because the lookup is dereferenced without a test. The
// donation numbers are what is left today, not what was given: they start at kDonationsPerDay and
// fall by one with each donation.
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

}  // namespace armyRules

namespace {

// By level, then contribution, then age.
std::vector<const Army*> ranking(Call& call) {
  std::vector<const Army*> armies;
  for (const auto& [id, army] : call.town<Armies>().List) armies.push_back(&army);
  // Level and Gx are negated so that higher values come first while Id still ascends. An army at
  // level 3 with 10 points stands above one at level 2 with 900, since Gx counts only between
  // equal levels.
  std::ranges::stable_sort(armies, [](const Army* one, const Army* other) {
    return std::tuple(-one->Level, -one->Gx, one->Id) < std::tuple(-other->Level, -other->Gx, other->Id);
  });
  return armies;
}

// `skip` is the first place wanted, counted from 1, not a number of rows to pass over. With 25
// armies a skip of 21 yields places 21 to 25 at most, and a skip of 26 yields an empty list.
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

// The posts below the commander follow what the members have given.
void rankPosts(Call& call, Army& army) {
  std::vector<ArmyMember*> others;
  for (ArmyMember& member : army.Members) {
    if (member.DutyId != kCommanderPost) others.push_back(&member);
  }
  // The larger contribution comes first. Between equal ones the earlier Joined wins, so a newcomer
  // who only draws level does not displace an older member.
  std::ranges::stable_sort(others, [](const ArmyMember* one, const ArmyMember* other) {
    return std::pair(-one->Gx, one->Joined) < std::pair(-other->Gx, other->Joined);
  });
  // Posts are handed out in sorted order until `post` reaches 9, and from there on everyone is a
  // soldier. With nine others, the first seven get posts 2 to 8 and the last two become soldiers.
  // Members whose post is unchanged are left alone.
  for (int post = 2; ArmyMember * member : others) {
    const int next = post <= kPostsByContribution ? post++ : kSoldierPost;
    if (member->DutyId != next) town::setPost(call, member->Uid, next);
  }
}

// `withGx` may be set only when each uid belongs to the caller's army, because the member lookup
// is dereferenced. Applicants are not members yet, so getArmyRequests passes false and their Gx
// stays empty.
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
  // One request serves both cases: a member gets his army's record, anyone else gets the top of
  // the ranking and whether he may apply.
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
  // A stone replaces the whole gold price; gold is spent only by a founder who holds no stone. The
  // checks above come first, so an unfit or taken name costs nothing.
  if (player.held(item::kArmyStone) > 0) {
    player.spend(item::kArmyStone, 1);
  } else {
    player.spend(item::kGold, army::kFoundGold);
  }
  // The founder has an army from now on, so his applications are withdrawn everywhere; otherwise
  // commanders would go on seeing a request that acceptArmyRequest refuses.
  for (auto& [id, army] : call.town<Armies>().List) std::erase(army.Applicants, call.uid());
  const int id = town::foundArmy(call, call.uid(), request.Name);
  settleArmyBonus(call, call.uid());
  // Filled last, so that Coin and Gold are the balances after payment and recordOf finds the
  // caller among the new army's members.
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
  // An application reserves no place. More players may apply than there is room for, which is why
  // acceptArmyRequest checks the room again.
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
  // Tested for the applicant, not the caller, so permissionOf cannot be used here. The room check
  // above has already passed, so a refusal at this point is about the applicant alone.
  require(!town::armyOf(call, request.Uid) && !isWaiting(call, request.Uid), ErrorCode::ApplicantGone);
  // An accepted player's other applications lapse.
  for (auto& [id, other] : call.town<Armies>().List) std::erase(other.Applicants, request.Uid);
  town::joinArmy(call, army.Id, request.Uid);
  // Must follow joinArmy, since settleArmyBonus looks up the army the player is in at that moment.
  settleArmyBonus(call, request.Uid);
  return {};
}

EmptyReply refuseArmyRequest(Call& call, const RefuseArmyRequest& request) {
  Army& army = commandedArmy(call);
  // The erase returns how many entries it removed, so one call both finds and removes the
  // applicant, and a uid that is not on the list is refused.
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
  // The commander cannot expel himself; his way out is leaveArmy, with its own condition. The
  // membership test matters because town::leaveArmy gets only a uid and is not told which army is
  // meant.
  require(request.Uid != call.uid() && army.member(request.Uid), ErrorCode::NotArmyMember);
  town::leaveArmy(call, request.Uid);
  settleArmyBonus(call, request.Uid);
  return {};
}

// Counts characters, not bytes.
int lengthOf(std::string_view text) {
  // In UTF-8 every byte after a character's first has the form 10xxxxxx, and the mask leaves those
  // out. A three-byte character therefore counts once, and an empty text counts 0.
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
  // This is a reference to today's entry, so setting it to 1 is what records the claim; recordOf
  // and addArmyNotices read the same entry.
  int& claimed = call.record<ArmyDays>().PostReward.at(call.calendar().day());
  require(claimed == 0, ErrorCode::PostRewardTaken);
  claimed = 1;
  Player player = call.player();
  RewardReply reply;
  // The award belongs to the post held at the moment of claiming. A change of post later in the
  // day does not open a second claim.
  reply.Gets = player.grantAward(call.tables.ArmyName.at(army.member(call.uid())->DutyId).Award);
  reply.Coin = player.user().Coin;
  reply.Gold = player.user().Gold;
  return reply;
}

void addContribution(Call& call, Army& army, int gx) {
  army.member(call.uid())->Gx += gx;
  army.Gx += gx;
  // Gx is progress within the current level, and the surplus carries over. If a level needs 100
  // and the army goes from 95 to 105, it rises one level and keeps 5. The loop allows several
  // levels from one gift, and at the last level Gx simply keeps growing.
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
  // Gold and silver donations are counted apart, so using up one kind leaves the other open.
  int& done = (gold ? days.GoldDonations : days.SilverDonations).at(call.calendar().day());
  require(done < army::kDonationsPerDay,
          gold ? ErrorCode::NoGoldDonationsLeft : ErrorCode::NoSilverDonationsLeft);
  ++done;
  Player player = call.player();
  player.spend(gold ? item::kGold : item::kSilver, gold ? army::kDonationGold : army::kDonationSilver);
  addContribution(call, army, gold ? army::kDonationGoldGx : army::kDonationSilverGx);
  countActivity(call, Activity::ArmyDonation);
  // Looked up after addContribution, because rankPosts may just have given the caller another
  // post.
  const ArmyMember& me = *army.member(call.uid());
  return {army.Level, army.Gx, player.user().Coin, player.user().Gold, me.DutyId, me.Gx};
}

LeaveArmy::Reply leaveArmy(Call& call, const LeaveArmy&) {
  const Army& army = ownArmy(call);
  // A commander may leave only as the last member, so an army with others in it is not left
  // without one by this route.
  require(army.commander() != call.uid() || army.Members.size() == 1, ErrorCode::CommanderNotAlone);
  town::leaveArmy(call, call.uid());
  // Set before the listing is built: permissionOf reads Left, so the reply already tells the
  // caller that he may not apply yet.
  call.record<ArmyDays>().Left = call.now;
  settleArmyBonus(call, call.uid());
  return listing(call);
}

}  // namespace

// Registers the army's own handlers and also brings in those of the cities and the behaviours of
// the seeded players.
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
  addArmyCities(handlers);
  addArmyBots(handlers);
}

}  // namespace dusk::server
