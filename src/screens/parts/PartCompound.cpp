// The compound and sell tabs of the parts screen.

#include <fmt/core.h>

#include "core/effects/ActionUtil.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/action/Actions.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Text.h"
#include "hub/scene/IndexHelper.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "rules/formulas/WorkshopCosts.h"
#include "rules/protocol/commands/Backpack.h"
#include "rules/protocol/commands/Parts.h"
#include "rules/tables/JsonMgr.h"
#include "screens/parts/PartLayer.h"
#include "screens/parts/PartLayerHelper.h"
#include "ui/dialog/NoticLayerWidget.h"
#include "ui/screen/CostCheck.h"

namespace dusk {
namespace {

using PartLayerHelper::findStack;

constexpr int kEmptyTag = -10;
// The target cell is dim at rest; the compound effect lights it to 255 and finish dims it again.
constexpr int kRestingOpacity = 100;
constexpr int kEffectOrder = 20;
constexpr int kLowestLevel = 2;

std::string sellCell(int entry) { return fmt::format("sellPartCell_Image{}", entry); }

// The state of the dialog that compounds every kind up to a level.
struct CompoundAllOffer {
  std::shared_ptr<PartLayerDataParser> parts;
  int level = 0;
  int highest = 0;
  // The dialog's callbacks hold the offer, so the offer names the dialog by a handle, which change
  // tests before use.
  Handle<NoticDialog> dialog;

  // Reckoned afresh from the level on each call, so the cost follows every step.
  NoticAmounts amounts() const {
    return {.count = level,
            .cost = parts->calCompoundAllPartNeedMoney(level),
            .moneyHeld = Data::getInstance().getCoinNum()};
  }
  // Moves the level by one between kLowestLevel and highest; a step past either end just shows a
  // message. With highest at 30, a step up from 29 gives 30 and the next is refused. At player
  // level 1 both directions are refused.
  void change(int step) {
    if (step < 0 && level <= kLowestLevel) return GameMgr::showAlertBar("合成零件的等级要大于1！");
    if (step > 0 && level >= highest) return GameMgr::showAlertBar("合成零件的等级不大于英雄等级！");
    level += step;
    if (dialog) dialog->updateAddAndSubType2(amounts());
  }
};

}  // namespace

// --- Compound

void PartLayer::reloadCompoundPanel() {
  if (m_lastHandlType == HANDLE_TYPE::SELL) redrawMiddleAfterSale();
  // An endless action must be started once; on a second visit another would run beside it. One
  // round lasts 0.8 + 4 × 0.04 + 1.2 = 2.16 s.
  if (std::exchange(m_ifFirstEnterCompound, false)) {
    using namespace act;
    get("light_Image")
        .runAction(forever(sequence(fadeTo(0.8, 128), fadeTo(0.04, 255), fadeTo(0.04, 128), fadeTo(0.04, 255),
                                    fadeTo(0.04, 128), fadeTo(1.2, 255))));
    for (const char* text : {"compoundRate_Text", "needSilver_Text", "needLv_Text"})
      get(text).setVisible(false);
  }
  reloadCompoundCenter();
}

// Draws the source, the target and the texts. A tapped stack becomes the new source and gets the
// light effect; without one the old source is drawn again from the pack as it now stands.
void PartLayer::reloadCompoundCenter(std::optional<PackId> tapped) {
  if (tapped) m_source = *tapped;
  auto& source = get<ImageView>("fromCell_Image");
  auto& target = get<ImageView>("toCell_Image");
  PartLayerHelper::reloadsrcPartCell(source, m_source, WorkshopCosts::kPartsPerCompound);
  // The source may have been used up since it was picked; the cell is then tagged empty, though
  // m_source keeps the id.
  source.setTag(findStack(m_source) ? raw(m_source) : kEmptyTag);
  if (tapped) PartLayerHelper::createCellOutLightEffect(source, get("fromCellLight_Image"));
  target.setOpacity(kRestingOpacity);

  const GoodsRecord* stack = findStack(m_source);
  const ComponentRow* step = stack ? PartLayerDataParser::getCompoundNextInfo(stack->ItemId) : nullptr;
  // The whole-number division gives how many compounds the stack allows: if one took 4 parts, a
  // stack of 11 would show 2.
  PartLayerHelper::reloaddirPartCell(target, step ? step->NextId : ItemId{},
                                     stack ? stack->Num / WorkshopCosts::kPartsPerCompound : 0);
  // All three are hidden first, so that the returns below leave hidden what has no value.
  for (const char* text : {"compoundRate_Text", "needSilver_Text", "needLv_Text"})
    get(text).setVisible(false);
  if (!step) return;

  auto& silver = get<Text>("needSilver_Text");
  silver.setText(fmt::format("消耗银币：{}", step->Silver));
  // Holding just the price is enough: 500 coins against 500 is green, and compoundOne lets it pass
  // as well.
  silver.setTextColor(Data::getInstance().getCoinNum() < step->Silver ? TextColor::red : TextColor::green);
  silver.setVisible(true);
  get("compoundRate_Text").setVisible(true);
  // A NextId of zero or less marks the top level, so there is no level to ask for. compoundOne
  // refuses it with PartAtMaxLevel.
  const EquipRow* next = step->NextId > ItemId{} ? tables().Equip.find(step->NextId) : nullptr;
  if (!next) return;
  auto& level = get<Text>("needLv_Text");
  level.setText(fmt::format("需要等级：Lv.{}", next->Lv));
  level.setTextColor(m_playerLevel < next->Lv ? TextColor::red : TextColor::green);
  level.setVisible(true);
}

// The checks run before anything is sent, and the first that fails gives the message. A player
// short of both silver and parts hears of the silver.
void PartLayer::compoundOne() {
  const GoodsRecord* stack = findStack(m_source);
  if (!stack) return;
  const ComponentRow* step = PartLayerDataParser::getCompoundNextInfo(stack->ItemId);
  if (!step) return GameMgr::showAlertBar("合成数据出错！");
  if (step->NextId <= ItemId{}) return showError(ErrorCode::PartAtMaxLevel);
  const EquipRow* next = tables().Equip.find(step->NextId);
  if (!next || next->Lv > m_playerLevel) return showError(ErrorCode::NextPartAbovePlayer);
  if (step->Silver > Data::getInstance().getCoinNum()) return showError(ErrorCode::SilverShort);
  if (stack->Num < WorkshopCosts::kPartsPerCompound) return showError(ErrorCode::TooFewParts);

  // Filled by apply, which still sees the old counts, and read when the effect ends.
  const auto gains = std::make_shared<std::vector<RewardEntry>>();
  const auto apply = [parts = m_parts, gains](const CompoundParts::Reply& reply) {
    for (const PackRow& row : reply.ItemList) {
      // Must come before compoundChange. A row carries the stack's new total, so the gain is the
      // difference: 3 held and 5 in the row give 2. A source falling from 10 to 6 gives -4 and is
      // left out; a stack not yet held counts from 0.
      const GoodsRecord* held = PlayMgr::getInstance().getEquipIdData(row.Id);
      const int rise = row.Num.value_or(0) - (held ? held->Num : 0);
      if (rise > 0) gains->push_back({row.ItemId, rise});
    }
    parts->compoundChange(reply.ItemList);
    parts->dropVanishedPicks();
    // Coin is the new balance here, unlike in sell, where it is the amount earned.
    Data::getInstance().setUserData(Balances{.Coin = reply.Coin});
    IndexHelper::updateMoney();
  };
  const auto show = [this, gains](const CompoundParts::Reply&) {
    createCompoundEffect(
        [gains] { DataHelper::createBarOfAddOrSum(DataHelper::AmountToast::Compounded, *gains); });
  };
  // The command carries the item id, not the id of the stack in the pack.
  socketInit::create(CompoundParts{CompoundAction::OneKind, raw(stack->ItemId)}, *this,
                     {.model = apply, .view = show});
}

void PartLayer::compoundAll() {
  // Both levels start at the player's, so the dialog opens on the highest level allowed.
  const auto offer =
      std::make_shared<CompoundAllOffer>(CompoundAllOffer{m_parts, m_playerLevel, m_playerLevel});
  // The dialog lies over the whole scene, so it names the screen by a handle.
  const auto send = [screen = Handle(this), offer](int) {
    if (!screen) return;
    const auto apply = [parts = screen->m_parts](const CompoundParts::Reply& reply) {
      // The pack takes the new rows before the part list is parsed again, and the vanished picks
      // are dropped last.
      PlayMgr::getInstance().addPackPart(reply.ItemList);
      parts->parserPartArray();
      parts->dropVanishedPicks();
      Data::getInstance().setUserData(Balances{.Coin = reply.Coin});
      IndexHelper::updateMoney();
    };
    // Level and cost are taken at the confirmation, after any steps made in the dialog.
    const CompoundParts command{CompoundAction::All, offer->level, offer->amounts().cost};
    socketInit::create(command, *screen,
                       {.model = apply, .view = [screen = screen.get()](const CompoundParts::Reply&) {
                          screen->reloadPartCellPageView();
                        }});
  };
  offer->dialog = &NoticLayerWidget::createAddAndSubType2({.desc = "请选择所要合成所有零件的等级",
                                                           .costLabel = "消耗银币：",
                                                           .amounts = offer->amounts(),
                                                           .onSub = [offer] { offer->change(-1); },
                                                           .onAdd = [offer] { offer->change(1); }},
                                                          {.onConfirm = send});
}

// Seven stages, each begun by the end of the one before; the screen takes taps meanwhile.
void PartLayer::createCompoundEffect(std::function<void()> onDone) {
  using namespace act;
  using PartLayerHelper::playFrames;
  Widget& panel = get("compound_Panel");
  Widget& source = get("fromCell_Image");
  Widget& target = get("toCell_Image");
  // The sprites become children of the panel, so the centres are turned into its coordinates.
  const auto centreOf = [&panel](const Widget& cell) {
    return panel.worldToLocal(cell.worldRect().center());
  };
  const auto sprite = [&panel](const char* format, Vec2 place) -> Sprite* {
    auto [made, animation] = ActionUtil::createAnimSpAndAnimAct("", format, 1, 0);
    if (!made) return nullptr;
    Sprite& added = panel.addChild(std::move(made), kEffectOrder);
    added.setPosition(place);
    return &added;
  };
  Sprite* burst = sprite("partLayerCompoundStep1Effect%d_actionFile.png", centreOf(source));
  Sprite* stream =
      sprite("partLayerCompoundStep2Effect%d_actionFile.png", (centreOf(source) + centreOf(target)) / 2.f);
  Sprite* arrival = sprite("partLayerCompoundStep3Effect%d_actionFile.png", centreOf(target));
  Sprite* ring = sprite("partLayerCircleLight%d_actionFile.png", centreOf(target));
  auto flash = make<ImageView>("Pic_compoundLight_partLayer.png");
  ImageView& light = panel.addChild(std::move(flash), kEffectOrder);
  light.setPosition(centreOf(target));
  // One missing sprite cancels the whole effect; those already added are removed, and onDone still
  // runs so that the caller's message comes.
  if (!burst || !stream || !arrival || !ring) {
    for (Node* node : std::initializer_list<Node*>{burst, stream, arrival, ring, &light})
      if (node) node->removeFromParent();
    return onDone();
  }
  for (Node* node : std::initializer_list<Node*>{stream, arrival, ring, &light}) node->setVisible(false);
  const auto handle = Handle(this);
  // The stages are written last to first, because each captures the next by value. They run as
  // burst, flow, arrive, land, ebb, pulses, finish.
  const auto finish = [handle, &target, arrival, stream, onDone] {
    target.setOpacity(kRestingOpacity);
    arrival->removeFromParent();
    stream->removeFromParent();
    // The two cells get their new counts here, after the effect; the screen may have closed by
    // then.
    if (handle) handle->reloadCompoundCenter();
    onDone();
  };
  const auto pulses = [arrival, finish] {
    arrival->runAction(sequence(call([arrival] { arrival->setOpacity(204); }),
                                playFrames("partLayerCompoundStep3Effect%d_actionFile.png", 4, 0.12),
                                playFrames("partLayerCompoundStep3Effect%d_actionFile.png", 4, 0.12, true),
                                call([arrival] { arrival->setOpacity(179); }),
                                playFrames("partLayerCompoundStep3Effect%d_actionFile.png", 4, 0.12),
                                playFrames("partLayerCompoundStep3Effect%d_actionFile.png", 4, 0.12, true),
                                call(finish)));
  };
  // Both animations start at once, but the arrival's end alone leads on; the stream stays until
  // finish removes it.
  const auto ebb = [stream, arrival, pulses] {
    stream->runAction(playFrames("partLayerCompoundStep2Effect%d_actionFile.png", 5, 0.08, true));
    arrival->runAction(
        sequence(playFrames("partLayerCompoundStep3Effect%d_actionFile.png", 4, 0.08, true), call(pulses)));
  };
  const auto land = [ring, &light, &target, ebb] {
    const char* circle = "partLayerCircleLight%d_actionFile.png";
    ring->setVisible(true);
    ring->runAction(sequence(playFrames(circle, 4, 0.08), playFrames(circle, 4, 0.08, true),
                             playFrames(circle, 4, 0.08), playFrames(circle, 4, 0.08, true), removeSelf()));
    light.setVisible(true);
    light.setScale(0.88f);
    // The turns below cancel this one: 5 - 3.7 - 1.3 = 0, so the light ends upright.
    light.setRotation(5);
    // This chain, not the ring's, starts the next stage, 0.1 + 0.025 = 0.125 s after it begins;
    // the ring plays on and removes itself.
    light.runAction(sequence(spawn(scaleTo(0.1, 0.97f), rotateBy(0.1, -3.7f)),
                             spawn(scaleTo(0.025, 0.97f, 0.58f), rotateBy(0.025, -1.3f)),
                             call([&target, ebb] {
                               target.setOpacity(255);
                               ebb();
                             }),
                             removeSelf()));
  };
  const auto arrive = [arrival, land] {
    arrival->setVisible(true);
    arrival->runAction(
        sequence(playFrames("partLayerCompoundStep3Effect%d_actionFile.png", 4, 0.08), call(land)));
  };
  const auto flow = [stream, arrive] {
    stream->setVisible(true);
    stream->runAction(sequence(playFrames("partLayerCompoundStep2Effect%d_actionFile.png", 5, 0.08),
                               delay(0.08), call(arrive)));
  };
  // The flow starts together with the fade, not after it. The burst fades to 68 over 0.4 s, waits
  // 0.4 s more and removes itself.
  burst->runAction(sequence(playFrames("partLayerCompoundStep1Effect%d_actionFile.png", 5, 0.02),
                            spawn(fadeTo(0.4, 68), call(flow)), delay(0.4), removeSelf()));
}

// --- Sell

void PartLayer::reloadSellPanel() {
  // Entries are counted from 1, in the sell list and in the cell names alike.
  for (int entry = 1; entry <= PartLayerDataParser::SELL_PART_MAX_NUM; ++entry) {
    updateSellPanelPartCellByPos(entry, m_parts->getPartSellList().at(entry));
    auto& cell = get<ImageView>(sellCell(entry));
    cell.onTap([this, &cell] {
      if (cell.tag() > 0) m_parts->removeSellPartList(PackId{cell.tag()});
    });
  }
}

// A stack that findStack no longer finds is drawn as an empty cell, and its tag makes taps on it
// do nothing.
void PartLayer::updateSellPanelPartCellByPos(int entry, PackId stack) {
  auto& cell = get<ImageView>(sellCell(entry));
  const bool isShown = findStack(stack) != nullptr;
  PartLayerHelper::reloadPartCell(cell, isShown ? stack : PackId{});
  cell.setTag(isShown ? raw(stack) : kEmptyTag);
}

void PartLayer::pickForSale(const ImageView& cell) {
  const PackId stack{cell.tag()};
  m_parts->setSellPartList(stack);
  // Bag positions start at 1 and indexes at 0: a stack at index 4 is redrawn at position 5, where
  // drawBagCell leaves it out once it is picked.
  m_bag.redraw(
      static_cast<int>(std::ranges::find(m_parts->getPartArray(), stack) - m_parts->getPartArray().begin()) +
      1);
}

void PartLayer::sell() {
  const std::vector<PackId> picked = m_parts->getPartSellList().ids();
  if (picked.empty()) return showError(ErrorCode::NothingToSell);
  const auto apply = [parts = m_parts](const SellGoods::Reply& reply) {
    for (const PackId id : reply.IdList) PlayMgr::getInstance().subPartPackNum(id);
    Data::getInstance().updateUserCoinNum(reply.Coin);
    IndexHelper::updateMoney();
    parts->resetSellPartList();
    parts->parserPartArray();
  };
  const auto show = [this, count = static_cast<int>(picked.size())](const SellGoods::Reply& reply) {
    GameMgr::showAlertBar(fmt::format("获得{}银币", reply.Coin));
    for (int entry = 1; entry <= PartLayerDataParser::SELL_PART_MAX_NUM; ++entry)
      updateSellPanelPartCellByPos(entry, {});
    m_lastSellNum = count;
    reloadPartCellPageView();
  };
  socketInit::create(SellGoods{picked}, *this, {.model = apply, .view = show});
}

// The exchange clears the count, so one sale causes one redraw on leaving the sell tab, and
// leaving it without a sale causes none.
void PartLayer::redrawMiddleAfterSale() {
  if (std::exchange(m_lastSellNum, 0) <= 0) return;
  m_curHandleType == HANDLE_TYPE::COMPOUND ? reloadCompoundCenter() : reloadAssembleCenter();
}

}  // namespace dusk
