#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextSource.h"

namespace dusk {

// A number with a sprite for each digit, from the frames <prefix>0.png to <prefix>9.png, aligned at the
// node's origin. The content size is that of the first number.
class KillNum : public Node, public TextSource {
 public:
  KillNum(int number, std::string_view framePrefix, int digitWidth, HAlign align);

  void setString(int number);
  // Runs a fresh action on every digit.
  void runActionEx(const std::function<Action()>& makeAction);

  std::string shownText() const override { return m_text; }

 private:
  void reportMissingDigit(const std::string& frameName) const;

  std::string m_framePrefix;
  int m_digitWidth;
  HAlign m_align;
  std::string m_firstText;
  std::string m_text;
  Handle<Node> m_digits;
};

}  // namespace dusk
