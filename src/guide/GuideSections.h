#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "guide/GuideConfig.h"
#include "rules/Ids.h"

namespace dusk {

enum class GuideFinger { Tap = 1, SlideRight, SlideLeft };

// What completes a step. A poll that turns true always does.
enum class GuideEnd { Poll = 1, Dialog, Tap };

struct GuideAward {
  ItemId id{};
  int lv = 1;
};

struct GuideArrow {
  Vec2 pos;
  float anger = 0;  // clockwise degrees from pointing right
};

// One step of a section. Unless it says otherwise it darkens the screen and ends with a tap on its target.
struct GuideStepSpec {
  // The step is not shown before a screen sends this event.
  std::string interStepEvent;
  std::optional<GuideTarget> target;
  GuideFinger fingerType = GuideFinger::Tap;
  GuideEnd guideType = GuideEnd::Tap;
  bool showMask = true;
  bool ifCanTouchOther = false;  // a tap anywhere completes it
  std::string imgPath;           // a picture whose shape is that of the hole
  std::optional<GuideArrow> arrowPos;
  std::vector<std::string> dialogStr;
  std::string audioPath;
  Seconds delayRemoveTime = 0;  // for which the mask outlasts the step

  std::function<std::optional<GuideAward>()> AwardFunc;
  std::function<void()> beginFunc;
  std::function<bool()> updateFunc;
  std::function<void()> dialogFunc;
  std::function<void()> completeFunc;
  // The step cannot be done, and the section is given up.
  std::function<void()> abortFunc;
};

using GuideSection = std::vector<GuideStepSpec>;

// The steps of every guide. Those that only lead through screens are written in this folder; the hub and the
// battle define those that act on them.
namespace GuideSections {

void define(Guide guide, GuideSection steps);
// Empty for a guide that is not defined.
const GuideSection& of(Guide guide);

void defineScreenSections();
// The prompts that point at the hub's go-to-battle button.
void definePromptSections();

// A hook that reports the guide.
std::function<void()> report(Guide guide);
std::string voice(int clip);

}  // namespace GuideSections
}  // namespace dusk
