// The database under the commands: statements are kept from one use to the next, so a use that failed must
// leave nothing behind for the next one.

#include <gtest/gtest.h>

#include "server/storage/Store.h"
#include "support/TempDir.h"

namespace dusk::test {
namespace {

TEST(Store, AStatementThatFailedServesTheNextUseAndUndoesOnlyItsOwnTransaction) {
  const TempDir folder;
  server::Store store(folder.path());
  int first = 0;
  int second = 0;
  store.transaction([&] {
    first = store.addPlayer("first", 1);
    second = store.addPlayer("second", 1);
    store.setName(first, "晚风");
  });
  // The same statement fails on a name that is taken, in the middle of a transaction that already wrote.
  EXPECT_ANY_THROW(store.transaction([&] {
    store.setRecord(second, "kept", "{}");
    store.setName(second, "晚风");
  }));
  store.transaction([&] { store.setName(second, "落日"); });
  EXPECT_EQ(store.playerNamed("晚风"), first);
  EXPECT_EQ(store.playerNamed("落日"), second);
  EXPECT_EQ(store.record(second, "kept"), std::nullopt);

  // Each query is ready again after its use, inside a transaction and out of it.
  for (int round = 0; round < 3; ++round) {
    store.transaction([&] { EXPECT_EQ(store.players(1), (std::vector{first, second})); });
    EXPECT_EQ(store.worldOf(second), 1);
  }
  // And the store reopens to what was committed.
  server::Store again(folder.path());
  EXPECT_EQ(again.playerNamed("落日"), second);
}

// The log is copied into the database file beside the commands: a copy of both taken at any moment, as a
// crash leaves them, holds every commit, and the file alone holds them all once the store has closed.
TEST(Store, CommitsOutlastACrashAndAreAllInTheFileOnceItCloses) {
  const TempDir folder;
  const TempDir crashed;
  const TempDir closed;
  constexpr int kCommits = 3000;  // several times what wakes the copy
  const std::string json = R"({"text":")" + std::string(2000, 'x') + R"("})";
  const auto holdsAll = [&](const std::filesystem::path& where) {
    server::Store store(where);
    for (const int uid : {1, kCommits / 2, kCommits}) {
      if (store.record(uid, "page") != json) return false;
    }
    return store.players(1).size() == kCommits;
  };
  {
    server::Store store(folder.path());
    for (int n = 1; n <= kCommits; ++n) {
      store.transaction([&] { store.setRecord(store.addPlayer(std::nullopt, 1), "page", json); });
    }
    for (const char* name : {"accounts.sqlite", "accounts.sqlite-wal"}) {
      std::filesystem::copy_file(folder.path() / name, crashed.path() / name);
    }
  }
  std::filesystem::copy_file(folder.path() / "accounts.sqlite", closed.path() / "accounts.sqlite");
  EXPECT_TRUE(holdsAll(crashed.path()));
  EXPECT_TRUE(holdsAll(closed.path()));
}

}  // namespace
}  // namespace dusk::test
