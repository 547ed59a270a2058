/*
 * Plays the arena result as a chain in which each step starts the next. Shortly after the layer
 * enters, the cards are filled and the earned score is credited while the panel is still hidden;
 * then the cup's timeline runs, and its frame event opens the panel. From there a band grows, a
 * light uncovers the player's card, a second one the rival's, and last the leave button fades in.
 * Names and earlier scores come from OtherPlayMgr, the new scores from the server's reply. Leaving
 * destroys OtherPlayMgr's instance, so nothing here may read it afterwards.
 */
#include "screens/pvp/PvpGameOverLayer.h"

#include <fmt/format.h>

#include "battle/flow/BattleResultLoading.h"
#include "battle/world/GameTools.h"
#include "core/global/Timers.h"
#include "core/overlay/ShieldLayer.h"
#include "core/state/Data.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/render/ClipNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/widget/Widgets.h"
#include "hub/scene/IndexHelper.h"
#include "player/OtherPlayMgr.h"
#include "ui/effects/PvpLayerHelper.h"
#include "ui/text/TextRun.h"

namespace dusk {
namespace {

using namespace act;

constexpr int kDim = 153;
constexpr int kShieldZ = -100;
constexpr Seconds kStart = 0.01;
constexpr Seconds kBandGrowth = 0.2;
constexpr float kBandSquash = 0.01f;
// The cell lights sweep three times their width over a card, a little taller than it.
constexpr float kLightWidth = 3;
constexpr float kLightHeight = 1.2f;
// The fields of a card come one after another, each fading in.
constexpr const char* kFields[] = {"name_Text",     "milRank_Text",    "milPower_Text", "befordScore_Text",
                                   "calScore_Text", "afterScore_Text", "arrowAni",      "getScoreScore_Text"};
constexpr Seconds kFieldStep = 0.1;
constexpr Seconds kFieldFade = 0.1;
constexpr Seconds kButtonFade = 0.2;
// The change is wiped in from under a mask that slides off it.
constexpr Size kWipeMask{200, 27};
constexpr float kWipeTravel = 100;
constexpr Seconds kWipeTime = 0.3;
constexpr Seconds kWipeSlide = 0.2;

constexpr const char* kArrowName = "arrowAni";

// Falls back to an empty record when no match data was stored, so the cards fill with default
// values instead of reading through null. The result may refer into OtherPlayMgr's instance and
// must not be kept past leave().
const PvpGameOverData& sides() {
  static const PvpGameOverData none;
  const auto& data = OtherPlayMgr::getInstance().getPvpGameOverData();
  return data ? *data : none;
}

}  // namespace

// 1200 to 1215 gives "+15" and up, 1200 to 1190 gives "-10" and down. Only the plus has to be
// added by hand, as to_string writes the minus itself.
PvpGameOverLayer::Change PvpGameOverLayer::changeOf(int before, int after) {
  const int change = after - before;
  return change >= 0 ? Change{fmt::format("+{}", change), true} : Change{std::to_string(change), false};
}

PvpGameOverLayer::PvpGameOverLayer(const ReportArena::Reply& reply)
    : m_data(reply), m_scoreAtReply(Data::getInstance().getScoreNum()) {
  setName("PvpGameOverLayer");
  addChild(make<ShieldLayer>(kDim), kShieldZ);
  m_layout = &add<Layout>("pvpResultLayer.csb");
  m_panelRoot = &m_layout->get("Panel_root");
  m_panelRoot->setVisible(false);
  m_cupImg = &m_layout->get<Layout>("cupEffect_ProjectNode");
  m_activeness.earned();
}

void PvpGameOverLayer::onEnter() {
  // Entering again must not fill the cards twice: that would add second arrows and could credit
  // the score once more.
  if (m_started) return;
  m_started = true;
  performWithDelay(
      *this,
      [this] {
        fillCards();
        auto& leaveButton = m_layout->get<Button>("left_Button");
        leaveButton.setZoomScale(-0.05f);
        leaveButton.onTap([this] { leave(); });
        m_cupImg->timeline().onFrameEvent([this](const std::string& event) {
          // Nothing else calls reveal(), so the panel stays hidden until the timeline sends
          // exactly this event; its other events are ignored.
          if (event == "pvpResultEffectOver") reveal();
        });
        m_cupImg->timeline().play();
      },
      kStart);
}

void PvpGameOverLayer::fillCards() {
  fillCard(m_layout->get("cell1_Image"), sides().myData, m_data.RankScore, m_data.AddScore);
  fillCard(m_layout->get("cell2_Image"), sides().otherData, m_data.RivalRankScore, std::nullopt);
  // Credited once, here; the hub's money bar shows it when the hub is back. The server counted the gain
  // before it answered, so a total of its own that came since holds the gain already.
  Data& data = Data::getInstance();
  // With 500 at the reply and a gain of 20, a total still at 500 is credited; one that already
  // reads 520 is left alone.
  if (data.getScoreNum() == m_scoreAtReply) data.updateUserScoreNum(m_data.AddScore);
  IndexHelper::updateMoney();
}

void PvpGameOverLayer::fillCard(Widget& card, const ArenaSide& side, int after, std::optional<int> gained) {
  card.get<Text>("name_Text").setText(side.name);
  card.get<Text>("milRank_Text").setText(side.milName);
  card.get<Text>("milPower_Text").setNumber(side.milPower);
  card.get<Text>("befordScore_Text").setNumber(side.beforScore);
  card.get<Text>("afterScore_Text").setNumber(after);
  const Change change = changeOf(side.beforScore, after);
  auto& changeText = card.get<Text>("calScore_Text");
  changeText.setText(change.text);
  changeText.setTextColor(change.up ? TextColor::green : TextColor::red);

  // The layout's arrow only marks the place: the animated one takes over its position, height and
  // z-order.
  Widget& mark = card.get("arrow_Image");
  mark.setVisible(false);
  Owned<Sprite> arrow =
      change.up ? PvpLayerHelper::createUpArrowEffect() : PvpLayerHelper::createDownArrowEffect();
  arrow->setName(kArrowName);
  arrow->setPosition(mark.position());
  // A mark 30 high and an arrow 60 high give a scale of 0.5. The floor of 1 avoids a division by
  // zero for a sprite without a size.
  arrow->setScale(mark.contentSize().height / std::max(1.f, arrow->contentSize().height));
  mark.parent()->addChild(std::move(arrow), mark.zOrder());
  if (gained) card.get<Text>("getScoreScore_Text").setNumber(*gained);
}

void PvpGameOverLayer::reveal() {
  m_cupImg->setVisible(false);
  m_panelRoot->setVisible(true);
  for (const char* hidden : {"cell1_Image", "cell2_Image", "left_Button"})
    m_layout->get(hidden).setVisible(false);
  Widget& band = m_layout->get("blackBg_Image");
  // The layout's own scale is kept as the goal before the band is squashed to a hundredth of it,
  // so the growth ends at the designed height.
  const float height = band.scaleY();
  band.setScaleY(height * kBandSquash);
  band.runAction(sequence(scaleTo(kBandGrowth, band.scaleX(), height), call([this] { lightPlayersCard(); })));
}

// The lights run inside "cellBg_Image", which lies over the cards' parent and shares its frame.
void PvpGameOverLayer::lightPlayersCard() {
  Widget& card = m_layout->get("cell1_Image");
  auto& light = m_layout->get("cellBg_Image").addChild(PvpLayerHelper::createLeftCellLight([this] {
    Widget& card = m_layout->get("cell1_Image");
    card.setVisible(true);
    revealFields(card);
    lightRivalsCard();
  }));
  // Mirrored, so that its own left edge is its right one on the screen.
  light.setAnchor({0, 0.5f});
  light.setScale(-kLightWidth, kLightHeight);
  // For a card anchored at its middle this is the right edge: at x 200 with a width of 300 the
  // light starts at 350 and, being mirrored, stretches to the left.
  light.setPosition(card.position().x + card.contentSize().width / 2, card.position().y);
}

void PvpGameOverLayer::lightRivalsCard() {
  Widget& card = m_layout->get("cell2_Image");
  auto& light = m_layout->get("cellBg_Image").addChild(PvpLayerHelper::createRightCellLight([this] {
    Widget& card = m_layout->get("cell2_Image");
    card.setVisible(true);
    revealFields(card);
    Widget& button = m_layout->get("left_Button");
    button.setOpacity(0);
    button.setVisible(true);
    // Eight fields at 0.1 s make a delay of 0.8 s, so the button starts to fade in together with
    // the last field.
    button.runAction(sequence(delay(kFieldStep * std::size(kFields)), fadeIn(kButtonFade)));
  }));
  light.setAnchor({0, 0.5f});
  light.setScale(kLightWidth, kLightHeight);
  light.setPosition(card.position().x - card.contentSize().width / 2, card.position().y);
}

void PvpGameOverLayer::revealFields(Widget& card) {
  // Counting from 1 starts the name at 0.1 s and the score change, fifth in the list, at 0.5 s.
  for (int k = 1; const char* name : kFields) {
    const Seconds start = kFieldStep * k++;
    if (std::string_view(name) == "calScore_Text") {
      wipeIn(card.get(name), start);
      continue;
    }
    // The arrow was added at run time by fillCard(), so it is looked up by name among the card's
    // children and skipped if it is not there.
    Node* field = std::string_view(name) == kArrowName ? card.childByName(kArrowName) : &card.get(name);
    if (!field) continue;
    field->setOpacity(0);
    field->runAction(sequence(delay(start), fadeIn(kFieldFade)));
  }
}

void PvpGameOverLayer::wipeIn(Widget& field, Seconds after) {
  field.setVisible(false);
  auto mask = make<ColorLayer>(kWhite, kWipeMask);
  // Centres the mask on the clip's origin, which is the field's position. As the clip is inverted,
  // only what lies outside the mask is drawn.
  mask->setPosition(-kWipeMask.width / 2, -kWipeMask.height / 2);
  ColorLayer& maskNode = *mask;
  auto& clip = field.parent()->add<ClipNode>(std::move(mask));
  clip.setInverted(true);
  clip.setPosition(field.position());
  Owned<Widget> copy = clone(field);
  copy->setPosition(field.contentSize().width / 2, 0);
  copy->setAnchor(field.anchor());
  Widget& moving = clip.addChild(std::move(copy));
  clip.setVisible(false);
  clip.runAction(sequence(delay(after), show(), call([&maskNode, &moving, &field, &clip] {
                            // A stencil runs no actions of its own: the clip moves it.
                            const Vec2 from = maskNode.position();
                            clip.runAction(tween(kWipeTime, [&maskNode, from](Node&) {
                              return [&maskNode, from](float progress) {
                                maskNode.setPosition(from.x + kWipeTravel * progress, from.y);
                              };
                            }));
                            // The copy reaches its place after 0.2 s and waits another 0.1 s, so
                            // that the swap for the real field comes when the mask's 0.3 s are
                            // over.
                            moving.runAction(sequence(moveTo(kWipeSlide, {0, 0}),
                                                      delay(kWipeTime - kWipeSlide), call([&field, &clip] {
                                                        field.setVisible(true);
                                                        // The clip holds both the mask and the copy, so it
                                                        // goes only after the last step that uses them.
                                                        clip.removeFromParent();
                                                      })));
                          })));
}

void PvpGameOverLayer::leave() {
  // The notice is sent first because removeFromParent() may release this layer, and its members
  // with it.
  m_activeness.send();
  OtherPlayMgr::destoryInstance();
  removeFromParent();
  if (Node* root = GameTools::getInstance().getGameRoot()) root->removeAllChildren();
  openIndexScene();
}

}  // namespace dusk
