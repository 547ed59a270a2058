/*
 * Defines the guides that run inside a battle and decides when some of them start. defineSections
 * registers the scripts under their Guide ids, after which checkGuide starts those that belong to
 * the game type. The tutorial advances by polling the fight, while the prompts freeze it until
 * they are completed or aborted. isTriggerEuipGuide can take over a defeat to send the player to
 * the equipment. Some endings only report the guide, others also leave for the hub.
 */
#include "battle/guide/BattleGuides.h"

#include "battle/flow/BattleReport.h"
#include "battle/flow/BattleResultLoading.h"
#include "battle/hero/Hero.h"
#include "battle/hud/UIBattle.h"
#include "battle/hud/controls/Joystick.h"
#include "battle/world/BattleCamera.h"
#include "battle/world/GameTools.h"
#include "battle/world/MonsterFactory.h"
#include "battle/world/UIGame.h"
#include "core/state/Data.h"
#include "guide/GuideSections.h"
#include "player/DataHelper.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"

namespace dusk::BattleGuides {
namespace {

using enum Guide;
using enum GuideTarget;
using GuideSections::define;
using GuideSections::report;
using GuideSections::voice;

constexpr const char* kPadShape = "interface/joyStick/Pic_JoyStick_Bg.png";
constexpr float kWalkGoal = 980;
constexpr GuideArrow kGoalArrow{{700, 200}, 90};
constexpr Vec2 kZombieAhead{1300, 200};
constexpr Vec2 kZombieBehind{700, 200};
// The hero id of the partner that freezeFight stops along with the monsters.
constexpr int kFirstPartner = 2;
constexpr int kSpareRounds = 30;

Hero* hero() { return GameTools::getInstance().getHero(); }

// The player leaves for the hub whether or not the server takes the report.
void reportAndLeave(Guide guide) {
  // Passed for both outcomes of the report below. The guide is marked as done locally first, so a
  // refused report does not bring it back at once.
  const auto leave = [guide] {
    GuideStep::setDone(guide);
    Data::getInstance().LastOpenLayer.reset();
    openIndexScene();
  };
  GuideStep::reportGuideDone(guide, leave, leave);
}

// --- The tutorial battle

void setCameraFollowing(bool following) {
  if (UIGame* view = GameTools::getInstance().getGameView()) view->camera().setFollowing(following);
}

void releaseMovePad() {
  if (UIBattle* hud = UIBattle::current()) hud->joystick().releaseLeftTouch();
}

void releaseBothPads() {
  releaseMovePad();
  if (UIBattle* hud = UIBattle::current()) hud->joystick().releaseRightTouch();
}

MonsterBase& placeZombie(Vec2 place) {
  MonsterBase& zombie = MonsterFactory::getInstance().createGuideMonster();
  zombie.setPositionWithBody(place);
  return zombie;
}

// Nothing drops ammunition here, and the lesson cannot be finished without.
void keepGunLoaded() {
  Hero* unit = hero();
  // Acts only when the count for the current gun's type has run out, and then adds 30. The label
  // and the empty check follow, because both depend on the new count.
  if (!unit || !unit->curWeapon || unit->attr.getBulletCNumByType(unit->curWeapon->type) > 0) return;
  unit->attr.addBulletCNumByType(unit->curWeapon->type, kSpareRounds);
  unit->updateBulletLabel();
  unit->checkIfBulletEmpty();
}

// Serves as the polled end condition of the shooting steps, and refills the gun on each poll as a
// side effect. Steps that poll something else do not refill it.
bool areZombiesGone() {
  keepGunLoaded();
  return MonsterFactory::getInstance().getMonsterNum() == 0;
}

// The gun that a new character has in its bag.
std::optional<GuideAward> giftWeapon() {
  const PlayMgr& player = PlayMgr::getInstance();
  const HeroRecord* lead = player.getHeroIdData(kLeadHero);
  // Takes the first weapon in the pack that is not the one in the lead's useWeaponInfo[1]. Without
  // a lead hero the first weapon counts, and without a match there is no award.
  for (const auto& [id, goods] : player.getPack()) {
    if (DataJsonHelper::getGoodsTypeByItemId(goods.ItemId) != GoodsType::WEAPON) continue;
    if (!lead || id != lead->useWeaponInfo[1]) return GuideAward{goods.ItemId, goods.Level};
  }
  return std::nullopt;
}

// Four polled steps and a closing dialog: walk right, shoot the zombie ahead, turn round, shoot
// the one behind. Each zombie is placed when its step begins, since an empty field would already
// satisfy areZombiesGone.
GuideSection basics() {
  const auto leave = [] { reportAndLeave(BASE_GUIDE); };
  GuideSection steps{
      {.target = LEFTJOYSTICK,
       .fingerType = GuideFinger::SlideRight,
       .arrowPos = kGoalArrow,
       .dialogStr = {"先活动一下吧！向右拖动左边的摇杆，走到箭头那里。"},
       .audioPath = voice(0),
       .beginFunc = [] { setCameraFollowing(false); },
       .updateFunc = [] { return hero() && hero()->position().x >= kWalkGoal; },
       .completeFunc =
           [] {
             releaseMovePad();
             setCameraFollowing(true);
           }},
      {.target = RIGHTJOYSTICK,
       .dialogStr = {"前面有僵尸！点击右边的摇杆射击，按住拖动可以瞄准和转身。"},
       .audioPath = voice(1),
       .beginFunc = [] { placeZombie(kZombieAhead).turnTo(-1); },
       .updateFunc = areZombiesGone,
       .completeFunc = releaseMovePad},
      {.target = RIGHTJOYSTICK,
       .fingerType = GuideFinger::SlideLeft,
       .dialogStr = {"小心，背后还有一只！向左拖动右边的摇杆，转身消灭它。"},
       .audioPath = voice(2),
       .beginFunc = [] { placeZombie(kZombieBehind); },
       .updateFunc = [] { return hero() && hero()->dir == -1; },
       .completeFunc = releaseMovePad},
      {.target = RIGHTJOYSTICK, .updateFunc = areZombiesGone, .completeFunc = releaseBothPads}};
  // Fills in what the polled steps share. The closing dialog is added after this loop and so keeps
  // its own ending. Aborting any of these steps leaves for the hub just as finishing does.
  for (GuideStepSpec& step : steps) {
    step.guideType = GuideEnd::Poll;
    step.imgPath = kPadShape;
    step.abortFunc = leave;
  }
  steps.push_back({.guideType = GuideEnd::Dialog,
                   .dialogStr = {"干得漂亮，基本功你都学会了！这把枪送给你，我们回营地吧。"},
                   .audioPath = voice(3),
                   .AwardFunc = giftWeapon,
                   .dialogFunc = leave});
  return steps;
}

// --- Prompts in the middle of a fight

void setFrozen(MonsterBase& unit, bool frozen) {
  // Thawing only clears the stop flag; the moving state is not restored here.
  unit.stop = frozen;
  if (frozen) unit.setMoving(false);
}

void freezeMonsters(bool frozen) {
  for (MonsterBase* monster : MonsterFactory::getInstance().getMonsters()) {
    if (monster->isAlive()) setFrozen(*monster, frozen);
  }
}

void freezeFight(bool frozen) {
  freezeMonsters(frozen);
  MonsterBase* partner = MonsterFactory::getInstance().findHero(kFirstPartner);
  if (partner && partner->isAlive()) setFrozen(*partner, frozen);
}

// The guide is done before its report is answered, so that the prompt cannot come again in this battle.
void definePrompt(Guide guide, GuideStepSpec step, void (*freeze)(bool) = freezeFight) {
  // Beginning freezes the fight and both ways out thaw it, so the units are never left standing.
  // An abort does not mark the guide as done, which lets the prompt appear again, whereas
  // completion does. The function pointer is captured by value because the step outlives this
  // call.
  step.beginFunc = [freeze] { freeze(true); };
  step.abortFunc = [freeze] { freeze(false); };
  step.completeFunc = [freeze, guide] {
    freeze(false);
    GuideStep::setDone(guide);
    GuideStep::reportGuideDone(guide);
  };
  define(guide, {std::move(step)});
}

}  // namespace

// Has to run before any of these guides is started.
void defineSections() {
  define(BASE_GUIDE, basics());
  // Started by isTriggerEuipGuide once the defeat is reported, so closing the dialog only has to
  // report the guide and leave.
  define(BATTLE_FAIL, {{.guideType = GuideEnd::Dialog,
                        .dialogStr = {"别灰心！装备能提升战斗力，你可是一件都没穿呢。先回营地武装起来吧。"},
                        .audioPath = voice(6),
                        .dialogFunc = [] { reportAndLeave(BATTLE_FAIL); }}});
  define(TOUCH_SCREEN_SHOOT, {{.guideType = GuideEnd::Dialog,
                               .dialogStr = {"点击屏幕也可以射击哦！瞄准飞过的银币，把它们统统收下吧。"},
                               .completeFunc = report(TOUCH_SCREEN_SHOOT)}});

  // Freezes the monsters alone, so the partner keeps moving; the prompts below use the default and
  // stop both.
  definePrompt(AUTO_SIGHT,
               {.target = BATTLESCENE_AUTOSIGHT_BTN, .dialogStr = {"点击头像下面的开关，可以开启自动瞄准。"}},
               freezeMonsters);
  definePrompt(USE_ADDHP_SKILL, {.target = BATTLESCENE_SKILL_BTN,
                                 .showMask = false,
                                 .dialogStr = {"你的生命值太低了！快使用治疗技能。"}});
  definePrompt(USE_ADDBULLET_SKILL, {.target = BATTLESCENE_SKILL_BTN,
                                     .showMask = false,
                                     .dialogStr = {"弹药不够了！使用狂暴技能，短时间内射击不消耗弹药。"}});
  definePrompt(SKILL_GUIDE_OVER, {.guideType = GuideEnd::Dialog,
                                  .showMask = false,
                                  .dialogStr = {"战斗的基本技能你都掌握了，接下来就看你的啦！"}});
}

// Each guide needs its own game type and must still be open. In other battles this starts nothing.
void checkGuide() {
  const GameType type = GameTools::getInstance().gameType();
  if (type == GameType::Tutorial && GuideStep::isOpen(BASE_GUIDE)) GuideConfig::start(BASE_GUIDE);
  if (type == GameType::FlyingGoods && GuideStep::isOpen(TOUCH_SCREEN_SHOOT))
    GuideConfig::start(TOUCH_SCREEN_SHOOT);
}

// Returns true when it takes the defeat over, and the caller must then not show a defeat dialog of
// its own. That requires a guide not yet done, equipment in the pack and none worn by the lead.
// Open prompts are closed even when the answer is false.
bool isTriggerEuipGuide() {
  // A prompt that is still up must not lie over what follows a defeat.
  GuideConfig::forceEnd();
  if (GuideStep::isDone(BATTLE_FAIL) || !PlayMgr::getInstance().getIfPackHaveEquip() ||
      DataHelper::ifWearEquipByHeroId(kLeadHero)) {
    return false;
  }
  // The dialog waits for the reply but opens whether or not the report was accepted. Guides are
  // ended again first, as one may have started in the meantime.
  BattleReport::GameOverSendHttp(GameResult::Lost, [](bool) {
    GuideConfig::forceEnd();
    GuideConfig::start(BATTLE_FAIL);
  });
  return true;
}

}  // namespace dusk::BattleGuides
