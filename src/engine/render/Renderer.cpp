#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <iterator>

#include "engine/render/DrawQueue.h"
#include "engine/render/ProgramWarmup.h"
#include "engine/render/Texture.h"
#include "engine/render/Viewport.h"

namespace dusk {
namespace {

constexpr GLuint kAllStencilBits = 0xFF;

// The box around the vertices, if any of it can be seen. One that is not made of numbers cannot.
std::optional<Rect> visibleBounds(std::span<const Vertex> vertices, const Rect& visible) {
  Vec2 low = vertices.front().position;
  Vec2 high = low;
  for (const Vertex& vertex : vertices) {
    low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
    high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
  }
  const Rect bounds{low.x, low.y, high.x - low.x, high.y - low.y};
  if (bounds.width > 0 && bounds.height > 0 && bounds.intersects(visible)) return bounds;
  return std::nullopt;
}

// Leaves out of a quad what shows nothing of its texture. `source` is in texture pixels from the top left,
// and `area` shows its upper edge at the top; either may be mirrored. False if nothing is left.
bool trim(const ClearMargins& margins, Rect& area, Rect& source) {
  const float left = std::min(source.x, source.right());
  const float top = std::min(source.y, source.top());
  const Rect texels{left, top, std::abs(source.width), std::abs(source.height)};
  const Rect shown = margins.shown(texels);
  if (shown == texels) return true;
  if (shown.width <= 0 || shown.height <= 0) return false;
  // Fractions of the quad from its left and its bottom, which shows the texels' lower edge.
  const auto along = [](float texel, float from, float extent) { return (texel - from) / extent; };
  const auto [fromX, toX] =
      std::minmax({along(shown.x, source.x, source.width), along(shown.right(), source.x, source.width)});
  const auto [fromY, toY] = std::minmax(
      {along(shown.y, source.top(), -source.height), along(shown.top(), source.top(), -source.height)});
  const Rect whole = area;
  area = {whole.x + fromX * whole.width, whole.y + fromY * whole.height, (toX - fromX) * whole.width,
          (toY - fromY) * whole.height};
  const float sourceLeft = source.x + fromX * source.width;
  const float sourceY = source.top() - toY * source.height;
  source = {sourceLeft, sourceY, (toX - fromX) * source.width, (toY - fromY) * source.height};
  return true;
}

}  // namespace

Renderer::Renderer(bool sixteenBitTextures, std::optional<std::chrono::microseconds> warmUpBudget)
    : m_queue(std::make_unique<DrawQueue>(sixteenBitTextures)),
      m_sixteenBitTextures(sixteenBitTextures),
      m_warmUpBudget(warmUpBudget) {}

Renderer::~Renderer() = default;

FrameStats Renderer::render(Node* scene, Size visibleSize, PixelSize pixelSize) {
  const FrameStats stats = walk(scene, visibleSize, pixelSize, false);
  submit();
  return stats;
}

FrameStats Renderer::record(Node* scene, Size visibleSize, PixelSize pixelSize) {
  return walk(scene, visibleSize, pixelSize, recordsAhead());
}

void Renderer::submit() { m_queue->submit(); }

bool Renderer::recordsAhead() const {
  return !m_warmingUp && !ProgramWarmup::getInstance().pending() && !m_queue->store().holdsUnused();
}

FrameStats Renderer::walk(Node* scene, Size visibleSize, PixelSize pixelSize, bool ahead) {
  m_pixelSize = pixelSize;
  m_viewport = viewportOf(visibleSize, pixelSize);
  m_pixelScale = m_viewport.size().extent() / visibleSize.extent();
  m_clips = {Rect({0, 0}, visibleSize)};
  m_stencilDepth = 0;

  m_queue->record(ahead);
  m_queue->later([corner = glm::ivec2(m_viewport.origin()), size = m_viewport.size()] {
    glViewport(corner.x, corner.y, static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height));
  });
  applyClip();
  testStencil();
  // Bars of the window beside the scene are black only by the clear.
  m_queue->beginFrame(visibleSize, m_viewport == Rect({0, 0}, Size(pixelSize.width, pixelSize.height)));
  warmUpIfAsked();
  if (scene) scene->visit(*this, {});
  return m_queue->endFrame();
}

Pixels Renderer::readPixels() const {
  Pixels upsideDown(m_pixelSize.width, m_pixelSize.height);
  glReadPixels(0, 0, m_pixelSize.width, m_pixelSize.height, GL_RGBA, GL_UNSIGNED_BYTE,
               upsideDown.data.data());
  Pixels pixels(m_pixelSize.width, m_pixelSize.height);
  for (int y = 0; y < pixels.height; ++y) {
    std::copy_n(&upsideDown.at(0, pixels.height - 1 - y), pixels.width, &pixels.at(0, y));
  }
  return pixels;
}

void Renderer::startDrawing() const { glFlush(); }

void Renderer::finish() const { glFinish(); }

std::size_t Renderer::textureCount() const { return m_queue->store().textureCount(); }

void Renderer::drawQuad(const Paint& paint, const DrawState& state, const Rect& wholeArea,
                        const Rect& wholeSource) {
  if (state.color.a == 0) return;
  Rect area = wholeArea;
  Rect source = wholeSource;
  if (mayTrim(paint) && !trim(paint.texture->clearMargins(), area, source)) return;
  const Transform& place = state.transform;
  const std::array<Vertex, 4> corners{{
      {place.apply(area.origin()), {source.x, source.top()}},
      {place.apply(Vec2{area.right(), area.y}), {source.right(), source.top()}},
      {place.apply(Vec2{area.right(), area.top()}), {source.right(), source.y}},
      {place.apply(Vec2{area.x, area.top()}), source.origin()},
  }};
  const auto bounds = visibleBounds(corners, visibleRect());
  if (!bounds) return;
  if (witness)
    witness(paint, std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
  m_queue->addQuad(paint, state.color, corners, *bounds);
}

// A special shader may look beyond its image, and the shape of a stencil takes its clear parts too, unless
// they are cut out by alpha, as they are where clear pixels meet a threshold.
bool Renderer::mayTrim(const Paint& paint) const {
  return paint.texture && !paint.shader && !paint.texture->isRepeating() && !m_drawingStencilShape;
}

void Renderer::drawTriangles(const Paint& paint, const DrawState& state, std::span<const Vertex> vertices) {
  if (state.color.a == 0 || vertices.empty()) return;
  std::vector<Vertex> placed(vertices.begin(), vertices.end());
  for (Vertex& vertex : placed) vertex.position = state.transform.apply(vertex.position);
  if (const auto bounds = visibleBounds(placed, visibleRect())) enqueue(paint, state.color, placed, *bounds);
}

void Renderer::enqueue(const Paint& paint, Color color, std::span<const Vertex> vertices,
                       const Rect& bounds) {
  if (witness) witness(paint, vertices);
  m_queue->add(paint, color, vertices, bounds);
}

void Renderer::pushClip(const Rect& worldRect) {
  m_queue->flush();
  m_clips.push_back(visibleRect().intersection(worldRect));
  applyClip();
}

void Renderer::popClip() {
  m_queue->flush();
  m_clips.pop_back();
  applyClip();
}

void Renderer::applyClip() {
  const auto toPixels = [this](Vec2 point) {
    const Vec2 inside = glm::clamp(point, Vec2(0), m_clips.front().size().extent());
    return glm::ivec2(glm::round(m_viewport.origin() + inside * m_pixelScale));
  };
  const Rect& clip = visibleRect();
  const glm::ivec2 low = toPixels(clip.origin());
  const glm::ivec2 size = glm::max(toPixels({clip.right(), clip.top()}) - low, 0);
  m_queue->later([low, size, clipped = m_clips.size() > 1] {
    glScissor(low.x, low.y, size.x, size.y);
    (clipped ? glEnable : glDisable)(GL_SCISSOR_TEST);
  });
}

// Each level of nesting has one bit of the stencil buffer, set where that level lets drawing through.
// The outermost level draws into the stencil layer, which then joins the frame.
void Renderer::drawThroughStencil(Stencil stencil, const std::function<void()>& drawShape,
                                  const std::function<void()>& drawContent) {
  m_queue->flush();
  const bool outermost = m_stencilDepth == 0;
  if (outermost) m_queue->startCovering();
  m_queue->later([this, outermost, stencil, depth = m_stencilDepth, size = m_pixelSize] {
    if (outermost) m_layer.begin(size);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(kAllStencilBits << depth);
    glClearStencil(stencil.inverted ? kAllStencilBits : 0);
    glClear(GL_STENCIL_BUFFER_BIT);

    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, stencil.inverted ? 0 : kAllStencilBits, kAllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  });
  if (stencil.alphaThreshold < 1) m_queue->setAlphaThreshold(stencil.alphaThreshold);
  m_drawingStencilShape = true;
  drawShape();
  m_drawingStencilShape = false;
  m_queue->flush();
  m_queue->setAlphaThreshold(std::nullopt);

  ++m_stencilDepth;
  testStencil();
  drawContent();
  m_queue->flush();
  --m_stencilDepth;
  testStencil();
  if (outermost) showLayer();
}

// Over a box of whole pixels around what was drawn, and a pixel more on each side, where the layer is clear:
// so no rounding of its corners can leave out an edge.
void Renderer::showLayer() {
  m_queue->later([this] { m_layer.end(); });
  const std::optional<Rect> covered = m_queue->takeCovered();
  if (!covered) return;
  const Rect seen = covered->intersection(visibleRect());
  if (seen.width <= 0 || seen.height <= 0) return;
  const Vec2 origin = m_viewport.origin();
  const Vec2 window(m_pixelSize.width, m_pixelSize.height);
  const Vec2 low = glm::clamp(glm::floor(origin + seen.origin() * m_pixelScale) - 1.f, Vec2(0), window);
  const Vec2 high =
      glm::clamp(glm::ceil(origin + Vec2{seen.right(), seen.top()} * m_pixelScale) + 1.f, Vec2(0), window);
  const Vec2 sceneLow = (low - origin) / m_pixelScale;
  const Vec2 sceneHigh = (high - origin) / m_pixelScale;
  m_queue->drawLayer(m_layer, {low, Size{high.x - low.x, high.y - low.y}},
                     {sceneLow, Size{sceneHigh.x - sceneLow.x, sceneHigh.y - sceneLow.y}});
  m_queue->later([this] { m_layer.clear(); });
  applyClip();
}

void Renderer::warmUpIfAsked() {
  if (ProgramWarmup::getInstance().pending()) {
    // Programs asked for during a warm-up join it, which starts again; what was built stays built.
    std::vector<std::shared_ptr<const Shader>> shaders;
    if (m_warmingUp) shaders = std::move(m_warmingUp->shaders);
    std::ranges::move(ProgramWarmup::getInstance().take(), std::back_inserter(shaders));
    m_warmingUp.emplace(std::move(shaders), warmUpTextures(), WarmUpSlices(m_warmUpBudget));
  }
  if (!m_warmingUp) return;
  warmUp(*m_warmingUp);
  if (m_warmingUp->slices.done()) m_warmingUp.reset();
}

// A software renderer builds code for each state that it first draws with: the program, blending, the
// texture's format, its wrapping and whether each of its sides is a power of two, and where it draws. So each
// program draws a triangle without area in each such state that the game takes: from clear and opaque
// textures of those sizes and formats, tinted or not, into the frame, into the stencil layer, and as a
// stencil's shape, whole or cut out by alpha. The layer then joins the frame with a pixel of its own, which
// is clear. Spread over frames, each frame makes the draws that the ones before it left.
void Renderer::warmUp(WarmingUp& warming) {
  const std::vector<TextureRef>& textures = warming.textures;
  const std::vector<std::shared_ptr<const Shader>>& shaders = warming.shaders;
  warming.slices.beginFrame();
  const std::array<Vertex, 3> nothing{};
  // Each in a draw call of its own, as shapes of one texture would share one, in the state of the first.
  const auto drawWith = [&](Texture* texture, const Shader* shader, Color color) {
    if (!warming.slices.takes()) return;
    m_queue->add({texture, shader}, color, nothing, Rect{});
    m_queue->flush();
  };
  // White is drawn untinted, and blended only where the texture is not opaque; the others are tinted. A
  // stencil's shape shows no colour, and the game draws shapes untinted. Only the frame shows repeating
  // images.
  const std::array<Color, 3> colors{kWhite, Color{254, 255, 255, 255}, Color{255, 255, 255, 0}};
  enum class Into { Frame, Layer, Shape };
  const auto drawAll = [&](Into into) {
    for (const Color color : {colors[0], colors[2]}) drawWith(nullptr, nullptr, color);
    for (const TextureRef& texture : textures) {
      if (texture->isRepeating() && into != Into::Frame) continue;
      for (const Color color : colors) {
        if (into != Into::Shape || color == kWhite) drawWith(texture.get(), nullptr, color);
      }
      if (texture->isRepeating() || into == Into::Shape) continue;
      for (const std::shared_ptr<const Shader>& shader : shaders)
        drawWith(texture.get(), shader.get(), kWhite);
    }
  };
  drawThroughStencil(
      {}, [&] { drawAll(Into::Shape); }, [&] { drawAll(Into::Layer); });
  drawThroughStencil(
      {.alphaThreshold = 0.5f},
      [&] {
        for (const TextureRef& texture : textures) {
          if (!texture->isRepeating()) drawWith(texture.get(), nullptr, kWhite);
        }
      },
      [] {});
  drawAll(Into::Frame);
  if (!warming.slices.takes()) return;
  const Vec2 pixel = m_viewport.origin();
  m_queue->drawLayer(m_layer, {pixel, Size{1, 1}}, {Vec2(0), Size{1 / m_pixelScale.x, 1 / m_pixelScale.y}});
}

// Of each size whose sides are or are not a power of two: one clear and one opaque, and the same repeating.
// Where textures keep the format they were loaded with, each is also of sixteen bits, and opaque ones also
// without alpha, as the renderer stores them.
std::vector<TextureRef> Renderer::warmUpTextures() const {
  std::vector<PixelFormat> formats{PixelFormat::RGBA8888};
  if (m_sixteenBitTextures) formats.insert(formats.end(), {PixelFormat::RGBA4444, PixelFormat::RGB565});
  std::vector<TextureRef> textures;
  for (const PixelFormat format : formats) {
    for (const bool repeating : {false, true}) {
      for (const PixelSize size : {PixelSize{3, 3}, PixelSize{4, 3}, PixelSize{3, 4}, PixelSize{4, 4}}) {
        for (const Pixels::Rgba fill : {Pixels::Rgba{}, Pixels::Rgba{255, 255, 255, 255}}) {
          if (format == PixelFormat::RGB565 && fill[3] != 255) continue;
          const Pixels pixels(size.width, size.height, fill, Texture::kStoredOrder);
          auto& texture = textures.emplace_back(std::make_shared<Texture>(pixels, format));
          texture->setRepeating(repeating);
        }
      }
    }
  }
  return textures;
}

void Renderer::testStencil() const {
  m_queue->later([depth = m_stencilDepth] {
    const GLuint levels = (1u << depth) - 1;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(levels), levels);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    (depth > 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
  });
}

}  // namespace dusk
