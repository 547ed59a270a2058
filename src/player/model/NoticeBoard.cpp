/*
 * Folds partial updates into the stored notice states and edits the ticker's queue in place.
 */
#include "player/model/NoticeBoard.h"

#include "core/state/FileHelper.h"
#include "rules/protocol/wire/Codec.h"

namespace dusk {

void NoticeBoard::updateState(const NoticePatch& patch) {
  wire::merge(StateList, patch);
  if (patch.ChatState) return;

  const std::map<int, int> newestByChannel{
      {1, StateList.ChatWid}, {2, StateList.ChatAid}, {3, StateList.ChatUid}};
  for (const auto& [channel, readMark] : FileHelper::getUserData().ChatNowMaxIdTable) {
    // Can only light the flag: a newest id of 7 against a mark of 5 does, equal ids leave the
    // merged value.
    if (newestByChannel.contains(channel) && newestByChannel.at(channel) > readMark) StateList.ChatState = 1;
  }
}

void NoticeBoard::addNewNotices(ScrollNotice notice) {
  // With A scrolling and B waiting, adding C gives A, C, B.
  NewNotices.insert(NewNotices.begin() + (NewNotices.empty() ? 0 : 1), std::move(notice));
}

void NoticeBoard::removeNewNotices(int position) {
  if (position >= 1 && position <= std::ssize(NewNotices))
    NewNotices.erase(NewNotices.begin() + (position - 1));
}

}  // namespace dusk
