#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace dusk {

// Names one started effect. It is never reused, so stopping an effect that has ended does nothing.
enum class SoundHandle : int {};

// Plays one piece of music and any number of effects, by asset name. It is silent until `openDevice`
// succeeds, but even then it keeps its state and reports missing files, so a game behaves the same with or
// without sound.
class Audio {
 public:
  static Audio& getInstance();

  Audio();
  ~Audio();

  // Logs the reason and stays silent if there is no sound device.
  bool openDevice();

  void preloadMusic(std::string_view name);
  void playMusic(std::string_view name, bool loop = true);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();
  void rewindMusic();
  // Started, and neither paused nor stopped.
  bool isMusicPlaying() const;

  void preloadEffect(std::string_view name);
  void unloadEffect(std::string_view name);
  bool isEffectLoaded(std::string_view name) const { return m_effects.contains(name); }
  // Nothing if the file is missing.
  std::optional<SoundHandle> playEffect(std::string_view name, bool loop = false);
  void pauseEffect(SoundHandle handle);
  void resumeEffect(SoundHandle handle);
  void stopEffect(SoundHandle handle);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();
  // The effect that was started last.
  const std::string& lastEffect() const { return m_lastEffect; }

  // Someone's recorded voice, from the bytes of a WAVE file, on a channel of its own that the effects' volume
  // leaves alone. A new one stops the one before. False if it cannot be played, or nothing can.
  bool playRecording(std::string_view wave);
  void stopRecording();

  // Volumes run from 0 to 1; more counts as 1.
  void setMusicVolume(float volume);
  float musicVolume() const { return m_musicVolume; }
  void setEffectsVolume(float volume);
  float effectsVolume() const { return m_effectsVolume; }

 private:
  struct Music;
  // Null while silent.
  using Effect = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

  std::optional<int> channelOf(SoundHandle handle) const;
  int channelFor(const Mix_Chunk* effect) const;

  bool m_open = false;
  std::unique_ptr<Music> m_music;
  std::string m_musicName;
  bool m_musicPaused = false;
  float m_musicVolume = 1;

  std::map<std::string, Effect, std::less<>> m_effects;
  Effect m_recording{nullptr, nullptr};
  std::vector<SoundHandle> m_channels;  // what each mixer channel was given last
  int m_effectsStarted = 0;
  std::string m_lastEffect;
  float m_effectsVolume = 1;
};

}  // namespace dusk
