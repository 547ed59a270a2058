/*
 * Covers a change of scene with a loading screen and calls onReady once it is in place. The
 * constructor loads two sheets, builds the layout and adds bars at the screen's edges; onEnter
 * starts the tips, the bullet's animation and the slide of two panels, whose end schedules
 * onReady. If the layout cannot be built, m_layout is null: the methods that use it check for
 * that, and onReady is still scheduled. onCleanup removes both sheets.
 */
#include "core/overlay/LoadingLayer.h"

#include <algorithm>

#include "core/GameMgr.h"
#include "core/config/Screen.h"
#include "core/effects/ActionUtil.h"
#include "core/global/Timers.h"
#include "core/state/Tables.h"
#include "engine/action/Actions.h"
#include "engine/base/AssetError.h"
#include "engine/layout/Layout.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/widget/LoadingBar.h"
#include "engine/widget/Text.h"

namespace dusk {
namespace {

constexpr const char* kSheet = "resource/image/loadingLayer/LoadingLayerSheet.plist";
constexpr const char* kEffectSheet = "interface/actionFile/loadingLayerEffect.plist";
constexpr Seconds kSlide = 0.2;
constexpr Seconds kReadyDelay = 0.01;
constexpr Seconds kTipTime = 3;
constexpr float kTipMargin = 100;
constexpr int kLetterboxOrder = 10;

// Puts the panel at `fromY` and answers the move back to its place.
Action slideFrom(Node& panel, float fromY) {
  // Read before the panel is moved away, since it is the target of the move back.
  const Vec2 place = panel.position();
  panel.setPositionY(fromY);
  panel.setVisible(true);
  return act::moveTo(kSlide, place);
}

}  // namespace

LoadingLayer::LoadingLayer(std::function<void()> onReady) : m_onReady(std::move(onReady)) {
  becomeCurrent(*this);
  setName("LoadingLayer");
  setContentSize(Screen::size());
  FrameCache::getInstance().addSheet(kSheet);
  {
    // The scope limits RGBA4444 to this one sheet; the format in force before returns at its end.
    const ScopedPixelFormat format(PixelFormat::RGBA4444);
    FrameCache::getInstance().addSheet(kEffectSheet);
  }
  try {
    Layout& layout = addChild(make<Layout>("LoadingScene.csb"), 2);
    // Stored at once, so that an error in a look-up below finds the half-built layout here and can
    // remove it.
    m_layout = &layout;
    GameMgr::setBgImage(layout.get("Panel_root_bg"));
    for (const char* name : {"up_Image", "down_Image", "loadingBg_Image", "textBg_Image"}) {
      layout.get(name).setVisible(false);
    }
  } catch (const AssetError& error) {
    // Every change of scene passes here: it goes on behind a bare screen.
    if (m_layout) m_layout->removeFromParent();
    m_layout = nullptr;
    reportDamagedAsset(error);
  }
  addLetterbox();
  onProgress(0);
}

void LoadingLayer::onProgress(double percent) {
  if (!m_layout) return;
  auto& bar = m_layout->get<LoadingBar>("LoadingBar");
  bar.setPercent(percent);
  Widget& bullet = bar.get("bullet_Image");
  const float length = bar.contentSize().width;
  // Keeps the bullet within the bar. With a bar 400 wide and a bullet 40 wide, x is 20 at 0
  // percent, 200 at 50 and 380 at 100. The bar must be at least as wide as the bullet, as
  // std::clamp needs ordered limits.
  const float margin = bullet.contentSize().width / 2;
  bullet.setPositionX(std::clamp(length * bar.percent() / 100, margin, length - margin));
}

void LoadingLayer::onEnter() {
  showNextTip();
  lightBullet();
  slideIn();
  schedule(
      *this, [this] { showNextTip(); }, kTipTime);
}

// What the game found while it loaded is told for as long as any other toast.
void LoadingLayer::onExit() { GameMgr::keepAlertBarOf(*this); }

void LoadingLayer::onCleanup() {
  ActionUtil::removeSpiteFrameAndTexture(kSheet);
  ActionUtil::removeSpiteFrameAndTexture(kEffectSheet);
}

// Covers what the screen shows beyond the design area.
void LoadingLayer::addLetterbox() {
  const Size screen = Screen::size();
  // Half of the surplus on each axis, never below 0. A screen 100 taller than the design and
  // equally wide gives bands of 50 above and below, and side bars of no width.
  const Vec2 band = glm::max(Screen::center() - Screen::kDesignSize.center(), 0.f);
  const auto addBar = [this](const char* name, const char* image, const Rect& area) -> Sprite& {
    Sprite& bar = addChild(make<Sprite>(image), kLetterboxOrder);
    bar.setName(name);
    bar.setContentSize(area.size());
    bar.setPosition(area.center());
    return bar;
  };
  constexpr const char* kAcross = "Pic_upSideBg_loadingLayer.png";
  constexpr const char* kUpright = "Pic_leftSideBg_loadingLayer.png";
  addBar("topBar", kAcross, {0, screen.height - band.y, screen.width, band.y});
  // Uses the top bar's picture, turned upside down.
  addBar("bottomBar", kAcross, {0, 0, screen.width, band.y}).setFlippedY(true);
  addBar("leftBar", kUpright, {0, 0, band.x, screen.height});
  addBar("rightBar", kUpright, {screen.width - band.x, 0, band.x, screen.height});
}

void LoadingLayer::lightBullet() {
  auto fire = ActionUtil::SequenceFrame(kEffectSheet, "loadingFire%d_actionFile.png", 11, 0.04);
  if (!fire || !m_layout) return;
  Widget& bullet = m_layout->get("bullet_Image");
  // Anchored at the middle of its right edge, so it reaches leftwards from x = 10 in the bullet,
  // and doubling its size extends it further that way.
  fire->setAnchor({1, 0.5f});
  fire->setPosition(10, bullet.contentSize().height / 2);
  fire->setScale(2);
  bullet.addChild(std::move(fire), -1);
}

void LoadingLayer::slideIn() {
  // Runs only at the end of the slide, which needs a layout, so m_layout is not null here.
  const auto arrived = [this] {
    m_layout->get("textBg_Image").setVisible(true);
    m_layout->get("loadingBg_Image").setVisible(true);
    if (m_onReady) performWithDelay(*this, m_onReady, kReadyDelay);
  };
  // With no panels to wait for, onReady is scheduled straight away, so the loading behind a bare
  // screen can still go on.
  if (!m_layout) {
    if (m_onReady) performWithDelay(*this, m_onReady, kReadyDelay);
    return;
  }
  Widget& up = m_layout->get("up_Image");
  Widget& down = m_layout->get("down_Image");
  // Both panels start beyond the screen and take the same 0.2 seconds, so one callback after the
  // lower one serves for both. On a screen 960 high, an upper panel of 200 starts at 1160.
  up.runAction(slideFrom(up, Screen::height() + up.contentSize().height));
  down.runAction(act::sequence(slideFrom(down, -down.contentSize().height), act::call(arrived)));
}

void LoadingLayer::showNextTip() {
  const auto& tips = tables().getList(&JsonMgr::Loading);
  if (tips.empty() || !m_layout) return;
  const int shown = m_tip;
  // Draws again until the tip differs from the last one. The size test ends the loop when there is
  // a single tip, which could never differ.
  do {
    m_tip = Director::getInstance().random().upTo(tips.size());
  } while (m_tip == shown && tips.size() > 1);

  auto& text = m_layout->get<Text>("Text_content");
  Widget& background = m_layout->get("textBg_Image");
  text.setText(tips.at(m_tip).Describe);
  // The text has to be set first, as its width decides the background's: 300 gives 400. The text
  // is then centred by the new size.
  background.setWidth(text.contentSize().width + kTipMargin);
  text.setPosition(background.contentSize().center());
}

}  // namespace dusk
