#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/scene/Owned.h"

namespace dusk {

// The queue that shows dialogs and the hub's notices one after another, with a short pause between two,
// across scene switches. It also keeps the flags by which the hub and the tutorial stay out of the dialogs'
// way.
class NoticLayerWidgetMgr : public Tracked {
 public:
  static NoticLayerWidgetMgr& getInstance();
  NoticLayerWidgetMgr();

  // Shows the member on the scene's top node when its turn comes, and then runs `intro`. A member leaves by
  // removing itself.
  void addNoticLayerWidget(Owned<Node> member, std::function<void()> intro = {});
  // Drops the members that wait and resets the flags.
  void destoryInstance();

  bool getIfNextCanShow() const { return m_flags.ifNextCanShow; }
  // The last member has left with nothing behind it.
  bool getNoticLayerWidgetOver() const { return m_flags.ifNoticLayerWidgetOver; }

  // A tutorial step is on screen.
  bool getIfNewGuideShowNow() const { return m_flags.ifNewGuideShowNow; }
  void setIfNewGuideShowNow(bool showing);
  // The hub is to check the tutorial once the queue has run empty.
  bool getIfCheckGuideWhenOver() const { return m_flags.ifCheckGuideWhenOver; }
  void setIfCheckGuideWhenOver(bool check) { m_flags.ifCheckGuideWhenOver = check; }
  // A title was gained while its guide is still to come.
  bool getIfGetTitle() const { return m_flags.ifGetTitle; }
  void setIfGetTitle(bool gained) { m_flags.ifGetTitle = gained; }

  // What the hub has yet to announce: achievement texts, and a title (0 for none).
  std::vector<std::string>& getAchievementIdArray() { return m_flags.achievementIdArray; }
  void resetAchievementIdArray() { m_flags.achievementIdArray.clear(); }
  int getTitleAchieveId() const { return m_flags.titleAchieveId; }
  void setTitleAchieveId(int id) { m_flags.titleAchieveId = id; }

 private:
  struct Member {
    Owned<Node> node;
    std::function<void()> intro;
  };
  struct Flags {
    bool ifNextCanShow = true;
    bool ifNoticLayerWidgetOver = true;
    bool ifNewGuideShowNow = false;
    bool ifCheckGuideWhenOver = false;
    bool ifGetTitle = false;
    int titleAchieveId = 0;
    std::vector<std::string> achievementIdArray;
  };

  void showFirstOf(std::deque<Member>& members);
  void memberLeft();
  void startPause();

  std::deque<Member> m_waiting;
  std::deque<Member> m_pausing;  // next in turn, and shown when the pause ends
  Flags m_flags;
};

}  // namespace dusk
