/*
 * Defines the guides in which the hero walks along the hub's street: to the portal for a battle,
 * or to an NPC for tasks and boxes. The NPC guides share visit(), which speaks, starts the walk,
 * polls until the hero stands still and then asks for a tap on the NPC. The tap area is created
 * and recorded when the walk ends, just before the step that points at it.
 */
#include "guide/GuideLayer.h"
#include "hub/guide/HubGuides.h"
#include "hub/scene/IndexScene.h"
#include "hub/street/IndexUi.h"
#include "player/items/Vocabulary.h"

namespace dusk::HubGuides {
namespace {

using enum Guide;
using enum GuideTarget;
using DataHelper::NPC_NOTIC;
using GuideSections::define;
using GuideSections::report;

// Keeps the polling step for another half second after the hero has reached the portal.
constexpr Seconds kPortalLinger = 0.5;

// A guide ends with its scene, so the hub outlives every step that runs in it.
IndexUi& street() { return IndexScene::getLayer()->street(); }

// Stands for the part of an NPC in which a tap opens it, so that no tap in the hole goes astray.
class NpcTapArea : public Node {
 public:
  explicit NpcTapArea(NPC_NOTIC npc) : m_npc(npc) {}
  // Asked of the street on each call instead of being stored, so the rectangle matches where the
  // street has the NPC at that moment.
  Rect localBounds() const override { return street().npcTapRect(m_npc); }

 private:
  NPC_NOTIC m_npc;
};

// A word, the walk to the NPC, a tap on it, and then the steps of `rest`.
GuideSection visit(NPC_NOTIC npc, GuideTarget target, std::string line, const GuideSection& rest) {
  // These three steps come before those of `rest`, so the first step of `rest` is the fourth of
  // the section. That is why the callers' event names start at 4, as in GuideEvent_12_4.
  GuideSection steps{{.guideType = GuideEnd::Dialog,
                      .showMask = false,
                      .dialogStr = {std::move(line)},
                      .completeFunc = [npc] { street().moveToNPCPos(npc); }},
                     {.guideType = GuideEnd::Poll,
                      .showMask = false,
                      .updateFunc = [] { return !street().isHeroWalking(); },
                      .completeFunc =
                          [npc, target] {
                            // The area is a child of the guide layer and goes away with it.
                            // GuideTargets keeps handles and drops the dead one at the next
                            // record().
                            WidgetPosAndSizeList::record(target,
                                                         GuideLayer::getLayer()->add<NpcTapArea>(npc));
                          }},
                     {.target = target}};
  steps.insert(steps.end(), rest.begin(), rest.end());
  return steps;
}

}  // namespace

void defineSections() {
  // The report goes out at the portal, so the guide is done before the last step asks for the tap
  // that begins the game.
  define(GO_BATTLE,
         {{.target = INDEXSCENE_GOBATTLE_BTN,
           .showMask = false,
           .dialogStr = {"万事俱备！点击右侧的出击按钮，我们去前线。"}},
          {.guideType = GuideEnd::Poll,
           .showMask = false,
           .delayRemoveTime = kPortalLinger,
           .updateFunc = [] { return street().isHeroAtPortal(); },
           .completeFunc = report(GO_BATTLE)},
          {.interStepEvent = "GuideEvent_6_3", .target = INSTANCE_BEGANGAME_BTN, .showMask = false}});

  define(OPEN_TASK,
         visit(NPC_NOTIC::TASK, INDEXSCENE_TASK_BTN, "任务功能开放了！跟我来，去见见发布任务的人。",
               {{.interStepEvent = "GuideEvent_12_4", .target = NPCNOTICLAYER_ENTER_BTN, .showMask = false},
                {.interStepEvent = "GuideEvent_12_5",
                 .target = TASKLAYER_GETAWARD_BTN,
                 .completeFunc = report(OPEN_TASK)}}));

  // Once this report is accepted, setDone() also marks the equipment box guide as done, and the
  // other way round.
  define(OPEN_MUNITIONS_WEAPON,
         visit(NPC_NOTIC::MUNITIONS, INDEXSCENE_MUNITIONS_BTN, "你带着一个武器箱！去找军火商把它打开吧。",
               {{.interStepEvent = "GuideEvent_14_4", .target = NPCNOTICLAYER_ENTER_BTN},
                {.interStepEvent = "GuideEvent_14_5",
                 .target = MUNITIONS_OPEN_BTN,
                 .completeFunc = report(OPEN_MUNITIONS_WEAPON)}}));

  // The arsenal needs one tap more here, on its equipment tab, before the open button is the right
  // one to point at.
  define(OPEN_MUNITIONS_EQUIP,
         visit(NPC_NOTIC::MUNITIONS, INDEXSCENE_MUNITIONS_BTN, "你带着一个装备箱！去找军火商把它打开吧。",
               {{.interStepEvent = "GuideEvent_15_4", .target = NPCNOTICLAYER_ENTER_BTN},
                {.interStepEvent = "GuideEvent_15_5", .target = MUNITIONS_EQUIP_BTN},
                {.target = MUNITIONS_OPEN_BTN, .completeFunc = report(OPEN_MUNITIONS_EQUIP)}}));
}

}  // namespace dusk::HubGuides
