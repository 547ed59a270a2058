/*
 * Puts a time and a sentence side by side in a new widget; the sentence starts 150 units in,
 * however long the time is.
 */
#include "ui/text/RecordLine.h"

#include "engine/widget/Text.h"
#include "player/items/DisplayTexts.h"
#include "ui/text/RichTextWidget.h"

namespace dusk {
namespace {

constexpr float kRecordFontSize = 22;
constexpr float kSentenceStart = 150;

}  // namespace

Owned<Node> createRecordLine(std::int64_t time, const Paragraph& sentence) {
  auto line = make<Widget>();
  line->setName("nodes");
  line->add<Text>(DataHelper::getTimeFormat2(time) + "\u3000", TextStyle{.size = kRecordFontSize})
      .setAnchor({0, 0});
  // The empty box keeps the sentence on one line, whose size then gives the widget its own.
  auto& text = line->addChild(RichTextWidget::createEffectList({}, sentence, kWhite, kRecordFontSize));
  text.setAnchor({0, 0});
  text.setPosition(kSentenceStart, 0);
  line->setContentSize({kSentenceStart + text.contentSize().width, text.contentSize().height});
  return line;
}

}  // namespace dusk
