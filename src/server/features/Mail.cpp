#include "rules/protocol/commands/Mail.h"

#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/world/PostOffice.h"

namespace dusk::server {
namespace {

GetMails::Reply getMails(Call& call, const GetMails&) { return post::list(call); }

}  // namespace

void addMailFeature(Handlers& handlers) { handlers.add(getMails); }

}  // namespace dusk::server
