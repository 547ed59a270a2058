#pragma once

#include "engine/base/Clock.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextSource.h"
#include "engine/widget/Widget.h"

namespace dusk {

// Text that the player types, with the input method. A tap gives it the keyboard; Enter, Escape, a touch
// elsewhere or another field takes it away. A field that is tall enough for two lines wraps.
class TextField : public Widget, public TextSource {
 public:
  explicit TextField(std::string_view placeholder = {}, const TextStyle& style = {});

  const std::string& text() const { return m_text; }
  void setText(std::string_view text);
  // Shown while the text is empty.
  void setPlaceholder(std::string_view placeholder);
  const std::string& placeholder() const { return m_placeholder; }
  // In characters; 0 is no limit.
  void setMaxLength(int length) { m_maxLength = length; }
  // Shows a dot for each character typed, as for a password.
  void setConcealed(bool concealed);

  void beginEditing();
  void endEditing();
  void onEditingBegan(std::function<void()> callback) { m_onBegan = std::move(callback); }
  // Delivers the text when the field loses the keyboard, unless that is because it leaves the scene.
  void onEditingEnded(std::function<void(const std::string& text)> callback) {
    m_onEnded = std::move(callback);
  }

  std::string shownText() const override { return m_block.text(); }

 protected:
  Owned<Widget> duplicate() const override;
  void onPress(TouchEvent event) override;
  void onExit() override { releaseKeyboard(); }
  void onContentSizeChanged() override { refresh(); }
  void onFrame(Seconds time) override;
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  void type(std::string_view text);
  void pressKey(std::string_view key);
  void releaseKeyboard();
  void refresh();
  bool wraps() const { return contentSize().height >= 2.5f * lineHeight(m_style); }

  std::string m_text;
  std::string m_composing;
  std::string m_placeholder;
  TextStyle m_style;
  TextBlock m_block;
  int m_maxLength = 0;
  bool m_concealed = false;
  bool m_editing = false;
  Seconds m_blinkTime = 0;
  ListenerId m_outsideListener = ListenerId::None;
  std::function<void()> m_onBegan;
  std::function<void(const std::string&)> m_onEnded;
};

}  // namespace dusk
