#pragma once

#include "rules/protocol/ErrorCode.h"
#include "rules/protocol/wire/Value.h"

namespace dusk::server {

// Thrown by a handler to answer with an error code. Nothing that it changed before is kept, unless it says
// so: a failed login is counted all the same.
struct Refusal {
  ErrorCode code;
  wire::Value payload{};  // sent with the code
  bool keepsChanges = false;
};

inline void require(bool condition, ErrorCode otherwise = ErrorCode::BadParameters) {
  if (!condition) throw Refusal{otherwise};
}

// The row or record that a parameter names; the command is refused if there is none.
template <class T>
T& required(T* found, ErrorCode otherwise = ErrorCode::BadParameters) {
  require(found != nullptr, otherwise);
  return *found;
}

}  // namespace dusk::server
