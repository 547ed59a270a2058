#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "rules/protocol/Command.h"
#include "rules/protocol/wire/Codec.h"
#include "server/dispatch/Call.h"
#include "server/world/Behaviour.h"

namespace dusk::server {

enum class Access { LoggedIn, Anyone };

// The handler of each command number, and what the seeded players do with them.
class Handlers {
 public:
  struct Entry {
    Access access;
    std::function<wire::Value(Call&, const wire::Value& parameters)> answer;
    // Slow work that the answer needs, done before the command's turn and without the lock, so that other
    // commands need not wait for it: a login's hash of its secret. What it gives reaches the handler as
    // `Call::ahead`; the handler must still hold if the store has changed in between.
    std::function<std::any(const wire::Value& parameters, const Peek& peek)> ahead;
  };

  // Parameters of the wrong shape are refused before the handler runs; their values are its to check. A
  // number that already has a handler throws, so that two commands given one number cannot hide one of them.
  template <Command C>
  void add(typename C::Reply (*handler)(Call&, const C&), Access access = Access::LoggedIn) {
    enter(C::kCommand, {access, [handler](Call& call, const wire::Value& parameters) {
                          return wire::encode(handler(call, wire::decode<C>(parameters, wire::Mode::Strict)));
                        }});
  }

  // A command with slow work to do ahead of its turn. Malformed parameters give it nothing to do, and the
  // handler refuses them.
  template <Command C, class Ahead>
  void add(typename C::Reply (*handler)(Call&, const C&), Ahead (*ahead)(const C&, const Peek&),
           Access access) {
    add(handler, access);
    m_entries.at(C::kCommand).ahead = [ahead](const wire::Value& parameters, const Peek& peek) -> std::any {
      std::optional<C> command;
      try {
        command = wire::decode<C>(parameters, wire::Mode::Strict);
      } catch (const wire::Error&) {
        return {};
      }
      return ahead(*command, peek);
    };
  }

  void addBehaviour(Behaviour behaviour) { m_behaviours.push_back(std::move(behaviour)); }
  const std::vector<Behaviour>& behaviours() const { return m_behaviours; }

  const Entry* find(int command) const {
    const auto found = m_entries.find(command);
    return found == m_entries.end() ? nullptr : &found->second;
  }

 private:
  void enter(int command, Entry entry);

  std::map<int, Entry> m_entries;
  std::vector<Behaviour> m_behaviours;
};

}  // namespace dusk::server
