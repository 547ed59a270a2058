#pragma once

#include <cstdint>
#include <string>

#include "rules/protocol/Envelope.h"

namespace dusk {

// The signed envelope of a command, filled in from the shared state. The login commands also get the
// platform's account and the device.
RequestEnvelope makeEnvelope(int command, wire::Value parameters, std::int64_t replyCount);

// The account that the login commands name.
std::string platformAccount();

}  // namespace dusk
