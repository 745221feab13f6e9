#include "net/TPing.h"

#include <string>

#include "net/Tqo_Commute.h"
#include "platform/Clock.h"

TPing* Ping = nullptr;

namespace {

// The system tick count: monotonic milliseconds, 32 bits wide.
uint32_t TickCount() { return static_cast<uint32_t>(platform::clock().MonotonicMs()); }

}  // namespace

void TPing::Reset() { LastSendTime = TickCount(); }

bool TPing::Tick() {
  if (!Enabled || !Commute) return false;
  uint32_t now = TickCount();
  if (now - LastSendTime < kIntervalMs) return false;
  LastSendTime = now;
  Commute->Send(std::string(1, static_cast<char>(kKeepAliveByte)));
  return true;
}
