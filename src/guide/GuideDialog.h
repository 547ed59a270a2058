#pragma once

#include "core/global/Text.h"
#include "engine/layout/Layout.h"
#include "guide/GuideSections.h"

namespace dusk {

// The camp's radio operator says her lines, letter by letter, and may show a gift. Only the button takes
// touches, so a target under the dialog can still be tapped.
class GuideDialog : public Layout {
 public:
  static constexpr const char* kButton = "guideOk_Button";

  GuideDialog(std::vector<std::string> strs, std::optional<GuideAward> award, std::function<void()> onClosed);

 private:
  void showLine();
  void typeNext();
  void next();

  std::vector<std::string> m_strs;
  std::size_t m_line = 0;
  std::vector<TextCharacter> m_letters;
  std::size_t m_typed = 0;
  std::function<void()> m_onClosed;
};

}  // namespace dusk
