#pragma once

#include <functional>
#include <map>

#include "engine/scene/Owned.h"
#include "ui/screen/FuncType.h"

namespace dusk {

struct Route;

// The one entry through which feature screens are opened. For each id it knows the level gate, the command
// whose reply the screen is built from and the node that it goes under; the screens themselves register.
class NavigationMgr {
 public:
  static NavigationMgr& getInstance();

  // jumpToLayer(FuncType::Arsenal, {.tab = 2}). A screen that is not registered shows a toast and sends
  // nothing.
  void jumpToLayer(FuncType id, const ScreenArgs& args = {});

  // Builds a screen, which the navigator adds. The opening command's reply is in `args.payload`:
  //   navigator.registerScreen(FuncType::Title, [](const ScreenArgs& args) {
  //     return make<TitleLayer>(wire::decode<GetTitles::Reply>(args.payload));
  //   });
  // `Army` needs none of its own, only 17 and 18. The shop's payload is null after its first opening.
  using ScreenMaker = std::function<Owned<Node>(const ScreenArgs& args)>;
  void registerScreen(FuncType id, ScreenMaker maker);
  // Whether the screen that the id leads to is registered, whatever the player's level.
  bool hasScreen(FuncType id) const;

  // The unlock pop-up that is alive, or null.
  static Node* getOpenLevelLayer();

 private:
  void request(const Route& route, ScreenArgs args);
  void arrive(const Route& route, ScreenArgs args);
  void show(const Route& route, const ScreenArgs& args) const;

  std::map<FuncType, ScreenMaker> m_makers;
};

}  // namespace dusk
