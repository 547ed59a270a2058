#pragma once

#include "engine/widget/Button.h"

namespace dusk::armyPages {

inline constexpr int kRowsPerPage = 6;

// The pages that so many rows take; at least one.
inline int countFor(int rows) { return rows <= 0 ? 1 : (rows + kRowsPerPage - 1) / kRowsPerPage; }

inline void enable(Button& button, bool enabled) {
  button.setEnabled(enabled);
  button.setBright(enabled);
}

// Previous works above page 1, next below the last page.
inline void setButtons(Button& previous, Button& next, int page, int pageCount) {
  enable(previous, page > 1);
  enable(next, page < pageCount);
}

}  // namespace dusk::armyPages
