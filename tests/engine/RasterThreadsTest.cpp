#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/render/RasterThreads.h"

namespace dusk::test {
namespace {

TEST(RasterThreads, AreAtMostEight) {
  // No count known (0) or at most eight cores: the driver's own choice, one for each.
  const std::pair<unsigned, std::optional<int>> cases[] = {
      {0, std::nullopt}, {1, std::nullopt}, {4, std::nullopt}, {8, std::nullopt}, {9, 8},
      {15, 8},           {16, 8},           {128, 8}};
  for (const auto& [cores, threads] : cases) EXPECT_EQ(rasterThreadsFor(cores), threads) << cores;
}

// The variable as it stood before a case, and again after it, so that the windows of later cases are drawn
// as before.
class RasterThreadsVariable : public ::testing::Test {
 protected:
  RasterThreadsVariable() {
    if (const char* value = std::getenv("LP_NUM_THREADS")) m_before = value;
  }
  ~RasterThreadsVariable() override {
    if (m_before) {
      setenv("LP_NUM_THREADS", m_before->c_str(), 1);
    } else {
      unsetenv("LP_NUM_THREADS");
    }
  }

 private:
  std::optional<std::string> m_before;
};

TEST_F(RasterThreadsVariable, IsSetFromTheCoresUnlessTheUserSetIt) {
  unsetenv("LP_NUM_THREADS");
  chooseRasterThreads();
  const char* chosen = std::getenv("LP_NUM_THREADS");
  const std::optional<int> rule = rasterThreadsFor(std::thread::hardware_concurrency());
  EXPECT_EQ(chosen ? std::optional(std::stoi(chosen)) : std::nullopt, rule);

  for (const char* users : {"3", "0", ""}) {
    setenv("LP_NUM_THREADS", users, 1);
    chooseRasterThreads();
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), users);
  }
}

}  // namespace
}  // namespace dusk::test
