#pragma once
// The keep-alive: once the login has enabled it, every 30,000 ms of the
// monotonic tick it queues the one-byte request 0xAA on the connection.
#include <cstdint>

class TPing {
 public:
  static constexpr uint32_t kIntervalMs = 30000;
  static constexpr uint8_t kKeepAliveByte = 0xAA;

  // Last send time := the current tick.
  void Reset();
  // Queues the keep-alive when enabled and due (the limit is inclusive);
  // returns whether it did.
  bool Tick();

  bool Enabled = false;  // set by the login result, never cleared
  uint32_t LastSendTime = 0;
};

// Created disabled at start-up.
extern TPing* Ping;
