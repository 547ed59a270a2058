#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/OpaqueBlocks.h"
#include "engine/render/Pixels.h"

namespace dusk {

class Shader;
class Texture;

// The graphics card's copies of textures and shaders. Each is made at its first use and freed after its
// source has gone, so that textures and shaders themselves know nothing of OpenGL.
class GpuStore {
 public:
  struct GpuTexture {
    std::weak_ptr<Texture> source;
    unsigned name = 0;
    bool opaque = false;
    OpaqueBlocks opaqueBlocks;  // of one that is not opaque throughout, as first uploaded
    bool repeating = false;
    std::size_t revision = 0;
    ChannelOrder order = ChannelOrder::RedFirst;  // of eight bits a channel, in which pieces are pasted
  };

  struct Program {
    std::weak_ptr<const Shader> source;
    unsigned name = 0;
    int projection = -1;
    int threshold = -1;
  };

  // Where the renderer feeds each vertex attribute.
  enum Attribute : unsigned { kPosition, kTexCoord, kColor };

  explicit GpuStore(bool sixteenBitTextures) : m_sixteenBitTextures(sixteenBitTextures) {}
  ~GpuStore();
  GpuStore(const GpuStore&) = delete;
  GpuStore& operator=(const GpuStore&) = delete;

  const GpuTexture& get(Texture& texture);
  // Throws std::runtime_error with the compiler's message.
  const Program& get(const Shader& shader);

  bool keepsAllBitsOf(const Texture& texture) const;

  // Whether `freeUnused` would free anything.
  bool holdsUnused() const;
  void freeUnused();
  std::size_t textureCount() const { return m_textures.size(); }

 private:
  void upload(Texture& texture, GpuTexture& copy) const;

  bool m_sixteenBitTextures;
  std::unordered_map<const Texture*, GpuTexture> m_textures;
  std::unordered_map<const Shader*, Program> m_programs;
};

}  // namespace dusk
