/*
 * Starts the desktop game: the command line fills the options, the content is checked, and the
 * window runs until it returns. An exception on the way is printed, shown in a message box and
 * turned into a failing exit code.
 */
#include <SDL.h>
#include <fmt/format.h>

#include "app/CommandLine.h"
#include "app/desktop/DesktopWindow.h"
#include "rules/Defaults.h"

int main(int argc, char** argv) {
  using namespace dusk;
  const ProgramHelp help{"duskline", "Duskline (暮色防线), a side-view shooter. The mouse is your finger.",
                         "$XDG_DATA_HOME/duskline"};
  try {
    GameOptions options{.frameSize = {1136, 640}};
    // A value from the parser ends the program here, before a window exists.
    if (const auto exitCode = parseCommandLine(argc, argv, help, options)) return *exitCode;
    // Filled in after parsing, so a directory given by the player wins.
    if (options.dataDir.empty()) options.dataDir = defaultDataDir();
    requireContent(options);
    DesktopWindow(std::move(options)).run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", help.name, error.what());
    // Whoever started the game from a menu sees no terminal. Without a display this fails quietly.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "暮色防线",
                             fmt::format("The game cannot start: {}", error.what()).c_str(), nullptr);
    return EXIT_FAILURE;
  }
}
