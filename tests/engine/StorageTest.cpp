/*
 * Tests values kept in files, each test in a temporary directory of its own: what is flushed can
 * be read by a second storage, and damaged text, file permissions and failed writes are covered
 * too.
 */
#include <gtest/gtest.h>

#include "engine/storage/DeviceStorage.h"
#include "support/TempDir.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;

TEST(Storage, FlushedValuesAreThereAtTheNextStart) {
  test::TempDir dir;
  DeviceStorage first(dir.path() / "new");
  first.userDefault.setString("name", "暮色");
  first.userDefault.setInteger("tag", 2);
  first.userDefault.flush();
  // Set after the flush, so only the first storage knows it; that one is still open when the
  // second reads the file.
  first.userDefault.setString("unflushed", "x");

  const DeviceStorage second(dir.path() / "new");
  EXPECT_EQ(second.userDefault.getString("name"), "暮色");
  EXPECT_EQ(second.userDefault.getInteger("tag"), 2);
  EXPECT_EQ(second.userDefault.getInteger("name"), 0);
  EXPECT_FALSE(second.userDefault.contains("unflushed"));
}

TEST(Storage, DamagedFileReadsAsEmpty) {
  test::TempDir dir;
  // Nothing at all, a list in place of an object, and an object cut off before its end.
  for (const char* text : {"", "[1]", "{\"tag\": 2"}) {
    writeFileAtomically(dir.path() / "values", text);
    EXPECT_EQ(KeyValueFile(dir.path() / "values").getInteger("tag"), 0) << text;
  }
}

TEST(Storage, OnlyTheOwnerCanReadCredentials) {
  test::TempDir dir;
  DeviceStorage storage(dir.path());
  storage.credentials.setString("token", "secret");
  storage.credentials.flush();
  EXPECT_EQ(fs::status(dir.path() / "Credentials.json").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Storage, FailedWriteThrowsAndLeavesNothingBehind) {
  test::TempDir dir;
  // A directory with something in it cannot be replaced by a file. It must then be the only entry
  // left, with no partly written file beside it.
  fs::create_directories(dir.path() / "taken/inside");
  EXPECT_THROW(writeFileAtomically(dir.path() / "taken", "text"), std::system_error);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace dusk
