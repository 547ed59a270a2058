#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/GameMgr.h"
#include "core/overlay/ShieldLayer.h"
#include "engine/layout/Layout.h"
#include "ui/screen/Slide.h"

namespace dusk {

// A panel of the layout that slides in as the screen opens, and out again as it closes.
struct SlidingPanel {
  std::string name;
  Side side = Side::Right;
  Seconds delay = 0;              // before it slides in
  Seconds duration = kSlideTime;  // 0 stands still on the way in
  std::optional<Side> leavesTo;   // where it goes when the screen closes; where it came from if not said
  std::optional<float>
      leavesBy;  // a share of its own size that it moves by as it goes; off the screen if not said
};

// A screen that fills the window, under a title bar.
struct FullScreen {
  std::string name;    // of the class; the tutorial and the navigator find the screen by it
  std::string layout;  // "ShopLayer.csb"
  std::string title;   // the frame in the title bar
  std::vector<SlidingPanel> panels;
  std::vector<std::string> sheets;                      // held while the screen is open
  std::string background = GameMgr::kCommonBackground;  // empty for none
  int dim = ShieldLayer::kScreenDim;
  Seconds removeDelay = 0.21;  // from the close to the removal
  bool single = false;         // replaces an open screen of the same name
  bool slidesIn = true;        // else it is simply there
};

// A window that pops up over whatever is open.
struct PopupWindow {
  std::string name;
  std::string layout;
  std::string closeButton;  // a widget of the layout; empty for none
  std::vector<std::string> sheets;
  bool dimCloses = false;  // a tap beside the window closes it
  bool keepsHubVisible = false;
  bool single = false;
  bool popsIn = true;   // else it is simply there
  bool popsOut = true;  // else it goes at once
};

// The shell of every screen that the hub opens: dim, background, layout, title bar, the way in and the way
// out. A screen describes itself and binds its widgets, and keeps its parsed data as members:
//
//   MailLayer::MailLayer(const GetMails::Reply& reply)
//       : FeatureScreen(FullScreen{.name = "MailLayer",
//                                  .layout = "MailLayer.csb",
//                                  .title = "Pic_title_mail.png",
//                                  .panels = {{"left_Panel", Side::Left}, {"right_Panel", Side::Right}}}),
//         m_mails(reply) {
//     onTap("get_Button", [this] { claim(); });
//   }
//
// Until it enters the scene every panel stands in its place, so a constructor may measure them. The hooks of
// Node are the screen's own to override. One that others must reach also derives from CurrentInstance.
class FeatureScreen : public Node {
 public:
  // Slides or pops out, then leaves the scene. It takes no more touches, and a second call does nothing.
  void close();
  bool isClosing() const { return m_closing; }

  Layout& layout() const { return *m_layout; }
  template <class T = Widget>
  T& get(std::string_view name) const {
    return m_layout->get<T>(name);
  }

 protected:
  explicit FeatureScreen(FullScreen spec);
  explicit FeatureScreen(PopupWindow spec);

  void onTap(std::string_view widget, std::function<void()> callback) const;
  void setText(std::string_view widget, std::string_view text) const;
  // A timer that ends with the screen, and stays silent once it is closing.
  void after(Seconds delay, std::function<void()> callback);
  // Lets a node that has no name of its own in the layout slide with the others. It must be in its place.
  void addSlidingPanel(Node& panel, Side side, Seconds delay = 0, Seconds duration = kSlideTime,
                       std::optional<Side> leavesTo = {}, std::optional<float> leavesBy = {});

  // The title bar's return button, or a window's close button and dim.
  virtual void onBack() { close(); }
  // The panels have arrived.
  virtual void onOpened() {}
  // The way out begins.
  virtual void onClosing() {}
  // The screen has left by `close`, and not by being removed. Its widgets are gone.
  virtual void onClosed() {}

 private:
  void takeName(const std::string& name, bool single);
  void leaseSheets(const std::vector<std::string>& sheets);
  void slideIn();
  void leave();

  struct Slider {
    Slide slide;
    Seconds delay;
    Seconds duration;
  };
  Handle<Layout> m_layout;
  Handle<Node> m_titleBar;
  std::vector<Slider> m_sliders;
  Seconds m_removeDelay = 0;
  bool m_popsOut = true;
  bool m_closing = false;
};

}  // namespace dusk
