#include "server/world/FirstToReach.h"

#include <algorithm>
#include <set>

#include "rules/Stages.h"
#include "server/dispatch/Call.h"
#include "server/model/Campaign.h"
#include "server/model/Player.h"
#include "server/world/Town.h"

namespace dusk::server {
namespace {

constexpr int kLevelGoal = 80;
constexpr int kSilverGoal = 1'000'000;
constexpr int kGoldGoal = 10'000;
constexpr int kHour = 3600;
constexpr int kMonth = 30 * 24 * kHour;
// Item qualities: 3 blue, 4 purple, 5 orange, 6 red.
constexpr int kBlueQuality = 3;
// The mode and difficulty of the super-hard stages of the last mode.
constexpr int kHardestMode = stage::MaxModeNum;
constexpr int kHardestDifficulty = stage::MaxModeNum;

// The lowest quality among the four clothes that the lead hero wears; 0 when one is missing.
int clothesQuality(const Player& player) {
  std::map<int, int> bySlot;
  for (const auto& [id, goods] : player.character().Pack) {
    if (goods.HeroId != kLeadHero) continue;
    const EquipRow& item = player.itemOf(goods);
    if (item.Type == GoodsType::EQUIP) bySlot[item.SubType] = std::max(bySlot[item.SubType], item.Quality);
  }
  int lowest = 0;
  for (const EQUIP_TYPE slot : kBodySlots) {
    const auto found = bySlot.find(static_cast<int>(slot));
    if (found == bySlot.end()) return 0;
    lowest = lowest == 0 ? found->second : std::min(lowest, found->second);
  }
  return lowest;
}

bool knowsEverySkill(Call& call, const Player& player) {
  std::set<int> families;
  for (const SkillRow& row : call.tables.Skill) families.insert(row.SkillId);
  std::set<int> known;
  for (const LearnedSkill& skill : player.hero(kLeadHero).SkillList) known.insert(skill.SkillId);
  return !families.empty() && std::ranges::includes(known, families);
}

}  // namespace

int superHardCleared(Call& call, int uid) {
  const Campaign& campaign = call.records().get<Campaign>(uid);
  return static_cast<int>(std::ranges::count_if(campaign.Points, [](const PointRecord& point) {
    return point.Mode == kHardestMode && point.Level >= kHardestDifficulty;
  }));
}

bool hasReached(Call& call, int uid, Goal goal) {
  const Player player = call.player(uid);
  const UserRecord& user = player.user();
  switch (goal) {
    case Goal::Level80: return user.Lv >= kLevelGoal;
    case Goal::Blue:
    case Goal::Purple:
    case Goal::Orange:
    case Goal::Red:
      return clothesQuality(player) >= kBlueQuality + static_cast<int>(goal) - static_cast<int>(Goal::Blue);
    case Goal::Stages10: return superHardCleared(call, uid) >= 10;
    case Goal::Stages50: return superHardCleared(call, uid) >= 50;
    case Goal::Stages80: return superHardCleared(call, uid) >= 80;
    case Goal::AllSkills: return knowsEverySkill(call, player);
    case Goal::Silver: return user.Coin >= kSilverGoal;
    case Goal::Gold: return user.Gold >= kGoldGoal;
  }
  return false;
}

namespace {

void enter(Call& call, int uid, std::int64_t time) {
  std::map<int, std::vector<Reacher>>& goals = call.town<FirstToReach>().Goals;
  for (int goal = 0; goal < kGoals; ++goal) {
    std::vector<Reacher>& reachers = goals[goal];
    if (std::ssize(reachers) >= kFirstReachers || std::ranges::count(reachers, uid, &Reacher::Uid) > 0)
      continue;
    if (hasReached(call, uid, static_cast<Goal>(goal))) reachers.push_back({uid, time});
  }
}

// How long before the board's opening a player who already stood at a goal reached it. It is fixed by the
// player alone and draws on no random source, so that opening the board changes no later drop or draw.
std::int64_t agoOf(int uid) {
  const auto spread = static_cast<std::uint64_t>(kMonth - kHour);
  return kHour +
         static_cast<std::int64_t>((static_cast<std::uint64_t>(uid) * 0x9e3779b97f4a7c15ULL >> 17) % spread);
}

// The players who stood at a goal before the board kept count reached it some time in the month before, in
// an order of their own.
void openBoard(Call& call) {
  FirstToReach& board = call.town<FirstToReach>();
  if (board.Opened) return;
  board.Opened = true;
  for (const int uid : town::players(call)) enter(call, uid, call.now - agoOf(uid));
  for (auto& [goal, reachers] : board.Goals) std::ranges::stable_sort(reachers, {}, &Reacher::Time);
}

}  // namespace

void noteReached(Call& call, int uid) {
  openBoard(call);
  enter(call, uid, call.now);
}

}  // namespace dusk::server
