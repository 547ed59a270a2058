/*
 * Lets a new character choose a name and then starts the tutorial battle. The field begins with
 * the default name and can be refilled with a suggestion from the server. confirm() checks the
 * text, waits until the login payload has been handed out and passes the name to submit(). An
 * accepted, unchanged or refused name leads to the battle alike.
 */
#include "hub/login/GiveNameScene.h"

#include "core/GameMgr.h"
#include "core/config/Screen.h"
#include "core/effects/ActionUtil.h"
#include "core/global/Timers.h"
#include "core/overlay/AlertBar.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "engine/action/Actions.h"
#include "engine/widget/Widgets.h"
#include "hub/login/LoadingScene.h"
#include "hub/scene/CannotGoOn.h"
#include "rules/protocol/commands/Profile.h"

namespace dusk {
namespace {

// The panel slides 30 past its resting place to the left and then settles back.
constexpr Vec2 kOvershoot{-30, 0};
constexpr Seconds kSlideTime = 0.2;
constexpr Seconds kSettleTime = 0.08;
constexpr Seconds kReadingTime = 1;

}  // namespace

// Blanks are removed inside the name as well: "a b" becomes "ab". Text made of nothing but blanks
// becomes empty, which confirm() turns away.
std::string typedName(const TextField& field) {
  std::string name = field.text();
  std::erase(name, ' ');
  return name;
}

void suggestName(TextField& field) {
  socketInit::create(GetRandomName{}, field,
                     {.view = [&field](const GetRandomName::Reply& reply) { field.setText(reply.Name); }});
}

void GiveNameScene::create() {
  Data::getInstance().Status = GameStatus::Naming;
  buildOrClose([] { Data::getInstance().mScene->add<GiveNameScene>(); });
}

GiveNameScene::GiveNameScene() {
  setName("GiveNameScene");
  GameMgr::createPanel(*this);
  GameMgr::createToBg(*this, "resource/image/LoginLayer/bg2_LoginLayer.png");
  m_layout = &add<Layout>("GiveNameScene.csb");
  auto& field = m_layout->get<TextField>("TextField");
  // submit() compares against this same name, so confirming the field untouched sends no request.
  field.setText(Data::getInstance().getPlayerName());
  m_layout->get("Button_change").onTap([&field] { suggestName(field); });
  m_layout->get("Button_ok").onTap([this] { confirm(); });
  // A complaint about the name would cover the question it answers.
  AlertBar::keepClearOf(m_layout->get("Image_bg"));
}

void GiveNameScene::onEnter() {
  Widget& panel = m_layout->get("Image_bg");
  // The resting place has to be read before the panel is moved off screen. With a home of 640 and
  // a width of 1280 the panel starts at 1920, slides to 610 and settles at 640.
  const Vec2 home = panel.position();
  panel.setPositionX(home.x + Screen::width());
  panel.runAction(act::sequence(act::moveTo(kSlideTime, home + kOvershoot), act::moveTo(kSettleTime, home)));
}

void GiveNameScene::onCleanup() {
  ActionUtil::removeSpiteFrameAndTexture("resource/image/GiveName/GiveName.plist");
}

void GiveNameScene::confirm() {
  const std::string name = typedName(m_layout->get<TextField>("TextField"));
  if (name.empty()) return GameMgr::showAlertBar("请输入正确的昵称");
  // Further taps on the button do nothing from here on. The check for an empty name comes first,
  // so a rejected entry does not lock the button.
  if (std::exchange(m_confirmed, true)) return;
  // This scene's timers hand out the login payload, with the token and the heroes: they must finish first.
  schedule(
      *this,
      [this, name] {
        // A payload that is still set has not been fully handed out, so the next frame looks
        // again.
        if (Data::getInstance().LoadList) return;
        // Ends the wait, so the name is submitted once.
        stopAllActions();
        submit(name);
      },
      kFrameTime);
}

void GiveNameScene::submit(const std::string& name) {
  if (name == Data::getInstance().getPlayerName()) return startTutorialBattle();
  // A refused name goes on with the default one, once the reason could be read.
  socketInit::create(
      SetName{NamingKind::First, name}, *this,
      {.model = [name](const SetName::Reply&) { Data::getInstance().userList.Name = name; },
       .view = [](const SetName::Reply&) { startTutorialBattle(); },
       .failed =
           [this](const ReplyEnvelope&) { performWithDelay(*this, startTutorialBattle, kReadingTime); }});
}

}  // namespace dusk
