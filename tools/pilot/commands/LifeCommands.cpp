#include "pilot/Pilot.h"
#include "pilot/life/Life.h"

namespace dusk::pilot {
namespace {

// From the title screen, or from wherever the game stands: `live HOURS [DAY] [novice]`, with a day's play
// in hours, two if none is given.
Answer live(Pilot& pilot, Arguments& arguments) {
  LifeOptions options{.hours = arguments.number("the hours of play")};
  if (arguments.nextIsNumber()) options.dayOfPlay = arguments.number("a day's play in hours") * 3600;
  if (!arguments.empty()) {
    if (arguments.word("novice") != "novice") throw Failure("expected novice or the end of the line");
    options.novice = true;
  }
  arguments.end();
  if (options.hours <= 0 || options.dayOfPlay <= 0) throw Failure("hours are more than nothing");
  return Life(pilot, options).live();
}

}  // namespace

void addLifeCommands(Commands& commands) { commands.byName.insert({"live", live}); }

}  // namespace dusk::pilot
