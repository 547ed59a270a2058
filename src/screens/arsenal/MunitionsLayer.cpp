/*
 * Runs the arsenal: two tabs that open weapon and equipment boxes in three grades, one that
 * exchanges boxes, and the black market. `selectTab` decides which panels show; weapons and
 * equipment share the three tier panels and differ only in what `reloadTier` puts there. Opening a
 * box locks the tabs and open buttons, updates the pack from the reply, plays the show and unlocks
 * when the player confirms. On the way in the tier panels land one after another, and the end of
 * the last landing effect starts the idle lights.
 */
#include "screens/arsenal/MunitionsLayer.h"

#include <fmt/core.h>

#include "core/GameMgr.h"
#include "core/global/ListenerEvent.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Button.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Text.h"
#include "guide/GuideConfig.h"
#include "hub/scene/IndexHelper.h"
#include "player/DataHelper.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "rules/protocol/commands/Arsenal.h"
#include "rules/tables/JsonMgr.h"
#include "ui/cells/GoodsCells.h"
#include "ui/cells/PropDescLayer.h"
#include "ui/screen/CostCheck.h"

namespace dusk {
namespace {

using enum MUNITIONS_TYPE;
using enum MUNITIONS_LEVEL;

constexpr const char* kEffectSheet =
    "resource/image/effect/munitionsLayerEffect1/munitionsLayerEffect1Sheet.plist";
constexpr MUNITIONS_LEVEL kGrades[] = {LOWER, MIDDLE, HIGHER};
constexpr int kExchangeCells = 8;
constexpr float kPressZoom = -0.05f;
constexpr Size kLitTab{114, 59};
constexpr Size kDarkTab{114, 48};
constexpr int kFullBackdrop = 255;
constexpr int kExchangeBackdrop = 120;
constexpr float kIconZoom = 0.95f;
constexpr Color kShortColor{255, 90, 80};
constexpr const char* kCountIcon = "count_Icon";

// In the order of `kGrades`: low, middle, high.
constexpr Seconds kLanding[] = {0.1, 0.3, 0.5};  // when each tier panel has slid in
constexpr Seconds kTierSlide = 0.1;
constexpr Seconds kTierLeaving = 0.1;          // between the panels as they go
constexpr float kExchangeRightLeaving = 0.5f;  // of its width: it fades before it could reach the edge
constexpr Seconds kGuideDelay = 0.51;
constexpr float kThudLift = 24;  // above the lower edge of a landing panel
constexpr Seconds kSweepPause = 4;
constexpr Seconds kMiddleSweepDelay = 2.3;
constexpr Seconds kHighFlickerDelay = 4;
constexpr Seconds kHighFlickerPeriod = 2.3;

struct TierLook {
  const char* title;
  const char* box;
};

constexpr const char* kWeaponText = "开启后将随机获得一把武器，等级为（人物等级）~（人物等级-6）之间";
constexpr const char* kEquipText = "开启后将随机获得一件装备，等级为（人物等级）~（人物等级-6）之间";

constexpr TierLook kEquipLooks[] = {
    {"Text_LowEquip_MunitionsLayer.png", "Pic_lowEquip_MuntionsLayer.png"},
    {"Text_MiddleEquip_MunitionsLayer.png", "Pic_middleEquip_MuntionsLayer.png"},
    {"Text_HighEquip_MunitionsLayer.png", "Pic_highEquip_MunitionsLayer.png"}};
constexpr TierLook kWeaponLooks[] = {
    {"Text_LowWeapon_MunitionsLayer.png", "Pic_lowWeapon_MuntionsLayer.png"},
    {"Text_MiddleWeapon_MunitionsLayer.png", "Pic_middleWeapon_MuntionsLayer.png"},
    {"Text_HighWeapon_MunitionsLayer.png", "Pic_highWeapon_MuntionsLayer.png"}};

// The names of the tier panels in the layout; what is not low or middle is taken as high.
const char* panelName(MUNITIONS_LEVEL grade) {
  return grade == LOWER ? "low_Image" : grade == MIDDLE ? "middle_Image" : "high_Image";
}
const char* effectName(MUNITIONS_LEVEL grade) {
  return grade == LOWER ? "low_ProjectNode" : grade == MIDDLE ? "middle_ProjectNode" : "higher_ProjectNode";
}

// The list follows the order of the tabs, weapons first, while the ids are the enum's values.
// `selectTab` can therefore cast an id straight back to the enum.
std::vector<TabGroup::Tab> tabs() {
  const auto tab = [](MUNITIONS_TYPE id, std::string button, std::string dark, std::string light) {
    return TabGroup::Tab{static_cast<int>(id), std::move(button), "",
                         "Text_Image",         std::move(light),  std::move(dark)};
  };
  return {tab(WEAPON, "weapon_Image", "Text_weaponDark_MunitionsLayer.png",
              "Text_weaponLight_MunitionsLayer.png"),
          tab(EQUIP, "equip_Image", "Text_euipDark_MunitionsLayer.png", "Text_equipLight_MunitionsLayer.png"),
          tab(ACTIVITY, "other_Image", "Text_changeDark_munitionsLayer.png",
              "Text_changeLight_munitionsLayer.png"),
          tab(BLACKMARKET, "blackMarket_Image", "Text_blackMarketDark_munitionsLayer.png",
              "Text_blackMarketLight_munitionsLayer.png")};
}

// An item that is not in the pack counts as 0, so callers can compare without asking first.
int countHeld(ItemId item) {
  const auto owned = DataHelper::getGoodsInfoByItemId(item);
  return owned ? owned->Num : 0;
}

}  // namespace

// Only a wish for the equipment tab is honoured; any other value, or none, opens the weapons.
MunitionsLayer::MunitionsLayer(std::optional<int> tab)
    : FeatureScreen(
          FullScreen{.name = "MunitionsLayer",
                     .layout = "MunitionsLayer.csb",
                     .title = "Pic_title_MunitionsLayer.png",
                     .panels = {{"weapon_Image", Side::Top},
                                {"equip_Image", Side::Top},
                                {"other_Image", Side::Top},
                                {"blackMarket_Image", Side::Top},
                                // Shown only by their tabs: they stand still on the way in.
                                {"exchangeLeft_Panel", Side::Left, 0, 0},
                                {"exchangeRight_Panel", Side::Right, 0, 0, {}, kExchangeRightLeaving},
                                {"blackMarketLeft_Image", Side::Left, 0, 0},
                                {"blackMarketRight_Image", Side::Right, 0, 0}},
                     .sheets = {kEffectSheet},
                     .removeDelay = 0.3,
                     .single = true}),
      m_curMunitionsIndex(tab == static_cast<int>(EQUIP) ? EQUIP : WEAPON),
      m_tabs(layout().root(), tabs(), [this](int id) { selectTab(static_cast<MUNITIONS_TYPE>(id)); },
             {"Pic_btnLight_common.png", "Pic_btnDark_common.png", kLitTab, kDarkTab, true}),
      m_show(*this, layout()) {
  becomeCurrent(*this);
  // The rows must be read before `selectTab` at the end of the constructor, which looks up each
  // tier's price and sets the open buttons by it.
  m_data.parserMunitionData();
  // Kept in the order of `kGrades`, because `onEnter` and `onClosing` use one index for the slide
  // and for the grade.
  for (const MUNITIONS_LEVEL grade : kGrades) m_tierSlides.emplace_back(tierPanel(grade), Side::Bottom);

  for (const MUNITIONS_LEVEL grade : kGrades) {
    auto& button = tierPanel(grade).get<Button>("open_Button");
    button.setZoomScale(kPressZoom);
    button.onTap([this, grade] { openBox(grade); });
  }
  for (int place = 1; place <= kExchangeCells; ++place) {
    // The table is looked up by the cell's number. A place without a row hides its cell, and
    // `reloadExchangeBox` skips the same places.
    const ExchangeRow* row = tables().Exchange.find(place);
    Widget& cell = get(fmt::format("exchangeCell{}_Image", place));
    if (!row) {
      cell.setVisible(false);
      continue;
    }
    // Tooltips and taps are wired once, as a cell keeps its row for the life of the screen;
    // pictures, counts and button state are refreshed by `reloadExchangeBox`.
    PropDescLayer::showWhilePressed(cell.get("fromCell1_Image"), row->NeedItem);
    PropDescLayer::showWhilePressed(cell.get("toCell_Image"), row->ExItem);
    auto& button = cell.get<Button>("exchange_Button");
    button.setZoomScale(kPressZoom);
    button.onTap([this, place] { exchange(place); });
  }
  WidgetPosAndSizeList::record(GuideTarget::MUNITIONS_EQUIP_BTN, get("equip_Image"));
  selectTab(m_curMunitionsIndex);
}

// Each slide takes 0.1 seconds and starts that much before its landing time: the panels set off at
// 0, 0.2 and 0.4 and land at 0.1, 0.3 and 0.5.
void MunitionsLayer::onEnter() {
  for (std::size_t i = 0; i < m_tierSlides.size(); ++i)
    m_tierSlides[i].in(kTierSlide, kLanding[i] - kTierSlide);
  for (int i = 0; i < 3; ++i)
    after(kLanding[i], [this, grade = kGrades[i]] {
      Widget& panel = tierPanel(grade);
      auto& effect = get<Layout>(effectName(grade));
      // Measured at the moment of landing, since the panel is still on its way before that.
      const Rect landing = panel.worldRect();
      // The effect is placed in its own parent's space, so the panel's place goes through world
      // coordinates. It stands at the middle of the panel, a little above the lower edge.
      effect.setPosition(effect.parent()->worldToLocal({landing.center().x, landing.origin().y + kThudLift}));
      effect.setVisible(true);
      // Only the high tier, which lands last, reports its end. The handler is set before the
      // timeline plays, so that no event is missed.
      if (grade == HIGHER)
        effect.timeline().onFrameEvent([this](const std::string& name) { onFrameEvent(name); });
      effect.timeline().play();
    });
  // Just after the last landing at 0.5 seconds: the guide records where a button stands, and the
  // panels must be at rest by then.
  after(kGuideDelay, [this] { checkGuide(); });
}

// The high panel drops first, the low one last, each fading as it goes.
void MunitionsLayer::onClosing() {
  get("bg_Image").setVisible(false);
  for (std::size_t i = 0; i < m_tierSlides.size(); ++i) {
    // With three panels the delays are 0.2 for the low one, 0.1 for the middle and 0 for the high.
    runAction(act::after(kTierLeaving * static_cast<double>(m_tierSlides.size() - 1 - i), [this, i] {
      m_tierSlides[i].out(kTierSlide);
      tierPanel(kGrades[i]).runAction(act::fadeOut(kSlideTime));
    }));
  }
}

// Opening and exchanging change the pack while this screen is up, and the listeners of the event
// are told once, as it goes.
void MunitionsLayer::onExit() {
  m_data.destoryInstance();
  ListenerEvent::dispatchCustomEvent(ListenerEvent::UPDATE_BACKPAGELAYER_PROPPAGEVIEW);
}

Widget& MunitionsLayer::tierPanel(MUNITIONS_LEVEL grade) const { return get(panelName(grade)); }

void MunitionsLayer::selectTab(MUNITIONS_TYPE tab) {
  // Set first, because a reply that comes later compares it to learn which tab is open.
  m_curMunitionsIndex = tab;
  m_tabs.select(static_cast<int>(tab));
  // The last two tabs have no open buttons, so they return before those are updated.
  if (tab == ACTIVITY) return reloadExchangeBox();
  if (tab == BLACKMARKET) return reloadBlackMarket();
  reloadCurTypeInfo();
  updateOpenBtnState();
}

// Shows the three tiers for the weapon or equipment tab and hides the panels of the other two
// tabs.
void MunitionsLayer::reloadCurTypeInfo() {
  for (const char* hidden : {"exchangeLeft_Panel", "exchangeRight_Panel", "blcakMarket_Panel"}) {
    get(hidden).setVisible(false);
  }
  get("bg_Image").setOpacity(kFullBackdrop);
  for (const MUNITIONS_LEVEL grade : kGrades) reloadTier(grade);
}

void MunitionsLayer::reloadTier(MUNITIONS_LEVEL grade) {
  Widget& panel = tierPanel(grade);
  panel.setVisible(true);
  // The looks are stored from low to high and grades start at 1, so `MIDDLE` takes entry 1.
  const TierLook& look = (boxKind() == EQUIP ? kEquipLooks : kWeaponLooks)[static_cast<int>(grade) - 1];
  panel.get<ImageView>("title_Image").setImage(look.title);
  panel.get<ImageView>("prop_Image").setImage(look.box);
  panel.get<Text>("desc_Text").setText(boxKind() == EQUIP ? kEquipText : kWeaponText);
  // Without a row for this grade the count keeps its old content, and `updateOpenBtnState` makes
  // the button unavailable.
  if (const ArsenalRow* box = m_data.rowOf(boxKind(), grade)) {
    reloadMoneyCell(&panel.get<ImageView>("moneyBg_Image"), panel.get("money_Text"), box->ItemId, box->Num);
  }
}

// Shows how many of an item the player holds, coloured by whether that covers `needed`. A null
// `icon` refreshes the number alone, which is enough after a box was opened.
void MunitionsLayer::reloadMoneyCell(ImageView* icon, Widget& count, ItemId item, int needed) const {
  if (icon) {
    // The cell is filled again with each change of tab, so the earlier picture has to be removed
    // or they would stack up.
    if (Node* earlier = icon->childByName(kCountIcon)) earlier->removeFromParent();
    auto& picture = icon->add<ImageView>(DataJsonHelper::getGoodsIconPathByItemId(item));
    picture.setName(kCountIcon);
    // Scaled by height: a picture 100 high in a strip 60 high gets 0.95 * 60 / 100 = 0.57.
    picture.setScale(kIconZoom * icon->contentSize().height / picture.contentSize().height);
    // Half the height serves for x as well, which puts the picture in a square at the left end of
    // the strip.
    picture.setPosition({icon->contentSize().height / 2, icon->contentSize().height / 2});
  }
  const int held = countHeld(item);
  // The caller must pass a text widget; the cast to a reference throws `std::bad_cast` for any
  // other.
  auto& text = dynamic_cast<Text&>(count);
  text.setText(std::to_string(held));
  // Holding exactly the needed number is enough and stays white.
  text.setTextColor(held >= needed ? kWhite : kShortColor);
}

// A tier can be opened when it has a row and the pack covers its price: with a price of 2, one box
// held leaves the button unavailable.
void MunitionsLayer::updateOpenBtnState() {
  for (const MUNITIONS_LEVEL grade : kGrades) {
    const ArsenalRow* box = m_data.rowOf(boxKind(), grade);
    tierPanel(grade).get<Button>("open_Button").setAvailable(box && countHeld(box->ItemId) >= box->Num);
  }
}

// Covers the tabs and the three open buttons, so the tab cannot change under a running show. It
// turns touch on whatever the player holds, which is why each unlock is followed by
// `updateOpenBtnState`.
void MunitionsLayer::setButtonTouchEnable(bool enable) {
  for (const char* tab : {"weapon_Image", "equip_Image", "other_Image", "blackMarket_Image"}) {
    get(tab).setTouchEnabled(enable);
  }
  for (const MUNITIONS_LEVEL grade : kGrades) tierPanel(grade).get("open_Button").setTouchEnabled(enable);
}

// Sends the request for the box of this grade on the current tab. The lock set here is lifted on
// one of two ways: in `failed`, or by the `unlock` of `onBoxOpened`.
void MunitionsLayer::openBox(MUNITIONS_LEVEL grade) {
  const ArsenalRow* found = m_data.rowOf(boxKind(), grade);
  if (!found) return;
  // A full bag would have no cell for what comes out.
  const GoodsType gained = boxKind() == EQUIP ? GoodsType::EQUIP : GoodsType::WEAPON;
  // An unknown bag size counts as 0, so the box is refused rather than opened without a known
  // place for its goods.
  if (PlayMgr::getInstance().getEquipNum(gained) >= Data::getInstance().getBoxNum(gained).value_or(0)) {
    return showError(gained == GoodsType::EQUIP ? ErrorCode::EquipBagFullForNew
                                                : ErrorCode::WeaponBagFullForNew);
  }
  // Copied, since the callbacks run later and `onExit` empties the lists that `found` points into.
  const ArsenalRow box = *found;
  // Locked before the request goes out, so that a second tap cannot send another one.
  setButtonTouchEnable(false);
  socketInit::create(
      OpenArsenalBox{box.Id}, *this,
      {.model =
           [box](const OpenArsenalBox::Reply& reply) {
             // The box was opened even if the reply names nothing that came out.
             PlayMgr& player = PlayMgr::getInstance();
             // The goods must be in the pack before the view part runs, because `onBoxOpened` and
             // `BoxShow` look them up there by id.
             if (reply.NewItem) player.addPackNum(*reply.NewItem);
             // The price is known by item, but the pack is reduced by the id of the stack, so the
             // stack is looked up first.
             if (const auto stack = DataHelper::getGoodsInfoByItemId(box.ItemId)) {
               player.subPackNum(stack->Id, box.Num);
             }
           },
       .view = [this, grade,
                box](const OpenArsenalBox::Reply& reply) { onBoxOpened(grade, box, reply.NewItem); },
       .failed =
           [this](const ReplyEnvelope&) {
             // After a failure no show follows that would unlock the screen, so it is done here.
             setButtonTouchEnable(true);
             updateOpenBtnState();
           }});
}

void MunitionsLayer::onBoxOpened(MUNITIONS_LEVEL grade, const ArsenalRow& box,
                                 const std::optional<PackRow>& goods) {
  Widget& panel = tierPanel(grade);
  // The boxes are already paid for, so the count is refreshed before the show begins and not at
  // its end.
  reloadMoneyCell(nullptr, panel.get("money_Text"), box.ItemId, box.Num);
  // Handed to the show as its last step, or called at once when there is no show.
  const auto unlock = [this] {
    setButtonTouchEnable(true);
    // After the touch is back on, so that a tier the player can no longer pay for is made
    // unavailable again.
    updateOpenBtnState();
  };
  // Without goods there is nothing to show, and the screen must not stay locked.
  if (!goods || !PlayMgr::getInstance().getEquipIdData(goods->Id)) return unlock();
  m_show.play(panel, box.ItemId, goods->Id, unlock);
}

// Swaps the tier panels for the exchange panels, then refreshes the goods and the button of each
// cell. It sets the visibility itself, so it may only run while its tab is open.
void MunitionsLayer::reloadExchangeBox() {
  for (const MUNITIONS_LEVEL grade : kGrades) tierPanel(grade).setVisible(false);
  get("blcakMarket_Panel").setVisible(false);
  for (const char* half : {"exchangeLeft_Panel", "exchangeRight_Panel"}) get(half).setVisible(true);
  get("bg_Image").setOpacity(kExchangeBackdrop);

  for (int place = 1; place <= kExchangeCells; ++place) {
    const ExchangeRow* row = tables().Exchange.find(place);
    if (!row) continue;
    Widget& cell = get(fmt::format("exchangeCell{}_Image", place));
    const bool boxes = DataHelper::reloadRewardPropCellType2(cell.get<ImageView>("fromCell1_Image"),
                                                             row->NeedItem, row->NeedNum);
    const bool silver = DataHelper::reloadRewardPropCellType2(cell.get<ImageView>("fromCell2_Image"),
                                                              item::kSilver, row->Silver);
    DataHelper::reloadRewardPropCellType2(cell.get<ImageView>("toCell_Image"), row->ExItem, row->ExNum, true);
    // Both halves of the price have to be covered, the boxes and the silver; one alone leaves the
    // button unavailable.
    cell.get<Button>("exchange_Button").setAvailable(boxes && silver);
  }
}

// This tab only switches panels and has no counts to refresh.
void MunitionsLayer::reloadBlackMarket() {
  for (const MUNITIONS_LEVEL grade : kGrades) tierPanel(grade).setVisible(false);
  for (const char* half : {"exchangeLeft_Panel", "exchangeRight_Panel"}) get(half).setVisible(false);
  get("bg_Image").setOpacity(kFullBackdrop);
  get("blcakMarket_Panel").setVisible(true);
}

// `row` is the number of the cell, which is also the key of its row in the `Exchange` table.
void MunitionsLayer::exchange(int row) {
  socketInit::create(ExchangeBoxes{row}, *this,
                     {.model =
                          [](const ExchangeBoxes::Reply& reply) {
                            GameMgr::showAlertBar("兑换成功！");
                            PlayMgr::getInstance().addPackWeaponOrEquipBox(reply.NewItems);
                            // The patch names the silver balance alone; it is stored before
                            // `updateMoney` refreshes the display.
                            Data::getInstance().setUserData(UserPatch{.Coin = reply.Coin});
                            IndexHelper::updateMoney();
                          },
                      .view =
                          [this](const ExchangeBoxes::Reply&) {
                            // The player may have changed tabs before the reply came. Reloading
                            // then would bring the exchange panels up over the other tab.
                            if (m_curMunitionsIndex == ACTIVITY) reloadExchangeBox();
                          }});
}

// The first "effectOver" of the high tier's landing ends the three landings and starts the idle lights.
void MunitionsLayer::onFrameEvent(const std::string& name) {
  // A later "effectOver" must not pass, or a second set of loops would run beside the first.
  if (name != "effectOver" || m_idleStarted) return;
  m_idleStarted = true;
  for (const MUNITIONS_LEVEL grade : kGrades) {
    // The landing effects are not needed again. They are searched by name, and one that is not
    // there is passed over.
    if (Node* effect = layout().root().findByName(effectName(grade))) effect->removeFromParent();
  }
  // The loop runs on the panel itself, so the reference it holds lives as long as the loop. A
  // sweep takes 0.4 seconds and is over well before the next one 4 seconds later.
  const auto sweepForever = [this](MUNITIONS_LEVEL grade) {
    Widget& panel = tierPanel(grade);
    panel.runAction(
        act::forever(act::sequence(act::call([&panel] { BoxShow::sweep(panel); }), act::delay(kSweepPause))));
  };
  sweepForever(LOWER);
  // The middle tier starts 2.3 seconds after the low one, so the two lights alternate instead of
  // running together.
  after(kMiddleSweepDelay, [sweepForever] { sweepForever(MIDDLE); });
  // The high tier gets no sweeping light here, only the flicker: first after 4 seconds, then every
  // 2.3.
  after(kHighFlickerDelay, [this] {
    Widget& panel = tierPanel(HIGHER);
    panel.runAction(act::forever(
        act::sequence(act::call([&panel] { BoxShow::flicker(panel); }), act::delay(kHighFlickerPeriod))));
  });
}

// Runs once the panels have landed and, at either of two guide steps, records the open button of a
// tier for the guide to point at.
void MunitionsLayer::checkGuide() {
  const auto pointAtBox = [this](int grade) {
    // Grades count from 1, and 0 or less means there is no box to point at.
    if (grade <= 0) return;
    WidgetPosAndSizeList::record(GuideTarget::MUNITIONS_OPEN_BTN,
                                 tierPanel(kGrades[grade - 1]).get("open_Button"));
  };
  if (GuideConfig::isAt(Guide::OPEN_MUNITIONS_WEAPON, 5)) {
    const int grade = DataHelper::checkIfWeaponBox();
    pointAtBox(grade);
    // The step is released only when there is a box to open; without one nothing was recorded
    // above.
    if (grade > 0) GuideConfig::release({{Guide::OPEN_MUNITIONS_WEAPON, 5}});
  }
  if (GuideConfig::isAt(Guide::OPEN_MUNITIONS_EQUIP, 5)) {
    pointAtBox(DataHelper::checkIfEquipBox());
    GuideConfig::release({{Guide::OPEN_MUNITIONS_EQUIP, 5}});
  }
}

}  // namespace dusk
