/*
 * Plays the opening of a box as a chain in which each step starts the next: `sweep` over the
 * tier's panel, `dropBox` on the screen, `showGoods` in the layout, and `confirm` when the player
 * taps. The caller's callback waits in `m_onConfirm` all the while and runs at the end. `sweep`
 * and `flicker` are static and need no show, so a screen can also use them as idle effects. The
 * steps capture `this`, so the object has to outlive a running show.
 */
#include "screens/arsenal/BoxShow.h"

#include <fmt/core.h>

#include "core/config/Screen.h"
#include "core/overlay/ShieldLayer.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/ClipNode.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Text.h"
#include "player/DataHelper.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "player/items/Vocabulary.h"
#include "ui/effects/PvpLayerHelper.h"

namespace dusk {
namespace {

constexpr float kStencilThreshold = 0.05f;
constexpr float kPressZoom = -0.05f;
constexpr Seconds kSweepTime = 0.4;

constexpr int kBoxOrder = 20;
constexpr float kDropBelowCentre = 50;
constexpr float kRestBelowCentre = 40;
constexpr Seconds kDropStep = 0.05;
constexpr Seconds kRockStep = 0.06;
// Relative turns in degrees that add up to 0: the box swings to 10, 0, -10, 0, then the same
// again, and stands upright at the end.
constexpr float kRocks[] = {10, -10, -10, 10, 10, -10, -10, 10};
constexpr float kSqueeze = 0.8f;
constexpr int kFlashOpacity = 145;
constexpr Seconds kFlashTime = 0.06;

constexpr int kShieldOrder = 200;
constexpr int kShieldOpacity = 216;
constexpr int kOverTitleBar = 11;  // the title bar stands at 10
constexpr float kIconZoom = 1.4f;
constexpr const char* kIconName = "goods_Icon";
constexpr const char* kShineName = "shine_Clip";

constexpr Seconds kShineCross = 0.8;
constexpr float kShineStart = 30;
constexpr float kShineEnd = 20;
constexpr float kStencilLift = 7;

// The glows flicker around their resting opacity: these are the steps at full opacity.
struct Flicker {
  Seconds time;
  int opacity;
};
// Together 0.6 seconds. The last step is 255, so each flicker ends at the resting opacity.
constexpr Flicker kFlicker[] = {{0.05, 107}, {0.1, 255}, {0.1, 219}, {0.05, 255}, {0.15, 219}, {0.15, 255}};
constexpr const char* kGlows[] = {"bgLight_Image", "topLight_Image"};

// A glow remembers in its tag the opacity that the layout gave it.
void flickerGlow(Widget& glow) {
  // Tag 0 or lower means not remembered yet. Reading the opacity anew each time would take a
  // dimmed value for the resting one if a flicker were still running, and the glow would grow
  // weaker.
  if (glow.tag() <= 0) glow.setTag(glow.opacity());
  const int rest = glow.tag();
  std::vector<Action> steps;
  // The steps are scaled to the resting opacity: at rest 200, step 107 becomes 107 * 200 / 255 =
  // 83, and step 255 gives 200 again.
  for (const Flicker& step : kFlicker) steps.push_back(act::fadeTo(step.time, step.opacity * rest / 255));
  // Two flickers at once would both set the opacity, so the earlier one is stopped.
  glow.stopAllActions();
  glow.runAction(act::sequence(std::move(steps)));
}

ParticleColor rgba(const DataHelper::QualityGlow::Rgba& channels) {
  return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

BoxShow::BoxShow(Node& screen, Layout& layout) : m_screen(&screen), m_layout(&layout) {
  auto& button = layout.get<Button>("confirm_Button");
  button.setZoomScale(kPressZoom);
  button.onTap([this] { confirm(); });
}

void BoxShow::flicker(Widget& panel) {
  for (const char* glow : kGlows) flickerGlow(panel.get(glow));
}

// The light moves inside a clip node, so it shows only where the stencil picture is opaque enough.
void BoxShow::sweep(Widget& panel, std::function<void()> onSwept) {
  auto& clip = panel.add<ClipNode>(make<Sprite>("Pic_lightEffect_MunitionsLayer.png"));
  clip.setAlphaThreshold(kStencilThreshold);
  clip.setPosition(panel.contentSize().center());
  auto& light = clip.add<Sprite>("Pic_light_MunitionsLayer.png");
  const float height = panel.contentSize().height;
  const Vec2 start{0, -height};
  light.setPosition(start);
  // The light starts one panel height below the centre. With a panel 200 high and a light 100 high
  // it climbs 400, from -200 to 200.
  light.runAction(act::sequence(act::moveBy(kSweepTime, {0, height * 1.5f + light.contentSize().height}),
                                act::moveTo(0, start),
                                act::call([&panel, &clip, onSwept = std::move(onSwept)] {
                                  flicker(panel);
                                  clip.removeFromParent();
                                  if (onSwept) onSwept();
                                })));
}

void BoxShow::play(Widget& panel, ItemId box, PackId goods, std::function<void()> onConfirm) {
  // One callback is held at a time: a second `play` before the player confirms would replace the
  // first one's, so the caller should keep its buttons locked meanwhile.
  m_onConfirm = std::move(onConfirm);
  sweep(panel, [this, box, goods] { dropBox(box, [this, goods] { showGoods(goods); }); });
}

// The box enters at the top edge of the screen. If the screen has gone, the show ends here and
// `onBurst` does not run.
void BoxShow::dropBox(ItemId box, std::function<void()> onBurst) {
  if (!m_screen) return;
  Node& screen = *m_screen;
  auto& sprite = screen.addChild(make<Sprite>(DataJsonHelper::getGoodsBigIconPathByItemId(box)), kBoxOrder);
  const Vec2 centre = Screen::center();
  sprite.setPosition({centre.x, Screen::height()});

  std::vector<Action> steps;
  // The box falls to 50 below the centre and then rises to rest at 40 below it, which reads as a
  // small bounce.
  steps.push_back(act::moveTo(kDropStep, centre - Vec2{0, kDropBelowCentre}));
  steps.push_back(act::moveTo(kDropStep, centre - Vec2{0, kRestBelowCentre}));
  for (const float degrees : kRocks) steps.push_back(act::rotateBy(kRockStep, degrees));
  steps.push_back(act::scaleTo(0.18, kSqueeze));
  steps.push_back(act::delay(kRockStep));
  steps.push_back(act::scaleTo(kRockStep, 1));
  // The picture turns white just before the burst, leading into the white flash.
  steps.push_back(act::call([&sprite] { sprite.setImage("Pic_boxWhite_MunitionsLayer.png"); }));
  steps.push_back(act::delay(0.08));
  steps.push_back(act::call([&screen, &sprite, onBurst = std::move(onBurst)] {
    // The box is only hidden here, as it is still running this very sequence; the flash takes it
    // away with its own action.
    sprite.setVisible(false);
    auto& flash =
        screen.addChild(make<ShieldLayer>(kFlashOpacity, ShieldOptions{.color = kWhite}), kBoxOrder);
    flash.runAction(act::sequence(act::delay(kFlashTime), act::call([&flash, &sprite, onBurst] {
                                    flash.removeFromParent();
                                    sprite.removeFromParent();
                                    onBurst();
                                  })));
  }));
  sprite.runAction(act::sequence(std::move(steps)));
}

void BoxShow::showGoods(PackId id) {
  const GoodsRecord* goods = PlayMgr::getInstance().getEquipIdData(id);
  // If there is nothing to show, the show counts as confirmed at once. The caller's callback still
  // runs, so a screen that locked its buttons for the show is released.
  if (!m_layout || !goods) return confirm();
  Widget& root = m_layout->root();
  // Kept in `m_shield`, because `confirm` has to remove it again.
  m_shield = &root.addChild(make<ShieldLayer>(kShieldOpacity), kShieldOrder);
  // Over the title bar too, whose return button waits for the player's word.
  m_layout->setZOrder(kOverTitleBar);

  auto& panel = root.get("get_Panel");
  panel.setVisible(true);
  auto& frame = panel.get<ImageView>("goodsFrame_Image");
  frame.setImage(DataJsonHelper::getQualityFramePathByItemId(goods->ItemId));
  // The frame belongs to the layout and stays between shows, so the icon of the goods shown before
  // must go first.
  if (Node* earlier = frame.childByName(kIconName)) earlier->removeFromParent();
  auto& icon = frame.add<ImageView>(DataJsonHelper::getGoodsIconPathByItemId(goods->ItemId));
  icon.setName(kIconName);
  icon.setScale(kIconZoom);
  icon.setPosition(frame.contentSize().center());
  panel.get<Text>("name_Text").setText(goods->Name);
  panel.get<Text>("lv_Text").setText(fmt::format("Lv.{}", goods->Level));
  panel.get<Text>("lv2_Text").setText(fmt::format("Lv.{}", goods->Level));

  const DataHelper::QualityGlow& glow = DataHelper::QUALITY_TO_PARTICLE[goods->Quality];
  for (const char* tinted : {"red_Sprite", "nameCell_Image"}) {
    Widget& widget = panel.get(tinted);
    // The tint is meant for the widget alone; with cascading on it would colour its children as
    // well.
    widget.setCascadeColor(false);
    widget.setColor(glow.OtherColor);
  }
  for (const char* light : {"light1_Sprite", "light2_Sprite"}) panel.get(light).setColor(glow.LightColor);
  for (Node* child : panel.get("light_Particle").children()) {
    // Children that are not particle systems are passed over.
    auto* particles = dynamic_cast<ParticleSystem*>(child);
    if (!particles) continue;
    particles->def().startColor = {rgba(glow.Start), rgba(glow.StartVar)};
    particles->def().endColor = {rgba(glow.End), rgba(glow.EndVar)};
    // Restarted after both colours are set, so that the emission begins anew in the colours of
    // this quality.
    particles->restart();
  }
  panel.get<Layout>("light_FileNode").timeline().play(Play::Loop);
  shineBanner();
}

// Builds the banner's light and stars anew for each showing. The ones from the showing before are
// removed by name, or they would pile up.
void BoxShow::shineBanner() {
  auto& banner = m_layout->root().get("getTilte_Image");
  for (const char* old : {kShineName, "star1_Sprite", "star2_Sprite"}) {
    if (Node* earlier = banner.childByName(old)) earlier->removeFromParent();
  }
  auto& clip = banner.add<ClipNode>(make<Sprite>("Pic_getTitleBg_munitionsLayer.png"));
  clip.setName(kShineName);
  clip.setAlphaThreshold(kStencilThreshold);
  clip.setPosition(banner.contentSize().center() + Vec2{0, kStencilLift});
  // The light has to start and end outside the stencil to stay unseen there. For a stencil 300
  // wide it runs from -180 to 170.
  const float halfStencil = clip.stencil()->contentSize().width / 2;
  auto& shine = clip.add<Sprite>("Pic_getTitleLight_munitionsLayer.png");
  const Vec2 start{-halfStencil - kShineStart, 0};
  shine.setPosition(start);

  const Size size = banner.contentSize();
  std::array<Sprite*, 2> stars{};
  for (int i = 0; i < 2; ++i) {
    stars[i] = &banner.add<Sprite>("Pic_starLight_munitionsLayer.png");
    stars[i]->setName(fmt::format("star{}_Sprite", i + 1));
    stars[i]->setPosition({size.width * (i == 0 ? 0.28f : 0.74f), size.height * (i == 0 ? 0.78f : 0.32f)});
    stars[i]->setVisible(false);
  }
  // One round takes 1.9 seconds: 0.8 for the light to cross, the first star at 0.9, the second at
  // 1.4, then a pause. The loop runs on the light inside the clip and holds plain pointers to the
  // stars, so clip and stars must be removed together, as is done above.
  shine.runAction(act::forever(act::sequence(
      act::moveTo(kShineCross, {halfStencil + kShineEnd, 0}), act::moveTo(0, start), act::delay(0.1),
      act::call([star = stars[0]] { PvpLayerHelper::createStarEffect(*star); }), act::delay(0.5),
      act::call([star = stars[1]] { PvpLayerHelper::createStarEffect(*star); }), act::delay(0.5))));
}

// Runs on the player's tap, and from `showGoods` when there is nothing to show. It undoes what
// `showGoods` set up: the layout's order, the panel and the shield.
void BoxShow::confirm() {
  if (m_layout) {
    m_layout->setZOrder(0);
    m_layout->root().get("get_Panel").setVisible(false);
  }
  if (m_shield) m_shield->removeFromParent();
  // The member is emptied before the call. A second tap then finds nothing to run, and a callback
  // that starts a new show does not have its own callback wiped afterwards.
  if (auto done = std::exchange(m_onConfirm, {})) done();
}

}  // namespace dusk
