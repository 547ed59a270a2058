/*
 * Fills a popup's list with one rich text per paragraph and plays the window's opening action once
 * the list is complete. Shield and button share one way out, which plays the exit action before
 * the layer is detached.
 */
#include "ui/dialog/RuleLayer.h"

#include "core/GameMgr.h"
#include "core/overlay/ShieldLayer.h"
#include "core/state/Data.h"
#include "engine/widget/Widgets.h"
#include "player/items/DisplayTexts.h"
#include "ui/text/RichTextWidget.h"

namespace dusk {
namespace {

constexpr int kShieldZ = -100;
constexpr int kFontSize = 24;
constexpr int kRowHeight = 27;

}  // namespace

RuleLayer& RuleLayer::create(const std::vector<Paragraph>& paragraphs) {
  return Data::getInstance().maxOrderLayer->add<RuleLayer>(paragraphs);
}

RuleLayer::RuleLayer(const std::vector<Paragraph>& paragraphs) : m_layout(add<Layout>("ruleLayer.csb")) {
  setName("RuleLayer");
  addChild(make<ShieldLayer>(ShieldLayer::kScreenDim), kShieldZ).onTap([this] { close(); });
  m_layout.get("confim_Button").onTap([this] { close(); });

  auto& list = m_layout.get<ListView>("content_ListView");
  const float width = list.contentSize().width;
  for (const auto& runs : paragraphs) {
    auto text = RichTextWidget::createEffectList({width, 0}, runs, kWhite, kFontSize);
    // The larger of an estimated and a laid-out line count sets the height: 3 against 4 lines give
    // a box of 4 * 27 = 108.
    const int rows = std::max(DataHelper::getRawNum(joinRuns(runs), width, kFontSize), text->lineCount());
    text->setBox({width, rows * kRowHeight});
    list.pushBack(std::move(text));
  }
  GameMgr::createWindowOpenAction(m_layout);
}

void RuleLayer::close() {
  // The disabled layout marks a popup that is already closing, so a second tap starts no second
  // exit.
  if (!m_layout.isEnabled()) return;
  m_layout.setEnabled(false);
  GameMgr::createWindowExitAction(m_layout, [this] { removeFromParent(); });
}

}  // namespace dusk
