#pragma once

#include "core/request/socketInit.h"
#include "engine/widget/Widget.h"

namespace dusk {

// The unseen layer that keeps touches off a screen from a request until its reply has been shown. A tap
// removes it, so the player is never stuck behind it. It is a member of its screen.
class RequestShield {
 public:
  // `board` is the model of the power-rise show's board, and `root` the root of the screen's layout.
  RequestShield(Node& screen, Widget& board, Node& root)
      : m_screen(&screen), m_board(&board), m_root(&root) {}
  RequestShield(const RequestShield&) = delete;

  // Raises the shield and sends. An error removes it; after a reply that is up to the view half.
  template <Command C>
  void send(const C& command, std::type_identity_t<socketInit::Halves<C>> halves) {
    raise();
    halves.failed = [this, failed = std::move(halves.failed)](const ReplyEnvelope& reply) {
      remove();
      if (failed) failed(reply);
    };
    socketInit::create(command, *m_screen, std::move(halves));
  }

  void raise();
  void remove();
  // What becomes of the shield when the power did not rise: it goes at once, or waits for a tap.
  enum class NoRise { Remove, WaitForTap };
  // Plays the power-rise show, which ends by removing the shield.
  void showRise(int oldPower, int newPower, NoRise noRise = NoRise::Remove);

 private:
  Handle<Node> m_screen;
  Handle<Widget> m_board;
  Handle<Node> m_root;
  Handle<Widget> m_upgadeShieldLayer;
};

}  // namespace dusk
