#include "screens/pvp/PvpTabs.h"

namespace dusk {
namespace {

class PvpRecordTab final : public PvpTab {
 public:
  void firstShow() override {}
};

}  // namespace

std::unique_ptr<PvpTab> makeRecordTab(PvpTabHost) { return std::make_unique<PvpRecordTab>(); }

}  // namespace dusk
