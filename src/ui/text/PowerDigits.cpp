/*
 * Draws the number that convertNum gives back for a power and shows the mark picture behind it if
 * that number was shortened.
 */
#include "ui/text/PowerDigits.h"

#include "engine/widget/AtlasText.h"
#include "player/items/DisplayTexts.h"

namespace dusk {
namespace {

constexpr float kMarkGap = 15;
constexpr float kMarkHeight = 0.42f;  // of the digits' height

}  // namespace

void showPower(AtlasText& digits, std::int64_t power) {
  const DataHelper::ShortNumber shown = DataHelper::convertNum(power);
  digits.setNumber(shown.number);
  Widget& mark = digits.get("wan_Image");
  mark.setVisible(shown.shortened);
  // Measured after setNumber, so that the mark follows the new digits.
  mark.setPosition(digits.contentSize().width + kMarkGap, digits.contentSize().height * kMarkHeight);
}

}  // namespace dusk
