#pragma once

#include <functional>
#include <string>

#include "rules/protocol/Command.h"
#include "rules/protocol/wire/Codec.h"
#include "server/dispatch/Call.h"

namespace dusk::server {

class Handlers;

// A seeded player while it acts: it sends commands through the same handlers as a request, as itself, at the
// moment of its turn. A refusal ends the turn and undoes all that it did, as it would a request.
class Bot {
 public:
  Bot(Call& call, const Handlers& handlers) : call(call), m_handlers(handlers) {}

  Call& call;
  int uid() const { return call.uid(); }
  Player player() { return call.player(); }
  // From the turn's own seeded source, so that a turn does the same whenever it is run.
  int roll(int low, int high) { return call.roll(low, high); }

  template <Command C>
  typename C::Reply send(const C& command) {
    return wire::decode<typename C::Reply>(answer(C::kCommand, wire::encode(command)));
  }

 private:
  wire::Value answer(int command, const wire::Value& parameters);

  const Handlers& m_handlers;
};

// What a feature lets the other players do. It is added with `Handlers::addBehaviour`, beside the feature's
// handlers; the scheduler decides who acts and when.
struct Behaviour {
  enum class Kind {
    Routine,   // at each turn one routine is drawn, by weight
    Reaction,  // runs whenever the bot is nudged (`town::nudge`), such as when a request awaits its answer
    Aside,     // runs after a turn's routine, in `weight` turns of a hundred, such as a word in the chat
  };

  std::string name;
  Kind kind = Kind::Routine;
  int weight = 1;
  std::function<void(Bot&)> act;
};

}  // namespace dusk::server
