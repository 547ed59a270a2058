#pragma once

// The platform login of iPhone and iPad; elsewhere these do nothing.
namespace dusk::LoginMgr {

// Uses the stored account, or else opens the sign-in sheet. Either way the login screen then tries to enter.
void login();
// Forgets the stored account. The running game stays logged in.
void loginOut();

}  // namespace dusk::LoginMgr
