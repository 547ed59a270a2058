/*
 * Encodes samples through libsndfile into an unnamed temporary file, then reads the finished bytes
 * back as a string.
 */
#include "bake/sound/Mp3.h"

#include <sndfile.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

namespace dusk::bake {

std::string encodeMp3(const Samples& sound) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), std::fclose);
  if (!file) throw std::runtime_error("cannot make a temporary file");
  const int descriptor = fileno(file.get());

  SF_INFO format{
      .samplerate = kSampleRate, .channels = 1, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
  // SF_FALSE keeps the descriptor open when the encoder closes, because the FILE owns it and it is
  // read afterwards.
  SNDFILE* encoder = sf_open_fd(descriptor, SFM_WRITE, &format, SF_FALSE);
  if (!encoder) throw std::runtime_error(std::string("cannot write MP3: ") + sf_strerror(nullptr));
  const auto count = static_cast<sf_count_t>(sound.size());
  const bool whole = sf_write_float(encoder, sound.data(), count) == count;
  // Closing writes out what the encoder still holds, so the size may only be taken after it.
  const bool closed = sf_close(encoder) == 0;

  std::string bytes(static_cast<std::size_t>(lseek(descriptor, 0, SEEK_END)), '\0');
  if (!whole || !closed || pread(descriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
    throw std::runtime_error("cannot write MP3");
  }
  return bytes;
}

}  // namespace dusk::bake
