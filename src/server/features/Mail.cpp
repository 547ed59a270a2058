/*
 * Passes the mail commands on to the post office, which does the work on the mailbox and decides
 * what each request may do. The handlers only unpack the request and shape the answer into the
 * reply type.
 */
#include "rules/protocol/commands/Mail.h"

#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/world/PostOffice.h"

namespace dusk::server {
namespace {

GetMails::Reply getMails(Call& call, const GetMails&) { return post::list(call); }

ReadMail::Reply readMail(Call& call, const ReadMail& request) { return {post::read(call, request.Id)}; }

EmptyReply deleteMail(Call& call, const DeleteMail& request) {
  post::remove(call, request.Id);
  return {};
}

RewardReply claimMail(Call& call, const ClaimMail& request) { return post::claim(call, request.Id); }

}  // namespace

void addMailFeature(Handlers& handlers) {
  handlers.add(getMails);
  handlers.add(readMail);
  handlers.add(deleteMail);
  handlers.add(claimMail);
}

}  // namespace dusk::server
