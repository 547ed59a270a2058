/*
 * Hangs a task's clock, lives and bomb from the top middle of the screen, choosing them by game
 * type. The node itself sits at that point, so its children are placed by offsets from it.
 * Counters that a game type does not use stay null, and updates meant for them are ignored.
 */
#include "battle/hud/status/TaskCounters.h"

#include "battle/flow/FlowHud.h"
#include "battle/task/TaskConfig.h"
#include "battle/task/TaskMgr.h"
#include "battle/world/GameTools.h"
#include "core/config/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"

namespace dusk {
namespace {

constexpr Size kGlyph{23, 32};
constexpr char kFirstGlyph = '+';
constexpr float kBombTimerDrop = 20;
constexpr Vec2 kBombPlace{-100, -37};
constexpr Vec2 kLivesPlace{-220, -5};
constexpr Vec2 kLivesTextOffset{22, 0};
constexpr TextStyle kLivesStyle{.size = 30, .font = Font::Heading, .outline = 2};

}  // namespace

TaskCounters::TaskCounters(float freeFromX) : m_freeFromX(freeFromX) {
  const GameType type = GameTools::getInstance().gameType();
  const RunningTask* task = TaskMgr::getInstance().getTask();
  // Without a running task the clock starts at zero.
  if (type == GameType::BaseDefence || type == GameType::MeteorRain) showTaskTime(task ? task->finish : 0);
  if (type == GameType::BaseDefence) showTaskBlood(TaskConfig::bloodNum);
  if (type == GameType::FlyingGoods) showBombTaskTime(TaskConfig::gameTime);
  // Comes after the counters are made, because docking also moves the heart that holds the lives.
  dock();
}

void TaskCounters::dock() {
  setPosition(Screen::width() / 2, Screen::height());
  if (!m_lives) return;
  Node& heart = *m_lives->parent();
  // Keeps the heart's left edge from going left of `m_freeFromX`. With a screen 960 wide, a limit
  // of 300 and a heart 60 wide, 300 + 30 - 480 = -150 wins over -220, and the left edge lands at
  // 480 - 150 - 30 = 300.
  heart.setPositionX(std::max(kLivesPlace.x, m_freeFromX + heart.contentSize().width / 2 - position().x));
}

Node& TaskCounters::hang(std::string_view image, Vec2 fromTopMiddle) {
  auto& sprite = add<Sprite>(image);
  // Anchored at the top middle, so an offset of zero touches the screen's upper edge and a
  // negative y hangs lower.
  sprite.setAnchor({0.5f, 1});
  sprite.setPosition(fromTopMiddle);
  return sprite;
}

void TaskCounters::showTaskTime(int seconds, float drop) {
  // `drop` is a distance downwards, hence the minus sign.
  Node& background = hang("time_bg.png", {0, -drop});
  m_time = &background.add<AtlasLabel>(clockText(seconds), "num/num_time.png", kGlyph, kFirstGlyph);
  m_time->setName("task_time");
  m_time->setAnchor({0.5f, 0.5f});
  m_time->setPosition(background.contentSize().center());
}

void TaskCounters::showBombTaskTime(int seconds) {
  showTaskTime(seconds, kBombTimerDrop);
  m_bomb = &hang("bomb.png", kBombPlace);
  m_bomb->setName("bomb_spr");
  // Replaces the anchor set by `hang`, so `kBombPlace` gives the bomb's centre and not its top.
  m_bomb->setAnchor({0.5f, 0.5f});
}

void TaskCounters::showTaskBlood(int lives) {
  Node& heart = hang("blood.png", kLivesPlace);
  m_lives = &heart.add<Label>(std::to_string(lives), kLivesStyle);
  m_lives->setName("blood_lab");
  m_lives->setPosition(heart.contentSize().center() + kLivesTextOffset);
}

void TaskCounters::updateTaskTime(std::string_view text) {
  if (m_time) m_time->setText(text);
}

void TaskCounters::updateTaskBlood(int lives) {
  if (m_lives) m_lives->setText(std::to_string(lives));
}

}  // namespace dusk
