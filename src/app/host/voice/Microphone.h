#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace dusk {

// Records from the default capture device, 16-bit mono at `kRate`. Without a device it records nothing,
// and a recording is then as long as it was held, in silence.
class Microphone {
 public:
  static constexpr int kRate = 16000;

  Microphone();
  ~Microphone();
  Microphone(const Microphone&) = delete;
  Microphone& operator=(const Microphone&) = delete;

  void start();
  // The samples of `seconds`: what the device gave, and silence for what it had not yet given.
  std::vector<std::int16_t> stop(double seconds);

 private:
  static void receive(void* self, std::uint8_t* bytes, int length);

  std::uint32_t m_device = 0;
  bool m_started = false;
  std::mutex m_mutex;
  std::vector<std::int16_t> m_samples;
};

// A WAVE file of 16-bit mono samples.
std::string toWave(const std::vector<std::int16_t>& samples, int rate);
// How long a WAVE file plays, in seconds; 0 for what is none.
double waveSeconds(std::string_view wave);

}  // namespace dusk
