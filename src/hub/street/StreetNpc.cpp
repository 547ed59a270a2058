/*
 * Builds a street NPC from its row in kPosts: an animated figure with a shadow, a name, a status
 * mark and, at times, a speech bubble. The name, mark and bubble are all placed from one height,
 * taken from the figure when the NPC is made. A timer queues short runs of other animations
 * between stretches of idling. The street calls say() and hush() to pass the word around, and
 * keepBubbleClear() each frame to slide an open bubble sideways.
 */
#include "hub/street/StreetNpc.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "core/figures/Skeletons.h"
#include "core/global/Timers.h"
#include "core/state/Tables.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/render/ClipNode.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/ImageView.h"

namespace dusk {
namespace {

constexpr const char* kSparring = "attack idle idle attack3 idle idle idle attack5 idle";
// The street adds its NPCs in this order, and they speak in it too. The number after the key is
// both the id that npcPost() looks for and the key into the Npc table, so it need not follow the
// order: "training" comes third with 5.
constexpr NpcPost kPosts[] = {
    {"task", 1, 1800, FuncType::Task, 10,
     "idle idle idle2 idle2 attack idle idle idle idle2 idle2 attack2 idle idle idle2 attack3 idle idle "
     "idle2 "
     "attack4"},
    {"arsenal", 2, 1500, FuncType::Arsenal, 7,
     "idle idle idle2 idle idle attack2 idle idle idle2 idle idle attack4", 10},
    {"training", 5, 1150, FuncType::TrainingCamp, 7, kSparring},
    {"pvp", 3, 800, FuncType::Pvp, 7, kSparring},
    {"army", 4, 500, FuncType::Army, 7, "idle idle idle attack idle idle idle attack2 idle idle idle idle2",
     25},
};

constexpr float kFigureScale = 0.65f;
constexpr float kHeadroom = 14;
constexpr float kNameDrop = 10;
constexpr TextStyle kNameStyle{
    .size = 18, .color = Color::hex(0xffe9a8), .outline = 2, .outlineColor = Color::hex(0x1b1526)};

constexpr float kMarkRise = 12;
constexpr int kMarkFrames = 12;
constexpr Vec2 kMarkBob{0, 15};
constexpr Seconds kMarkBobTime = 0.7;
constexpr int kReadyStatus = 3;

constexpr Vec2 kBubbleOffset{-22, 14};  // of its lower right corner, from the top of the NPC
constexpr Vec2 kBubbleTextShift{0, 8};  // the tail takes the bottom of the picture
constexpr Size kBubbleTextBox{170, 100};
constexpr Seconds kBubbleReveal = 0.2;
constexpr TextStyle kBubbleStyle{
    .size = 16, .color = Color::hex(0x1b1526), .align = HAlign::Center, .verticalAlign = VAlign::Center};

// Spaces go from the role only: "Task Giver" and "Old Tom" give "TaskGiver:Old Tom".
std::string nameOf(const NpcRow& row) {
  std::string role = row.TypeName;
  std::erase(role, ' ');
  return fmt::format("{}:{}", role, row.Name);
}

}  // namespace

std::span<const NpcPost> npcPosts() { return kPosts; }

// The id must belong to a row of kPosts, as the result of the search is used unchecked.
const NpcPost& npcPost(DataHelper::NPC_NOTIC npc) {
  return *std::ranges::find(kPosts, static_cast<int>(npc), &NpcPost::row);
}

Owned<SkeletonNode> createNpcFigure(const NpcPost& post, float scale) {
  auto figure = UiHelperMgr::createSpineSkeleton(fmt::format("interface/npc/{}/skeleton", post.key), scale);
  figure->setAnimation(0, "idle", true);
  return figure;
}

// Lines count from 1 to 3. Other numbers give an empty string, which the street takes as a silent
// turn.
std::string npcLine(const NpcPost& post, int line) {
  const NpcRow& row = tables().Npc.at(post.row);
  const std::array lines{&row.Language1, &row.Language2, &row.Language3};
  return line >= 1 && line <= std::ssize(lines) ? *lines[line - 1] : "";
}

// m_height is worked out from m_figure, so the class has to declare the figure first. With a
// figure 200 high and a labelDrop of 25 it is 200 + 14 - 25 = 189, and the name sits at 179.
StreetNpc::StreetNpc(const NpcPost& post)
    : m_post(post),
      m_figure(addChild(createNpcFigure(post, kFigureScale))),
      m_height(localBounds().top() + kHeadroom - post.labelDrop) {
  setName(fmt::format("npc_{}", post.key));
  add<Sprite>("shadow_IndexScene.png").setZOrder(-1);

  m_name = &add<Label>(nameOf(tables().Npc.at(post.row)), kNameStyle);
  m_name->setName("npcName");
  m_name->setAnchor({0.5f, 0});
  m_name->setPositionY(m_height - kNameDrop);

  m_mark = &add<Layout>("IndexNpcAction.csb");
  m_mark->setName("npcTopIcon");
  m_mark->setAnchor({0.5f, 0});
  m_mark->setPosition(0, m_height + kMarkRise);
  m_mark->setVisible(false);
  m_mark->timeline().play(0, kMarkFrames, Play::Loop);
  // The two moves cancel out, so the mark does not drift however long it bobs.
  m_mark->runAction(
      act::forever(act::sequence(act::moveBy(kMarkBobTime, kMarkBob), act::moveBy(kMarkBobTime, -kMarkBob))));

  // Held at 0, because animations that startIdleBreak() did not count can end as well.
  m_figure.animationEnded.connect(
      *this, [this](int, const std::string&) { m_queuedAnimations = std::max(m_queuedAnimations - 1, 0); });
  schedule(
      *this, [this] { startIdleBreak(); }, post.breakEvery);
}

Rect StreetNpc::localBounds() const { return m_figure.boundingBox(); }

// In the street's units, so that it can be compared with the walkers' plates.
Rect StreetNpc::nameRect() const { return toParent().apply(m_name->boundingBox()); }

void StreetNpc::showName(bool shown) { m_name->setVisible(shown); }

void StreetNpc::keepBubbleClear(const Rect& visible, std::span<const Rect> covered) {
  if (!m_bubble) return;
  const auto* picture = m_bubble->children().empty() ? nullptr : m_bubble->children().front();
  if (!picture) return;
  // Where it stands without a shift, in the street's units.
  const Vec2 corner = Vec2{0, m_height} + kBubbleOffset - Vec2{picture->contentSize().width, 0};
  // Uses the picture's full size, as the window around it is still growing during the reveal, and
  // the unshifted place, so that the last frame's shift does not feed into this one.
  Rect rect = toParent().apply(Rect{corner, picture->contentSize()});
  // The least slide that leaves it whole on the screen and clear of every cover, else just whole on the
  // screen.
  std::vector<float> slides{0, visible.x - rect.x, visible.right() - rect.right()};
  // Each cover offers two slides, to just left and just right of it. A bubble from 20 to 150 and a
  // cover from 0 to 60 give -150 and 40.
  for (const Rect& cover : covered)
    slides.insert(slides.end(), {cover.x - rect.right(), cover.right() - rect.x});
  // Shortest first, in either direction, so the first slide that fits is the least.
  std::ranges::sort(slides, {}, [](float slide) { return std::abs(slide); });
  const auto fits = [&](float slide, bool clear) {
    Rect moved = rect;
    moved.x += slide;
    if (moved.x < visible.x || moved.right() > visible.right()) return false;
    return !clear ||
           std::ranges::none_of(covered, [&](const Rect& cover) { return moved.intersects(cover); });
  };
  auto chosen = std::ranges::find_if(slides, [&](float slide) { return fits(slide, true); });
  if (chosen == slides.end())
    chosen = std::ranges::find_if(slides, [&](float slide) { return fits(slide, false); });
  // A bubble wider than the screen fits nowhere and stays unshifted.
  const float shift = chosen == slides.end() ? 0 : *chosen;
  // The shift is in street units but the position in the NPC's own, hence the division: 30 at a
  // scale of 1.5 becomes 20. It is set from the fixed offset, not added to the current place.
  m_bubble->setPositionX(kBubbleOffset.x + shift / scaleX());
}

// Skipped while the last one plays, so that the queue cannot grow without end.
void StreetNpc::startIdleBreak() {
  if (m_queuedAnimations > 0) return;
  m_queuedAnimations = 1;  // the looping idle, which gives way first
  for (const auto name : std::views::split(m_post.idleBreak, ' ')) {
    m_figure.addAnimation(0, std::string_view(name.begin(), name.end()), false);
    // The nine names of kSparring bring the count to 10, and the next break waits until as many
    // animations have ended.
    ++m_queuedAnimations;
  }
  // Not counted, since it loops until the next break, which then counts it as the one that gives
  // way.
  m_figure.addAnimation(0, "idle", true);
}

// Below 1 the mark is hidden; above kReadyStatus it shows with the pictures it already has.
void StreetNpc::showStatus(int status) {
  m_mark->setVisible(status >= 1);
  if (status < 1 || status > kReadyStatus) return;
  m_mark->get<ImageView>("Image_2").setImage(fmt::format("icon_npc_status{}_IndexScene.png", status));
  if (status != kReadyStatus) return;
  for (const char* backdrop : {"Image_1", "Image_3"}) {
    m_mark->get<ImageView>(backdrop).setImage("icon_npc_bg2_IndexScene.png");
  }
}

void StreetNpc::say(const std::string& line) {
  hush();
  ClipRect& window = add<ClipRect>(Size{});
  m_bubble = &window;
  window.setName("bubble");
  // Holds the lower right corner still while the window grows from nothing. The picture stands on
  // the window's bottom edge, so it is uncovered from the bottom up.
  window.setAnchor({1, 0});
  window.setPosition(Vec2{0, m_height} + kBubbleOffset);
  Sprite& bubble = window.add<Sprite>("kuang_Npc_IndexScene.png");
  bubble.setAnchor({0, 0});

  const Size size = bubble.contentSize();
  const auto reveal = [size](Node& node) -> act::Apply {
    return [&node, size](float progress) { node.setContentSize({size.width, size.height * progress}); };
  };
  // The text comes only after the reveal, as a child of the picture, so it leaves with the bubble.
  window.runAction(act::sequence(act::tween(kBubbleReveal, reveal), act::call([&bubble, size, line] {
                                   Label& text = bubble.add<Label>(line, kBubbleStyle);
                                   text.setBox(kBubbleTextBox);
                                   text.setPosition(size.center() + kBubbleTextShift);
                                 })));
}

// Nothing here resets m_bubble: the checks on it count on its reading as null once the bubble is
// gone.
void StreetNpc::hush() {
  if (m_bubble) m_bubble->removeFromParent();
}

}  // namespace dusk
