/*
 * Turns a tree of boxes, whose lengths depend on the screen, into widget sizes and positions.
 * arrangeLayout measures the root against the screen and places it; from there place sizes one
 * widget and hands its area to placeChildren, which calls place for the children. Sizes come from
 * measure, which goes down through naturalSize and flow when a box takes its size from its
 * content. Positions are in the parent widget's coordinates with y upwards, while a Block counts y
 * downwards until placeChildren converts it.
 */
#include "engine/layout/Arrangement.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/widget/ImageView.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace dusk {
namespace {

using Unit = Length::Unit;

// Sizes are vectors here, so that one piece of code serves both axes.
constexpr int kX = 0;
constexpr int kY = 1;
constexpr Vec2 kMiddle{0.5f, 0.5f};

Size toSize(Vec2 v) { return {v.x, v.y}; }
const Length& lengthOf(const NodeSpec& spec, int axis) { return axis == kX ? spec.width : spec.height; }
bool isNatural(const NodeSpec& spec, int axis) { return lengthOf(spec, axis).unit == Unit::Natural; }
Vec2 paddingOf(const NodeSpec& s) {
  return {s.padding.left + s.padding.right, s.padding.top + s.padding.bottom};
}
// The absolute value matters for a mirrored node: a scale of -1 still takes up the full, positive
// size.
Vec2 scaled(const LayoutBox& box, Vec2 size) { return size * glm::abs(box.spec.scale); }

// A child with a place of its own stays out of its parent's row, column or grid.
bool isFlowing(const LayoutBox& child, const NodeSpec& parent) {
  return parent.flow != Flow::None && !child.spec.dock && !child.spec.x;
}

// The flowing children's rectangles, from the top left of their block and with y downwards.
struct Block {
  struct Cell {
    const LayoutBox* box;
    Vec2 size{0, 0};  // Before scaling.
    Vec2 corner{0, 0};
  };
  std::vector<Cell> cells;
  Vec2 size{0, 0};
};

class Arranger {
 public:
  explicit Arranger(Size screen) : m_screen(screen.extent()) {}

  Vec2 measure(const LayoutBox& box, Vec2 room) const {
    const NodeSpec& spec = box.spec;
    Vec2 size{resolve(spec.width, room, kX), resolve(spec.height, room, kY)};
    if (!isNatural(spec, kX) && !isNatural(spec, kY)) return size;
    const Vec2 natural = naturalSize(box, size);
    for (const int axis : {kX, kY})
      if (isNatural(spec, axis)) size[axis] = natural[axis];
    return size;
  }

  // `corner` is in the parent widget, whose own lower-left corner lies at `parentOnScreen`. A text that sizes
  // itself is anchored at `side`, so that it grows away from there.
  void place(const LayoutBox& box, Vec2 size, Vec2 corner, Vec2 side, Vec2 parentOnScreen) const {
    if (!box.widget) return placeChildren(box, {corner, toSize(size)}, parentOnScreen);
    Widget& widget = *box.widget;
    resize(box, size, side);
    widget.setAnchor(anchorOf(box.spec, side));
    widget.setPosition(corner + widget.anchor() * scaled(box, size));

    auto* scroll = dynamic_cast<ScrollView*>(&widget);
    if (auto* list = dynamic_cast<ListView*>(&widget)) {
      for (const auto& item : box.children) place(item, measure(item, size), {0, 0}, kMiddle, {0, 0});
      return list->refresh();
    }
    if (scroll) {
      const Vec2 content = flow(box, size - paddingOf(box.spec)).size + paddingOf(box.spec);
      // The content's length along the scrolling axis has to be set before its size is read back,
      // because the children are placed in the content's area and not in the visible window.
      scroll->setContentLength(content[scroll->axis() == Axis::Vertical ? kY : kX]);
      size = scroll->content().contentSize().extent();
    }
    placeChildren(box, {{0, 0}, toSize(size)}, parentOnScreen + corner);
  }

 private:
  // A natural length and a share take all the room, unless the caller knows better.
  float resolve(const Length& length, Vec2 room, int axis) const {
    if (length.unit == Unit::Parent) return length.factor * room[axis] + length.offset;
    if (length.unit == Unit::Screen) return length.factor * m_screen[axis] + length.offset;
    return room[axis];
  }

  Vec2 naturalSize(const LayoutBox& box, Vec2 room) const {
    const NodeSpec& spec = box.spec;
    if (auto* text = dynamic_cast<Text*>(box.widget)) {
      // Measuring changes the text itself: it gets the width to fill, or 0 where the width is its
      // own. An empty text still takes up the height of a line.
      text->setBox({isNatural(spec, kX) ? 0 : room.x, 0});
      return {text->contentSize().width, std::max(text->contentSize().height, lineHeight(text->style()))};
    }
    if (const auto* view = dynamic_cast<ImageView*>(box.widget); view && view->picture().frame) {
      const Vec2 image = view->picture().size().extent();
      const bool wraps = view->picture().slice && spec.flow != Flow::None;
      if (!wraps) return view->picture().slice ? image : inProportion(spec, image, room);
    }
    if (spec.flow != Flow::None && spec.kind != NodeKind::Scroll)
      return flow(box, room - paddingOf(spec)).size + paddingOf(spec);
    const bool fillsRoom = !box.widget || dynamic_cast<Panel*>(box.widget) || spec.kind == NodeKind::Field;
    return fillsRoom ? room : box.widget->contentSize().extent();
  }

  // An image that is given one side keeps its proportions.
  static Vec2 inProportion(const NodeSpec& spec, Vec2 image, Vec2 room) {
    if (isNatural(spec, kX) && isNatural(spec, kY)) return image;
    // measure comes here with at least one natural side. For a 200 by 100 image given a width of
    // 50, both sides are multiplied by 50 / 200, which gives 50 by 25.
    const int given = isNatural(spec, kX) ? kY : kX;
    return image * room[given] / image[given];
  }

  static void resize(const LayoutBox& box, Vec2 size, Vec2 side) {
    const NodeSpec& spec = box.spec;
    if (auto* text = dynamic_cast<Text*>(box.widget)) {
      if (!spec.align) text->setAlignment(static_cast<HAlign>(side.x * 2));
      return text->setBox({isNatural(spec, kX) ? 0 : size.x, isNatural(spec, kY) ? 0 : size.y});
    }
    auto* view = dynamic_cast<ImageView*>(box.widget);
    if (view && !(isNatural(spec, kX) && isNatural(spec, kY))) view->setFixedSize(toSize(size));
    box.widget->setContentSize(toSize(size));
  }

  static Vec2 anchorOf(const NodeSpec& spec, Vec2 side) {
    if (spec.anchor) return *spec.anchor;
    if (spec.kind != NodeKind::Text && spec.kind != NodeKind::Digits) return kMiddle;
    if (isNatural(spec, kX)) return {spec.align.value_or(side).x, 0.5f};
    return {0.5f, isNatural(spec, kY) ? side.y : 0.5f};
  }

  Block flow(const LayoutBox& box, Vec2 room) const {
    Block block;
    for (const auto& child : box.children)
      if (isFlowing(child, box.spec)) block.cells.push_back({&child});
    // flowLine subtracts one from the unsigned cell count, so an empty block must not get that
    // far.
    if (block.cells.empty()) return block;
    if (box.spec.flow == Flow::Grid)
      flowGrid(box.spec, room, block);
    else
      flowLine(box.spec, room, box.spec.flow == Flow::Row ? kX : kY, block);
    return block;
  }

  void flowLine(const NodeSpec& spec, Vec2 room, int along, Block& block) const {
    const int across = 1 - along;
    const auto gaps = static_cast<float>(block.cells.size() - 1);
    const auto shareOf = [along](const LayoutBox& box) {
      const Length& length = lengthOf(box.spec, along);
      return length.unit == Unit::Share ? length.factor : 0;
    };
    // Cells without shares are measured first, because the shares divide what is left. In 300 of
    // room with gaps of 10, a cell of 80 leaves 200, of which cells with 1 and 3 shares get 50 and
    // 150.
    float spare = room[along] - spec.gap[along] * gaps;
    float shares = 0;
    for (auto& cell : block.cells) {
      shares += shareOf(*cell.box);
      if (shareOf(*cell.box) > 0) continue;
      cell.size = measure(*cell.box, room);
      spare -= scaled(*cell.box, cell.size)[along];
    }

    // Spreading adds the spare room to the gaps: three cells of 60 in 300 with gaps of 10 leave
    // 100, so each gap becomes 60. A single cell has no gap to widen.
    const float gap = spec.gap[along] + (spec.spread && shares == 0 && gaps > 0 ? spare / gaps : 0);
    for (auto& cell : block.cells) {
      if (shareOf(*cell.box) > 0) {
        Vec2 part = room;
        part[along] = std::max(spare, 0.f) * shareOf(*cell.box) / shares;
        cell.size = measure(*cell.box, part);
      }
      const Vec2 size = scaled(*cell.box, cell.size);
      cell.corner[along] = block.size[along] + (&cell == &block.cells.front() ? 0 : gap);
      block.size[along] = cell.corner[along] + size[along];
      block.size[across] = std::max(block.size[across], size[across]);
    }
    const Vec2 align = spec.align.value_or(kMiddle);
    // Alignment counts y from the bottom but the block from the top, hence the 1 - y: a 40 high
    // cell in a 100 high row gets corner 0 with y = 1, and 60 with y = 0.
    const float fromStart = across == kX ? align.x : 1 - align.y;
    for (auto& cell : block.cells)
      cell.corner[across] = (block.size[across] - scaled(*cell.box, cell.size)[across]) * fromStart;
  }

  void flowGrid(const NodeSpec& spec, Vec2 room, Block& block) const {
    const auto count = static_cast<int>(block.cells.size());
    const int columns = std::max(spec.columns, 1);
    const Vec2 shape{columns, (count + columns - 1) / columns};
    Vec2 largest{0, 0};
    for (auto& cell : block.cells) {
      cell.size = measure(*cell.box, (room + spec.gap) / shape - spec.gap);
      largest = glm::max(largest, scaled(*cell.box, cell.size));
    }
    // Spreading puts the last column against the far edge: 320 of room with a largest cell of 80
    // and 3 columns steps by 120. The lower bound of 1 avoids dividing by zero for a single column
    // or row.
    const Vec2 step = spec.spread ? (room - largest) / glm::max(shape - 1.f, 1.f) : largest + spec.gap;
    for (int i = 0; auto& cell : block.cells) {
      cell.corner = step * Vec2{i % columns, i / columns} + (largest - scaled(*cell.box, cell.size)) / 2.f;
      ++i;
    }
    block.size = step * (shape - 1.f) + largest;
  }

  // `area` is what the box covers in the widget that its children belong to.
  void placeChildren(const LayoutBox& box, const Rect& area, Vec2 onScreen) const {
    const NodeSpec& spec = box.spec;
    const Vec2 origin = area.origin() + Vec2{spec.padding.left, spec.padding.bottom};
    const Vec2 room = area.size().extent() - paddingOf(spec);

    const Block block = flow(box, room);
    const Vec2 align = spec.align.value_or(kMiddle);
    // In a room 100 high, a block of 60 with y = 1 has its top at 40 + 60 = 100, and a first cell
    // 20 high gets its lower edge at 80.
    const Vec2 topLeft = origin + (room - block.size) * align + Vec2{0, block.size.y};
    const Vec2 side = spec.flow == Flow::Row ? Vec2{0, 0.5f} : Vec2{align.x, 1};
    for (const auto& [child, size, corner] : block.cells)
      place(*child, size, topLeft + Vec2{corner.x, -corner.y - scaled(*child, size).y}, side, onScreen);

    for (const auto& child : box.children) {
      if (isFlowing(child, spec)) continue;
      const Vec2 size = measure(child, room);
      if (child.spec.x && child.spec.y) {
        // Coordinates are taken over the whole area, padding included, and name the place of the
        // child's anchor, so the anchor's part of the size is taken off to get the corner.
        const Vec2 whole = area.size().extent();
        const Vec2 at{resolve(*child.spec.x, whole, kX), resolve(*child.spec.y, whole, kY)};
        const Vec2 corner = area.origin() + at - anchorOf(child.spec, kMiddle) * scaled(child, size);
        place(child, size, corner, kMiddle, onScreen);
        continue;
      }
      const Dock dock = child.spec.dock.value_or(Dock{});
      // The offset is flipped at the right and the top so that it leads inwards: a 50 wide child
      // docked to the right of 200 with an offset of 10 starts at 150 - 10 = 140.
      const Vec2 inwards{dock.side.x == 1 ? -1 : 1, dock.side.y == 1 ? -1 : 1};
      const Vec2 spare = (dock.toScreen ? m_screen : room) - scaled(child, size);
      // In the parent widget's coordinates the screen's lower-left corner lies at -onScreen.
      const Vec2 corner = (dock.toScreen ? -onScreen : origin) + spare * dock.side + dock.offset * inwards;
      place(child, size, corner, dock.side, onScreen);
    }
  }

  Vec2 m_screen;
};

}  // namespace

Size arrangeLayout(const LayoutBox& root, Size screen) {
  const Arranger arranger(screen);
  const Vec2 size = arranger.measure(root, screen.extent());
  // The layout is centred: a root 800 wide on a screen of 1000 has its left edge at 100, which
  // docking to the screen relies on.
  arranger.place(root, size, {0, 0}, kMiddle, (screen.extent() - size) / 2.f);
  return toSize(size);
}

}  // namespace dusk
