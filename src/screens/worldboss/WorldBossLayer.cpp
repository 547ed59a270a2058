/*
 * Builds one page for each boss from the server's reply, sorted by id, and keeps page and row at
 * the same index from then on. The constructor fills the pages, onEnter adds the figures and
 * starts the countdown, and tick opens sign-up when it ends. A sign-up swaps that page's button
 * for the challenge, which enters the boss's stage. One countdown, m_remainTime, serves all pages.
 */
#include "screens/worldboss/WorldBossLayer.h"

#include <fmt/format.h>

#include "core/figures/Skeletons.h"
#include "core/figures/SpineConfig.h"
#include "core/global/Timers.h"
#include "core/loading/LoadingMgr.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/widget/Button.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/PageView.h"
#include "engine/widget/Text.h"
#include "hub/stage/StageEntry.h"
#include "player/DataHelper.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "player/items/DisplayTexts.h"
#include "ui/cells/GoodsCells.h"
#include "ui/text/PageIndexWidget.h"

namespace dusk {
namespace {

constexpr int kNamesShown = 3;
constexpr Seconds kTick = 1;
constexpr Seconds kFigureStagger = 0.2;
constexpr Vec2 kFigurePlace{300, 320};
constexpr float kDotsLift = 15;
constexpr float kPressZoom = -0.05f;

const WordBossRow* bossRow(int id) { return tables().WordBoss.find(id); }

void setTextImage(Widget& button, const char* image) { button.get<ImageView>("text_Image").setImage(image); }

// Brightness and touch change together, so a dark button takes no taps.
void setLive(Widget& button, bool live) {
  button.setBright(live);
  button.setTouchEnabled(live);
}

}  // namespace

WorldBossLayer::WorldBossLayer(const GetWorldBosses::Reply& reply)
    : FeatureScreen(FullScreen{
          .name = "WorldBossLayer", .layout = "WorldBossLayer.csb", .title = "Pic_title_worldBoss.png"}),
      m_worldBossDataArray(reply.List),
      m_remainTime(reply.RemainTime) {
  // Sorting has to come before the band search and the page loop, since both turn a place in this
  // array into a page number.
  std::ranges::sort(m_worldBossDataArray, {}, &WorldBossRow::Id);
  const int level = PlayMgr::getInstance().getPlayerLv();
  const auto inBand = std::ranges::find_if(m_worldBossDataArray, [level](const WorldBossRow& row) {
    const WordBossRow* boss = bossRow(row.Id);
    return boss && boss->MinLv <= level && level <= boss->MaxLv;
  });
  // m_scollToPage counts from 1, as the dots do, while the view counts from 0. A match in the
  // second row gives 2 and the view jumps to 1. If no band holds the level, it stays at 1, the
  // first page.
  if (inBand != m_worldBossDataArray.end())
    m_scollToPage = static_cast<int>(inBand - m_worldBossDataArray.begin()) + 1;

  auto& view = get<PageView>("content_PageView");
  view.setTurnThreshold(100);
  for (const WorldBossRow& row : m_worldBossDataArray) {
    auto& each = view.pushBack(clone(get<ImageView>("worldBossModelCell_Image")));
    each.setVisible(true);
    fillPage(each, row);
  }
  view.refresh();
  // Everything below needs at least one page to work on.
  if (m_worldBossDataArray.empty()) return;
  view.jumpToPage(m_scollToPage - 1);
  // Only the page on show gets sliding panels here; onClosing adds those of another page if the
  // player has turned to it.
  ImageView& start = page(m_scollToPage - 1);
  addSlidingPanel(start.get("dropBg_Image"), Side::Bottom);
  addSlidingPanel(start.get("rightBg_Image"), Side::Right);
  if (m_worldBossDataArray.size() > 1) {
    auto dots = PageIndexWidget::createPageIndexWithNum(static_cast<int>(m_worldBossDataArray.size()), 3);
    dots->setPosition({layout().root().contentSize().width / 2, kDotsLift});
    dots->setPageIndexState(m_scollToPage);
    m_pageIndex = &layout().root().addChild(std::move(dots));
    view.onTurn([this](int index) {
      // The view's index starts at 0 and the dots' at 1.
      if (m_pageIndex) m_pageIndex->setPageIndexState(index + 1);
    });
  }
}

ImageView& WorldBossLayer::page(int index) const {
  return *get<PageView>("content_PageView").item<ImageView>(index);
}

// `row` must be an element of m_worldBossDataArray itself and not a copy, because its index is
// worked out from its address. A boss without a table row leaves the page as the layout has it,
// with no button wired.
void WorldBossLayer::fillPage(ImageView& each, const WorldBossRow& row) {
  const WordBossRow* boss = bossRow(row.Id);
  if (!boss) return;
  each.get<Text>("suitLevel_Text").setText(fmt::format("{}-{}", boss->MinLv, boss->MaxLv));
  const DataHelper::DropPreview preview = DataHelper::getDropArrayAndMonsterInfoByCopyId(boss->CopyId);
  if (preview.monster) each.get<Text>("bossName_Text").setText(preview.monster->Name);
  showNames(each, row);

  int cell = 0;
  for (const RewardEntry& drop : preview.drops) {
    // A weapon has a cell of its own and does not use up a number: the drops weapon, A, B go to
    // rewardWeapon_Image, rewardCell1_Image and rewardCell2_Image. Drops for which the page has no
    // cell are passed over.
    const bool weapon = DataJsonHelper::getGoodsTypeByItemId(drop.ItemId) == GoodsType::WEAPON;
    auto* target = weapon ? each.find<ImageView>("rewardWeapon_Image")
                          : each.find<ImageView>(fmt::format("rewardCell{}_Image", ++cell));
    if (target) DataHelper::reloadRewardCell(*target, drop.ItemId, drop.Num);
  }

  auto& signUpButton = each.get<Button>("signUp_Button");
  auto& challengeButton = each.get<Button>("challenge_Button");
  for (Button* button : {&signUpButton, &challengeButton}) {
    button->setTag(row.Id);
    button->setTouchEnabled(true);
    button->setZoomScale(kPressZoom);
  }
  const int index = static_cast<int>(&row - m_worldBossDataArray.data());
  // The handlers capture an index and an id rather than the row, so they look up its current
  // contents when tapped.
  signUpButton.onTap([this, index] { signUp(index); });
  challengeButton.onTap([this, id = row.Id] { challenge(id); });
  challengeButton.setVisible(false);

  Widget& count = each.get("count_Image");
  // Three cases follow. While the countdown runs, sign-up is dark on every page. After it, a row
  // with Battle 1 shows the challenge instead, dark if its State is 1. Any other row keeps the
  // sign-up button.
  count.setVisible(m_remainTime > 0);
  if (m_remainTime > 0) {
    each.get<Text>("countDown_Text").setText(DataHelper::getTimeFormat3(m_remainTime));
    setLive(signUpButton, false);
    setTextImage(signUpButton, "Text_signUpDark_worldBoss.png");
  } else if (row.Battle == 1) {
    signUpButton.setVisible(false);
    challengeButton.setVisible(true);
    if (row.State == 1) {
      setLive(challengeButton, false);
      setTextImage(challengeButton, "Text_challengeDark_worldBoss.png");
    }
  }
}

// Also runs after a sign-up reply, so it sets the visibility of every line both ways: with two
// names the third line is hidden, and it comes back when a third name arrives.
void WorldBossLayer::showNames(ImageView& each, const WorldBossRow& row) {
  for (int place = 1; place <= kNamesShown; ++place) {
    auto& text = each.get<Text>(fmt::format("name{}_Text", place));
    const bool shown = place <= std::ssize(row.UserList);
    text.setVisible(shown);
    if (shown) text.setText(fmt::format("{}.{}", place, row.UserList[place - 1].Name));
  }
  // An empty list says so, rather than leaving the panel blank under its heading.
  each.get<Text>("noSignUp_Text").setVisible(row.UserList.empty());
}

void WorldBossLayer::onEnter() {
  for (int index = 0; index < std::ssize(m_worldBossDataArray); ++index) {
    const WordBossRow* boss = bossRow(m_worldBossDataArray[index].Id);
    if (!boss) continue;
    // Spreads the building of the figures over time: the first is due at once, the second after
    // 0.2 seconds, the third after 0.4. The monster is looked up again when the delay ends, so
    // only the copy id has to be kept.
    after(kFigureStagger * index, [this, index, copyId = boss->CopyId] {
      const MonsterRow* monster = DataHelper::getDropArrayAndMonsterInfoByCopyId(copyId).monster;
      // A copy without a monster falls back to path id 0, and a figure without a config is drawn
      // at scale 1.
      const int pathId = monster ? monster->PathId : 0;
      const std::string path = UiHelperMgr::getWorldBossSmallMonster(pathId);
      const auto config = WorldBossSpineConfig(pathId);
      auto figure =
          UiHelperMgr::createSpineSkeleton(path + ".json", path + ".atlas", config ? config->scale : 1);
      figure->setPosition(kFigurePlace);
      figure->setAnimation(1, "idle", true);
      page(index).addChild(std::move(figure));
    });
  }
  if (m_remainTime > 0)
    schedule(
        *this, [this] { tick(); }, kTick);
  Data& data = Data::getInstance();
  // Records this screen as the one to return to, each time it is entered.
  data.LastOpenLayer = ReturnScreen::worldBoss;
  data.LastOpenLayerStatus = true;
}

void WorldBossLayer::onClosing() {
  if (m_worldBossDataArray.empty()) return;
  const int shown = get<PageView>("content_PageView").currentPage();
  // The start page's panels were registered by the constructor; adding them again would register
  // them twice.
  if (shown == m_scollToPage - 1) return;
  ImageView& current = page(shown);
  addSlidingPanel(current.get("dropBg_Image"), Side::Bottom);
  addSlidingPanel(current.get("rightBg_Image"), Side::Right);
}

void WorldBossLayer::onCleanup() {
  // The delay hangs on the scene, since this screen is being cleaned up and can't carry a timer of
  // its own.
  if (Node* scene = Data::getInstance().mScene.get())
    performWithDelay(
        *scene, [] { LoadingMgr::removeSpineMonster(); }, 0.01);
}

void WorldBossLayer::tick() {
  // The schedule is not cancelled at zero, so later ticks end here and don't touch the buttons
  // again.
  if (m_remainTime <= 0) return;
  --m_remainTime;
  for (int index = 0; index < std::ssize(m_worldBossDataArray); ++index) {
    ImageView& each = page(index);
    each.get<Text>("countDown_Text").setText(DataHelper::getTimeFormat3(m_remainTime));
    // On the tick from 1 to 0 the loop goes on to hide the countdown and open sign-up on every
    // page.
    if (m_remainTime > 0) continue;
    each.get("count_Image").setVisible(false);
    auto& signUpButton = each.get<Button>("signUp_Button");
    setLive(signUpButton, true);
    setTextImage(signUpButton, "Text_signUp_worldBoss.png");
  }
}

void WorldBossLayer::signUp(int index) {
  const int id = m_worldBossDataArray.at(index).Id;
  // Stores the names before drawing them, so that the row and its page agree. It uses `this`
  // unguarded, so whoever calls it must know that the screen is still there.
  const auto refresh = [this, index](const std::vector<SignedUpPlayer>& names) {
    m_worldBossDataArray.at(index).UserList = names;
    showNames(page(index), m_worldBossDataArray.at(index));
  };
  socketInit::create(SignUpForBoss{id}, *this,
                     {.view =
                          [this, index, refresh](const SignUpForBoss::Reply& reply) {
                            ImageView& each = page(index);
                            each.get("signUp_Button").setVisible(false);
                            auto& challengeButton = each.get("challenge_Button");
                            challengeButton.setVisible(true);
                            challengeButton.setTouchEnabled(true);
                            // Keeps the row in step with the page, which now shows the challenge
                            // button.
                            m_worldBossDataArray.at(index).Battle = 1;
                            refresh(reply.UserList);
                          },
                      .failed =
                          [screen = Handle(this), refresh](const ReplyEnvelope& reply) {
                            // A failed sign-up may still bring the current names, and then the
                            // list is refreshed while the buttons stay as they are. The handle is
                            // tested first because `refresh` works on the screen.
                            if (!screen || reply.P.isNull() || reply.P["UserList"].isNull()) return;
                            refresh(wire::decode<SignUpForBoss::Reply>(reply.P).UserList);
                          }});
}

void WorldBossLayer::challenge(int bossId) {
  const WordBossRow* boss = bossRow(bossId);
  // The boss's id travels in the City field, beside the copy id that names the stage.
  if (boss) enterStage({.CopyId = boss->CopyId, .Step = BattleEntry::WorldBoss, .City = bossId});
}

}  // namespace dusk
