/*
 * Steers one game by pilot commands: lists go line by line through the single-line call, which
 * throws on failure, and entering the hub alternates them with finished draws.
 */
#include "bench/Run.h"

#include <fmt/format.h>

#include "engine/render/TextureCache.h"

namespace dusk::bench {

// The folder is declared before the pilot, so it exists first and is destroyed last.
Run::Run() : m_pilot({.dataDir = m_data.path()}) {
  TextureCache::getInstance().setDecodesAhead(true);  // as the game's window does
  m_pilot.start();
}

wire::Value Run::play(std::string_view line) {
  wire::Value answer = m_pilot.run(line);
  if (!answer["error"].isNull()) throw std::runtime_error(fmt::format("{}: {}", line, answer.dump()));
  if (!m_pilot.errors().empty()) throw std::runtime_error(m_pilot.errors().front());
  return answer;
}

void Run::play(std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) play(line);
}

void Run::enterHub(int level) {
  // The formatted string is a temporary that outlives this call, so the view of it stays valid.
  play({fmt::format("account {}", level), "until hadKnow_Button", "wait 0.5"});
  draw();
  play({"tap hadKnow_Button", "wait 0.5", "tap Button_login", "until Button_pack 30", "wait 2"});
  draw();
}

FrameStats Run::draw() {
  const FrameStats stats = m_pilot.draw();
  m_pilot.renderer().finish();
  return stats;
}

}  // namespace dusk::bench
