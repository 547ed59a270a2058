#pragma once

#include <functional>
#include <string>

#include "engine/base/Handle.h"

namespace dusk {

class ImageView;
class Widget;
struct HeroBaseRow;

// The column "player1_Image" to "player4_Image", the layouts' <heroButtons>: the player's heroes, and after
// them those still to join, greyed and with the level that brings them. Heroes join in the order of their
// ids, so a hero's place in the column is its id. It is a member of its screen.
class HeroButtons {
 public:
  static constexpr int kCount = 4;

  // Starts on the lead hero. `onTap` hears of taps on the player's other heroes. `light` is the frame that
  // sweeps over a newly selected button.
  HeroButtons(Widget& root, std::function<void(int heroId)> onTap,
              std::string light = "Pic_titleLight_common.png");
  HeroButtons(const HeroButtons&) = delete;

  // Marks the button, and makes the column ignore touches for a moment.
  void select(int heroId);
  int selected() const { return m_selected; }
  ImageView& button(int heroId) const;

 private:
  void showHero(const HeroBaseRow& hero, bool isOwned);
  void mark(int heroId, bool isSelected) const;
  void sweep(ImageView& button) const;
  void setTouchable(bool touchable) const;

  Handle<Widget> m_root;
  std::string m_light;
  int m_selected = 1;
};

}  // namespace dusk
