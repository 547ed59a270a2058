/*
 * Shows a list of mails beside the detail of the chosen one. Summaries fill the cells, while the
 * full text and rewards come from `ReadMail` and are kept in the parsed data; an entry with
 * `IsRequest` set is shown without asking. A cell's tag carries its mail's id, and `m_selected`
 * and `m_previous` are handles to cells, so the id of the chosen mail is read off its cell.
 * Deleting and claiming both end in `removeSelected`, which moves the choice to a neighbour.
 */
#include "screens/mail/MailLayer.h"

#include <fmt/core.h>

#include "core/config/Screen.h"
#include "core/request/socketInit.h"
#include "engine/action/Actions.h"
#include "engine/widget/Widgets.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "player/items/DisplayTexts.h"
#include "ui/cells/GoodsCells.h"
#include "ui/cells/PropDescLayer.h"
#include "ui/dialog/NoticLayerWidget.h"

namespace dusk {
namespace {

constexpr Seconds kCellStagger = 0.01;
constexpr float kArrowGap = 10;
constexpr float kArrowHeight = 15;
constexpr float kDeleteBesideClaim = 110;
constexpr Size kLitTab{122, 72};
constexpr int kLitTabOrder = 10;

std::string dateOf(std::int64_t time) {
  const DataHelper::DateTexts date = DataHelper::getYear_Month_Day(time);
  return fmt::format("{}/{}/{}", date.year, date.month, date.day);
}

}  // namespace

MailLayer::MailLayer(const GetMails::Reply& reply)
    : FeatureScreen(FullScreen{.name = "MailLayer",
                               .layout = "mailLayer.csb",
                               .title = "Text_title_mailLayer.png",
                               .panels = {{"right_Image", Side::Right}}}) {
  m_data.parserMailList(reply.List);
  // The reply may bring one full mail along with the summaries.
  if (reply.Mail) m_data.updateMailList(*reply.Mail);
  // The resting place is noted before any slide, since `slideDetail` moves the panel off the
  // screen and needs a point to return to.
  m_detailHome = get("right_Image").position();

  drawTab();
  clearDetail();

  const bool empty = m_data.getSystemMailList().empty();
  // Either the list and the detail show, or the notice that there is no mail.
  mailList().setVisible(!empty);
  get("right_Image").setVisible(!empty);
  get("haveNoMail_Image").setVisible(empty);
  onTap("delete_Button", [this] { deleteMail(); });
  onTap("get_Button", [this] { claimMail(); });
}

void MailLayer::drawTab() const {
  if (m_curTab != MAIL_TYPE::SYSTEM) return;
  auto& tab = get<ImageView>("systemMail_Image");
  tab.setImage("Pic_btnLight_common.png");
  tab.setFixedSize(kLitTab);
  tab.setZOrder(kLitTabOrder);
  auto& caption = tab.get<ImageView>("Text_Image");
  caption.setImage("Text_lightSystemMail_mailLayer.png");
  // Centred on the size set above, so the resizing has to come first.
  caption.setPosition(tab.contentSize().center() + Vec2{0, 5});
}

void MailLayer::onOpened() {
  if (!m_data.getSystemMailList().empty()) buildList();
}

void MailLayer::onClosing() {
  get("bg_Image").setVisible(false);
  // Drops the cells still waiting to be added by `buildList`. It has to precede the closing action
  // below, which runs on the same list and would be stopped too.
  mailList().stopAllActions();
  for (Node* cell : mailList().items()) cell->runAction(act::fadeOut(kSlideTime));
  mailList().runAction(
      act::spawn(act::fadeOut(kSlideTime), act::moveBy(kSlideTime, {-Screen::size().width / 2, 0})));
}

void MailLayer::buildList() {
  ListView& list = mailList();
  list.removeAllItems();
  const auto& summaries = m_data.getSystemMailArray();
  for (int place = 1; place <= std::ssize(summaries); ++place) {
    // One delayed action per cell spreads the cloning over time: place 1 comes at once, place 3
    // after 0.01 * 2 = 0.02 seconds. The summary is looked up again when the action runs.
    list.runAction(act::after(kCellStagger * (place - 1), [this, &list, place] {
      auto& cell = list.pushBack(clone(get<ImageView>("mailBoxModelCell_Image")));
      fillCell(cell, m_data.getSystemMailArray().at(place - 1), place);
      cell.onTap([this, &cell] { select(cell); });
      if (place > 1) return;
      // The first mail is chosen once its cell stands in the list.
      list.runAction(act::after(0, [this, cell = Handle(&cell)] {
        // Set directly rather than through `select`, so the first detail appears without the slide
        // and there is no previous cell to dim.
        m_selected = cell;
        showDetail();
        drawSelection();
      }));
    }));
  }
}

void MailLayer::fillCell(ImageView& cell, const MailRecord& summary, int place) const {
  auto& title = cell.get<Text>("mailTitle_Text");
  title.setText(summary.Title);
  // Right after the letters, which may be set smaller than their box.
  title.get("arrow_Image").setPosition(title.textSize().width + kArrowGap, kArrowHeight);
  cell.get<Text>("mailFrom_Text").setText(summary.From);
  // `select` and `selectedId` read the mail's id back from this tag.
  cell.setTag(summary.Id);
  // The first mail is drawn as opened whatever its `Stat`, because `buildList` chooses it straight
  // away.
  if (summary.Stat == 1 || place == 1)
    cell.get<ImageView>("mailState_Image").setImage("Pic_darkOpenMail_mailLayer.png");
  cell.get<Text>("time_Text").setText(dateOf(summary.CTime));
}

void MailLayer::drawSelection() const {
  // Only these two cells can differ from their last look. The one left behind was opened while
  // chosen, so it gets the opened picture too.
  if (m_previous) {
    m_previous->setImage("Pic_normalCell_mailLayer.png");
    m_previous->get<ImageView>("mailState_Image").setImage("Pic_darkOpenMail_mailLayer.png");
  }
  if (m_selected) {
    m_selected->setImage("Pic_clickCell_mailLayer.png");
    m_selected->get<ImageView>("mailState_Image").setImage("Pic_lightOpenMail_mailLayer.png");
  }
}

void MailLayer::select(ImageView& cell) {
  // A tap on the mail already shown neither asks the server nor slides the panel.
  if (cell.tag() == selectedId()) return;
  const MailLayerDataParser::Entry* entry = m_data.find(cell.tag());
  if (!entry) return;
  // Held back until the mail's content is at hand, so the old choice stays lit during the request.
  // The handle is tested because the cell may have left the list by then.
  const auto change = [this, chosen = Handle(&cell)] {
    if (!chosen) return;
    m_previous = m_selected;
    m_selected = chosen;
    drawSelection();
    slideDetail();
  };
  if (entry->IsRequest) return change();
  socketInit::create(ReadMail{cell.tag()}, *this, {.view = [this, change](const ReadMail::Reply& reply) {
                       // Stored before `change` runs, since that leads through `slideDetail` to
                       // `showDetail`, which looks the entry up again.
                       m_data.updateMailList(reply.Mail);
                       change();
                     }});
}

// Empties the panel at once and fills it either from the stored entry or when the reply comes, so
// nothing of the last mail stays visible during the wait.
void MailLayer::showDetail() {
  clearDetail();
  const MailLayerDataParser::Entry* entry = m_selected ? m_data.find(selectedId()) : nullptr;
  if (!entry) return;
  if (entry->IsRequest) return fillDetail(*entry);
  socketInit::create(ReadMail{entry->mail.Id}, *this, {.view = [this](const ReadMail::Reply& reply) {
                       m_data.updateMailList(reply.Mail);
                       // The reply is stored in any case, but drawn only if its mail is still the
                       // chosen one; another may have been picked meanwhile.
                       if (const auto* entry = m_data.find(reply.Mail.Id);
                           entry && entry->mail.Id == selectedId())
                         fillDetail(*entry);
                     }});
}

void MailLayer::clearDetail() const {
  get<ListView>("reward_ListView").removeAllItems();
  get<ListView>("content_ListView").removeAllItems();
  for (const char* name : {"delete_Button", "get_Button", "propBg1_Image", "propBg2_Text"})
    get(name).setVisible(false);
  detailText("mailFrom_Text").setText("");
  setText("title_Text", "");
}

// Expects a panel emptied by `clearDetail`: it adds a content panel and reward cells without
// removing old ones, and shows widgets without hiding others.
void MailLayer::fillDetail(const MailLayerDataParser::Entry& entry) const {
  detailText("mailFrom_Text").setText(entry.mail.From);
  setText("title_Text", entry.mail.Title);

  auto& panel = get<ListView>("content_ListView").pushBack(clone(get("content_Panel")));
  auto& text = panel.get<Text>("content_Text");
  text.setText(entry.mail.Content.value_or(""));
  // The panel takes the height of the wrapped text first, as the text is then placed at the
  // panel's new top.
  panel.setHeight(text.contentSize().height);
  text.setPosition(0, panel.contentSize().height);

  auto& remove = get("delete_Button");
  remove.setVisible(true);
  // Without rewards the delete button stands alone in the middle; with them it moves aside for the
  // claim button.
  if (entry.mail.Type != kMailWithRewards) {
    remove.setPositionX(get("right_Image").contentSize().width / 2);
    return;
  }
  for (const char* name : {"get_Button", "propBg1_Image", "propBg2_Text"}) get(name).setVisible(true);
  remove.setPositionX(kDeleteBesideClaim);
  for (const MailAttachment& reward : entry.rewards) addRewardCell(reward);
  get<ListView>("reward_ListView").scrollToItem(0);
}

void MailLayer::addRewardCell(const MailAttachment& reward) const {
  // Currencies are not looked up among the goods, so they get the narrow cell and no description
  // on press.
  const EquipRow* row =
      isCurrency(reward.ItemId) ? nullptr : DataJsonHelper::getGoodsInfoByItemId(reward.ItemId);
  const bool wide = row && row->Type == GoodsType::WEAPON;
  auto& cell =
      get<ListView>("reward_ListView")
          .pushBack(clone(get<ImageView>(wide ? "rewardWeaponModelCell_Image" : "rewardModelCell_Image")));
  DataHelper::reloadRewardCell(cell, reward.ItemId, reward.Num);
  if (row) PropDescLayer::showWhilePressed(cell, reward.ItemId);
}

void MailLayer::slideDetail() {
  Widget& detail = get("right_Image");
  // A slide still under way would go on moving the panel from its new start.
  detail.stopAllActions();
  // Starts fully outside: a panel 400 wide on a screen 1000 wide begins at x = 1400. It is filled
  // there and then moves home.
  detail.setPosition(Screen::size().width + detail.contentSize().width, m_detailHome.y);
  showDetail();
  detail.runAction(act::moveTo(kSlideTime, m_detailHome));
}

void MailLayer::deleteMail() {
  if (!m_selected) return;
  socketInit::create(DeleteMail{selectedId()}, *this,
                     {.view = [this](const EmptyReply&) { removeSelected(); }});
}

void MailLayer::claimMail() {
  if (!m_selected) return;
  socketInit::create(ClaimMail{selectedId()}, *this,
                     {.model =
                          [](const RewardReply& reply) {
                            // The notice uses nothing of this screen; taking the mail off the list
                            // is left to `.view`.
                            NoticLayerWidget::createReward(PlayMgr::getInstance().getPackDiffNum(reply));
                          },
                      .view = [this](const RewardReply&) { removeSelected(); }});
}

void MailLayer::removeSelected() {
  // The id comes from the chosen cell's tag, so the data is changed while that cell still stands
  // in the list.
  m_data.deleteSystemMailById(selectedId());
  ListView& list = mailList();
  if (m_data.getSystemMailList().empty()) {
    list.setVisible(false);
    get("right_Image").setVisible(false);
    get("haveNoMail_Image").setVisible(true);
    return;
  }
  int place = 0;
  while (place < list.itemCount() && list.item(place) != m_selected.get()) ++place;
  list.removeItem(place);
  if (place == 0) list.scrollToItem(0);
  // The lit cell has left the list, so there is none to dim.
  m_previous = nullptr;
  // The mail above takes over: after removing place 3 the choice is place 2, and after removing
  // place 0 it is the new place 0.
  m_selected = list.item<ImageView>(std::max(place - 1, 0));
  drawSelection();
  slideDetail();
}

// 0 stands for no choice, including a handle whose cell is gone.
int MailLayer::selectedId() const { return m_selected ? m_selected->tag() : 0; }

// The detail shares its texts' names with the cells of the list.
Text& MailLayer::detailText(std::string_view name) const { return get("right_Image").get<Text>(name); }

ListView& MailLayer::mailList() const { return get<ListView>("mail_ListView"); }

}  // namespace dusk
