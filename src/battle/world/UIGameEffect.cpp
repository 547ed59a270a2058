/*
 * Builds the floating numbers and pickup icons of a battle. Both entry points take the effect
 * layer from GameTools, add a node to it, place the node and hand it to an ActionUtil motion;
 * without a layer they do nothing. A style table decides the sign, font and caption of each kind
 * of number.
 */
#include "battle/world/UIGameEffect.h"

#include "battle/world/GameTools.h"
#include "battle/world/NumberLayer.h"
#include "core/effects/ActionUtil.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Sprite.h"
#include "engine/text/AtlasLabel.h"
#include "player/DataJsonHelper.h"

namespace dusk::UIGameEffect {
namespace {

constexpr Size kSmallDigit{19, 26};
constexpr Size kLargeDigit{22, 30};
// The font images start at '+', and the cells follow in ASCII order: '-' is cell 2 and '0' is cell
// 5.
constexpr char kFirstDigit = '+';

struct NumberStyle {
  Num_Type kind;
  char sign;
  std::string_view digits;
  std::string_view caption;  // an image before large digits
};

// Num_Type::miss is absent because it shows an image and no value; addNumber handles it before it
// searches here.
constexpr NumberStyle kNumberStyles[] = {
    {Num_Type::normal, '-', "interface/num/num_3.png"},
    {Num_Type::crit, '-', "interface/num/num_5.png", "interface/num/text_crit.png"},
    {Num_Type::poison, '-', "interface/num/num_6.png"},
    {Num_Type::recovery, '+', "interface/num/num_1.png"},
    {Num_Type::reboun, '-', "interface/num/num_5.png", "interface/num/text_reboun.png"},
};

// Puts the text at the picture's right edge, `drop` below its middle: in a picture 40 high, a drop
// of 5 gives y 15. Opacity cascades so that the digits fade together with the picture.
void appendDigits(Sprite& picture, std::string_view text, FrameRef font, Size cell, float drop) {
  auto& digits = picture.add<AtlasLabel>(text, std::move(font), cell, kFirstDigit);
  digits.setAnchor({0, 0.5f});
  digits.setPosition(picture.contentSize().width, picture.contentSize().height / 2 - drop);
  picture.setCascadeOpacity(true);
}

// `spread` is the layer where it is a NumberLayer, which keeps the fonts.
Node* addNumber(Node& layer, NumberLayer* spread, double value, Num_Type kind) {
  if (kind == Num_Type::miss) return &layer.addChild(make<Sprite>("miss.png"), 2);
  const auto* style = std::ranges::find(kNumberStyles, kind, &NumberStyle::kind);
  if (style == std::end(kNumberStyles)) return nullptr;

  // The sign comes from the style, so the value should be a magnitude: 25 as a crit reads "-25",
  // but -25 would read "--25".
  const std::string text = fmt::format("{}{}", style->sign, value);
  FrameRef font = spread ? spread->font(style->digits) : loadImage(style->digits);
  if (style->caption.empty()) {
    auto& digits = layer.addChild(make<AtlasLabel>(text, std::move(font), kSmallDigit, kFirstDigit), 1);
    digits.setAnchor({0.5f, 0.5f});
    return &digits;
  }
  auto& caption = layer.addChild(make<Sprite>(style->caption), 2);
  // The caption ends at the number's position and the digits begin there, so the pair meets at
  // that point.
  caption.setAnchor({1, 0.5f});
  appendDigits(caption, text, std::move(font), kLargeDigit, 5);
  return &caption;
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
  auto* spread = dynamic_cast<NumberLayer*>(layer);
  Node* number = layer ? addNumber(*layer, spread, value, kind) : nullptr;
  if (!number) return;
  number->setPosition(spread ? spread->place(position) : position);
  // Starts invisible; the motion has to scale it up.
  number->setScale(0);
  ActionUtil::runBattleNumAction(*number);
}

// The count is shown for silver only, even when `frame` replaces the coin. For other items it is
// ignored.
void createGetProp(ItemId id, int count, Vec2 position, std::string_view frame) {
  Node* layer = GameTools::getInstance().getEffectLayer();
  if (!layer) return;
  auto& icon = layer->addChild(make<Sprite>(frame.empty() ? pickupFrame(id) : frame), 2);
  icon.setPosition(position + Vec2{0, 20});
  if (id == item::kSilver)
    appendDigits(icon, std::to_string(count), loadImage("interface/num/num_2.png"), kSmallDigit, 0);
  ActionUtil::runGetPropAction(icon);
}

}  // namespace dusk::UIGameEffect
