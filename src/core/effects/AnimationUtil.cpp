/*
 * Builds effect animations from the frames that the FrameCache can find; it loads no sheet itself,
 * so the sheet has to be there first. The physics version wraps the version that makes a sprite,
 * which in turn uses the one that takes a sprite.
 */
#include "core/effects/AnimationUtil.h"

#include <fmt/printf.h>

#include "engine/action/Actions.h"
#include "engine/base/ContentPaths.h"
#include "engine/render/FrameCache.h"
#include "engine/render/RenderActions.h"

namespace dusk::AnimationUtil {

Action createAnimation(std::string_view frameFormat, Seconds delay) {
  std::vector<FrameRef> frames;
  // The next number is the count so far plus one, so the first gap ends the animation: with frames
  // 1, 2 and 4 only 1 and 2 play.
  while (FrameRef frame = FrameCache::getInstance().find(fmt::sprintf(frameFormat, frames.size() + 1))) {
    // Without this such a format would find the same frame for ever and the loop would not end.
    if (!frames.empty() && frame == frames.front()) break;  // a format without a number
    frames.push_back(std::move(frame));
  }
  if (frames.empty()) reportMissingAsset(fmt::sprintf(frameFormat, 1));
  return act::animate(std::move(frames), delay);
}

void createEffectAni(Sprite& sprite, std::string_view name, Seconds delay, bool loop,
                     std::function<void()> onDone) {
  Action animation = createAnimation(std::string(name) + "_%03d.png", delay);
  if (loop) {
    sprite.runAction(act::forever(std::move(animation)));
    return;
  }
  // The sprite goes before onDone is called, the reverse of SequenceFrame in ActionUtil, so the
  // callback must not count on it still being in the scene.
  auto steps = act::listOf(std::move(animation), act::removeSelf());
  if (onDone) steps.push_back(act::call(std::move(onDone)));
  sprite.runAction(act::sequence(std::move(steps)));
}

Owned<Sprite> createEffectAni(std::string_view name, Seconds delay, bool loop, std::function<void()> onDone) {
  auto sprite = make<Sprite>();
  createEffectAni(*sprite, name, delay, loop, std::move(onDone));
  return sprite;
}

Owned<PhysicsNode> createPhysicsEffectAni(std::string_view name, Seconds delay, bool loop,
                                          std::function<void()> onDone) {
  auto node = make<PhysicsNode>();
  node->setCascadeOpacity(true);
  // The carrier is held by a handle because it may be gone before the animation ends. In a loop
  // the callback is dropped, so the carrier stays until someone else removes it.
  node->addChild(
      createEffectAni(name, delay, loop, [carrier = Handle(node.get()), onDone = std::move(onDone)] {
        if (carrier) carrier->removeFromParent();
        if (onDone) onDone();
      }));
  return node;
}

Owned<ParticleSystem> createParticle(std::string_view particleFile, ParticlePosition positionType) {
  return make<ParticleSystem>(particleFile, positionType);
}

}  // namespace dusk::AnimationUtil
