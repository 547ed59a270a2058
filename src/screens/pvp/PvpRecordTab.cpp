/*
 * Requests the player's arena fights on the tab's first showing and lists them. The reply goes
 * into the shared data first; the list is then emptied and refilled from there, one timer to a
 * line.
 */
#include "core/global/Timers.h"
#include "core/request/socketInit.h"
#include "engine/widget/Widgets.h"
#include "screens/pvp/PvpTabs.h"
#include "ui/effects/PvpLayerHelper.h"

namespace dusk {
namespace {

// The lines arrive one after another, not all in one frame.
constexpr Seconds kLineStep = 0.01;
constexpr float kLineIndent = 16;

// The player's own fights, newest first, both those he began and those where he was challenged.
class PvpRecordTab final : public PvpTab {
 public:
  explicit PvpRecordTab(PvpTabHost host) : m_host(std::move(host)) {}

  void firstShow() override {
    socketInit::create(GetArenaRecords{}, m_host.screen,
                       {.view = [this](const GetArenaRecords::Reply& reply) { show(reply); }});
  }

 private:
  void show(const GetArenaRecords::Reply& reply) {
    m_host.data.parserRecordDataArray(reply.List);
    auto& list = m_host.panel.get<ListView>("record_ListView");
    list.setScrollBarEnabled(false);
    list.removeAllItems();
    m_host.panel.get("emptyRecord_Text").setVisible(m_host.data.getRecordArray().empty());
    // `k` spaces out the delays: the first line waits 0 seconds, the second 0.01, the eleventh
    // 0.1.
    for (int k = 0; const ArenaRecordRow& record : m_host.data.getRecordArray()) {
      // Built as a value and captured by copy, because the timer fires after the loop's variables
      // are gone.
      const PvpLayerHelper::MatchRecord line{.wasChallenged = record.Ty == 1,
                                             .rivalName = record.RivalName,
                                             .lost = record.Result == ArenaRecordRow::kLost,
                                             .scoreChange = record.GetScore,
                                             .time = record.Ctime};
      performWithDelay(
          list,
          [this, &list, line] {
            // Each row is a clone of the panel's model row, which itself stays in place for the
            // next line.
            ImageView& row = list.pushBack(clone(m_host.panel.get<ImageView>("recordRow_Image")));
            Node& text = row.addChild(PvpLayerHelper::createRecordCell(line));
            // Anchored at the middle of its left edge, so half the row's height centres the text:
            // a row 60 high puts it at 30.
            text.setAnchor({0, 0.5f});
            text.setPosition(kLineIndent, row.contentSize().height / 2);
          },
          kLineStep * k++);
    }
    list.scrollToStart();
  }

  PvpTabHost m_host;
};

}  // namespace

std::unique_ptr<PvpTab> makeRecordTab(PvpTabHost host) {
  return std::make_unique<PvpRecordTab>(std::move(host));
}

}  // namespace dusk
