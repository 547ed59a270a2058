#pragma once

#include "engine/text/AtlasLabel.h"
#include "engine/widget/Widget.h"

namespace dusk {

// A number drawn from a strip of digits, as a widget. Its size follows its text.
class AtlasText : public Widget, public TextSource {
 public:
  AtlasText(std::string_view text, AtlasFont font);
  AtlasText(std::string_view text, std::string_view image, Size cell, char first = '0');

  const std::string& text() const { return m_text; }
  void setText(std::string_view text);
  void setNumber(std::int64_t number) { setText(std::to_string(number)); }
  std::string shownText() const override { return m_text; }

 protected:
  Owned<Widget> duplicate() const override { return make<AtlasText>(m_text, m_font); }
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  AtlasFont m_font;
  std::string m_text;
};

}  // namespace dusk
