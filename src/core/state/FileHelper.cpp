/*
 * Keeps the device's settings in one process-wide store and mirrors them to a JSON file. `create`
 * reads the file field by field over the defaults; afterwards `setFileData` is the way to change a
 * setting and have it written, and the per-player functions find their entry by the `UId` held in
 * `Data`. Reading is forgiving, so a missing or damaged file costs the stored values but doesn't
 * stop the game.
 */
#include "core/state/FileHelper.h"

#include <system_error>

#include "core/config/Configuration.h"
#include "core/state/Data.h"
#include "engine/base/Context.h"
#include "engine/base/Log.h"
#include "engine/storage/DeviceStorage.h"
#include "rules/protocol/wire/Codec.h"

namespace dusk::FileHelper {
namespace {

using wire::Value;

constexpr const char* kFileName = "FileHelperKelTurin.json";

struct Store {
  LocalSettings config;
  std::filesystem::path file;
};

Store& store() { return processContext().get<Store>(); }

// Text that lacks one of these marks, such as an empty file or a bare `{}`, gives a null value
// without a warning; only text that passes and still fails to parse is logged.
Value parseRecord(std::string_view text) {
  for (const char mark : std::string_view("{,:\"}")) {
    if (text.find(mark) == std::string_view::npos) return {};
  }
  try {
    return Value::parse(text);
  } catch (const wire::Error& error) {
    log::warn("{} is damaged, so the defaults hold: {}", kFileName, error.what());
    return {};
  }
}

// Each `take` leaves its target alone if the stored value is of the wrong type.
void take(const Value& stored, bool& flag) {
  if (const bool* value = stored.as<bool>()) flag = *value;
}

template <class T>
void take(const Value& stored, T& number) {
  // Booleans are turned away first, so a stored `true` is not offered to the number reader.
  if (!stored.isNull() && !stored.as<bool>()) wire::read(wire::Reader(stored, wire::Mode::Lenient), number);
}

void take(const Value& stored, ControlStyle& style) {
  int number = 0;
  take(stored, number);
  // Always assigns: 2 gives `Buttons`, and a missing, mistyped or unknown number gives `Joystick`,
  // which is also the default.
  style = number == static_cast<int>(ControlStyle::Buttons) ? ControlStyle::Buttons : ControlStyle::Joystick;
}

void take(const Value& stored, std::map<int, PlayerSettings>& users) {
  const auto* entries = stored.as<Value::Object>();
  if (!entries) return;
  for (const auto& [key, entry] : *entries) {
    const auto id = wire::parseInteger(key);
    // Keys that are not integers, or don't fit an `int`, are skipped, so a stray name among the
    // players creates no entry.
    if (id && std::in_range<int>(*id)) {
      take(entry["ChatNowMaxIdTable"], users[static_cast<int>(*id)].ChatNowMaxIdTable);
    }
  }
}

Value toRecord(const LocalSettings& config) {
  Value users = Value::Object{};
  for (const auto& [id, player] : config.Users) {
    users.set(std::to_string(id),
              Value::Object{{"ChatNowMaxIdTable", wire::encode(player.ChatNowMaxIdTable)}});
  }
  Value record = Value::Object{{"MusicStatus", config.MusicStatus},
                               {"AudioStatus", config.AudioStatus},
                               {"DirControl", wire::encode(config.DirControl)},
                               {"ShootType", wire::encode(config.ShootType)},
                               {"MusicVol", config.MusicVol},
                               {"AudioVol", config.AudioVol},
                               {"AutoSight", config.AutoSight},
                               {"Users", users}};
  if (config.GxId) record.set("GxId", *config.GxId);
  return record;
}

// A full disk must not stop a login or a battle, so the settings then hold for this run only.
void saveFileData() {
  // No path is known before `create`, so a change made by then stays in memory.
  if (store().file.empty()) return;
  try {
    writeFileAtomically(store().file, toRecord(store().config).dump());
  } catch (const std::system_error& error) {
    log::error("the settings were not saved: {}", error.what());
  }
}

int currentUser() { return Data::getInstance().userList.UId; }

}  // namespace

void create() {
  // Replaces the whole store, so settings changed before this call are lost.
  store() = {.file = deviceStorage().writablePath / kFileName};
  const Value record = parseRecord(readWholeFile(store().file).value_or(""));
  LocalSettings& config = store().config;
  take(record["MusicStatus"], config.MusicStatus);
  take(record["AudioStatus"], config.AudioStatus);
  take(record["DirControl"], config.DirControl);
  take(record["ShootType"], config.ShootType);
  take(record["MusicVol"], config.MusicVol);
  take(record["AudioVol"], config.AudioVol);
  take(record["AutoSight"], config.AutoSight);
  take(record["GxId"], config.GxId);
  take(record["Users"], config.Users);

  // Old files kept the notice's id among the players.
  if (config.GxId) return;
  take(record["Users"]["GxId"], config.GxId);
  // Saving at once moves the id to the top level, so the next start returns above.
  if (config.GxId) saveFileData();
}

const LocalSettings& Config() { return store().config; }

void setFileData(const std::function<void(LocalSettings&)>& change) {
  // Changes the live settings first, so they hold even when the write fails.
  change(store().config);
  saveFileData();
}

void resetControls() {
  setFileData([](LocalSettings& config) {
    config.AutoSight = false;
    config.DirControl = config.ShootType = ControlStyle::Joystick;
  });
}

void setUserUid() {
  // A `UId` of 0 means no player yet. An existing entry keeps its read-marks, and a new one
  // reaches the file with the next save.
  if (currentUser()) store().config.Users.try_emplace(currentUser());
}

// Returns a copy; edits count only once given to `setUserData`.
PlayerSettings getUserData() {
  const auto entry = Config().Users.find(currentUser());
  return entry == Config().Users.end() ? PlayerSettings{} : entry->second;
}

void setUserData(const PlayerSettings& settings) {
  if (currentUser()) setFileData([&](LocalSettings& config) { config.Users[currentUser()] = settings; });
}

}  // namespace dusk::FileHelper
