/*
 * Shows one hero's skills as numbered slots and paged places, and turns taps and drags into learn,
 * upgrade, equip and take-off commands. One selected spot drives the right panel and the command
 * buttons, so a touch first moves the selection and may then begin a drag. Commands go out through
 * socketInit with a model step that changes the player's data and a view step that redraws this
 * screen from m_skills. Showing a hero or closing up the pages replaces m_skills with a new
 * parser, while equipping first patches a single place in it.
 */
#include "screens/skill/SkillLayer.h"

#include <fmt/core.h>

#include "core/request/socketInit.h"
#include "engine/action/Actions.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/PageView.h"
#include "guide/GuideConfig.h"
#include "player/CalUtil.h"
#include "player/PlayMgr.h"
#include "rules/protocol/commands/Skills.h"
#include "screens/skill/SkillDetails.h"
#include "screens/skill/SkillDrag.h"

namespace dusk {
namespace {

using SkillHelper::Effect;

constexpr int kCellsPerPage = 8;
constexpr int kDragOrder = 40;
// Lies above the drag layer at 40, so the shield covers dragged copies too.
constexpr int kShieldOrder = 100;
constexpr Seconds kTrailTime = 0.4;
// Landing starts 0.05 s before the 0.4 s trail has finished its flight.
constexpr Seconds kLandingDelay = 0.35;

}  // namespace

// Members are built in the order of their declaration, not of this list. The drag layer needs the
// view of m_pages, so m_pages must stay declared before m_drag.
SkillLayer::SkillLayer()
    : FeatureScreen(FullScreen{.name = "SkillLayer",
                               .layout = "SkillLayer.csb",
                               .title = "Pic_title_skillLayer.png",
                               .panels = {{"left_Panel", Side::Left},
                                          {"center_Panel", Side::Bottom},
                                          {"right_Panel", Side::Right}},
                               .sheets = {SkillHelper::kEffectSheet}}),
      m_skills(kLeadHero),
      m_heroButtons(layout().root(),
                    [this](int heroId) {
                      m_heroButtons.select(heroId);
                      showHero(heroId);
                    }),
      m_pages(layout().root(),
              {.view = "skill_PageView",
               .pageModel = "skillModelCell_Panel",
               .cellName = "skillCell{}_Image",
               .cellsPerPage = kCellsPerPage,
               .dotsHost = "dots_Panel",
               .dotSpaces = 5},
              {.draw = [this](ImageView&, int place) { drawCell({.place = place}); }}),
      m_drag(&addChild(make<SkillDrag>(m_pages.view()), kDragOrder)) {
  onTap("learn_Button", [this] { raiseSkill<LearnSkill>(Effect::Open); });
  onTap("upGrade_Button", [this] { raiseSkill<UpgradeSkill>(Effect::Upgrade); });
  onTap("unLoad_Button", [this] { takeOff(); });
  // The model picks the slot here, whereas a drop picks it by position. The flag asks for the
  // flying effect.
  onTap("equip_Button",
        [this] { equip(m_skills.getCanEquipPosAndSkillInfo(m_skills.rowOf(skillOf(m_selected))), true); });
  WidgetPosAndSizeList::record(GuideTarget::SKILLLAYER_UPGRADE_BTN, get("upGrade_Button"));
  showHero(kLeadHero);

  // Records the first slot whose skill can be upgraded, then stops: with slots 2 and 3 both
  // upgradable, slot 2 is the one recorded. It runs while m_skills still holds the lead hero.
  for (int slot = 1; slot <= kSkillSlotCount; ++slot) {
    if (!SkillHelper::ifSkillCanUpgradeBySkillIdAndHeroId(skillOf({slot}), kLeadHero)) continue;
    WidgetPosAndSizeList::record(GuideTarget::SKILLLAYER_HADEQUIP_SKILL_BTN, *cellOf({slot}));
    break;
  }
}

void SkillLayer::onEnter() { GuideConfig::releaseAfter(*this, kSlideTime, {{Guide::SKILL_UPGRADE, 2}}); }

// --- Showing

Widget* SkillLayer::cellOf(Spot spot) const {
  // The slot decides when it is set. A place may have no cell, which is why drawCell tests for
  // null.
  return spot.slot > 0 ? &get(fmt::format("skill{}_Image", spot.slot)) : m_pages.cellAt(spot.place);
}

// Returns 0 for a spot that is neither a slot nor a place, so callers can ask about an empty
// selection.
int SkillLayer::skillOf(Spot spot) const {
  if (spot.slot > 0) return m_skills.getEquipSkillInfoByPos(spot.slot);
  return spot.place > 0 ? m_skills.skillAt(spot.place) : 0;
}

// Sorts the pages afresh, and selects the first skill that is equipped.
void SkillLayer::showHero(int heroId) {
  m_skills = SkillDataParser(heroId);
  m_selected = {};
  // Counting down lets the lowest filled slot win: with slots 2 and 4 filled, 4 is stored first
  // and then replaced by 2. With no slot filled the selection stays empty.
  for (int slot = kSkillSlotCount; slot >= 1; --slot) {
    if (skillOf({slot}) != 0) m_selected = {slot};
  }
  // Drawing comes after the selection is settled, because drawCell compares the spot with
  // m_selected to show the frame.
  for (int slot = 1; slot <= kSkillSlotCount; ++slot) drawCell({slot});
  fillPages();
  refresh();
}

void SkillLayer::fillPages() {
  // The number of skills is capped at kPlaces before it is turned into pages.
  m_pages.fill(m_pages.pagesFor(std::min(m_skills.getUnEquipAndUnLearnNum(), SkillDataParser::kPlaces)));
}

// Sorts the pages afresh and keeps the selection, which stands in a slot.
void SkillLayer::closeUpPages() {
  m_skills = SkillDataParser(m_skills.heroId());
  fillPages();
}

void SkillLayer::drawCell(Spot spot) {
  Widget* cell = cellOf(spot);
  if (!cell) return;
  SkillHelper::setSkillCell(*cell, m_skills, skillOf(spot));
  cell->get("skillSelect_Image").setVisible(spot == m_selected);
  // The handler keeps the spot and not the skill, and looks the skill up at touch time, so it
  // stays right when the spot's skill changes.
  cell->setTouchHandler(
      [this, spot](Widget& sender, TouchEvent event) { handleCellTouch(spot, sender, event); });
}

void SkillLayer::select(Spot spot) {
  // The new selection is stored before the old cell is drawn; otherwise the old cell would still
  // match m_selected and keep its frame.
  drawCell(std::exchange(m_selected, spot));
  drawCell(spot);
  refresh();
}

void SkillLayer::refresh() { updateRightSkillDesc(get("right_Panel"), m_skills, skillOf(m_selected)); }

void SkillLayer::handleCellTouch(Spot spot, Widget& cell, TouchEvent event) {
  const int skillId = skillOf(spot);
  if (event == TouchEvent::Began) {
    if (skillId != 0 && spot != m_selected) select(spot);
    // An unlearned skill can be selected, but its Began event is kept from the drag layer.
    if (m_skills.stateOf(skillId) == SKILL_STATE_TAG::UN_LEARN) return;
  }
  m_drag->handle(cell, event, [this, spot](const Rect& copy) { drop(spot, copy); });
}

// --- Commands

template <class Command>
void SkillLayer::raiseSkill(Effect effect) {
  const int skillId = skillOf(m_selected);
  // Null when there is no further level. A next row of level 1 means learning and a higher one
  // upgrading: if the next row is level 4, LearnSkill returns below and UpgradeSkill goes on.
  const SkillRow* reached = m_skills.nextRowOf(skillId);
  // The button of the last level stays up until its effect has ended.
  if (!reached || (reached->SkillLv == 1) != std::same_as<Command, LearnSkill>) return;
  if (!SkillHelper::checkIfSatisfy(m_skills, *reached)) return;

  // The spot and the row are captured by value, since the selection may move on before the reply
  // arrives or the effect ends.
  const auto show = [this, effect, spot = m_selected, paid = *reached](const SkillReceipt&) {
    SkillHelper::playEffect(*this, effect, *cellOf(spot), [this, spot, paid] {
      SkillHelper::showCostPaid(paid);
      drawCell(spot);
      refresh();
    });
  };
  socketInit::create(Command{m_skills.heroId(), skillId}, *this,
                     {.model = std::bind_front(SkillHelper::applyReceipt, m_skills.heroId()), .view = show});
}

void SkillLayer::equip(int slot, bool withShow) {
  const Spot from = m_selected, to{slot};
  const SetSkillSlot command{SlotAction::Equip, m_skills.heroId(), skillOf(from), slot};
  // The displaced skill is read before sending. On the reply it takes the place that the equipped
  // skill left, so the two change places; 0 means that the slot was empty.
  const auto show = [this, from, to, withShow, displaced = skillOf(to)](const EmptyReply&) {
    m_skills.setSkillAt(from.place, displaced);
    // A skill that took an empty slot would leave a gap on the pages; the pages close it once it has gone.
    const bool leavesGap = displaced == 0;
    if (!withShow) {
      if (leavesGap) closeUpPages();
      return select(to);
    }
    // Set directly and not through select, so that the target slot keeps its old look until the
    // effect lands.
    m_selected = to;
    drawCell(from);
    playEquipShow(from, to, leavesGap);
  };
  socketInit::create(command, *this,
                     {.model =
                          [command](const EmptyReply&) {
                            PlayMgr::getInstance().equipSkillBySkillPosAndSkillId(
                                command.HeroId, command.SkillIndex, command.SkillId);
                          },
                      .view = show});
}

void SkillLayer::playEquipShow(Spot from, Spot to, bool closeUp) {
  SkillHelper::playEffect(*this, Effect::EquipScr, *cellOf(from));
  Sprite& trail = SkillHelper::playEffect(*this, Effect::EquipPath, *cellOf(from));
  // The trail moves in this layer's coordinates, so the slot's world centre is converted first.
  const Vec2 goal = worldToLocal(cellOf(to)->worldRect().center());
  trail.setRotation(-static_cast<float>(CalUtil::calTwoPosDeg(trail.position(), goal)));
  trail.runAction(act::sequence(act::moveTo(kTrailTime, goal), act::removeSelf()));

  // The shield also carries the landing callback, and removes itself right after it has run.
  Node& shield = addChild(make<ShieldLayer>(0), kShieldOrder);
  const auto land = [this, to, closeUp] {
    SkillHelper::playEffect(*this, Effect::EquipDec, *cellOf(to));
    // Pages are closed up before the selection is drawn, so that the slot and the right panel read
    // the new m_skills.
    if (closeUp) closeUpPages();
    select(to);
  };
  shield.runAction(act::sequence(act::after(kLandingDelay, land), act::removeSelf()));
}

void SkillLayer::takeOff() {
  const SetSkillSlot command{SlotAction::TakeOff, m_skills.heroId(), skillOf(m_selected), m_selected.slot};
  // The view shows the hero from scratch, so the selection moves to the lowest slot that is still
  // filled.
  socketInit::create(command, *this,
                     {.model =
                          [command](const EmptyReply&) {
                            PlayMgr::getInstance().unLoadSkillBySkillPos(command.HeroId, command.SkillIndex);
                          },
                      .view = [this](const EmptyReply&) { showHero(m_skills.heroId()); }});
}

void SkillLayer::drop(Spot from, const Rect& copy) {
  // Another finger may have selected something else meanwhile.
  if (from != m_selected) return;
  // A skill dragged out of a slot comes off when its copy touches the pages. Dropping it on
  // another slot does nothing.
  if (from.slot > 0) {
    if (copy.intersects(m_pages.view().worldRect())) takeOff();
    return;
  }
  const auto distanceTo = [&](int slot) {
    return std::abs(cellOf({slot})->worldRect().center().x - copy.center().x);
  };
  int nearest = 0;
  // Among the slots that the copy overlaps, the one with the nearest horizontal centre wins. With
  // the copy at x 200 and slots at 150 and 230, the distances are 50 and 30, so the second is
  // taken. A tie keeps the lower slot.
  for (int slot = 1; slot <= kSkillSlotCount; ++slot) {
    const bool overlaps = copy.intersects(cellOf({slot})->worldRect());
    if (overlaps && (nearest == 0 || distanceTo(slot) < distanceTo(nearest))) nearest = slot;
  }
  if (nearest > 0) equip(nearest, false);
}

}  // namespace dusk
