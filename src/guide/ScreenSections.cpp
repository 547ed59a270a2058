/*
 * Defines the guides that lead through the hub's screens: backpack, forge, titles, skills and
 * tasks. Each define() call files a list of steps under a guide's id; a step names the widget to
 * tap, the event it waits for and what to run on completion. The report to the server hangs on the
 * step with the decisive tap, before any farewell, so the closing words play no part in whether a
 * guide counts as done. The defining functions share no state and are run by
 * defineScreenSections().
 */
#include "core/GameMgr.h"
#include "guide/GuideSections.h"

namespace dusk::GuideSections {
namespace {

using enum Guide;
using enum GuideTarget;

// The last words of a section, after which its screen closes.
GuideStepSpec farewell(std::string event, std::string line, void (*closeScreen)(), std::string clip = {}) {
  // The step points at no target and ends with its dialog. The screen is closed through
  // `dialogFunc`, so it stays open behind the words until then.
  return {.interStepEvent = std::move(event),
          .guideType = GuideEnd::Dialog,
          .dialogStr = {std::move(line)},
          .audioPath = std::move(clip),
          .dialogFunc = closeScreen};
}

// The tapped steps of both sections switch the mask off, while the farewells leave it at its
// default. Event names carry the guide's id and the step's place counted from 1: GuideEvent_4_3
// belongs to guide 4 and its third step, the one for the wear button.
void defineWearing() {
  define(OPEN_BAG_AND_USE_WEAPON,
         {{.target = INDEXSCENE_BAGBTN,
           .showMask = false,
           .dialogStr = {"欢迎来到营地！新枪还躺在背包里呢，快打开背包把它换上吧。"},
           .audioPath = voice(4)},
          {.interStepEvent = "GuideEvent_2_2", .target = BAG_FIRST_WEAPON_CELL, .showMask = false},
          {.interStepEvent = "GuideEvent_2_3",
           .target = BAGINFO_EQUIP_BTN,
           .showMask = false,
           .completeFunc = report(OPEN_BAG_AND_USE_WEAPON)},
          farewell("", "武器装备好了，真威风！去战场上试试它的火力吧。", GameMgr::removeBackpageLayer,
                   voice(5))});

  define(OPEN_BAG_AND_USE_EQUIP,
         {{.target = INDEXSCENE_BAGBTN, .showMask = false, .dialogStr = {"打开背包，把捡到的装备穿上吧。"}},
          {.interStepEvent = "GuideEvent_4_2", .target = BAG_EQUIP_BTN, .showMask = false},
          {.interStepEvent = "GuideEvent_4_3",
           .target = BAGEQUIP_ONEKEY_WEAR,
           .showMask = false,
           .completeFunc = report(OPEN_BAG_AND_USE_EQUIP)},
          farewell("GuideEvent_4_4", "装备穿好了！这回一定能打赢，再去挑战吧。", GameMgr::removeBackpageLayer,
                   voice(7))});
}

// Both partners share these five steps; only the hero tab and the two event names differ. `guide`
// serves as the key of the section and as the id in the report, so the two cannot drift apart.
// `bagOpened` is the event for the second step and `worn` the one for the farewell.
void definePartner(Guide guide, GuideTarget heroTab, const char* bagOpened, const char* worn) {
  define(guide, {{.target = INDEXSCENE_BAGBTN,
                  .dialogStr = {"你的伙伴还没有穿装备！给伙伴穿上装备，能提升伙伴的战斗力。"}},
                 {.interStepEvent = bagOpened, .target = heroTab},
                 {.target = BAG_EQUIP_BTN},
                 {.target = BAGEQUIP_ONEKEY_WEAR, .completeFunc = report(guide)},
                 farewell(worn, "伙伴也全副武装了，一起去战斗吧！", GameMgr::removeBackpageLayer)});
}

// Neither selling guide has a farewell, so the backpack stays open after the sale. Once either
// report is accepted, GuideStep::setDone() marks both as done, so a player is taught to sell once.
void defineSelling() {
  define(SELL_WEAPON, {{.target = INDEXSCENE_BAGBTN,
                        .dialogStr = {"武器背包满了，关卡里就捡不起新武器啦。卖掉一些用不上的吧。"}},
                       {.interStepEvent = "GuideEvent_17_2", .target = BAG_SELL_BTN},
                       {.interStepEvent = "GuideEvent_17_3",
                        .target = BAG_WEAPON_SELL_BREAK_BTN,
                        .completeFunc = report(SELL_WEAPON)}});

  // One step more than for weapons: BAG_SELL_BTN stands for the button of the page on show, so the
  // equipment page has to be opened before it is pointed at.
  define(SELL_EQUIP,
         {{.target = INDEXSCENE_BAGBTN, .dialogStr = {"装备背包满了！卖掉一些旧装备，腾出点地方吧。"}},
          {.interStepEvent = "GuideEvent_18_2", .target = BAG_EQUIP_BTN},
          {.target = BAG_SELL_BTN},
          {.interStepEvent = "GuideEvent_18_4",
           .target = BAG_EQUIP_SELL_BREAK_BTN,
           .completeFunc = report(SELL_EQUIP)}});
}

// The report goes out with the tap on the forge's handle button, and the farewell then waits for
// its own event.
void defineForging() {
  define(WEAPON_UPGRADE,
         {{.target = INDEXSCENE_FORGE_BTN, .dialogStr = {"你的武器可以升级了！点击锻造，让它更有威力。"}},
          {.interStepEvent = "GuideEvent_8_2", .target = FORGELAYER_FIRST_WEAPON},
          {.target = FORGELAYER_HANDLE_BTN, .completeFunc = report(WEAPON_UPGRADE)},
          farewell("GuideEvent_8_4", "武器升级成功！去让僵尸们见识一下吧。", GameMgr::removeForgeLayer)});

  // Equipment needs a tap on its tab before its first cell can be shown. That extra step moves the
  // farewell from fourth to fifth place, hence GuideEvent_10_5 here against GuideEvent_8_4 above.
  define(EQUIP_UPGRADE,
         {{.target = INDEXSCENE_FORGE_BTN, .dialogStr = {"你的装备可以升级了！点击锻造，让它更结实。"}},
          {.interStepEvent = "GuideEvent_10_2", .target = FORGELAYER_EQUIP_BTN},
          {.interStepEvent = "GuideEvent_10_3", .target = FORGELAYER_FIRST_EQUIP},
          {.target = FORGELAYER_HANDLE_BTN, .completeFunc = report(EQUIP_UPGRADE)},
          farewell("GuideEvent_10_5", "装备升级成功！可以放心去战斗了。", GameMgr::removeForgeLayer)});
}

void defineGrowing() {
  define(EQUIP_TITLE, {{.target = INDEXSCENE_TITLE_BTN,
                        .dialogStr = {"你有一个称号还没有佩戴！称号可以提升主角的战斗力哦。"}},
                       {.interStepEvent = "GuideEvent_13_2", .target = TITLELAYER_FIRST_BTN},
                       {.target = TITLELAYER_EQUIP_BTN, .completeFunc = report(EQUIP_TITLE)},
                       farewell("", "称号佩戴好了，很适合你！继续去战斗吧。", GameMgr::removeTitleLayer)});

  // Ends with the upgrade itself and leaves the skill screen open, unlike the title guide, whose
  // farewell closes its screen.
  define(SKILL_UPGRADE,
         {{.target = INDEXSCENE_SKILL_BTN, .dialogStr = {"有技能可以升级了！等级越高，效果越强。"}},
          {.interStepEvent = "GuideEvent_37_2", .target = SKILLLAYER_HADEQUIP_SKILL_BTN},
          {.target = SKILLLAYER_UPGRADE_BTN, .completeFunc = report(SKILL_UPGRADE)}});

  // A single step whose target lies on the task screen itself, so it has no hub button to lead the
  // player in.
  define(GET_AWARD_AFTER_FINISH_TASK, {{.target = TASKLAYER_GETAWARD_BTN,
                                        .dialogStr = {"任务完成了，快领取奖励吧！"},
                                        .completeFunc = report(GET_AWARD_AFTER_FINISH_TASK)}});
}

}  // namespace

void defineScreenSections() {
  defineWearing();
  // A screen reads an event's name from the step, so the stray number in the first does no harm.
  definePartner(OPEN_BAG_AND_USE_EQUIP_FOR_PARTNER, BAG_SECOND_PLAYER_BTN, "GuideEvent_35_2",
                "GuideEvent_37_5");
  // The same lesson for the third hero, under its own id: guide 41 is reported apart from guide
  // 35.
  definePartner(OPEN_BAG_AND_USE_EQUIP_FOR_PARTNER2, BAG_THIRD_PLAYER_BTN, "GuideEvent_41_2",
                "GuideEvent_41_5");
  defineSelling();
  defineForging();
  defineGrowing();
}

}  // namespace dusk::GuideSections
