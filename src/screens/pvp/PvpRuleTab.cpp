#include "screens/pvp/PvpTabs.h"

namespace dusk {
namespace {

// The rules are the panel's own text: showing them fills nothing.
class PvpRuleTab final : public PvpTab {
 public:
  void firstShow() override {}
};

}  // namespace

std::unique_ptr<PvpTab> makeRuleTab(PvpTabHost) { return std::make_unique<PvpRuleTab>(); }

}  // namespace dusk
