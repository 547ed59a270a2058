#pragma once

#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/text/TextSource.h"
#include "engine/widget/Widget.h"

namespace dusk {

// Runs of text in their own styles and whole nodes, set one after another and centred on their line. At first
// they form one line whose size the widget takes; given a box, they wrap at its width and start at its top.
class RichText : public Widget, public TextSource {
 public:
  void addText(std::string_view text, const TextStyle& style);
  template <class T>
  T& addNode(Owned<T> node) {
    T& added = addChild(std::move(node));
    m_runs.push_back({.node = &added});
    arrange();
    return added;
  }

  // A height of 0 follows the lines; a width of 0 too returns to one line.
  void setBox(Size box);
  int lineCount() const { return m_lineCount; }
  // What the lines take up, whatever the box.
  Size textSize() const { return m_textSize; }
  // All its text runs joined.
  std::string shownText() const override;

 protected:
  Owned<Widget> duplicate() const override;
  void cloneChildrenInto(Widget& copy) const override;
  void onContentSizeChanged() override;

 private:
  struct Run {
    std::string text;
    TextStyle style;
    Handle<Node> node;
  };
  struct Line {
    std::vector<Node*> nodes;
    Size size;
  };

  void arrange();
  void flowText(const Run& run, std::vector<Line>& lines);
  void place(const std::vector<Line>& lines);
  Size boxOrTextSize() const;

  std::vector<Run> m_runs;
  std::vector<Handle<Node>> m_fragments;
  Size m_box;
  Size m_textSize;
  int m_lineCount = 0;
};

}  // namespace dusk
