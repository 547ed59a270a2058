/*
 * Composes the sentence about a match from coloured runs and makes the frame effects out of three
 * sprite sheets. The effects with an end callback go through one helper that turns looping off;
 * the two arrows call ActionUtil directly and keep its default.
 */
#include "ui/effects/PvpLayerHelper.h"

#include <fmt/core.h>

#include "core/effects/ActionUtil.h"
#include "engine/widget/Text.h"
#include "player/items/DisplayTexts.h"
#include "ui/text/RecordLine.h"

namespace dusk::PvpLayerHelper {
namespace {

constexpr const char* kArenaSheet = "interface/actionFile/pvpLayerEffectSheet.plist";
constexpr const char* kResultSheet = "interface/actionFile/pvpResultEffectSheet.plist";
constexpr const char* kRankSheet = "interface/actionFile/rankEffectSheet.plist";

// The length is the count times the delay: 6 frames of 0.04 s last about 0.24 s. `frames` is a
// pattern whose %d stands for the frame's number.
Owned<Sprite> playOnce(const char* sheet, const char* frames, int count, Seconds delay,
                       std::function<void()> onDone) {
  return ActionUtil::SequenceFrame(sheet, frames, count, delay, {.loop = false, .onDone = std::move(onDone)});
}

// Who challenged whom decides whether the rival's name comes before or after the verb; the rest of
// the sentence is shared. Result and score are coloured separately, so a defeat in red may stand
// beside a gain in green.
Paragraph sentenceOf(const MatchRecord& record) {
  const TextRun rival{record.rivalName, TextColor::green};
  const TextRun result = record.lost ? TextRun{"战败", TextColor::red} : TextRun{"获胜", TextColor::green};
  // std::to_string writes the minus by itself, so only a gain needs its sign added: 12 becomes
  // "+12" and -12 stays "-12". A change of 0 counts as no gain and shows as a red "0".
  const TextRun score = record.scoreChange > 0
                            ? TextRun{fmt::format("+{}", record.scoreChange), TextColor::green}
                            : TextRun{std::to_string(record.scoreChange), TextColor::red};
  Paragraph runs = record.wasChallenged ? Paragraph{rival, {"挑战了你"}} : Paragraph{{"你挑战了"}, rival};
  runs.insert(runs.end(), {{"，你"}, result, {"，你的赛季战绩"}, score, {"。"}});
  return runs;
}

}  // namespace

Owned<Node> createRecordCell(const MatchRecord& record) {
  return createRecordLine(record.time, sentenceOf(record));
}

Owned<Sprite> createLeftCellBgLight(std::function<void()> onDone) {
  return playOnce(kArenaSheet, "pvpLayerEffectCellBgLeft%d_actionFile.png", 4, 0.05, std::move(onDone));
}

Owned<Sprite> createRightCellBgLight(std::function<void()> onDone) {
  return playOnce(kArenaSheet, "pvpLayerEffectCellBgRight%d_actionFile.png", 4, 0.05, std::move(onDone));
}

Owned<Sprite> createLeftCellLight(std::function<void()> onDone) {
  return playOnce(kResultSheet, "pvpLayerEffectCellLightLeft%d_actionFile.png", 3, 0.09, std::move(onDone));
}

Owned<Sprite> createRightCellLight(std::function<void()> onDone) {
  return playOnce(kResultSheet, "pvpLayerEffectCellLightRight%d_actionFile.png", 3, 0.09, std::move(onDone));
}

Owned<Sprite> createBoomEffect(std::function<void()> onDone) {
  return playOnce(kRankSheet, "pvpLayerEffectBoom%d_actionFile.png", 6, 0.04, std::move(onDone));
}

Owned<Sprite> createUpArrowEffect() {
  return ActionUtil::SequenceFrame(kResultSheet, "pvpResultEffectUp%d_actionFile.png", 3, 0.2);
}

Owned<Sprite> createDownArrowEffect() {
  return ActionUtil::SequenceFrame(kResultSheet, "pvpResultEffectDown%d_actionFile.png", 3, 0.2);
}

}  // namespace dusk::PvpLayerHelper
