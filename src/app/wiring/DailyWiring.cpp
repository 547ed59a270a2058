/*
 * Registers the sign-in, activity, timed event and world boss screens. All four are built from a
 * server reply that travels in the screen arguments as raw payload and is decoded when the screen
 * is made. The reply type is fixed by the function type, so a change to one must be matched by the
 * request behind it.
 */
#include "app/wiring/Topics.h"
#include "hub/navigation/NavigationMgr.h"
#include "rules/protocol/wire/Codec.h"
#include "screens/activity/ActivityLayer.h"
#include "screens/signin/QdLayer.h"
#include "screens/worldboss/TimeLimitLayer.h"
#include "screens/worldboss/WorldBossLayer.h"

namespace dusk {

void wireDaily(Game&) {
  NavigationMgr::getInstance().registerScreen(FuncType::Qd, [](const ScreenArgs& args) {
    return make<QdLayer>(wire::decode<GetSignIn::Reply>(args.payload));
  });
  NavigationMgr::getInstance().registerScreen(FuncType::Activity, [](const ScreenArgs& args) {
    return make<ActivityLayer>(wire::decode<GetActivity::Reply>(args.payload));
  });
  NavigationMgr::getInstance().registerScreen(FuncType::HuoDong, [](const ScreenArgs& args) {
    return make<TimeLimitLayer>(wire::decode<GetEvents::Reply>(args.payload));
  });
  NavigationMgr::getInstance().registerScreen(FuncType::WorldBoss, [](const ScreenArgs& args) {
    return make<WorldBossLayer>(wire::decode<GetWorldBosses::Reply>(args.payload));
  });
}

}  // namespace dusk
