#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "rules/protocol/wire/Fields.h"

namespace dusk {

// One cleared stage.
struct PointRecord {
  int City = 0;
  int Chapter = 0;
  int Class = 0;  // the stage within its chapter
  int Mode = 0;
  int Level = 0;  // the highest difficulty cleared
  WIRE_FIELDS(City, Chapter, Class, Mode, Level)

  bool operator==(const PointRecord&) const = default;
};

// A running task and how far it has come.
struct TaskProgress {
  int Id = 0;
  int Current = 0;
  WIRE_FIELDS(Id, Current)
};

// A line of the hub's ticker.
struct ScrollNotice {
  int Id = 0;
  std::string Content;
  WIRE_FIELDS(Id, Content)
};

// What lights the hub's red dots, written once for the whole record and for a partial one.
template <template <class> class Field>
struct NoticeFields {
  Field<int> ArmyState{};
  Field<int> ArenaState{};
  Field<int> TaskState{};
  Field<int> QdState{};  // sign-in
  Field<int> MailState{};
  Field<int> ActPack{};
  Field<int> LevelPack{};
  Field<int> NewTitle{};  // a newly gained title's id
  Field<int> FriendReq{};
  Field<int> ArmyReq{};
  Field<int> ChatState{};  // 1 while there is unread chat
  Field<int> ChatWid{};    // the newest message ids of the world, army and private channels
  Field<int> ChatAid{};
  Field<int> ChatUid{};

  WIRE_FIELDS(ArmyState, ArenaState, TaskState, QdState, MailState, ActPack, LevelPack, NewTitle, FriendReq,
              ArmyReq, ChatState, ChatWid, ChatAid, ChatUid)
};

using NoticeStates = NoticeFields<std::type_identity_t>;
using NoticePatch = NoticeFields<std::optional>;

}  // namespace dusk
