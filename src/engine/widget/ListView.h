#pragma once

#include <vector>

#include "engine/widget/ScrollView.h"

namespace dusk {

// A scroll view that lines its items up, centred across the axis, and follows changes of their sizes.
// Indexes count from 0.
class ListView : public ScrollView {
 public:
  explicit ListView(Axis axis = Axis::Vertical) : ScrollView(axis) {}

  template <class T>
  T& pushBack(Owned<T> item) {
    return insert(std::move(item), itemCount());
  }
  template <class T>
  T& insert(Owned<T> item, int index) {
    T& added = content().addChild(std::move(item));
    enlist(added, index);
    return added;
  }
  void removeItem(int index);
  // Also returns to the start.
  void removeAllItems();

  std::vector<Node*> items() const;
  int itemCount() const { return static_cast<int>(items().size()); }
  // Null if there is no such item, or it is of another type.
  template <class T = Widget>
  T* item(int index) const {
    return dynamic_cast<T*>(itemAt(index));
  }

  void setItemGap(float gap);
  // Where an item that is narrower than the list sits across it: 0 left or bottom, 1 right or top.
  void setItemAlignment(float alignment);
  // Brings the item to the view's start (`place` 0), middle (0.5) or end (1), as far as the content allows.
  void scrollToItem(int index, float place = 0, Seconds duration = 0);
  // Lines the items up now. Otherwise a changed size shows in the next frame.
  void refresh();

 protected:
  Owned<Widget> duplicate() const override;
  void cloneChildrenInto(Widget& copy) const override;
  void onContentSizeChanged() override;
  void onFrame(Seconds time) override;
  virtual float slotLength(const Node& item) const;
  virtual void onEmptied() {}

 private:
  void enlist(Node& item, int index);
  Node* itemAt(int index) const;
  std::vector<float> slotLengths() const;

  std::vector<Handle<Node>> m_items;
  std::vector<float> m_slots;
  float m_gap = 0;
  float m_alignment = 0.5f;
};

}  // namespace dusk
