#include "hub/scene/Ticker.h"

#include "core/config/Screen.h"
#include "engine/render/ClipNode.h"
#include "engine/widget/RichText.h"
#include "player/PlayMgr.h"
#include "ui/text/TextRun.h"

namespace dusk {
namespace {

constexpr int kTag = 1100;
constexpr int kOrder = 1;
constexpr float kBelowTop = 122;
constexpr float kIconWidth = 50;  // of the loudspeaker at the strip's left end
constexpr float kRunUp = 50;      // a line starts this far right of the window
constexpr float kHandover = 200;  // the next line starts when this much of one is left
constexpr float kFontSize = 18;

float rightEnd(const Node& line) { return line.position().x + line.contentSize().width; }

}  // namespace

void Ticker::createScrollNotice(Node& hub) {
  if (!hub.childByTag(kTag)) hub.addChild(make<Ticker>(), kOrder).showFirstNotice();
}

Ticker::Ticker()
    : Sprite("bg_notice_IndexScene.png"),
      m_window(add<ClipRect>(Size{contentSize().width - kIconWidth, contentSize().height})) {
  setName("Ticker");
  setTag(kTag);
  setAnchor({0.5f, 1});
  setPosition(Screen::center().x, Screen::height() - kBelowTop);
  m_window.setPositionX(kIconWidth);
  enableFrameUpdates();
}

// An empty notice, or one that has been shown, is dropped so that it cannot hold up the rest.
void Ticker::showFirstNotice() {
  PlayMgr& player = PlayMgr::getInstance();
  while (!player.getNewNotices().empty()) {
    const ScrollNotice& notice = player.getNewNotices().front();
    if (!notice.Content.empty() && m_shownIds.insert(notice.Id).second) return addLine(notice.Content);
    player.removeNewNotices(1);
  }
  removeFromParent();
}

void Ticker::addLine(const std::string& content) {
  RichText& line = m_window.add<RichText>();
  for (const Paragraph& paragraph : DataHelper::converTabStrToStrArray(content)) {
    for (const TextRun& run : paragraph) line.addText(run.str, {kFontSize, run.color.value_or(kWhite)});
  }
  line.setAnchor({0, 0.5f});
  line.setPosition(m_window.contentSize().width + kRunUp, m_window.contentSize().center().y);
  m_lines.emplace_back(&line);
}

void Ticker::onFrame(Seconds) {
  for (const Handle<Node>& line : m_lines) line->setPositionX(line->position().x - 1);
  while (m_lines.size() > 1 && rightEnd(*m_lines.front()) <= 0) {
    m_lines.front()->removeFromParent();
    m_lines.erase(m_lines.begin());
  }

  const Node& newest = *m_lines.back();
  const bool anotherWaits = PlayMgr::getInstance().getNewNotices().size() > 1;
  if (newest.position().x < 0 && rightEnd(newest) <= (anotherWaits ? kHandover : 0)) {
    PlayMgr::getInstance().removeNewNotices(1);
    showFirstNotice();
  }
}

}  // namespace dusk
