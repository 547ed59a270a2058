#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/world/NodeCast.h"
#include "support/EngineTest.h"

namespace dusk::test {
namespace {

struct Hitter : Node {
  int power = 0;
};
struct Padding {
  virtual ~Padding() = default;
  double pad[3]{};
};
struct Plain : Node {};
struct Shot : Hitter, Padding {};
// The Node part lies behind other bases.
struct PaddedShot : Padding, Hitter {};
struct PaddedPlain : Padding, Plain {};
struct DeepShot : PaddedShot {};
// Two Node parts, each at its own distance from the one Hitter.
struct TwoNodes : Hitter, Padding, Plain {};

using NodeCastTest = EngineTest;

// One cache meets every class, from each of its Node parts, many times and in an order that mixes them, so
// that every answer is found both anew and remembered, also after another class has taken its slot.
TEST_F(NodeCastTest, FindsWhatADynamicCastFinds) {
  std::vector<std::unique_ptr<Node>> objects;
  std::vector<std::unique_ptr<TwoNodes>> twoNodes;
  std::vector<Node*> parts;
  for (int copy = 0; copy < 3; ++copy) {
    objects.push_back(std::make_unique<Hitter>());
    objects.push_back(std::make_unique<Plain>());
    objects.push_back(std::make_unique<Shot>());
    objects.push_back(std::make_unique<PaddedShot>());
    objects.push_back(std::make_unique<PaddedPlain>());
    objects.push_back(std::make_unique<DeepShot>());
    objects.push_back(std::make_unique<Node>());
    TwoNodes& both = *twoNodes.emplace_back(std::make_unique<TwoNodes>());
    parts.push_back(static_cast<Hitter*>(&both));
    parts.push_back(static_cast<Plain*>(&both));
  }
  for (const auto& object : objects) parts.push_back(object.get());

  NodeCast<Hitter> cast;
  EXPECT_EQ(cast(nullptr), nullptr);
  int hitters = 0;
  for (int round = 0; round < 4; ++round) {
    for (std::size_t at = 0; at < parts.size(); ++at) {
      Node* part = parts[(at * 7 + round) % parts.size()];
      Hitter* expected = dynamic_cast<Hitter*>(part);
      EXPECT_EQ(cast(part), expected) << typeid(*part).name();
      hitters += expected != nullptr;
    }
  }
  EXPECT_EQ(hitters, 4 * 18);
  EXPECT_EQ(cast(nullptr), nullptr);
}

}  // namespace
}  // namespace dusk::test
