/*
 * Shows one feature's name, description and required level, both when a locked feature is tapped
 * and when it is newly opened. Closing picks one of three endings by the level at that moment: a
 * locked feature slides away unmarked, an open one with a known button sends its icon flying
 * there, and an open one without a button hides and waits briefly. The last two meet in finish,
 * which marks the feature as announced and removes the pop-up.
 */
#include "hub/notice/OpenLevelLayer.h"

#include <fmt/format.h>

#include "core/config/Screen.h"
#include "core/overlay/ShieldLayer.h"
#include "core/state/Tables.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/render/Sprite.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Text.h"
#include "hub/scene/IndexScene.h"
#include "player/OpenLevelNoticData.h"
#include "player/PlayMgr.h"
#include "ui/dialog/NoticLayerWidgetMgr.h"
#include "ui/text/TextRun.h"

namespace dusk {
namespace {

// The middle of the icon's frame name, by the id of the feature from 1. The partners have a pop-up of their
// own.
constexpr std::array<std::string_view, 11> IconPath{"skill", "title",  "pvp", "army",    "",     "task",
                                                    "part",  "recast", "qd",  "arsenal", "zaiju"};

constexpr Seconds kSlide = 0.1;
// Slightly longer than the slide of 0.1, so that the parts are out before the layer is hidden.
constexpr Seconds kSlidOut = 0.11;
constexpr Seconds kAnnounced = 0.4;  // after the tap, for a feature without a button
constexpr Seconds kFlight = 0.5;
constexpr float kButtonScale = 0.5f;  // the icons are drawn at twice the size of the buttons
constexpr Seconds kAfterLanding = 0.2;
constexpr Seconds kStreakDelay = 0.5;
constexpr Seconds kStreakSweep = 0.8;
constexpr Seconds kStreakPause = 2.5;

const OpeningRow& rowOf(OPEN_LEVEL_TAG feature) { return tables().Opening.at(static_cast<int>(feature)); }

// Reaching the exact level is enough. It is asked again on closing, so a level gained since
// construction counts.
bool isReached(OPEN_LEVEL_TAG feature) { return PlayMgr::getInstance().getPlayerLv() >= rowOf(feature).Lv; }

}  // namespace

void OpenLevelLayer::create(OPEN_LEVEL_TAG feature) {
  NoticLayerWidgetMgr::getInstance().addNoticLayerWidget(make<OpenLevelLayer>(feature));
}

OpenLevelLayer::OpenLevelLayer(OPEN_LEVEL_TAG feature) : m_feature(feature) {
  setName("OpenLevelLayer");
  becomeCurrent(*this);
  add<ShieldLayer>(ShieldLayer::kScreenDim).onTap([this] { close(); });
  m_layout = &add<Layout>("OpenLevelLayer.csb");
  m_layout->get("close_Button").onTap([this] { close(); });

  const OpeningRow& row = rowOf(feature);
  // Id 4 reads index 3 and gives bt_army_IndexScene.png; at() throws for an id outside 1 to 11.
  m_layout->get<ImageView>("icon_Image")
      .setImage(fmt::format("bt_{}_IndexScene.png", IconPath.at(row.Id - 1)));
  m_layout->get<ImageView>("systemName_Image").setImage(fmt::format("font{}_OpenLevel.png", row.Id));
  Text& description = m_layout->get<Text>("desc_Text");
  description.setText(row.Describe);
  Text& level = description.get<Text>("LvLimit_Text");
  level.setText(fmt::format("（{}级开启）", row.Lv));
  level.setTextColor(isReached(feature) ? kWhite : TextColor::red);
  level.setAnchor({0, 0.5f});
  // Placed after the description's text is set, because the level label starts where that text's
  // width ends.
  level.setPosition(description.contentSize().width, description.contentSize().center().y);

  m_slides = {Slide(m_layout->get("bg_Image"), Side::Right), Slide(m_layout->get("left_Image"), Side::Right),
              Slide(m_layout->get("circle_FileNode"), Side::Left)};
}

void OpenLevelLayer::onEnter() {
  // Taken again on entry: pop-ups may be built one after another and wait in the queue, each
  // claiming this in its constructor.
  becomeCurrent(*this);
  for (const Slide& slide : m_slides) slide.in(kSlide);
  addStreak();
}

void OpenLevelLayer::addStreak() {
  Sprite& streak = add<Sprite>("image/openLevel/light_OpenLevel.png");
  m_streak = &streak;
  // With a streak 200 wide on a screen 1000 wide, x runs from -100 to 1100.
  const Vec2 start{-streak.contentSize().width / 2, Screen::center().y};
  const Vec2 end{Screen::width() - start.x, start.y};
  streak.setScaleY(0.5f);
  streak.setPosition(start);
  // After the first 0.5 seconds a round lasts 3.3: a sweep of 0.8, a pause of 2.5 and a jump back
  // in no time.
  streak.runAction(act::after(kStreakDelay, [&streak, start, end] {
    streak.runAction(act::forever(
        act::sequence(act::moveTo(kStreakSweep, end), act::delay(kStreakPause), act::moveTo(0, start))));
  }));
}

void OpenLevelLayer::close() {
  // The dimmed background and the button both lead here, and a further tap during the animation
  // must not start a second ending.
  if (std::exchange(m_closing, true)) return;
  m_layout->get<Layout>("circle_FileNode").timeline().stop();
  // The streak is made in onEnter, so closing relies on the pop-up having entered the scene.
  m_streak->setVisible(false);

  const bool reached = isReached(m_feature);
  if (const auto button = OpenLevelNoticData::getInstance().getPosByOpenLevelId(m_feature);
      reached && button) {
    return flyIconTo(*button);
  }
  for (const Slide& slide : m_slides) slide.out(kSlide);
  if (reached) {
    // Hidden at 0.11 seconds but kept alive for another 0.29, so that finish runs 0.4 seconds
    // after the tap.
    runAction(act::sequence(act::delay(kSlidOut), act::hide(),
                            act::after(kAnnounced - kSlidOut, [this] { finish(); })));
  } else {
    runAction(act::sequence(act::delay(kSlidOut), act::removeSelf()));
  }
}

void OpenLevelLayer::flyIconTo(Vec2 buttonCorner) {
  // Out of the enlarged ring, and down to the size of its button.
  Widget& icon = m_layout->get("icon_Image");
  // Read before the icon changes parent, while the ring's scale still applies to it.
  const Rect start = icon.worldRect();
  icon.moveToParent(*this);
  icon.setAnchor({0, 0});
  icon.setPosition(start.origin());
  // Keeps the icon's size on screen: one 160 wide that was drawn 240 wide gets a scale of 1.5.
  icon.setScale(start.width / icon.contentSize().width);

  const auto showButton = [this] {
    // The hub may not be there when the icon lands, in which case there is no button to show.
    if (IndexScene* hub = IndexScene::getLayer()) hub->refreshDownBtnStateById(m_feature, true);
  };
  // Flight and shrinking share the same 0.5 seconds. The real button is shown right after the icon
  // hides, and finish follows 0.2 seconds later.
  icon.runAction(
      act::sequence(act::spawn(act::moveTo(kFlight, buttonCorner), act::scaleTo(kFlight, kButtonScale)),
                    act::hide(), act::call(showButton), act::after(kAfterLanding, [this] { finish(); })));
}

void OpenLevelLayer::finish() {
  // Marked before the removal, after which this object and its feature id may be gone.
  OpenLevelNoticData::getInstance().markAnnounced(m_feature);
  removeFromParent();
}

}  // namespace dusk
