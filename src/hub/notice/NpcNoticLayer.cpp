/*
 * Puts up an NPC's greeting with a spoken line and two ways out: close drops the request, and
 * enter runs the callback that opens the screen. create bypasses the dialog and runs the callback
 * at once while Data holds a layer to reopen. The constructor also records the enter panel as a
 * guide target.
 */
#include "hub/notice/NpcNoticLayer.h"

#include <fmt/format.h>

#include "core/audio/AudioUtil.h"
#include "core/overlay/ShieldLayer.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widget/Text.h"
#include "guide/GuideConfig.h"
#include "hub/street/StreetNpc.h"
#include "player/PlayMgr.h"

namespace dusk {
namespace {

using DataHelper::NPC_NOTIC;

constexpr int kLineCount = 3;
constexpr float kFigureScale = 1.2f;
constexpr int kTaskRunning = 3;
constexpr Seconds kGuideDelay = 0.1;

const char* enterLabel(NPC_NOTIC npc) {
  // The task NPC has a second label for a task already running; otherwise it falls through to the
  // table.
  if (npc == NPC_NOTIC::TASK && PlayMgr::getInstance().StateList.TaskState == kTaskRunning) return "前往任务";
  constexpr const char* kLabels[] = {"领取任务", "前往武器库", "前往竞技场", "前往军队"};
  // The NPC values count from 1, so value 1 reads index 0. A new NPC needs its label at the
  // matching place.
  return kLabels[static_cast<int>(npc) - 1];
}

}  // namespace

void NpcNoticLayer::create(NPC_NOTIC npc, std::function<void()> proceed) {
  Data& data = Data::getInstance();
  if (data.LastOpenLayer) return proceed();
  data.maxOrderLayer->add<NpcNoticLayer>(npc, std::move(proceed));
}

NpcNoticLayer::NpcNoticLayer(NPC_NOTIC npc, std::function<void()> proceed) {
  setName("NpcNoticLayer");
  add<ShieldLayer>(ShieldLayer::kScreenDim);
  Layout& layout = add<Layout>("NpcNoticLayer.csb");

  const NpcPost& post = npcPost(npc);
  // Drawn once and used for both the text and the sound file, so the voice says the words on
  // display.
  const int line = Director::getInstance().random().upTo(kLineCount);
  layout.get<Text>("npcName_Text").setText(tables().Npc.at(post.row).Name + "：");
  layout.get<Text>("talk_Text").setText(npcLine(post, line));
  layout.get<Text>("target_Text").setText(enterLabel(npc));
  layout.get("npc_Node").addChild(createNpcFigure(post, kFigureScale)).setScaleX(-1);
  AudioUtil::playSoundByPath(fmt::format("sound/index/{}-Language{}.mp3", post.row, line));

  layout.get("close_Button").onTap([this] { removeFromParent(); });
  layout.get("enter_Panel").onTap([this, proceed = std::move(proceed)] {
    // Runs before the removal, which may destroy this layer together with the callback it holds.
    proceed();
    removeFromParent();
  });

  WidgetPosAndSizeList::record(GuideTarget::NPCNOTICLAYER_ENTER_BTN, layout.get("enter_Panel"));
  GuideConfig::releaseAfter(
      *this, kGuideDelay,
      {{Guide::OPEN_TASK, 4}, {Guide::OPEN_MUNITIONS_WEAPON, 4}, {Guide::OPEN_MUNITIONS_EQUIP, 4}});
}

}  // namespace dusk
