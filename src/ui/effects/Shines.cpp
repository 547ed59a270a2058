/*
 * Adds lasting lights to a node as endless actions on new children: a light that crosses within a
 * mask, and for a stand also a pulsing glow underneath it.
 */
#include "ui/effects/Shines.h"

#include <fmt/core.h>

#include "engine/action/Actions.h"
#include "engine/render/ClipNode.h"
#include "engine/render/Sprite.h"

namespace dusk::Shines {
namespace {

constexpr float kShapeThreshold = 0.5f;
constexpr int kDimGlow = 107;

}  // namespace

void addSweep(Node& host, const Sweep& sweep) {
  auto& clip = host.add<ClipNode>(make<Sprite>(sweep.shape));
  clip.setAlphaThreshold(kShapeThreshold);
  clip.setPosition(host.contentSize().center());

  auto& light = clip.add<Sprite>(sweep.light);
  // Half of both widths puts the light just beside the shape at either end: a shape 200 wide and a
  // light 60 wide give a path from -130 to 130, or the reverse if `leftwards` is set.
  const float reach = (clip.stencil()->contentSize().width + light.contentSize().width) / 2;
  const Vec2 end{sweep.leftwards ? -reach : reach, 0};
  light.setOpacity(sweep.opacity);
  light.setPosition(-end);
  // The move back takes no time and starts beyond the edge of the shape, so only the crossing is
  // seen.
  light.runAction(act::forever(
      act::sequence(act::moveTo(sweep.duration, end), act::moveTo(0, -end), act::delay(sweep.pause))));
}

void lightStand(Node& stand, std::string_view colour, StandLight light) {
  auto& glow = stand.add<Sprite>(fmt::format("Pic_roleBg{}_common.png", colour));
  glow.setPosition(stand.contentSize().center());
  glow.setOpacity(kDimGlow);
  glow.runAction(act::forever(act::sequence(act::fadeIn(0.6), act::delay(0.25), act::fadeTo(0.6, kDimGlow))));
  addSweep(stand, {.light = fmt::format("Pic_roleLight{}_common.png", colour),
                   .shape = "Pic_roleBgChilpping_common.png",
                   .pause = 0.1,
                   .opacity = light.opacity,
                   .leftwards = light.leftwards});
}

}  // namespace dusk::Shines
