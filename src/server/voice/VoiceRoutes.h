#pragma once

#include <string_view>

#include "server/http/HttpListener.h"

namespace dusk::server {

class VoiceService;

// Answers a request to the voice service: `operation` is the path after its address. Whatever cannot be
// read is answered 404 and changes nothing.
HttpResponse answerVoice(VoiceService& service, std::string_view operation, std::string_view body);

}  // namespace dusk::server
