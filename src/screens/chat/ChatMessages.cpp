// The chat window's list of messages: the entries it holds, the cells it shows, and the marks on the tabs
// of channels with messages not yet seen.

#include <fmt/format.h>

#include <algorithm>

#include "core/global/Timers.h"
#include "engine/widget/Button.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/ListView.h"
#include "screens/chat/ChatCells.h"
#include "screens/chat/ChatLayer.h"
#include "screens/chat/ChatWindow.h"

namespace dusk {
namespace {

using chatWindow::kAll;
using chatWindow::kBar;

constexpr Seconds kSoon = 0.01;
constexpr float kDotInset = 10;

}  // namespace

// Id and channel together identify a message, so equal ids in two channels are two messages. The
// index returned is the entry's place in ChatList, which cells and the card use later.
std::optional<int> ChatLayer::addData(const ChatMessageRecord& record) {
  // Replies that overlap bring a message twice; it is shown once.
  const bool held = std::ranges::any_of(
      ChatList, [&](const ChatEntry& entry) { return entry.Id == record.Id && entry.PType == record.Ty; });
  if (held) return std::nullopt;
  ChatList.push_back(ChatHelper::parseData(record));
  return static_cast<int>(ChatList.size()) - 1;
}

void ChatLayer::fillList(int mode) {
  // Quick taps on several tabs leave just the last fill, so no two fills add their cells to the
  // same list.
  if (m_fill) stopAction(*m_fill);
  m_fill = performWithDelay(
      *this,
      [this, mode] {
        // Forgets the action that is now running, so that a later call does not try to stop a
        // finished one.
        m_fill.reset();
        get("Text_empty").setVisible(m_list->itemCount() == 0);
        // Walks every entry, not just the newest: addListView drops the oldest cell at the limit,
        // so 70 matching entries end as the last 50.
        for (int index = 0; index < std::ssize(ChatList); ++index) {
          const ChatEntry& entry = ChatList[index];
          if (mode == kAll || static_cast<int>(entry.PType) == mode) {
            addListView(index);
          } else {
            markTab(entry);
          }
        }
      },
      kSoon);
}

void ChatLayer::markTab(const ChatEntry& entry) const {
  const auto mark = ChatHelper::shownMark(entry.PType);
  Button& button = tab(static_cast<int>(entry.PType));
  // A channel without a mark gets no dot, and the child's name keeps a second dot from being
  // added.
  if (!mark || entry.Id <= *mark || button.childByName("Image_redio")) return;
  auto& dot = button.addChild(make<ImageView>("icon12_chatLayer.png"));
  dot.setName("Image_redio");
  dot.setPosition(button.contentSize().width - kDotInset, button.contentSize().height - kDotInset);
}

void ChatLayer::addListView(std::optional<int> index) {
  if (!index) index = static_cast<int>(ChatList.size()) - 1;
  // Also catches an empty ChatList, where the default index comes out as -1.
  if (*index < 0 || *index >= std::ssize(ChatList)) return;
  const ChatEntry& entry = ChatList[*index];
  // ChannelId can stand for the tab here, since the two agree whenever a single channel is shown.
  if (ShowChannelId != kAll && entry.PType != ChannelId) return markTab(entry);
  // Removes the cell alone; its entry stays in ChatList, so the indexes held by other cells remain
  // right.
  if (m_list->itemCount() >= maxShowNum) m_list->removeItem(0);

  // Read before saveShowId below raises it, or no message would ever count as unread. With a mark
  // of 40, another player's message 41 is unread; without a mark none is.
  const auto mark = ChatHelper::shownMark(entry.PType);
  const bool unread = !entry.isOwn() && mark && entry.Id > *mark;
  auto cell = clone(get(fmt::format("Panel_content_type{}", ChatCells::templateOf(entry))));
  // The bar is always shown, so the player's own lines, which end at the right, stop short of it.
  cell->setContentSize({m_list->contentSize().width - kBar.width - kBar.margin, cell->contentSize().height});
  ChatCells::fill(*cell, entry, *index, unread);
  cell->setTag(*index);
  cell->get("Text_content_name").onTap([this, at = *index] { openCard(at); });
  if (auto* play = cell->find<Button>("Button_openAudio")) {
    // The local variable hides the method of the same name, hence this->play.
    play->onTap([this, at = *index, play] { this->play(at, *play); });
  }
  m_list->pushBack(std::move(cell));
  get("Text_empty").setVisible(false);
  scrollToBottom();
  // Being added to the list counts as read, under the tab for all too.
  ChatHelper::saveShowId(entry.PType, entry.Id);
}

void ChatLayer::scrollToBottom() {
  // A fill adds many cells in a row; replacing the waiting action makes them share one scroll,
  // after the last.
  if (m_scroll) stopAction(*m_scroll);
  m_scroll = performWithDelay(
      *this,
      [this] {
        m_scroll.reset();
        m_list->scrollToEnd(kSoon);
      },
      kSoon);
}
}  // namespace dusk
