/*
 * Breaks a list of runs into lines and places a node for each piece. Every change of the runs or
 * the box calls arrange, which throws away the text fragments of the last layout, collects lines
 * with flowText and append, and hands them to place. Nodes given by the caller stay children
 * throughout and are only moved.
 */
#include "engine/widget/RichText.h"

#include <algorithm>
#include <utility>

#include "engine/text/Utf8.h"
#include "engine/widget/Text.h"

namespace dusk {
namespace {

void append(auto& line, Node& node) {
  const Size size = node.boundingBox().size();
  line.nodes.push_back(&node);
  line.size = {line.size.width + size.width, std::max(line.size.height, size.height)};
}

}  // namespace

void RichText::addText(std::string_view text, const TextStyle& style) {
  m_runs.push_back({std::string(text), style});
  arrange();
}

void RichText::setBox(Size box) {
  m_box = box;
  arrange();
}

std::string RichText::shownText() const {
  std::string text;
  for (const auto& run : m_runs) text += run.text;
  return text;
}

Size RichText::boxOrTextSize() const {
  return {m_box.width > 0 ? m_box.width : m_textSize.width,
          m_box.height > 0 ? m_box.height : m_textSize.height};
}

// Tells a size set from outside, which becomes the box, from the one that place sets itself. The
// latter equals boxOrTextSize, so the layout does not start again.
void RichText::onContentSizeChanged() {
  if (contentSize() != boxOrTextSize()) setBox(contentSize());
}

void RichText::arrange() {
  for (const auto& fragment : std::exchange(m_fragments, {}))
    if (fragment) fragment->removeFromParent();

  std::vector<Line> lines(1);
  for (const auto& run : m_runs) {
    // A node run whose handle is empty also comes here, but its text is empty and adds nothing.
    if (!run.node) {
      flowText(run, lines);
      continue;
    }
    const float width = lines.back().size.width + run.node->boundingBox().width;
    // A node wider than the box stays on a line that is still empty, since a new line would give
    // it no more room.
    if (m_box.width > 0 && width > m_box.width && !lines.back().nodes.empty()) lines.emplace_back();
    append(lines.back(), *run.node);
  }
  place(lines);
}

void RichText::flowText(const Run& run, std::vector<Line>& lines) {
  const std::u32string characters = utf8::decode(run.text);
  for (std::u32string_view rest = characters; !rest.empty();) {
    // Fetched anew in each round, because emplace_back below may move the lines in memory.
    Line& line = lines.back();
    auto piece = rest.substr(0, rest.find(U'\n'));
    if (m_box.width > 0 && !piece.empty())
      piece =
          piece.substr(0, fitOnLine(piece, run.style, m_box.width - line.size.width, !line.nodes.empty()));
    if (!piece.empty()) append(line, *m_fragments.emplace_back(&add<Text>(utf8::encode(piece), run.style)));
    // Gives a line without any piece its height too, as between two line breaks in a row.
    line.size.height = std::max(line.size.height, lineHeight(run.style));

    rest.remove_prefix(piece.size());
    // Whatever is left needs a new line, be it after a wrap or a line break. The break itself is
    // then dropped: "a\n\nb" gives "a", an empty line and "b".
    if (!rest.empty()) lines.emplace_back();
    if (rest.starts_with(U'\n')) rest.remove_prefix(1);
  }
}

void RichText::place(const std::vector<Line>& lines) {
  m_lineCount = static_cast<int>(lines.size());
  m_textSize = {};
  for (const auto& line : lines)
    m_textSize = {std::max(m_textSize.width, line.size.width), m_textSize.height + line.size.height};
  const Size size = boxOrTextSize();
  setContentSize(size);

  // The lines start at the top left.
  float top = size.height;
  for (const auto& line : lines) {
    float left = 0;
    for (Node* node : line.nodes) {
      const Rect box = node->boundingBox();
      const Vec2 corner{left, top - (line.size.height + box.height) / 2};
      // Moves the node by the distance between its box and the corner, so its anchor does not
      // matter.
      node->setPosition(node->position() + corner - box.origin());
      left += box.width;
    }
    top -= line.size.height;
  }
}

Owned<Widget> RichText::duplicate() const {
  auto copy = make<RichText>();
  copy->m_box = m_box;
  for (const auto& run : m_runs) {
    if (const auto* widget = dynamic_cast<const Widget*>(run.node.get()))
      copy->addNode(widget->cloneWidget());
    else
      copy->addText(run.text, run.style);
  }
  return copy;
}

// The runs have been copied by `duplicate`.
void RichText::cloneChildrenInto(Widget&) const {}

}  // namespace dusk
