/*
 * Plays the rise of a power value as a chain of stages, each started by the end callback of the
 * one before: two bursts, the unfolding board, the count, the floating difference and the closing
 * light. The state travels as a small value that is copied into each callback. Two of the effects
 * also serve as building blocks outside the chain.
 */
#include "ui/effects/PowerRise.h"

#include "core/effects/ActionUtil.h"
#include "engine/action/Actions.h"
#include "player/CalUtil.h"
#include "ui/effects/NumberEffects.h"

namespace dusk::ForgeHelper {
namespace {

constexpr Vec2 kLeftBurst{200, 250};
constexpr Vec2 kRightBurst{500, 250};
constexpr Vec2 kLight{550, 270};
constexpr int kLightOrder = 100;
constexpr float kEffectScale = 2;
constexpr float kFolded = 0.1f;
constexpr Seconds kFoldTime = 0.1;
constexpr Seconds kCountTime = 0.5;
constexpr Vec2 kCountOffset{0, -45};
constexpr Vec2 kRiseOffset{70, -30};

// Every stage runs as an action of a node inside the holder, so the references hold whenever one runs.
struct Show {
  Node& holder;
  Widget& board;
  Handle<Node> root;
  int oldPower;
  int newPower;

  void addEffect(Owned<Sprite> effect, Vec2 designPoint) const {
    if (!effect) return;
    effect->setScale(kEffectScale);
    holder.addChild(std::move(effect)).setPosition(CalUtil::convertPos(designPoint));
  }

  AtlasText& addNumber(std::string text, Vec2 offset) const {
    auto& number = board.addChild(DataHelper::createNumByType3(std::move(text)));
    number.setPosition(board.contentSize().center() + offset);
    return number;
  }

  void burst() const {
    addEffect(createFrameEffect(), kLeftBurst);
    // The chain hangs on this burst alone; a callback on both would open the board twice.
    addEffect(createFrameEffect([*this] { open(); }), kRightBurst);
  }

  void open() const {
    // This light goes on the root, outside the holder, so the root may have gone in the meantime
    // and is tested through its handle.
    if (auto light = createLightEffect(); light && root) {
      root->addChild(std::move(light), kLightOrder).setPosition(CalUtil::convertPos(kLight));
    }
    board.setVisible(true);
    // The board starts at a tenth of its height, so the scaling to 1 unfolds it; the count begins
    // only when it is fully open.
    board.setScaleY(kFolded);
    board.runAction(act::sequence(act::scaleTo(kFoldTime, 1), act::call([*this] { count(); })));
  }

  void count() const {
    AtlasText& number = addNumber(std::to_string(oldPower), kCountOffset);
    number.setName("milPowerNumLabel");
    DataHelper::numLabelRun(number, oldPower, newPower, kCountTime, [*this] { floatRise(); });
  }

  void floatRise() const {
    runNumAction(addNumber("+" + std::to_string(newPower - oldPower), kRiseOffset), [*this] { close(); });
  }

  // The end of the light ends the show, not the folding of the board: 21 frames of 0.05 s last
  // about 1 s, against 0.1 s for the fold.
  void close() const {
    addEffect(createLightEffect([&holder = holder] { holder.removeFromParent(); }), kLight);
    board.runAction(act::sequence(act::scaleTo(kFoldTime, kFolded), act::hide()));
  }
};

}  // namespace

void createUpgradeEffect(int oldPower, int newPower, Node* holder, const Widget& boardModel, Node& root) {
  if (!holder || holder->isGone()) return;
  // The board is found by the name that is set below, so repeated calls on one holder do not pile
  // up boards.
  if (Node* earlier = holder->childByName("milPowerBg")) earlier->removeFromParent();
  Widget& board = holder->addChild(clone(boardModel));
  board.setName("milPowerBg");
  board.setPosition(holder->contentSize().center());
  board.setVisible(false);
  // From 1200 to 1500 the board counts between the two and then floats "+300". With an equal or
  // lower power it stays hidden.
  if (newPower > oldPower) Show{*holder, board, &root, oldPower, newPower}.burst();
}

Owned<Sprite> createFrameEffect(std::function<void()> onDone) {
  return ActionUtil::SequenceFrame("", "Forgeframe%d_actionFile.png", 27, 0.01,
                                   {.loop = false, .onDone = std::move(onDone)});
}

Owned<Sprite> createLightEffect(std::function<void()> onDone) {
  return ActionUtil::SequenceFrame("interface/actionFile/ForgelightSheet.plist",
                                   "Forgelight%d_actionFile.png", 21, 0.05,
                                   {.loop = false, .onDone = std::move(onDone)});
}

void runNumAction(Node& number, std::function<void()> onDone) {
  number.runAction(
      act::sequence(act::spawn(act::scaleTo(0.1, 0.6f).eased(Ease::BackOut), act::moveBy(0.1, {0, 100}))
                        .eased(Ease::SineOut),
                    act::moveBy(0.5, {0, -50}), act::spawn(act::moveBy(0.8, {0, 100}), act::fadeOut(0.8)),
                    act::removeSelf(), act::call([onDone = std::move(onDone)] {
                      if (onDone) onDone();
                    })));
}

}  // namespace dusk::ForgeHelper
