/*
 * Runs the arena screen: it stores the opening reply, switches between four tabs and sends the
 * match, re-match, purchase and challenge requests. The constructor prepares data, cards and tabs
 * behind a hidden layout; onOpened() then shows it, wires the buttons and plays the opening.
 * Replies go into m_data first and from there, or alongside it, to the cards. Each challenge,
 * whether from the match tab or from another tab's callback, passes through challenge(), which
 * leaves both sides' details in OtherPlayMgr before the battle loads.
 */
#include "screens/pvp/PvpLayer.h"

#include "battle/flow/BattleLoading.h"
#include "core/GameMgr.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widgets.h"
#include "hub/scene/IndexHelper.h"
#include "player/DataHelper.h"
#include "player/DataJsonHelper.h"
#include "player/OtherPlayMgr.h"
#include "player/PlayMgr.h"
#include "ui/dialog/NoticLayerWidget.h"

namespace dusk {
namespace {

using HANDLE_TYPE = PvpLayerDataParser::HANDLE_TYPE;

constexpr float kButtonZoom = -0.05f;
// The stages that an arena battle may be fought on.
constexpr int kFirstArenaStage = 1;
constexpr int kLastArenaStage = 145;

// In the order of their ids, from MATCH.
const std::vector<TabGroup::Tab>& arenaTabs() {
  const auto tab = [](HANDLE_TYPE type, const char* button, const char* panel, const char* dark,
                      const char* light) {
    return TabGroup::Tab{.id = static_cast<int>(type),
                         .button = button,
                         .panel = panel,
                         .caption = "Text_Image",
                         .lightCaption = light,
                         .darkCaption = dark};
  };
  // panelOf() finds a tab at its id minus 1, so RANK, with id 3, must stay at index 2. A new tab
  // has to keep ids and places in step.
  static const std::vector<TabGroup::Tab> tabs{
      tab(HANDLE_TYPE::MATCH, "match_Image", "MatchBg_Image", "Text_darkMatch_pvpLayer.png",
          "Text_lightMacth_pvpLayer.png"),
      tab(HANDLE_TYPE::RULE, "rule_Image", "RuleBg_Image", "Pic_darkRule_pvpLayer.png",
          "Text_lightRule_pvpLayer.png"),
      tab(HANDLE_TYPE::RANK, "rank_Image", "RankBg_Image", "Text_darkRank_pvpLayer.png",
          "Text_lightRank_pvpLayer.png"),
      tab(HANDLE_TYPE::RECORD, "record_Image", "RecordBg_Image", "Text_darkRecord_pvpLayer.png",
          "Text_lightRecord_pvpLayer.png"),
  };
  return tabs;
}

// Built from the tab list, so a tab added there has its panel included here as well.
std::vector<SlidingPanel> leavingPanels() {
  std::vector<SlidingPanel> panels{{.name = "up_Image", .side = Side::Top, .duration = 0}};
  for (const TabGroup::Tab& tab : arenaTabs())
    panels.push_back({.name = tab.panel, .side = Side::Bottom, .duration = 0});
  return panels;
}

int drawArenaStage() { return Director::getInstance().random().between(kFirstArenaStage, kLastArenaStage); }

}  // namespace

PvpLayer::PvpLayer(const GetArena::Reply& reply)
    : FeatureScreen(FullScreen{.name = "PvpLayer",
                               .layout = "pvpLayer.csb",
                               .title = "Pic_title_pvpLayer.png",
                               .panels = leavingPanels(),
                               .sheets = {"interface/actionFile/rankEffectSheet.plist",
                                          "interface/actionFile/pvpResultEffectSheet.plist",
                                          "interface/actionFile/pvpLayerEffectSheet.plist"},
                               .removeDelay = 0.2,
                               .single = true,
                               .slidesIn = false}) {
  becomeCurrent(*this);
  m_data.parserMyPlayerInfo({.RankScore = reply.RankScore,
                             .WinPro = reply.WinPro,
                             .FightNum = reply.FightNum,
                             .RankId = reply.RankId});
  m_data.parserOtherPlayerInfo(reply.Rival);

  // MATCH is also the initial m_curHandleType, so the visible panel and the recorded tab agree
  // before any switch.
  for (const TabGroup::Tab& tab : arenaTabs())
    get(tab.panel).setVisible(tab.id == static_cast<int>(HANDLE_TYPE::MATCH));
  get("cup_Image").setVisible(false);
  // Hidden until onOpened(), since the cards have not been given their data yet.
  layout().root().setVisible(false);
  m_cards.emplace(*this);
  m_cards->hideAll();

  const auto host = [this](HANDLE_TYPE type) {
    return PvpTabHost{.panel = panelOf(type),
                      .data = m_data,
                      .screen = *this,
                      .challenge = [this](const ArenaOpponent& opponent) { challenge(opponent); }};
  };
  m_rankTab = makeRankTab(host(HANDLE_TYPE::RANK));
  m_recordTab = makeRecordTab(host(HANDLE_TYPE::RECORD));
  m_ruleTab = makeRuleTab(host(HANDLE_TYPE::RULE));
  // The parser is a member, not a shared instance: this call only empties its lists and records.
  on(NodeEvent::Cleanup, [this] { m_data.destoryInstance(); });
}

void PvpLayer::onOpened() {
  layout().root().setVisible(true);
  m_tabs.emplace(
      layout().root(), arenaTabs(), [this](int id) { switchTab(static_cast<HANDLE_TYPE>(id)); },
      TabGroup::Look{.light = "Pic_btnLight_common.png",
                     .dark = "Pic_btnDark_common.png",
                     .lightSize = Size{114, 65},
                     .darkSize = Size{114, 49},
                     .keepsLowerEdge = true});
  // Called directly because switchTab() would return at once: MATCH already counts as the current
  // tab. It must precede playOpening(), so that the cards have their content when they light up.
  fillTab(HANDLE_TYPE::MATCH);

  for (const char* name : {"match_Button", "reMatch_Button", "pk_Button"})
    get<Button>(name).setZoomScale(kButtonZoom);
  onTap("match_Button", [this] { match(); });
  onTap("reMatch_Button", [this] { rematch(); });
  onTap("add_Button", [this] { buyChallenges(); });
  onTap("pk_Button", [this] { challengeRival(); });
  m_cards->playOpening();

  Data& data = Data::getInstance();
  data.LastOpenLayerStatus = true;
  data.LastOpenLayer = ReturnScreen::pvp;
}

void PvpLayer::onClosing() {
  panelOf(HANDLE_TYPE::RANK).stopAllActions();
  // The tabs are made in the constructor, so they are told of the closing even if they were never
  // shown.
  for (PvpTab* tab : {m_rankTab.get(), m_recordTab.get(), m_ruleTab.get()}) tab->onClosing();
}

void PvpLayer::switchTab(HANDLE_TYPE type) {
  if (type == m_curHandleType) return;
  m_lastHandleType = std::exchange(m_curHandleType, type);
  m_tabs->select(static_cast<int>(type));
  fillTab(type);
}

void PvpLayer::fillTab(HANDLE_TYPE type) {
  // Ids start at 1 and the array at 0: RECORD, with id 4, uses the last of the four flags. The
  // exchange below clears the flag as it reads it, so a tab is filled on its first visit only.
  bool& first = m_ifFirstEnter[static_cast<int>(type) - 1];
  if (!std::exchange(first, false)) return;
  if (type == HANDLE_TYPE::MATCH) return fillMatchTab();
  // tabOf() has no tab object for MATCH, which has already returned above; the other three types
  // have one.
  tabOf(type)->firstShow();
}

void PvpLayer::fillMatchTab() {
  m_cards->fillMine(m_data.getMyPlayerInfo());
  m_cards->fillRival(m_data.getOtherPlayerInfo());
  showChallengesLeft();
}

void PvpLayer::showChallengesLeft() { m_cards->setChallenges(m_data.getMyPlayerInfo().FightNum); }

PvpTab* PvpLayer::tabOf(HANDLE_TYPE type) const {
  switch (type) {
    case HANDLE_TYPE::RANK: return m_rankTab.get();
    case HANDLE_TYPE::RECORD: return m_recordTab.get();
    case HANDLE_TYPE::RULE: return m_ruleTab.get();
    default: return nullptr;
  }
}

Widget& PvpLayer::panelOf(HANDLE_TYPE type) const {
  return get(arenaTabs().at(static_cast<std::size_t>(type) - 1).panel);
}

void PvpLayer::takeRival(const std::optional<ArenaRival>& rival) {
  // Must be read before the parser overwrites the rival, or a first match could not be told from a
  // re-match. From none to a rival the challenge buttons are offered; from one rival to another
  // they are already there and only the card changes.
  const bool hadRival = m_data.getOtherPlayerInfo().has_value();
  m_data.parserOtherPlayerInfo(rival);
  m_cards->fillRival(rival);
  // A reply without a rival goes back to matching: a challenge needs one.
  if (rival && !hadRival) m_cards->offerChallenge();
  if (!rival) m_cards->offerMatch();
  m_cards->lightRivalRows();
}

void PvpLayer::match() {
  // Sends the same command as rematch(), but without a confirmation, a silver check or a balance
  // update.
  socketInit::create(MatchRival{}, *this,
                     {.view = [this](const MatchRival::Reply& reply) { takeRival(reply.Rival); }});
}

void PvpLayer::rematch() {
  const Paragraph fills{{fmt::format("{}银币", kRematchSilver), TextColor::yellow}};
  // The dialog may outlive the screen, so its callback holds a handle and checks it before
  // anything else.
  NoticLayerWidget::createChangeableWithType(
      NoticTextTemplate::Rematch, fills, {.onConfirm = [screen = Handle(this)] {
        if (!screen) return;
        if (Data::getInstance().getCoinNum() < kRematchSilver) {
          GameMgr::showAlertBar(DataJsonHelper::getErrorTextById(ErrorCode::SilverShort));
          return;
        }
        // Hidden only once the silver check has passed, so a refusal leaves the rival's figure
        // where it was.
        screen->m_cards->hideRivalFigure();
        // The model step touches only the global balance and needs no screen; whatever draws on
        // the cards belongs in the view step.
        socketInit::create(
            MatchRival{}, *screen,
            {.model =
                 [](const MatchRival::Reply& reply) {
                   // Without a coin value in the reply the stored balance is left as it is.
                   if (!reply.Coin) return;
                   Data::getInstance().setUserData(Balances{.Coin = reply.Coin});
                   IndexHelper::updateMoney();
                 },
             .view =
                 [screen](const MatchRival::Reply& reply) {
                   screen->takeRival(reply.Rival);
                   GameMgr::showAlertBar(fmt::format("消耗{}银币", kRematchSilver));
                 },
             // The rival stays as he was, and so must his figure.
             .failed = [screen](const ReplyEnvelope&) { screen->m_cards->showRivalFigure(); }});
      }});
}

void PvpLayer::buyChallenges() {
  const Paragraph fills{{fmt::format("{}黄金", kChallengePackGold), TextColor::yellow},
                        {"五次挑战次数", TextColor::yellow}};
  NoticLayerWidget::createChangeableWithType(
      NoticTextTemplate::BuyChallenges, fills, {.onConfirm = [screen = Handle(this)] {
        // The order matters: a screen that is gone ends this before the gold check runs.
        if (!screen || !DataHelper::checkIfGoldEnough(kChallengePackGold)) return;
        socketInit::create(BuyChallenges{}, *screen,
                           {.model =
                                [](const BuyChallenges::Reply& reply) {
                                  Data::getInstance().setUserData(Balances{.Gold = reply.Gold});
                                  IndexHelper::updateMoney();
                                },
                            .view =
                                [screen](const BuyChallenges::Reply& reply) {
                                  // The reply's count replaces the old one and is not added to it:
                                  // with 2 left and a reply of 7, the card shows 7. It is stored
                                  // first because showChallengesLeft() reads it back from m_data.
                                  screen->m_data.buyChallengeTimes(reply.FightNum);
                                  screen->showChallengesLeft();
                                  GameMgr::showAlertBar(fmt::format("消耗{}黄金", kChallengePackGold));
                                }});
      }});
}

void PvpLayer::challengeRival() {
  const auto& rival = m_data.getOtherPlayerInfo();
  // A challenge needs a rival; without one the match button is offered again.
  if (!rival) return m_cards->offerMatch();
  // Copying the rival into an ArenaOpponent lets this button share challenge() with the other
  // tabs.
  challenge({.Uid = rival->Uid,
             .Name = rival->Name,
             .RankId = rival->RankId,
             .RankScore = rival->RankScore,
             .Capa = rival->Capa});
}

void PvpLayer::challenge(const ArenaOpponent& opponent) {
  // Only a count below 0 stops here: at 0 the server answers.
  if (m_data.getMyPlayerInfo().FightNum < 0) {
    GameMgr::showAlertBar(DataJsonHelper::getErrorTextById(ErrorCode::NoChallengesLeft));
    return;
  }
  // Copied now because the answer comes later: the result screen needs the rank and score from
  // before the fight, and the callback can do without this screen.
  const ArenaPlayerInfo mine = m_data.getMyPlayerInfo();
  socketInit::create(ChallengeRival{opponent.Uid}, *this,
                     {.view = [opponent, mine](const ChallengeRival::Reply& reply) {
                       OtherPlayMgr& other = OtherPlayMgr::getInstance();
                       other.parserOtherUserInfo(reply.Title, reply.Vip);
                       other.parserAllEquipsOrWeapons(reply.Equips);
                       other.parserOtherHeroInfo(reply.Hero);
                       // PvpGameOverLayer reads these after the battle as its "before" values. The
                       // player's power comes from PlayMgr, the rival's from the opponent that was
                       // passed in.
                       other.setPvpGameOverData({.name = Data::getInstance().getPlayerName(),
                                                 .milName = militaryRankName(mine.RankId),
                                                 .milPower = PlayMgr::getInstance().getPlayerMilPower(),
                                                 .beforScore = mine.RankScore},
                                                {.name = opponent.Name,
                                                 .milName = militaryRankName(opponent.RankId),
                                                 .milPower = opponent.Capa,
                                                 .beforScore = opponent.RankScore,
                                                 .Uid = opponent.Uid});
                       // Comes last, when the rival's equipment and hero and both sides' details
                       // are already in OtherPlayMgr. The stage is drawn anew for each answered
                       // challenge.
                       BattleLoading::create({.CopyId = drawArenaStage(), .gameType = GameType::Arena});
                     }});
}

}  // namespace dusk
