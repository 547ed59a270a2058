#pragma once

#include <functional>

#include "engine/base/Handle.h"
#include "rules/protocol/Command.h"
#include "rules/protocol/Envelope.h"
#include "rules/protocol/wire/Codec.h"

// Sends commands to the server, one at a time. A command waits while another is in flight, and is dropped,
// calling nothing, if that one has the same number. A failed transfer is repeated until it succeeds. An error
// code is shown as a toast before the error callback hears of it.
namespace dusk::socketInit {

template <Command C>
using OnReply = std::function<void(const typename C::Reply&)>;
using OnError = std::function<void(const ReplyEnvelope&)>;

// What a screen does with a reply. The model half always runs, so it must not touch the screen. The others
// run only while the screen is there, and may capture it.
template <Command C>
struct Halves {
  OnReply<C> model;
  OnReply<C> view;
  OnError failed;
};

struct Request {
  int c = 0;
  wire::Value p;
  std::function<void(const wire::Value& P)> onOk;
  OnError onErr;
};

void create(Request request);

// Both callbacks run whatever has become of the caller.
template <Command C>
void create(const C& command, std::type_identity_t<OnReply<C>> onOk = {}, OnError onErr = {}) {
  create(Request{C::kCommand, wire::encode(command),
                 [onOk = std::move(onOk)](const wire::Value& P) {
                   if (onOk) onOk(wire::decode<typename C::Reply>(P));
                 },
                 std::move(onErr)});
}

//   socketInit::create(Buy{shop, offer, amount}, *this,
//                      {.model = [](const Buy::Reply& reply) { Data::getInstance().setUserData(reply); },
//                       .view = [this](const Buy::Reply&) { refresh(); }});
template <Command C>
void create(const C& command, const Tracked& screen, std::type_identity_t<Halves<C>> halves) {
  const Handle owner(&screen);
  create(
      command,
      [owner, model = std::move(halves.model),
       view = std::move(halves.view)](const typename C::Reply& reply) {
        if (model) model(reply);
        if (view && owner) view(reply);
      },
      [owner, failed = std::move(halves.failed)](const ReplyEnvelope& reply) {
        if (failed && owner) failed(reply);
      });
}

}  // namespace dusk::socketInit
