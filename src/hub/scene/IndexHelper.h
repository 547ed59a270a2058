#pragma once

#include <vector>

#include "ui/screen/ExpBar.h"

namespace dusk {

struct ScrollNotice;

// Keeps the hub's top bar, the money bars and the ticker current. Outside the hub these do nothing.
namespace IndexHelper {

// Writes the user record's balances into the hub's money bar and those of the open screens.
void updateMoney();
// Has `updateMoney` keep a money bar's "Panel_root" current for as long as it lives.
void setTopMoneyNode(Node& barRoot);

void updateUserName();
void updateUserLv();
void updateUserVip();
void updateUserZhanLi();  // combat power
void updateUserExp();
// All of the above.
void updateTopBar();

// Queues notices for the ticker and starts it.
void getScrollNotice(const std::vector<ScrollNotice>& notices);

}  // namespace IndexHelper
}  // namespace dusk
