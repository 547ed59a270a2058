/*
 * Draws the city slots and the details of the chosen city, and sends the challenge and the daily
 * claim for it. open() asks for the state of the cities, show() keeps the rows and redraws the
 * slots, and drawRight() fills the right side from the row and the table entry of m_selected.
 * Slots count from 1 and serve as the key into the city table as well as the position in the rows.
 * A reply or an animation may end after another slot was chosen, so the handlers compare their
 * slot with m_selected.
 */
#include "screens/army/ArmyFightPanel.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/GameMgr.h"
#include "core/effects/ActionUtil.h"
#include "core/request/socketInit.h"
#include "core/state/Tables.h"
#include "engine/widget/Widgets.h"
#include "hub/scene/IndexHelper.h"
#include "hub/stage/StageEntry.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "screens/army/ArmyLayerHelper.h"
#include "screens/army/ArmyPages.h"
#include "ui/dialog/NoticLayerWidget.h"
#include "ui/dialog/RuleLayer.h"

namespace dusk {
namespace {

constexpr const char* kNobody = "暂无";
constexpr int kThumbnails = 6;
constexpr int kRewardsPerRow = 3;

const std::vector<Paragraph>& rules() {
  static const std::vector<Paragraph> paragraphs = {
      {{"1.王城争霸每周六14：00重置积分。"}},
      {{"2.城池占领条件：率先达到城池攻占积分。城池被占领后，其他军队不可继续挑战。"}},
      {{"3."
        "积分获取：每人每天对每个城池只进行1次挑战，每天有2次挑战机会，挑战胜利则给该军队增加1积分，失败则不"
        "加分。"}},
      {{"4.占领城池的军队每日可领取奖励，从占领次日开始领取。"}},
      {{"5.若军队占领多个城池，可领取多个城池的奖励，但伤害加成与生命值加成只有最大值生效。"}},
      {{"6.每天10~24点方可进行挑战。"}},
  };
  return paragraphs;
}

std::string orNobody(const std::string& name) { return name.empty() ? kNobody : name; }

}  // namespace

ArmyFightPanel::ArmyFightPanel(Widget& root, Widget& rewardRow) : m_root(root), m_rewardRow(rewardRow) {
  for (const char* name : {"rule_Button", "challenge_Button", "getReward_Button"})
    root.get<Button>(name).setZoomScale(-0.05f);
  root.get<Button>("rule_Button").onTap([] { RuleLayer::create(rules()); });
  root.get<Button>("challenge_Button").onTap([this] { challenge(); });
  root.get<Button>("getReward_Button").onTap([this] { claim(); });
  root.get<ListView>("armyFightreward_ListView").setScrollBarEnabled(false);
  for (int slot = 1; slot <= kSlots; ++slot) {
    Widget& cell = root.get(fmt::format("copyCell{}_Panel", slot));
    cell.setTag(slot);
    cell.onTap([this, slot] { select(slot); });
  }
}

void ArmyFightPanel::open(std::function<void()> onShown) {
  socketInit::create(GetCityFight{}, m_root, {.view = [this, onShown](const GetCityFight::Reply& reply) {
                       show(reply.Lits);
                       // Called after show(), so that the caller reveals a panel that is already
                       // filled.
                       onShown();
                     }});
}

void ArmyFightPanel::show(std::vector<CityFightRow> rows) {
  // From here on a row is found by its position, slot 3 being m_rows[2], so the rows have to stand
  // in the order of the cities.
  std::ranges::stable_sort(rows, {}, &CityFightRow::CityId);
  m_rows = std::move(rows);
  for (int slot = 1; slot <= kSlots; ++slot) {
    Widget& cell = m_root.get(fmt::format("copyCell{}_Panel", slot));
    const ArmyFightRow* city = tables().ArmyFight.find(slot);
    // A slot needs both a row from the server and a table entry; without either it stays hidden
    // and the lookups below are skipped.
    cell.setVisible(slot <= std::ssize(m_rows) && city);
    if (!cell.isVisible()) continue;
    const CopyRow& stage = tables().Copy.at(city->CopyId);
    // Runs in a circle from 1 to 6: Gid 6 gives 6 and Gid 7 gives 1 again. A plain remainder would
    // give 0 for 6.
    const int thumbnail = (stage.Gid - 1) % kThumbnails + 1;
    cell.get<ImageView>("icon_Image").setImage(GameMgr::createPointSmallBgPath(stage.BackGround, thumbnail));
    cell.get<Text>("copyName_Text")
        .setText(orNobody(m_rows[static_cast<std::size_t>(slot - 1)].HoldArmyName));
    cell.get("selected_Image").setVisible(false);
  }
  // The choice survives a new reply. The old mark is cleared before the new one is set, because
  // both slots are 1 until the first choice and the mark must end up visible.
  m_root.get(fmt::format("copyCell{}_Panel", m_previous)).get("selected_Image").setVisible(false);
  m_root.get(fmt::format("copyCell{}_Panel", m_selected)).get("selected_Image").setVisible(true);
  drawRight();
}

void ArmyFightPanel::select(int slot) {
  if (slot == m_selected) return;
  m_previous = std::exchange(m_selected, slot);
  m_root.get(fmt::format("copyCell{}_Panel", m_previous)).get("selected_Image").setVisible(false);
  Widget& cell = m_root.get(fmt::format("copyCell{}_Panel", slot));
  auto flash =
      ActionUtil::SequenceFrame("interface/actionFile/IndexLoading.plist", "points%d_actionFile.png", 3, 0.07,
                                {.onDone = [mark = Handle(&cell.get("selected_Image")), slot, this] {
                                  // The mark waits for the end of the flash. By then the widget
                                  // may be gone or another slot chosen, and a late mark would
                                  // leave two slots marked.
                                  if (mark && slot == m_selected) mark->setVisible(true);
                                }});
  if (flash) {
    flash->setPosition(cell.contentSize().center());
    flash->setScale(1.5f, 2);
    cell.addChild(std::move(flash), 1);
  } else {
    // With no animation there is no onDone to set the mark, so it is set at once.
    cell.get("selected_Image").setVisible(true);
  }
  drawRight();
}

void ArmyFightPanel::drawRight() {
  const ArmyFightRow* city = tables().ArmyFight.find(m_selected);
  // Without a row for the slot the right side keeps what it shows, and the index below stays in
  // range.
  if (!city || m_selected > std::ssize(m_rows)) return;
  const CityFightRow& row = m_rows[static_cast<std::size_t>(m_selected - 1)];
  const auto set = [this](const char* name, const std::string& text) {
    m_root.get<Text>(name).setText(text);
  };
  set("cityName_Text", city->CityName);
  set("addHurt_Text", fmt::format("{}%", city->HurtPer));
  set("addHP_Text", fmt::format("{}%", city->LivePer));
  set("addScore_Text", fmt::format("{}/{}", row.OurPoint, city->Goal));
  set("firstArmy_Text",
      row.TopArmyName.empty() ? kNobody : fmt::format("{}·{}", row.TopPoint, row.TopArmyName));
  set("holdArmy_Text", orNobody(row.HoldArmyName));

  auto& list = m_root.get<ListView>("armyFightreward_ListView");
  list.removeAllItems();
  const std::vector<AwardRow> awards = DataJsonHelper::getAwardListById(city->AwardId);
  // Each round takes up to three awards: seven make three lines, the last with one filled cell and
  // two hidden ones.
  for (std::size_t first = 0; first < awards.size(); first += kRewardsPerRow) {
    auto& line = list.pushBack(clone(m_rewardRow));
    // The model row is kept hidden by the army screen, so the copy is shown explicitly.
    line.setVisible(true);
    for (int j = 1; j <= kRewardsPerRow; ++j) {
      auto& cell = line.get<ImageView>(fmt::format("rewardModelCell{}_Image", j));
      const std::size_t at = first + static_cast<std::size_t>(j - 1);
      cell.setVisible(at < awards.size());
      if (at < awards.size()) ArmyLayerHelper::fillCell(cell, awards[at]);
    }
  }

  auto& challenge = m_root.get<Button>("challenge_Button");
  auto& claim = m_root.get<Button>("getReward_Button");
  // Both buttons go back to hidden, enabled and brightly captioned, since the city drawn before
  // may have left them dark. The switch then shows one of them at most, and none for a state it
  // does not know.
  for (Button* button : {&challenge, &claim}) {
    button->setVisible(false);
    armyPages::enable(*button, true);
  }
  challenge.get<ImageView>("name_Image").setImage("Text_challenge_armyLayer.png");
  claim.get<ImageView>("name_Image").setImage("Text_getAward_armyLayer.png");
  switch (row.DayAward) {
    case kCityChallenge:
      challenge.setVisible(true);
      // A city that has a holder cannot be challenged; the button stays in view, but disabled and
      // dark.
      if (!row.HoldArmyName.empty()) {
        armyPages::enable(challenge, false);
        challenge.get<ImageView>("name_Image").setImage("Text_challengeDark_armyLayer.png");
      }
      break;
    case kCityRewardWaits: claim.setVisible(true); break;
    case kCityRewardTaken:
      claim.setVisible(true);
      armyPages::enable(claim, false);
      claim.get<ImageView>("name_Image").setImage("Text_getAwardDark_armyLayer.png");
      break;
    default: break;
  }
}

void ArmyFightPanel::challenge() {
  const ArmyFightRow* city = tables().ArmyFight.find(m_selected);
  if (city) enterStage({.CopyId = city->CopyId, .Step = BattleEntry::ArmyFight});
}

void ArmyFightPanel::claim() {
  // Fixed at the tap, because m_selected may have changed when the reply comes.
  const int slot = m_selected;
  socketInit::create(ClaimCityReward{slot}, m_root,
                     {.model =
                          [](const RewardReply& reply) {
                            NoticLayerWidget::createReward(PlayMgr::getInstance().getPackDiffNum(reply));
                            IndexHelper::updateMoney();
                          },
                      .view =
                          [this, slot](const RewardReply&) {
                            // The rows may have been replaced since the request, hence the range
                            // check. The row is marked as taken here, so the button can turn dark
                            // without asking for the whole list again.
                            if (slot <= std::ssize(m_rows))
                              m_rows[static_cast<std::size_t>(slot - 1)].DayAward = kCityRewardTaken;
                            if (slot == m_selected) drawRight();
                          }});
}

}  // namespace dusk
