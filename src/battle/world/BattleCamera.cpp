/*
 * Slides the world view to hold the hero at a fixed point of the screen, within the limits of the
 * map, and moves the background at a pace of its own. Each followed frame steps m_offset, adds a
 * share of this node's own position, which the shake moves, and places the background last,
 * because that reads the view's final position.
 */
#include "battle/world/BattleCamera.h"

#include "battle/hero/Hero.h"
#include "battle/world/GameTools.h"
#include "core/effects/ActionUtil.h"
#include "engine/base/ContentPaths.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace dusk {
namespace {

constexpr float kGlidePerFrame = 12;
// The usual shake is for explosions; a gun shakes the view ten times a second.
constexpr float kRecoilShare = 0.35f;
constexpr std::string_view kTiledBackground = "scene_bg_4";

Vec2 screenExtent() { return {ConstScreenScaleWidth(), ConstScreenScaleHeight()}; }

Sprite& addPicture(Node& parent, const std::string& file, float x) {
  auto& picture = parent.add<Sprite>(file);
  picture.setAnchor({0, 0});
  picture.setPositionX(x);
  return picture;
}

}  // namespace

BattleCamera::BattleCamera(Node& view, Size mapSize, Node& root, std::string_view background)
    : m_view(view), m_mapSize(mapSize) {
  createBg(root, background);
  // Without glide, so that the view starts on the hero instead of sliding there. The background
  // must exist by now, as this call places it too.
  followHero(false);
  enableFrameUpdates();
}

// A wide picture may come in two halves.
void BattleCamera::createBg(Node& root, std::string_view name) {
  m_background = &root.addChild(make<Node>(), -1);
  if (name.empty()) return;
  // Applies to the textures loaded in this scope. The format has no alpha, which a picture behind
  // everything else can do without.
  const ScopedPixelFormat opaque(PixelFormat::RGB565);
  const std::string stem = fmt::format("map/{}", name);
  const bool tiled = name == kTiledBackground;
  Sprite& first =
      addPicture(*m_background, stem + (!tiled && assetExists(stem + "_1.png") ? "_1.png" : ".png"), 0);
  if (tiled) first.setRepeating(m_mapSize);
  m_backgroundSize = first.contentSize();
  // The first half's width is where the second begins, and then grows to the sum: 1000 and 800
  // give 1800.
  if (!tiled && assetExists(stem + "_2.png"))
    m_backgroundSize.width +=
        addPicture(*m_background, stem + "_2.png", m_backgroundSize.width).contentSize().width;
}

// On a map smaller than the screen, the upper and right edges meet.
Vec2 BattleCamera::keepInMap(Vec2 offset) const {
  // The offset runs from this up to 0: a screen 960 wide on a map of 2400 allows -1440 to 0.
  const Vec2 lowest = screenExtent() - m_mapSize.extent();
  return {std::max(std::min(offset.x, 0.f), lowest.x), std::max(std::min(offset.y, 0.f), lowest.y)};
}

void BattleCamera::followHero(bool glide) {
  const Hero* hero = GameTools::getInstance().getHero();
  if (!hero) return;
  Vec2 move = ConstScreenCamera() / GameScale - hero->position() - m_offset;
  // Only the sideways move is limited; a jump or a fall is caught up with in one frame.
  if (glide) move.x = std::clamp(move.x, -kGlidePerFrame, kGlidePerFrame);
  m_offset = keepInMap(m_offset + move);
  // The shake goes into the drawn position and not into m_offset, so it can't add up over the
  // frames. The second clamp keeps it from showing what lies beyond the map.
  m_view.setPosition(keepInMap(m_offset + position() * kRecoilShare));
  placeBackground();
}

// It crosses its own spare width while the view crosses the map's.
void BattleCamera::placeBackground() {
  if (!m_background || m_backgroundSize.width <= 0) return;
  const Vec2 screen = screenExtent();
  const Vec2 picture = m_backgroundSize.extent();
  // Enlarges but never shrinks: a picture of 800 by 640 on a screen of 960 by 640 is scaled by
  // 1.2.
  const float cover = std::max({1.f, screen.x / picture.x, screen.y / picture.y});
  const Vec2 spare = picture * cover - screen;
  const Vec2 travel = m_mapSize.extent() - screen;
  // A spare width of 480 over a travel of 1440 gives a third, so a view at -1440 puts the picture
  // at -480, edge on edge. A map no wider than the screen has no travel to divide by.
  const float paceX = travel.x > 0 ? spare.x / travel.x : 0;
  const float paceY = travel.y > 0 ? std::min(spare.y / travel.y, 1.f) : 0;
  m_background->setScale(cover);
  m_background->setPosition(m_view.position() * Vec2{paceX, paceY});
}

void BattleCamera::shake() {
  // A shake that is still running is left to finish, so quick shots don't pile theirs up.
  if (runningActionCount() == 0) ActionUtil::shakeScreen(*this);
}

void BattleCamera::onFrame(Seconds) {
  if (m_following) followHero(true);
}

void BattleCamera::onCleanup() {
  // The background is a child of the root and wouldn't go with this node.
  if (m_background) m_background->removeFromParent();
}

}  // namespace dusk
