#pragma once

#include <functional>

#include "engine/base/Handle.h"
#include "rules/Ids.h"

namespace dusk {

class Layout;
class Node;
class Widget;

// How a box opens: a light sweeps up its panel, the box drops, shakes and bursts, and the panel of the
// goods that came out waits for the player's word.
class BoxShow {
 public:
  // `screen` holds the box as it drops; the panel of the goods belongs to `layout`.
  BoxShow(Node& screen, Layout& layout);

  // A light that sweeps up `panel` once, after which its glows flicker; then `onSwept` runs.
  static void sweep(Widget& panel, std::function<void()> onSwept = {});
  // The glows of a panel flicker once.
  static void flicker(Widget& panel);

  // The whole show for the box `box` over `panel`, ending with the panel of the goods `goods`. `onConfirm`
  // runs as the player closes that panel.
  void play(Widget& panel, ItemId box, PackId goods, std::function<void()> onConfirm);

 private:
  void dropBox(ItemId box, std::function<void()> onBurst);
  void showGoods(PackId goods);
  void shineBanner();
  void confirm();

  Handle<Node> m_screen;
  Handle<Layout> m_layout;
  Handle<Node> m_shield;
  std::function<void()> m_onConfirm;
};

}  // namespace dusk
