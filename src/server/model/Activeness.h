#pragma once

#include "rules/protocol/Progress.h"
#include "rules/protocol/commands/Daily.h"

namespace dusk::server {

class Call;

// Counts one more of the things that earn the day's activeness. Every feature where one is done calls it
// once for each, after the action has succeeded.
void countActivity(Call& call, Activity activity);

// The points of today, out of 100.
int activenessPoints(Call& call);

// Lights the hub's marks of the task board, the sign-in and the daily-activity screen.
void addDailyNotices(Call& call, NoticeStates& states);
bool taskAwaitsClaim(Call& call);

}  // namespace dusk::server
