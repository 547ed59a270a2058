/*
 * Turns one Drawing into a complete SVG document by walking its element and the styles it calls.
 * Each child goes out as text, as a plain shape, as another call or as the content handed in by
 * the caller, and the last three lead back to the same walk for their own children. Markup
 * collects in the body in drawing order, while gradients, clips and filters collect as definitions
 * that the body refers to by id. The two are joined only when the walk is done, so a writer serves
 * a single document.
 */
#include <fmt/format.h>

#include <algorithm>

#include "bake/art/Drawing.h"
#include "bake/art/Paint.h"
#include "bake/art/StyleCall.h"

namespace dusk::bake {
namespace {

constexpr int kMaxDepth = 64;
// Any other tag, apart from "content", is taken for a call, so a style with one of these names is
// reached only through "draw".
constexpr std::string_view kSvgTags[] = {"g",    "path",    "rect",     "circle", "ellipse",
                                         "line", "polygon", "polyline", "text",   "tspan",
                                         "defs", "use",     "clipPath", "mask",   "pattern"};

// One attribute that stands for several of SVG's.
struct Shorthand {
  // The names in standsFor are matched to the values by position.
  std::string_view tag, attribute, standsFor;
};
constexpr Shorthand kShorthands[] = {
    {"rect", "box", "x y width height rx"}, {"circle", "c", "cx cy r"}, {"ellipse", "c", "cx cy rx ry"}};

// These three are enough because attributes are written in double quotes. A < becomes &#60;.
std::string escaped(std::string_view text) {
  std::string safe;
  for (const char letter : text) {
    if (letter == '<' || letter == '&' || letter == '"') {
      safe += fmt::format("&#{};", static_cast<int>(letter));
    } else {
      safe += letter;
    }
  }
  return safe;
}

// Unfolds styles, loops, shorthands and paints into plain SVG.
class SvgWriter {
 public:
  SvgWriter(const ArtLibrary& library, const Drawing& drawing) : m_library(library), m_drawing(drawing) {}

  std::string document() {
    const Element& element = m_drawing.element;
    // Only the view and the sides are taken from this scope; writeCall binds the element again for
    // the drawing itself.
    const Scope bound = bindStyle(m_library, element, m_drawing.scope).scope;
    const std::string view = element.blaming([&] { return viewBox(bound); });
    // The element's own children see the picture's size.
    Scope scope = m_drawing.scope;
    for (const char* side : {"w", "h"}) scope.set(side, *bound.find(side));
    // Has to run before the text below is put together, as it fills both the body and the
    // definitions.
    writeCall(element, scope, nullptr);
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}" )"
                       R"(stroke-linejoin="round" stroke-linecap="round"><defs>{}</defs>{}</svg>)",
                       m_drawing.info.width, m_drawing.info.height, view, m_definitions, m_body);
  }

 private:
  // What <content/> draws: the children of the call, with the caller's variables.
  struct Content {
    // References only: a Content lives in the writeCall that made it and is used just while that
    // call draws.
    const Element& call;
    const Scope& scope;
    // The children were written in the caller's body, so a "content" among them means what was
    // handed to the caller.
    const Content* outer;
  };

  // An explicit view wins over an origin. For a picture of 100 by 60, "center" gives "-50 -30 100
  // 60", which puts the point 0, 0 in the middle.
  std::string viewBox(const Scope& bound) const {
    if (const std::string* view = bound.find("view")) return *view;
    const double width = m_drawing.info.width, height = m_drawing.info.height;
    std::vector<double> origin{0, 0};
    if (const std::string* text = bound.find("origin")) {
      origin = *text == "center" ? std::vector{width / 2, height / 2} : numbers(*text);
    }
    if (origin.size() != 2) throw std::invalid_argument("an origin is \"center\" or two numbers");
    return fmt::format("{} {} {} {}", -origin[0], -origin[1], width, height);
  }

  void writeChildren(const Element& parent, const Scope& outer, const Content* content) {
    // Shapes and content count toward the depth as well as styles. A style that calls itself
    // without end stops here instead of overflowing the stack.
    if (++m_depth > kMaxDepth) parent.fail("the style draws itself");
    parent.forEachChild(outer, [&](const Element& element, const Scope& scope) {
      if (element.node.type() != pugi::node_element) {
        // Text gets its braces filled in but is not read as keyframes, so a semicolon stays a
        // semicolon.
        m_body += escaped(parent.blaming([&] { return scope.substitute(element.node.value()); }));
      } else if (element.tag() == "content") {
        // Passing on the outer content, not this one, keeps a "content" among the caller's
        // children from drawing itself again. Without any content nothing is drawn.
        if (content) writeChildren(content->call, content->scope, content->outer);
      } else if (std::ranges::find(kSvgTags, element.tag()) != std::end(kSvgTags)) {
        // A shape is still part of the same style, so it keeps the scope and the content.
        writeShape(element, scope, content);
      } else {
        writeCall(element, scope, content);
      }
    });
    --m_depth;
  }

  void writeCall(const Element& call, const Scope& scope, const Content* outer) {
    const StyleCall style = bindStyle(m_library, call, scope);
    m_body += "<g";
    // Placement is worked out with the caller's variables, on a group around the style, so the
    // style need not know where it is put.
    writePlacement(call, scope);
    m_body += '>';
    const Content content{call, scope, outer};
    try {
      // An image is its own body, so its children keep the content from outside; handing it its
      // own would make a "content" in it repeat those children.
      writeChildren(style.body, style.scope, call.tag() == "image" ? outer : &content);
    } catch (const SourceError& error) {
      // A bad argument shows only inside the style, so the picture that asked for it is named too.
      if (call.node != m_drawing.element.node || call.tag() == "image") throw;
      // Only the outermost call gets here, so the picture is named once however deeply the fault
      // lies.
      call.fail(fmt::format("in <{}>: {}", call.tag(), error.what()));
    }
    m_body += "</g>";
  }

  void writeShape(const Element& shape, const Scope& scope, const Content* content) {
    m_body += '<';
    m_body += shape.tag();
    writePlacement(shape, scope);
    for (const auto attribute : shape.node.attributes()) {
      const std::string_view name = attribute.name();
      // Placement was written above, and repeating an attribute would make the XML invalid.
      if (name == "if" || isPlacement(name)) continue;
      // Evaluated instead of merely substituted, so an attribute such as "0;10;0" moves with t.
      shape.blaming([&] { writeShapeAttribute(shape.tag(), name, scope.evaluate(attribute.value())); });
    }
    m_body += '>';
    writeChildren(shape, scope, content);
    m_body += fmt::format("</{}>", shape.tag());
  }

  void writeShapeAttribute(std::string_view tag, std::string_view name, const std::string& value) {
    // A parameter left blank drops the attribute, so a style can make one optional.
    if (value.empty()) return;
    if (name == "fill" || name == "stroke") return writeAttribute(name, paint(value, name == "stroke"));
    if (name == "sw") return writeAttribute("stroke-width", value);
    if (name == "dash") return writeAttribute("stroke-dasharray", value);
    for (const Shorthand& shorthand : kShorthands) {
      if (shorthand.tag != tag || shorthand.attribute != name) continue;
      const auto names = words(shorthand.standsFor);
      const auto values = numbers(value);
      // The comparison adds 1 for a rect, whose rx may be left out: it takes 4 or 5 numbers. A
      // circle takes exactly 3 and an ellipse exactly 4.
      if (values.size() > names.size() || values.size() + (tag == "rect") < names.size()) {
        throw std::invalid_argument(fmt::format("\"{}\" is {}", name, shorthand.standsFor));
      }
      // A length that a formula takes below 0 draws nothing.
      for (size_t i = 0; i < values.size(); ++i) {
        // The first two are a position and may be negative. For a circle, "5 5 -3" writes r="0".
        writeAttribute(names[i], numberText(i < 2 ? values[i] : std::max(values[i], 0.0)));
      }
      return;
    }
    writeAttribute(name, value);
  }

  void writePlacement(const Element& element, const Scope& scope) {
    // The order is fixed, whatever order the attributes have. SVG applies the last function first,
    // so with at="10 0" and scale="2" the point 3 lands at 3 * 2 + 10 = 16, not at 26.
    static constexpr std::pair<const char*, const char*> kSteps[] = {
        {"at", "translate"}, {"rotate", "rotate"}, {"skew", "skewX"}, {"scale", "scale"}};
    std::string transform;
    for (const auto& [attribute, function] : kSteps) {
      if (!element.node.attribute(attribute)) continue;
      const std::string value = element.value(attribute, scope);
      const auto amounts = element.blaming([&] { return numbers(value); });
      // The renderer cannot draw at scale 0, where effects like to begin.
      if (attribute == std::string_view("scale") && std::ranges::count(amounts, 0) > 0) {
        return writeAttribute("display", "none");
      }
      transform += fmt::format("{}({}) ", function, value);
    }
    if (!transform.empty()) writeAttribute("transform", transform.substr(0, transform.size() - 1));
    if (element.node.attribute("opacity")) writeAttribute("opacity", element.value("opacity", scope));
    if (element.node.attribute("clip")) {
      // Escaped here because the path goes into a definition, which does not pass through
      // writeAttribute.
      const std::string path = escaped(element.value("clip", scope));
      writeAttribute("clip-path", define(fmt::format(R"(<clipPath id="$"><path d="{}"/></clipPath>)", path)));
    }
    if (element.node.attribute("blur")) {
      // The filter area reaches one full box beyond each side; SVG's default of a tenth would cut
      // a wide blur off.
      writeAttribute("filter", define(fmt::format(R"(<filter id="$" x="-1" y="-1" width="3" height="3">)"
                                                  R"(<feGaussianBlur stdDeviation="{}"/></filter>)",
                                                  escaped(element.value("blur", scope)))));
    }
  }

  // A straight line has no area to spread a gradient over, so a one-word stroke is always flat.
  std::string paint(const std::string& text, bool isStroke) {
    if (text == "none" || text.starts_with("url(")) return text;
    // The same text can be a gradient as a fill and flat as a stroke, so the use is part of the
    // key. Later uses share the first definition.
    const auto [known, isNew] = m_paints.try_emplace({text, isStroke});
    if (!isNew) return known->second;
    // Colours are looked up from the picture's file, so a style from another file is painted with
    // the palette that the picture sees.
    const Paint parsed(text,
                       [&](const auto& name) { return m_library.findColor(*m_drawing.element.file, name); });
    // A stroke of "sunset" becomes the mean of its stops, while "across sunset" has a space and
    // keeps its gradient.
    const bool flat = parsed.isFlat() || (isStroke && text.find(' ') == text.npos);
    return known->second = flat ? parsed.color() : define(parsed.gradientElement("$"));
  }

  // Adds a definition whose id is written "$", and returns the reference to it.
  std::string define(std::string element) {
    const std::string id = fmt::format("def{}", ++m_definitionCount);
    // Only the first "$" is replaced. The id comes before any value in these templates, so a "$"
    // in a value stays.
    m_definitions += element.replace(element.find('$'), 1, id);
    return fmt::format("url(#{})", id);
  }

  // Escapes the value itself, so callers pass it raw; escaping it beforehand would do it twice.
  void writeAttribute(std::string_view name, std::string_view value) {
    m_body.append(" ").append(name).append("=\"").append(escaped(value)).append("\"");
  }

  // Both are held by reference and must outlive the writer.
  const ArtLibrary& m_library;
  const Drawing& m_drawing;
  std::string m_body;
  std::string m_definitions;
  std::map<std::pair<std::string, bool>, std::string> m_paints;
  int m_definitionCount = 0;
  int m_depth = 0;
};

}  // namespace

std::string toSvg(const ArtLibrary& library, const Drawing& drawing) {
  return SvgWriter(library, drawing).document();
}

}  // namespace dusk::bake
