#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

enum class NodeKind : std::uint8_t {
  Group,  // only arranges its children, which join the nearest real ancestor
  Node,
  Panel,
  Image,
  Text,
  Digits,
  Button,
  CheckBox,
  Slider,
  Bar,
  Field,
  Scroll,
  List,
  Pages,
  Particles,
  Include,
};

enum class Flow : std::uint8_t { None, Row, Column, Grid };

// A width, height or coordinate that is only known once the screen's size is.
struct Length {
  enum class Unit : std::uint8_t {
    Natural,  // the image's, text's or content's own size
    Parent,   // factor x the parent's inner size + offset
    Screen,   // factor x the visible size + offset
    Share,    // factor shares of the room that a row or column has left
  };
  Unit unit = Unit::Natural;
  float factor = 0;
  float offset = 0;
};

// Where a node sits in its parent. `side` is 0, 0.5 or 1 on each axis; the offset leads away from
// that side, and right or up from the middle.
struct Dock {
  Vec2 side{0.5F, 0.5F};
  Vec2 offset{0, 0};
  bool toScreen = false;
};

struct Padding {
  float top = 0;
  float right = 0;
  float bottom = 0;
  float left = 0;
};

// One animated property of a node.
struct Track {
  enum class Property : std::uint8_t { X, Y, Scale, ScaleX, ScaleY, Rotation, Opacity, Visible };
  struct Key {
    int frame = 0;
    float value = 0;
    bool eased = false;  // of the stretch that ends at this key
  };
  Property property = Property::X;
  std::vector<Key> keys;
};

// One node of a compiled layout, with its styles and pieces already expanded.
struct NodeSpec {
  NodeKind kind = NodeKind::Panel;
  std::string name;
  int tag = -1;
  int z = 0;

  Length width;
  Length height;
  std::optional<Dock> dock;
  std::optional<Length> x;
  std::optional<Length> y;
  std::optional<Vec2> anchor;
  Vec2 scale{1, 1};
  float rotation = 0;

  Flow flow = Flow::None;
  Vec2 gap{0, 0};
  Padding padding;
  int columns = 1;
  bool spread = false;
  std::optional<Vec2> align;

  bool visible = true;
  bool enabled = true;
  std::optional<bool> touch;
  int opacity = 255;
  Color color;
  std::optional<Color> fill;
  bool clip = false;

  std::string image;
  std::string activeImage;  // a button's pressed face, a check box's mark, a slider's filled bar
  std::string dimImage;     // a button that is not bright
  std::string thumbImage;
  bool fit = false;
  bool flipX = false;
  bool flipY = false;
  bool additive = false;

  std::string text;
  std::string hint;
  bool headingFont = false;
  float fontSize = 22;
  Color textColor;
  float outline = 0;
  Color outlineColor = Color::hex(0x1b1526);
  Vec2 glyph{0, 0};
  std::string firstGlyph = "0";
  int maxLength = 0;

  std::optional<float> zoom;
  bool checked = false;
  float percent = 100;
  bool horizontal = false;
  bool reversed = false;
  bool scrollBar = true;
  std::string file;

  std::vector<Track> tracks;
  std::vector<NodeSpec> children;
};

struct FrameEvent {
  int frame = 0;
  std::string name;
};

// The content of a .csb file.
struct LayoutSpec {
  std::vector<std::string> sheets;
  int frames = 0;
  bool loops = false;  // The timeline plays by itself, for ever.
  std::vector<FrameEvent> events;
  NodeSpec root;
};

// Where the layout called `name` lies in the baked content. Any folder in `name` is ignored.
std::string layoutPath(std::string_view name);

std::string encodeLayout(const LayoutSpec& spec);

// Throws std::runtime_error if the bytes are not a whole layout of this version.
LayoutSpec decodeLayout(std::string_view bytes);

}  // namespace dusk
