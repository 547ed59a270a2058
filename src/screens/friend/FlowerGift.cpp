/*
 * Gives flowers to a player, either one free flower at once or a bought number chosen in a dialog,
 * and plays the petals. Both ways end in send, which stores the balance from the reply and hands
 * the result to the caller's callback. The dialog's callbacks run after choose has returned, so
 * they share one Choice through a shared_ptr.
 */
#include "screens/friend/FlowerGift.h"

#include <memory>

#include "core/GameMgr.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "engine/particle/ParticleSystem.h"
#include "hub/scene/IndexHelper.h"
#include "ui/dialog/NoticLayerWidget.h"

namespace dusk::FlowerGift {
namespace {

constexpr const char* kGivenEffect = "resource/image/noticLayer/Plist_givenEffect_noticLayer.plist";
constexpr Vec2 kEffectOffset{-50, 0};

void send(const Node& screen, int receiver, int count, bool isFree, const OnGiven& onGiven) {
  socketInit::create(GiveFlowers{receiver, count}, screen,
                     {.model =
                          [](const GiveFlowers::Reply& reply) {
                            // The reply carries the new total and not a difference, so it replaces
                            // the stored coin. This part uses nothing of the screen.
                            Data::getInstance().setUserData(Balances{.Coin = reply.Coin});
                            IndexHelper::updateMoney();
                          },
                      .view =
                          [onGiven, isFree](const GiveFlowers::Reply& reply) {
                            // An empty callback is allowed; calling an empty std::function would
                            // throw.
                            if (onGiven) onGiven({reply, isFree});
                          }});
}

// The chooser's count, and the silver that the player held when it opened.
struct Choice {
  int count = 1;
  int silver = 0;
  NoticAmounts amounts() const {
    return {.count = count, .cost = count * kFlowerSilver, .moneyHeld = silver};
  }
};

void choose(const Node& screen, int receiver, const OnGiven& onGiven) {
  auto choice = std::make_shared<Choice>(Choice{.silver = Data::getInstance().getCoinNum()});
  // The callbacks are made before the dialog exists, so they share a handle that is filled once
  // the dialog has been created. redraw tests it before use.
  auto dialog = std::make_shared<Handle<NoticDialog>>();
  const auto redraw = [choice, dialog] {
    if (*dialog) (*dialog)->updateAddAndSubType2(choice->amounts());
  };
  NoticChooser chooser{.desc = "请选择赠送鲜花数量！",
                       .costLabel = "消耗银币：",
                       .amounts = choice->amounts(),
                       .otherCostLabel = "消耗鲜花：",
                       .otherHeld = 0,
                       .onSub =
                           [choice, redraw] {
                             // The count stops at 1: a tap there shows the notice and leaves both
                             // the number and the cost as they were.
                             if (choice->count <= 1)
                               return GameMgr::showAlertBar("赠送鲜花的数量必须大于1！");
                             --choice->count;
                             redraw();
                           },
                       .onAdd =
                           [choice, redraw] {
                             ++choice->count;
                             redraw();
                           },
                       .onTyped =
                           [choice, redraw](int count) {
                             choice->count = count;
                             redraw();
                           }};
  // The player may confirm after the screen has gone, so a handle is kept and tested instead of
  // the reference.
  const Handle owner(&screen);
  *dialog = &NoticLayerWidget::createAddAndSubType2(
      chooser, {.onConfirm = [choice, owner, receiver, onGiven](int count) {
        // A cost equal to the silver passes. The comparison uses the amount held when the dialog
        // opened, the same one it displays.
        if (count * kFlowerSilver > choice->silver) return GameMgr::showAlertBar("银币不足");
        if (owner) send(*owner, receiver, count, false, onGiven);
      }});
}

}  // namespace

void give(const Node& screen, int receiver, int freeLeft, OnGiven onGiven) {
  if (freeLeft > 0) return send(screen, receiver, 1, true, onGiven);
  choose(screen, receiver, onGiven);
}

void playEffect(Node& row, float scaleX) {
  auto& burst = row.addChild(make<ParticleSystem>(kGivenEffect));
  burst.setScaleX(scaleX);
  burst.setPosition(row.contentSize().center() + kEffectOffset);
  // Nobody keeps a pointer to the burst, so it has to remove itself from the row when it ends.
  burst.setRemoveOnFinish(true);
}

}  // namespace dusk::FlowerGift
