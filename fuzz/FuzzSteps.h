#pragma once
// The input of a message fuzz target read as a sequence of steps: a
// selector byte, a length byte counting `unit` bytes each (so a long record
// can be reached from one byte), then that many body bytes, or as many as
// remain.
#include <cstddef>
#include <cstdint>
#include <string>

struct TFuzzStep {
  uint8_t Selector = 0;
  std::string Body;
};

// The step at `pos` (below `size`); `pos` moves past it.
inline TFuzzStep NextFuzzStep(const uint8_t* data, size_t size, size_t& pos, size_t unit) {
  TFuzzStep step;
  step.Selector = data[pos++];
  size_t n = pos < size ? unit * static_cast<size_t>(data[pos++]) : 0;
  if (n > size - pos) n = size - pos;
  step.Body.assign(reinterpret_cast<const char*>(data + pos), n);
  pos += n;
  return step;
}
