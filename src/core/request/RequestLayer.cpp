/*
 * Carries one request at a time from `create` to its callbacks. `sendHttp` posts the envelope and
 * `HttpFunc` takes the answer; a readable reply ends the flight, goes to `deliver` and lets the
 * queue move on. Otherwise `HttpResultFail` keeps the flight, and the same envelope is sent again,
 * after 3 s in battle or on a tap of the retry overlay elsewhere. Timers and completions are tied
 * to the flight, so dropping it silences them.
 */
#include "core/request/RequestLayer.h"

#include "core/GameMgr.h"
#include "core/config/Configuration.h"
#include "core/config/Constant.h"
#include "core/global/DebugLog.h"
#include "core/overlay/RetryLayer.h"
#include "core/request/Envelopes.h"
#include "core/request/ErrorText.h"
#include "core/state/Data.h"
#include "engine/net/CurlTransport.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace dusk {
namespace {

constexpr Seconds kTimeout = 10;
constexpr Seconds kBattleResendDelay = 3;
constexpr Seconds kRestartDelay = 2;
// Enough of a body to tell a proxy's page from one cut short.
constexpr std::size_t kLoggedBodyLength = 200;

bool inBattle() { return Data::getInstance().Status == GameStatus::Battle; }

// Nothing for a body that is no reply: a proxy's page, or one cut short. The server may have acted on the
// request all the same, so it must be asked again.
std::optional<ReplyEnvelope> readReply(int command, std::string_view body) {
  try {
    return ReplyEnvelope::fromBody(body);
  } catch (const wire::Error& error) {
    log::warn("command {} got no reply ({}) in {} bytes: {:?}", command, error.what(), body.size(),
              body.substr(0, kLoggedBodyLength));
    return std::nullopt;
  }
}

}  // namespace

void socketInit::create(Request request) { RequestLayer::getInstance().create(std::move(request)); }

RequestLayer& RequestLayer::getInstance() { return processContext().get<RequestLayer>(); }

RequestLayer::RequestLayer() : m_transport(std::make_unique<CurlTransport>()) {
  // The overlay is the only way to send the request again, so it follows the player into the next scene.
  upcalls().sceneSwitched.connect(*this, [this] {
    if (m_flight && m_flight->awaitsTap) showRetryOverlay();
  });
}

// Defined here, where `HttpTransport` is a complete type, as its unique_ptr needs for deletion.
RequestLayer::~RequestLayer() = default;

void RequestLayer::setTransport(std::unique_ptr<HttpTransport> transport) {
  m_transport = std::move(transport);
}

void RequestLayer::create(socketInit::Request request) {
  if (m_flight) {
    // Compared with the request in flight only, so the queue itself may hold the same command
    // twice.
    const bool repeated = request.c == m_flight->request.c;
    print("command {} {}", request.c, repeated ? "dropped" : "queued");
    if (!repeated) m_queue.push_back(std::move(request));
    return;
  }
  // Made when the request is sent and not when it is queued, so it carries the token and reply
  // count of that moment. `m_flight` is set only afterwards, so an exception in here leaves the
  // layer idle.
  RequestEnvelope envelope = makeEnvelope(request.c, std::move(request.p), m_replyCount);
  m_flight = std::make_unique<Flight>();
  m_flight->envelope = std::move(envelope);
  m_flight->request = std::move(request);
  sendHttp();
}

void RequestLayer::abandonAll() {
  if (m_flight && m_flight->retryOverlay) m_flight->retryOverlay->removeFromParent();
  m_flight.reset();
  m_queue.clear();
  m_pendingRestart.reset();
}

void RequestLayer::sendHttp() {
  const RequestEnvelope& envelope = m_flight->envelope;
  const std::string& address = Configuration::getInstance().HTTP_URL;
  print_table(envelope.toWire(), fmt::format("send {}", envelope.c));
  // The rest of the address is the envelope, token and all.
  print("http-send-url:{}<redacted>", address);

  m_flight->sentAt = Director::getInstance().clock().now();
  m_transport->post(address + envelope.toPayload(), kTimeout,
                    [this, flight = Handle(m_flight.get())](const HttpResponse& response) {
                      if (flight) HttpFunc(response);
                    });
  sent.emit(envelope);
  if (!inBattle()) GameMgr::showWaitingLayer();
}

void RequestLayer::HttpFunc(const HttpResponse& response) {
  Director& director = Director::getInstance();
  const int command = m_flight->envelope.c;
  print("receive_time {}: {:.3f} s", command, director.clock().now() - m_flight->sentAt);
  if (response.status != HttpResponse::kOk) {
    log::warn("command {} did not get through: {}", command,
              response.status ? fmt::format("status {}", response.status) : response.error);
    HttpResultFail();
    return;
  }
  const std::optional<ReplyEnvelope> reply = readReply(command, response.body);
  if (!reply) {
    HttpResultFail();
    return;
  }

  // The layer is idle from here on, so that what a callback sends goes ahead of the queue.
  const std::unique_ptr<Flight> flight = std::move(m_flight);
  // Counts error replies as well. It goes up before the callbacks run, because a request they send
  // is stamped with it.
  ++m_replyCount;
  // A callback that throws is caught here, so that the queue behind it still gets its turn.
  director.trap([&] {
    if (isDebugLogOn()) print_table(reply->toWire(), fmt::format("receive {}", command));
    answered.emit(flight->envelope, *reply);
    deliver(flight->request, *reply);
  });
  offerQueue();
}

void RequestLayer::deliver(const socketInit::Request& request, const ReplyEnvelope& reply) {
  if (reply.ok()) {
    // Hidden before the callback runs, since a request sent from there puts up an overlay of its
    // own that must stay.
    GameMgr::hideWaitingLayer();
    if (request.onOk) request.onOk(reply.P);
    return;
  }
  const std::optional<ErrorCode> code = reply.error();
  const std::string text = errorText(code);
  print("error {}: {}", reply.ErrCode, text);
  GameMgr::showAlertBar(text);
  if (code && restartsGame(*code)) {
    // On this path `onErr` is not called and the waiting overlay is left alone, as the game
    // restarts 2 s later.
    scheduleRestart();
    return;
  }
  GameMgr::hideWaitingLayer();
  if (request.onErr) request.onErr(reply);
}

void RequestLayer::HttpResultFail() {
  if (inBattle()) {
    // The timer belongs to the flight, so `abandonAll` cancels the resend.
    Director::getInstance().scheduler().scheduleOnce(*m_flight, kBattleResendDelay, [this] { sendHttp(); });
    return;
  }
  GameMgr::hideWaitingLayer();
  m_flight->awaitsTap = true;
  showRetryOverlay();
}

void RequestLayer::showRetryOverlay() {
  if (m_flight->retryOverlay) m_flight->retryOverlay->removeFromParent();
  Node* top = Data::getInstance().maxOrderLayer.get();
  // With no top node `awaitsTap` stays set, and the next scene switch tries again.
  if (!top) return;
  const auto retry = [this, flight = Handle(m_flight.get())] {
    // The first tap clears the mark, so a second one cannot send the request twice.
    if (!flight || !std::exchange(flight->awaitsTap, false)) return;
    flight->retryOverlay->removeFromParent();
    sendHttp();
  };
  m_flight->retryOverlay = &top->addChild(make<RetryLayer>(retry), Constant::clickLayer_LOrder::http);
}

void RequestLayer::scheduleRestart() {
  // The requests behind this one are likely to be refused too.
  if (m_pendingRestart) return;
  // The optional is both the mark of a pending restart and the owner of its timer. It stays set
  // until `abandonAll`, so further refusals do not start a second one.
  Director::getInstance().scheduler().scheduleOnce(m_pendingRestart.emplace(), kRestartDelay, [] {
    if (isDesktop()) {
      GameMgr::resertGame();
    } else {
      Data::getInstance().setRestart();
    }
  });
}

void RequestLayer::offerQueue() {
  // The queue is emptied first because `create` fills it again during the loop. With 7, 7 and 9
  // waiting on an idle layer, the first 7 is sent, the second is dropped as a repeat, and 9 is
  // queued once more.
  for (socketInit::Request& request : std::exchange(m_queue, {})) create(std::move(request));
}

}  // namespace dusk
