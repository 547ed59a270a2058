// The army screen: its tabs, and the army's card with the notice, the post reward, the donations and the way
// out. The lists of members and of requests are in ArmyMembers.cpp.

#include "screens/army/ArmyLayer.h"

#include <fmt/core.h>

#include "core/GameMgr.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/widget/Widgets.h"
#include "hub/navigation/NavigationMgr.h"
#include "hub/scene/IndexHelper.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "screens/army/ArmyLayerHelper.h"
#include "screens/army/ArmyPages.h"
#include "ui/dialog/NoticLayerWidget.h"
#include "ui/screen/CostCheck.h"

namespace dusk {
namespace {

constexpr int kCells = armyPages::kRowsPerPage;
constexpr Color kClaimable{40, 53, 0};
constexpr Color kClaimed{192, 192, 192};

struct TabInfo {
  int id;
  const char* button;
  const char* panel;
  const char* light;
  const char* dark;
};
// The rows have to stay in the order of the tab ids, without gaps, because infoOf() finds a tab by
// its position: REQUEST_LIST is 4 and so kTabs[3].
constexpr TabInfo kTabs[] = {
    {ArmyLayer::ARMY_INFO, "armyInfo_Image", "armyInfo_Panel", "Text_lightArmyInfo_armyLayer.png",
     "Text_darkArmyInfo_armyLayer.png"},
    {ArmyLayer::MEMBER_LIST, "memberList_Image", "MemberBg_Image", "Text_lightMenber_armyLayer.png",
     "Text_darkMenber_armyLayer.png"},
    {ArmyLayer::ARMY_LIST, "armyList_Image", "ArmyListBg_Image", "Text_armyListLight_armyLayer.png",
     "Text_armyListDark_armyLayer.png"},
    {ArmyLayer::REQUEST_LIST, "requestList_Image", "RequestBg_Image", "Text_lightRequest_armyLayer.png",
     "Text_darkRequest_armyLayer.png"},
    {ArmyLayer::ARMY_FIGNT, "armyFight_Image", "armyFight_Panel", "Text_armyFightLight_armyLayer.png",
     "Text_armyFightDark_armyLayer.png"},
};

const TabInfo& infoOf(int tab) { return kTabs[tab - 1]; }

std::vector<TabGroup::Tab> tabsOf() {
  std::vector<TabGroup::Tab> tabs;
  for (const TabInfo& info : kTabs)
    tabs.push_back({.id = info.id,
                    .button = info.button,
                    .caption = "text_Image",
                    .lightCaption = info.light,
                    .darkCaption = info.dark});
  return tabs;
}

}  // namespace

// The record is copied into m_army, and donations, claims and notice changes are then written to
// that copy, from which the card is drawn. Members are initialised in the order of their
// declaration, so m_curTab is ready when m_lastTab takes its value.
ArmyLayer::ArmyLayer(const MyArmyRecord& record, std::optional<int> firstTab)
    : FeatureScreen(FullScreen{.name = "ArmyLayer",
                               .layout = "armyLayer.csb",
                               .title = "Pic_armyTitle_rankListLayer.png",
                               .panels = {{"up_Image", Side::Top},
                                          {"left_Image", Side::Left},
                                          {"right_Panel", Side::Right},
                                          {"down_Image", Side::Bottom}},
                               .sheets = {"interface/actionFile/rankEffectSheet.plist"}}),
      m_army(record),
      m_curTab(firstTab.value_or(ARMY_INFO)),
      m_lastTab(m_curTab),
      m_isCommander(record.DutyId == 1) {
  // This screen belongs to a player in an army; if the stored user data still says otherwise, it
  // is fetched again.
  ArmyLayerHelper::checkArmyId(true);
  // These panels stay hidden until showPanel() reveals the one of the current tab.
  for (const char* panel : {"MemberBg_Image", "ArmyListBg_Image", "RequestBg_Image", "armyFight_Panel"})
    get(panel).setVisible(false);
  for (const char* panel : {"MemberBg_Image", "RequestBg_Image"})
    for (int cell = 1; cell <= kCells; ++cell)
      get(panel).get(fmt::format("cell{}_Image", cell)).setVisible(false);
  get("rewardModelCell_Image").setVisible(false);
  get("rewardWeaponModelCell_Image").setVisible(false);

  m_tabs.emplace(
      layout().root(), tabsOf(), [this](int id) { switchTab(id); },
      TabGroup::Look{.light = "Pic_btnLight_common.png",
                     .dark = "Pic_btnDark_common.png",
                     .lightSize = Size{124, 68},
                     .darkSize = Size{124, 53}});
  auto& request = get("requestList_Image");
  request.setVisible(m_isCommander);
  if (m_isCommander) {
    const int mark = PlayMgr::getInstance().StateList.ArmyReq;
    // Values other than 0 and 1 leave the point as the layout has it.
    if (mark == 0 || mark == 1) get("redPoint_Image").setVisible(mark == 1);
  } else {
    // The four tabs of a member close the gap of the request tab.
    auto& list = get("armyList_Image");
    auto& fight = get("armyFight_Image");
    // Read before the list tab moves, because the fight tab goes to the place where the list tab
    // stood.
    const Vec2 listPlace = list.position();
    list.setPosition(request.position());
    fight.setPosition(listPlace);
  }

  m_ranking.emplace(ArmyRanking::Spec{.panel = &get("ArmyListBg_Image"),
                                      .previous = &get<Button>("armyListleft_Button"),
                                      .next = &get<Button>("armyListright_Button")});
  m_fight.emplace(get("armyFight_Panel"), get("armyFightReward_Panel"));
  get("armyFightReward_Panel").setVisible(false);

  // Pages run from 1 to the page count; at either end a tap does nothing. The comma keeps the step
  // and the redraw under the same condition, here and in the three handlers below.
  get<Button>("left_Button").onTap([this] {
    if (m_memberPage > 1) --m_memberPage, drawMembers(true);
  });
  get<Button>("right_Button").onTap([this] {
    if (m_memberPage < m_memberPages) ++m_memberPage, drawMembers(true);
  });
  get<Button>("requestLeft_Button").onTap([this] {
    if (m_requestPage > 1) --m_requestPage, drawRequests(true);
  });
  get<Button>("requestRight_Button").onTap([this] {
    if (m_requestPage < m_requestPages) ++m_requestPage, drawRequests(true);
  });
  for (const char* name : {"goldDonate_Button", "silverDonate_Button", "breakOut_Button", "getAwart_Button"})
    get<Button>(name).setZoomScale(-0.05f);
  onTap("goldDonate_Button", [this] { donate(DonateToArmy::kGold); });
  onTap("silverDonate_Button", [this] { donate(DonateToArmy::kSilver); });
  onTap("breakOut_Button", [this] { breakOut(); });
  onTap("getAwart_Button", [this] { claimPostReward(); });
}

void ArmyLayer::onEnter() {
  FeatureScreen::onEnter();
  Data& data = Data::getInstance();
  data.LastOpenLayer = ReturnScreen::army;
  data.LastOpenLayerStatus = true;
  // The first tab is shown by hand, because switchTab() returns at once for the tab that is
  // already current.
  m_tabs->select(m_curTab);
  showPanel(m_curTab);
}

void ArmyLayer::onClosing() {
  get("Image_62").setVisible(false);
  get("ArmyFightBg_Image").setVisible(false);
  get("reward_ListView").setVisible(false);
  // Each donation was noted with earned() when its reply came; the notice is sent here, as the
  // screen closes.
  m_donated.send();
}

void ArmyLayer::switchTab(int tab) {
  // A second tap on the current tab must not hide its panel or send its request again.
  if (tab == m_curTab) return;
  m_lastTab = std::exchange(m_curTab, tab);
  m_tabs->select(tab);
  // The point goes out when the tab is opened, before the list itself has arrived.
  if (tab == REQUEST_LIST) get("redPoint_Image").setVisible(false);
  get(infoOf(m_lastTab).panel).setVisible(false);
  // The info card has three parts besides its panel. They are hidden here and shown again in
  // showPanel(), so both lists of names have to match.
  if (m_lastTab == ARMY_INFO)
    for (const char* part : {"left_Image", "right_Panel", "down_Image"}) get(part).setVisible(false);
  // Stops what still runs on the list panels, so that it does not play on after the change of tab.
  for (const char* panel : {"MemberBg_Image", "ArmyListBg_Image", "RequestBg_Image"})
    get(panel).stopAllActions();
  showPanel(tab);
}

void ArmyLayer::showPanel(int tab) {
  // Passed along with requests whose replies may come after the player has moved on. A panel is
  // therefore shown only if its tab is still the current one; otherwise it would cover the tab
  // chosen since.
  const auto reveal = [this, tab] {
    if (m_curTab != tab) return;
    get(infoOf(tab).panel).setVisible(true);
    // Matters when the screen opens on another tab: switchTab() has not run then, and the
    // constructor does not hide the info panel.
    if (tab != ARMY_INFO) get("armyInfo_Panel").setVisible(false);
  };
  switch (tab) {
    // The card needs no request, as it is drawn from m_army.
    case ARMY_INFO:
      get("armyInfo_Panel").setVisible(true);
      for (const char* part : {"left_Image", "right_Panel", "down_Image"}) get(part).setVisible(true);
      showInfo();
      break;
    case MEMBER_LIST:
      socketInit::create(GetArmyMembers{}, *this, {.view = [this, reveal](const ArmyMemberList& reply) {
                           m_members = reply.List;
                           reveal();
                           m_memberPages = armyPages::countFor(static_cast<int>(m_members.size()));
                           // Back to the first page, because the new list may have fewer pages
                           // than the one before it.
                           m_memberPage = 1;
                           drawMembers(true);
                         }});
      break;
    case ARMY_LIST:
      reveal();
      // The flag is set when the request is sent, not when it is answered, so coming back before
      // the reply does not add the same rows twice. Later visits show page 1 of the rows already
      // held.
      if (!std::exchange(m_rankingFetched, true)) {
        socketInit::create(GetArmyRanking{1, army::kRowsPerFetch}, *this,
                           {.view = [this](const GetArmyRanking::Reply& reply) {
                             m_ranking->add(reply.List);
                             m_ranking->showPage(1);
                           }});
      } else {
        m_ranking->showPage(1);
      }
      break;
    case REQUEST_LIST:
      socketInit::create(GetArmyRequests{}, *this, {.view = [this, reveal](const ArmyMemberList& reply) {
                           m_requests = reply.List;
                           reveal();
                           m_requestPages = armyPages::countFor(static_cast<int>(m_requests.size()));
                           m_requestPage = 1;
                           drawRequests(true);
                         }});
      break;
    // The fight panel sends its own request and calls reveal after it has drawn the cities.
    case ARMY_FIGNT: m_fight->open(reveal); break;
    default: break;
  }
}

void ArmyLayer::showInfo() {
  // Texts, editing handlers and post rewards are set up on the first showing; the way out and the
  // member count are worked out on every return to the card.
  if (!std::exchange(m_infoFilled, true)) fillInfoOnce();
  auto& breakOut = get<Button>("breakOut_Button");
  breakOut.setVisible(false);
  // A commander can dissolve the army only when alone in it: with Num 1 the button offers to
  // dissolve, with Num 5 it stays hidden. Any other post gets the button for leaving.
  if (m_army.DutyId == 1 && m_army.Num == 1) {
    breakOut.setVisible(true);
    breakOut.get<ImageView>("text_Image").setImage("Text_breakOut_armyLayer.png");
  } else if (m_army.DutyId != 1) {
    breakOut.setVisible(true);
    breakOut.get<ImageView>("text_Image").setImage("Text_left_armyLayer.png");
  }
  setText("armyMemberNum_Text", fmt::format("{}/{}", m_army.Num, ArmyLayerHelper::capOf(m_army.Level)));
}

void ArmyLayer::fillInfoOnce() {
  setText("armyName_Text", m_army.Name);
  updateDonate();
  updateNotice();

  // The notice field starts from the notice, and only a change is sent.
  auto& field = get<TextField>("notic_TextField");
  field.setVisible(m_isCommander);
  get("changeNotic_Image").setVisible(m_isCommander);
  field.setMaxLength(army::kLongestNotice);
  field.setText(m_army.Notice);
  // The field lies unseen over the notice, and takes its place while the commander writes.
  field.onEditingBegan([this] {
    get("notic_Text").setVisible(false);
    get("notic_TextField").setOpacity(255);
  });
  field.onEditingEnded([this](const std::string& text) {
    get("notic_Text").setVisible(true);
    // A changed text is sent first and shown when writeNotice() has its reply. An unchanged one
    // sends nothing, and updateNotice() puts the field back to its unseen state.
    if (text != m_army.Notice) return writeNotice(text);
    updateNotice();
  });

  // A post without a table entry leaves the reward list unfilled, while the claim button is still
  // set below.
  const ArmyNameRow* post = tables().ArmyName.find(m_army.DutyId);
  if (post)
    ArmyLayerHelper::fillAwards(get<ListView>("reward_ListView"), post->Award,
                                get<ImageView>("rewardModelCell_Image"),
                                &get<ImageView>("rewardWeaponModelCell_Image"));
  // State 0 means the reward can still be claimed; claimPostReward() sets it to 1.
  setClaimButton(m_army.RewardState == 0);
}

// Redraws what a donation can change: level, contribution, post, the colours of the two prices and
// the donations left. It reads m_army and the stored balances, so both have to be up to date
// before the call.
void ArmyLayer::updateDonate() {
  const Data& data = Data::getInstance();
  setText("armyLv_Text", std::to_string(m_army.Level));
  setText("armyDonate_Text", fmt::format("{}/{}", m_army.Gx, ArmyLayerHelper::expOf(m_army.Level)));
  setText("armyperDonate_Text", std::to_string(m_army.MyGx));
  setText("postName_Text", ArmyLayerHelper::postName(m_army.DutyId));
  // The prices are coloured by whether the balance covers them; the counts below by whether a
  // donation of that kind is left.
  get<Text>("needGold_Text").setTextColor(TextColor::ofCost(data.getGoldNum() >= army::kDonationGold));
  get<Text>("needSilver_Text").setTextColor(TextColor::ofCost(data.getCoinNum() >= army::kDonationSilver));
  auto& gold = get<Text>("lastGoldNum_Text");
  gold.setNumber(m_army.GxGoldNum);
  gold.setTextColor(TextColor::ofCost(m_army.GxGoldNum > 0));
  auto& silver = get<Text>("lastSilverNum_Text");
  silver.setNumber(m_army.GxCoinNum);
  silver.setTextColor(TextColor::ofCost(m_army.GxCoinNum > 0));
}

void ArmyLayer::updateNotice() {
  // The indent goes into the shown text alone. m_army.Notice stays without it, so that comparing
  // it with the field's text finds real changes only.
  setText("notic_Text", "  " + m_army.Notice);
  // An empty notice shows the commander the field's hint.
  if (m_isCommander) get("notic_TextField").setOpacity(m_army.Notice.empty() ? 255 : 0);
}

void ArmyLayer::setClaimButton(bool claimable) {
  auto& button = get<Button>("getAwart_Button");
  armyPages::enable(button, claimable);
  auto& text = button.get<Text>("name_Text");
  text.setText(claimable ? "领取奖励" : "已领取");
  text.setTextColor(claimable ? kClaimable : kClaimed);
}

// Checks the balance, then the donations left, and opens the dialog only if both allow it. A
// player who lacks both hears about the balance. The request goes out on confirming, and the card
// changes with the reply.
void ArmyLayer::donate(int type) {
  const bool gold = type == DonateToArmy::kGold;
  const Data& data = Data::getInstance();
  if (gold) {
    if (!DataHelper::checkIfGoldEnough(army::kDonationGold)) return;
    if (m_army.GxGoldNum <= 0) return showError(ErrorCode::NoGoldDonationsLeft);
  } else {
    if (data.getCoinNum() < army::kDonationSilver) return showError(ErrorCode::SilverShort);
    if (m_army.GxCoinNum <= 0) return showError(ErrorCode::NoSilverDonationsLeft);
  }
  const int amount = gold ? army::kDonationGold : army::kDonationSilver;
  const int gx = gold ? army::kDonationGoldGx : army::kDonationSilverGx;
  NoticLayerWidget::createChangeableWithType(
      gold ? NoticTextTemplate::DonateGold : NoticTextTemplate::DonateSilver,
      {{std::to_string(amount), TextColor::yellow}, {std::to_string(gx), TextColor::yellow}},
      {.onConfirm = [screen = Handle(this), type, gold] {
        // The dialog may still be open when the screen is gone, so it holds a handle and tests it
        // before sending.
        if (!screen) return;
        socketInit::create(
            DonateToArmy{type}, *screen,
            {.model =
                 [](const DonateToArmy::Reply& reply) {
                   // The balances are taken from the reply, not reckoned from the price, and this
                   // step touches nothing of the screen.
                   Data::getInstance().setUserData(Balances{reply.Coin, reply.Gold, {}});
                   IndexHelper::updateMoney();
                 },
             .view =
                 [screen, gold](const DonateToArmy::Reply& reply) {
                   // The donations left are counted down here, while level, contributions and post
                   // are taken from the reply. All of them are written before updateDonate() draws
                   // them.
                   MyArmyRecord& army = screen->m_army;
                   (gold ? army.GxGoldNum : army.GxCoinNum) -= 1;
                   // The amounts are written out in these texts, so a change to the donation
                   // constants has to be made here too.
                   GameMgr::showAlertBar(gold ? "消耗20黄金，获得100贡献。" : "消耗30000银币，获得70贡献。");
                   army.Level = reply.Level;
                   army.Gx = reply.Gx;
                   army.MyGx = reply.MyGx;
                   army.DutyId = reply.DutyId;
                   screen->updateDonate();
                   screen->m_donated.earned();
                 }});
      }});
}

void ArmyLayer::claimPostReward() {
  socketInit::create(ClaimPostReward{}, *this,
                     {.model =
                          [](const RewardReply& reply) {
                            NoticLayerWidget::createReward(PlayMgr::getInstance().getPackDiffNum(reply));
                            IndexHelper::updateMoney();
                          },
                      .view =
                          [this](const RewardReply&) {
                            m_army.RewardState = 1;
                            // Set directly, because fillInfoOnce(), which reads RewardState, does
                            // not run again.
                            setClaimButton(false);
                          }});
}

void ArmyLayer::breakOut() {
  // Dissolving and leaving use the same request; the post decides only which question is asked.
  const bool commander = m_army.DutyId == 1;
  NoticLayerWidget::createChangeableWithType(
      NoticTextTemplate::FreeText,
      {{commander ? "您确定要解散该军队，解散后24小时内不可加入其他军队哦！"
                  : "您确定要退出该军队，退出后24小时内不可加入其他军队哦！"}},
      {.onConfirm = [screen = Handle(this)] {
        if (!screen) return;
        socketInit::create(LeaveArmy{}, *screen,
                           {.model = [](const ArmyListing&) { Data::getInstance().getUserHttp(); },
                            .view =
                                [screen](const ArmyListing& reply) {
                                  // The reply already holds a listing of armies; it is encoded and
                                  // handed to the next screen as its payload.
                                  screen->close();
                                  NavigationMgr::getInstance().jumpToLayer(FuncType::ArmyLayerOfArmyList,
                                                                           {.payload = wire::encode(reply)});
                                }});
      }});
}

void ArmyLayer::refuse(int index) {
  // The index counts from 1, so 1 is m_requests[0]. The uid is read before sending, because the
  // list may change until the reply comes and the same index could then mean another player.
  const int uid = m_requests.at(static_cast<std::size_t>(index - 1)).Uid;
  socketInit::create(RefuseArmyRequest{uid}, *this, {.view = [this, uid](const EmptyReply&) {
                       // Removing by uid does nothing if a newly fetched list no longer has the
                       // player.
                       std::erase_if(m_requests, [uid](const ArmyMemberRow& row) { return row.Uid == uid; });
                       drawRequests(false);
                     }});
}

void ArmyLayer::writeNotice(const std::string& text) {
  socketInit::create(WriteArmyNotice{text}, *this, {.view = [this, text](const EmptyReply&) {
                       // The record takes the new text only with the reply; until then the card
                       // and the comparison in the field's handler use the old one.
                       m_army.Notice = text;
                       updateNotice();
                     }});
}

}  // namespace dusk
