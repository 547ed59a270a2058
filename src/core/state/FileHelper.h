#pragma once

#include <functional>
#include <map>
#include <optional>

namespace dusk {

// What this device remembers of one player.
struct PlayerSettings {
  // The highest chat message id seen, by channel: 1 world, 2 army, 3 private.
  std::map<int, int> ChatNowMaxIdTable;
};

enum class ControlStyle { Joystick = 1, Buttons = 2 };

struct LocalSettings {
  bool MusicStatus = true;
  bool AudioStatus = true;
  ControlStyle DirControl = ControlStyle::Joystick;
  ControlStyle ShootType = ControlStyle::Joystick;
  double MusicVol = 0.5;
  double AudioVol = 1;
  bool AutoSight = false;
  std::optional<int> GxId;              // the last update notice received
  std::map<int, PlayerSettings> Users;  // by `UId`
};

// Keeps the local settings and their file, which every change rewrites.
namespace FileHelper {

// Reads the file from the writable folder. Until then the defaults hold and nothing is written.
void create();

const LocalSettings& Config();
// FileHelper::setFileData([](LocalSettings& config) { config.MusicStatus = false; });
void setFileData(const std::function<void(LocalSettings&)>& change);
// Saves the controls that the tutorial teaches.
void resetControls();

// The current player's entry. These do nothing, or give an empty entry, before the player is known.
void setUserUid();
PlayerSettings getUserData();
void setUserData(const PlayerSettings& settings);

}  // namespace FileHelper
}  // namespace dusk
