#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/GpuStore.h"
#include "engine/render/Pixels.h"
#include "engine/render/Renderer.h"
#include "engine/render/SharedPages.h"
#include "engine/render/Uncovered.h"

namespace dusk {

// The triangles that wait to be drawn, in batches of one texture and program. A shape joins an earlier batch
// if nothing queued since overlaps it, so a row of cells with a label each takes two draw calls. What opaque
// boxes drawn later hide of a large picture is left out of it.
class DrawQueue {
 public:
  explicit DrawQueue(bool sixteenBitTextures);
  ~DrawQueue();

  // Whether the frame's drawing is kept until `submit`, so that it can be gathered while the driver still
  // draws the frame before; otherwise each piece is drawn as it comes. Textures are uploaded as they come
  // either way. What an earlier frame left unsubmitted is dropped.
  void record(bool ahead);
  // Draws now, or at `submit` if the frame is recorded ahead, in the order given.
  void later(std::function<void()> drawing);
  // The frame is cleared black before it is drawn, unless the scene fills the window and its first shape is
  // an opaque picture that covers all of it.
  void beginFrame(Size visibleSize, bool fillsWindow);
  // What the frame will draw, when submitted.
  FrameStats endFrame();
  // Draws what was recorded.
  void submit();

  // The vertices are in the scene's coordinates and lie within `bounds`: three for each triangle, or the four
  // corners of a quad in turn.
  void add(Paint paint, Color color, std::span<const Vertex> vertices, const Rect& bounds);
  void addQuad(const Paint& paint, Color color, const std::array<Vertex, 4>& corners, const Rect& bounds);
  // Draws what waits; to be called before any change of clip or stencil state.
  void flush();
  // From now on it remembers the box around the shapes that it is given, until that is taken.
  void startCovering() { m_covering = true; }
  std::optional<Rect> takeCovered();
  // Lays the part `pixels` of the layer, pixel for pixel, over `area` of the scene, blended.
  void drawLayer(const StencilLayer& layer, const Rect& pixels, const Rect& area);
  // While set, the pixels of a texture that have no more alpha than this are left out.
  void setAlphaThreshold(std::optional<float> threshold) { m_alphaThreshold = threshold; }

  const GpuStore& store() const { return m_store; }

 private:
  struct GpuVertex {
    Vec2 position;
    Vec2 texCoord;
    Color color;
  };

  struct Material {
    const GpuStore::Program* program = nullptr;
    unsigned texture = 0;
    bool blended = true;

    bool operator==(const Material&) const = default;
  };

  // A large upright quad of a batch, whose parts that later batches cover for good may be left out.
  struct Wide {
    std::uint16_t firstVertex;
    std::size_t firstIndex;
    Edges edges;
  };

  struct Batch {
    Material material;
    std::vector<Rect> covered;  // a few boxes around its shapes
    std::vector<GpuVertex> vertices;
    std::vector<std::uint16_t> indices;  // three for each triangle; a quad's two share two corners
    bool tinted = false;                 // whether any vertex is other than opaque white
    float opaqueArea = 0;                // of its shapes that could be drawn without blending
    std::vector<Edges> solid;            // its upright quads, those side by side joined: drawn unblended,
                                         // they hide what lies beneath
    std::vector<Wide> wide;

    // Whether a shape of that material, with that much opaque area, may join it if both are drawn blended.
    bool blends(const Material& shape, float area) const;
  };

  // `texels` bound what the shape shows of its texture, where it matters.
  Material materialOf(const Paint& paint, Color color, const std::optional<Rect>& texels);
  const GpuStore::Program& programOf(const Batch& batch);
  // The batch that `count` more vertices of that paint join, with their first index there.
  Batch& batchFor(const Material& material, const Rect& bounds, std::size_t count);
  // Puts the vertices in their batch, whose indices are then to name them from `first` on.
  struct Appended {
    Batch& batch;
    std::vector<std::uint16_t>& indices;
    std::uint16_t first;
  };
  Appended append(Paint paint, Color color, std::span<const Vertex> vertices, const Rect& bounds,
                  bool isQuad);
  void clearUnlessCovered();
  void clear();
  void drawBatches(std::size_t from, std::size_t to, float alphaThreshold);
  // Leaves out the parts of wide quads that unblended batches drawn after them cover.
  void leaveOutHidden();
  void leaveOut(Batch& batch, const Wide& wide, std::span<const Edges> later);

  GpuStore m_store;
  SharedPages m_pages;
  std::shared_ptr<Shader> m_textured;
  std::shared_ptr<Shader> m_untinted;
  std::shared_ptr<Shader> m_plain;
  std::shared_ptr<Shader> m_cutOut;
  std::vector<Batch>
      m_batches;  // kept with their memory while frames need them; the first `m_waiting` are in use
  std::size_t m_waiting = 0;
  std::size_t m_flushed = 0;    // of those, the batches of earlier flushes of the frame
  std::size_t m_framePeak = 0;  // the most batches that a frame drew lately
  bool m_recordingAhead = false;
  std::vector<std::function<void()>> m_recorded;
  std::optional<float> m_alphaThreshold;
  bool m_clearing = false;  // until the frame is cleared or its first batches are drawn
  bool m_fillsWindow = false;
  bool m_covering = false;
  std::optional<Rect> m_covered;
  Size m_visibleSize;
  FrameStats m_stats;
};

}  // namespace dusk
