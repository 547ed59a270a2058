/*
 * Reveals the rows of a ranking page one after another through timed actions on a shared runner.
 * Background and texts fade in first and the buttons next, while the medal pops in on a schedule
 * of its own. For ranks 1 to 3 the medal also sets off a burst and, after a delay, an endless
 * masked light with a twinkling star. The delayed steps hold handles and test them, since a row's
 * nodes may be gone before their turn.
 */
#include <fmt/core.h>

#include <array>

#include "core/global/Timers.h"
#include "engine/action/Actions.h"
#include "engine/render/ClipNode.h"
#include "engine/widget/Widget.h"
#include "ui/effects/PvpLayerHelper.h"

namespace dusk::PvpLayerHelper {
namespace {

using Nodes = std::vector<Handle<Node>>;

constexpr Seconds kRowStep = 0.2;
constexpr Seconds kFadeTime = 0.2;
constexpr Seconds kFirstMedal = 0.5;
constexpr Seconds kMedalStep = 0.3;
constexpr Seconds kSweepTime = 0.8;
constexpr int kFaintText = 49;
constexpr int kFaintBackground = 61;
constexpr int kAboveBurst = 10;
constexpr Vec2 kBurstOffset{-37, -45};
constexpr Vec2 kStarOffset{-7, 28};
constexpr const char* kSweepName = "rankSweep";

// `place` is part of the image names, `delay` is the wait before the first sweep, and `pause` the
// wait between two sweeps.
struct Shine {
  std::string_view place;
  Seconds delay;
  Seconds pause;
};
// Must stay in rank order, since shineOf() takes rank - 1 as the index; other ranks get no shine.
constexpr std::array<Shine, 3> kShines{{{"first", 0, 1.1}, {"second", 0.7, 1.6}, {"third", 1, 2}}};

const Shine* shineOf(int rank) {
  return rank >= 1 && rank <= std::ssize(kShines) ? &kShines[static_cast<std::size_t>(rank - 1)] : nullptr;
}

// The nodes come back as handles in the same order, so a later step can skip those that are gone.
// A null pointer is tolerated.
Nodes hideAll(const std::vector<Node*>& nodes) {
  for (Node* node : nodes)
    if (node) node->setVisible(false);
  return {nodes.begin(), nodes.end()};
}

void fadeIn(Node& node, int fromOpacity) {
  node.setVisible(true);
  node.setOpacity(fromOpacity);
  node.runAction(act::fadeIn(kFadeTime));
}

void removeSweep(Node& cell) {
  if (Node* sweep = cell.findByName(kSweepName)) sweep->removeFromParent();
}

void addSweep(Node& medal, const Shine& shine) {
  const float width = medal.contentSize().width;
  auto& sweep = medal.addChild(make<Node>(), kAboveBurst);
  sweep.setName(kSweepName);
  sweep.setPosition(medal.contentSize().center());

  auto& clip = sweep.add<ClipNode>(make<Sprite>(fmt::format("Pic_{}Bg_rankListLayer.png", shine.place)));
  clip.setScale(1.5f);
  clip.setAlphaThreshold(0.05f);
  auto& star = sweep.add<Sprite>("Pic_xingxing_rankListLayer.png");
  star.setPosition(kStarOffset);
  star.setVisible(false);

  auto& light = clip.add<Sprite>(fmt::format("Pic_{}Light_rankListLayer.png", shine.place));
  light.setPosition(-width, 0);
  // The references hold because this runs as an action of `light`, and `star` hangs under the same
  // sweep node.
  const auto jumpBack = [&light, &star, width] {
    light.setPosition(-width, 0);
    createStarEffect(star);
  };
  // The path is in the clip's own units: with a medal 100 wide and a light 40 wide, the light goes
  // from -100 by 190 to 90. It then jumps back, sets off the star and waits out the pause.
  light.runAction(
      act::forever(act::sequence(act::moveBy(kSweepTime, {1.5f * width + light.contentSize().width, 0}),
                                 act::call(jumpBack), act::delay(shine.pause))));
}

void addBurst(Node& cell, Node& medal) {
  auto burst = createBoomEffect();
  if (!burst) return;
  burst->setAnchor({0, 0});
  burst->setScale(0.6f);
  // The medal's place is taken through world coordinates, because the burst is positioned in the
  // space of the cell.
  burst->setPosition(cell.worldToLocal(medal.worldPosition()) + kBurstOffset);
  cell.addChild(std::move(burst));
  // The burst has just been added to the cell, so the medal is raised to stay in front of it.
  medal.setZOrder(kAboveBurst);
}

void popMedal(Node& runner, Handle<Node> cell, Handle<Node> medal, const Shine* shine) {
  if (!cell || !medal) return;
  medal->setVisible(true);
  // Runs as an action of the medal itself, so only the cell needs a test.
  const auto burst = [=] {
    if (shine && cell) addBurst(*cell, *medal);
  };
  medal->runAction(act::sequence(act::scaleTo(0.1, 0.65f), act::call(burst), act::scaleTo(0.025, 0.7f)));

  // The old sweep goes even when there is no new one, so a cell that is used again for rank 4
  // loses its light.
  removeSweep(*cell);
  if (!shine) return;
  const auto sweep = [=] {
    if (!cell || !medal) return;
    // Up to a second has passed since the first removal, and another reveal of this cell may have
    // added a sweep by then.
    removeSweep(*cell);
    addSweep(*medal, *shine);
  };
  performWithDelay(runner, sweep, shine->delay);
}

}  // namespace

std::string medalImage(int rank) { return fmt::format("Pic_medal{}_rankListLayer.png", rank); }

void createRankEffect(Node& runner, const RankRow& row) {
  // The cell is dereferenced at once and must not be null, unlike the medal and the entries of the
  // two lists.
  const Handle<Node> cell = row.cell;
  const Handle<Node> background = &getWidget<Node>(*cell, "cellBg_Image");
  hideAll({background.get(), row.medal});

  // The capture calls hideAll(), so the texts vanish now and not when the row's turn comes. The
  // same holds for the buttons below.
  const auto showRow = [cell, background, texts = hideAll(row.fadeNodes)] {
    if (!background) return;
    cell->setVisible(true);
    fadeIn(*background, kFaintBackground);
    background->setScaleX(0.6f);
    background->runAction(act::scaleTo(kFadeTime, 1));
    for (const auto& text : texts)
      if (text) fadeIn(*text, kFaintText);
  };
  const auto showButtons = [buttons = hideAll(row.buttons), onShown = row.onButtonShown] {
    for (const auto& button : buttons) {
      if (!button) continue;
      fadeIn(*button, kFaintText);
      if (onShown) onShown(*button);
    }
  };
  // The third row has 2 before it: it appears after 0.4 s, its buttons at 0.6 s, and its medal at
  // 0.5 + 2 * 0.3 = 1.1 s.
  const int before = row.index - 1;
  runner.runAction(act::sequence(act::after(before * kRowStep, showRow), act::after(kFadeTime, showButtons)));

  const auto showMedal = [&runner, cell, medal = Handle(row.medal), shine = shineOf(row.rank)] {
    popMedal(runner, cell, medal, shine);
  };
  if (row.medal) performWithDelay(runner, showMedal, kFirstMedal + before * kMedalStep);
}

void createStarEffect(Node& star) {
  star.stopAllActions();
  star.setScale(1.2f);
  star.setRotation(-21);
  // The twinkle ends tilted and at opacity 95, which would carry over to the next one. The star is
  // already hidden here, so the jump back is not seen.
  const auto reset = [&star] {
    star.setScale(1);
    star.setRotation(0);
    star.setOpacity(255);
  };
  star.runAction(
      act::sequence(act::show(), act::spawn(act::scaleTo(0.2, 1.4f), act::rotateTo(0.2, 0)), act::delay(0.1),
                    act::spawn(act::fadeTo(0.2, 95), act::scaleTo(0.2, 1.2f), act::rotateTo(0.2, 3.6f)),
                    act::hide(), act::call(reset)));
}

}  // namespace dusk::PvpLayerHelper
