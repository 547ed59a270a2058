/*
 * Keeps the steps of each guide in a map that belongs to the process context, and fills in the
 * short prompts that lead back to battle.
 */
#include "guide/GuideSections.h"

#include <fmt/format.h>

#include <map>

#include "engine/base/Context.h"

namespace dusk::GuideSections {
namespace {

struct Catalogue {
  std::map<Guide, GuideSection> sections;
};

// Looking up an unknown guide adds an empty section, so a lookup never fails. Map entries stay in
// place when others are added, which GuideLayer relies on as it keeps a reference.
GuideSection& entry(Guide guide) { return processContext().get<Catalogue>().sections[guide]; }

}  // namespace

// Replaces any earlier steps, so a guide must not be redefined while it runs.
void define(Guide guide, GuideSection steps) { entry(guide) = std::move(steps); }

const GuideSection& of(Guide guide) { return entry(guide); }

std::function<void()> report(Guide guide) {
  return [guide] { GuideStep::reportGuideDone(guide); };
}

// Clip 12 gives sound/newGuide/12.mp3.
std::string voice(int clip) { return fmt::format("sound/newGuide/{}.mp3", clip); }

void definePromptSections() {
  using enum Guide;
  // A tap anywhere ends this step, but only one on the button gets through the mask to it.
  const GuideStepSpec pointAtBattle{
      .target = GuideTarget::INDEXSCENE_GOBATTLE_BTN, .showMask = false, .ifCanTouchOther = true};
  const GuideStepSpec sayGo{.guideType = GuideEnd::Dialog,
                            .showMask = false,
                            .dialogStr = {"前线还在等你！点击右侧的出击按钮，继续战斗吧。"}};

  for (const Guide guide :
       {GO_BATTLE_AFTER_USE_EQUIP, GO_BATTLE_AFTER_WEAPON_UPGRADE, GO_BATTLE_AFTER_EQUIP_UPGRADE,
        GO_BATTLE_AFTER_OPEN_SKILL, GO_BATTLE_AFTER_EQUIP_TITLE}) {
    // Closing the dialog completes step 1, and step 2 then points at the button.
    define(guide, {sayGo, pointAtBattle});
  }
  for (const Guide guide :
       {GO_BATTLE_AFTER_OPEN_MUNITIONS_BOX, GO_BATTLE_AFTER_OPEN_TITLE, GO_BATTLE_AFTER_OPEN_FORGE,
        GO_BATTLE_AFTER_OPEN_PART, GO_BATTLE_AFTER_OPEN_QD, GO_BATTLE_AFTER_OPEN_MUNITIONS,
        GO_BATTLE_AFTER_OPEN_PVP, GO_BATTLE_AFTER_OPEN_ARMY, GO_BATTLE_AFTER_OPEN_PARTENER,
        GO_BATTLE_AFTER_USE_PARTNER_EQUIP, GO_BATTLE_AFTER_SKILL_UPGRADE,
        GO_BATTLE_AFTER_SELL_WEAPON_OR_EQUIP, GO_BATTLE_AFTER_OPEN_CARRIER, GO_BATTLE_AFTER_OPEN_PARTENER2,
        GO_BATTLE_AFTER_USE_PARTNER2_EQUIP, GO_BATTLE_AFTER_OPEN_TASK}) {
    define(guide, {pointAtBattle});
  }
}

}  // namespace dusk::GuideSections
