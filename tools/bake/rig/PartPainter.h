#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "bake/image/Bitmap.h"
#include "bake/rig/Figure.h"

namespace dusk::bake {

class Job;

// A rendered part and the place that it covers in the figure's drawing.
struct Part {
  Bitmap bitmap;
  Figure::Box box;
};

// Renders the parts of a figure. Its SVG files are laid over each other, an element replacing an earlier
// one of the same id, and everything is outlined in ink unless it says otherwise.
class PartPainter {
 public:
  PartPainter(Job& job, const Figure& figure);

  // The picture of a slot; nothing if neither the art nor the slot's `like` has it.
  std::optional<Part> paint(const Figure::Slot& slot, const std::string& picture) const;

 private:
  void addArt(Job& job, const std::string& source);
  std::optional<Part> paint(const std::string& picture) const;
  std::string document(const std::string& picture, const Figure::Box& view) const;

  const Figure& m_figure;
  Figure::Box m_canvas;
  std::map<std::string, std::string> m_elements;
  std::map<std::string, std::set<std::string>> m_references;
};

}  // namespace dusk::bake
