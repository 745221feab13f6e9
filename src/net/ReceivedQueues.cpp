#include "net/ReceivedQueues.h"

#include <cstring>

namespace {

// A buffer emptied while holding more than this goes back to the system, so
// that a burst does not keep its memory for the rest of the session.
constexpr size_t kKeptBufferBytes = size_t{1} << 20;

}  // namespace

void TReceivedOpcodes::Compact() {
  if (head_ * 2 <= opcodes_.size()) return;
  opcodes_.erase(opcodes_.begin(), opcodes_.begin() + static_cast<ptrdiff_t>(head_));
  head_ = 0;
}

TReceivedPayloads::TReceivedPayloads() = default;
TReceivedPayloads::~TReceivedPayloads() = default;

void TReceivedPayloads::Grow(size_t bytes) {
  size_t capacity = capacity_ ? capacity_ : 4096;
  while (capacity - used_ < bytes) capacity *= 2;
  std::unique_ptr<uint8_t[]> grown(new uint8_t[capacity]);
  if (used_) std::memcpy(grown.get(), bytes_.get(), used_);
  bytes_ = std::move(grown);
  capacity_ = capacity;
}

void TReceivedPayloads::push_back(std::string_view payload) {
  uint8_t* room = Reserve(payload.size());
  if (!payload.empty()) std::memcpy(room, payload.data(), payload.size());
  Commit(0, payload.size());
}

void TReceivedPayloads::clear() {
  spans_.clear();
  head_ = 0;
  used_ = 0;
  if (capacity_ > kKeptBufferBytes) {
    bytes_.reset();
    capacity_ = 0;
  }
}

void TReceivedPayloads::Compact() {
  if (head_ * 2 <= spans_.size()) return;
  const size_t from = spans_[head_].at;
  std::memmove(bytes_.get(), bytes_.get() + from, used_ - from);
  used_ -= from;
  spans_.erase(spans_.begin(), spans_.begin() + static_cast<ptrdiff_t>(head_));
  head_ = 0;
  for (Span& s : spans_) s.at -= from;
}
