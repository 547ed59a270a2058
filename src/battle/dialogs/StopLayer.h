#pragma once

#include "core/state/FileHelper.h"
#include "engine/scene/Node.h"

namespace dusk {

class Layout;

// The pause dialog: go on, leave, open the backpack, or choose other controls.
class StopLayer : public Node {
 public:
  // Freezes the battle and adds the dialog to its scene; does nothing once the battle is decided.
  static void open();
  StopLayer();

 private:
  void bindControls();
  void showSchemes();
  void resume();
  void leave();
  void save();

  Layout* m_layout;
  ControlStyle m_dirControl = FileHelper::Config().DirControl;
  ControlStyle m_shootType = FileHelper::Config().ShootType;
};

}  // namespace dusk
