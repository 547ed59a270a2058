/*
 * Deals a row of cards face up, piles them, flips the pile and spreads the backs, then accepts one
 * pick and hands it to the owner through onPick. The owner answers with turn, which puts the award
 * under that card; finishTurn then opens the rest. Positions count from 1, and deal must have run
 * its course before turn.
 */
#include "battle/dialogs/CardRow.h"

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Text.h"
#include "player/DataJsonHelper.h"

namespace dusk {
namespace {

constexpr Seconds kMove = 0.5;  // of each pause, slide and turn
constexpr float kCardPitch = 180;
constexpr int kMiddle = (CardRow::kCards + 1) / 2;
constexpr auto kAngle = OverturnWidget::ANGLE_TYPE_TAG::LEFT;

// A default id leaves the face blank. A currency gets no name, so 50 of it reads "X50"; a Num of 0
// reads X1.
void showItem(Widget& face, const DropItem& item) {
  auto& icon = face.get<ImageView>("Image_rewardIcon");
  auto& caption = face.get<Text>("Text_rewardNameAndNum");
  const bool hasItem = item.ItemId != ItemId{};
  icon.setVisible(hasItem);
  caption.setVisible(hasItem);
  if (!hasItem) return;
  icon.setImage(DataJsonHelper::getGoodsIconPathByItemId(item.ItemId));
  const EquipRow* row = isCurrency(item.ItemId) ? nullptr : DataJsonHelper::getGoodsInfoByItemId(item.ItemId);
  caption.setText(fmt::format("{}X{}", row ? row->Name : "", std::max(item.Num, 1)));
}

}  // namespace

// Drops the award's item from the pool, cuts or pads the rest with blanks to fill the other cards,
// and inserts the award. If kCards were 3, pool A, B, C with award B at position 3 would give A,
// C, B.
std::vector<DropItem> revealOrder(std::vector<DropItem> pool, const DropItem& award, int position) {
  std::erase_if(pool, [&](const DropItem& item) { return item.ItemId == award.ItemId; });
  pool.resize(CardRow::kCards - 1);
  pool.insert(pool.begin() + position - 1, award);
  return pool;
}

CardRow::CardRow(Layout& layout, const Names& names, std::span<const DropRow> pool)
    : m_layout(layout), m_names(names), m_panel(layout.get(names.panel)) {
  for (const DropRow& row : pool) m_pool.push_back({row.ItemId, row.Num});
}

Vec2 CardRow::slotOf(int position) const {
  return m_panel.contentSize().center() + Vec2{kCardPitch * static_cast<float>(position - kMiddle), 0};
}

Widget& CardRow::addCell(const char* model, int position) {
  // The middle card lies on top of the pile.
  return m_panel.addChild(clone(m_layout.get(model)), kMiddle - std::abs(position - kMiddle));
}

// With kMove at 0.5 s, the faces gather from 0.5 to 1 s, flip until 1.5 s, and the backs spread
// until 2 s, when the cards become turnable. Each delay counts from the start, so lengthening one
// step means shifting all later ones.
void CardRow::deal() {
  m_panel.setVisible(true);
  for (int position = 1; position <= kCards; ++position) {
    Widget& face = addCell(m_names.faceModel, position);
    face.setName(m_names.face + std::to_string(position));
    face.setPosition(slotOf(position));
    face.runAction(act::sequence(act::delay(kMove), act::moveTo(kMove, slotOf(kMiddle))));

    Widget& back = addCell(m_names.backModel, position);
    back.setPosition(slotOf(kMiddle));
    back.setVisible(false);
    back.runAction(act::sequence(act::delay(3 * kMove), act::moveTo(kMove, slotOf(position))));

    card(position) = {&face, &back, OverturnWidget(kMove)};
    runAction(act::after(2 * kMove, [this, position] { turnDown(position); }));
    runAction(act::after(4 * kMove, [this, position] { makeTurnable(position); }));
  }
  showFaces(m_pool);
}

void CardRow::turnDown(int position) {
  auto& [face, back, overturn] = card(position);
  // The widget's back is the side that shows before the turn, here the card's face. makeTurnable
  // sets them the other way round.
  overturn.setBack(kAngle, *face, {});
  overturn.setFront(kAngle, *back, {});
  overturn.openCard();
}

void CardRow::makeTurnable(int position) {
  const auto onTouch = [self = Handle(this), position](Widget&, TouchEvent event) {
    // The exchange lets only the row's first finished touch through, even while the owner still
    // waits for a reply.
    if (self && event == TouchEvent::Ended && !std::exchange(self->m_picked, true)) self->onPick(position);
  };
  const auto onDone = [self = Handle(this), position] {
    if (self) self->finishTurn(position);
  };
  auto& [face, back, overturn] = card(position);
  const int tag = m_names.firstTag + position - 1;
  // The face was left in the middle, where the pile was flipped.
  face->setPosition(slotOf(position));
  back->setName(fmt::format("card{}", tag));
  overturn = OverturnWidget(kMove);
  overturn.setBack(kAngle, *back, {.onTouch = onTouch, .tag = tag});
  overturn.setFront(kAngle, *face, {.onDone = onDone});
}

void CardRow::turn(int position, const DropItem& award, std::function<void()> onTurned) {
  m_picked = true;
  m_chosen = position;
  m_onTurned = std::move(onTurned);
  // The faces are hidden now, so they must get their final items before the card opens.
  showFaces(revealOrder(m_pool, award, position));
  card(position).overturn.openCard();
}

void CardRow::finishTurn(int position) {
  // The other cards, opened below, also report here when done and stop at this test.
  if (position != m_chosen) return;
  m_turned = true;
  placeEffect(m_names.rewardEffect, position).timeline().play(Play::Loop);
  for (Card& other : m_cards) other.overturn.openCard();
  if (m_onTurned) m_onTurned();
}

void CardRow::playTapEffect(int position, double speed) {
  Layout& effect = placeEffect(m_names.touchEffect, position);
  effect.timeline().onFrameEvent([&effect](const std::string& event) {
    if (event == "touchEffectOver") effect.removeFromParent();
  });
  effect.timeline().setSpeed(speed);
  effect.timeline().play();
}

void CardRow::showFaces(const std::vector<DropItem>& items) {
  for (std::size_t i = 0; i < m_cards.size(); ++i)
    showItem(*m_cards[i].face, i < items.size() ? items[i] : DropItem{});
}

Layout& CardRow::placeEffect(const char* name, int position) {
  auto& effect = m_layout.get<Layout>(name);
  // The effect need not be a child of the panel, so the slot is converted through world
  // coordinates.
  effect.setPosition(effect.parent()->worldToLocal(m_panel.localToWorld(slotOf(position))));
  effect.setVisible(true);
  return effect;
}

}  // namespace dusk
