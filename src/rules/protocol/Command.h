#pragma once

#include <concepts>

#include "rules/protocol/wire/Fields.h"

namespace dusk {

// A command is a record of its parameters, with its number and the type of its reply's payload. The client
// sends it and the server handles it as the same struct; commands/ has a header for each feature.
template <class T>
concept Command = requires {
  { T::kCommand } -> std::convertible_to<int>;
  typename T::Reply;
};

// The reply of a command that answers nothing but success.
struct EmptyReply {
  WIRE_FIELDS()
};

}  // namespace dusk
