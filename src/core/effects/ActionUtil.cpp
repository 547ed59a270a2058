/*
 * Plays numbered frames as sprites and gives nodes some fixed motions. SequenceFrame gets its
 * sprite and animation from createAnimSpAndAnimAct, which loads the sheet if needed and ties its
 * unloading to the sprite's cleanup. The motions need no sheet and run on whatever node they are
 * given.
 */
#include "core/effects/ActionUtil.h"

#include <fmt/printf.h>

#include "core/global/DebugLog.h"
#include "engine/action/Actions.h"
#include "engine/action/InPlace.h"
#include "engine/base/ContentPaths.h"
#include "engine/render/FrameCache.h"
#include "engine/render/RenderActions.h"
#include "engine/render/TextureCache.h"

namespace dusk::ActionUtil {

void removeSpiteFrameAndTexture(std::string_view plistPath) {
  if (plistPath.empty()) return;
  FrameCache::getInstance().removeSheet(plistPath);
  // The texture may be stored in either form: "a/b.plist" leads to "a/b.png" and "a/b.pvr.ccz".
  for (const char* extension : {".png", ".pvr.ccz"}) {
    TextureCache::getInstance().remove(
        std::filesystem::path(plistPath).replace_extension(extension).string());
  }
}

AnimatedSprite createAnimSpAndAnimAct(std::string_view plistPath, std::string_view frameFormat, int count,
                                      Seconds delay) {
  FrameCache& cache = FrameCache::getInstance();
  std::vector<FrameRef> frames;
  bool loadedSheet = false;
  for (int i = 1; i <= count; ++i) {
    const std::string name = fmt::sprintf(frameFormat, i);
    // A sheet that was there already belongs to someone else, even if it lacks this frame.
    if (!cache.isLoaded(name) && !plistPath.empty() && !cache.isSheetLoaded(plistPath)) {
      // Once the sheet is in, the check above fails for later missing frames, so it is not added
      // again.
      loadedSheet = cache.addSheet(plistPath);
      print("not find animframeName {}", name);
    }
    if (FrameRef frame = cache.find(name)) {
      frames.push_back(std::move(frame));
    } else if (i == 1) {
      // Only a missing frame 1 ends the search and leaves the result empty. With frame 3 of 5
      // missing, frames 1, 2, 4 and 5 play, in four delays instead of five.
      reportMissingAsset(name);
      break;
    }
  }
  if (frames.empty()) return {};

  auto sprite = make<Sprite>(frames.front());
  // Hooked up only if this call loaded the sheet. The path is copied because the caller's view may
  // no longer be valid at cleanup.
  if (loadedSheet)
    sprite->on(NodeEvent::Cleanup, [path = std::string(plistPath)] { removeSpiteFrameAndTexture(path); });
  return {std::move(sprite), [frames = std::move(frames), delay] { return act::animate(frames, delay); }};
}

Owned<Sprite> SequenceFrame(std::string_view plistPath, std::string_view frameFormat, int count,
                            Seconds delay, SequenceOptions options) {
  auto [sprite, animation] = createAnimSpAndAnimAct(plistPath, frameFormat, count, delay);
  // Without a sprite `animation` is empty too, and calling it would throw.
  if (!sprite) return nullptr;

  std::vector<Action> steps;
  // The pause is part of the repeated cycle: 10 frames of 0.1 s with a pause of 2 s repeat every 3
  // s. A looping sequence ignores onDone and keepAtEnd.
  if (options.loop && options.loopPause > 0) steps.push_back(act::delay(options.loopPause));
  steps.push_back(animation());
  if (!options.loop && options.onDone) steps.push_back(act::call(std::move(options.onDone)));
  if (!options.loop && !options.keepAtEnd) steps.push_back(act::removeSelf());
  Action cycle = act::sequence(std::move(steps));
  sprite->runAction(options.loop ? act::forever(std::move(cycle)) : std::move(cycle));

  // The loading animation is stored at half its size.
  if (plistPath.find("IndexLoading") != std::string_view::npos) sprite->setScale(2);
  // The explicit move is needed because a structured binding is not moved implicitly on return.
  return std::move(sprite);
}

void shakeScreen(Node& node) {
  // The four offsets add up to zero, 7 + 7 - 7 - 7 across and -4 + 4 - 4 + 4 up, over 0.16 s. A
  // changed offset must keep both sums at zero or the node drifts.
  const auto jolt = [](Vec2 offset) { return act::moveBy(0.04, offset); };
  node.runAction(act::sequence(jolt({7, -4}), jolt({7, 4}), jolt({-7, -4}), jolt({-7, 4})));
}

void runBattleNumAction(Node& node) {
  // A battle shows thousands of these at once: the whole motion is one record.
  using namespace act::inPlace;
  // Three phases of 0.1, 0.5 and 0.2 s: a jump up with a scale to 0.9, a slower rise at 0.7, then
  // shrinking and fading out. The node climbs 180 units in 0.8 s and is then removed.
  node.runAction(
      sequence(spawn(scaleTo(0.1, 0.9f).eased(Ease::BackOut), moveBy(0.1, {0, 100}).eased(Ease::SineOut)),
               spawn(moveBy(0.5, {0, 80}), scaleTo(0.1, 0.7f).eased(Ease::SineIn)),
               spawn(scaleTo(0.2, 0).eased(Ease::BackIn), fadeOut(0.2).eased(Ease::SineIn)), removeSelf()));
}

void runGetPropAction(Node& node) {
  node.runAction(act::sequence(act::moveBy(1.5, {0, 120}), act::removeSelf()));
}

}  // namespace dusk::ActionUtil
