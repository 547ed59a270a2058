#pragma once

#include "core/global/CurrentInstance.h"
#include "engine/scene/Node.h"
#include "rules/protocol/Envelope.h"
#include "rules/protocol/commands/Login.h"

namespace dusk {

class Layout;

// The title screen. It asks the server which world to offer, shows the update notice, and enters the game.
class LoginScene : public Node, public CurrentInstance<LoginScene> {
 public:
  // In a new scene.
  static void create();
  LoginScene();

  // Enters the chosen world, or first asks for the platform login.
  void startGame();
  static void OpenSdk();

  // Whether it can be built anew for another visible size: no screen lies over it.
  bool canRefit() const;
  void refit();

 protected:
  void onCleanup() override;

 private:
  void buildUi();
  // Asks which world to offer, proving the account; `then` runs after the reply.
  void askForLoginInfo(std::function<void()> then);
  static void refused(const ReplyEnvelope& reply);
  void takeLoginInfo(const GetLoginInfo::Reply& reply);
  void showNotice();
  void openServerList();
  void reloadName();

  Handle<Layout> m_layout;
  Handle<Node> m_notice;
  GetLoginInfo::Reply LoginList;
  std::string m_ticketAccount;  // whom the last login info was asked for
};

}  // namespace dusk
