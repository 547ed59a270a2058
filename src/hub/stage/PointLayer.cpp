/*
 * Shows stage select for one city and turns taps into choices on m_map, which decides what is open
 * and what is chosen. Each handler changes m_map first and then redraws the parts that depend on
 * it: a new chapter rebuilds the level list, a new level moves the highlight, and a new mode or
 * difficulty rolls its picker. StartBattle hands the final choice to enterStage. After a battle
 * the screen opens without sliding in and passes the last battle to m_map.
 */
#include "hub/stage/PointLayer.h"

#include <fmt/format.h>

#include "core/effects/ActionUtil.h"
#include "core/effects/ShaderEffects.h"
#include "core/global/ListenerEvent.h"
#include "core/state/Tables.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Widgets.h"
#include "guide/GuideConfig.h"
#include "hub/scene/IndexScene.h"
#include "hub/stage/StageEntry.h"
#include "hub/street/IndexUi.h"
#include "player/PlayMgr.h"

namespace dusk {
namespace {

constexpr int MiddleNodeNum = 2;  // levels to a row
// Levels reuse the pictures in turn: Gid 6 takes picture 6 and Gid 7 takes picture 1 again.
constexpr int kPicturesPerTheme = 6;
constexpr int kFirstScrolledChapter = 3;
constexpr int kFirstScrolledLevel = 5;
constexpr float kArrowScroll = 50;  // percent
constexpr Seconds kScrollTime = 0.3;
constexpr Color kLockedName{105, 105, 105};
constexpr const char* kFlashSheet = "interface/actionFile/IndexLoading.plist";

constexpr VariantPicker::Spec kModePicker{"Panel_Change_Mode",
                                          "Text_name1",
                                          "Button_Type_left",
                                          "Button_Type_right",
                                          {"正常模式", "挑战模式", "无尽模式", "炼狱模式"}};
constexpr VariantPicker::Spec kHardPicker{"Panel_Change_Hard",
                                          "Text_name2",
                                          "Button_Hard_left",
                                          "Button_Hard_right",
                                          {"简单", "普通", "困难", "超难"}};

// True only until the constructor's body marks this screen as the last one opened.
bool comesBackFromBattle() { return Data::getInstance().LastOpenLayer == ReturnScreen::instance; }

FullScreen describeScreen() {
  return {.name = "PointLayer",
          .layout = "InstanceLayer.csb",
          .title = "text_PointChange_instance.png",
          .panels = {{"Image_middle_bg", Side::Left, 0, 0.15},
                     {"Image_left_bg", Side::Left, 0.13, 0.1},
                     {"Image_right", Side::Right, 0.11, 0.1}},
          .dim = 0,
          .removeDelay = 0.25,
          .single = true,
          .slidesIn = !comesBackFromBattle()};
}

// Gives an empty record if the progress is absent or has no entry for the city.
StageProgress::CityPoints clearedIn(int city) {
  const auto& cities = PlayMgr::getInstance().PointList;
  return cities && cities->contains(city) ? cities->at(city) : StageProgress::CityPoints{};
}

// fillLevel names the buttons with this and highlightLevel finds them by it, so both must use it.
std::string levelButtonName(int level) { return fmt::format("bt{}", level); }

}  // namespace

PointLayer::PointLayer(int city)
    : FeatureScreen(describeScreen()),
      m_city(city),
      m_map(tables(), clearedIn(city),
            comesBackFromBattle() ? Data::getInstance().LastPointList : std::nullopt),
      m_mode(layout(), kModePicker, [this](int direction) { UpdateMode(direction); }),
      m_hard(layout(), kHardPicker, [this](int direction) { UpdateHard(direction); }) {
  // Has to stay in the body: describeScreen and the setup of m_map read the old value, and setting
  // it earlier would make every visit look like a return from battle.
  Data::getInstance().LastOpenLayer = ReturnScreen::instance;
  on(NodeEvent::Exit,
     [] { ListenerEvent::dispatchCustomEvent(ListenerEvent::UPDATE_INDEX_HERO_SPINE_VISIBLE); });
  createChapterList();
  createMiddleList();
  onTap("Button_start", [this] { StartBattle(); });
  WidgetPosAndSizeList::record(GuideTarget::INSTANCE_BEGANGAME_BTN, get("Button_start"));
}

// The tutorial points at the start button, which must have arrived.
void PointLayer::onOpened() { GuideConfig::release({{Guide::GO_BATTLE, 3}}); }

// The level list leaves downwards, not the way it came.
void PointLayer::onClosing() {
  runAction(act::call([exit = Slide(get("Image_middle_bg"), Side::Bottom)] { exit.out(); }));
}

void PointLayer::onClosed() {
  // The hub scene may not exist at this moment.
  if (IndexScene* hub = IndexScene::getLayer()) hub->street().PointsBackMove();
}

void PointLayer::createChapterList() {
  auto& list = get<ListView>("ListView_left");
  for (const auto& [chapter, levels] : m_map.chapters()) {
    Button& button = list.pushBack(clone(get<Button>("Button_Change1")));
    button.setName(fmt::format("chapter{}", chapter));
    button.setTag(chapter);
    // A chapter in the map has at least one level, so begin() is valid; the first level supplies
    // the chapter's name.
    button.setTitle(levels.begin()->second->Zname);
    button.onTap([this, number = chapter] { ChangeInstance(number); });
  }
  showChapterChoice();

  onTap("Button_up", [this] { LeftMoveInstance(-kArrowScroll); });
  onTap("Button_down", [this] { LeftMoveInstance(kArrowScroll); });
  list.onScroll([this] { showScrollArrows(); });
  showScrollArrows();
  const int chapter = m_map.choice().chapter;
  if (chapter >= kFirstScrolledChapter) {
    // Chapter 3 of 10 scrolls to 30 percent; chapters 1 and 2 leave the list at its top.
    list.scrollToPercent(100.f * static_cast<float>(chapter) / static_cast<float>(list.itemCount()),
                         kScrollTime);
  }
}

void PointLayer::showChapterChoice() {
  for (Node* item : get<ListView>("ListView_left").items()) {
    const bool chosen = item->tag() == m_map.choice().chapter;
    // The list holds only the buttons cloned in createChapterList; another kind of item would make
    // this cast throw.
    dynamic_cast<Button&>(*item).setImage(chosen ? "button_icon1_common.png" : "Pic_btnDark2_common.png");
  }
}

void PointLayer::showScrollArrows() {
  // Rounding lets a position such as 99.8 count as the end, so the arrow dims there.
  const long percent = std::lround(get<ListView>("ListView_left").scrollPercent());
  get("Button_up").setBright(percent > 0);
  get("Button_down").setBright(percent < 100);
}

void PointLayer::LeftMoveInstance(float percent) {
  auto& list = get<ListView>("ListView_left");
  // From 80 percent a step of 50 stops at 100, and from 30 a step back stops at 0.
  list.scrollToPercent(std::clamp(list.scrollPercent() + percent, 0.f, 100.f), kScrollTime);
}

void PointLayer::createMiddleList() {
  auto& list = get<ListView>("ListView_middle");
  // This also runs on a change of chapter, so the old rows must go first.
  list.removeAllItems();
  for (const auto& [level, stage] : m_map.levels()) {
    // Levels count from 1: level 5 goes to row 2, slot 1, and level 6 to row 2, slot 2, with rows
    // counted from 0. Missing rows are added on the way.
    const int row = (level - 1) / MiddleNodeNum;
    while (list.itemCount() <= row) list.pushBack(clone(get("Panel_1"))).setName("levelRow");
    fillLevel(*list.item(row), (level - 1) % MiddleNodeNum + 1, level);
  }
  const int level = m_map.choice().level;
  // With eight levels in four rows, level 5 scrolls to item 2, while level 8 would give 4 and is
  // held to the last item, 3.
  if (level >= kFirstScrolledLevel)
    list.scrollToItem(std::min(level / MiddleNodeNum, list.itemCount() - 1), 1);
  // Comes after the loop because it looks for a button that fillLevel has named.
  highlightLevel(false);
  updateRightChange();
}

void PointLayer::fillLevel(Widget& row, int slot, int level) {
  const CopyRow& stage = *m_map.levels().at(level);
  Widget& cell = row.get(fmt::format("slot_{}", slot));
  // Slots are shown one by one, so with an odd number of levels the last row's second slot isn't
  // switched on.
  cell.setVisible(true);
  auto& picture = cell.get<ImageView>("picture");
  picture.setImage(
      GameMgr::createPointSmallBgPath(stage.BackGround, (stage.Gid - 1) % kPicturesPerTheme + 1));
  auto& name = cell.get<Text>(fmt::format("Text_{}", slot));
  name.setText(stage.Gname);
  cell.get<Text>("number_Text").setText(fmt::format("{}-{}", stage.Zid, stage.Gid));
  cell.get("Image_chaonan").setVisible(m_map.isMastered(level));

  Widget& button = cell.get(fmt::format("Button_{}", slot));
  // From here on the button is found by its level, no longer by its slot.
  button.setName(levelButtonName(level));
  button.setTag(level);
  button.onTap([this, level] { ChangeClass(level); });
  // What follows is the look of a locked level. Disabling its button also keeps highlightLevel
  // from framing it.
  if (m_map.isOpen(level)) return;
  button.setEnabled(false);
  GameMgr::setGreyEffect(&picture);
  name.setTextColor(kLockedName);
  cell.get("lock_Image").setVisible(true);
}

void PointLayer::highlightLevel(bool flash) {
  // The handle may be empty, either before the first highlight or once the old rows are gone.
  if (m_highlight) m_highlight->removeFromParent();
  Widget* button = layout().find(levelButtonName(m_map.choice().level));
  // The chosen level can be a locked one, for instance level 1 of a chapter not yet reached; it
  // gets no frame.
  if (!button || !button->isEnabled()) return;
  // One parent holds both frame and flash, so removing it clears both.
  m_highlight = &button->add();
  m_highlight->setPosition(button->contentSize().center());
  auto& frame = m_highlight->add<Layout>("InstanceHighlight.csb");
  frame.setPosition(0, 0);
  if (!flash) return;

  frame.setVisible(false);
  // Another choice may remove the frame before the flash ends.
  const auto showFrame = [shown = Handle(&frame)] {
    if (shown) shown->setVisible(true);
  };
  m_highlight->addChild(ActionUtil::SequenceFrame(kFlashSheet, "points%d_actionFile.png", 3, 0.07,
                                                  {.loop = false, .onDone = showFrame}));
}

void PointLayer::updateRightChange() {
  const StageChoice& choice = m_map.choice();
  setText("title_name", m_map.levels().at(choice.level)->Gname);
  m_mode.show(choice.mode);
  m_hard.show(choice.hard);
}

void PointLayer::playNameLight() {
  get<Layout>("nameLight").timeline().play();
  Widget& backdrop = get("Image_mode_bg");
  // Stops a blink still running, so that quick taps don't overlap. The new one dips to 32 and
  // returns to 100 twice, in 0.2 seconds.
  backdrop.stopAllActions();
  backdrop.runAction(act::repeat(act::sequence(act::fadeTo(0.05, 32), act::fadeTo(0.05, 100)), 2));
}

void PointLayer::ChangeInstance(int chapter) {
  // Tapping the current chapter keeps the chosen level, mode and difficulty.
  if (chapter == m_map.choice().chapter) return;
  m_map.chooseChapter(chapter);
  showChapterChoice();
  createMiddleList();
}

void PointLayer::ChangeClass(int level) {
  if (level == m_map.choice().level) return;
  m_map.chooseLevel(level);
  highlightLevel(true);
  updateRightChange();
  playNameLight();
}

void PointLayer::UpdateMode(int direction) {
  if (!m_map.stepMode(direction)) return;
  m_mode.roll(m_map.choice().mode, direction);
  // A step of the mode picks a new difficulty too, so that picker is refreshed, without a roll.
  m_hard.show(m_map.choice().hard);
}

void PointLayer::UpdateHard(int direction) {
  if (m_map.stepHard(direction)) m_hard.roll(m_map.choice().hard, direction);
}

void PointLayer::StartBattle() {
  // If the table lacks the variant, the id of the last start that had one is kept, or 0 if there
  // was none.
  if (const CopyRow* row = m_map.chosenRow()) m_copyId = row->Id;
  const StageChoice& choice = m_map.choice();
  // On the return from battle, StageMap compares this with the new record to see whether anything
  // was cleared.
  const int cleared = m_map.highestCleared(choice.chapter);
  enterStage({.CopyId = m_copyId,
              .Step = BattleEntry::Campaign,
              .City = m_city,
              .Chapter = choice.chapter,
              .Class = choice.level,
              .Level = choice.hard,
              .Mode = choice.mode,
              .maxClass = cleared > 0 ? std::optional(cleared) : std::nullopt});
}

}  // namespace dusk
