/*
 * Reads the player's state flags and writes them to the street's NPCs, the hub's buttons and the
 * image for a full bag. NPCs and buttons are addressed by name, and the same name finds the level
 * at which the entry opens. A dot exists only as a child of its button, so the refresh can run
 * after every server answer without stacking dots. A new title is consumed on the way and handed
 * to the pop-up queue and the tutorial.
 */
#include "hub/scene/IndexState.h"

#include <algorithm>

#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/widget/ImageView.h"
#include "guide/GuideStep.h"
#include "hub/scene/IndexButton.h"
#include "hub/scene/IndexScene.h"
#include "hub/street/IndexUi.h"
#include "hub/street/StreetNpc.h"
#include "player/PlayMgr.h"
#include "ui/dialog/NoticLayerWidgetMgr.h"

namespace dusk::IndexState {
namespace {

constexpr const char* kDotName = "state";
constexpr float kDotInset = 10;

// An entry is left as it is until the player reaches the `Opening` row of its name, if there is one.
bool isOpen(std::string_view entry) {
  const auto row = tables().OpeningByName.find(entry);
  return row == tables().OpeningByName.end() || row->second->Lv <= Data::getInstance().userList.Lv;
}

void updateNpcState(const IndexScene& hub, std::string_view entry, int status) {
  if (isOpen(entry)) hub.street().npc(entry).showStatus(status);
}

void createState(Node& button, float lowerBy) {
  ImageView& dot = button.add<ImageView>("icon3_IndexScene.png");
  dot.setName(kDotName);
  // The dot lies 10 from the left edge and `lowerBy` below the top. On a button 80 high, chat's
  // dot gets y 70 and the others 80.
  dot.setPosition(kDotInset, button.contentSize().height - lowerBy);
}

void updateDot(const IndexScene& hub, const std::string& entry, bool lit, float lowerBy = 0) {
  if (!isOpen(entry)) return;
  // `at` throws for an unknown key, so each name used here must have been entered in the registry
  // with a real node.
  Node& button = *hub.skeleton_button.at(entry).node;
  Node* dot = button.childByName(kDotName);
  if (lit && !dot) createState(button, lowerBy);
  if (!lit && dot) dot->removeFromParent();
}

void announceTitle(NoticeStates& states) {
  // A title gained while its entry is closed keeps its flag, so a refresh after the player reaches
  // the level still announces it.
  if (states.NewTitle <= 0 || !isOpen("title")) return;
  // The flag is used up, or every later refresh would announce the title again.
  const int title = std::exchange(states.NewTitle, 0);
  Data::getInstance().GuideTitleId = title;
  NoticLayerWidgetMgr::getInstance().setTitleAchieveId(title);
  if (GuideStep::isOpen(Guide::OPEN_TASK)) NoticLayerWidgetMgr::getInstance().setIfGetTitle(true);
}

bool isBagFull(GoodsType kind) {
  return PlayMgr::getInstance().getEquipNum(kind) == Data::getInstance().getBoxNum(kind);
}

}  // namespace

void updateState() {
  const IndexScene* hub = IndexScene::getLayer();
  if (!hub) return;
  NoticeStates& states = PlayMgr::getInstance().StateList;

  updateNpcState(*hub, "arsenal", PlayMgr::getInstance().getArsenalState());
  // Larger states are capped at mark 1: 3 becomes 1, and 0 stays 0.
  updateNpcState(*hub, "army", std::min(states.ArmyState, 1));
  updateNpcState(*hub, "pvp", std::min(states.ArenaState, 1));
  updateNpcState(*hub, "task", states.TaskState);
  updateDot(*hub, "qd", states.QdState == 1);
  updateDot(*hub, "mail", states.MailState == 1);
  updateDot(*hub, "activity", states.ActPack == 1 || states.LevelPack == 1);
  updateDot(*hub, "chat", states.ChatState == 1, kDotInset);
  announceTitle(states);
  updateDot(*hub, "friend", states.FriendReq == 1);
  hub->buttons()
      .button("over_Image")
      .setVisible(isBagFull(GoodsType::EQUIP) || isBagFull(GoodsType::WEAPON) || isBagFull(GoodsType::PROP));
}

}  // namespace dusk::IndexState
