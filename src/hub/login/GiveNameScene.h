#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace dusk {

class Layout;
class TextField;

// The field's text without its blanks.
std::string typedName(const TextField& field);
// Asks the server for a name, and puts it into the field.
void suggestName(TextField& field);

// Where a new character gets its name, before the tutorial battle.
class GiveNameScene : public Node {
 public:
  // In the current scene.
  static void create();
  GiveNameScene();

 protected:
  void onEnter() override;
  void onCleanup() override;

 private:
  void confirm();
  void submit(const std::string& name);

  Handle<Layout> m_layout;
  bool m_confirmed = false;
};

}  // namespace dusk
