#pragma once

#include <memory>

#include "engine/layout/Timeline.h"
#include "engine/widget/Panel.h"

namespace dusk {

// The widgets of a layout file, arranged for the visible size of the moment. It is as large as its root
// panel, and starts at the centre of the screen. A nested layout is a Layout too, with its own timeline.
class Layout : public Widget {
 public:
  // `file` is a name such as "ShopLayer.csb". Loads the sheets that the layout declares. A file that is
  // missing or damaged throws AssetError.
  explicit Layout(std::string_view file);

  std::string sourceFile() const override;

  // "Panel_root", unless the layout names it otherwise.
  Panel& root() const { return *m_root; }
  Timeline& timeline() { return m_timeline; }

 protected:
  // A copy is loaded afresh.
  Owned<Widget> duplicate() const override { return make<Layout>(m_file); }
  void cloneChildrenInto(Widget&) const override {}
  void onFrame(Seconds time) override { m_timeline.advance(time); }

 private:
  std::string m_file;
  std::shared_ptr<const LayoutSpec> m_spec;
  Timeline m_timeline;
  Handle<Panel> m_root;
};

}  // namespace dusk
