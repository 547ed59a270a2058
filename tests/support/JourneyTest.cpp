/*
 * Plays whole-game tests by passing text commands to an in-process pilot and turning its error
 * answers into exceptions. The pilot is made lazily, on first use, and closing it is what checks
 * for trapped errors and missing assets. That check runs at the end of a test and also before each
 * relaunch, so a second launch does not hide what went wrong in the first.
 */
#include "support/JourneyTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/ContentPaths.h"
#include "pilot/Sight.h"
#include "server/Server.h"

namespace dusk::test {
namespace {

std::string textsOnScreen() {
  std::vector<std::string> texts;
  for (const Node* node : pilot::shownNodes()) {
    std::string text = pilot::textOf(*node);
    if (!text.empty() && pilot::rectOnScreen(*node)) texts.push_back(std::move(text));
  }
  return fmt::format("{}", fmt::join(texts, " | "));
}

}  // namespace

void JourneyTest::TearDown() { close(); }

void JourneyTest::close() {
  // A test that never started a game has nothing to check.
  if (!m_pilot) return;
  EXPECT_THAT(m_pilot->errors(), testing::IsEmpty());
  EXPECT_THAT(ContentPaths::getInstance().missing(), testing::IsEmpty());
  m_pilot.reset();
}

void JourneyTest::launch() {
  close();
  // The options are handed over here, so a change to them takes effect with the next launch only.
  m_pilot.emplace(options).start();
}

pilot::Pilot& JourneyTest::pilot() {
  if (!m_pilot) launch();
  return *m_pilot;
}

wire::Value JourneyTest::play(std::string_view line) {
  wire::Value answer = pilot().run(line);
  // The pilot reports a failed command as an "error" text in its answer, which a caller of `run`
  // could overlook.
  if (const auto* error = answer["error"].as<std::string>()) {
    throw std::runtime_error(fmt::format("{}: {}\nOn the screen: {}", line, *error, textsOnScreen()));
  }
  return answer;
}

void JourneyTest::play(std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) play(line);
}

bool JourneyTest::sees(std::string_view target) {
  // Called for its side effect: it launches the game if none runs yet, so that there is a screen
  // to search.
  pilot();
  return pilot::findOnScreen(pilot::Arguments(target).target("a name or a text")) != nullptr;
}

bool JourneyTest::isDrawn(std::string_view target) {
  pilot();
  return pilot::findBeneathCovers(pilot::Arguments(target).target("a name or a text")) != nullptr;
}

void JourneyTest::awaitDrawn(std::string_view target, Seconds limit) {
  if (!pilot().waitUntil([&] { return isDrawn(target); }, limit))
    throw std::runtime_error(fmt::format("{} was not drawn within {} s", target, limit));
}

Node& JourneyTest::node(std::string_view path) {
  // Being static, this cannot launch the game as `sees` does; a test has to have started it
  // before.
  Node* found = pilot::findBeneathCovers(pilot::Arguments(path).target("a name"));
  if (!found) throw std::runtime_error(std::string(path) + " is not on the screen");
  return *found;
}

std::string JourneyTest::text(std::string_view path) { return pilot::textOf(node(path)); }

void JourneyTest::confirm() { play({"until confirm_Button 5", "tap confirm_Button", "wait 1.5"}); }

void JourneyTest::settleTown() {
  if (server::Server* server = pilot().game().server()) server->settleTown();
}

// The town is settled before the first look, so a condition that already holds costs no game time.
// With a `step` of 0.5 the wait ends after at most 50 seconds of game time. Running out of steps
// raises no failure, so the caller must check the outcome itself.
void JourneyTest::waitForTown(const std::function<bool()>& done, double step) {
  settleTown();
  for (int look = 0; look < 100 && !done(); ++look) {
    play(fmt::format("wait {}", step));
    settleTown();
  }
}

void JourneyTest::useFaultyNetwork() {
  options.wrapTransport = [this](std::unique_ptr<HttpTransport> real) {
    auto faulty = std::make_unique<FaultyNetwork>(std::move(real));
    // The pointer is taken before ownership passes to the game with the return. A relaunch calls
    // this again and points `network` at the new one.
    network = faulty.get();
    return faulty;
  };
}

void JourneyTest::forgetFaults() {
  pilot().forgetErrors();
  ContentPaths::getInstance().forgetMissing();
}

std::vector<pilot::SentCommand> JourneyTest::sent(int command) {
  std::vector<pilot::SentCommand> found = pilot().sent();
  std::erase_if(found, [command](const pilot::SentCommand& entry) { return entry.request.c != command; });
  return found;
}

}  // namespace dusk::test
