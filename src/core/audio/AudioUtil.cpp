/*
 * Passes the game's sound requests on to the engine's player, after checking the player's switches
 * and the arguments. Music and effects treat bad input differently: an empty music path throws,
 * while an empty effect path or a missing handle is logged and dropped. For sounds with a source,
 * the distance to the listener kept in the game context picks the recording.
 */
#include "core/audio/AudioUtil.h"

#include <stdexcept>

#include "core/config/BattleConstants.h"
#include "core/global/DebugLog.h"
#include "core/state/FileHelper.h"
#include "engine/audio/Audio.h"
#include "engine/base/ContentPaths.h"
#include "engine/base/Context.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace dusk::AudioUtil {
namespace {

struct Listener {
  Handle<const Node> unit;
};

// The player, after a line in the debug log.
Audio& traced(std::string_view operation, std::string_view detail = {}) {
  print("[audio] {}({})", operation, detail);
  return Audio::getInstance();
}

bool accepted(bool valid, std::string_view complaint) {
  if (!valid) log::warn("{}", complaint);
  return valid;
}

// Without a listener or a source the distance is 0, hence Near. On a screen 1050 wide the view
// spans 1500 world units: up to 500 is Near, up to 1500 Middle, and beyond that Far. It compares
// position(), not worldPosition(), so both nodes should have the same parent.
MusicConfig::Range rangeOf(const Node* source) {
  const Node* listener = gameContext().get<Listener>().unit.get();
  const float distance = listener && source ? glm::distance(listener->position(), source->position()) : 0;
  const float view = ConstScreenScaleWidth();
  if (distance > view) return MusicConfig::Range::Far;
  return distance > view / 3 ? MusicConfig::Range::Middle : MusicConfig::Range::Near;
}

}  // namespace

void playMusic(std::string_view path, bool loop) {
  if (path.empty()) throw std::invalid_argument("audio.playMusic() - invalid filename");
  // With music off the request is not remembered, so switching it on later needs a new call. An
  // empty path throws either way.
  if (FileHelper::Config().MusicStatus) traced("playMusic", path).playMusic(path, loop);
}

// An id outside the music table throws std::out_of_range from MusicConfig::Music.
void playMusicById(MusicId id) { playMusic(MusicConfig::Music(id)); }

void preloadMusic(std::string_view path) {
  if (path.empty()) throw std::invalid_argument("audio.preloadMusic() - invalid filename");
  traced("preloadMusic", path).preloadMusic(path);
}

void stopMusic() { traced("stopMusic").stopMusic(); }
void pauseMusic() { traced("pauseMusic").pauseMusic(); }
void resumeMusic() { traced("resumeMusic").resumeMusic(); }
void rewindMusic() { traced("rewindMusic").rewindMusic(); }
bool isMusicPlaying() { return Audio::getInstance().isMusicPlaying(); }
float getMusicVolume() { return traced("getMusicVolume").musicVolume(); }
void setMusicVolume(float volume) { traced("setMusicVolume").setMusicVolume(volume); }

std::optional<SoundHandle> playSound(std::string_view path, bool loop) {
  // Tested before the path, so nothing is logged about an empty path while effects are off.
  if (!FileHelper::Config().AudioStatus) return std::nullopt;
  if (!accepted(!path.empty(), "audio.playSound() - invalid filename")) return std::nullopt;
  return Audio::getInstance().playEffect(path, loop);
}

std::optional<SoundHandle> playSoundByPath(std::string_view path) {
  const bool exists = ContentPaths::getInstance().find(path).has_value();
  print("playSoundByPath {} {}", path, exists);
  return exists ? playSound(path) : std::nullopt;
}

void playSoundById(SoundId id) {
  if (const auto file = MusicConfig::Sound(id)) playSound(*file);
}

// An effect without a recording for the distance falls back to its near one: a Click from afar
// still plays "sound/click.mp3". An unknown id finds no file in either attempt and stays silent.
void playSoundByDis(SoundId id, const Node* source) {
  if (const auto file = MusicConfig::Sound(id, rangeOf(source))) {
    playSound(*file);
  } else {
    playSoundById(id);
  }
}

void setListener(const Node* unit) { gameContext().get<Listener>().unit = unit; }

// Takes what playSound returned. That is empty while effects are off, in which case this call only
// logs a warning.
void pauseSound(std::optional<SoundHandle> handle) {
  if (accepted(handle.has_value(), "audio.pauseSound() - invalid handle")) {
    traced("pauseSound").pauseEffect(*handle);
  }
}

void resumeSound(std::optional<SoundHandle> handle) {
  if (accepted(handle.has_value(), "audio.resumeSound() - invalid handle")) {
    traced("resumeSound").resumeEffect(*handle);
  }
}

void stopSound(std::optional<SoundHandle> handle) {
  if (accepted(handle.has_value(), "audio.stopSound() - invalid handle")) {
    traced("stopSound").stopEffect(*handle);
  }
}

void pauseAllSounds() { traced("pauseAllSounds").pauseAllEffects(); }
void resumeAllSounds() { traced("resumeAllSounds").resumeAllEffects(); }
void stopAllSounds() { traced("stopAllSounds").stopAllEffects(); }

void preloadSound(std::string_view path) {
  if (accepted(!path.empty(), "audio.preloadSound() - invalid filename")) {
    traced("preloadSound", path).preloadEffect(path);
  }
}

void unloadSound(std::string_view path) {
  if (accepted(!path.empty(), "audio.unloadSound() - invalid filename")) {
    traced("unloadSound", path).unloadEffect(path);
  }
}

float getSoundsVolume() { return Audio::getInstance().effectsVolume(); }
void setSoundsVolume(float volume) { Audio::getInstance().setEffectsVolume(volume); }
// Sets the volume and stops nothing. It has to run again after the switch changes, since the
// volume does not follow the setting by itself.
void applySoundsSwitch() { setSoundsVolume(FileHelper::Config().AudioStatus ? kSoundsVolume : 0); }

}  // namespace dusk::AudioUtil
