#pragma once

#include <string>
#include <vector>

#include "rules/Ids.h"
#include "rules/tables/Kinds.h"

namespace dusk {

// One playable variant of a stage. `Id` is the row's position.
struct CopyRow {
  static constexpr const char* kTable = "Copy";
  int Id = 0;
  int City = 0;        // 0: outside the campaign
  int Zid = 0;         // chapter
  int Gid = 0;         // stage within the chapter
  int Type = 0;        // mode, 1 to 4
  int Difficulty = 0;  // 1 to 4
  std::string Zname;
  std::string Gname;
  std::string Scene;              // stem of the map file
  std::string BackGround;         // stem of the background pictures
  std::vector<int> CopyMonster1;  // the waves, in order
  int PtAward = 0;                // `Drop` group of the ordinary cards
  int GoldAward = 0;              // `Drop` group of the gold cards
};

// Some monsters of one kind that a wave creates.
struct WaveGroup {
  int spawnPoint = -1;  // -1: a random point for each monster
  int monsterId = 0;
  int count = 0;

  bool operator==(const WaveGroup&) const = default;
};

// One wave.
struct CopyMonsterRow {
  static constexpr const char* kTable = "CopyMonster";
  int Id = 0;
  std::vector<WaveGroup> Monster;
};

// One outcome of a drop group, in `Drop` or `DropFirst`.
struct DropRow {
  static constexpr const char* kTable = "Drop";
  static constexpr int kCertain = 10000;
  int Id = 0;  // the group
  dusk::ItemId ItemId{};
  int Num = 0;
  int Prop = 0;  // chance out of kCertain; once loaded, a running sum in a OneOf group
  DropType Type = DropType::Independent;
};

}  // namespace dusk
