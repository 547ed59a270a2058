#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/protocol/Command.h"
#include "rules/protocol/HeroRow.h"
#include "rules/protocol/PackRow.h"
#include "rules/protocol/Progress.h"
#include "rules/protocol/UserRecord.h"

// The commands that lead into the game. They need no token. Callers give only `GxId`: the request layer
// fills in the platform's account (`PTId`, `Channel`, `Tocken`) and the device (`Mac`, `DeviceType`).
namespace dusk {

struct ServerEntry {
  int Id = 0;  // 0 while none is chosen
  std::string Name;
  int Stat = 0;    // picks the status icon
  int IsRole = 0;  // 1 when the account has a character there
  WIRE_FIELDS(Id, Name, Stat, IsRole)
};

// Another player, shown walking in the hub.
struct Passerby {
  int HeroId = kLeadHero;
  std::string Name;
  int Title = 0;
  int Lv = 0;
  std::optional<std::vector<ItemId>> Items;  // what it wears; without them it is dressed like the own hero
  WIRE_FIELDS(HeroId, Name, Title, Lv, Items)
};

// A flag that is told by being there: any value but false sets it, even 0, and it is left out when clear.
struct PresenceFlag {
  bool present = false;

  explicit operator bool() const { return present; }
  wire::Value toWire() const { return present ? wire::Value(1) : wire::Value(); }
  bool fromWire(const wire::Reader& reader) {
    present = reader.value() != wire::Value(false);
    return true;
  }
};

struct EnterGameReply {
  PresenceFlag IfNewUser;
  std::vector<int> GuideIds;  // the finished guide kinds
  UserPatch User;
  NoticePatch NoticeStste;
  std::vector<PackRow> Pack;
  std::vector<HeroRow> Heros;
  std::vector<TaskProgress> Task;
  std::string Token;
  std::optional<std::vector<Passerby>> Passerbys;
  std::optional<std::int64_t> ServerTime;  // the server's clock, from which the client keeps its offset
  WIRE_FIELDS(IfNewUser, GuideIds, User, NoticeStste, Pack, Heros, Task, Token, Passerbys, ServerTime)
};

struct GetLoginInfo {
  static constexpr int kCommand = 1;
  int GxId = 0;  // the last update notice received
  std::string PTId;
  int Channel = 1;
  std::string Tocken;
  WIRE_FIELDS(GxId, PTId, Channel, Tocken)

  struct Reply {
    ServerEntry Server;
    int GxId = 0;
    std::string GxStr;  // the update notice; empty when there is none to show
    // When `Tocken` proved the account: the token that admits it into a world.
    std::string Token;
    WIRE_FIELDS(Server, GxId, GxStr, Token)
  };
};

struct GetServerList {
  static constexpr int kCommand = 2;
  std::string PTId;
  int Channel = 1;
  WIRE_FIELDS(PTId, Channel)

  struct Reply {
    std::vector<ServerEntry> List;
    std::vector<ServerEntry> Recommend;
    WIRE_FIELDS(List, Recommend)
  };
};

struct EnterGame {
  static constexpr int kCommand = 3;
  int GxId = 0;
  std::string PTId;
  int Channel = 1;
  std::string Mac;
  std::string DeviceType;
  WIRE_FIELDS(GxId, PTId, Channel, Mac, DeviceType)

  // Absent while the server is closed for maintenance.
  using Reply = std::optional<EnterGameReply>;
};

}  // namespace dusk
