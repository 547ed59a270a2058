/*
 * Runs the pilot as a child process and talks to it through two pipes, one line out and one line
 * back. Each command blocks until its answer has come, so commands and answers stay in step.
 * Closing the child's input is the request to quit, and the destructor then waits for it to exit.
 */
#include "support/PilotProcess.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "support/TempDir.h"

extern char** environ;

namespace dusk::test {
namespace {

constexpr int kRead = 0;
constexpr int kWrite = 1;

}  // namespace

PilotProcess::PilotProcess(const std::vector<std::string>& arguments) {
  int input[2];
  int output[2];
  // Kept from the other pilots, which would otherwise hold this one's input open.
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
    throw std::runtime_error("no pipes for the pilot");
  }
  const std::string program = (binDir() / "pilot").string();
  // The array borrows the characters of `program` and `arguments`, which both outlive the spawn.
  // The null pointer pushed last marks its end.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copies made by dup2 lose the close-on-exec flag, so the child keeps its standard input and
  // output while the pipes' original ends are closed.
  posix_spawn_file_actions_adddup2(&actions, input[kRead], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[kWrite], STDOUT_FILENO);
  for (const int end : {input[kRead], input[kWrite], output[kRead], output[kWrite]}) {
    posix_spawn_file_actions_addclose(&actions, end);
  }
  const int failed = posix_spawn(&m_child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent gives up the child's ends. If it kept the writing end of `output`, reading would
  // never meet the end of file after the pilot's death, and `run` would hang.
  close(input[kRead]);
  close(output[kWrite]);
  if (failed != 0) throw std::runtime_error("cannot start " + program);
  m_to = fdopen(input[kWrite], "w");
  m_from = fdopen(output[kRead], "r");
}

PilotProcess::~PilotProcess() {
  if (m_to) std::fclose(m_to);  // the pilot ends at the end of its input
  if (m_from) std::fclose(m_from);
  if (m_child <= 0) return;
  // A pilot that does not end soon after its input is stopped.
  constexpr int kPatienceSteps = 100;
  // A hundred looks, 100 ms apart, give the pilot about ten seconds. A successful waitpid also
  // reaps the child, so no zombie stays behind.
  for (int step = 0; step < kPatienceSteps; ++step) {
    if (waitpid(m_child, nullptr, WNOHANG) == m_child) return;
    usleep(100'000);
  }
  kill(m_child, SIGKILL);
  waitpid(m_child, nullptr, 0);
}

wire::Value PilotProcess::run(std::string_view line) {
  fmt::print(m_to, "{}\n", line);
  // A stream on a pipe is buffered in full: without the flush the line could stay here while both
  // processes wait for each other.
  std::fflush(m_to);
  std::string answer;
  for (int letter; (letter = std::fgetc(m_from)) != EOF && letter != '\n';)
    answer += static_cast<char>(letter);
  // An empty line counts as a stop just as the end of file does.
  if (answer.empty()) throw std::runtime_error(fmt::format("{} has stopped, at \"{}\"", name, line));
  return wire::Value::parse(answer);
}

void PilotProcess::play(std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) {
    const wire::Value answer = run(line);
    // The first test guards against an answer whose "ok" is absent or not a boolean, which counts
    // as a failure.
    if (answer["ok"].as<bool>() && *answer["ok"].as<bool>()) continue;
    std::string shown;
    const wire::Value tree = run("tree");
    if (const auto* nodes = tree["nodes"].as<wire::Value::Array>()) {
      for (const wire::Value& node : *nodes) {
        if (const auto* text = node["text"].as<std::string>()) shown += " \"" + *text + "\"";
      }
    }
    throw std::runtime_error(
        fmt::format("{}: {}: {}\non the screen:{}", name, line, answer["error"].dump(), shown));
  }
}

// With target `confirm_Button` and the default time, the line sent is "until confirm_Button 0.1".
// A target that does not show gives false, but a pilot that has stopped still throws.
bool PilotProcess::sees(std::string_view target, double seconds) {
  const wire::Value answer = run(fmt::format("until {} {}", target, seconds));
  return answer["ok"].as<bool>() && *answer["ok"].as<bool>();
}

}  // namespace dusk::test
