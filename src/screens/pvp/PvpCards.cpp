/*
 * Fills the player's and the rival's cards on the arena screen and plays the opening that reveals
 * them. The opening is a chain in which one effect's end starts the next: the television drops,
 * the lights come on, the cards appear, the rows light up one by one, and the match button is put
 * together. Data may arrive at any point of it, so the fill methods store what they know in
 * m_rivalKnown and m_rivalFigure, and m_buttonsShown holds the buttons back until the chain has
 * ended. Widgets are found by name, with side 1 for the player and 2 for the rival.
 */
#include "screens/pvp/PvpCards.h"

#include <fmt/format.h>
#include <array>

#include "core/state/Data.h"
#include "engine/action/Actions.h"
#include "engine/render/ClipNode.h"
#include "engine/widget/Widgets.h"
#include "player/PlayMgr.h"
#include "ui/effects/PvpLayerHelper.h"
#include "ui/effects/Shines.h"
#include "ui/figures/HeroFigure.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {
namespace {

constexpr int kMine = 1;
constexpr int kRival = 2;
constexpr const char* kUnknown = "？";

// The four rows of a card from the top: the value and its caption.
constexpr std::array<const char*, 4> kRows{"militaryRank", "militaryExploits", "VictoryRate", "Milpower"};

constexpr float kFigureScale = 0.8f;
constexpr Seconds kButtonSlide = 0.1;
constexpr Seconds kLightsDelay = 0.2;
constexpr int kSideLightDim = 204;
constexpr float kSideLightTravel = 8;
// Each half starts 100 from the button's centre and travels 63 inwards, so it stops 37 away. The
// starting opacity of 51 is a fifth of 255.
constexpr float kHalvesApart = 100;
constexpr float kHalvesTravel = 63;
constexpr int kHalvesStart = 51;
constexpr float kPlaceholderBob = 20;
constexpr Seconds kStripDelay = 0.4;

// The caption's name has "Bg" before the side: "VictoryRate" for side 2 gives "VictoryRate2_Text"
// for the value and "VictoryRateBg2_Text" for the caption.
std::string rowName(const char* row, int side, bool caption = false) {
  return fmt::format("{}{}{}_Text", row, caption ? "Bg" : "", side);
}

// The cast is unchecked, so `text` must be a Text widget.
void setValue(Widget& text, const std::string& value) { static_cast<Text&>(text).setText(value); }

}  // namespace

PvpCards::PvpCards(FeatureScreen& screen) : m_screen(screen) {
  get("infoBg_Image").setZOrder(10);
  // The placeholder counts as the rival's figure until a real one is made, so hiding and showing
  // the figure work without a rival too.
  m_rivalFigure = &get("noPeople_Image");
  // The resting places are read here, before offerChallenge moves the buttons; read later, they
  // could be a point in the middle of a slide.
  m_rematchHome = get("reMatch_Button").position();
  m_pkHome = get("pk_Button").position();
}

Widget& PvpCards::get(const char* name) const { return m_screen.get(name); }

void PvpCards::hideAll() {
  for (const char* name : {"tv_Image", "vs_Image", "lightBg_Image", "leftLight_Image", "rightLight_Image",
                           "vsBg_Image", "match_Button", "reMatch_Button", "pk_Button", "ChallengeTimes_Text",
                           "left_Particle", "right_Particle", "noPeople_Image"})
    get(name).setVisible(false);
  for (const int side : {kMine, kRival}) {
    for (const char* row : kRows) {
      get(rowName(row, side).c_str()).setVisible(false);
      get(rowName(row, side, true).c_str()).setVisible(false);
    }
    // The names are picked at run time, so fmt::runtime is needed to pass them as format strings.
    for (const char* part : {"posBg{}_Image", "nameBg{}_Image", "Lv{}_Text", "name{}_Text"})
      get(fmt::format(fmt::runtime(part), side).c_str()).setVisible(false);
  }
}

void PvpCards::fillMine(const ArenaPlayerInfo& info) {
  const PlayMgr& player = PlayMgr::getInstance();
  setValue(get("militaryRank1_Text"), militaryRankName(info.RankId));
  setValue(get("militaryExploits1_Text"), std::to_string(info.RankScore));
  setValue(get("VictoryRate1_Text"), winRateText(info.WinPro));
  setValue(get("Milpower1_Text"), std::to_string(player.getPlayerMilPower()));
  setValue(get("Lv1_Text"), fmt::format("Lv.{}", player.getPlayerLv()));
  setValue(get("name1_Text"), Data::getInstance().getPlayerName());
  setChallenges(info.FightNum);

  Widget& stand = get("posBg1_Image");
  Shines::lightStand(stand, "Blue", {.opacity = 140, .leftwards = false});
  // The former figure goes first, so that a second fill does not put two on the stand.
  if (m_myFigure) m_myFigure->removeFromParent();
  if (auto figure = UiHelperMgr::createHeroSpine({}, kFigureScale).skeleton) {
    Node& placed = stand.addChild(std::move(figure));
    placed.setPosition(stand.contentSize().center());
    placed.setName("myFigure");
    m_myFigure = &placed;
  }
  Shines::lightStand(get("posBg2_Image"), "Red", {.opacity = 140, .leftwards = true});
}

// Can be called again for every new rival, or with none to go back to the placeholder. The values
// are first set to the unknown mark, so nothing of the former rival remains. The rows' visibility
// is left alone here; lightRows reveals them.
void PvpCards::fillRival(const std::optional<ArenaRival>& rival) {
  m_rivalKnown = rival.has_value();
  for (const char* row : kRows) setValue(get(rowName(row, kRival).c_str()), kUnknown);
  get("nameBg2_Image").setVisible(false);
  Widget& placeholder = get("noPeople_Image");
  // The placeholder belongs to the screen and is used again, so it is never removed, unlike a
  // figure made for a rival.
  if (m_rivalFigure && m_rivalFigure.get() != &placeholder) m_rivalFigure->removeFromParent();
  m_rivalFigure = &placeholder;
  if (!rival) {
    get("Lv2_Text").setVisible(false);
    get("name2_Text").setVisible(false);
    // During the opening the placeholder stays hidden, and showCards reveals it in its turn.
    placeholder.setVisible(m_buttonsShown);
    bobPlaceholder(true);
    return;
  }
  setValue(get("militaryRank2_Text"), militaryRankName(rival->RankId));
  setValue(get("militaryExploits2_Text"), std::to_string(rival->RankScore));
  setValue(get("VictoryRate2_Text"), winRateText(rival->WinPro));
  setValue(get("Milpower2_Text"), std::to_string(rival->Capa));
  setValue(get("Lv2_Text"), fmt::format("Lv.{}", rival->Level));
  setValue(get("name2_Text"), rival->Name);
  for (const char* shown : {"nameBg2_Image", "Lv2_Text", "name2_Text"}) get(shown).setVisible(true);

  bobPlaceholder(false);
  placeholder.setVisible(false);
  std::vector<ItemId> worn;
  // The rival's items come as plain numbers and are wrapped as ItemId for the figure's goods list.
  for (const int item : rival->Items) worn.push_back(ItemId{item});
  if (auto figure = UiHelperMgr::createHeroSpine(UiHelperMgr::goodsListOf(worn), kFigureScale).skeleton) {
    Widget& stand = get("posBg2_Image");
    Node& placed = stand.addChild(std::move(figure));
    placed.setPosition(stand.contentSize().center());
    // Negating the x scale mirrors the figure and keeps its size.
    placed.setScaleX(-placed.scaleX());  // facing the player
    placed.setName("rivalFigure");
    m_rivalFigure = &placed;
  }
}

void PvpCards::setChallenges(int count) { setValue(get("Challenge_Text"), std::to_string(count)); }

void PvpCards::hideRivalFigure() {
  if (m_rivalFigure) m_rivalFigure->setVisible(false);
}

void PvpCards::showRivalFigure() {
  if (m_rivalFigure) m_rivalFigure->setVisible(true);
}

// Earlier actions are stopped even when a new bob follows, because fillRival and showCards may
// both start one, and two at once would add up their moves.
void PvpCards::bobPlaceholder(bool bobbing) {
  Widget& placeholder = get("noPeople_Image");
  placeholder.stopAllActions();
  if (!bobbing) return;
  placeholder.runAction(act::forever(
      act::sequence(act::moveBy(1, {0, kPlaceholderBob}), act::moveBy(1, {0, -kPlaceholderBob}))));
}

// The lights wait 0.2 seconds, which is the length of the drop. Of the two card lights, the right
// one alone carries the callback, so showCards runs once. The callbacks hold `this`, so this
// object must live as long as the actions it starts on the screen.
void PvpCards::playOpening() {
  hideAll();
  dropTelevision();
  m_screen.runAction(act::after(kLightsDelay, [this] {
    lightTelevision();
    Widget& left = get("cellBg1_Image");
    Widget& right = get("cellBg2_Image");
    left.addChild(PvpLayerHelper::createLeftCellBgLight()).setPosition(left.contentSize().center());
    right.addChild(PvpLayerHelper::createRightCellBgLight([this] { showCards(); }))
        .setPosition(right.contentSize().center());
  }));
}

// A copy of the television falls inside a clip of the screen's shape, so it is seen only within
// that outline. It starts one picture height up, overshoots to -10, springs back to 15 and settles
// at 0. Then the clip is removed with the copy in it, and the real widgets are shown in its place.
void PvpCards::dropTelevision() {
  auto& tv = static_cast<ImageView&>(get("tv_Image"));
  Node& box = *tv.parent();
  auto& clip = box.add<ClipNode>(make<Sprite>("Pic_tv_pvpLayer.png"));
  clip.setAlphaThreshold(0.5f);
  clip.setPosition(tv.position());
  clip.setScale(tv.scaleX());
  auto& copy = clip.add<Sprite>(tv.imageName());
  const float height = tv.contentSize().height;
  copy.setPosition(0, height);
  copy.runAction(act::sequence(act::moveTo(0.1, {0, -10}), act::moveTo(0.05, {0, 15}),
                               act::moveTo(0.05, {0, 0}), act::call([this, clip = Handle<Node>(&clip)] {
                                 if (clip) clip->removeFromParent();
                                 get("tv_Image").setVisible(true);
                                 get("lightBg_Image").setVisible(true);
                               })));
}

void PvpCards::lightTelevision() {
  Widget& vs = get("vs_Image");
  vs.setVisible(true);
  vs.setOpacity(0);
  // The sweeps are added after the fade, so no gleam crosses the sign while it is still faint.
  vs.runAction(act::sequence(act::fadeIn(0.2), act::call([this] {
                               Shines::addSweep(get("vs_Image"), {.light = "Pic_vsLight_pvpLayer.png",
                                                                  .shape = "Pic_vsBg_pvpLayer.png",
                                                                  .duration = 1.4,
                                                                  .pause = 1});
                               Shines::addSweep(get("tv_Image"), {.light = "Pic_tvLight_pvpLayer.png",
                                                                  .shape = "Pic_tvBg_pvpLayer.png",
                                                                  .duration = 1.1,
                                                                  .pause = 0.9});
                             })));
  // `way` mirrors the motion: the left light moves 8 to the right and the right light 8 to the
  // left, both brightening from 204 to 255 and returning within a second.
  for (const auto& [name, way] : {std::pair("leftLight_Image", 1.f), std::pair("rightLight_Image", -1.f)}) {
    Widget& light = get(name);
    light.setVisible(true);
    light.setOpacity(kSideLightDim);
    const Vec2 travel{way * kSideLightTravel, 0};
    light.runAction(
        act::forever(act::sequence(act::spawn(act::moveBy(0.5, travel), act::fadeTo(0.5, 255)),
                                   act::spawn(act::moveBy(0.5, -travel), act::fadeTo(0.5, kSideLightDim)))));
  }
}

void PvpCards::showCards() {
  get("vsBg_Image").setVisible(true);
  for (const char* name : {"posBg1_Image", "posBg2_Image", "nameBg1_Image", "Lv1_Text", "name1_Text",
                           "left_Particle", "right_Particle"})
    get(name).setVisible(true);
  if (m_myFigure) m_myFigure->setVisible(true);
  // m_rivalKnown is read now, not when the opening began, so a rival that arrived in the meantime
  // is shown at once.
  if (m_rivalKnown) {
    for (const char* name : {"Lv2_Text", "nameBg2_Image", "name2_Text"}) get(name).setVisible(true);
    if (m_rivalFigure) m_rivalFigure->setVisible(true);
  } else {
    get("noPeople_Image").setVisible(true);
    bobPlaceholder(true);
  }
  startStrips();
  // Both sides light up side by side, but the match button waits for the player's rows alone.
  lightRows(kMine, 0, [this] { mergeMatchButton(); });
  lightRivalRows();
}

void PvpCards::startStrips() {
  const auto strip = [this](const char* host, const char* light) {
    Shines::addSweep(get(host),
                     {.light = light, .shape = "Pic_redBg_pvpLayer.png", .duration = 1, .pause = 1.4});
  };
  strip("nameBg1_Image", "Pic_blueLight_pvpLayer.png");
  strip("nameBg2_Image", "Pic_redLight_pvpLayer.png");
  // `strip` is captured by copy because this function has returned by the time the delay ends.
  m_screen.runAction(act::after(kStripDelay, [strip] {
    strip("strip1_Image", "Pic_blueLight_pvpLayer.png");
    strip("strip2_Image", "Pic_redLight_pvpLayer.png");
  }));
}

// Lights one row and calls itself for the next when that light ends, so the rows appear in turn.
// With four rows, the call with row 4 finds nothing left and runs `onDone`, which may be empty.
void PvpCards::lightRows(int side, int row, std::function<void()> onDone) {
  if (row >= static_cast<int>(kRows.size())) {
    if (onDone) onDone();
    return;
  }
  Widget& card = get(fmt::format("cellBg{}_Image", side).c_str());
  Widget& caption = get(rowName(kRows[row], side, true).c_str());
  auto next = [this, side, row, onDone = std::move(onDone)] {
    get(rowName(kRows[row], side).c_str()).setVisible(true);
    get(rowName(kRows[row], side, true).c_str()).setVisible(true);
    lightRows(side, row + 1, onDone);
  };
  auto light = side == kMine ? PvpLayerHelper::createLeftCellLight(std::move(next))
                             : PvpLayerHelper::createRightCellLight(std::move(next));
  // The caption's height goes through world coordinates, so the light lines up with it even if the
  // caption is not a child of the card.
  light->setPosition(card.contentSize().width / 2, card.worldToLocal(caption.worldPosition()).y);
  card.addChild(std::move(light));
}

// Hiding the rows first lets the reveal be played again for another rival; during the opening they
// are hidden already.
void PvpCards::lightRivalRows() {
  for (const char* row : kRows) {
    get(rowName(row, kRival).c_str()).setVisible(false);
    get(rowName(row, kRival, true).c_str()).setVisible(false);
  }
  lightRows(kRival, 0, {});
}

// The left half goes from 100 to 37 left of the button's centre, the right half mirrors it, and
// both reach full opacity on the way. The burst starts after the same 0.1 seconds, and its end
// removes the halves and brings in the real buttons.
void PvpCards::mergeMatchButton() {
  Widget& match = get("match_Button");
  Node& parent = *match.parent();
  Handle<Node> halves[2];
  for (const auto& [index, frame, way] : {std::tuple(0, "Pic_matchLeft_pvpLayer.png", -1.f),
                                          std::tuple(1, "Pic_matchRight_pvpLayer.png", 1.f)}) {
    auto& half = parent.add<Sprite>(frame);
    half.setPosition(match.position() + Vec2{way * kHalvesApart, 0});
    half.setOpacity(kHalvesStart);
    half.setZOrder(match.zOrder() + 1);
    half.runAction(act::spawn(act::moveBy(0.1, {-way * kHalvesTravel, 0}), act::fadeIn(0.1)));
    // Handles are kept instead of pointers, since a half may be gone by the time the burst ends.
    halves[index] = &half;
  }
  m_screen.runAction(act::after(0.1, [this, halves] {
    Widget& button = get("match_Button");
    Node& burst = button.parent()->addChild(PvpLayerHelper::createBoomEffect([this, halves] {
      for (const Handle<Node>& half : halves)
        if (half) half->removeFromParent();
      // This must be set before the offers below, as both return at once while it is false.
      m_buttonsShown = true;
      Widget& line = get("ChallengeTimes_Text");
      line.setVisible(true);
      line.setOpacity(0);
      line.runAction(act::fadeIn(0.1));
      if (m_rivalKnown) {
        offerChallenge();
      } else {
        offerMatch();
      }
    }));
    burst.setPosition(button.position());
    // The burst lies above the halves, which are one step above the button, and so covers the
    // change.
    burst.setZOrder(button.zOrder() + 2);
  }));
}

// Both buttons slide out from the match button's place to their resting places. A slide still
// running is stopped first, or it would pull against the new one. Calls before the opening's end
// do nothing, because mergeMatchButton makes the choice itself.
void PvpCards::offerChallenge() {
  if (!m_buttonsShown) return;
  Widget& match = get("match_Button");
  match.setVisible(false);
  for (const auto& [name, home] :
       {std::pair("reMatch_Button", m_rematchHome), std::pair("pk_Button", m_pkHome)}) {
    Widget& button = get(name);
    button.stopAllActions();
    button.setVisible(true);
    button.setPosition(match.position());
    button.runAction(act::moveTo(kButtonSlide, home));
  }
}

// The way back when there is no rival to challenge; the two buttons need no move, since
// offerChallenge sets their starting point each time.
void PvpCards::offerMatch() {
  if (!m_buttonsShown) return;
  for (const char* name : {"reMatch_Button", "pk_Button"}) get(name).setVisible(false);
  get("match_Button").setVisible(true);
}

}  // namespace dusk
