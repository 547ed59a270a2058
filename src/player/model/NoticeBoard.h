#pragma once

#include <vector>

#include "rules/protocol/Progress.h"

namespace dusk {

// What the hub has to tell the player: its red dots and the ticker's queue.
class NoticeBoard {
 public:
  // Unless the patch sets `ChatState` itself, chat newer than the player's read marks lights it.
  void updateState(const NoticePatch& patch);

  // The first is the one being scrolled.
  const std::vector<ScrollNotice>& getNewNotices() const { return NewNotices; }
  // Queues it right behind the one being scrolled.
  void addNewNotices(ScrollNotice notice);
  // `position` counts from 1.
  void removeNewNotices(int position);

  NoticeStates StateList;

 private:
  std::vector<ScrollNotice> NewNotices;
};

}  // namespace dusk
