/*
 * Keeps the set of guides that are done in this login and reports finished ones to the server.
 * restore() replaces both sets at login, so refusals from an earlier login are forgotten too. A
 * report ends in setDone() when the server accepts it, or when the server refuses it for the
 * second time.
 */
#include "guide/GuideStep.h"

#include <set>

#include "core/request/socketInit.h"
#include "core/state/GuideRestore.h"
#include "engine/base/Context.h"
#include "rules/protocol/commands/Guide.h"

namespace dusk::GuideStep {
namespace {

static_assert(GUIDE_TYPE.size() == kGuideCount);

// Each pair teaches one lesson with different goods.
constexpr std::pair<Guide, Guide> kTwins[] = {{Guide::OPEN_MUNITIONS_WEAPON, Guide::OPEN_MUNITIONS_EQUIP},
                                              {Guide::SELL_WEAPON, Guide::SELL_EQUIP}};

struct States {
  std::set<int> done;
  std::set<Guide> refused;  // those whose report has failed before
};

States& states() { return gameContext().get<States>(); }

}  // namespace

// Guides count from 1 and the table from 0, so BASE_GUIDE reads entry 0. None would give index -1,
// so it must not be passed.
int GuideType(Guide guide) { return GUIDE_TYPE.at(static_cast<int>(guide) - 1); }

bool isDone(Guide guide) { return states().done.contains(static_cast<int>(guide)); }

void setDone(Guide guide) {
  states().done.insert(static_cast<int>(guide));
  for (const auto& [one, other] : kTwins) {
    if (guide == one || guide == other)
      states().done.insert({static_cast<int>(one), static_cast<int>(other)});
  }
}

void restore(std::span<const int> finishedTypes) {
  states() = {finishedGuides(GUIDE_TYPE, finishedTypes), {}};
}

void reportGuideDone(Guide guide, std::function<void()> onDone, std::function<void()> onFailed) {
  socketInit::create(
      ReportGuide{GuideType(guide)},
      [guide, onDone = std::move(onDone)](const EmptyReply&) {
        setDone(guide);
        if (onDone) onDone();
      },
      [guide, onFailed = std::move(onFailed)](const ReplyEnvelope&) {
        // A server that keeps refusing must not keep the player in one guide for ever.
        if (!states().refused.insert(guide).second) setDone(guide);
        if (onFailed) onFailed();
      });
}

}  // namespace dusk::GuideStep
