#pragma once

#include <functional>
#include <vector>

#include "rules/protocol/commands/Army.h"

namespace dusk {

class Button;
class Node;
class Widget;

// The ranking of armies as a panel of six rows a page, fetched thirty at a time: the army list that a player
// without an army sees, and the army screen's tab. It is a member of its screen.
class ArmyRanking {
 public:
  static constexpr int kRowsPerPage = 6;

  struct Spec {
    Widget* panel = nullptr;  // holds "cell%d_Image" and "pgaeIndexNum_Text"
    Button* previous = nullptr;
    Button* next = nullptr;
    bool withApply = false;  // each row's "request_Button"
    std::function<void(int index)> onApply;
  };

  explicit ArmyRanking(Spec spec);

  // Appends rows in their order; an empty list says so and answers false.
  bool add(const std::vector<ArmyListRow>& rows);
  std::vector<ArmyListRow>& rows() { return m_rows; }
  bool empty() const { return m_rows.empty(); }
  // Whether page `page` would start past the rows held.
  bool checkIfNeedRequestRankData(int page) const;

  void showPage(int page);
  int page() const { return m_page; }
  // Marks the row as applied to.
  void markApplied(int index);

 private:
  void goNext();
  void goPrevious();
  void drawRow(int cell, int index);
  void setButtons() const;
  void disableNext() const;

  Spec m_spec;
  std::vector<ArmyListRow> m_rows;
  int m_page = 1;
};

}  // namespace dusk
