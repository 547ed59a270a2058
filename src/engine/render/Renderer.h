#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Paint.h"
#include "engine/render/Pixels.h"
#include "engine/render/StencilLayer.h"
#include "engine/render/WarmUpSlices.h"
#include "engine/scene/Node.h"

namespace dusk {

class DrawQueue;

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
};

// Draws a scene with OpenGL ES 2; a GlWindow must outlive it. Nodes hand it shapes in their own coordinates,
// back to front. It drops those that are off screen and gathers the rest into few draw calls.
class Renderer {
 public:
  // A warm-up that a game asks for is made whole in the next frame, for a host that draws seldom. A host that
  // draws every frame gives it a budget of time in each, so that none of them stops while the driver builds
  // code: this much leaves a loading screen's frame its time.
  static constexpr std::chrono::microseconds kFrameWarmUpBudget{5000};

  // With `sixteenBitTextures`, textures are stored in the format they were loaded with, as on a phone.
  explicit Renderer(bool sixteenBitTextures = false,
                    std::optional<std::chrono::microseconds> warmUpBudget = std::nullopt);
  ~Renderer();

  // Draws one frame that shows `visibleSize` of the scene on `pixelSize` pixels. Without a scene it is black.
  FrameStats render(Node* scene, Size visibleSize, PixelSize pixelSize);
  // The same in two halves: the scene is walked and its shapes gathered, and then drawn. If
  // `recordsAhead`, the first half draws nothing yet, and may come while the frame before is still being
  // drawn or waits to be shown; else it draws as `render` does, and `submit` has nothing left to do.
  FrameStats record(Node* scene, Size visibleSize, PixelSize pixelSize);
  void submit();
  // Not while a warm-up times the driver's work in each frame, nor in a frame that frees textures.
  bool recordsAhead() const;
  // The frame that was rendered last, until the window presents it.
  Pixels readPixels() const;
  // Has what was handed over drawn at once, without waiting for it.
  void startDrawing() const;
  // Waits until the last pixel is drawn.
  void finish() const;
  // While set, it is shown every shape that is drawn, in the scene's coordinates.
  std::function<void(const Paint&, std::span<const Vertex>)> witness;
  // How many textures the graphics card holds.
  std::size_t textureCount() const;
  // Whether a warm-up is left for the frames to come.
  bool warmingUp() const { return m_warmingUp.has_value(); }

  // --- For nodes, while they are drawn

  // Shows the part `source` of the paint's texture in `area`. `source` is in texture pixels from the top
  // left; with a negative width or height it is mirrored.
  void drawQuad(const Paint& paint, const DrawState& state, const Rect& area, const Rect& source = {});
  // Three vertices for each triangle.
  void drawTriangles(const Paint& paint, const DrawState& state, std::span<const Vertex> vertices);

  // Confines what follows to a rectangle of the scene, within the clips already in force.
  void pushClip(const Rect& worldRect);
  void popClip();

  // Runs `drawContent` confined to what `drawShape` covers with an alpha above the threshold, or, if
  // inverted, to the rest. A threshold of 1 takes whole shapes, clear parts too.
  struct Stencil {
    float alphaThreshold = 1;
    bool inverted = false;
  };
  void drawThroughStencil(Stencil stencil, const std::function<void()>& drawShape,
                          const std::function<void()>& drawContent);

  // The part of the scene in which drawing still shows.
  const Rect& visibleRect() const { return m_clips.back(); }
  // Pixels for each unit of the scene.
  float pixelScale() const { return m_pixelScale.y; }

 private:
  FrameStats walk(Node* scene, Size visibleSize, PixelSize pixelSize, bool ahead);
  void enqueue(const Paint& paint, Color color, std::span<const Vertex> vertices, const Rect& bounds);
  bool mayTrim(const Paint& paint) const;
  void applyClip();
  void testStencil() const;
  // Lays what was drawn into the stencil layer over the frame, and clears the layer there.
  void showLayer();
  // What is left of a warm-up that was asked for.
  struct WarmingUp {
    std::vector<std::shared_ptr<const Shader>> shaders;
    std::vector<std::shared_ptr<Texture>> textures;
    WarmUpSlices slices;
  };
  void warmUpIfAsked();
  void warmUp(WarmingUp& warming);
  std::vector<std::shared_ptr<Texture>> warmUpTextures() const;

  std::unique_ptr<DrawQueue> m_queue;
  bool m_sixteenBitTextures;
  std::optional<std::chrono::microseconds> m_warmUpBudget;
  std::optional<WarmingUp> m_warmingUp;
  StencilLayer m_layer;
  std::vector<Rect> m_clips;  // the first is the whole screen
  int m_stencilDepth = 0;
  bool m_drawingStencilShape = false;
  PixelSize m_pixelSize;
  Rect m_viewport;
  Vec2 m_pixelScale{1, 1};
};

}  // namespace dusk
