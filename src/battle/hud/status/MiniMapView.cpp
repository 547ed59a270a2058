/*
 * Draws the level at a sixteenth of its size, with floors and units on separate draw nodes. The
 * floors are filled once at construction, while a repeating timer clears and redraws the units
 * from the lists of `MonsterFactory`. `create` builds the view first, because its size, taken from
 * the level, decides the size of the background and the place of the pause button.
 */
#include "battle/hud/status/MiniMapView.h"

#include <glm/common.hpp>

#include "battle/unit/MonsterBase.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "battle/world/MonsterFactory.h"
#include "core/global/Timers.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "engine/tilemap/TileMap.h"
#include "engine/widget/ImageView.h"

namespace dusk {
namespace {

constexpr float kTile = 32;
constexpr float kPixelsPerTile = 2;
// 2 / 32 = 1/16, so a level 3200 wide gives a map 200 wide.
constexpr float kScale = kPixelsPerTile / kTile;
constexpr Seconds kRefresh = 0.05;
constexpr float kBossLightScale = 0.9f;

constexpr Vec2 kPlaceInBackground{7, 8};
constexpr Vec2 kBackgroundMargins{15, 16};
// From the panel's upper right corner; the pause button keeps the map's width away too.
constexpr Vec2 kBackgroundInset{5, 8};
constexpr Vec2 kPauseInset{20, 28};

constexpr Color kPlayer{255, 255, 0};
constexpr Color kPartner{0, 255, 0};
constexpr Color kMonster{255, 0, 0};

// Rounds down to a whole tile before scaling: (100, 70) lies in tile (3, 2) and gives (6, 4).
Vec2 snapToTile(Vec2 levelPoint) { return glm::floor(levelPoint / kTile) * kPixelsPerTile; }

// The corner is snapped and then moved one tile right and up, while the size is scaled without
// rounding. A body of 40 by 60 at (100, 70) has its corner at (80, 40), in tile (2, 1), which
// gives a box at (6, 4) of 2.5 by 3.75.
Rect boxOf(const MonsterBase& unit) {
  const Size body{unit.config.bodyW, unit.config.bodyH};
  return {snapToTile(unit.position() - body.center()) + kPixelsPerTile,
          Size(body.width * kScale, body.height * kScale)};
}

}  // namespace

MiniMapView& MiniMapView::create(Widget& rootPanel) {
  auto& background = rootPanel.get<ImageView>("Image_MiniMapBg");
  // The cast is to a reference, so a map that is no `TileMap` throws `std::bad_cast` here.
  auto& view = background.add<MiniMapView>(dynamic_cast<TileMap&>(GameTools::getInstance().map().map()));
  view.setPosition(kPlaceInBackground);

  const Vec2 corner = rootPanel.contentSize().extent();
  const Vec2 outer = view.contentSize().extent() + kBackgroundMargins;
  background.setFixedSize({outer.x, outer.y});
  background.setAnchor({1, 1});
  background.setPosition(corner - kBackgroundInset);
  rootPanel.get("Button_Pause").setPosition(corner - kPauseInset - Vec2(view.contentSize().width, 0));
  return view;
}

MiniMapView::MiniMapView(const TileMap& level)
    : m_floorDrawer(add<DrawNode>()),
      m_heroDrawer(add<DrawNode>()),
      m_bossLight(add<Sprite>("boss_light.png")) {
  m_heroDrawer.setName("heroDrawer");
  m_bossLight.setName("spr_bossLight");
  m_bossLight.setScale(kBossLightScale);
  m_bossLight.setVisible(false);
  setContentSize({level.contentSize().width * kScale, level.contentSize().height * kScale});
  // The content size has to be set by now, as rectangular floors are clipped to the view's bounds.
  updateFloor(level);
  const auto refresh = [this] { update(); };
  StartNodeTimer(*this, refresh, kRefresh);
}

void MiniMapView::updateFloor(const TileMap& level) {
  for (const MapObject& floor : level.objects("floor")) {
    // An object without polyline points is a plain rectangle.
    if (floor.polylinePoints.empty()) {
      const Rect box{snapToTile({floor.x, floor.y}), Size(floor.width * kScale, floor.height * kScale)};
      m_floorDrawer.fillRect(box.intersection(localBounds()), kBlack);
      continue;
    }
    // Polyline offsets count downwards while the level's y grows upwards, hence the subtraction of
    // y below: a floor at y 320 with an offset of 64 gives 256 / 16 = 16. These corners are scaled
    // without snapping.
    std::vector<Vec2> corners;
    for (const Vec2& offset : floor.polylinePoints)
      corners.push_back(Vec2(floor.x + offset.x, floor.y - offset.y) * kScale);
    m_floorDrawer.fillPolygon(corners, kBlack);
  }
}

void MiniMapView::update() {
  const MonsterFactory& units = MonsterFactory::getInstance();
  m_heroDrawer.clear();
  for (const MonsterBase* hero : units.getHeros())
    m_heroDrawer.fillRect(boxOf(*hero), hero->isPlayer() ? kPlayer : kPartner);

  // Switched off first, so the light goes out at the next refresh once no living boss is found.
  // There is one light: with several bosses it marks the last in the list.
  m_bossLight.setVisible(false);
  for (const MonsterBase* monster : units.getMonsters()) {
    if (!monster->alive) continue;
    if (monster->monsterType == Monster_Type::Boss) {
      m_bossLight.setPosition(boxOf(*monster).center());
      m_bossLight.setVisible(true);
    } else {
      m_heroDrawer.fillRect(boxOf(*monster), kMonster);
    }
  }
}

}  // namespace dusk
