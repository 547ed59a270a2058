/*
 * Serves a font file as SDL streams over a small cache of blocks. The reader opens the file and
 * notes its size; a stream has its own position but shares the blocks, so the descriptor is closed
 * once the reader and the last stream are gone. A read is put together from pieces of blocks,
 * which are reused or loaded on demand. Streams of one reader change the same cache without a
 * lock, so they must not be read from several threads at once.
 */
#include "engine/text/FontReader.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace dusk {

// The open file and the blocks read from it last: most pieces that FreeType asks for lie in one of them.
struct FontReader::Blocks {
  static constexpr Sint64 kSize = 4096;
  static constexpr std::size_t kKept = 16;

  struct Block {
    // -1 matches no block of the file. Unfilled blocks also have a last use of 0, so they are
    // taken before a filled one is given up.
    Sint64 index = -1;
    std::uint64_t lastUse = 0;
    std::array<char, kSize> bytes{};
  };

  int descriptor = -1;
  Sint64 fileSize = 0;
  std::vector<Block> kept = std::vector<Block>(kKept);
  std::uint64_t uses = 0;

  ~Blocks() {
    if (descriptor >= 0) ::close(descriptor);
  }

  // Copies what lies at `offset`, and returns how much that was: less only at the end of the file or at a
  // failed read.
  std::size_t read(char* out, Sint64 offset, std::size_t count) {
    std::size_t done = 0;
    while (done < count && offset < fileSize) {
      const Block* block = find(offset / kSize);
      if (!block) break;
      const Sint64 start = offset % kSize;
      // A piece ends where the block, the file or the request ends, whichever comes first. In a
      // long file, 200 bytes from offset 4000 come as 96 from block 0 and 104 from block 1.
      const auto piece = static_cast<std::size_t>(
          std::min<Sint64>({kSize - start, fileSize - offset, static_cast<Sint64>(count - done)}));
      std::memcpy(out + done, block->bytes.data() + start, piece);
      done += piece;
      offset += static_cast<Sint64>(piece);
    }
    return done;
  }

  const Block* find(Sint64 index) {
    const auto found = std::ranges::find(kept, index, &Block::index);
    // If the block is not kept, the one used longest ago gives up its place.
    Block& block = found != kept.end() ? *found : *std::ranges::min_element(kept, {}, &Block::lastUse);
    if (block.index != index) {
      // The last block of the file may be short, so only the bytes that exist are asked for and
      // anything less counts as a failure.
      const Sint64 length = std::min(kSize, fileSize - index * kSize);
      // A failed read may already have overwritten some bytes, so the old index must be gone
      // before it starts. It is set again only after a full read.
      block.index = -1;
      if (::pread(descriptor, block.bytes.data(), static_cast<std::size_t>(length), index * kSize) !=
          length) {
        return nullptr;
      }
      block.index = index;
    }
    block.lastUse = ++uses;
    return &block;
  }
};

namespace {

struct Stream {
  std::shared_ptr<FontReader::Blocks> blocks;
  Sint64 position = 0;
};

Stream& streamOf(SDL_RWops* context) { return *static_cast<Stream*>(context->hidden.unknown.data1); }

Sint64 sizeOf(SDL_RWops* context) { return streamOf(context).blocks->fileSize; }

Sint64 seek(SDL_RWops* context, Sint64 offset, int whence) {
  Stream& stream = streamOf(context);
  const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? stream.position : sizeOf(context);
  // SDL_SetError returns -1, the result SDL expects of a failed seek. A position past the end is
  // accepted, and a read there yields 0.
  if (base + offset < 0) return SDL_SetError("a seek before the start of a font");
  return stream.position = base + offset;
}

std::size_t read(SDL_RWops* context, void* out, std::size_t size, std::size_t count) {
  Stream& stream = streamOf(context);
  if (size == 0) return 0;
  const std::size_t done = stream.blocks->read(static_cast<char*>(out), stream.position, size * count);
  stream.position += static_cast<Sint64>(done);
  // SDL counts whole items: 10 bytes read in items of 4 are reported as 2, though the position has
  // moved by 10.
  return done / size;
}

std::size_t refuseWriting(SDL_RWops*, const void*, std::size_t, std::size_t) { return 0; }

int close(SDL_RWops* context) {
  // Deleting the stream gives up its share of the blocks. The context is freed here too, because
  // SDL leaves that to the close callback.
  delete &streamOf(context);
  SDL_FreeRW(context);
  return 0;
}

}  // namespace

FontReader::FontReader(const std::filesystem::path& file) : m_blocks(std::make_shared<Blocks>()) {
  m_blocks->descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  // If fstat fails, the descriptor is still closed, because m_blocks is already built and is
  // destroyed as the exception leaves.
  if (m_blocks->descriptor < 0 || ::fstat(m_blocks->descriptor, &status) != 0) {
    throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), std::strerror(errno)));
  }
  m_blocks->fileSize = status.st_size;
}

SDL_RWops* FontReader::open() const {
  SDL_RWops* context = SDL_AllocRW();
  if (!context) return nullptr;
  context->size = sizeOf;
  context->seek = seek;
  context->read = read;
  context->write = refuseWriting;
  context->close = close;
  context->type = SDL_RWOPS_UNKNOWN;
  // The stream holds its own shared pointer to the blocks, and close() deletes it.
  context->hidden.unknown.data1 = new Stream{m_blocks};
  return context;
}

}  // namespace dusk
