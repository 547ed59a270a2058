/*
 * Plays streamed music, loaded effects and one recorded voice through SDL_mixer. Names are
 * resolved to files first, and the mixer is called only once the device is open; until then the
 * state alone is kept, with null effects standing for loaded ones. Each effect started gets a
 * fresh handle, which is noted against its mixer channel, and later calls find the channel through
 * that note.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/base/ContentPaths.h"
#include "engine/base/Context.h"
#include "engine/base/Log.h"

namespace dusk {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
// More copies of one effect only add up to clipping, so the oldest gives way.
constexpr std::size_t kCopiesOfOneEffect = 4;
constexpr int kAllChannels = -1;
// Kept out of the effects' way, for recorded voices.
constexpr int kRecordingChannel = 0;

// The mixer counts from 0 to 128, so 0.5 becomes 64.
int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

std::optional<std::filesystem::path> soundFile(std::string_view name) {
  auto file = ContentPaths::getInstance().find(name);
  if (!file) reportMissingAsset(name);
  return file;
}

void reportUnreadable(std::string_view name) {
  log::error("cannot play {}: {}", name, Mix_GetError());
  reportMissingAsset(name);
}

}  // namespace

struct Audio::Music {
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream;
};

Audio& Audio::getInstance() { return processContext().get<Audio>(); }

Audio::Audio() = default;

// Music and chunks must be freed while the mixer is still open, so closing the device comes after
// them.
Audio::~Audio() {
  if (!m_open) return;
  m_music.reset();
  m_effects.clear();
  stopRecording();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::openDevice() {
  if (m_open) return true;
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!started || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
    log::warn("playing without sound: {}", SDL_GetError());
    // Undoes the start of the subsystem only if it succeeded, as SDL counts starts and quits in
    // pairs.
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  m_open = true;
  // Effects preloaded while silent are null; forgetting them makes the next use load the real
  // sound.
  m_effects.clear();
  m_channels.resize(Mix_AllocateChannels(kChannels));
  // Keeps the mixer from choosing the recording's channel when it is asked for any free one.
  Mix_ReserveChannels(kRecordingChannel + 1);
  // Volumes set while silent have not reached the mixer yet.
  setMusicVolume(m_musicVolume);
  setEffectsVolume(m_effectsVolume);
  return true;
}

// Music is streamed, so there is nothing to load ahead.
void Audio::preloadMusic(std::string_view name) { soundFile(name); }

void Audio::playMusic(std::string_view name, bool loop) {
  const auto file = soundFile(name);
  const std::string started(name);  // `name` may be the current music's, which stopping clears
  // Comes before the check for the file, so a missing piece still ends the one that was playing.
  stopMusic();
  if (!file) return;
  m_musicName = started;
  if (!m_open) return;
  m_music = std::make_unique<Music>(Music{{Mix_LoadMUS(file->c_str()), Mix_FreeMusic}});
  if (!m_music->stream || Mix_PlayMusic(m_music->stream.get(), loop ? -1 : 0) != 0) reportUnreadable(started);
}

void Audio::stopMusic() {
  // Freeing the music also halts it.
  m_music.reset();
  m_musicName.clear();
  m_musicPaused = false;
}

void Audio::pauseMusic() {
  m_musicPaused = true;
  if (m_open) Mix_PauseMusic();
}

void Audio::resumeMusic() {
  m_musicPaused = false;
  if (m_open) Mix_ResumeMusic();
}

void Audio::rewindMusic() {
  if (m_open) Mix_RewindMusic();
}

bool Audio::isMusicPlaying() const {
  // Without a device, music counts as playing until it is stopped or paused, even a piece that
  // does not loop; with one, the mixer tells when it has ended.
  return !m_musicName.empty() && !m_musicPaused && (!m_open || Mix_PlayingMusic());
}

void Audio::preloadEffect(std::string_view name) {
  if (isEffectLoaded(name)) return;
  const auto file = soundFile(name);
  if (!file) return;
  Effect effect(m_open ? Mix_LoadWAV(file->c_str()) : nullptr, Mix_FreeChunk);
  if (m_open && !effect) reportUnreadable(name);
  m_effects.emplace(name, std::move(effect));
}

void Audio::unloadEffect(std::string_view name) {
  if (const auto found = m_effects.find(name); found != m_effects.end()) m_effects.erase(found);
}

std::optional<SoundHandle> Audio::playEffect(std::string_view name, bool loop) {
  preloadEffect(name);
  const auto found = m_effects.find(name);
  if (found == m_effects.end()) return std::nullopt;
  m_lastEffect = name;
  // Counted up even while silent, so the first handle is 1 and the zero in an unused channel's
  // slot matches none.
  const SoundHandle handle{++m_effectsStarted};
  if (Mix_Chunk* effect = found->second.get()) {
    // The mixer answers -1 when no channel is free. The handle is returned all the same, but as no
    // channel holds it, pausing or stopping it does nothing.
    const int channel = Mix_PlayChannel(channelFor(effect), effect, loop ? -1 : 0);
    if (channel >= 0) m_channels[channel] = handle;
  }
  return handle;
}

int Audio::channelFor(const Mix_Chunk* effect) const {
  std::vector<int> copies;
  for (int channel = kRecordingChannel + 1; channel < kChannels; ++channel) {
    // The mixer remembers a channel's chunk after it has ended, so the channel must also be
    // playing.
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect) copies.push_back(channel);
  }
  if (copies.size() < kCopiesOfOneEffect) return kAllChannels;  // the mixer picks a free one
  // Handles grow with each start, so the smallest is the oldest: among copies 7, 9, 12 and 15, the
  // channel of 7 is reused.
  return std::ranges::min(copies, {}, [this](int channel) { return m_channels[channel]; });
}

std::optional<int> Audio::channelOf(SoundHandle handle) const {
  // While silent the list is empty and nothing is found, which is why the callers need not check
  // for a device. A reused channel has its slot overwritten, so the older handle no longer leads
  // to it.
  const auto found = std::ranges::find(m_channels, handle);
  if (found == m_channels.end()) return std::nullopt;
  return static_cast<int>(found - m_channels.begin());
}

void Audio::pauseEffect(SoundHandle handle) {
  if (const auto channel = channelOf(handle)) Mix_Pause(*channel);
}

void Audio::resumeEffect(SoundHandle handle) {
  if (const auto channel = channelOf(handle)) Mix_Resume(*channel);
}

void Audio::stopEffect(SoundHandle handle) {
  if (const auto channel = channelOf(handle)) Mix_HaltChannel(*channel);
}

void Audio::pauseAllEffects() {
  if (m_open) Mix_Pause(kAllChannels);
}

void Audio::resumeAllEffects() {
  if (m_open) Mix_Resume(kAllChannels);
}

void Audio::stopAllEffects() {
  if (m_open) Mix_HaltChannel(kAllChannels);
}

void Audio::setMusicVolume(float volume) {
  m_musicVolume = std::clamp(volume, 0.f, 1.f);
  if (m_open) Mix_VolumeMusic(mixerVolume(m_musicVolume));
}

void Audio::setEffectsVolume(float volume) {
  m_effectsVolume = std::clamp(volume, 0.f, 1.f);
  if (!m_open) return;
  Mix_Volume(kAllChannels, mixerVolume(m_effectsVolume));
  // The call before it sets every channel, the recording's too, so this must follow to bring that
  // one back to full.
  Mix_Volume(kRecordingChannel, MIX_MAX_VOLUME);
}

bool Audio::playRecording(std::string_view wave) {
  stopRecording();
  if (!m_open) return false;
  SDL_RWops* bytes = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
  // The 1 has the mixer close `bytes` itself, even on failure. The sound is decoded into its own
  // memory, so `wave` need only last for this call.
  m_recording = Effect(Mix_LoadWAV_RW(bytes, 1), Mix_FreeChunk);
  if (!m_recording) {
    log::warn("cannot play a recording: {}", Mix_GetError());
    return false;
  }
  return Mix_PlayChannel(kRecordingChannel, m_recording.get(), 0) == kRecordingChannel;
}

void Audio::stopRecording() {
  // The channel is halted before the chunk it reads from is freed.
  if (m_open) Mix_HaltChannel(kRecordingChannel);
  m_recording.reset();
}

}  // namespace dusk
