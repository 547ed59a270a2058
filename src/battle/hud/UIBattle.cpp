/*
 * Builds the HUD's panels, passes the battle's reports on to them, and sends the vehicle button's
 * mount and dismount back to the units. The bottom controls are made for whichever unit GameTools
 * names as the hero, so they are thrown away and built again when a plane is boarded or left, or
 * the screen is refitted. The low-health vignette and the end countdown come and go, and are
 * therefore kept in handles that are tested before use. The HUD is registered after its
 * constructor has run, so current() cannot return it during construction.
 */
#include "battle/hud/UIBattle.h"

#include "battle/hero/Hero.h"
#include "battle/hud/SkillPrompts.h"
#include "battle/hud/controls/ControlledUnit.h"
#include "battle/hud/controls/UIBattleLeftBottom.h"
#include "battle/hud/controls/UIBattleRightBottom.h"
#include "battle/hud/controls/VehicleButton.h"
#include "battle/hud/status/ComboCounter.h"
#include "battle/hud/status/EndCountdown.h"
#include "battle/hud/status/PartnerSlot.h"
#include "battle/hud/status/TaskCounters.h"
#include "battle/hud/status/TipLabel.h"
#include "battle/hud/status/UIBattleCenterTop.h"
#include "battle/hud/status/UIBattleLeftTop.h"
#include "battle/hud/status/UIBattleRightTop.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "battle/world/MonsterFactory.h"
#include "core/audio/AudioUtil.h"
#include "core/config/Constant.h"
#include "core/config/EffectConfig.h"
#include "core/config/Screen.h"
#include "core/effects/AnimationUtil.h"
#include "core/global/Timers.h"
#include "core/state/FileHelper.h"
#include "engine/action/Actions.h"
#include "guide/GuideTargets.h"
#include "player/CalUtil.h"
#include "player/PlayerSignals.h"

namespace dusk {
namespace {

constexpr int kVignetteZ = -1;
constexpr int kTipZ = 100;
constexpr int kLowHpPercent = 10;
constexpr Seconds kVignetteFade = 0.5;
constexpr Vec2 kArrowPlace{0, 120};
constexpr Seconds kArrowFrameTime = 0.15;
constexpr Seconds kArrowTurnInterval = 0.1;
constexpr int kPlayerUnit = 1;

GameTools& tools() { return GameTools::getInstance(); }

bool allowsVehicles(GameType type) {
  return type != GameType::Arena && type != GameType::BaseDefence && type != GameType::FlyingGoods;
}

// Angles count counter-clockwise from the right, while the node's rotation runs the other way: a
// door straight above, at 90, gives 270.
void pointAtDoor(Node& arrow) {
  const Hero* hero = tools().getHero();
  if (!hero) return;
  arrow.setRotation(
      static_cast<float>(360 - CalUtil::calTwoPosDeg(hero->position(), tools().map().getDoorPos())));
}

}  // namespace

UIBattle& UIBattle::create(Node& scene) {
  auto& hud = scene.addChild(make<UIBattle>(), ConstZOrderPriority::Control);
  tools().setUIBattle(hud);
  return hud;
}

// The cast yields null both when no HUD is registered and when the registered one is of another
// class.
UIBattle* UIBattle::current() { return dynamic_cast<UIBattle*>(tools().getUIBattle()); }

// A hero must already be registered, because createBottom and initZaijuBtn dereference it
// unchecked.
UIBattle::UIBattle() {
  setName("UIBattle");
  setContentSize(Screen::size());
  m_centerTopLayer = &add<UIBattleCenterTop>();
  m_leftTopLayer = &add<UIBattleLeftTop>();
  m_rightTopLayer = &add<UIBattleRightTop>();
  createBottom();
  m_tip = &addChild(make<TipLabel>(), kTipZ);
  initZaijuBtn();
  m_combo = &add<ComboCounter>();
  // The counters begin at the hero panel's right edge, so the left top layer has to be built
  // before them.
  m_taskCounters = &add<TaskCounters>(m_leftTopLayer->get("hero_Panel").worldRect().right());
  bomb_spr = m_taskCounters->bomb();

  updateHeroPanel();
  PlayerSignals::getInstance().levelGainedInBattle.connect(*this, [] { tools().updateLayerTopHeroLv(); });
  // Frame updates serve the tutorial prompts alone. The question is asked once, here, so a battle
  // that starts with no step open skips the checks altogether.
  if (SkillPrompts::anyOpen()) enableFrameUpdates();
}

void UIBattle::onFrame(Seconds) { SkillPrompts::checkGuide(*this, *m_rightBottomLayer); }

// The content size goes first, then the panels that can simply be moved, and last the parts that
// must be made again.
void UIBattle::refit() {
  setContentSize(Screen::size());
  m_leftTopLayer->setAnchor({0, 1});
  m_leftTopLayer->setPosition(0, Screen::height());
  m_rightTopLayer->setPosition(Screen::size().extent());
  m_centerTopLayer->dock();
  m_combo->dock();
  m_taskCounters->dock();
  if (m_zaijuNode) m_zaijuNode->dock();
  if (m_endTimer) m_endTimer->setPosition(Screen::center());
  // The pads take their places from the screen size in their constructor, so they are rebuilt
  // rather than moved.
  reCreateUIBottom();
  // The vignette gets its size when it is created. Removing it lets updateHeroPanel make another
  // at the new size if health is still low.
  removeBloodLack();
  updateHeroPanel();
}

// --- The controls

void UIBattle::createBottom() {
  const Hero& hero = *tools().getHero();
  m_leftBottomLayer = &add<UIBattleLeftBottom>(hero.isPlane());
  m_rightBottomLayer = &add<UIBattleRightBottom>(hero);
  // A plane under the other scheme gets the two-way class, whose move pad is then hidden and takes
  // no touches.
  if (hero.isPlane() && FileHelper::Config().DirControl == ControlStyle::Joystick)
    m_joystick = &add<JoystickWithFourDirector>(heroCommands());
  else
    m_joystick = &add<JoystickWithDirector>(heroCommands());
  // Recorded on every build, because the guide would otherwise keep pointing at pads that a
  // rebuild has removed.
  WidgetPosAndSizeList::record(GuideTarget::LEFTJOYSTICK, m_joystick->joystickBg());
  WidgetPosAndSizeList::record(GuideTarget::RIGHTJOYSTICK, m_joystick->shootJoystickBg());
}

void UIBattle::reCreateUIBottom() {
  // The fingers on the old controls will never be heard of again.
  m_joystick->releaseLeftTouch();
  m_joystick->releaseRightTouch();
  m_leftBottomLayer->releaseDirections();
  // The releases above come first, while the old controls can still send their stop and
  // cease-fire. After this loop the three members point at removed nodes until createBottom sets
  // them again.
  for (Node* old : std::array<Node*, 3>{m_leftBottomLayer, m_rightBottomLayer, m_joystick})
    old->removeFromParent();
  createBottom();
}

void UIBattle::updateHeroAnger(int anger) { m_rightBottomLayer->updateHeroAnger(anger); }

// --- The ride

void UIBattle::initZaijuBtn() {
  // The button needs a card in the hero's record and a mode that allows vehicles; otherwise
  // m_zaijuNode stays null, which its users check.
  const auto& vehicle = tools().getHero()->data->cardData;
  if (!vehicle || !allowsVehicles(tools().gameType())) return;
  m_zaijuNode = &add<VehicleButton>(VehicleButton::Ride{
      vehicle->time, vehicle->cd, [this](Hero& rider) { mount(rider); }, [this] { dismount(); }});
}

void UIBattle::mount(Hero& rider) {
  // The release of a control goes to the vehicle, so the rider would come back walking and firing.
  rider.answerMoving(false);
  rider.setAttacking(false);
  rider.upZaiju();
  // Asked after upZaiju, when getHero() should name the vehicle. A ground vehicle keeps the
  // controls that are there.
  if (tools().getHero()->isPlane()) reCreateUIBottom();
  // These two calls follow the rebuild, which replaces both layers and would lose their effect.
  m_leftBottomLayer->refreshGunIcon();
  m_rightBottomLayer->hideSkillBtns();
}

void UIBattle::dismount() {
  const Hero* vehicle = tools().getHero();
  if (!vehicle) return;
  // Remembered before downZaiju, after which getHero() no longer stands for the vehicle.
  const bool wasPlane = vehicle->isPlane();
  MonsterFactory::getInstance().tempHero.at(kPlayerUnit)->downZaiju();
  if (wasPlane) reCreateUIBottom();
  m_leftBottomLayer->refreshGunIcon();
  m_rightBottomLayer->showSkillBtns();
  // The hero is fetched again because the pointer above belonged to the vehicle; the anger shown
  // must be that of the unit now in control.
  updateHeroAnger(tools().getHero()->anger);
}

void UIBattle::runZaijuCdOnDead() {
  if (m_zaijuNode) m_zaijuNode->runZaijuCdOnDead();
}

// --- The heroes

void UIBattle::initLeftTop() { m_leftTopLayer->initLeftTop(); }

void UIBattle::updateHeroPanel() {
  const Hero* hero = tools().getHero();
  if (!hero) return;
  updateHpLabel(hero->attr.getHp(), hero->attr.getMaxHp());
  // Units without a slot in the panel may be among these; updateFriendHpLabel passes over them.
  for (const MonsterBase* unit : MonsterFactory::getInstance().getHeros())
    updateFriendHpLabel(unit->data->Id, unit->attr.getHp(), unit->attr.getMaxHp());
  // Without a weapon in hand the ammunition label keeps what it last showed.
  if (const GunBase* gun = hero->curWeapon) {
    updateBulletLabel(gun->getCurBulletNum(), hero->attr.getBulletCNumByType(gun->type),
                      hero->attr.getBulletTNumByType(gun->type));
  }
}

// The panel returns the percentage it shows. At 9 of 90, exactly 10 percent, the vignette starts,
// and the handle keeps later hits from stacking a second one. At 0 none is started, though one
// already pulsing stays.
void UIBattle::updateHpLabel(int hp, int maxHp) {
  if (m_leftTopLayer->updateHpLabel(hp, maxHp) > kLowHpPercent)
    removeBloodLack();
  else if (hp > 0 && !m_bloodLack)
    createBloodLackAction();
}

void UIBattle::createBloodLackAction() {
  auto& vignette = addChild(make<Sprite>("battle/canxue.png"), kVignetteZ);
  vignette.setName("bloodLack");
  vignette.setSliced(Screen::size());
  vignette.setPosition(Screen::center());
  // Starts invisible so that the first fade-in does not jump; each pulse then takes one second,
  // half in and half out.
  vignette.setOpacity(0);
  vignette.runAction(act::forever(act::sequence(act::fadeIn(kVignetteFade), act::fadeOut(kVignetteFade))));
  m_bloodLack = &vignette;
}

void UIBattle::removeBloodLack() {
  if (m_bloodLack) m_bloodLack->removeFromParent();
}

void UIBattle::updateBulletLabel(int clip, int reserve, int capacity) {
  m_leftTopLayer->updateBulletLabel(clip, reserve, capacity);
  Hero* hero = tools().getHero();
  if (!hero) return;
  // An empty clip alone is no shortage: 0 with 30 in reserve hides the sign, since a reload can
  // still help.
  if (clip == 0 && reserve == 0)
    hero->showBulletLack();
  else
    hero->hideBulletLack();
}

void UIBattle::updateFriendHpLabel(int heroId, int hp, int maxHp) {
  if (PartnerSlot* slot = m_leftTopLayer->slotOf(heroId)) slot->updateHp(hp, maxHp);
}

void UIBattle::reloadHead(int heroId) {
  if (PartnerSlot* slot = m_leftTopLayer->slotOf(heroId)) slot->setRevivable(true);
}

// --- The fight and its goal

void UIBattle::showMonsterInfo(MonsterBase& unit) { m_centerTopLayer->showMonsterInfo(unit); }
void UIBattle::showComboNum(int kills) { m_combo->showComboNum(kills); }
void UIBattle::hideComboNum() { m_combo->hideComboNum(); }
void UIBattle::updateTipLabel(std::string_view text) { m_tip->show(text); }
void UIBattle::updateGameTime(const std::string& text) { m_rightTopLayer->updateGameTime(text); }
void UIBattle::updateTaskTime(const std::string& text) { m_taskCounters->updateTaskTime(text); }
void UIBattle::updateTaskBlood(int lives) { m_taskCounters->updateTaskBlood(lives); }
void UIBattle::updateTaskInfo(const RunningTask& task) { m_rightTopLayer->updateTaskInfo(task); }

// Needs a living scene node for the hero, as the arrow hangs on him and moves along with him.
void UIBattle::showWinArrow() {
  removeBloodLack();
  Node& holder = tools().getHero()->add();
  holder.setName("winArrow");
  holder.setPosition(kArrowPlace);
  holder.addChild(AnimationUtil::createEffectAni(EffectConfig::Arrow, kArrowFrameTime, true));
  const auto turn = [&holder] { pointAtDoor(holder); };
  // The timer belongs to the holder that the callback refers to, so it does not outlast it.
  StartNodeTimer(holder, turn, kArrowTurnInterval);
  AudioUtil::playSoundById(SoundId::Victory);
}

// Any running countdown is dropped first, so there is at most one. That cancel also allows pausing
// again, which is why the ban has to follow it.
void UIBattle::createEndTimerDownAction(std::function<void()> onDone) {
  cancelEndTimerDown();
  m_rightTopLayer->allowPause(false);
  m_endTimer = &add<EndCountdown>(std::move(onDone));
}

// Without a countdown it still gives pausing back.
void UIBattle::cancelEndTimerDown() {
  if (m_endTimer) m_endTimer->removeFromParent();
  m_rightTopLayer->allowPause(true);
}

}  // namespace dusk
