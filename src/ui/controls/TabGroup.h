#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"

namespace dusk {

class ImageView;
class Widget;

// A row of tabs of which one is lit. It draws the tabs, shows the lit one's panel and reports taps; whether a
// tap selects is up to its screen, of which it is a member. Tabs are known by the screen's own ids.
class TabGroup {
 public:
  struct Tab {
    int id = 0;
    std::string button;  // names in the layout
    std::string panel;   // may be empty
    // For a tab that is lettered by a picture: that child's name and its two frames.
    std::string caption;
    std::string lightCaption;
    std::string darkCaption;
  };

  struct Look {
    std::string light;
    std::string dark;
    // Where a lit tab stands taller than the others; otherwise tabs keep the layout's size.
    std::optional<Size> lightSize;
    std::optional<Size> darkSize;
    bool keepsLowerEdge;  // a resized tab grows upwards only; false when left out
  };

  // `onTap` hears of taps on every tab but the lit one.
  TabGroup(Widget& root, const std::vector<Tab>& tabs, std::function<void(int id)> onTap,
           Look look = {"Pic_btnLight_common.png", "Pic_btnDark_common.png"});
  TabGroup(const TabGroup&) = delete;

  void select(int id);
  int selected() const { return m_selected; }

 private:
  struct Entry {
    Tab tab;
    Handle<ImageView> button;
    Handle<Widget> panel;
    float bottom = 0;  // of the button, as the layout placed it
  };

  void draw(const Entry& entry, bool isLit) const;

  std::vector<Entry> m_entries;
  Look m_look;
  int m_selected = 0;
};

}  // namespace dusk
