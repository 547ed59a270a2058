/*
 * Holds an unowned pointer to the native host in the process context. setNativeHost must run
 * before nativeHost, which otherwise throws std::logic_error.
 */
#include "core/native/NativeHost.h"

#include <stdexcept>

#include "engine/base/Context.h"

namespace dusk {
namespace {

struct HostSlot {
  NativeHost* host = nullptr;
};

}  // namespace

void setNativeHost(NativeHost& host) { processContext().get<HostSlot>().host = &host; }

NativeHost& nativeHost() {
  if (NativeHost* host = processContext().get<HostSlot>().host) return *host;
  throw std::logic_error("the game has no native host");
}

}  // namespace dusk
