/*
 * Edits a line or a wrapped block of text through the shared keyboard, which serves one field at a
 * time. beginEditing takes the keyboard over and connects its signals; these lead to type and
 * pressKey, which change the text. refresh then rebuilds what is shown from the text, the input
 * method's unfinished characters and the placeholder. Editing ends on a key, on a touch outside or
 * when the field is no longer shown, and releaseKeyboard undoes every connection.
 */
#include "engine/widget/TextField.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/Keyboard.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/Utf8.h"

namespace dusk {
namespace {

constexpr Seconds kBlinkPeriod = 1;
constexpr float kCaretWidth = 2;
constexpr std::uint8_t kPlaceholderAlpha = 110;
// Before the widgets, so that a button that is pressed next already sees what was typed.
constexpr int kOutsidePriority = -1;

Keyboard& keyboard() { return Director::getInstance().keyboard(); }

}  // namespace

TextField::TextField(std::string_view placeholder, const TextStyle& style) : m_style(style) {
  setPlaceholder(placeholder);
  setTouchEnabled(true);
  enableFrameUpdates();
}

void TextField::setText(std::string_view text) {
  m_text = text;
  refresh();
}

void TextField::setConcealed(bool concealed) {
  m_concealed = concealed;
  refresh();
}

void TextField::setPlaceholder(std::string_view placeholder) {
  m_placeholder = placeholder;
  refresh();
}

void TextField::onPress(TouchEvent event) {
  if (event == TouchEvent::Ended) beginEditing();
}

void TextField::beginEditing() {
  if (m_editing || !isRunning()) return;
  // The other field must finish first, because its releaseKeyboard clears the focus that is set
  // below.
  if (auto* other = dynamic_cast<TextField*>(keyboard().focus.get())) other->endEditing();
  m_editing = true;
  keyboard().focus = this;
  keyboard().typed.connect(*this, [this](std::string_view text) { type(text); });
  keyboard().composing.connect(*this, [this](std::string_view text) {
    m_composing = text;
    refresh();
  });
  keyboard().key.connect(*this, [this](std::string_view key, bool down) {
    if (down) pressKey(key);
  });
  const auto endIfOutside = [this](const Touch& touch) {
    if (!hitTest(touch.position)) endEditing();
    // Ignored even when it ends the editing, so the touch is still free for whatever lies under
    // it.
    return TouchClaim::Ignore;
  };
  m_outsideListener = onTouch({.began = endIfOutside, .priority = kOutsidePriority});
  refresh();
  if (const auto callback = m_onBegan) callback();
}

void TextField::endEditing() {
  if (!m_editing) return;
  releaseKeyboard();
  // Runs after the keyboard is released, so the callback may start editing again. It gets a copy
  // of the text and may change the field meanwhile.
  if (const auto callback = m_onEnded) callback(std::string(m_text));
}

void TextField::releaseKeyboard() {
  if (!std::exchange(m_editing, false)) return;
  keyboard().focus.reset();
  keyboard().typed.disconnect(*this);
  keyboard().composing.disconnect(*this);
  keyboard().key.disconnect(*this);
  removeTouchListener(m_outsideListener);
  // Unfinished characters are dropped, not added to the text.
  m_composing.clear();
  refresh();
}

void TextField::type(std::string_view text) {
  std::u32string characters = utf8::decode(m_text);
  for (const char32_t character : utf8::decode(text)) {
    // Counts code points, not bytes, and 0 means no limit. With a limit of 5, typing "xyz" after
    // "abcd" gives "abcdx". Control characters such as line breaks are skipped.
    const bool isFull = m_maxLength > 0 && std::ssize(characters) >= m_maxLength;
    if (character >= U' ' && !isFull) characters += character;
  }
  m_composing.clear();
  setText(utf8::encode(characters));
}

void TextField::pressKey(std::string_view key) {
  // While the input method composes, the keys are its own.
  if (!m_composing.empty()) return;
  if (key == "return" || key == "escape") {
    endEditing();
  } else if (key == "backspace" && !m_text.empty()) {
    std::u32string characters = utf8::decode(m_text);
    // Removes a whole code point; taking one byte off "é" would leave broken UTF-8.
    characters.pop_back();
    setText(utf8::encode(characters));
  }
}

void TextField::refresh() {
  std::string typed = m_text + m_composing;
  if (m_concealed) {
    // Counts the bytes that begin a character, as later UTF-8 bytes have 10 as their top bits.
    // "aé" is three bytes but gives two dots.
    const auto characters = std::ranges::count_if(typed, [](char byte) { return (byte & 0xC0) != 0x80; });
    typed.clear();
    for (std::ptrdiff_t i = 0; i < characters; ++i) typed += "•";
  }
  TextStyle style = m_style;
  if (typed.empty()) style.color.a = kPlaceholderAlpha;
  m_block.setStyle(style);
  m_block.setText(typed.empty() ? m_placeholder : typed);
  m_block.setBox({wraps() ? contentSize().width : 0, 0});
  // Restarts the blinking, so the caret is visible right after each change.
  m_blinkTime = 0;
}

void TextField::onFrame(Seconds time) {
  m_blinkTime = std::fmod(m_blinkTime + time, kBlinkPeriod);
  if (m_editing && !isShown()) endEditing();
}

void TextField::draw(Renderer& renderer, const DrawState& state) {
  const bool isEmpty = m_text.empty() && m_composing.empty();
  const float line = lineHeight(m_style);
  const float alignment = static_cast<float>(m_style.align) / 2;
  const Size size{m_block.size().width, std::max(m_block.size().height, line)};
  // Negative if the text is too wide. A text of 130 in a field of 100 gives -32 with the caret's 2
  // units, so it ends at 98 and the caret fills the rest. A placeholder that is too wide starts at
  // 0 instead, to show its beginning.
  const Vec2 spare = contentSize().extent() - size.extent() - Vec2{wraps() ? 0 : kCaretWidth, 0};
  // What does not fit slides out at the start, so that the end of the text stays in view.
  const Vec2 origin{spare.x < 0 && !isEmpty ? spare.x : std::max(spare.x, 0.f) * alignment,
                    wraps() ? std::max(spare.y, 0.f) : spare.y / 2};

  renderer.pushClip(state.transform.apply(localBounds()));
  m_block.draw(renderer, state, origin, shader().get());
  if (m_editing && m_blinkTime < kBlinkPeriod / 2) {
    // The caret follows the last line, whose start depends on the alignment within the block. In
    // an empty field it stands at the start of the placeholder's first line.
    const float lastWidth = isEmpty ? 0 : m_block.lines().back().width;
    const Vec2 caret{(isEmpty ? 0 : (size.width - lastWidth) * alignment) + lastWidth,
                     isEmpty ? size.height - line : 0};
    renderer.drawQuad({}, {state.transform, state.color * m_style.color},
                      {origin + caret, {kCaretWidth, line}});
  }
  renderer.popClip();
}

Owned<Widget> TextField::duplicate() const {
  auto copy = make<TextField>(m_placeholder, m_style);
  copy->setText(m_text);
  copy->m_maxLength = m_maxLength;
  copy->m_concealed = m_concealed;
  return copy;
}

}  // namespace dusk
