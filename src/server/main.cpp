/*
 * Reads the command line into the server's options, runs the server and waits for SIGINT or
 * SIGTERM. The server lives inside the try block, so a signal ends the wait, and leaving the block
 * destroys the server before the program exits.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "rules/Defaults.h"
#include "server/Server.h"
#include "server/world/Calendar.h"

int main(int argc, char** argv) {
  dusk::server::ServerOptions options{.dataDir = dusk::defaultDataDir() / "server",
                                      .tablesDir = dusk::contentBesideProgram() / "src/json",
                                      .port = dusk::kDefaultPort};
  CLI::App app(
      "Duskline's game server. It speaks plain HTTP: on a network, put it behind TLS.");
  // Applies to options added after it, so it has to come first; the help then shows their default
  // values.
  app.option_defaults()->always_capture_default();
  app.add_option("--port", options.port, "The port; 0 takes a free one")->check(CLI::Range(0, 65535));
  app.add_option("--listen", options.listen, "The IPv4 address to listen on");
  app.add_option("--data", options.dataDir, "The folder of the accounts' database");
  app.add_option("--sign-key", options.signKey, "The signing constant that the clients use");
  app.add_option("--provider-key", options.providerKey,
                 "The key that signs the payment provider's notices; without it no payment is credited");
  app.add_option_function<std::string>(
         "--clock",
         [&](const std::string& text) {
           // A time that cannot be parsed becomes a CLI11 error, so it is reported like any other
           // bad argument instead of escaping from main.
           try {
             options.clock = dusk::server::Calendar::parse(text);
           } catch (const std::invalid_argument& error) {
             throw CLI::ValidationError("--clock", error.what());
           }
         },
         "Sets the game's clock, such as \"2025-03-08 13:59\" in the game's time zone; it runs on from there")
      ->type_name("TIME");
  // Returns from main on a bad argument or after printing the help, before any server is built.
  CLI11_PARSE(app, argc, argv);

  // Blocked before the server's thread starts, so that only the wait below takes them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    const dusk::server::Server server(options);
    fmt::print("listening on {}\n", server.url());
    // Output to a pipe or file is buffered in full, so without the flush a process waiting for
    // this line would not see it while the server runs.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
  } catch (const std::exception& error) {
    fmt::print(stderr, "duskline-server: {}\n", error.what());
    return 1;
  }
}
