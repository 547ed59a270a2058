/*
 * Maps an operation name and a request body to a call on the voice service, and its result to an
 * HTTP reply. answerVoice wraps answerChecked, which picks the method, decodes the body for it and
 * encodes what it returns. A refusal by the service still goes out as kHttpOk with the result
 * inside; 404 is for unknown operations, recordings not served, and exceptions.
 */
#include "server/voice/VoiceRoutes.h"

#include <spdlog/spdlog.h>

#include "rules/protocol/wire/Codec.h"
#include "server/voice/VoiceService.h"

namespace dusk::server {
namespace {

constexpr std::string_view kUpload = "upload/";

template <class Request>
Request read(std::string_view body) {
  return wire::decode<Request>(wire::Value::parse(body), wire::Mode::Strict);
}

template <class Answer>
HttpResponse reply(const Answer& answer) {
  return {kHttpOk, wire::encode(answer).dump()};
}

HttpResponse answerChecked(VoiceService& service, std::string_view operation, std::string_view body) {
  using namespace voice;
  if (operation == "login") return reply(service.login(read<LoginRequest>(body)));
  if (operation == "logout") {
    service.logout(read<SessionRequest>(body));
    return reply(Answer{});
  }
  if (operation == "user") return reply(service.user(read<UserRequest>(body)));
  if (operation == "send") return reply(service.send(read<SendRequest>(body)));
  if (operation == "events") return reply(service.events(read<EventsRequest>(body)));
  if (operation == "channels") return reply(service.channels(read<ChannelsRequest>(body)));
  if (operation == "history") return reply(service.history(read<HistoryRequest>(body)));
  // The session key travels in the path because the body is the raw recording: "upload/ab12"
  // uploads for session "ab12".
  if (operation.starts_with(kUpload)) {
    return reply(service.upload(std::string(operation.substr(kUpload.size())), body));
  }
  // Without bytes to serve, control falls through to the 404 below.
  if (operation == "recording") {
    if (auto bytes = service.recording(read<RecordingRequest>(body))) return {kHttpOk, std::move(*bytes)};
  }
  return {kHttpNotFound, "not found\n"};
}

}  // namespace

HttpResponse answerVoice(VoiceService& service, std::string_view operation, std::string_view body) {
  try {
    return answerChecked(service, operation, body);
  } catch (const std::exception& error) {
    spdlog::warn("voice: malformed request: {}", error.what());
    return {kHttpNotFound, "not found\n"};
  }
}

}  // namespace dusk::server
