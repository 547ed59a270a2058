#include <gmock/gmock.h>

#include <fstream>

#include "BackpackJourney.h"
#include "battle/hero/Hero.h"
#include "battle/world/GameTools.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/storage/AtomicFile.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

enum class Damage { CutShort, Garbage, OtherFile };

// What the player gets when the game reaches the file.
enum class WayOn {
  Closes,       // a notice names the file, and closing it closes the game
  StaysInHub,   // a screen does not open; a toast names the file
  BackToHub,    // the battle does not start; a notice in the hub names the file
  BattleGoesOn  // the battle is fought without the pictures; a toast names the file
};

struct DamagedFile {
  const char* file;  // in the content folder
  Damage damage;
  WayOn wayOn;
  const char* shapeOf = nullptr;  // the well-made file that takes its place, for Damage::OtherFile
};

constexpr DamagedFile kDamagedFiles[] = {
    {"res/resource/LoginScene.csb", Damage::CutShort, WayOn::Closes},
    {"res/resource/IndexScene.csb", Damage::OtherFile, WayOn::Closes, "res/resource/LoginScene.csb"},
    {"res/resource/backPackageLayer.csb", Damage::Garbage, WayOn::StaysInHub},
    {"res/map/scene1.tmx", Damage::OtherFile, WayOn::BackToHub,
     "res/resource/image/common/commonSheet.plist"},
    {"res/resource/image/battleLayer/battleLayerSheet.plist", Damage::CutShort, WayOn::BattleGoesOn},
    {"res/spine/monster/1001/skeleton.json", Damage::OtherFile, WayOn::BattleGoesOn, "src/json/Monster.json"},
    {"res/spine/monster/1001/skeleton.png", Damage::Garbage, WayOn::BattleGoesOn},
    {"res/spine/monster/1001/skeleton.atlas", Damage::CutShort, WayOn::BattleGoesOn},
    {"res/spine/hero/1/skeleton.atlas", Damage::Garbage, WayOn::BattleGoesOn},
    {"res/spine/hero/1/skeleton.json", Damage::CutShort, WayOn::BattleGoesOn},
};

void writeFile(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string damaged(const std::string& good, const DamagedFile& damage, const fs::path& content) {
  switch (damage.damage) {
    case Damage::CutShort: return good.substr(0, good.size() / 2);
    case Damage::Garbage: return std::string(good.size(), '\xa7');
    case Damage::OtherFile: return readWholeFile(content / damage.shapeOf).value();
  }
  return {};
}

// The game reads a copy of the content, in which one file at a time is damaged.
class DamagedContent : public BackpackJourney {
 protected:
  DamagedContent() { fs::copy(contentDir(), scratch.path(), fs::copy_options::recursive); }

  // Plays to where the file is used and checks what the player sees there.
  void reach(const DamagedFile& damage) {
    const std::string named = fmt::format("\"{}\"", fs::path(damage.file).lexically_relative("res").string());
    switch (damage.wayOn) {
      case WayOn::Closes:
        play("wait 3");
        if (sees("Button_login")) play("tap Button_login");
        play({"until " + named + " 30", "wait 2", "tap confirm_Button", "wait 0.5"});
        EXPECT_TRUE(pilot().director().quitRequested());
        break;
      case WayOn::StaysInHub:
        logIn();
        play({"tap Button_pack", "until " + named + " 3", "wait 3", "tap Button_skill",
              "until skillCell1_Image 3"});
        break;
      case WayOn::BackToHub:
        logIn();
        EXPECT_THAT(pilot().run("battle 1").dump(), HasSubstr("the battle did not start"));
        play({"until " + named, "wait 2", "tap confirm_Button", "wait 1", "tap Button_pack",
              "until leftedge_Image 3"});
        break;
      case WayOn::BattleGoesOn:
        logIn();
        play("battle 1");
        EXPECT_TRUE(heroIsDrawn());
        EXPECT_EQ(*play("fight 240")["result"].as<std::string>(), "win");
        break;
    }
    EXPECT_THAT(fmt::format("{}", fmt::join(pilot().errors(), "\n")),
                HasSubstr(named.substr(1, named.size() - 2)));
  }

  static bool heroIsDrawn() {
    const SkeletonNode* figure = GameTools::getInstance().getHero()->skeletonNode;
    return figure && figure->data().file.starts_with("spine/hero/") &&
           std::ranges::any_of(figure->data().attachments,
                               [](const auto& part) { return part.frame != nullptr; });
  }

  TempDir scratch;
};

TEST_F(DamagedContent, NamesTheFileLeavesAWayOnAndCostsTheCharacterNothing) {
  play("account 12");
  logIn();
  const std::vector<std::string> before = belongings();
  for (const DamagedFile& damage : kDamagedFiles) {
    SCOPED_TRACE(damage.file);
    const fs::path file = scratch.path() / damage.file;
    const std::string good = readWholeFile(file).value();
    writeFile(file, damaged(good, damage, scratch.path()));
    options.contentDir = scratch.path();
    launch();
    reach(damage);
    forgetFaults();

    writeFile(file, good);
    options.contentDir = contentDir();
    launch();
    logIn();
    // A battle that goes on is won, and pays.
    if (damage.wayOn != WayOn::BattleGoesOn) {
      EXPECT_THAT(belongings(), testing::ElementsAreArray(before));
    }
  }
}

// Without its tables the game cannot start: it says so before there is a window, and the character waits.
TEST_F(DamagedContent, ADamagedTableStopsTheStartAndNamesTheFile) {
  play("account 12");
  logIn();
  const fs::path table = scratch.path() / "src/json/Hero.json";
  const std::string good = readWholeFile(table).value();
  for (const std::string& damage :
       {good.substr(0, good.size() / 2), std::string("{\"Id\": 1}"), std::string()}) {
    writeFile(table, damage);
    options.contentDir = scratch.path();
    EXPECT_THAT([&] { launch(); }, testing::ThrowsMessage<std::exception>(HasSubstr("src/json/Hero.json")));
  }
  options.contentDir = contentDir();
  launch();
  logIn();
  EXPECT_EQ(Data::getInstance().getUserData().Lv, 12);
}

}  // namespace
}  // namespace dusk::test
