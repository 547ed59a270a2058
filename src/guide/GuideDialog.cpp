/*
 * Types lines of text into a panel and reports when the last one is dismissed. showLine splits the
 * current line into characters and starts a timer, typeNext adds one character per tick until none
 * is left, and the button runs next, which goes on to the following line or closes the dialog.
 */
#include "guide/GuideDialog.h"

#include "core/config/Screen.h"
#include "core/global/Timers.h"
#include "core/overlay/AlertBar.h"
#include "engine/widget/Widgets.h"
#include "ui/cells/GoodsCells.h"

namespace dusk {
namespace {

constexpr Seconds kLetterTime = 0.03;
constexpr const char* kTextArea = "textArea";

}  // namespace

GuideDialog::GuideDialog(std::vector<std::string> strs, std::optional<GuideAward> award,
                         std::function<void()> onClosed)
    : Layout("GuideDialog.csb"), m_strs(std::move(strs)), m_onClosed(std::move(onClosed)) {
  setPosition(Screen::width() / 2, Screen::height() * 2 / 3);
  // A toast for what the player has just done would otherwise rise into the lower part of the panel.
  AlertBar::keepClearOf(*this);
  auto& cell = get<ImageView>("award_Image");
  cell.setVisible(award.has_value());
  if (award) DataHelper::reloadRewardCell(cell, award->id, 1, award->lv);
  get(kButton).onTap([this] { next(); });
  showLine();
}

void GuideDialog::showLine() {
  // at throws on an empty list, so a dialog needs at least one line.
  m_letters = comminuteText(m_strs.at(m_line));
  m_typed = 0;
  get<Text>(kTextArea).setText("");
  StartNodeTimer(
      get(kTextArea), [this] { typeNext(); }, kLetterTime);
}

void GuideDialog::typeNext() {
  Text& area = get<Text>(kTextArea);
  if (m_typed == m_letters.size()) return StopNodeTimer(area);
  area.setText(area.text() + m_letters[m_typed++].bytes);
}

void GuideDialog::next() {
  // A tap while a line is still being typed drops the rest of it.
  if (++m_line < m_strs.size()) return showLine();
  removeFromParent();
  m_onClosed();
}

}  // namespace dusk
