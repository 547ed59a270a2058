#include "pilot/Pilot.h"
#include "pilot/life/Life.h"

namespace dusk::pilot {
namespace {

// From the title screen, or from wherever the game stands: `live HOURS [DAY] [novice] [stop]`, with a day's
// play in hours, two if none is given.
Answer live(Pilot& pilot, Arguments& arguments) {
  LifeOptions options{.hours = arguments.number("the hours of play")};
  if (arguments.nextIsNumber()) options.dayOfPlay = arguments.number("a day's play in hours") * 3600;
  while (!arguments.empty()) {
    const std::string word = arguments.word("novice or stop");
    if (word == "novice") {
      options.novice = true;
    } else if (word == "stop") {
      options.stopAtFault = true;
    } else {
      throw Failure("expected novice, stop or the end of the line");
    }
  }
  arguments.end();
  if (options.hours <= 0 || options.dayOfPlay <= 0) throw Failure("hours are more than nothing");
  return Life(pilot, options).live();
}

}  // namespace

void addLifeCommands(Commands& commands) { commands.byName.insert({"live", live}); }

}  // namespace dusk::pilot
