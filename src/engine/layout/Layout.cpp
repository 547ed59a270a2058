/*
 * Builds a layout from its file: the spec is read, cached and shared, widgets are made from it
 * under the Layout, then sized and placed. The order matters, since arranging needs the widgets,
 * and the tracks take their nodes' arranged positions as home. Loading and the check for circular
 * includes share one LayoutCache in the process context.
 */
#include "engine/layout/Layout.h"

#include <map>
#include <set>

#include "engine/base/AssetError.h"
#include "engine/base/ContentPaths.h"
#include "engine/layout/Arrangement.h"
#include "engine/layout/WidgetFactory.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"

namespace dusk {
namespace {

struct LayoutCache {
  std::map<std::string, std::shared_ptr<const LayoutSpec>> specs;
  std::set<std::string> unfinished;
};

// Marks a layout while its widgets are built, so that layouts which include each other give an error
// instead of overflowing the stack.
class CycleGuard {
 public:
  // When this throws, the destructor does not run, so the mark set by the outer guard stays in
  // place.
  explicit CycleGuard(std::string_view file) : m_path(layoutPath(file)) {
    if (!m_unfinished.insert(m_path).second)
      throw std::runtime_error(m_path + ": the layout includes itself");
  }
  CycleGuard(const CycleGuard&) = delete;
  ~CycleGuard() { m_unfinished.erase(m_path); }

 private:
  std::set<std::string>& m_unfinished = processContext().get<LayoutCache>().unfinished;
  std::string m_path;
};

std::shared_ptr<const LayoutSpec> loadSpec(std::string_view file) {
  const std::string path = layoutPath(file);
  // A failed load leaves the slot null, so the next request reads the file again.
  auto& spec = processContext().get<LayoutCache>().specs[path];
  if (spec) return spec;
  const auto bytes = ContentPaths::getInstance().read(path);
  if (!bytes) throw AssetError(path, "there is no such layout");
  try {
    return spec = std::make_shared<LayoutSpec>(decodeLayout(*bytes));
  } catch (const std::runtime_error& error) {
    throw AssetError(path, error.what());
  }
}

void bindTracks(const LayoutBox& box, Timeline& timeline) {
  for (const auto& track : box.spec.tracks)
    if (box.widget) timeline.bind(*box.widget, track);
  for (const auto& child : box.children) bindTracks(child, timeline);
}

}  // namespace

std::string Layout::sourceFile() const { return layoutPath(m_file); }

// m_spec has to be declared, and so loaded, before m_timeline, which keeps a reference to it.
Layout::Layout(std::string_view file) : m_file(file), m_spec(loadSpec(file)), m_timeline(*m_spec) {
  const CycleGuard guard(file);
  for (const auto& sheet : m_spec->sheets) FrameCache::getInstance().addSheet(sheet);
  setName(file);

  const Size screen = Director::getInstance().visibleSize();
  const LayoutBox root = buildWidgets(m_spec->root, *this);
  // A root widget of another type than Panel throws std::bad_cast.
  m_root = &dynamic_cast<Panel&>(*root.widget);
  setContentSize(arrangeLayout(root, screen));
  setPosition(screen.center());

  bindTracks(root, m_timeline);
  if (m_spec->frames > 0) enableFrameUpdates();
  if (m_spec->loops) m_timeline.play(Play::Loop);
}

}  // namespace dusk
