#pragma once

// What the chat's handlers and its seeded players both ask of the channels and of a message.

#include <string_view>

namespace dusk::server {

class Call;
class Handlers;
struct ChatReader;

namespace chatRules {

// The channels as the caller reads them.
ChatReader readerOf(Call& call);
// Whether a text asks something, so that a seeded player who reads it may answer.
bool isQuestion(std::string_view text);

}  // namespace chatRules

// What the seeded players say in the world's channel, their army's and to whoever writes to them.
void addChatBots(Handlers& handlers);

}  // namespace dusk::server
