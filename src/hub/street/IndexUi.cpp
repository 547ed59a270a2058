#include "hub/street/IndexUi.h"

#include <algorithm>
#include <ranges>

#include "core/config/Screen.h"
#include "core/effects/ActionUtil.h"
#include "core/global/ListenerEvent.h"
#include "core/global/Timers.h"
#include "engine/layout/Layout.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "hub/navigation/NavigationMgr.h"
#include "hub/scene/IndexScene.h"
#include "hub/scene/IndexState.h"
#include "hub/street/StreetNpc.h"
#include "hub/street/Walker.h"

namespace dusk {
namespace {

constexpr const char* kBackgrounds[] = {"resource/image/IndexScene/bg1.png",
                                        "resource/image/IndexScene/bg2.png"};

// Places are in the background's pixels.
// The buttons down the hub's sides, which names and bubbles in the street keep clear of.
constexpr const char* kSideButtons[] = {"Button_huodong", "Button_activity", "Button_mail", "Button_shop",
                                        "Button_strong",  "Button_gobattle", "Button_chat"};
constexpr float kNpcY = 220;
constexpr float kPortalY = 280;
constexpr float kPortalInset = 50;
constexpr float kPortalScale = 1.2f;
constexpr int kPortalFrames = 57;
constexpr Seconds kPortalFrameTime = 0.04;

constexpr Seconds kWalkerStagger = 0.01;
constexpr int kShortestRoamPause = 4;
constexpr int kLongestRoamPause = 6;
constexpr int kRoamMargin = 100;
// Where the passers-by stand at first, from the street's left; and the room that they keep between names.
constexpr int kFirstLeftmost = 220;
constexpr int kFirstRightmost = 2000;
constexpr float kStandGap = 8;
constexpr Seconds kBubbleTime = 5;
constexpr float kPlateGap = 2;  // between the lines of lifted names

Random& random() { return Director::getInstance().random(); }

}  // namespace

IndexUi::IndexUi(IndexScene& hub, bool moveHero) : m_hub(hub) {
  setName("UiBgLayer");
  addBackground();
  addPortal();
  addNpcs();
  listenForTaps();
  enableFrameUpdates();
  performWithDelay(*this, IndexState::updateState, 0);
  schedule(
      *this, [this] { showNextBubble(); }, kBubbleTime);

  // Dressing a figure takes a while, so they come over several frames.
  for (int i = 1; const HubWalker& record : Data::getInstance().getPasserbysData()) {
    performWithDelay(
        *this, [this, record, moveHero] { addWalker(record, moveHero); }, kWalkerStagger * i++);
  }
  listen(ListenerEvent::UPDATE_INDEX_HERO_SPINE_VISIBLE, [this](const Event&) { showHero(true); });
}

void IndexUi::addBackground() {
  const ScopedPixelFormat format(PixelFormat::RGB565);
  for (const char* image : kBackgrounds) {
    Sprite& part = addChild(make<Sprite>(image), -1);
    m_bgScale = Screen::height() / part.contentSize().height;
    part.setAnchor({0, 0});
    part.setScale(m_bgScale);
    part.setPositionX(width());
    setContentSize({part.boundingBox().right(), Screen::height()});
  }
}

void IndexUi::addPortal() {
  m_portal = &addChild(ActionUtil::SequenceFrame("interface/actionFile/bt_point.plist",
                                                 "point_actionFile%d.png", kPortalFrames, kPortalFrameTime));
  m_portal->setName("portal");
  m_portal->setScale(kPortalScale * m_bgScale);  // with the frame that the background draws around it
  m_portal->setPosition(Vec2{width(), 0} + getScaleSize({-kPortalInset, kPortalY}));
  m_hub.skeleton_button["instance"] = {
      m_portal, [](auto) { NavigationMgr::getInstance().jumpToLayer(FuncType::Point); }};
}

void IndexUi::addNpcs() {
  for (const NpcPost& post : npcPosts()) {
    StreetNpc& npc = add<StreetNpc>(post);
    npc.setPosition(getScaleSize({post.x, kNpcY}));
    m_npcs.emplace_back(&npc);
    m_hub.skeleton_button[std::string(post.key)] = {&npc, [&post](std::optional<int> tab) {
                                                      NavigationMgr::getInstance().jumpToLayer(
                                                          post.opens, {.fromNpc = true, .tab = tab});
                                                    }};
  }
}

StreetNpc& IndexUi::npc(std::string_view key) const {
  for (const auto& npc : m_npcs) {
    if (npc->post().key == key) return *npc;
  }
  throw std::invalid_argument("the street has no NPC " + std::string(key));
}

void IndexUi::addWalker(const HubWalker& record, bool moveHero) {
  Walker& walker = addChild(make<Walker>(record), record.tag);
  walker.setPosition(getScaleSize({record.x, record.y}));
  if (!record.IsRole) {
    // One who would stand on another's name steps aside at once.
    const auto streetX = [this](int x) {
      return static_cast<int>(getScaleSize({static_cast<float>(x), 0}).x);
    };
    walker.setPositionX(nearestStand(standsBesides(walker), walker.stand(), streetX(kFirstLeftmost),
                                     streetX(kFirstRightmost), kStandGap));
    schedule(
        walker, [this, &walker] { NpcMove(walker); },
        random().between(kShortestRoamPause, kLongestRoamPause));
    return;
  }
  m_hero = &walker;
  Widget& ring = m_hub.layout().get("heroCirlcleEffect_FileNode");
  ring.moveToParent(walker);
  ring.setZOrder(-1);
  ring.setPosition(0, 0);
  ring.setVisible(true);
  placeHero(moveHero);
}

void IndexUi::NpcMove(Walker& walker) const {
  if (random().upTo(2) != 1) return;
  walker.walkTo(pickStand(standsBesides(walker), walker.stand().reach, kRoamMargin,
                          static_cast<int>(width()) - kRoamMargin, kStandGap, random()));
}

std::vector<Stand> IndexUi::standsBesides(const Walker& walker) const {
  std::vector<Stand> stands;
  for (Node* child : children()) {
    const auto* other = dynamic_cast<const Walker*>(child);
    if (other && other != &walker) stands.push_back(other->stand());
  }
  return stands;
}

// The NPCs take turns with their first line, then their second. There are as many rounds as NPCs, so the last
// rounds are silent.
void IndexUi::showNextBubble() {
  const int count = static_cast<int>(m_npcs.size());
  const int tick = m_bubbleTicks++;
  StreetNpc& speaker = *m_npcs[tick % count];
  const std::string line = npcLine(speaker.post(), tick / count % count + 1);
  if (line.empty()) return;
  for (const auto& npc : m_npcs) npc->hush();
  speaker.say(line);
}

void IndexUi::onFrame(Seconds) { arrangePlates(); }

// The hero's plate stays in its place; behind it, the nearer figure keeps the lower place.
void IndexUi::arrangePlates() {
  std::vector<Walker*> walkers;
  if (m_hero && m_hero->isVisible()) walkers.push_back(m_hero.get());
  for (Node* child : children() | std::views::reverse) {
    auto* walker = dynamic_cast<Walker*>(child);
    if (walker && walker != m_hero.get() && walker->isVisible()) walkers.push_back(walker);
  }
  if (walkers.empty()) return;

  std::vector<NamePlate> plates;
  for (const Walker* walker : walkers) plates.push_back(walker->plate());
  std::vector<Rect> npcNames;
  for (const auto& npc : m_npcs) npcNames.push_back(npc->nameRect());
  const float line = plates.front().name.height + kPlateGap;
  const std::vector<PlateLift> lifts = liftPlates(plates, npcNames, line);
  // A name that passes under the hub's buttons goes out of sight with its walker.
  const std::vector<Rect> buttons = buttonColumns();
  const auto underButtons = [&](const Rect& rect) {
    return std::ranges::any_of(buttons, [&](const Rect& button) { return button.intersects(rect); });
  };
  for (std::size_t i = 0; i < walkers.size(); ++i) {
    const float rise = lifts[i].lines * line;
    const auto lifted = [rise](Rect rect) {
      rect.y += rise;
      return rect;
    };
    const bool shown = !underButtons(lifted(plates[i].name));
    const bool titleClear = !plates[i].title || !underButtons(lifted(*plates[i].title));
    walkers[i]->liftPlate(rise, lifts[i].showsTitle && shown && titleClear, shown);
  }
  const Rect screen = toWorld().inverse().apply(Rect{0, 0, Screen::width(), Screen::height()});
  for (const auto& npc : m_npcs) {
    npc->showName(!underButtons(npc->nameRect()));
    npc->keepBubbleClear(screen, buttons);
  }
}

// The columns of buttons at the hub's sides, in the street's units. The lower row and the top bar lie clear
// of the heads.
std::vector<Rect> IndexUi::buttonColumns() const {
  std::vector<Rect> rects;
  const Transform fromWorld = toWorld().inverse();
  for (const char* name : kSideButtons) {
    const Node* button = m_hub.layout().find(name);
    if (!button || !button->isShown()) continue;
    rects.push_back(fromWorld.apply(button->worldRect()));
  }
  return rects;
}

void IndexUi::updateHeroLv() {
  const UserRecord& user = Data::getInstance().userList;
  if (m_hero) m_hero->setHead(user.Lv, user.Name, user.Title);
}

void IndexUi::rebuildHero() {
  if (m_hero) m_hero->dress(std::nullopt);
}

}  // namespace dusk
