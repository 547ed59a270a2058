/*
 * Pauses the battle behind a dialog in which the player goes on, leaves, opens the backpack or
 * picks one of two styles each for moving and shooting. A pick changes only the dialog's own
 * copies of the two settings and redraws the pictures; the stored settings change in save() alone,
 * so closing or leaving drops the choice. Closing and saving both end in resume(), while leaving
 * hands over to outBattle() without resuming here.
 */
#include "battle/dialogs/StopLayer.h"

#include <fmt/format.h>

#include "battle/flow/BattleReport.h"
#include "battle/flow/BattleScene.h"
#include "battle/flow/FlowHud.h"
#include "battle/flow/GameController.h"
#include "core/GameMgr.h"
#include "core/global/Timers.h"
#include "core/overlay/ShieldLayer.h"
#include "engine/layout/Layout.h"
#include "engine/widget/ImageView.h"

namespace dusk {
namespace {

// No button or picture has a handler until this has passed, so a tap in the first 0.2 s does
// nothing.
constexpr Seconds kInertTime = 0.2;
constexpr std::array kStyles{ControlStyle::Joystick, ControlStyle::Buttons};

// `control` is "move" or "shoot".
ImageView& imageOf(Layout& layout, std::string_view control, ControlStyle style) {
  // For style number 1, "move" gives moveType1_Image. The enum's numbers are thus part of the
  // widget names here and of the picture names below.
  return layout.get<ImageView>(fmt::format("{}Type{}_Image", control, static_cast<int>(style)));
}

void showChoice(Layout& layout, std::string_view control, ControlStyle chosen) {
  for (const ControlStyle style : kStyles) {
    ImageView& image = imageOf(layout, control, style);
    image.setImage(fmt::format("Pic_{}{}{}_stopLayer.png", control, static_cast<int>(style),
                               style == chosen ? "Select" : "Unselect"));
    image.get("using_Image").setVisible(style == chosen);
  }
}

}  // namespace

void StopLayer::open() {
  const BattleScene* battle = BattleScene::getLayer();
  // Checked before the pause, since a return after it would leave the battle frozen with no dialog
  // to resume it.
  if (!battle || BattleReport::isResultSent()) return;
  GameController::pauseGameScene();
  battle->scene().addChild(make<StopLayer>(), BattleScene::kDialogZ);
}

StopLayer::StopLayer() {
  setName("StopLayer");
  add<ShieldLayer>(ShieldLayer::kScreenDim);
  m_layout = &add<Layout>("stopLayer.csb");
  GameMgr::createWindowOpenAction(*m_layout);
  showSchemes();
  performWithDelay(
      *this, [this] { bindControls(); }, kInertTime);
}

void StopLayer::bindControls() {
  m_layout->get("close_Button").onTap([this] { resume(); });
  m_layout->get("leave_Button").onTap([this] { leave(); });
  m_layout->get("save_Button").onTap([this] { save(); });
  m_layout->get("goPack_Button").onTap([] { GameController::current()->openBack(); });
  for (const ControlStyle style : kStyles) {
    imageOf(*m_layout, "move", style).onTap([this, style] {
      m_dirControl = style;
      showSchemes();
    });
    imageOf(*m_layout, "shoot", style).onTap([this, style] {
      m_shootType = style;
      showSchemes();
    });
  }
}

void StopLayer::showSchemes() {
  showChoice(*m_layout, "move", m_dirControl);
  showChoice(*m_layout, "shoot", m_shootType);
}

void StopLayer::resume() {
  removeFromParent();
  GameController::resumeGameScene();
}

void StopLayer::leave() {
  // No member is used after the removal, as the dialog may be gone by then.
  removeFromParent();
  GameController::current()->outBattle();
}

void StopLayer::save() {
  FileHelper::setFileData([this](LocalSettings& config) {
    config.DirControl = m_dirControl;
    config.ShootType = m_shootType;
  });
  if (FlowHud* hud = FlowHud::current()) hud->reCreateUIBottom();
  resume();
}

}  // namespace dusk
