#pragma once

#include "engine/widget/RichText.h"
#include "ui/text/TextRun.h"

// Rich texts from runs. They are anchored at the middle of their left edge and wrap in `box`; with an empty
// box they are one line of their own size. `color` and `size` serve the runs that have none.
namespace dusk::RichTextWidget {

inline constexpr float kDefaultFontSize = 18;

Owned<RichText> createEffectList(Size box, const Paragraph& runs, Color color = kWhite,
                                 float size = kDefaultFontSize);

Owned<RichText> createOutLineEffectList(Size box, const Paragraph& runs, Color color = kWhite,
                                        float size = kDefaultFontSize, Color outlineColor = kBlack,
                                        float outlineWidth = 2);

}  // namespace dusk::RichTextWidget
