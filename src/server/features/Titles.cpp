/*
 * Lists the titles with their state for the calling player, and puts one on or takes it off; the
 * worn title is a single id in the user record, where 0 means none.
 */
#include "server/model/Titles.h"

#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"

namespace dusk::server {
namespace {

GetTitles::Reply getTitles(Call& call, const GetTitles&) {
  GetTitles::Reply reply;
  for (const TitleRow& title : call.tables.Title) reply.List.push_back(stateOfTitle(call, title));
  return reply;
}

EmptyReply wearTitle(Call& call, const WearTitle& request) {
  require(call.player().hasOpened(OPEN_LEVEL_TAG::TITLE));
  const TitleRow& title = required(call.tables.Title.find(request.Title));
  // A reference into the player's record, so the assignments below change it directly.
  int& worn = call.player().user().Title;
  if (request.Ty == TitleAction::TakeOff) {
    // Taking off must name the title that is worn; a request for another is refused and leaves the
    // worn one on.
    require(worn == title.Id);
    worn = 0;
  } else {
    require(request.Ty == TitleAction::Wear);
    require(stateOfTitle(call, title).State != 0, ErrorCode::TitleNotGained);
    worn = title.Id;
  }
  return {};
}

}  // namespace

void addTitlesFeature(Handlers& handlers) {
  handlers.add(getTitles);
  handlers.add(wearTitle);
}

}  // namespace dusk::server
