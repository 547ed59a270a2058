#include "screens/pvp/PvpTabs.h"

namespace dusk {
namespace {

class PvpRankTab final : public PvpTab {
 public:
  void firstShow() override {}
};

}  // namespace

std::unique_ptr<PvpTab> makeRankTab(PvpTabHost) { return std::make_unique<PvpRankTab>(); }

}  // namespace dusk
