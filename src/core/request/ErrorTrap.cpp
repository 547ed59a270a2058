/*
 * Turns an exception into a log line, a toast and a report, all from `errorTrap`. Two separate
 * throttles hold back repeats: one for reports of any kind, and one for toasts that counts for
 * each file by itself. Their moments are whole seconds of the director's clock.
 */
#include "core/request/ErrorTrap.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <typeinfo>

#include "core/GameMgr.h"
#include "core/config/Configuration.h"
#include "core/global/DebugLog.h"
#include "core/state/Data.h"
#include "engine/base/AssetError.h"
#include "engine/scene/Director.h"

namespace dusk {
namespace {

constexpr int kSecondsBetweenReports = 5;
// A damaged file is often asked for again and again, as each monster of its kind comes.
constexpr int kSecondsBetweenToasts = 10;
// The report travels in an address, and servers limit those.
constexpr size_t kLongestDescription = 4000;

// Kept in the process context, so a reset of the game, which clears only the game context, does
// not shorten the gap.
struct LastReport {
  std::optional<std::int64_t> moment;
};

// The moment of the last toast for each file name. It goes with the game context, so after a reset
// each file can be named again.
struct BrokenFilesTold {
  std::map<std::string, std::int64_t> moments;
};

std::string typeName(const std::exception& error) {
  const char* mangled = typeid(error).name();
  // `__cxa_demangle` returns memory from malloc, hence `std::free`, or null if it fails, and then
  // the mangled name is used.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : mangled;
}

std::string versionPart() {
  const std::string& buildId = Configuration::getInstance().CC_GAME_UPDATE_WEIYI_VALUE;
  if (!buildId.empty()) return buildId;
  const Data& data = Data::getInstance();
  return fmt::format("Version:{}.Version_Name:{}", data.Version, data.Version_Name);
}

void report(std::string_view description) {
  Director& director = Director::getInstance();
  const std::int64_t now = director.clock().wholeSeconds();
  auto& last = processContext().get<LastReport>().moment;
  if (last && now - *last < kSecondsBetweenReports) return;
  // Noted before sending, so an error raised by the sending itself is held back too. After a
  // report at 100, one at 104 is dropped and one at 105 goes out; a dropped one does not lengthen
  // the gap.
  last = now;
  // The stack has been unwound by now; where the game stood is the next best clue.
  GameMgr::sendErrorHttp(fmt::format("DUSKLINE ERROR-mode:{},{}-:{}\nin errorTrap, game status {}, frame {}",
                                     static_cast<int>(targetPlatform()), versionPart(),
                                     description.substr(0, kLongestDescription),
                                     static_cast<int>(Data::getInstance().Status), director.frameCount()));
}

void tellOfBrokenFile(const AssetError& error) {
  const std::int64_t now = Director::getInstance().clock().wholeSeconds();
  auto& told = gameContext().get<BrokenFilesTold>().moments;
  const auto last = told.find(error.file());
  if (last != told.end() && now - last->second < kSecondsBetweenToasts) return;
  told[error.file()] = now;
  // Most files are read behind a loading screen.
  GameMgr::showAlertBarOverLoading(brokenFileText(error));
}

}  // namespace

std::string brokenFileText(const AssetError& error) {
  return fmt::format("无法读取游戏文件：{}", error.file());
}

std::string errorTrap(const std::exception& error) {
  const std::string description = fmt::format("{}: {}", typeName(error), error.what());
  print("{}", description);
  // The exception may have cut off the code that would have hidden the overlay, which would then
  // go on blocking touches.
  GameMgr::hideWaitingLayer();
  if (const auto* broken = dynamic_cast<const AssetError*>(&error)) tellOfBrokenFile(*broken);
  if (!isDesktop()) report(description);
  return description;
}

void forgetLastErrorReport() { processContext().drop<LastReport>(); }

}  // namespace dusk
