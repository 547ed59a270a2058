/*
 * Compiles a layout source into a LayoutSpec. compileLayout first gathers definitions from the
 * libraries and the layout itself and expands the root with them; Compiler then walks the
 * resulting tree recursively. While it builds nodes it registers the files and images they use
 * with the Job, and gathers events and the last animated frame in members shared by the whole
 * walk.
 */
#include "bake/layout/Compiler.h"

#include <algorithm>
#include <map>

#include "bake/layout/Attributes.h"
#include "bake/layout/Layouts.h"
#include "bake/layout/Library.h"
#include "bake/layout/Values.h"

namespace dusk::bake::layout {
namespace {

using enum NodeKind;
using Property = Track::Property;

// What a tag stands for: "row", "column" and "grid" are the same Group with a different initial
// flow.
struct Shape {
  NodeKind kind;
  Flow flow = Flow::None;
};

const std::map<std::string_view, Shape> kElements{{"node", {Node}},
                                                  {"panel", {Panel}},
                                                  {"image", {Image}},
                                                  {"text", {Text}},
                                                  {"digits", {Digits}},
                                                  {"button", {Button}},
                                                  {"check", {CheckBox}},
                                                  {"slider", {Slider}},
                                                  {"bar", {Bar}},
                                                  {"field", {Field}},
                                                  {"scroll", {Scroll}},
                                                  {"list", {List}},
                                                  {"pages", {Pages}},
                                                  {"particles", {Particles}},
                                                  {"include", {Include}},
                                                  {"box", {Group}},
                                                  {"row", {Group, Flow::Row}},
                                                  {"column", {Group, Flow::Column}},
                                                  {"grid", {Group, Flow::Grid}}};

const std::map<std::string_view, Property> kProperties{{"x", Property::X},
                                                       {"y", Property::Y},
                                                       {"scale", Property::Scale},
                                                       {"scale-x", Property::ScaleX},
                                                       {"scale-y", Property::ScaleY},
                                                       {"rotate", Property::Rotation},
                                                       {"opacity", Property::Opacity},
                                                       {"visible", Property::Visible}};

[[noreturn]] void rejectAttribute(const Element& element, const Element::Attribute& attribute) {
  throw SourceError(attribute.where, "<" + element.tag + "> has no attribute \"" + attribute.name + "\"");
}

// A row, column, grid or box becomes a panel once it has a name, a look or keys of its own.
bool needsNode(const Element& element) {
  // Tries the attributes on a scratch Group: a refusal means the group needs more than layout. So
  // a row with only "gap" stays a Group, while one with "name" becomes a Panel. A misspelt
  // attribute also leads to Panel, and is then rejected when compileNode applies it for real.
  NodeSpec group{.kind = Group};
  return std::ranges::any_of(element.attributes,
                             [&](const auto& each) { return !applyAttribute(group, each); }) ||
         std::ranges::any_of(element.children, [](const auto& child) { return child.tag == "keys"; });
}

class Compiler {
 public:
  // Serves a single compile() call, since that moves the finished layout out. The file is the
  // baked name, which checkReferences compares with includes.
  Compiler(Job& job, std::string file) : m_job(job), m_file(std::move(file)) {}

  LayoutSpec compile(const Element& source) {
    if (source.tag != "layout") throw SourceError(source.where, "the root must be <layout>");
    // The root becomes an ordinary panel. Its defaults come first and the source's remaining
    // attributes are appended after them, so a "size" or "name" on the layout element overrides
    // them.
    Element panel{"panel",
                  {{"size", "screen", source.where}, {"name", "Panel_root", source.where}},
                  source.children,
                  source.where};
    for (const auto& attribute : source.attributes) {
      if (attribute.name == "sheets")
        declareSheets(attribute);
      else if (attribute.name == "loop")
        m_layout.loops = parseFlag(attribute);
      else if (attribute.name == "frames")
        m_layout.frames = parseWhole(attribute);
      else
        panel.attributes.push_back(attribute);
    }
    m_layout.root = compileNode(panel);
    // Without a "frames" value the timeline ends at the latest key or event. This must follow
    // compileNode, which is what raises m_lastKey.
    if (m_layout.frames == 0) m_layout.frames = m_lastKey;
    return std::move(m_layout);
  }

 private:
  void declareSheets(const Element::Attribute& attribute) {
    m_layout.sheets = splitWords(attribute.value);
    for (const auto& sheet : m_layout.sheets) m_job.requireFile(sheet, attribute.where);
  }

  NodeSpec compileNode(const Element& element) {
    const auto shape = kElements.find(element.tag);
    if (shape == kElements.end())
      throw SourceError(element.where, "unknown element or piece <" + element.tag + ">");
    NodeSpec node;
    // The kind is settled before any attribute is applied, because it decides which ones are
    // accepted. The flow is set early too, so that an explicit "flow" attribute can still replace
    // it.
    node.kind = shape->second.kind == Group && needsNode(element) ? Panel : shape->second.kind;
    node.flow = shape->second.flow;
    for (const auto& attribute : element.attributes)
      if (!applyAttribute(node, attribute)) rejectAttribute(element, attribute);
    // Dereferencing the result of find relies on NodeSpec's default being at least 1, so that only
    // a "cols" attribute can lead here.
    if (node.columns < 1) rejectValue(*element.find("cols"), "at least 1");
    checkReferences(element, node);

    for (const auto& child : element.children) {
      if (child.tag == "keys")
        addTracks(node, child);
      else if (child.tag == "event")
        addEvent(child);
      else
        addChild(node, child);
    }
    return node;
  }

  void addChild(NodeSpec& node, const Element& element) {
    // The child is compiled completely before it is appended, and the reference is used only until
    // the next child is added.
    auto& child = node.children.emplace_back(compileNode(element));
    // The items of a list move as a whole, so each needs a node of its own.
    if ((node.kind == List || node.kind == Pages) && child.kind == Group) child.kind = Panel;
  }

  // Registers what the node refers to, so that a missing file or image can be reported at the
  // place in the source that names it. It looks at the element instead of the node because only
  // the element knows those places.
  void checkReferences(const Element& element, const NodeSpec& node) {
    for (const auto* name : {"image", "pressed", "dim", "mark", "bar", "thumb"}) {
      // An empty value names no image, so nothing is required for it. As find returns the last
      // duplicate, the image checked is the one that was applied.
      if (const auto* image = element.find(name); image && !image->value.empty())
        m_job.requireImage(image->value, image->where);
    }
    if (node.kind == Include) {
      const std::string file = layoutPath(element.require("file"));
      // Both sides are baked names, so this catches a layout that names itself directly.
      if (file == m_file) throw SourceError(element.where, "the layout includes itself");
      m_job.requireFile(file, element.where);
    }
    if (node.kind == Particles) m_job.requireFile(element.require("file"), element.where);
    if (node.kind == Digits) {
      // Called only for the exception they throw when the attribute is absent.
      element.require("image");
      element.require("glyph");
    }
  }

  // Makes one track for each animated property. With a delay of 10, keys at frames 0 and 20 move
  // to 10 and 30, and m_lastKey rises to at least 30.
  void addTracks(NodeSpec& node, const Element& keys) {
    int delay = 0;
    // Read ahead of the loop so that the delay applies wherever it stands among the attributes.
    if (const auto* attribute = keys.find("delay")) delay = parseWhole(*attribute);
    for (const auto& attribute : keys.attributes) {
      if (attribute.name == "delay") continue;
      const auto property = kProperties.find(attribute.name);
      if (property == kProperties.end()) rejectAttribute(keys, attribute);
      auto& track = node.tracks.emplace_back(property->second, parseKeys(attribute));
      for (auto& key : track.keys) key.frame += delay;
      // Relies on parseKeys returning at least one key, with the latest frame last.
      m_lastKey = std::max(m_lastKey, track.keys.back().frame);
    }
  }

  // Events belong to the layout and not to the node they are written in, so they are gathered in
  // document order. An event after the last key also lengthens a timeline that has no "frames"
  // value.
  void addEvent(const Element& event) {
    for (const auto& attribute : event.attributes)
      if (attribute.name != "frame" && attribute.name != "name") rejectAttribute(event, attribute);
    const int frame = parseWhole({"frame", event.require("frame"), event.where});
    m_layout.events.push_back({frame, event.require("name")});
    m_lastKey = std::max(m_lastKey, frame);
  }

  Job& m_job;
  std::string m_file;
  LayoutSpec m_layout;
  // The highest frame seen so far in any track or event, delays included.
  int m_lastKey = 0;
};

}  // namespace

LayoutSpec compileLayout(Job& job, const std::string& source) {
  Library library;
  // The common library, and the one beside the layout if there is one.
  auto libraries = job.list(kSharedLayoutFolder, ".xml");
  // For "ui/menu.xml" the folder part is "ui/". With no slash, rfind returns npos and adding 1
  // wraps to 0, so the folder part is empty.
  if (const auto beside = source.substr(0, source.rfind('/') + 1) + kFolderLibrary; job.exists(beside))
    libraries.push_back(beside);
  for (const auto& file : libraries) {
    Element shared = rootOf(*job.xml(file));
    library.takeDefinitions(shared);
    // Relies on takeDefinitions removing what it takes, so anything left over is not a definition.
    if (!shared.children.empty())
      throw SourceError(shared.children.front().where, "a library holds only <style> and <piece>");
  }
  Element root = rootOf(*job.xml(source));
  // The layout's own definitions are taken last, after all the libraries, and before expand, which
  // needs them.
  library.takeDefinitions(root);
  return Compiler(job, bakedLayoutName(source)).compile(library.expand(root));
}

}  // namespace dusk::bake::layout
