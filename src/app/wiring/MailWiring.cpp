/*
 * Registers the builder of the mail screen, which decodes the GetMails reply from the payload.
 */
#include "app/wiring/Topics.h"
#include "hub/navigation/NavigationMgr.h"
#include "rules/protocol/wire/Codec.h"
#include "screens/mail/MailLayer.h"

namespace dusk {

void wireMail(Game&) {
  NavigationMgr::getInstance().registerScreen(FuncType::Mail, [](const ScreenArgs& args) {
    return make<MailLayer>(wire::decode<GetMails::Reply>(args.payload));
  });
}

}  // namespace dusk
