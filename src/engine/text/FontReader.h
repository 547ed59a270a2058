#pragma once

#include <SDL_rwops.h>

#include <filesystem>
#include <memory>

namespace dusk {

// Reads a font file for FreeType. FreeType asks for a glyph's outline and metrics in many small pieces at
// scattered places, and through stdio each piece costs two system calls. Here the recent blocks of the file
// are kept, and every stream that one reader opens shares them.
class FontReader {
 public:
  // Throws std::runtime_error if the file cannot be read.
  explicit FontReader(const std::filesystem::path& file);

  // A stream at the start of the file, for TTF_OpenFontIndexRW with `freesrc` set. It may outlive the reader.
  SDL_RWops* open() const;

  struct Blocks;

 private:
  std::shared_ptr<Blocks> m_blocks;
};

}  // namespace dusk
