#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/protocol/Command.h"

namespace dusk {

// Every chat command and record numbers its channels so.
enum class ChatChannel { World = 1, Army = 2, Private = 3 };
enum class ChatContentType { Text = 0, Voice = 1 };

// One message as the server keeps and sends it.
struct ChatMessageRecord {
  int Id = 0;   // rises within a channel
  int Uid = 0;  // the sender
  std::string Name;
  int Level = 0;
  std::int64_t Capa = 0;  // the sender's combat power
  ChatChannel Ty = ChatChannel::World;
  ChatContentType ContentTy = ChatContentType::Text;
  std::string Content;         // the text, or the address of the recording
  std::string YYcontent;       // a recording's recognised text
  int YYlen = 0;               // a recording's length in milliseconds
  std::optional<int> SendUid;  // private: the addressee
  std::string SendName;
  std::optional<int> YYuid;  // the voice user id posted with the message
  WIRE_FIELDS(Id, Uid, Name, Level, Capa, Ty, ContentTy, Content, YYcontent, YYlen, SendUid, SendName, YYuid)
};

// The messages above the ids that the client holds, of the channels that are the player's to read.
struct GetChat {
  static constexpr int kCommand = 130;
  int WchatId = 0;
  int AchatId = 0;
  int UchatId = 0;
  WIRE_FIELDS(WchatId, AchatId, UchatId)

  struct Reply {
    std::vector<ChatMessageRecord> List;
    WIRE_FIELDS(List)
  };
};

// Posts a message. The sender is the session's, whatever the request says.
struct PostChat {
  static constexpr int kCommand = 132;
  ChatChannel Ty = ChatChannel::World;
  ChatContentType ContentTy = ChatContentType::Text;
  std::string Content;
  std::optional<std::string> YYcontent;
  std::optional<int> YYlen;
  std::optional<int> YYuid;
  std::optional<int> SendUid;
  WIRE_FIELDS(Ty, ContentTy, Content, YYcontent, YYlen, YYuid, SendUid)

  struct Reply {
    std::vector<ChatMessageRecord> List;  // the stored message
    WIRE_FIELDS(List)
  };
};

}  // namespace dusk
