#include "engine/render/DrawQueue.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>
#include <ranges>
#include <tuple>
#include <utility>

#include "engine/render/QueueShaders.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace dusk {
namespace {

// How many batches back a shape looks for one of its kind, and how finely a batch remembers what it covers.
constexpr std::size_t kLookBack = 12;
constexpr std::size_t kBoxesPerBatch = 24;
// How much of a batch's opaque area may be drawn blended, so that opaque and see-through pieces of one sheet
// share a draw call: about a fortieth of the screen. Which small pieces count as opaque depends on where the
// sheet's packing puts them, and blending them costs far less than the draw call that they would otherwise
// split off. Backgrounds and floors are larger and stay unblended.
constexpr float kBlendableOpaqueArea = 128 * 128;
// What 16-bit indices reach. Sharing corners spares the graphics driver a third of a quad's vertices, and a
// software driver works through each of them on the main thread. A batch is drawn in one call: such a
// renderer fills a call of nothing but upright quads, up to 4,096 indices, faster a pixel when they show
// their texels one to one, but a battle's sprites are scaled or turned, and cutting its batches into such
// calls saved no time that could be measured while it cost the main thread more.
constexpr std::size_t kVerticesPerBatch = 65'536;
constexpr std::size_t kVerticesPerShape = kVerticesPerBatch / 3 * 3;
constexpr std::array<std::uint16_t, 6> kQuadCorners{0, 1, 2, 0, 2, 3};
// A software renderer spends most of a frame on its pixels, and a battle's backdrop is most of them, with
// floors drawn opaque over it. The part of a large picture that boxes drawn opaque later hide is left out:
// each box costs the picture a few more triangles, so only boxes of some size count, and a picture is cut
// only where they hide enough of it.
constexpr float kWideArea = 256 * 256;
constexpr float kHidingArea = 32 * 32;
constexpr float kWorthHiding = 64 * 64;

// With colours multiplied by their alpha, an alpha of 0 adds light: both blends share one batch.
Color vertexColor(Color color, Blend blend) {
  return (color * Color{color.a, color.a, color.a}).withAlpha(blend == Blend::Additive ? 0 : color.a);
}

Rect enclose(const Rect& a, const Rect& b) {
  const Vec2 corner = glm::min(a.origin(), b.origin());
  return {corner.x, corner.y, std::max(a.right(), b.right()) - corner.x,
          std::max(a.top(), b.top()) - corner.y};
}

// Whether two boxes share pixels. Shapes that only touch, as the tiles of a floor do, share none, since a
// pixel on the line between them is filled for one of them alone.
bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

void cover(std::vector<Rect>& covered, const Rect& bounds) {
  const bool joinsLast =
      !covered.empty() && (covered.size() == kBoxesPerBatch || covered.back().intersects(bounds));
  if (joinsLast) {
    covered.back() = enclose(covered.back(), bounds);
  } else {
    covered.push_back(bounds);
  }
}

// Rows of a floor's tiles were joined side by side as they came; here rows of one width join one above the
// other. Their edges meet exactly, since tiles share their corners.
void joinRows(std::vector<Edges>& rows, std::vector<Edges>& into) {
  std::ranges::sort(rows, {}, [](const Edges& row) { return std::tuple(row.left, row.right, row.bottom); });
  const std::size_t first = into.size();
  for (const Edges& row : rows) {
    Edges* below = into.size() > first ? &into.back() : nullptr;
    if (below && below->left == row.left && below->right == row.right && below->top == row.bottom) {
      below->top = row.top;
    } else {
      into.push_back(row);
    }
  }
}

}  // namespace

DrawQueue::DrawQueue(bool sixteenBitTextures)
    : m_store(sixteenBitTextures),
      m_textured(std::make_shared<Shader>(Shader::kUsualVertex, Shader::kUsualFragment)),
      m_untinted(std::make_shared<Shader>(queue_shaders::kUntintedVertex, queue_shaders::kUntintedFragment)),
      m_plain(std::make_shared<Shader>(Shader::kUsualVertex, queue_shaders::kPlainFragment)),
      m_cutOut(std::make_shared<Shader>(Shader::kUsualVertex, queue_shaders::kCutOutFragment)) {}

DrawQueue::~DrawQueue() = default;

void DrawQueue::record(bool ahead) {
  m_recordingAhead = ahead;
  m_recorded.clear();
}

void DrawQueue::later(std::function<void()> drawing) {
  if (m_recordingAhead) {
    m_recorded.push_back(std::move(drawing));
  } else {
    drawing();
  }
}

void DrawQueue::beginFrame(Size visibleSize, bool fillsWindow) {
  m_visibleSize = visibleSize;
  m_clearing = true;
  m_fillsWindow = fillsWindow;
  m_stats = {};
  m_waiting = 0;
  m_flushed = 0;
  m_alphaThreshold.reset();
  m_covering = false;
  m_covered.reset();
  // Before anything new is uploaded, so that a new scene's textures are not held beside the old one's. A
  // software renderer lets go of the textures that its last frame drew from only once the next frame draws or
  // clears, not when that frame is finished; so a frame that frees any is cleared first, else a new scene's
  // textures would come while the old one's are still held, about 15 MB more at the game's peak. Such a
  // frame is not recorded ahead, so the clear comes before the uploads.
  if (m_store.holdsUnused()) clear();
  m_store.freeUnused();
  later([] {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const GLuint attribute : {GpuStore::kPosition, GpuStore::kTexCoord, GpuStore::kColor}) {
      glEnableVertexAttribArray(attribute);
    }
  });
}

FrameStats DrawQueue::endFrame() {
  flush();
  m_framePeak = std::max(m_framePeak, m_waiting);
  m_pages.tidy();
  return m_stats;
}

void DrawQueue::submit() {
  for (const std::function<void()>& drawing : std::exchange(m_recorded, {})) drawing();
  m_recordingAhead = false;
  // Batches that this frame did not need give back their memory, so that a busy scene's crowd of them is not
  // kept through the quieter ones that follow.
  if (m_batches.size() > m_framePeak) m_batches.resize(m_framePeak);
  m_framePeak = 0;
}

DrawQueue::Material DrawQueue::materialOf(const Paint& paint, Color color,
                                          const std::optional<Rect>& texels) {
  const bool solid = color.a == 255 && paint.blend == Blend::Normal;
  if (!paint.texture) return {&m_store.get(*m_plain), 0, !solid};
  const GpuStore::GpuTexture& texture = m_store.get(*paint.texture);
  const Shader* special = m_alphaThreshold ? m_cutOut.get() : paint.shader;
  // Backgrounds are most of a frame's pixels, and a software renderer draws them much faster unblended; so
  // are floors, whose tiles are opaque pieces of a sheet that is not.
  const bool opaque =
      texture.opaque || (texels && !texture.repeating && texture.opaqueBlocks.covers(*texels));
  return {&m_store.get(special ? *special : *m_textured), texture.name, !(solid && opaque && !special)};
}

bool DrawQueue::Batch::blends(const Material& shape, float area) const {
  return shape.program == material.program && shape.texture == material.texture &&
         opaqueArea + area <= kBlendableOpaqueArea;
}

// A batch of the very material comes first: one that would have to blend is taken only where none is found.
DrawQueue::Batch& DrawQueue::batchFor(const Material& material, const Rect& bounds, std::size_t count) {
  const float area = material.blended ? 0 : bounds.width * bounds.height;
  Batch* blending = nullptr;
  for (std::size_t back = 1; back <= std::min(m_waiting - m_flushed, kLookBack); ++back) {
    Batch& batch = m_batches[m_waiting - back];
    const bool roomy = batch.vertices.size() + count <= kVerticesPerBatch;
    if (batch.material == material) {
      if (!roomy) break;
      batch.opaqueArea += area;
      return batch;
    }
    if (!blending && roomy && batch.blends(material, area)) blending = &batch;
    if (std::ranges::any_of(batch.covered, [&](const Rect& box) { return overlaps(box, bounds); })) break;
  }
  if (blending) {
    blending->material.blended = true;
    blending->opaqueArea += area;
    return *blending;
  }
  if (m_waiting == m_batches.size()) m_batches.emplace_back();
  Batch& batch = m_batches[m_waiting++];
  batch.material = material;
  batch.covered.clear();
  batch.vertices.clear();
  batch.indices.clear();
  batch.tinted = false;
  batch.opaqueArea = area;
  batch.solid.clear();
  batch.wide.clear();
  return batch;
}

void DrawQueue::add(Paint paint, Color color, std::span<const Vertex> vertices, const Rect& bounds) {
  for (std::size_t from = 0; from < vertices.size(); from += kVerticesPerShape) {
    const auto part = vertices.subspan(from, std::min(kVerticesPerShape, vertices.size() - from));
    const auto [batch, indices, first] = append(paint, color, part, bounds, false);
    for (std::size_t i = 0; i < part.size(); ++i) indices.push_back(static_cast<std::uint16_t>(first + i));
  }
}

void DrawQueue::addQuad(const Paint& paint, Color color, const std::array<Vertex, 4>& corners,
                        const Rect& bounds) {
  const auto [batch, indices, first] = append(paint, color, corners, bounds, true);
  const std::size_t firstIndex = indices.size();
  for (const std::uint16_t corner : kQuadCorners)
    indices.push_back(static_cast<std::uint16_t>(first + corner));

  const Vec2 low = corners[0].position;
  const Vec2 high = corners[2].position;
  const bool upright =
      corners[1].position == Vec2(high.x, low.y) && corners[3].position == Vec2(low.x, high.y);
  if (!upright) return;
  const Edges edges{std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x),
                    std::max(low.y, high.y)};
  if (!batch.material.blended) {
    Edges* last = batch.solid.empty() ? nullptr : &batch.solid.back();
    const bool beside =
        last && last->bottom == edges.bottom && last->top == edges.top && last->right == edges.left;
    if (beside) {
      last->right = edges.right;
    } else {
      batch.solid.push_back(edges);
    }
  }
  if (edges.area() >= kWideArea) batch.wide.push_back({first, firstIndex, edges});
}

DrawQueue::Appended DrawQueue::append(Paint paint, Color color, std::span<const Vertex> vertices,
                                      const Rect& bounds, bool isQuad) {
  // A special shader may look beyond its image.
  const bool mayShare = paint.texture && !paint.shader && m_store.keepsAllBitsOf(*paint.texture);
  const auto onPage = mayShare ? m_pages.placeOf(*paint.texture) : std::nullopt;
  if (onPage) paint.texture = onPage->page;
  const Vec2 origin = onPage ? onPage->corner : Vec2(0);

  // Pieces on the shared page are small, and the parts of a figure's mesh overlap each other: either batches
  // better all blended. Opposite corners of a quad bound what it shows.
  std::optional<Rect> texels;
  if (isQuad && !onPage) {
    const Vec2 low = glm::min(vertices[0].texel, vertices[2].texel);
    const Vec2 high = glm::max(vertices[0].texel, vertices[2].texel);
    texels = Rect{low, Size{high.x - low.x, high.y - low.y}};
  }
  Batch& batch = batchFor(materialOf(paint, color, texels), bounds, vertices.size());
  cover(batch.covered, bounds);
  if (m_covering) m_covered = m_covered ? enclose(*m_covered, bounds) : bounds;
  const Vec2 textureSize = paint.texture ? Vec2(paint.texture->width(), paint.texture->height()) : Vec2(1);
  const Color tint = vertexColor(color, paint.blend);
  batch.tinted = batch.tinted || tint != kWhite;
  const auto first = static_cast<std::uint16_t>(batch.vertices.size());
  for (const Vertex& vertex : vertices)
    batch.vertices.push_back({vertex.position, (origin + vertex.texel) / textureSize, tint});
  return {batch, batch.indices, first};
}

std::optional<Rect> DrawQueue::takeCovered() {
  m_covering = false;
  return std::exchange(m_covered, std::nullopt);
}

void DrawQueue::drawLayer(const StencilLayer& layer, const Rect& pixels, const Rect& area) {
  flush();
  ++m_stats.drawCalls;
  m_stats.triangles += 2;
  later([this, &layer, pixels, area] {
    const GpuStore::Program& program = m_store.get(*m_untinted);
    const glm::mat4 projection = glm::ortho(0.f, m_visibleSize.width, 0.f, m_visibleSize.height);
    glUseProgram(program.name);
    glUniformMatrix4fv(program.projection, 1, GL_FALSE, &projection[0][0]);
    glBindTexture(GL_TEXTURE_2D, layer.texture());
    glEnable(GL_BLEND);
    // Texture rows count from the bottom, as the framebuffer's do.
    const Vec2 scale(1.f / static_cast<float>(layer.size().width),
                     1.f / static_cast<float>(layer.size().height));
    const auto corner = [&](float x, float y, float u, float v) {
      return GpuVertex{{x, y}, Vec2{u, v} * scale, kWhite};
    };
    const std::array<GpuVertex, 4> corners{{
        corner(area.x, area.y, pixels.x, pixels.y),
        corner(area.right(), area.y, pixels.right(), pixels.y),
        corner(area.right(), area.top(), pixels.right(), pixels.top()),
        corner(area.x, area.top(), pixels.x, pixels.top()),
    }};
    const GpuVertex& first = corners.front();
    glVertexAttribPointer(GpuStore::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(GpuStore::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texCoord);
    glVertexAttribPointer(GpuStore::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    glDrawElements(GL_TRIANGLES, kQuadCorners.size(), GL_UNSIGNED_SHORT, kQuadCorners.data());
  });
}

const GpuStore::Program& DrawQueue::programOf(const Batch& batch) {
  const bool usual = batch.material.program == &m_store.get(*m_textured);
  return usual && !batch.tinted ? m_store.get(*m_untinted) : *batch.material.program;
}

void DrawQueue::leaveOutHidden() {
  std::vector<Edges> later;  // what the batches after this one cover, drawn unblended
  for (std::size_t i = m_waiting; i-- > m_flushed;) {
    Batch& batch = m_batches[i];
    if (!later.empty()) {
      for (const Wide& wide : std::views::reverse(batch.wide)) leaveOut(batch, wide, later);
    }
    if (batch.material.blended) continue;
    joinRows(batch.solid, later);
    std::erase_if(later, [](const Edges& box) { return box.area() < kHidingArea; });
  }
}

// The quad's pieces keep its texture's place and its colour: where its corners are, texture coordinates
// change evenly along both sides.
void DrawQueue::leaveOut(Batch& batch, const Wide& wide, std::span<const Edges> later) {
  std::vector<Edges> hiding;
  float hidden = 0;
  for (const Edges& box : later) {
    const Edges part = box.within(wide.edges);
    if (part.isEmpty()) continue;
    hiding.push_back(box);
    hidden += part.area();
  }
  if (hidden < kWorthHiding) return;
  const std::vector<Edges> pieces = uncovered(wide.edges, hiding);
  if (batch.vertices.size() + 4 * pieces.size() > kVerticesPerBatch) return;

  const GpuVertex corner = batch.vertices[wide.firstVertex];
  const GpuVertex alongX = batch.vertices[wide.firstVertex + 1];
  const GpuVertex alongY = batch.vertices[wide.firstVertex + 3];
  const auto at = [&](float x, float y) {
    const float acrossX = (x - corner.position.x) / (alongX.position.x - corner.position.x);
    const float acrossY = (y - corner.position.y) / (alongY.position.y - corner.position.y);
    const Vec2 texCoord = corner.texCoord + acrossX * (alongX.texCoord - corner.texCoord) +
                          acrossY * (alongY.texCoord - corner.texCoord);
    return GpuVertex{{x, y}, texCoord, corner.color};
  };
  std::vector<std::uint16_t> indices;
  for (const Edges& piece : pieces) {
    const auto first = static_cast<std::uint16_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), {at(piece.left, piece.bottom), at(piece.right, piece.bottom),
                                                 at(piece.right, piece.top), at(piece.left, piece.top)});
    for (const std::uint16_t index : kQuadCorners)
      indices.push_back(static_cast<std::uint16_t>(first + index));
  }
  const auto quad = batch.indices.begin() + static_cast<std::ptrdiff_t>(wide.firstIndex);
  batch.indices.insert(batch.indices.erase(quad, quad + kQuadCorners.size()), indices.begin(), indices.end());
}

// A software renderer fills every pixel that it clears, and a battle's backdrop covers them all again. The
// first flush comes before any change of clip or stencil, so the clear takes the whole window.
void DrawQueue::clearUnlessCovered() {
  const Edges frame{0, 0, m_visibleSize.width, m_visibleSize.height};
  const Batch* first = m_waiting > m_flushed ? &m_batches[m_flushed] : nullptr;
  const bool covered =
      m_fillsWindow && first && !first->material.blended &&
      std::ranges::any_of(first->wide, [&](const Wide& wide) { return wide.edges.within(frame) == frame; });
  if (covered) {
    m_clearing = false;
  } else {
    clear();
  }
}

void DrawQueue::clear() {
  m_clearing = false;
  later([] {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  });
}

// The batches of one flush stay as they are until the frame is drawn, and later flushes add their own.
void DrawQueue::flush() {
  if (m_clearing) clearUnlessCovered();
  leaveOutHidden();
  for (const Batch& batch : std::span(m_batches).subspan(m_flushed, m_waiting - m_flushed)) {
    ++m_stats.drawCalls;
    m_stats.triangles += static_cast<int>(batch.indices.size() / 3);
  }
  if (m_waiting > m_flushed) {
    later([this, from = m_flushed, to = m_waiting, threshold = m_alphaThreshold.value_or(0)] {
      drawBatches(from, to, threshold);
    });
  }
  m_flushed = m_waiting;
}

void DrawQueue::drawBatches(std::size_t from, std::size_t to, float alphaThreshold) {
  const glm::mat4 projection = glm::ortho(0.f, m_visibleSize.width, 0.f, m_visibleSize.height);
  for (const Batch& batch : std::span(m_batches).subspan(from, to - from)) {
    const Material& material = batch.material;
    const std::vector<GpuVertex>& vertices = batch.vertices;
    const GpuStore::Program& program = programOf(batch);
    glUseProgram(program.name);
    glUniformMatrix4fv(program.projection, 1, GL_FALSE, &projection[0][0]);
    glUniform1f(program.threshold, alphaThreshold);
    glBindTexture(GL_TEXTURE_2D, material.texture);
    (material.blended ? glEnable : glDisable)(GL_BLEND);

    const GpuVertex& first = vertices.front();
    glVertexAttribPointer(GpuStore::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(GpuStore::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texCoord);
    glVertexAttribPointer(GpuStore::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_SHORT,
                   batch.indices.data());
  }
}

}  // namespace dusk
