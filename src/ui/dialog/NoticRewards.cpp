/*
 * Builds the two reward dialogs. Both copy model cells through RewardCells and let showRewards
 * choose between a centred row and a scrolling list. fillPlainReward does this at once, while
 * fillReward stores the work in m_callBackFunc, which playLightCircle runs when the heading's
 * animation ends. So fillReward has to come before the intro, or the dialog would get neither its
 * rewards nor working buttons.
 */
#include "core/effects/ActionUtil.h"
#include "engine/action/Actions.h"
#include "engine/widget/Widgets.h"
#include "player/DataJsonHelper.h"
#include "ui/cells/GoodsCells.h"
#include "ui/dialog/NoticDialog.h"

namespace dusk {
namespace {

constexpr float kListGap = 5;
constexpr const char* kRowSpacer = "     ";
constexpr float kPlainRowLift = 20;

constexpr const char* kLightSheet = "interface/actionFile/rewardEffectSheet.plist";
constexpr int kLightFrames = 16;
constexpr Seconds kLightFrameTime = 0.04;
constexpr Seconds kStarDelay = 0.4;
constexpr Seconds kLightPause = 3;
constexpr int kLightZ = 9;
constexpr int kStarZ = 11;

// Where the heading stands, from the middle of the panel's top edge.
constexpr Vec2 kHeadingOffset{-5, -180};

bool isWeapon(ItemId item) { return DataJsonHelper::getGoodsTypeByItemId(item) == GoodsType::WEAPON; }

// The hidden models of a reward layout, and what turns a copy of one into an entry's cell.
struct RewardCells {
  Widget& model;
  Widget& weaponModel;
  std::function<void(Widget& cell, const RewardEntry&)> fill;

  Widget& modelOf(const RewardEntry& entry) const { return isWeapon(entry.ItemId) ? weaponModel : model; }

  Owned<Widget> cellOf(const RewardEntry& entry) const {
    // Null, and so no cell, for an id of 0 or below that is not a currency; showRewards tests for
    // it.
    if (!isCurrency(entry.ItemId) && raw(entry.ItemId) <= 0) return nullptr;
    auto cell = clone(modelOf(entry));
    fill(*cell, entry);
    return cell;
  }
};

// The cells stand in a centred row if they fit the list, and scroll in it otherwise.
void showRewards(Layout& layout, const RewardDelta& rewards, const RewardCells& cells, float lift) {
  auto& list = layout.get<ListView>("reward_ListView");
  // Starts one gap short because n cells have n - 1 gaps: three cells 100 wide give -5 + 3 * 105 =
  // 310. Entries that yield no cell are counted too. No rewards at all give -5 and take the row
  // branch.
  float width = -kListGap;
  for (const auto& entry : rewards) width += cells.modelOf(entry).contentSize().width + kListGap;
  if (width > list.contentSize().width) {
    for (const auto& entry : rewards)
      if (auto cell = cells.cellOf(entry)) list.pushBack(std::move(cell));
    return;
  }

  list.setVisible(false);
  auto& row = layout.add<RichText>();
  row.setName("reward_Row");
  row.setPosition(layout.contentSize().center() + Vec2{0, lift});
  for (const auto& entry : rewards) {
    if (auto cell = cells.cellOf(entry)) row.addNode(std::move(cell));
    // Addresses are compared because two entries may hold the same item and number. The last one
    // gets no spacer.
    if (&entry != &rewards.back()) row.addText(kRowSpacer, {});
  }
}

void addLight(Widget& cell, bool isWide) {
  auto& stars = cell.addChild(make<Layout>("StarEffectType2.csb"), kStarZ);
  stars.setPosition(cell.contentSize().center());
  // Hidden until the first twinkle. Without a sprite no action runs, and they stay hidden.
  stars.setVisible(false);
  const auto twinkle = [&stars] {
    stars.setVisible(true);
    stars.timeline().play();
  };

  auto [sprite, animation] = ActionUtil::createAnimSpAndAnimAct(kLightSheet, "rewardEffect%d_actionFile.png",
                                                                kLightFrames, kLightFrameTime);
  if (!sprite) return;
  auto& light = cell.addChild(std::move(sprite), kLightZ);
  light.setPosition(cell.contentSize().center());
  light.setScale(isWide ? 2.5f : 2, 2);
  // One round is 16 * 0.04 = 0.64 s of light, with the stars starting at 0.4 s, and then 3 s of
  // rest.
  light.runAction(act::forever(
      act::sequence(act::spawn(animation(), act::after(kStarDelay, twinkle)), act::delay(kLightPause))));
}

void loopEffect(Widget& panel, std::string_view name) {
  auto& effect = panel.get<Layout>(name);
  effect.setVisible(true);
  effect.timeline().play(Play::Loop);
}

}  // namespace

void NoticDialog::playLightCircle() {
  loopEffect(m_panelRoot, "ProjectNode_LightCircle");
  auto& heading = m_panelRoot.add<ImageView>("Text_getReward_noticLayer.png");
  const Size panel = m_panelRoot.contentSize();
  heading.setAnchor({0.5f, 0});
  // The anchor is the heading's bottom middle: a panel of 600 by 400 puts it at 300 - 5 = 295 and
  // 400 - 180 = 220.
  heading.setPosition(Vec2{panel.width / 2, panel.height} + kHeadingOffset);
  heading.setScale(0.27f);
  // The heading grows past full size and settles, and after 0.1 + 0.16 + 0.08 = 0.34 s the call
  // starts the other effects and builds the content.
  heading.runAction(
      act::sequence(act::delay(0.1), act::scaleTo(0.16, 1.3f), act::scaleTo(0.08, 1), act::call([this] {
                      loopEffect(m_panelRoot, "ProjectNode_LightLine");
                      loopEffect(m_panelRoot, "ProjectNode_StarEffect");
                      if (m_callBackFunc) m_callBackFunc();
                    })));
}

void NoticDialog::fillReward(const RewardDelta& rewards, const NoticAnswers<>& answers) {
  // Holds copies of the rewards and answers because it runs after this method has returned.
  m_callBackFunc = [this, rewards, answers] {
    wireButtons(answers);
    const auto fill = [](Widget& cell, const RewardEntry& entry) {
      addLight(cell, isWeapon(entry.ItemId));
      DataHelper::reloadRewardCell(cell.get<ImageView>("ModelCell_Image"), entry.ItemId, entry.Num);
    };
    showRewards(m_layout, rewards,
                {m_panelRoot.get("equipModelCellBg_Image"), m_panelRoot.get("weaponModelCellBg_Image"), fill},
                0);
  };
}

void NoticDialog::fillPlainReward(NoticRewardHeading heading, const RewardDelta& rewards,
                                  const NoticAnswers<>& answers) {
  wireButtons(answers);
  m_panelRoot.get("get_Image").setVisible(heading == NoticRewardHeading::Gained);
  m_panelRoot.get("reward_Image").setVisible(heading == NoticRewardHeading::Reward);
  const auto fill = [](Widget& cell, const RewardEntry& entry) {
    // The model is itself the image here, not a frame around one as in fillReward. A model of
    // another type would make the cast throw std::bad_cast.
    DataHelper::reloadRewardCell(dynamic_cast<ImageView&>(cell), entry.ItemId, entry.Num);
  };
  showRewards(
      m_layout, rewards,
      {m_panelRoot.get("rewardModelCell_Image"), m_panelRoot.get("rewardWeaponModelCell_Image"), fill},
      kPlainRowLift);
}

}  // namespace dusk
