#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/pipeline/Job.h"
#include "bake/pipeline/Sources.h"

namespace dusk::bake {

class Bitmap;

// What is known of an image before it is drawn.
struct ImageInfo {
  std::string name;   // A frame's name, or a loose image's path under res/.
  std::string sheet;  // The .plist that holds the frame; empty for a loose image.
  int width = 0;
  int height = 0;
  std::optional<std::array<int, 4>> slice;  // Nine-slice insets: left, top, right, bottom.
  Where where;

  // "l t r b", or nothing.
  std::string sliceText() const;
};

// The work of one bake. Each kind of source adds its jobs, which then run side by side in no fixed order.
// Planning happens whenever any source has changed, so it should only list files and leave the reading to
// jobs.
class Plan {
 public:
  using Work = std::function<void(Job&)>;
  using Recipe = std::function<std::string()>;
  using Preview = std::function<Bitmap(Job&)>;

  struct Task {
    std::string kind;
    std::string name;
    Work work;
    Recipe recipe;
  };

  explicit Plan(const Sources& sources) : m_sources(sources) {}

  const Sources& sources() const { return m_sources; }

  // `name` is unique within the kind; the main source's path serves well. Whatever `work` uses without
  // getting it through its Job (something captured while planning) must show in the text that `recipe`
  // returns.
  void add(std::string name, Work work, Recipe recipe = {});

  // Offers a picture to `bake --contact NAME`. It is drawn only on request, and what it writes is dropped.
  void addContactSheet(const std::string& name, Preview preview);

  // Makes an image known to other jobs. A name that is taken is a SourceError.
  void declareImage(ImageInfo image);
  const ImageInfo* findImage(const std::string& name) const;

  const std::vector<Task>& tasks() const { return m_tasks; }
  const std::map<std::string, Preview>& contactSheets() const { return m_contactSheets; }
  const std::map<std::string, ImageInfo>& images() const { return m_images; }

  // Jobs added from now on belong to this kind.
  void beginKind(std::string kind) { m_kind = std::move(kind); }

 private:
  const Sources& m_sources;
  std::string m_kind;
  std::vector<Task> m_tasks;
  std::map<std::string, Preview> m_contactSheets;
  std::map<std::string, ImageInfo> m_images;
};

}  // namespace dusk::bake
