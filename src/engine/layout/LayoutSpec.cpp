/*
 * Converts a LayoutSpec to bytes and back. The `fields` overloads give the order of each record's
 * members, and Writer and Reader both walk them, which keeps the two directions in step. Scalars
 * are stored as they lie in memory, an optional as a flag and then its value, and strings and
 * vectors as a 32-bit count and then their elements. Nothing in the bytes names a field, so a
 * change of order or type here changes the format.
 */
#include "engine/layout/LayoutSpec.h"

#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace dusk {
namespace {

// A change to the fields needs another value here, or decodeLayout would take bytes written before
// it for the new shape.
constexpr std::string_view kMagic = "DUSKLAY1";
constexpr int kMaxDepth = 64;

// Each record lists its fields once, for reading and for writing.
void fields(auto& io, Vec2& v) { io(v.x, v.y); }
void fields(auto& io, Color& c) { io(c.r, c.g, c.b, c.a); }
void fields(auto& io, Length& l) { io(l.unit, l.factor, l.offset); }
void fields(auto& io, Dock& d) { io(d.side, d.offset, d.toScreen); }
void fields(auto& io, Padding& p) { io(p.top, p.right, p.bottom, p.left); }
void fields(auto& io, Track::Key& k) { io(k.frame, k.value, k.eased); }
void fields(auto& io, Track& t) { io(t.property, t.keys); }
void fields(auto& io, FrameEvent& e) { io(e.frame, e.name); }
void fields(auto& io, LayoutSpec& l) { io(l.sheets, l.frames, l.loops, l.events, l.root); }
void fields(auto& io, NodeSpec& n) {
  io(n.kind, n.name, n.tag, n.z);
  io(n.width, n.height, n.dock, n.x, n.y, n.anchor, n.scale, n.rotation);
  io(n.flow, n.gap, n.padding, n.columns, n.spread, n.align);
  io(n.visible, n.enabled, n.touch, n.opacity, n.color, n.fill, n.clip);
  io(n.image, n.activeImage, n.dimImage, n.thumbImage, n.fit, n.flipX, n.flipY, n.additive);
  io(n.text, n.hint, n.headingFont, n.fontSize, n.textColor, n.outline, n.outlineColor);
  io(n.glyph, n.firstGlyph, n.maxLength);
  io(n.zoom, n.checked, n.percent, n.horizontal, n.reversed, n.scrollBar, n.file);
  io(n.tracks, n.children);
}

template <typename T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

class Writer {
 public:
  std::string bytes{kMagic};

  void operator()(auto&... values) { (put(values), ...); }

 private:
  template <typename T>
  void put(T& value) {
    if constexpr (Scalar<T>)
      bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    else
      fields(*this, value);
  }
  template <typename T>
  void put(std::optional<T>& value) {
    bool present = value.has_value();
    put(present);
    if (present) put(*value);
  }
  template <typename T>
  void put(std::vector<T>& values) {
    putAll(values);
  }
  void put(std::string& text) { putAll(text); }
  void putAll(auto& values) {
    auto count = static_cast<std::uint32_t>(values.size());
    put(count);
    for (auto& value : values) put(value);
  }
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : m_rest(bytes) {}

  void operator()(auto&... values) { (get(values), ...); }
  bool atEnd() const { return m_rest.empty(); }

 private:
  std::string_view take(std::size_t count) {
    // substr would quietly return fewer bytes, and get would then copy past the end of them.
    if (count > m_rest.size()) throw std::runtime_error("the layout is cut short");
    const auto taken = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return taken;
  }
  std::uint32_t getCount() {
    std::uint32_t count = 0;
    get(count);
    return count;
  }
  template <typename T>
  void get(T& value) {
    if constexpr (Scalar<T>)
      std::memcpy(&value, take(sizeof value).data(), sizeof value);
    else
      fields(*this, value);
  }
  template <typename T>
  void get(std::optional<T>& value) {
    bool present = false;
    get(present);
    if (present) get(value.emplace());
  }
  template <typename T>
  void get(std::vector<T>& values) {
    // Nodes nest through vectors, so this bounds the recursion that the input can cause. Sibling
    // vectors do not add up, because the depth is lowered after each.
    if (++m_depth > kMaxDepth) throw std::runtime_error("the layout is nested too deeply");
    // Growing by one element at a time lets a false count fail in take when the bytes run out,
    // with no memory set aside for it beforehand.
    for (auto count = getCount(); count > 0; --count) get(values.emplace_back());
    --m_depth;
  }
  // Any byte but 0 counts as true; copying such a byte straight into a bool could leave it with an
  // invalid value.
  void get(bool& value) { value = take(1)[0] != 0; }
  void get(std::string& text) { text = take(getCount()); }

  std::string_view m_rest;
  int m_depth = 0;
};

}  // namespace

std::string layoutPath(std::string_view name) {
  // With no slash, npos + 1 wraps to 0 and the whole name is kept; "ui/Shop.csb" becomes
  // "resource/Shop.csb".
  return "resource/" + std::string(name.substr(name.find_last_of('/') + 1));
}

std::string encodeLayout(const LayoutSpec& spec) {
  LayoutSpec copy = spec;
  Writer writer;
  writer(copy);
  return std::move(writer.bytes);
}

LayoutSpec decodeLayout(std::string_view bytes) {
  if (!bytes.starts_with(kMagic)) throw std::runtime_error("not a layout of this version");
  Reader reader(bytes.substr(kMagic.size()));
  LayoutSpec spec;
  reader(spec);
  if (!reader.atEnd()) throw std::runtime_error("the layout has trailing bytes");
  return spec;
}

}  // namespace dusk
