#include "app/wiring/Topics.h"
#include "core/Upcalls.h"
#include "core/config/Configuration.h"
#include "core/config/Constant.h"
#include "core/native/YVTool.h"
#include "engine/storage/DeviceStorage.h"
#include "hub/navigation/NavigationMgr.h"
#include "rules/protocol/wire/Codec.h"
#include "screens/chat/ChatHelper.h"
#include "screens/chat/ChatLayer.h"

namespace dusk {

void wireChat(Game& game) {
  NavigationMgr::getInstance().registerScreen(FuncType::Chat, [](const ScreenArgs& args) {
    return make<ChatLayer>(wire::decode<GetChat::Reply>(args.payload));
  });
  // The chat opens, or the hub has stood a second, and the player has no voice login yet.
  upcalls().voiceLoginDue.connect(game, [] {
    YVTool* tool = voiceTool();
    if (!tool) return;
    tool->initSDK(Configuration::getInstance().build.YYAppId,
                  (deviceStorage().writablePath / Constant::FileName::YaYaAudio).string(), false);
    ChatHelper::cpLogin();
  });
  upcalls().gameResetting.connect(game, [] {
    if (YVTool* tool = voiceTool()) tool->cpLogout();
  });
}

}  // namespace dusk
