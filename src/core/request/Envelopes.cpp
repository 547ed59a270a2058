/*
 * Gathers what a request must carry. The token and the ids of user and server come from the shared
 * state, the stamp from the clock and the reply count, and the login commands get account and
 * device details on top. The signature is made once all of that is in place.
 */
#include "core/request/Envelopes.h"

#include <fmt/format.h>

#include "core/config/Configuration.h"
#include "core/native/NativeBridge.h"
#include "core/state/Data.h"
#include "engine/scene/Director.h"

namespace dusk {
namespace {

constexpr int kChannel = 1;
constexpr const char* kFallbackDeviceType = "小米";

void addPlatformLogin(int command, wire::Value& p) {
  // Takes every number from GetLoginInfo to EnterGame, both included, so a new command numbered
  // between them gets the account too.
  if (command < GetLoginInfo::kCommand || command > EnterGame::kCommand) return;
  const Configuration& configuration = Configuration::getInstance();
  const PlatformLogin& login = Data::getInstance().SdkList;
  p.set("PTId", platformAccount());
  p.set("Channel", kChannel);
  // A desktop build has no platform login, and proves its account with the host's secret.
  const std::string desktopToken = isDesktop() ? configuration.build.desktopSecret : "";
  if (command == GetLoginInfo::kCommand) p.set("Tocken", login.token.value_or(desktopToken));
  if (command == EnterGame::kCommand) {
    p.set("Mac", NativeBridge::getMac().value_or(configuration.build.fallbackDeviceId));
    p.set("DeviceType", NativeBridge::getDeviceModel().value_or(kFallbackDeviceType));
  }
}

}  // namespace

// The platform's own account comes first; without one, a desktop build uses the configured test
// account and others send "-1".
std::string platformAccount() {
  return Data::getInstance().SdkList.puid.value_or(isDesktop() ? Configuration::getInstance().TestData.Puid
                                                               : "-1");
}

RequestEnvelope makeEnvelope(int command, wire::Value parameters, std::int64_t replyCount) {
  const Configuration& configuration = Configuration::getInstance();
  const Data& data = Data::getInstance();

  RequestEnvelope envelope{
      .c = command,
      .t = RequestEnvelope::stamp(Director::getInstance().clock().wholeSeconds(), replyCount),
      .Tk = data.Token,
      .v =
          fmt::format("{}/{}", configuration.CC_GAME_UPDATE_WEIYI_VALUE, static_cast<int>(targetPlatform()))};
  if (!parameters.isNull()) envelope.p = std::move(parameters);
  // An id of 0 counts as not known yet, and the field is left as it was.
  if (data.userList.UId != 0) envelope.u = data.userList.UId;
  if (data.ServerList.Id != 0) envelope.m = data.ServerList.Id;
  addPlatformLogin(command, envelope.p);
  // Must stay after every change to the envelope, or the signature would not match what is sent.
  envelope.sign(configuration.build.signKey);
  return envelope;
}

}  // namespace dusk
