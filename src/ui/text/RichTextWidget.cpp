/*
 * Turns a paragraph into one rich text, run by run. Both ways of making it share the same loop,
 * and the plain one is the outlined one with an outline of width 0.
 */
#include "ui/text/RichTextWidget.h"

namespace dusk::RichTextWidget {

Owned<RichText> createEffectList(Size box, const Paragraph& runs, Color color, float size) {
  return createOutLineEffectList(box, runs, color, size, kBlack, 0);
}

Owned<RichText> createOutLineEffectList(Size box, const Paragraph& runs, Color color, float size,
                                        Color outlineColor, float outlineWidth) {
  auto text = make<RichText>();
  text->setAnchor({0, 0.5f});
  text->setBox(box);
  for (const auto& run : runs) {
    // A run's own size or colour wins over the default.
    text->addText(run.str, {.size = run.size.value_or(size),
                            .color = run.color.value_or(color),
                            .outline = outlineWidth,
                            .outlineColor = outlineColor});
  }
  return text;
}

}  // namespace dusk::RichTextWidget
