/*
 * Splits a marked-up notice into pages of at most eleven estimated rows and shows them in a page
 * view. paginateNotice does the layout as plain data, and the constructor then clones the layout's
 * text model once per page and lets fillPage place the pieces by their starting row. Arrows and
 * page dots appear when there is more than one page.
 */
#include "hub/login/UpdateNoticLayer.h"

#include "core/effects/ActionUtil.h"
#include "core/overlay/ShieldLayer.h"
#include "engine/widget/Widgets.h"
#include "player/items/DisplayTexts.h"
#include "ui/text/PageIndexWidget.h"
#include "ui/text/RichTextWidget.h"

namespace dusk {
namespace {

constexpr Size kTextBox{665, 305};
constexpr int kFontSize = 24;
constexpr float kRowHeight = 28;
constexpr int kRowsPerPage = 11;
constexpr float kTurnThreshold = 100;
constexpr int kDotGap = 3;

// Takes the first `bytes` of text off the paragraph, with their colours.
Paragraph takeHead(Paragraph& paragraph, std::size_t bytes) {
  // Counts bytes, not characters, so the caller must pass a cut that falls between characters.
  // With runs "abc" and "defg" and 5 bytes, "abc" is moved whole, "de" is split off, and "fg"
  // stays behind in its own colour. substr stops at the end of a run, so the subtraction cannot go
  // below zero.
  Paragraph head;
  while (bytes > 0 && !paragraph.empty()) {
    TextRun& run = paragraph.front();
    head.push_back({run.str.substr(0, bytes), run.color, run.size});
    run.str.erase(0, bytes);
    bytes -= head.back().str.size();
    if (run.str.empty()) paragraph.erase(paragraph.begin());
  }
  return head;
}

void fillPage(Widget& page, const NoticePage& pieces) {
  for (const NoticePiece& piece : pieces) {
    RichText& text = page.addChild(RichTextWidget::createEffectList(kTextBox, piece.runs, kWhite, kFontSize));
    text.setAnchor({0, 1});
    // The offset is taken down from the top edge: a piece on row 3 starts 84 units below it.
    text.setPosition(0, page.contentSize().height - static_cast<float>(piece.row) * kRowHeight);
  }
}

}  // namespace

std::vector<NoticePage> paginateNotice(std::string_view notice) {
  // Starting with one page means that even an empty notice yields a page, and the constructor
  // relies on that count.
  std::vector<NoticePage> pages(1);
  int used = 0;
  for (Paragraph& paragraph : DataHelper::converTabStrToStrArray(notice)) {
    int rows = DataHelper::getRawNum(joinRuns(paragraph), kTextBox.width, kFontSize);
    // A paragraph of 5 rows met at row 8 has 3 rows free: those are cut off, a new page begins,
    // and the other 2 rows go on from its row 0. On a full page nothing is cut and the paragraph
    // moves on whole.
    while (used + rows > kRowsPerPage) {
      const int free = kRowsPerPage - used;
      const auto cut = DataHelper::getRawNum(joinRuns(paragraph), kTextBox.width, kFontSize, free);
      if (free > 0) pages.back().push_back({used, takeHead(paragraph, cut.head.size())});
      // The estimate is generous, so the cut may have left nothing over.
      if (paragraph.empty()) {
        // Counts the page as full, so the next paragraph that needs a row starts a new one, and no
        // blank page is added here.
        rows = free;
        break;
      }
      pages.emplace_back();
      used = 0;
      rows -= free;
    }
    if (!paragraph.empty()) pages.back().push_back({used, std::move(paragraph)});
    used += rows;
  }
  return pages;
}

UpdateNoticLayer::UpdateNoticLayer(std::string_view notice) {
  setName("UpdateNoticLayer");
  add<ShieldLayer>(ShieldLayer::kScreenDim);
  Layout& layout = add<Layout>("UpdateNoticLayer.csb");
  layout.get("hadKnow_Button").onTap([this] { removeFromParent(); });

  auto& view = layout.get<PageView>("content_PageView");
  view.setTurnThreshold(kTurnThreshold);
  const std::vector<NoticePage> pages = paginateNotice(notice);
  for (const NoticePage& page : pages) fillPage(view.pushBack(clone(layout.get("TextModel_Text"))), page);

  const int count = static_cast<int>(pages.size());
  for (const char* arrow : {"left_Image", "right_Image"}) layout.get(arrow).setVisible(count > 1);
  if (count == 1) return;
  PageIndexWidget& dots =
      layout.get("dots_Node").addChild(PageIndexWidget::createPageIndexWithNum(count, kDotGap));
  // The dots count from one, so page 0 lights state 1.
  view.onTurn([dots = Handle(&dots)](int page) { dots->setPageIndexState(page + 1); });
}

void UpdateNoticLayer::onCleanup() {
  ActionUtil::removeSpiteFrameAndTexture("resource/image/updateNoticLayer/updateNoticLayerSheet.plist");
}

}  // namespace dusk
