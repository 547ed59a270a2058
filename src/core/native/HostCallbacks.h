#pragma once

#include <string_view>

// What the native host calls. A report is a JSON object, in which single quotes may stand for double ones.
namespace dusk {

enum class HomeKey { Background = 1, Foreground = 2 };
void hostHomeKeyEvent(HomeKey kind);

void hostGetInfoSuccess(std::string_view report);
void hostLoginSuccess(std::string_view report);
void hostChangeSuccess(std::string_view report);
// The player has switched accounts; a running game restarts.
void changeAccount(std::string_view report);

// "1" means paid. The account is refreshed when the app next comes to the foreground.
void hostPayReturn(std::string_view result);
void hostCloseGame();

}  // namespace dusk
