/*
 * Renders a baked layout offscreen with the engine's scene and renderer and saves the pixels. The
 * layout is loaded as a child of a ground panel that fills the visible area. Before the single
 * draw, a recursive walk sets visibility and timeline frames, nested layouts included.
 */
#include "bake/layout/Preview.h"

#include <algorithm>

#include "engine/base/ContentPaths.h"
#include "engine/layout/Layout.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace dusk::bake {
namespace {

constexpr Size kDesignSize{960, 640};
constexpr Color kGround = Color::hex(0x2a2238);

void prepare(Node& node, const LayoutPreview& preview) {
  const auto lists = [](const auto& names, const std::string& name) {
    return std::ranges::count(names, name) > 0;
  };
  if (lists(preview.shown, "all") || lists(preview.shown, node.name())) node.setVisible(true);
  // Hiding comes second, so a name that is in both lists, or shown through "all", ends up hidden.
  if (lists(preview.hidden, node.name())) node.setVisible(false);
  if (auto* layout = dynamic_cast<Layout*>(&node); layout && preview.frame)
    layout->timeline().showFrame(*preview.frame);
  for (Node* child : node.children()) prepare(*child, preview);
}

}  // namespace

void drawLayout(const std::filesystem::path& content, const std::string& name, const LayoutPreview& preview,
                const std::filesystem::path& file) {
  const PixelSize pixels{preview.window.first, preview.window.second};
  const Vec2 window{pixels.width, pixels.height};
  // The smaller ratio keeps the whole design in view: a 1920x960 window has ratios 2 and 1.5, so
  // 1280x640 units are visible.
  const Vec2 visible = window / std::min(window.x / kDesignSize.width, window.y / kDesignSize.height);

  // Declared before the renderer, the context also outlives it.
  const GlWindow context(GlWindow::Kind::Offscreen, name, pixels);
  Director director;
  director.setVisibleSize({visible.x, visible.y});
  ContentPaths::getInstance().setRoot(content);
  Renderer renderer;

  const auto ground = make<Panel>(director.visibleSize());
  ground->setAnchor({0, 0});
  ground->setFill(kGround);
  prepare(ground->add<Layout>(std::filesystem::path(name).stem().string() + ".csb"), preview);
  renderer.render(ground.get(), director.visibleSize(), pixels);
  writePng(renderer.readPixels(), file);
}

}  // namespace dusk::bake
