#pragma once

#include <optional>
#include <string_view>

#include "core/audio/MusicConfig.h"

namespace dusk {

class Node;
enum class SoundHandle : int;

// The game's one way to sound. It honours the player's music and effect switches for every caller.
namespace AudioUtil {

inline constexpr float kMusicVolume = 0.5f;
inline constexpr float kSoundsVolume = 100;

// Throws std::invalid_argument for an empty path.
void playMusic(std::string_view path, bool loop = true);
void playMusicById(MusicId id);
void preloadMusic(std::string_view path);
void stopMusic();
void pauseMusic();
void resumeMusic();
void rewindMusic();
bool isMusicPlaying();
float getMusicVolume();
void setMusicVolume(float volume);

// No handle when nothing was started.
std::optional<SoundHandle> playSound(std::string_view path, bool loop = false);
// For voices, which need not exist.
std::optional<SoundHandle> playSoundByPath(std::string_view path);
void playSoundById(SoundId id);
// Plays the recording that fits the source's distance from the listener.
void playSoundByDis(SoundId id, const Node* source);
// The unit that the player controls. While there is none, every sound is near.
void setListener(const Node* unit);

void pauseSound(std::optional<SoundHandle> handle);
void resumeSound(std::optional<SoundHandle> handle);
void stopSound(std::optional<SoundHandle> handle);
void pauseAllSounds();
void resumeAllSounds();
void stopAllSounds();
void preloadSound(std::string_view path);
void unloadSound(std::string_view path);
float getSoundsVolume();
void setSoundsVolume(float volume);
// Full volume while the settings have effects on, else none.
void applySoundsSwitch();

}  // namespace AudioUtil
}  // namespace dusk
