/*
 * Assembles, opens and closes the shell of a full screen or a popup window. Each constructor
 * builds the nodes and hooks the Enter event, which starts the way in and reaches onOpened through
 * a timer. Closing sets m_closing, calls onClosing, plays the way out that fits the shell and ends
 * in leave. Only the full screen's constructor sets m_titleBar, and closing tells the two kinds
 * apart by it.
 */
#include "ui/screen/FeatureScreen.h"

#include <algorithm>
#include <limits>

#include "core/effects/ActionUtil.h"
#include "core/state/Data.h"
#include "engine/action/Actions.h"
#include "engine/render/FrameCache.h"
#include "engine/widget/Text.h"

namespace dusk {
namespace {

constexpr int kDimOrder = -100;
constexpr int kBackgroundOrder = -99;
constexpr int kWindowOrder = 10;
constexpr Seconds kPopTime = 0.16;

}  // namespace

FeatureScreen::FeatureScreen(FullScreen spec) : m_removeDelay(spec.removeDelay) {
  takeName(spec.name, spec.single);
  leaseSheets(spec.sheets);
  addChild(make<ShieldLayer>(spec.dim), kDimOrder);
  if (!spec.background.empty()) GameMgr::createToBg(*this, spec.background).setZOrder(kBackgroundOrder);
  m_layout = &add<Layout>(spec.layout);
  m_titleBar = &addChild(GameMgr::createTopImage(spec.title, [this] { onBack(); }));

  addSlidingPanel(*m_titleBar, Side::Top);
  for (const SlidingPanel& panel : spec.panels) {
    addSlidingPanel(get(panel.name), panel.side, panel.delay, panel.duration, panel.leavesTo, panel.leavesBy);
  }
  on(NodeEvent::Enter, [this, slidesIn = spec.slidesIn] {
    if (slidesIn) return slideIn();
    // Even without a slide, onOpened comes a frame after Enter and not within it.
    after(kFrameTime, [this] { onOpened(); });
  });
}

FeatureScreen::FeatureScreen(PopupWindow spec) : m_popsOut(spec.popsOut) {
  takeName(spec.name, spec.single);
  leaseSheets(spec.sheets);
  ShieldLayer& dim = addChild(make<ShieldLayer>(ShieldLayer::kScreenDim), kDimOrder);
  if (spec.dimCloses) dim.onTap([this] { onBack(); });
  m_layout = &addChild(make<Layout>(spec.layout), kWindowOrder);
  if (!spec.closeButton.empty()) onTap(spec.closeButton, [this] { onBack(); });

  on(NodeEvent::Enter, [this, keepsHubVisible = spec.keepsHubVisible, popsIn = spec.popsIn] {
    if (keepsHubVisible) Data::getInstance().IndexNotHideLayerStatus = true;
    if (popsIn) GameMgr::createWindowOpenAction(*m_layout);
    // The wait is the same when the window does not pop in.
    after(kPopTime, [this] { onOpened(); });
  });
}

// An older namesake is looked for under both the scene and the top layer. It is removed directly
// and not closed, so it plays no way out and its onClosed is not called.
void FeatureScreen::takeName(const std::string& name, bool single) {
  setName(name);
  if (!single) return;
  const Data& data = Data::getInstance();
  for (const Node* parent : {data.mScene.get(), data.maxOrderLayer.get()}) {
    if (Node* older = parent ? parent->childByName(name) : nullptr) older->removeFromParent();
  }
}

// A sheet that was loaded already belongs to somebody else.
void FeatureScreen::leaseSheets(const std::vector<std::string>& sheets) {
  FrameCache& frames = FrameCache::getInstance();
  for (const std::string& sheet : sheets) {
    if (frames.isSheetLoaded(sheet) || !frames.addSheet(sheet)) continue;
    // Reached only if this screen loaded the sheet itself, so one that failed to load is not
    // removed either. The name is captured by copy because the spec is gone by the time of the
    // cleanup.
    on(NodeEvent::Cleanup, [sheet] { ActionUtil::removeSpiteFrameAndTexture(sheet); });
  }
}

void FeatureScreen::onTap(std::string_view widget, std::function<void()> callback) const {
  get(widget).onTap(std::move(callback));
}

void FeatureScreen::setText(std::string_view widget, std::string_view text) const {
  get<Text>(widget).setText(text);
}

void FeatureScreen::after(Seconds delay, std::function<void()> callback) {
  runAction(act::after(delay, [this, callback = std::move(callback)] {
    // Read when the timer fires, so a timer that was set before the close is silenced too.
    if (!m_closing) callback();
  }));
}

void FeatureScreen::addSlidingPanel(Node& panel, Side side, Seconds delay, Seconds duration,
                                    std::optional<Side> leavesTo, std::optional<float> leavesBy) {
  m_sliders.push_back({Slide(panel, side, leavesTo, leavesBy), delay, duration});
}

// The last arrival decides when onOpened comes. The title bar arrives at 0.2; a panel with delay
// 0.1 and duration 0.3 moves that to 0.4.
void FeatureScreen::slideIn() {
  Seconds arrival = 0;
  for (const Slider& slider : m_sliders) {
    if (slider.duration <= 0) continue;  // it stands where it is
    slider.slide.in(slider.duration, slider.delay);
    arrival = std::max(arrival, slider.delay + slider.duration);
  }
  // A frame later, so that the last panel has made its last move.
  after(arrival + kFrameTime, [this] { onOpened(); });
}

void FeatureScreen::close() {
  if (m_closing || isGone()) return;
  // Set before onClosing, so that a close from within that hook returns at once.
  m_closing = true;
  GameMgr::createPanel(*this).setZOrder(std::numeric_limits<int>::max());
  onClosing();
  if (m_titleBar) {
    // Panels with a duration of 0 leave as well, since that setting matters only on the way in.
    for (const Slider& slider : m_sliders) slider.slide.fadeOut();
    // Must not go through `after`, whose callbacks are silent once m_closing is set: the screen
    // would never leave. The default delay of 0.21 just outlasts the fade of 0.2.
    runAction(act::after(m_removeDelay, [this] { leave(); }));
  } else if (m_popsOut) {
    // Ends a pop-in that is still running, so that it does not work against the exit.
    m_layout->stopAllActions();
    GameMgr::createWindowExitAction(*m_layout, [this] { leave(); });
  } else {
    leave();
  }
}

void FeatureScreen::leave() {
  removeFromParent();
  onClosed();
}

}  // namespace dusk
