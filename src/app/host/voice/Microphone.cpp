/*
 * Captures sound through SDL, turns samples into WAVE bytes and reads a playing time back from
 * such bytes. Between start and stop, SDL's audio thread appends to m_samples under m_mutex, while
 * the caller opens and closes the device. What stop hands over is plain samples, which toWave
 * wraps in a header.
 */
#include "app/host/voice/Microphone.h"

#include <SDL.h>

#include <cstring>
#include <utility>

#include "engine/base/Log.h"

namespace dusk {
namespace {

constexpr std::uint16_t kBufferSamples = 1024;
constexpr std::size_t kHeaderBytes = 44;
constexpr int kBytesPerSample = 2;

template <class T>
void put(std::string& bytes, T value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);  // little-endian, as the format wants
}

template <class T>
T take(std::string_view bytes, std::size_t at) {
  T value{};
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

}  // namespace

Microphone::Microphone() = default;

Microphone::~Microphone() {
  if (m_device) SDL_CloseAudioDevice(m_device);
  if (m_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Microphone::start() {
  if (m_device) return;
  {
    const std::scoped_lock lock(m_mutex);
    m_samples.clear();
  }
  if (!m_started) m_started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!m_started) return log::warn("recording silence: {}", SDL_GetError());
  const SDL_AudioSpec wanted{.freq = kRate,
                             .format = AUDIO_S16SYS,
                             .channels = 1,
                             .samples = kBufferSamples,
                             .callback = receive,
                             .userdata = this};
  SDL_AudioSpec given{};
  // No change of format is allowed, so SDL converts to what was wanted and receive can count on
  // 16-bit mono. The device opens paused.
  m_device = SDL_OpenAudioDevice(nullptr, 1, &wanted, &given, 0);
  if (!m_device) return log::warn("recording silence: {}", SDL_GetError());
  SDL_PauseAudioDevice(m_device, 0);
}

void Microphone::receive(void* self, std::uint8_t* bytes, int length) {
  auto& microphone = *static_cast<Microphone*>(self);
  const std::scoped_lock lock(microphone.m_mutex);
  const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
  microphone.m_samples.insert(microphone.m_samples.end(), samples, samples + length / kBytesPerSample);
}

std::vector<std::int16_t> Microphone::stop(double seconds) {
  // The device is closed before the lock is taken: closing waits for a running receive, which
  // itself needs m_mutex, so the other order could hang.
  if (m_device) SDL_CloseAudioDevice(std::exchange(m_device, 0));
  const std::scoped_lock lock(m_mutex);
  std::vector<std::int16_t> samples = std::move(m_samples);
  // The time asked for decides the length: 1.5 s makes 24000 samples, so 20000 captured ones gain
  // 4000 zeros and 25000 lose their last 1000.
  samples.resize(static_cast<std::size_t>(std::max(0.0, seconds) * kRate), 0);
  return samples;
}

std::string toWave(const std::vector<std::int16_t>& samples, int rate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::string bytes = "RIFF";
  // Counts what follows the first 8 bytes, 36 of header plus the data: 16000 samples give 32036.
  put<std::uint32_t>(bytes, 36 + dataBytes);
  bytes += "WAVEfmt ";
  put<std::uint32_t>(bytes, 16);
  put<std::uint16_t>(bytes, 1);  // plain samples
  put<std::uint16_t>(bytes, 1);  // one channel
  put<std::uint32_t>(bytes, static_cast<std::uint32_t>(rate));
  put<std::uint32_t>(bytes, static_cast<std::uint32_t>(rate * kBytesPerSample));
  put<std::uint16_t>(bytes, kBytesPerSample);
  put<std::uint16_t>(bytes, 8 * kBytesPerSample);
  bytes += "data";
  put<std::uint32_t>(bytes, dataBytes);
  bytes.append(reinterpret_cast<const char*>(samples.data()), dataBytes);
  return bytes;
}

double waveSeconds(std::string_view wave) {
  if (wave.size() < kHeaderBytes || wave.substr(0, 4) != "RIFF" || wave.substr(8, 4) != "WAVE") return 0;
  // The byte rate lies at offset 28 of the header that toWave writes; 64044 bytes at 32000 a
  // second last 2 s.
  const auto byteRate = take<std::uint32_t>(wave, 28);
  return byteRate == 0 ? 0 : static_cast<double>(wave.size() - kHeaderBytes) / byteRate;
}

}  // namespace dusk
