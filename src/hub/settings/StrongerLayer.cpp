/*
 * Shows four tabs of advice, driven by constant tables that pair each tip with the feature it
 * leads to. The constructor opens the first tab; selectTab redraws all four tabs and shows the
 * chosen list, which it has `fill` build on the first visit. A tip's button removes the window and
 * jumps to the feature.
 */
#include "hub/settings/StrongerLayer.h"

#include <fmt/format.h>

#include <span>

#include "engine/widget/Widgets.h"
#include "hub/navigation/NavigationMgr.h"

namespace dusk {
namespace {

// One row of a list: its title picture, the feature its button opens and the text.
struct Tip {
  const char* TitlePath;
  FuncType Id;
  const char* Desc;
};

constexpr const char* kTask = "Text_task_strongerLayer.png";
constexpr const char* kStages = "Pic_instance_strongerLayer.png";

constexpr Tip NEED_STRONGER[] = {
    {"Text_forge_strongerLayer.png", FuncType::Recast, "升级武器和装备，可以大幅提升它们的属性。"},
    {"Text_part_strongerLayer.png", FuncType::Part, "给武器装配零件，射得更快、更准、更狠。"},
    {"Pic_theTitle_strongerLayer.png", FuncType::Title, "佩戴称号，可以提升主角的属性。"},
    {"Text_skill_strongerLayer.png", FuncType::Skill, "携带高等级的技能，战斗会轻松很多。"},
    {"Text_vip_strongerLayer.png", FuncType::Vip, "提升VIP等级，可以增加生命和伤害。"}};
constexpr Tip NEED_SILVER[] = {
    {kTask, FuncType::Task, "完成日常任务和寻宝任务，可以获得银币。"},
    {"Text_shop_strongerLayer.png", FuncType::Shop, "在商店里可以用金币购买银币。"},
    {kStages, FuncType::Point, "关卡里的敌人会掉落银币。"},
    {"Text_sell_strongerLayer.png", FuncType::Pack, "出售低级的装备和武器，可以换得银币。"}};
constexpr Tip NEED_GRADEUP[] = {{kTask, FuncType::Task, "完成日常任务和寻宝任务，可以获得大量经验。"},
                                {kStages, FuncType::Point, "在关卡里消灭敌人，可以获得经验。"}};
constexpr Tip NEED_EQUIP[] = {
    {"Text_munitions_strongerLayer.png", FuncType::Arsenal, "军火库的箱子能开出顶级的装备和武器。"},
    {kStages, FuncType::Point, "关卡里的敌人会掉落装备和武器。"},
    {kTask, FuncType::Task, "完成缉拿首领的任务，可以获得武器和装备。"}};

// Ties a tab's widget name to the name of its list, the middle part of its label pictures and its
// tips. The span doesn't own the tips; it views the constant arrays above.
struct Tab {
  const char* image;
  const char* list;
  const char* label;
  std::span<const Tip> tips;
};
// The position in this array is the index that selectTab and `fill` take.
constexpr Tab kTabs[] = {{"needStronger_Image", "stronger_ListView", "NeedStronger", NEED_STRONGER},
                         {"needSilver_Image", "needSilver_ListView", "NeedSilver", NEED_SILVER},
                         {"needUpgrade_Image", "needGradeUp_ListView", "NeedGradeUp", NEED_GRADEUP},
                         {"needEquip_Image", "needEquip_ListView", "NeedEquip", NEED_EQUIP}};

constexpr Size kLightTab{122, 70};
constexpr Size kDarkTab{123, 56};
constexpr Vec2 kLightLabelLift{0, 5};

void drawTab(ImageView& image, const Tab& tab, bool light) {
  image.setImage(light ? "Pic_btnLight_common.png" : "Pic_btnDark_common.png");
  image.setFixedSize(light ? kLightTab : kDarkTab);
  // The lit tab is larger and is drawn above its neighbours.
  image.setZOrder(light ? 1 : 0);
  auto& label = image.get<ImageView>("text_Image");
  // A lit "NeedSilver" gives "Text_lightNeedSilver_strongerLayer.png".
  label.setImage(fmt::format("Text_{}{}_strongerLayer.png", light ? "light" : "dark", tab.label));
  // Needs the size set above: a lit tab of 122 by 70 has its centre at (61, 35), so the label goes
  // to (61, 40).
  label.setPosition(image.contentSize().center() + (light ? kLightLabelLift : Vec2{0, 0}));
}

}  // namespace

StrongerLayer::StrongerLayer()
    : FeatureScreen(PopupWindow{
          .name = "StrongerLayer", .layout = "StrongerLayer.csb", .closeButton = "close_Button"}) {
  for (std::size_t i = 0; i < std::size(kTabs); ++i) onTap(kTabs[i].image, [this, i] { selectTab(i); });
  selectTab(0);
}

void StrongerLayer::selectTab(std::size_t selected) {
  // Every tab is redrawn, so the previous choice needn't be remembered.
  for (std::size_t i = 0; i < std::size(kTabs); ++i) {
    drawTab(get<ImageView>(kTabs[i].image), kTabs[i], i == selected);
    get(kTabs[i].list).setVisible(i == selected);
  }
  auto& list = get<ListView>(kTabs[selected].list);
  // A list that has been filled keeps its cells, so coming back to a tab adds no duplicates.
  if (list.itemCount() == 0) fill(list, selected);
}

void StrongerLayer::fill(ListView& list, std::size_t tab) {
  for (const Tip& tip : kTabs[tab].tips) {
    // Each cell is a copy of one template in the layout and gets a name of its own.
    Widget& cell = list.pushBack(clone(get("modelcell_Image")));
    cell.setName("tip_Image");
    cell.get<ImageView>("info_Image").setImage(tip.TitlePath);
    cell.get<Text>("desc_Text").setText(tip.Desc);
    cell.get("go_Button").onTap([this, id = tip.Id] {
      removeFromParent();
      NavigationMgr::getInstance().jumpToLayer(id);
    });
  }
}

}  // namespace dusk
