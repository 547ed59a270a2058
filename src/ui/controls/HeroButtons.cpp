/*
 * Runs a column of hero buttons: the constructor hides them all, then reveals and fills one for
 * each row of the hero table. A tap is only passed to the callback, and the mark stays where it is
 * until select is called. That redraws the old and the new button, plays a light over the new one
 * and blocks touches on the whole column for 0.8 seconds.
 */
#include "ui/controls/HeroButtons.h"

#include <fmt/core.h>

#include "core/effects/ShaderEffects.h"
#include "core/global/Timers.h"
#include "core/state/Tables.h"
#include "engine/action/Actions.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Text.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "rules/tables/JsonMgr.h"

namespace dusk {
namespace {

constexpr Seconds kPauseAfterSwitch = 0.8;
constexpr Seconds kSweepHalf = 0.1;
constexpr float kIconScale = 0.65f;
constexpr float kLockedIconScale = 0.6f;
constexpr TextStyle kLockedLabel{.size = 19, .outline = 2};

bool isOwned(int heroId) { return PlayMgr::getInstance().getHeroIdData(heroId) != nullptr; }

}  // namespace

HeroButtons::HeroButtons(Widget& root, std::function<void(int)> onTap, std::string light)
    : m_root(&root), m_light(std::move(light)) {
  for (int id = 1; id <= kCount; ++id) {
    button(id).setTag(id);
    button(id).setVisible(false);
    button(id).onTap([this, onTap, id] {
      if (id != m_selected) onTap(id);
    });
  }
  // showHero adds the child "heroIcon" that mark looks up, so it has to run before the first mark
  // below.
  for (const HeroBaseRow& hero : tables().Hero) showHero(hero, isOwned(hero.Id));
  setTouchable(true);
  mark(m_selected, true);
}

ImageView& HeroButtons::button(int heroId) const {
  return m_root->get<ImageView>(fmt::format("player{}_Image", heroId));
}

void HeroButtons::showHero(const HeroBaseRow& hero, bool isOwned) {
  ImageView& shown = button(hero.Id);
  shown.setVisible(true);
  auto& icon = shown.add<ImageView>(DataJsonHelper::getHeroIconByHeroId(hero.Id));
  icon.setName("heroIcon");
  icon.setPosition(shown.contentSize().center());
  icon.setScale(isOwned ? kIconScale : kLockedIconScale);
  if (isOwned) return;

  // The lowered opacity is meant for the frame alone; if it cascaded, the icon and the level label
  // would fade with it.
  shown.setCascadeOpacity(false);
  shown.setOpacity(ShaderEffects::kLockedOpacity);
  ShaderEffects::setLockedEffect(icon);
  shown.add<Text>(fmt::format("Lv.{}开启", hero.OpenLevel), kLockedLabel).setPosition(icon.position());
}

void HeroButtons::select(int heroId) {
  mark(m_selected, false);
  m_selected = heroId;
  mark(heroId, true);
  sweep(button(heroId));
  setTouchable(false);
  performWithDelay(
      button(heroId), [this] { setTouchable(true); }, kPauseAfterSwitch);
}

void HeroButtons::mark(int heroId, bool isSelected) const {
  ImageView& marked = button(heroId);
  marked.setImage(isSelected ? "Pic_headClick_common.png" : "Pic_headUnClick_common.png");
  // The size is read after the image has changed, so the icon stays centred even if the two frames
  // differ in size.
  marked.get("heroIcon").setPosition(marked.contentSize().center());
}

void HeroButtons::sweep(ImageView& button) const {
  const Vec2 middle = button.contentSize().center();
  // On a button 100 wide the light starts at x 25, is brightest at 50 after 0.1 seconds, fades out
  // by 75 and then removes itself.
  const Vec2 step{middle.x / 2, 0};
  auto& light = button.add<ImageView>(m_light);
  light.setPosition(middle - step);
  light.setOpacity(0);
  light.runAction(act::sequence(act::spawn(act::moveBy(kSweepHalf, step), act::fadeIn(kSweepHalf)),
                                act::spawn(act::moveBy(kSweepHalf, step), act::fadeOut(kSweepHalf)),
                                act::removeSelf()));
}

void HeroButtons::setTouchable(bool touchable) const {
  // Ownership is asked anew on each call, so the end of the pause does not make a locked hero
  // tappable.
  for (int id = 1; id <= kCount; ++id) button(id).setTouchEnabled(touchable && isOwned(id));
}

}  // namespace dusk
