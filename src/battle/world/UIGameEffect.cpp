#include "battle/world/UIGameEffect.h"

#include "battle/world/GameTools.h"
#include "battle/world/NumberLayer.h"
#include "core/effects/ActionUtil.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/AtlasLabel.h"
#include "player/DataJsonHelper.h"

namespace dusk::UIGameEffect {
namespace {

constexpr Size kSmallDigit{19, 26};
constexpr Size kLargeDigit{22, 30};
constexpr char kFirstDigit = '+';

struct NumberStyle {
  Num_Type kind;
  char sign;
  std::string_view digits;
  std::string_view caption;  // an image before large digits
};

constexpr NumberStyle kNumberStyles[] = {
    {Num_Type::normal, '-', "interface/num/num_3.png"},
    {Num_Type::crit, '-', "interface/num/num_5.png", "interface/num/text_crit.png"},
    {Num_Type::poison, '-', "interface/num/num_6.png"},
    {Num_Type::recovery, '+', "interface/num/num_1.png"},
    {Num_Type::reboun, '-', "interface/num/num_5.png", "interface/num/text_reboun.png"},
};

void appendDigits(Sprite& picture, std::string_view text, std::string_view font, Size cell, float drop) {
  auto& digits = picture.add<AtlasLabel>(text, font, cell, kFirstDigit);
  digits.setAnchor({0, 0.5f});
  digits.setPosition(picture.contentSize().width, picture.contentSize().height / 2 - drop);
  picture.setCascadeOpacity(true);
}

// A number that moves itself. A battle shows thousands at once, and each would otherwise be a running action
// whose steps lie elsewhere on the heap: here a frame's visit reads the one block of the node. It moves as
// the same motion run as an action would, frame for frame.
template <class Shown>
class RisingNumber final : public Shown {
 public:
  template <class... Args>
  explicit RisingNumber(Args&&... args) : Shown(std::forward<Args>(args)...) {}

  // From where it stands now; it first moves in the next frame, as an action started now would.
  void rise() {
    m_motion.start(*this);
    m_startedIn = Director::getInstance().frameCount();
    this->enableFrameUpdates();
  }

 private:
  void onFrame(Seconds time) override {
    // Frame updates come after the actions, so one started earlier in this frame would be a frame ahead.
    if (Director::getInstance().frameCount() == m_startedIn) return;
    m_motion.advance(m_run, time);  // its last part removes the node, and with it its frame updates
  }

  ActionUtil::BattleNumMotion m_motion = ActionUtil::battleNumMotion();
  ActionRun m_run{*this};
  std::uint64_t m_startedIn = 0;
};

template <class Shown, class... Args>
Shown& addRising(Node& layer, int zOrder, Vec2 position, Args&&... args) {
  auto& number = layer.addChild(make<RisingNumber<Shown>>(std::forward<Args>(args)...), zOrder);
  number.setPosition(position);
  number.setScale(0);
  number.rise();
  return number;
}

void addNumber(Node& layer, double value, const NumberStyle& style, Vec2 position) {
  const std::string text = fmt::format("{}{}", style.sign, value);
  if (style.caption.empty()) {
    addRising<AtlasLabel>(layer, 1, position, text, style.digits, kSmallDigit, kFirstDigit)
        .setAnchor({0.5f, 0.5f});
    return;
  }
  auto& caption = addRising<Sprite>(layer, 2, position, style.caption);
  caption.setAnchor({1, 0.5f});
  appendDigits(caption, text, style.digits, kLargeDigit, 5);
}

std::string_view pickupFrame(ItemId id) {
  if (id == item::kSilver) return "get_coin.png";
  const GoodsType type = DataJsonHelper::getGoodsTypeByItemId(id);
  if (type == GoodsType::EQUIP) return "get_equip.png";
  return type == GoodsType::WEAPON ? "get_weapon.png" : "get_wuping.png";
}

}  // namespace

void createEffectNum(double value, Vec2 position, Num_Type kind) {
  Node* layer = GameTools::getInstance().getEffectLayer();
  const auto* style = std::ranges::find(kNumberStyles, kind, &NumberStyle::kind);
  if (!layer || (kind != Num_Type::miss && style == std::end(kNumberStyles))) return;
  auto* spread = dynamic_cast<NumberLayer*>(layer);
  const Vec2 place = spread ? spread->place(position) : position;
  if (kind == Num_Type::miss) {
    addRising<Sprite>(*layer, 2, place, "miss.png");
  } else {
    addNumber(*layer, value, *style, place);
  }
}

void createGetProp(ItemId id, int count, Vec2 position, std::string_view frame) {
  Node* layer = GameTools::getInstance().getEffectLayer();
  if (!layer) return;
  auto& icon = layer->addChild(make<Sprite>(frame.empty() ? pickupFrame(id) : frame), 2);
  icon.setPosition(position + Vec2{0, 20});
  if (id == item::kSilver)
    appendDigits(icon, std::to_string(count), "interface/num/num_2.png", kSmallDigit, 0);
  ActionUtil::runGetPropAction(icon);
}

}  // namespace dusk::UIGameEffect
