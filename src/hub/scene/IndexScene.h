#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/Upcalls.h"
#include "core/global/CurrentInstance.h"
#include "engine/scene/Node.h"
#include "rules/ItemKinds.h"

namespace dusk {

class IndexButton;
class IndexUi;
class Layout;

// What the hub asks of the tutorial; src/app/wiring connects it.
struct HubSignals {
  static HubSignals& getInstance();

  // The hub has settled and no guide is showing: one may start.
  Signal<> checkGuide;
};

// The hub: the street, the buttons and the top bar. Feature screens do not report to it. It counts the
// scene's children every frame, hides while something covers it, and refreshes when that is gone.
class IndexScene : public Node, public CurrentInstance<IndexScene> {
 public:
  // Builds the hub in the running scene. After a battle it reopens the screen that the battle began in.
  static IndexScene& create(HubEntry mode);

  IndexUi& street() const { return *m_street; }
  IndexButton& buttons() const { return *m_buttons; }
  Layout& layout() const { return *m_layout; }
  bool isCovered() const { return m_covered; }

  // Whether it can be built anew for another visible size: nothing covers it, and the hero stands still.
  bool canRefit() const;
  void refit();

  void checkGuide();
  // Tells the server the player's power, and takes balances, red dots and notices from its answer.
  static void sendMilPower();
  // Queues a pop-up for every unlock that is still to be announced.
  static void addOpenLevelNotic();
  // Shows or hides the button of a feature that has one.
  void refreshDownBtnStateById(OPEN_LEVEL_TAG id, bool visible);

  // Dresses the street's hero anew if its goods have changed.
  void updateHeroEquip();

  // Something in the hub that opens a screen, such as "pack" or "instance".
  struct Tappable {
    Handle<Node> node;
    std::function<void(std::optional<int> tab)> func;
  };
  std::map<std::string, Tappable, std::less<>> skeleton_button;

 private:
  void build(HubEntry mode);
  void buildView(bool moveHero);
  void BattleBack();
  void onFrame(Seconds) override;
  void watch(int childCount, int entryCount);
  void cover(int childCount);
  void uncover(int childCount);
  void addListenActivityLayer(int childCount);
  void updateWidgetLayer();

  Handle<Layout> m_layout;
  Handle<IndexUi> m_street;
  Handle<IndexButton> m_buttons;
  bool m_watching = false;
  bool m_covered = false;
  int m_nowLayerCount = 0;
  bool m_isChange = false;  // the street's hero is dressed in goods that it no longer wears

  // The activity screen, which the hub hides while another lies over it.
  struct ActivityWatch {
    Handle<Node> screen;
    int childCount = 0;
    bool hidden = false;
  };
  ActivityWatch m_activity;
};

}  // namespace dusk
