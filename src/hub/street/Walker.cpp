/*
 * Keeps a street hero's figure, its floating name and title, and its walking state in step.
 * Construction builds the figure with dress and the texts with setHead, and either can be repeated
 * later to replace its part. walkTo, its arrival step and halt switch m_walking, which playMotion
 * turns into a run or an idle animation for the current gun. plate reports where the texts belong
 * without their lift, so a caller can lay out plates again and pass the result to liftPlate
 * without the last lift adding up.
 */
#include "hub/street/Walker.h"

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/Label.h"
#include "ui/figures/HeroFigure.h"

namespace dusk {
namespace {

constexpr float kFigureScale = 0.6f;
constexpr Seconds kDelayTime = 0.004;  // for each street unit
constexpr float kHeadroom = 24;        // from the top of the figure to the foot of the title
constexpr float kNameDrop = 15;
constexpr float kNameSize = 14;
constexpr float kTitleScale = 0.6f;
constexpr Color kOwnColor{0, 255, 0};

}  // namespace

Walker::Walker(const HubWalker& record) : m_head(addChild(make<Node>(), 1)), m_own(record.IsRole) {
  setName(m_own ? "hero" : "passerby");
  m_head.setName("head");
  add<Sprite>("shadow_IndexScene.png").setZOrder(-2);
  dress(record.Items);
  setHead(record.Lv, record.Name, record.Title);
}

void Walker::dress(const std::optional<std::vector<ItemId>>& items) {
  auto figure = UiHelperMgr::createHeroSpine(items, kFigureScale);
  // A costume that this client cannot draw leaves the hero in plain clothes.
  if (!figure.skeleton) figure = UiHelperMgr::createHeroSpine(UiHelperMgr::GoodsList{}, kFigureScale);
  if (m_skeleton) {
    // The new figure takes over the facing of the old one, which must be read before that one is
    // removed.
    figure.skeleton->setScaleX(m_skeleton->scaleX());
    m_skeleton->removeFromParent();
  }
  m_skeleton = &addChild(std::move(figure.skeleton));
  m_gun = figure.gun.type;
  m_headY = localBounds().top() + kHeadroom;
  m_head.setPositionY(m_headY + m_lift);
  playMotion();
}

void Walker::setHead(int level, const std::string& name, int title) {
  m_head.removeAllChildren();
  m_title = nullptr;
  if (title > 0) {
    Sprite& image = m_head.add<Sprite>(fmt::format("bigtitle_{}.png", title));
    image.setName("walkerTitle");
    // The title grows upwards from the head's origin, while the name hangs kNameDrop below it, so
    // the two do not share a baseline.
    image.setAnchor({0.5f, 0});
    image.setScale(kTitleScale);
    m_title = &image;
  }
  const TextStyle style{.size = kNameSize, .color = m_own ? kOwnColor : kWhite, .outline = 1};
  m_name = &m_head.add<Label>(fmt::format("Lv.{} {}", std::max(level, 1), name), style);
  m_name->setName("walkerName");
  m_name->setPositionY(-kNameDrop);
}

NamePlate Walker::plate() const {
  const auto unlifted = [this](const Node& node) {
    // Goes from the head's space to the walker's and on to the street's. With a lift of 20, a name
    // found at y 220 is reported at 200.
    Rect rect = toParent().apply(m_head.toParent().apply(node.boundingBox()));
    rect.y -= m_lift;
    return rect;
  };
  return {unlifted(*m_name), m_title ? std::optional(unlifted(*m_title)) : std::nullopt};
}

Stand Walker::stand() const {
  const NamePlate plates = plate();
  const float width = std::max(plates.name.width, plates.title ? plates.title->width : 0);
  return {m_walking ? m_destination : position().x, width / 2};
}

void Walker::liftPlate(float rise, bool showsTitle, bool shown) {
  m_lift = rise;
  m_head.setPositionY(m_headY + rise);
  m_head.setVisible(shown);
  if (m_title) m_title->setVisible(showsTitle);
}

Rect Walker::localBounds() const { return m_skeleton->boundingBox(); }

// A distance of 500 units takes 2 seconds.
Seconds Walker::timeTo(float x) const { return std::abs(x - position().x) * kDelayTime; }

void Walker::face(float x) { m_skeleton->setScaleX(x > position().x ? 1 : -1); }

void Walker::walkTo(float x, std::function<void()> onArrival) {
  // An earlier walk is dropped along with its onArrival, which then does not run.
  stopAction(m_walk);
  face(x);
  m_destination = x;
  // A new goal on the way leaves the run animation going instead of starting it over.
  if (!std::exchange(m_walking, true)) playMotion();
  const auto arrive = [this, onArrival = std::move(onArrival)] {
    // Cleared before onArrival is called, so that the callback may itself start the next walk.
    m_walking = false;
    playMotion();
    if (onArrival) onArrival();
  };
  m_walk = runAction(act::sequence(act::moveTo(timeTo(x), {x, position().y}), act::call(arrive)));
}

// Stops on the spot without calling onArrival; stand then goes by the position again.
void Walker::halt() {
  stopAction(m_walk);
  if (std::exchange(m_walking, false)) playMotion();
}

void Walker::playMotion() {
  using namespace UiHelperMgr;
  m_skeleton->setAnimation(
      kFigureTrack, m_walking ? fmt::format("run_{}", GUN_SKIN_NAME(m_gun)) : IDLE_ANIMATION_NAME(m_gun),
      true);
}

}  // namespace dusk
