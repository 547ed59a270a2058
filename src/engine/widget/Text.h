#pragma once

#include "engine/text/TextBlock.h"
#include "engine/text/TextSource.h"
#include "engine/widget/Widget.h"

namespace dusk {

// A text whose size follows every change at once, unless it is given a box. A text that is too long for a box
// of fixed height is set smaller until it fits.
class Text : public Widget, public TextSource {
 public:
  explicit Text(std::string_view text = {}, const TextStyle& style = {});

  const std::string& text() const { return m_block.text(); }
  void setText(std::string_view text);
  void setNumber(std::int64_t number) { setText(std::to_string(number)); }

  const TextStyle& style() const { return m_style; }
  // The colour of the characters alone; `setColor` tints the outline and the children too.
  void setTextColor(Color color);
  Color textColor() const { return m_style.color; }
  void setOutline(Color color, float width);
  void setAlignment(HAlign align, VAlign verticalAlign = VAlign::Center);
  // Wraps at that width and aligns in the box. A side of 0 follows the text.
  void setBox(Size box);

  // Puts a child right after the text, on its middle line.
  void placeAfter(Node& child, float gap = 0) const;

  // What the lines take up, whatever the box.
  Size textSize() const { return m_block.textSize(); }
  int lineCount() const { return m_block.lineCount(); }
  std::string shownText() const override { return text(); }

 protected:
  Owned<Widget> duplicate() const override;
  void onContentSizeChanged() override;
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  void refit();

  TextStyle m_style;  // As it was asked for; the block's may be smaller.
  TextBlock m_block;
};

}  // namespace dusk
