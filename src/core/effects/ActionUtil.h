#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/effects/KillNum.h"
#include "engine/render/Sprite.h"

// Ready-made motions, and animations of numbered frames from sheets that are loaded on demand.
// A frame format has one number in it, such as "guide_finger_%03d.png"; frames count from 1.
namespace dusk::ActionUtil {

// Unloads the frames and the texture of "x.plist". Sprites that show them go on doing so.
void removeSpiteFrameAndTexture(std::string_view plistPath);

struct SequenceOptions {
  bool loop = true;
  // When played once: called at the end, before the sprite removes itself, unless it is kept.
  std::function<void()> onDone;
  bool keepAtEnd = false;
  // When looped: a wait before every cycle.
  Seconds loopPause = 0;
};

// A sprite that plays the frames, `delay` seconds each; null without frame 1. Missing frames are left out. If
// the sheet had to be loaded for it, it is unloaded with the sprite. `plistPath` may be empty.
Owned<Sprite> SequenceFrame(std::string_view plistPath, std::string_view frameFormat, int count,
                            Seconds delay, SequenceOptions options = {});

// The same sprite, not yet playing. `animation` makes an action that plays the frames once, as often as
// asked.
struct AnimatedSprite {
  Owned<Sprite> sprite;
  std::function<Action()> animation;
};
AnimatedSprite createAnimSpAndAnimAct(std::string_view plistPath, std::string_view frameFormat, int count,
                                      Seconds delay);

// The node ends where it began.
void shakeScreen(Node& node);
// Both float the node upwards and then remove it.
void runBattleNumAction(Node& node);
void runGetPropAction(Node& node);

inline Owned<KillNum> createKillNum(int number, std::string_view framePrefix, int digitWidth = 20,
                                    HAlign align = HAlign::Center) {
  return make<KillNum>(number, framePrefix, digitWidth, align);
}

}  // namespace dusk::ActionUtil
