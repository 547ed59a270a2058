#pragma once

#include "rules/protocol/commands/Login.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

class Button;
class ListView;

// The choice of a world: pages of ten on the left, their worlds on the right under the recommended and the
// chosen one.
class ServerScene : public FeatureScreen {
 public:
  explicit ServerScene(const GetServerList::Reply& reply);

 private:
  void buildPageList();
  void scrollPages(float percent);
  void updateArrows();
  void showPage(int page);
  void updateData(Button& button, const ServerEntry& entry, bool highlighted);
  void ChangeServer(const ServerEntry& entry);
  ListView& pageList() const;

  std::vector<ServerEntry> ServerList;
};

}  // namespace dusk
