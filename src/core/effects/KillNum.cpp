/*
 * Shows a number as a row of sprites, one for each character of its decimal text. Each setString
 * builds a new row under a fresh child node, so actions started by runActionEx end with the row
 * they were started on.
 */
#include "core/effects/KillNum.h"

#include <fmt/format.h>

#include "core/GameMgr.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Sprite.h"

namespace dusk {

KillNum::KillNum(int number, std::string_view framePrefix, int digitWidth, HAlign align)
    : m_framePrefix(framePrefix),
      m_digitWidth(digitWidth),
      m_align(align),
      m_firstText(std::to_string(number)) {
  setContentSize({digitWidth * static_cast<int>(m_firstText.size()), digitWidth});
  setString(number);
}

void KillNum::setString(int number) {
  m_text = std::to_string(number);
  if (m_digits) m_digits->removeFromParent();
  m_digits = &add();

  const auto pitch = static_cast<float>(m_digitWidth);
  float width = 0;
  for (const char digit : m_text) {
    // A negative number also asks for the frame "<prefix>-.png".
    const std::string frameName = m_framePrefix + digit + ".png";
    if (FrameRef frame = loadImage(frameName)) {
      m_digits->add<Sprite>(std::move(frame)).setPosition(width + pitch / 2, 0);
    } else {
      reportMissingDigit(frameName);
    }
    // Advances even if the frame is missing, which leaves a gap and keeps the other digits in
    // place.
    width += pitch;
  }
  // The alignment counts 0, 1, 2 from left to right: a row 60 wide starts at 0, -30 or -60.
  m_digits->setPositionX(-width * static_cast<float>(m_align) / 2);
}

void KillNum::runActionEx(const std::function<Action()>& makeAction) {
  for (Node* digit : m_digits->children()) digit->runAction(makeAction());
}

void KillNum::reportMissingDigit(const std::string& frameName) const {
  // Indexed by the alignment's value, so the order must match HAlign.
  constexpr std::array kAlignNames{"left", "center", "right"};
  GameMgr::sendErrorHttp(fmt::format("ActionUtil:createKillNum未找到uiNum:{}//{}{}{}{}", frameName,
                                     m_firstText, m_framePrefix, m_digitWidth,
                                     kAlignNames[static_cast<int>(m_align)]));
}

}  // namespace dusk
