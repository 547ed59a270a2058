/*
 * Cuts single pictures out of SVG art and renders them at the figure's scale. The constructor
 * stores each top-level element as text under its id, with omitted parts removed, colours replaced
 * and references noted. paint() then builds a small document from one element and whatever it
 * refers to, renders it and trims it to the ink, unless the picture has a fixed box. The overload
 * for slots borrows and darkens another slot's picture where the art has none.
 */
#include "bake/rig/PartPainter.h"

#include <cmath>
#include <sstream>

#include "bake/image/Svg.h"
#include "bake/pipeline/Job.h"
#include "bake/pipeline/XmlSource.h"

namespace dusk::bake {
namespace {

// The classes: f is a flat fill without outline, l a bare line, t a thin outline, s a shade, h a highlight.
constexpr std::string_view kDocument = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">
<style>.f{{stroke:none}}.l{{fill:none}}.t{{stroke-width:2}}.s{{stroke:none;fill:#1b1526;opacity:.2}}
.h{{fill:none;stroke:#fff;opacity:.4}}</style><defs>{}</defs>
<use href="#{}" stroke="#1b1526" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"/></svg>)";

constexpr unsigned kFarSideBrightness = 200;  // Of 256.

void removeOmitted(pugi::xml_node node, const std::set<std::string>& omitted) {
  for (pugi::xml_node child = node.first_child(), next; child; child = next) {
    // Fetched first, since the child may be gone by the time the loop moves on.
    next = child.next_sibling();
    std::istringstream classes(child.attribute("class").value());
    bool omit = false;
    for (std::string name; classes >> name;) omit |= omitted.contains(name);
    omit ? void(node.remove_child(child)) : removeOmitted(child, omitted);
  }
}

// Recolours `text` and gathers every "#word" in it, among which are the ids that it refers to.
std::string scan(const std::string& text, const Figure& figure, std::set<std::string>& references) {
  std::string result;
  size_t done = 0;
  for (size_t start; (start = text.find('#', done)) != std::string::npos;) {
    // A word ends at a quote, bracket, semicolon or tag, as in url(#glow) or fill="#fff". Such an
    // end must follow each '#', which the closing quotes and tags from toText() provide.
    const size_t end = text.find_first_of("\");<", start);
    const std::string word = text.substr(start, end - start);
    const auto color = figure.colors.find(word);
    result += text.substr(done, start - done) + (color == figure.colors.end() ? word : color->second);
    // Colours land here too; document() skips whatever is no element's id.
    references.insert(word.substr(1));
    done = end;
  }
  return result + text.substr(done);
}

void shade(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height(); ++y) {
    for (std::uint32_t& pixel : std::span(bitmap.row(y), bitmap.width())) {
      // Red and blue share one product, as eight spare bits lie above each: 255 becomes 255 * 200
      // / 256, cut to 199. Green follows apart, and alpha is kept.
      const std::uint32_t redAndBlue = (pixel & 0xff00ffu) * kFarSideBrightness >> 8 & 0xff00ffu;
      pixel = (pixel & 0xff000000u) | redAndBlue | ((pixel & 0xff00u) * kFarSideBrightness >> 8 & 0xff00u);
    }
  }
}

}  // namespace

PartPainter::PartPainter(Job& job, const Figure& figure) : m_figure(figure) {
  for (const std::string& source : figure.art) addArt(job, source);
  if (m_canvas.width <= 0) throw SourceError(figure.where, "none of the figure's art has a viewBox");
}

void PartPainter::addArt(Job& job, const std::string& source) {
  const auto xml = job.xml(source);
  // The order of the art matters: a later viewBox replaces an earlier one, as a later element does
  // one with the same id.
  if (const auto viewBox = xml->root().attribute("viewBox")) {
    std::istringstream numbers(viewBox.value());
    if (!(numbers >> m_canvas.x >> m_canvas.y >> m_canvas.width >> m_canvas.height))
      xml->fail(xml->root(), "the viewBox is not four numbers");
  }
  for (const pugi::xml_node element : xml->root().children()) {
    if (element.type() != pugi::node_element) continue;
    const std::string id = xml->required(element, "id");
    pugi::xml_document copy;
    removeOmitted(copy.append_copy(element), m_figure.omitted);
    // An element that replaces an earlier one must not keep its references.
    m_references[id].clear();
    m_elements[id] = scan(toText(copy), m_figure, m_references[id]);
  }
}

std::string PartPainter::document(const std::string& picture, const Figure::Box& view) const {
  std::string definitions;
  std::set<std::string> seen;
  for (std::vector<std::string> wanted{picture}; !wanted.empty();) {
    const std::string id = std::move(wanted.back());
    wanted.pop_back();
    // Taking each element once also ends circular references.
    if (!m_elements.contains(id) || !seen.insert(id).second) continue;
    definitions += m_elements.at(id);
    wanted.insert(wanted.end(), m_references.at(id).begin(), m_references.at(id).end());
  }
  return fmt::format(kDocument, view.x, view.y, view.width, view.height, definitions, picture);
}

std::optional<Part> PartPainter::paint(const std::string& picture) const {
  if (!m_elements.contains(picture)) return std::nullopt;
  const auto fixed = m_figure.boxes.find(picture);
  const bool boxed = fixed != m_figure.boxes.end();
  const float pixels = m_figure.density * m_figure.size;
  Figure::Box view = boxed ? fixed->second : m_canvas;
  const int width = std::ceil(view.width * pixels), height = std::ceil(view.height * pixels);
  // The view grows to whole pixels so that the scale stays exact: a width of 10.3 at 1.25 pixels
  // per unit needs 12.875, so it gets 13 pixels and a view of 10.4.
  view.width = width / pixels;
  view.height = height / pixels;

  Bitmap bitmap = renderSvg(document(picture, view), width, height, m_figure.where);
  const PixelRect ink = bitmap.inkBounds();
  // These bounds are taken as an empty picture, which has to be settled before the test for edges,
  // as they touch two. A boxed picture keeps its full size even so.
  if (ink == PixelRect{0, 0, 1, 1}) return boxed ? Part{std::move(bitmap), view} : Part{Bitmap(1, 1), {}};
  // Ink at the edge may have been cut off. Ruling it out also leaves room for the clear pixel
  // added below.
  if (ink.x == 0 || ink.y == 0 || ink.x + ink.width == width || ink.y + ink.height == height) {
    throw SourceError(m_figure.where,
                      fmt::format("'{}' reaches the edge of {}", picture, boxed ? "its box" : "the viewBox"));
  }
  if (boxed) return Part{std::move(bitmap), view};

  // A clear pixel all round keeps the edge smooth when the part is turned.
  const PixelRect cut{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
  return Part{bitmap.cropped(cut),
              {view.x + cut.x / pixels, view.y + cut.y / pixels, cut.width / pixels, cut.height / pixels}};
}

std::optional<Part> PartPainter::paint(const Figure::Slot& slot, const std::string& picture) const {
  if (auto own = paint(picture); own || slot.like.empty()) return own;
  const int index = m_figure.findSlot(slot.like);
  if (index < 0) throw SourceError(slot.where, "no slot is named '" + slot.like + "'");

  const Figure::Slot& model = m_figure.slots[index];
  // This overload looks only at the art, so the model's own `like` is not followed.
  auto part = paint(model.pictures.front());
  if (!part) return std::nullopt;
  // Moves the box by the distance between the two bones, so that the copy sits on its bone as the
  // model does on its own.
  const Vec2 shift = m_figure.bones[slot.bone].position - m_figure.bones[model.bone].position;
  part->box.x += shift.x;
  part->box.y += shift.y;
  shade(part->bitmap);
  return part;
}

}  // namespace dusk::bake
