/*
 * Cuts a notice at its paragraph marks and reads each piece from front to back, taking whole
 * coloured spans where they start and gathering the other characters into plain white runs.
 */
#include "ui/text/TextRun.h"

#include <fmt/core.h>

#include <ranges>
#include <utility>

#include "core/config/Constant.h"

namespace dusk {
namespace {

constexpr float kNoticeFontSize = 24;

// Takes a whole coloured span off the front of `text`, if one starts there.
std::optional<TextRun> takeColoredRun(std::string_view& text) {
  for (const auto& [name, color] : Constant::COLOR_CONTRAST) {
    const std::string open = fmt::format("<{}>", name);
    const std::string close = fmt::format("</{}>", name);
    const auto end = text.find(close);
    // A tag that is never closed is no span: its "<" and what follows end up as plain text.
    if (!text.starts_with(open) || end == text.npos) continue;
    TextRun run{std::string(text.substr(open.size(), end - open.size())), color, kNoticeFontSize};
    text.remove_prefix(end + close.size());
    return run;
  }
  return std::nullopt;
}

// "ab<red>c</red>d" gives three runs: "ab" in white, "c" in red and "d" in white again.
Paragraph parseParagraph(std::string_view text) {
  Paragraph runs;
  bool inPlainRun = false;
  while (!text.empty()) {
    if (auto colored = text.starts_with('<') ? takeColoredRun(text) : std::nullopt) {
      runs.push_back(std::move(*colored));
      inPlainRun = false;
      continue;
    }
    // Opens a plain run at its first character only; a coloured span resets the flag, so the text
    // after it gets a run of its own.
    if (!std::exchange(inPlainRun, true)) runs.push_back({"", kWhite, kNoticeFontSize});
    runs.back().str += text.front();
    text.remove_prefix(1);
  }
  return runs;
}

}  // namespace

std::string joinRuns(const Paragraph& runs) {
  std::string text;
  for (const auto& run : runs) text += run.str;
  return text;
}

std::vector<Paragraph> DataHelper::converTabStrToStrArray(std::string_view notice) {
  std::vector<Paragraph> paragraphs;
  for (const auto piece : std::views::split(notice, std::string_view("</n>")))
    if (!piece.empty()) paragraphs.push_back(parseParagraph({piece.begin(), piece.end()}));
  return paragraphs;
}

}  // namespace dusk
