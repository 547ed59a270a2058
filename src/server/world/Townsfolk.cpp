/*
 * Fills an empty world with residents and picks the people seen on the street. seedTown first
 * creates every resident as a full character and only then forms armies, camps and friendships,
 * because those tie together uids that must exist by then. The choices for a new town come from
 * call.roll in one running sequence, so a roll added, dropped or moved changes the town that a
 * seed gives. passersBy rolls nothing and works from the uids and the hour instead.
 */
#include "server/world/Townsfolk.h"

#include <algorithm>
#include <span>

#include "rules/formulas/Camp.h"
#include "server/dispatch/Call.h"
#include "server/model/BattleRecords.h"
#include "server/model/Campaign.h"
#include "server/model/NewCharacter.h"
#include "server/model/Outfit.h"
#include "server/model/Titles.h"
#include "server/storage/Store.h"
#include "server/world/Town.h"

namespace dusk::server {
namespace {

// The people of each world, from the lowest level to the highest; the first world's first nine were its
// only ones before the town grew.
constexpr const char* kFirstWorld[] = {
    "晚风小七",   "罐头猎人",   "路灯下的猫", "铁皮阿福",   "一枪一个",   "末班车司机", "橘子汽水",
    "守夜人老周", "落日余晖",   "拾荒的阿杰", "不吃香菜",   "旧城邮差",   "夜班保安",   "雨后的铁轨",
    "麻辣小龙虾", "老王修车铺", "北街小霸王", "半根火柴",   "断电收音机", "冬瓜排骨汤", "屋顶看星星",
    "废墟里的花", "大头兵二狗", "小满",       "弹壳收集者", "隔壁的张三", "十字路口",   "加油站老板",
    "别打我脸",   "慢吞吞蜗牛", "天台的风",   "锈掉的齿轮", "凌晨四点",   "豆浆油条",   "最后一颗子弹",
    "胖虎不胖",   "柠檬不酸",   "猫头鹰值夜", "南门老李",   "咸鱼翻身",   "苦瓜炒蛋",   "灯塔守望者",
    "白开水",     "鸽子不咕",   "铁锅炖大鹅", "风吹麦浪",   "拆迁队长",   "路过的勇者",
};
constexpr int kFirstWorldLevels[] = {3, 9, 16, 25, 33, 44, 56, 68, 80};

constexpr const char* kSecondWorld[] = {
    "黎明第一缕光", "早起的鸟儿",   "晨跑的阿强", "桥下吉他手", "咸豆腐脑",   "七号仓库",   "老街理发师",
    "面包车里的狗", "一盏煤油灯",   "夜猫子小敏", "红砖墙",     "蒸汽朋克",   "东区快递员", "瞄准了再说",
    "西瓜太郎",     "蹲坑狙击手",   "打不过就跑", "工地安全帽", "月亮不睡",   "火锅底料",   "无名小卒",
    "老式电风扇",   "铁道游击队长", "阿婆的馄饨", "巷口烧烤摊", "三点水",     "黑咖啡加糖", "掉线的网管",
    "炊事班长",     "菜市场的风",   "废品站站长", "小区门卫",   "河边钓鱼佬", "二手摩托",   "雾里看花",
    "青椒肉丝",     "包子铺的猫",   "熬夜冠军",   "没电手电筒", "向日葵",     "沉默机枪手", "地铁末班",
    "屋檐下的燕子", "冷面笑匠",     "蓝色铁皮箱", "钢盔小队",   "凉白开",     "断线风筝",
};

// Each world takes nine names in a row, so their number must stay a multiple of kArmiesPerWorld.
// With 20 names a third world would start at 18 and run past the end.
constexpr const char* kArmyNames[] = {
    "暮色先锋", "铁血营", "夜枭", "北境守望", "红星突击队", "钢铁洪流", "黄昏联盟", "不夜城", "火种",
    "破晓",     "长风",   "孤狼", "雷霆",     "烈焰军团",   "荒原之心", "灰烬旅",   "白桦林", "星火燎原"};
constexpr int kArmiesPerWorld = 9;

constexpr int kLowest = 3;
constexpr int kHighest = 80;
// The street shows this many others at once, all of them.
constexpr int kStreetCrowd = 12;
constexpr std::int64_t kHour = 3600;

std::span<const char* const> namesOf(int world) {
  if (world == 1) return kFirstWorld;
  return kSecondWorld;
}

// Spreads the levels from the lowest to the highest, a little unevenly.
int levelOf(Call& call, int index, int count) {
  if (call.world == 1 && index < static_cast<int>(std::size(kFirstWorldLevels)))
    return kFirstWorldLevels[index];
  // Over 48 names, index 24 gives 3 + 77 * 24 / 47 = 42, which the roll turns into 40 to 44. The
  // max keeps a list of one name from dividing by zero.
  const int even = kLowest + (kHighest - kLowest) * index / std::max(count - 1, 1);
  return std::clamp(even + call.roll(-2, 2), kLowest, kHighest);
}

// Gives the counter that a title asks for, and wears it.
void earnTitle(Call& call, int uid, const TitleRow& title) {
  const auto condition = static_cast<TitleCondition>(title.Condition);
  Career& career = call.records().get<Career>(uid);
  TitleRecord& record = call.records().get<TitleRecord>(uid);
  switch (condition) {
    case TitleCondition::Kills: career.Kills = std::max<std::int64_t>(career.Kills, title.Num); break;
    case TitleCondition::Deaths: career.Deaths = std::max<std::int64_t>(career.Deaths, title.Num); break;
    case TitleCondition::Recharge: record.YuanPaid = std::max(record.YuanPaid, title.Num); break;
    case TitleCondition::Training: record.Training = std::max(record.Training, title.Num); break;
    case TitleCondition::ArenaRank: return;
    // Any condition not named above is itself the number of a gun type, whose count of guns
    // obtained is raised.
    default: {
      int& guns = call.player(uid).character().GunsObtained[static_cast<GUN_TYPE>(title.Condition)];
      guns = std::max(guns, title.Num);
    }
  }
  call.player(uid).user().Title = title.Id;
}

void chooseTitle(Call& call, int uid) {
  const int level = call.player(uid).user().Lv;
  if (level < call.tables.Opening.at(static_cast<int>(OPEN_LEVEL_TAG::TITLE)).Lv || call.roll(1, 10) <= 3)
    return;
  std::vector<const TitleRow*> fitting;
  for (const TitleRow& title : call.tables.Title) {
    const bool lasting = title.Condition != static_cast<int>(TitleCondition::ArenaRank);
    const bool modest = title.Condition != static_cast<int>(TitleCondition::Recharge) || title.Num <= 100;
    // The bound grows with the level: at level 10 no title may ask for more than 2000, and one for
    // payments for no more than 100.
    if (title.Lv <= level && lasting && modest && title.Num <= 200 * level) fitting.push_back(&title);
  }
  if (!fitting.empty()) earnTitle(call, uid, *fitting[call.roll(0, static_cast<int>(fitting.size()) - 1)]);
}

// Fits some parts, at most the weapon's level, to each worn weapon.
void fitParts(Call& call, int uid) {
  Player player = call.player(uid);
  if (!player.hasOpened(OPEN_LEVEL_TAG::PART)) return;
  std::map<std::pair<int, int>, ItemId> parts;  // by slot and level
  for (const EquipRow& row : call.tables.Equip) {
    if (row.Type == GoodsType::COMPONENT) parts.emplace(std::pair(row.SubType, row.Lv), row.Id);
  }
  for (auto& [id, goods] : player.character().Pack) {
    if (!goods.isWorn() || player.itemOf(goods).Type != GoodsType::WEAPON) continue;
    for (const COMPONENT_TYPE slot : kPartSlots) {
      if (call.roll(1, 3) == 1) continue;
      // A level 12 weapon looks for parts of level 7 to 12, and never below 1. Where the tables
      // have no such part, the slot stays as it was.
      const int level = std::max(1, goods.Level - call.roll(0, 5));
      const auto part = parts.find({static_cast<int>(slot), level});
      if (part != parts.end()) goods.Parts[slot] = part->second;
    }
  }
}

void giveVip(Call& call, int uid) {
  UserRecord& user = call.player(uid).user();
  if (call.roll(1, 10) <= 6) return;
  // At level 33 the limit is 1 + 33 / 9 = 4, or the number of VIP rows if that is smaller. The
  // gold is then taken from the row drawn, so that the two agree.
  const int most = std::min(static_cast<int>(call.tables.Vip.size()), 1 + user.Lv / 9);
  user.Vip = call.roll(1, most);
  user.RmbGold = call.tables.Vip.at(user.Vip).Gold;
}

// The stages before its level's are behind it, and what it did there is counted.
void giveHistory(Call& call, int uid) {
  const int level = call.player(uid).user().Lv;
  // Up to three stages behind the level: level 20 may stand at stage 18, whose row is 17 * 16 + 1
  // = 273. Nothing is opened for stage 1 or for a row that the table lacks.
  const int stage = std::clamp(level - call.roll(0, 3), 1, kHighest);
  if (const CopyRow* frontier = call.tables.Copy.find((stage - 1) * 16 + 1); frontier && stage > 1)
    call.records().get<Campaign>(uid).openUpTo(call.tables, *frontier);
  Career& career = call.records().get<Career>(uid);
  career.Kills = std::int64_t{level} * call.roll(40, 120);
  career.Bosses = std::int64_t{level} * call.roll(1, 3);
  career.Wins = std::int64_t{level} * call.roll(2, 5);
  career.Deaths = call.roll(0, level * 2);
  call.records().get<Flowers>(uid).Received = call.roll(0, level * 4);
}

// The order of the steps matters. fitParts looks only at worn weapons, so it follows fitOut; the
// steps for VIP, title and history read the level from the user record, so they follow raiseTo.
int addResident(Call& call, const char* name, int level) {
  const int uid = createCharacter(call, std::nullopt);
  rename(call, uid, name);
  Player player = call.player(uid);
  player.raiseTo(kLeadHero, level);
  const auto gun = [&] { return static_cast<GUN_TYPE>(call.roll(1, 5)); };
  // Level 33 gives 2 to 4, and level 80 gives 5 to 7, held to 6. All heroes of a resident share
  // this quality, while the gun is rolled for each.
  const int quality = std::clamp(level / 14 + call.roll(0, 2), 1, 6);
  for (const auto& [heroId, hero] : player.character().Heroes) {
    if (heroId != kLeadHero) {
      // A partner lags by up to six levels, but not below the level at which it opens. std::clamp
      // requires that `joined` is at most `level`.
      const int joined = call.tables.Hero.at(heroId).OpenLevel;
      player.raiseTo(heroId, std::clamp(level - call.roll(0, 6), joined, level));
    }
    fitOut(call, uid, heroId, {.quality = quality, .gun = gun()});
  }
  fitParts(call, uid);
  giveVip(call, uid);
  chooseTitle(call, uid);
  giveHistory(call, uid);
  if (player.hasOpened(OPEN_LEVEL_TAG::PVP)) town::addArenaScore(call, uid, call.roll(level * 8, level * 30));
  return uid;
}

struct Resident {
  int uid;
  int level;
};

// Nine armies of different sizes, led by the strongest of those old enough to lead one.
void formArmies(Call& call, std::vector<Resident> people) {
  const int armyLevel = call.tables.Opening.at(static_cast<int>(OPEN_LEVEL_TAG::ARMY)).Lv;
  std::erase_if(people, [&](const Resident& one) { return one.level < armyLevel; });
  // The list is a copy, so the caller's order survives the erasing and sorting. The uid decides
  // between equal levels, which keeps the choice of commanders the same for the same residents.
  std::ranges::sort(people, [](const Resident& one, const Resident& other) {
    return std::pair(-one.level, one.uid) < std::pair(-other.level, other.uid);
  });
  if (people.size() < kArmiesPerWorld) return;
  const int firstName = (call.world - 1) * kArmiesPerWorld % static_cast<int>(std::size(kArmyNames));
  std::vector<int> armies;
  for (int n = 0; n < kArmiesPerWorld; ++n) {
    armies.push_back(town::foundArmy(call, people[n].uid, kArmyNames[firstName + n]));
  }
  for (std::size_t n = kArmiesPerWorld; n < people.size(); ++n) {
    if (call.roll(1, 8) == 1) continue;  // some go it alone
    // The first armies draw the most members.
    const int pick = std::min(call.roll(0, kArmiesPerWorld - 1), call.roll(0, kArmiesPerWorld - 1));
    // The lower of two rolls from 0 to 8 is 0 in 17 of 81 cases and 8 in only one, so the chance
    // falls steadily from the first army to the last.
    town::joinArmy(call, armies[pick], people[n].uid);
  }
  for (const int id : armies) {
    Army& army = call.town<Armies>().List.at(id);
    // The commander keeps his post, the next seven members get posts 2 to 8, one each, and min
    // turns any later number into the soldier's 9.
    for (int post = 2; ArmyMember & member : army.Members) {
      if (member.DutyId != kCommanderPost) member.DutyId = std::min(post++, kSoldierPost);
      member.Gx = call.roll(0, 3000);
      army.Gx += member.Gx;
    }
    // Spends the summed gifts on levels. If level 1 cost 1000 and level 2 cost 2000, a sum of 3500
    // would end at level 3 with 500 left. At the last row of the table the rest simply stays.
    while (army.Level < static_cast<int>(call.tables.Army.size()) &&
           army.Gx >= call.tables.Army.at(army.Level).Exp) {
      army.Gx -= call.tables.Army.at(army.Level).Exp;
      ++army.Level;
    }
    army.Notice = "每天记得来军团报到，周六下午两点之后一起去攻城！";
  }
}

int traineesAllowed(Call& call, int level) { return traineeCapacity(call.tables, level); }

void formCamps(Call& call, const std::vector<Resident>& people) {
  std::vector<Resident> instructors;
  for (const Resident& one : people) {
    if (traineesAllowed(call, one.level) > 0) instructors.push_back(one);
  }
  if (instructors.empty()) return;
  for (const Resident& trainee : people) {
    if (trainee.level >= instructors.front().level || call.roll(1, 5) <= 2) continue;
    // There is one draw for each trainee: if the instructor drawn has no room left, the trainee
    // goes without.
    const Resident& instructor = instructors[call.roll(0, static_cast<int>(instructors.size()) - 1)];
    if (static_cast<int>(call.records().get<CampTies>(instructor.uid).Trainees.size()) <
        traineesAllowed(call, instructor.level))
      town::pairTrainee(call, instructor.uid, trainee.uid);
  }
  for (const Resident& instructor : instructors) {
    // This waits until all pairs are made, since it uses the final number of trainees: three give
    // 6 to 36 trainings, none gives 0.
    CampTies& ties = call.records().get<CampTies>(instructor.uid);
    ties.TrainNum = static_cast<int>(ties.Trainees.size()) * call.roll(2, 12);
  }
}

void formFriendships(Call& call, const std::vector<Resident>& people) {
  const int count = static_cast<int>(people.size());
  for (const Resident& one : people) {
    for (int n = call.roll(1, 4); n > 0; --n)
      town::befriend(call, one.uid, people[call.roll(0, count - 1)].uid);
  }
}

}  // namespace

void seedTown(Call& call) {
  // A single rival in the store counts as a town already seeded, so the whole seeding must be kept
  // or undone together; a part of one would not be completed later.
  if (!call.store.rivals(call.world).empty()) return;
  const std::span<const char* const> names = namesOf(call.world);
  std::vector<Resident> people;
  for (int index = 0; const char* name : names) {
    const int level = levelOf(call, index++, static_cast<int>(names.size()));
    people.push_back({addResident(call, name, level), level});
  }
  formArmies(call, people);
  formCamps(call, people);
  formFriendships(call, people);
}

std::vector<Passerby> passersBy(Call& call) {
  std::vector<int> others;
  std::vector<int> seeded;
  for (const int uid : town::players(call)) {
    if (uid == call.uid()) continue;
    (call.store.isRival(uid) ? seeded : others).push_back(uid);
  }
  // Each hour a different few of the seeded players are out.
  const auto hour = static_cast<unsigned>(call.now / kHour);
  // The key depends only on the uid and the hour, so the order holds for the hour without being
  // stored. The unsigned products wrap on overflow, and the odd factor keeps the keys of different
  // uids apart.
  std::ranges::sort(seeded, {},
                    [&](int uid) { return (static_cast<unsigned>(uid) * 2654435761u) ^ (hour * 40503u); });
  for (const int uid : seeded) {
    if (static_cast<int>(others.size()) >= kStreetCrowd) break;
    others.push_back(uid);
  }

  std::vector<Passerby> list;
  for (const int uid : others) {
    // The remainder below needs at least one hero. With three heroes, uid 7 shows hero 1 + 7 % 3 =
    // 2.
    const Character& person = call.player(uid).character();
    // The heroes take turns, so that the street is not full of one face.
    const int heroId = 1 + uid % static_cast<int>(person.Heroes.size());
    std::vector<ItemId> worn;
    for (const auto& [id, goods] : person.Pack) {
      if (goods.HeroId == heroId) worn.push_back(goods.ItemId);
    }
    list.push_back({heroId, person.User.Name, person.User.Title, person.User.Lv, std::move(worn)});
  }
  return list;
}

}  // namespace dusk::server
