#pragma once

#include "engine/scene/Node.h"
#include "ui/text/TextRun.h"

namespace dusk {

class Layout;

// The popup that lists a feature's rules. Its button or a tap beside it closes it.
class RuleLayer : public Node {
 public:
  // Opens it on the scene's top node.
  static RuleLayer& create(const std::vector<Paragraph>& paragraphs);
  explicit RuleLayer(const std::vector<Paragraph>& paragraphs);

 private:
  void close();

  Layout& m_layout;
};

}  // namespace dusk
