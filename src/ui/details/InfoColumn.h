#pragma once

#include <functional>
#include <optional>

#include "engine/base/Handle.h"
#include "engine/scene/Owned.h"
#include "ui/details/AttributeStyles.h"
#include "ui/text/TextRun.h"

namespace dusk {

class Button;
class ImageView;
class ListView;
class Widget;

// A column of the item popup: a header over a list of rows. It hangs from its position and grows downwards
// with every row until it reaches its caps; from then on the list scrolls. Rows are only ever appended.
class InfoColumn {
 public:
  using Arrow = BackpageHelper::COMPARE_TAG;

  struct Caps {
    float background = 570;
    float list = 460;
  };

  struct BaseRow {
    int startLevel = 0;
    std::optional<int> power;  // reads "无" when absent
    Arrow levelArrow = Arrow::EQUAL;
    Arrow powerArrow = Arrow::EQUAL;
  };

  // `root` holds the models of the rows.
  InfoColumn(Widget& root, std::string_view name);

  void reloadBaseInfo(bool isWorn, std::string_view name, int level, bool hideBackground = false);
  // Without a power the row shows its "none" picture.
  void addMilPower(std::optional<int> power);
  void addBaseProperty(const BaseRow& base);
  // `key` goes through ATTR_NAME.
  void addPropertyTitle(std::string_view key = "attr",
                        const BackpageHelper::TitleStyle& style = BackpageHelper::ATTR_COLOR::attr_cDefault);
  void addProperInfo(const TextRun& name, const TextRun& value = {}, Arrow arrow = Arrow::EQUAL);
  void addSkillDesc(std::string_view text);

  // The same two as rows that a tap locks and frees in turn. They start free; the caller keeps the state.
  // With `playEffect` the lock effect plays over the new row.
  void addProperInfoType2(const TextRun& name, const TextRun& value, std::function<void()> onToggle,
                          bool playEffect = false);
  void addSkillDescType2(std::string_view text, std::function<void()> onToggle, bool playEffect = false);

  // Each shows the close button and the other, of those that are given a callback, and answers the other.
  Button& addShowCloseAndEquipBtn(std::function<void()> onClose, std::function<void()> onEquip);
  Button& addShowCloseAndUnEquipBtn(std::function<void()> onClose, std::function<void()> onUnEquip);

  void setMaxInfoBgAndListViewHeight(Caps caps) { m_caps = caps; }
  // Grows to the background's cap at once.
  void setMaxInfoBgHeight();

  // These two are for placing, hiding and restyling.
  ImageView& background() const { return *m_infoBg; }
  Widget& header() const { return *m_baseInfo; }

 private:
  Owned<Widget> newRow(std::string_view model) const;
  Widget& append(Owned<Widget> row);
  void grow(float height);
  Button& showButtons(std::string_view name, std::function<void()> onClose, std::function<void()> onOther);

  Handle<Widget> m_rootPanel;
  Handle<ImageView> m_infoBg;
  Handle<Widget> m_baseInfo;
  Handle<ListView> m_attrListView;
  Caps m_caps;
};

}  // namespace dusk
