#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "core/request/socketInit.h"
#include "engine/base/Clock.h"
#include "engine/base/Signal.h"

namespace dusk {

class HttpTransport;
class Node;
struct HttpResponse;

// The machinery behind socketInit: the request in flight, the queue behind it, and the retries. It belongs to
// no scene, so a request that is waiting to be sent again survives a scene switch.
class RequestLayer : public Tracked {
 public:
  static RequestLayer& getInstance();
  RequestLayer();
  ~RequestLayer();

  void setTransport(std::unique_ptr<HttpTransport> transport);

  void create(socketInit::Request request);
  // Ends the request in flight and those behind it, calling nothing. For a restart of the game.
  void abandonAll();
  bool isIdle() const { return !m_flight; }

  // For whoever keeps a record: each transfer that starts, and each reply before it is acted on.
  Signal<const RequestEnvelope&> sent;
  Signal<const RequestEnvelope&, const ReplyEnvelope&> answered;

 private:
  // Its timers and its transfer's completion end with it.
  struct Flight : Tracked {
    socketInit::Request request;
    RequestEnvelope envelope;
    Seconds sentAt = 0;
    bool awaitsTap = false;
    Handle<Node> retryOverlay;
  };

  void sendHttp();
  void HttpFunc(const HttpResponse& response);
  void HttpResultFail();
  void showRetryOverlay();
  void deliver(const socketInit::Request& request, const ReplyEnvelope& reply);
  void scheduleRestart();
  void offerQueue();

  std::unique_ptr<HttpTransport> m_transport;
  std::unique_ptr<Flight> m_flight;
  std::deque<socketInit::Request> m_queue;
  std::int64_t m_replyCount = 0;
  std::optional<Tracked> m_pendingRestart;  // owns the timer
};

}  // namespace dusk
