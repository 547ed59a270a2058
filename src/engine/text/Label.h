#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextSource.h"

namespace dusk {

// A text in the scene, anchored at its centre. Its content size follows every change at once.
class Label : public Node, public TextSource {
 public:
  explicit Label(std::string_view text = {}, const TextStyle& style = {});

  const std::string& text() const { return m_block.text(); }
  void setText(std::string_view text);
  const TextStyle& style() const { return m_block.style(); }
  void setStyle(const TextStyle& style);
  void setFontSize(float size);
  // Wraps at that width and aligns in the box. A side of 0 follows the text.
  void setBox(Size box);

  int lineCount() const { return m_block.lineCount(); }
  std::string shownText() const override { return text(); }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  TextBlock m_block;
};

}  // namespace dusk
