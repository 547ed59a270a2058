/*
 * Checks how skills are learned, upgraded and put into slots, and how titles are gained,
 * announced, worn and lost. The fixture changes level, items and counters directly on the server,
 * and the tests then send commands and look at replies, error codes and the character.
 * Requirements are met one after another, so each refusal points at the next one still unmet.
 */
#include <gmock/gmock.h>

#include "rules/formulas/Skills.h"
#include "rules/protocol/commands/Hub.h"
#include "rules/protocol/commands/Skills.h"
#include "server/model/BattleRecords.h"
#include "server/model/Titles.h"
#include "support/ServerTest.h"

namespace dusk::test {
namespace {

using server::Call;

// A new hero has the active skills 8, 9 and 10 and the passive 1 in its slots.
constexpr int kPassive = 2, kActive = 11, kWeaponSkill = 21;

class SkillsAndTitles : public ServerTest {
 protected:
  void reach(int level) {
    edit([&](Call& call) { call.player().raiseTo(kLeadHero, level); });
  }
  void grant(ItemId item, int count) {
    edit([&](Call& call) { call.player().grant(item, count); });
  }
  // Relies on the list being in id order from 1, so title 21 is at index 20; an id beyond the list
  // throws.
  TitleState title(int id) { return send(GetTitles{}).List.at(id - 1); }
};

TEST_F(SkillsAndTitles, LearningAndUpgradingCheckLevelSilverAndStonesAndChargeTheRow) {
  const LearnSkill learn{kLeadHero, kActive};
  EXPECT_EQ(refusal(learn), ErrorCode::SkillNeedsLevel);
  reach(80);
  edit([](Call& call) { call.player().user().Coin = 0; });
  EXPECT_EQ(refusal(learn), ErrorCode::SilverShort);
  grant(item::kSilver, 1'000'000);
  // A shortage of an item is reported with the item's own number as the error code. The silver
  // checked next shows that a refused attempt charges nothing.
  EXPECT_EQ(refusal(learn), ErrorCode{raw(item::kSkillStone)});
  EXPECT_EQ(character().User.Coin, 1'000'000);
  grant(item::kSkillStone, 1000);
  grant(item::kRebuildStone, 1000);

  SkillRow first;
  // The expected price comes from the skill's row for level 1, which has to exist, as the result
  // is dereferenced.
  edit([&](Call& call) { first = *findSkill(call.tables, kActive, 1); });
  EXPECT_EQ(refusal(UpgradeSkill{kLeadHero, kActive}), ErrorCode::BadParameters);
  const SkillReceipt receipt = send(learn);
  EXPECT_EQ(receipt.Coin, 1'000'000 - first.Silver);
  EXPECT_EQ(receipt.ItemSuper, 1000 - first.Num);
  EXPECT_EQ(refusal(learn), ErrorCode::BadParameters);
  EXPECT_EQ(refusal(LearnSkill{kLeadHero, kWeaponSkill}), ErrorCode::BadParameters);

  // The cap of 100 ends the loop even if no upgrade is refused, and the check for fewer than 100
  // then fails. Learning gives level 1, so n upgrades lead to level n + 1.
  int upgrades = 0;
  while (upgrades < 100 && !refusal(UpgradeSkill{kLeadHero, kActive})) ++upgrades;
  EXPECT_THAT(upgrades, testing::AllOf(testing::Gt(1), testing::Lt(100)));
  EXPECT_EQ(levelOfSkill(character().Heroes.at(kLeadHero).SkillList, kActive), upgrades + 1);
}

TEST_F(SkillsAndTitles, SlotsTakeOnlyLearnedSkillsOfTheirKindAndEachOnce) {
  reach(20);
  edit([](Call& call) { call.player().hero(kLeadHero).SkillList.push_back({kPassive, 1}); });
  using enum SlotAction;
  // A learned passive in an active slot is WrongSkillSlot. The rest are BadParameters: among them
  // skill 11 isn't learned, 8 already sits in slot 1, there is no slot 5, and slot 2 holds 9
  // instead of 8.
  const std::pair<SetSkillSlot, ErrorCode> refused[] = {{{Equip, 1, kPassive, 1}, ErrorCode::WrongSkillSlot},
                                                        {{Equip, 1, kActive, 1}, ErrorCode::BadParameters},
                                                        {{Equip, 1, 8, 2}, ErrorCode::BadParameters},
                                                        {{Equip, 1, kPassive, 5}, ErrorCode::BadParameters},
                                                        {{Equip, 3, kPassive, 4}, ErrorCode::BadParameters},
                                                        {{TakeOff, 1, 8, 2}, ErrorCode::BadParameters}};
  for (const auto& [command, code] : refused)
    EXPECT_EQ(refusal(command), code) << wire::encode(command).dump();

  send(SetSkillSlot{Equip, 1, kPassive, 4});
  send(SetSkillSlot{TakeOff, 1, 9, 2});
  EXPECT_EQ(refusal(SetSkillSlot{Equip, 1, 9, 4}), ErrorCode::WrongSkillSlot);
  // Taking a skill off leaves 0 in its slot, so the others don't move up.
  EXPECT_THAT(character().Heroes.at(kLeadHero).Skills, testing::ElementsAre(8, 0, 10, kPassive));
}

TEST_F(SkillsAndTitles, TitlesFollowTheCountersAndTheLevelAndAreAnnouncedOnce) {
  constexpr int kHundredKills = 21, kThousandKills = 22, kFiftyRifles = 1, kChampion = 30;
  reach(5);
  EXPECT_EQ(send(GetTitles{}).List.size(), 36u);
  EXPECT_EQ(title(kFiftyRifles).ConditionNum, 2);
  EXPECT_EQ(refusal(WearTitle{TitleAction::Wear, kHundredKills}), ErrorCode::TitleNotGained);

  // A thousand kills are enough for both kill titles, but at level 5 the player gets just the
  // smaller one.
  edit([](Call& call) { call.record<server::Career>().Kills = 1000; });
  EXPECT_EQ(title(kThousandKills).State, 0) << "it needs level 10";
  EXPECT_EQ(send(SyncHub{}).NewTitle, kHundredKills);
  EXPECT_EQ(send(SyncHub{}).NewTitle, 0);
  send(WearTitle{TitleAction::Wear, kHundredKills});
  EXPECT_EQ(refusal(WearTitle{TitleAction::TakeOff, kThousandKills}), ErrorCode::BadParameters);
  EXPECT_EQ(login().User.Title, kHundredKills);

  reach(30);
  edit([](Call& call) { call.record<server::TitleRecord>() = {.SeasonRank = 1, .SeasonEndedAt = call.now}; });
  now += 14'000;
  // The title lasts 414'000 seconds from the season's end: 14'000 have passed and 400'000 remain,
  // after which it's gone.
  EXPECT_EQ(title(kChampion).ExistTime, 400'000);
  EXPECT_EQ(title(kChampion + 1).State, 0);
  now += 400'000;
  EXPECT_EQ(title(kChampion).State, 0);
}

}  // namespace
}  // namespace dusk::test
