/*
 * Adds commands that prepare an account, open a screen of the hub and send requests to the voice
 * service. They belong to different moments: the account is set up before login, while a screen
 * can be opened only once the hub is there. Each checks its conditions before it acts and throws a
 * Failure if they do not hold.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/state/Data.h"
#include "hub/navigation/NavigationMgr.h"
#include "hub/scene/IndexScene.h"
#include "pilot/Pilot.h"
#include "pilot/Veteran.h"
#include "rules/protocol/commands/Guide.h"
#include "screens/chat/ChatHelper.h"
#include "server/Server.h"
#include "server/dispatch/Call.h"
#include "server/model/Outfit.h"

namespace dusk::pilot {
namespace {

// How long a screen is given to appear before open checks for it.
constexpr Seconds kOpeningTime = 0.6;

// In the order of their ids.
constexpr std::string_view kScreenNames[] = {"Exit",
                                             "Point",
                                             "Pack",
                                             "Task",
                                             "Skill",
                                             "Arsenal",
                                             "Title",
                                             "Vip",
                                             "Recast",
                                             "Mail",
                                             "Qd",
                                             "Shop",
                                             "Part",
                                             "Pvp",
                                             "Army",
                                             "Rank",
                                             "Activity",
                                             "ArmyLayerOfArmy",
                                             "ArmyLayerOfArmyList",
                                             "Set",
                                             "ChengJu",
                                             "FirstPay",
                                             "GoBattle",
                                             "Strong",
                                             "Chat",
                                             "Carrier",
                                             "TimeLimit",
                                             "WorldBoss",
                                             "HuoDong",
                                             "HallOfFame",
                                             "TrainingCamp",
                                             "Friend"};

Answer account(Pilot& pilot, Arguments& arguments) {
  const int level = arguments.integer("a level");
  arguments.end();
  server::Server* server = pilot.game().server();
  if (!server) throw Failure("the account is on another server");
  // A UId of 0 means that nobody has logged in yet. The edit changes the account on the server
  // alone, so it has to come before the client logs in.
  if (Data::getInstance().userList.UId != 0) throw Failure("the account is logged in already");
  server->edit(pilot.game().options().build.desktopAccount, [level](server::Call& call) {
    // The Exp table's size is the highest level. It is reached through the call, which is why the
    // range is checked inside the edit, ahead of any change to the player.
    const int highest = call.tables.Exp.size();
    if (level < 1 || level > highest) throw Failure(fmt::format("levels run from 1 to {}", highest));
    makeVeteran(call, level);
  });
  return {};
}

// A number is taken as the id itself, without a check against the names; if no such screen opens,
// it is open that reports it.
FuncType takeScreen(Arguments& arguments) {
  if (arguments.nextIsNumber()) return static_cast<FuncType>(arguments.integer("a screen"));
  const std::string name = arguments.word("a screen");
  // The parameters are unsigned because std::tolower is undefined for negative values, which a
  // plain char may hold.
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  // The lengths must agree too, so "pack" finds "Pack" but "pac" finds nothing.
  const auto found = std::ranges::find_if(
      kScreenNames, [&](std::string_view known) { return std::ranges::equal(known, name, sameLetter); });
  if (found == std::end(kScreenNames)) {
    throw Failure(fmt::format("no screen is called {}; there are {}", name, fmt::join(kScreenNames, ", ")));
  }
  // The position in the list is the id: "Pack" stands third and gives 2. A name added or removed
  // in the middle would shift all that follow.
  return static_cast<FuncType>(found - std::begin(kScreenNames));
}

Answer open(Pilot& pilot, Arguments& arguments) {
  const FuncType screen = takeScreen(arguments);
  arguments.end();
  if (!IndexScene::getLayer()) throw Failure("the game is not in the hub");
  NavigationMgr& navigator = NavigationMgr::getInstance();
  // The jump is only a request, and says nothing here of its success. The frames that follow give
  // the screen time to open, and the navigator is then asked whether it has it.
  navigator.jumpToLayer(screen);
  pilot.wait(kOpeningTime);
  if (!navigator.hasScreen(screen)) throw Failure("that screen is not there yet");
  return {};
}

// The voice service's channel switch and channel history, which no screen uses; their answers come later.
Answer voice(Pilot&, Arguments& arguments) {
  const std::string what = arguments.word("channels or history");
  if (ChatHelper::isOpenTrue()) throw Failure("there is no voice login");
  if (what == "channels") {
    // Each branch ends the arguments itself, since history takes two more than channels does, and
    // does so before anything is sent.
    arguments.end();
    ChatHelper::changeChannel(ChatHelper::keptWildCards());
  } else if (what == "history") {
    const int channel = arguments.integer("a channel");
    const int count = arguments.integer("a count");
    arguments.end();
    // Checked before the cast, so that only 1 to 3 become a ChatChannel.
    if (channel < 1 || channel > 3) throw Failure("channels run from 1 to 3");
    ChatHelper::getChannalHistoryData(static_cast<ChatChannel>(channel), count);
  } else {
    throw Failure("voice asks for channels or history");
  }
  return {};
}

}  // namespace

void addHubCommands(Commands& commands) {
  commands.byName["account"] = account;
  commands.byName["open"] = open;
  commands.byName["voice"] = voice;
}

}  // namespace dusk::pilot
