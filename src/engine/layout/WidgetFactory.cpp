/*
 * Builds the widget tree that a NodeSpec tree describes. For each node buildWidgets makes a widget
 * by its kind, applies the settings that the kinds share and attaches it to its parent before
 * going on to the children. The LayoutBox tree it returns pairs specs with widgets and owns
 * neither, so both have to outlive it; arrangeLayout then sizes and places what it holds.
 */
#include "engine/layout/WidgetFactory.h"

#include "engine/particle/ParticleSystem.h"
#include "engine/widget/Widgets.h"

namespace dusk {
namespace {

// A particle system as a widget, so that it can be cloned with its cell.
class Emitter : public Widget {
 public:
  explicit Emitter(std::string file) : m_file(std::move(file)) {
    add<ParticleSystem>(m_file, ParticlePosition::Grouped);
  }

 protected:
  // The copy's constructor gives it a particle system of its own, made from the same file.
  Owned<Widget> duplicate() const override { return make<Emitter>(m_file); }

 private:
  std::string m_file;
};

TextStyle textStyle(const NodeSpec& spec) {
  // Doubling turns 0, 0.5 and 1 into the enum values 0, 1 and 2. For y the order is reversed, so 1
  // gives 0 and 0 gives 2. A Text without an align has its horizontal alignment set again when it
  // is arranged.
  const Vec2 align = spec.align.value_or(Vec2{0, 0.5f});
  return {.size = spec.fontSize,
          .color = spec.textColor,
          .font = spec.headingFont ? Font::Heading : Font::Text,
          .outline = spec.outline,
          .outlineColor = spec.outlineColor,
          .align = static_cast<HAlign>(align.x * 2),
          .verticalAlign = static_cast<VAlign>(2 - align.y * 2)};
}

template <class T>
Owned<T> withImage(Owned<T> view, const NodeSpec& spec) {
  view->setImage(spec.image);
  view->setFit(spec.fit);
  view->setFlippedX(spec.flipX);
  view->setFlippedY(spec.flipY);
  view->setBlend(spec.additive ? Blend::Additive : Blend::Normal);
  return view;
}

template <class T>
Owned<T> withBackground(Owned<T> panel, const NodeSpec& spec) {
  if (spec.fill) panel->setFill(*spec.fill);
  if (spec.clip) panel->setClipping(true);
  panel->setBackgroundImage(spec.image);
  return panel;
}

template <class T>
Owned<T> makeScrolling(const NodeSpec& spec) {
  auto view = withBackground(make<T>(spec.horizontal ? Axis::Horizontal : Axis::Vertical), spec);
  view->setScrollBarEnabled(spec.scrollBar);
  return view;
}

Owned<Widget> makeList(const NodeSpec& spec) {
  auto list = makeScrolling<ListView>(spec);
  // The gap runs along the list and the alignment across it, so they read opposite axes: a
  // horizontal list uses gap.x and align.y.
  list->setItemGap(spec.horizontal ? spec.gap.x : spec.gap.y);
  if (spec.align) list->setItemAlignment(spec.horizontal ? spec.align->y : spec.align->x);
  return list;
}

Owned<Widget> makeButton(const NodeSpec& spec) {
  auto button = withImage(make<Button>("", spec.activeImage), spec);
  button->setDimImage(spec.dimImage);
  button->setTitleStyle(textStyle(spec));
  button->setTitle(spec.text);
  if (spec.zoom) button->setZoomScale(*spec.zoom);
  return button;
}

Owned<Widget> makeCheckBox(const NodeSpec& spec) {
  auto box = make<CheckBox>(spec.image, spec.activeImage);
  box->setSelected(spec.checked);
  return box;
}

Owned<Widget> makeSlider(const NodeSpec& spec) {
  auto slider = make<Slider>(spec.image, spec.activeImage, spec.thumbImage);
  slider->setPercent(spec.percent);
  return slider;
}

Owned<Widget> makeBar(const NodeSpec& spec) {
  auto bar = make<LoadingBar>(spec.image, spec.percent);
  bar->setReversed(spec.reversed);
  return bar;
}

Owned<Widget> makeField(const NodeSpec& spec) {
  auto field = make<TextField>(spec.hint, textStyle(spec));
  field->setText(spec.text);
  field->setMaxLength(spec.maxLength);
  return field;
}

Owned<Widget> makeWidget(const NodeSpec& spec) {
  switch (spec.kind) {
    case NodeKind::Group: return nullptr;
    case NodeKind::Node: return make<Widget>();
    case NodeKind::Panel: return withBackground(make<Panel>(), spec);
    case NodeKind::Image: return withImage(make<ImageView>(), spec);
    case NodeKind::Text: return make<Text>(spec.text, textStyle(spec));
    case NodeKind::Digits:
      // Only the first character of firstGlyph is passed on.
      return make<AtlasText>(spec.text, spec.image, Size{spec.glyph.x, spec.glyph.y}, spec.firstGlyph[0]);
    case NodeKind::Button: return makeButton(spec);
    case NodeKind::CheckBox: return makeCheckBox(spec);
    case NodeKind::Slider: return makeSlider(spec);
    case NodeKind::Bar: return makeBar(spec);
    case NodeKind::Field: return makeField(spec);
    case NodeKind::Scroll: return makeScrolling<ScrollView>(spec);
    case NodeKind::List: return makeList(spec);
    case NodeKind::Pages: return withBackground(make<PageView>(), spec);
    case NodeKind::Particles: return make<Emitter>(spec.file);
    // This runs the whole Layout constructor, so the nested layout is loaded, built and arranged
    // before it is attached, and a circle of includes throws from there.
    case NodeKind::Include: return make<Layout>(spec.file);
  }
  // Reader copies enum bytes as they are, so a kind outside the enum ends up here.
  throw std::runtime_error("the layout holds an unknown kind of node");
}

void applyCommon(Widget& widget, const NodeSpec& spec) {
  widget.setName(spec.name);
  widget.setTag(spec.tag);
  widget.setZOrder(spec.z);
  widget.setScale(spec.scale.x, spec.scale.y);
  widget.setRotation(spec.rotation);
  widget.setVisible(spec.visible);
  widget.setEnabled(spec.enabled);
  widget.setBright(spec.enabled);
  widget.setOpacity(spec.opacity);
  widget.setColor(spec.color);
  // Without a value the widget keeps the touch setting it was made with.
  if (spec.touch) widget.setTouchEnabled(*spec.touch);
}

Widget& attach(Owned<Widget> widget, Widget& parent) {
  // The test for a list comes first, so a widget that is both a list and a scroll view gets its
  // items through pushBack. Children of other scroll views go into the content, not into the view
  // itself.
  if (auto* list = dynamic_cast<ListView*>(&parent)) return list->pushBack(std::move(widget));
  if (auto* view = dynamic_cast<ScrollView*>(&parent)) return view->content().addChild(std::move(widget));
  return parent.addChild(std::move(widget));
}

}  // namespace

LayoutBox buildWidgets(const NodeSpec& spec, Widget& parent) {
  LayoutBox box{spec};
  if (auto widget = makeWidget(spec)) {
    applyCommon(*widget, spec);
    box.widget = &attach(std::move(widget), parent);
  }
  // A group's children go to the widget that the group itself would have joined, and they are
  // placed in its coordinates.
  for (const auto& child : spec.children)
    box.children.push_back(buildWidgets(child, box.widget ? *box.widget : parent));
  return box;
}

}  // namespace dusk
