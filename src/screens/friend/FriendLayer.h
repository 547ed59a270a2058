#pragma once

#include <optional>

#include "screens/friend/FriendLayerDataParser.h"
#include "ui/controls/TabGroup.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

class ImageView;
class ListView;

// The friends screen: the player's friends, the flowers given and received, the requests waiting for an
// answer and players who might become friends. Every tab asks the server anew when it is opened.
class FriendLayer : public FeatureScreen {
 public:
  FriendLayer();

 private:
  using HANDLE_TYPE = FriendLayerDataParser::HANDLE_TYPE;

  void onOpened() override;
  void onClosing() override;

  void switchTab(HANDLE_TYPE tab);
  void loadList();
  void showPlayers(HANDLE_TYPE tab);
  void showRecords();
  void addPlayerRow(ListView& list, HANDLE_TYPE tab, int place);
  void showEmpty(bool empty) const;

  void breakOff(int place);
  void accept(int place);
  void refuse(int place);
  void ask(int place);
  void lookAbout(HANDLE_TYPE tab, int place);
  void giveFlowers(int place);
  // Takes a row out of the list on the screen; the parsed list keeps it.
  void removeRow(HANDLE_TYPE tab, int place);
  void showFriendCount() const;

  ListView& listOf(HANDLE_TYPE tab) const;
  // The row on the screen of a place in the parsed list, or null once it left.
  ImageView* rowAt(HANDLE_TYPE tab, int place) const;

  FriendLayerDataParser m_data;
  std::optional<TabGroup> m_tabs;
  HANDLE_TYPE m_curTab = HANDLE_TYPE::FRIENDLIST;
  HANDLE_TYPE m_lastTab = HANDLE_TYPE::FRIENDLIST;
  int m_capacity = 0;
};

}  // namespace dusk
