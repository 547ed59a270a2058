#include "ui/UiTest.h"

namespace dusk::test {
namespace {

using AllLayoutsTest = UiTest;

TEST_F(AllLayoutsTest, EveryBakedLayoutLoadsWithAllItsAssets) {
  int loaded = 0;
  for (const auto& entry : std::filesystem::directory_iterator(contentDir() / "res/resource")) {
    if (entry.path().extension() != ".csb") continue;
    EXPECT_NO_THROW(make<Layout>(entry.path().filename().string())) << entry.path();
    ++loaded;
  }
  EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace dusk::test
