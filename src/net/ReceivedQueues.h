#pragma once
// The two lists of received messages, in arrival order: their opcodes and
// their payloads. Both reuse their memory from message to message: the
// payloads lie one after another in one byte buffer, and a list that has
// been taken to its end starts again at the front of its memory, so
// receiving a message allocates nothing once the buffers have grown to
// what one tick brings.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class TReceivedOpcodes {
 public:
  size_t size() const { return opcodes_.size() - head_; }
  bool empty() const { return size() == 0; }
  void push_back(uint8_t opcode) { opcodes_.push_back(opcode); }
  // The oldest opcode; the list must not be empty.
  uint8_t front() const { return opcodes_[head_]; }
  void pop_front() {
    if (++head_ == opcodes_.size()) clear();
    else if (head_ >= kCompactAfter) Compact();
  }
  void clear() {
    opcodes_.clear();
    head_ = 0;
  }

  // Taken entries are dropped from the front once there are this many and
  // they are more than the ones left.
  static constexpr size_t kCompactAfter = 4096;

 private:
  void Compact();

  std::vector<uint8_t> opcodes_;
  size_t head_ = 0;
};

class TReceivedPayloads {
 public:
  TReceivedPayloads();
  ~TReceivedPayloads();
  TReceivedPayloads(const TReceivedPayloads&) = delete;
  TReceivedPayloads& operator=(const TReceivedPayloads&) = delete;

  size_t size() const { return spans_.size() - head_; }
  bool empty() const { return size() == 0; }
  // Copies a payload to the end of the list.
  void push_back(std::string_view payload);
  // The oldest payload, valid until the list changes; the list must not be
  // empty.
  std::string_view front() const {
    const Span& s = spans_[head_];
    return std::string_view(reinterpret_cast<const char*>(bytes_.get()) + s.at, s.length);
  }
  void pop_front() {
    if (++head_ == spans_.size()) clear();
    else if (head_ >= TReceivedOpcodes::kCompactAfter) Compact();
  }
  void clear();

  // The receive path writes a message straight into the buffer: Reserve
  // gives room for `bytes` bytes at the end, Commit makes `length` bytes
  // from `offset` of that room the next payload (the bytes before it, the
  // frame's header, are not kept). Room not committed is reused by the
  // next Reserve.
  uint8_t* Reserve(size_t bytes) {
    if (capacity_ - used_ < bytes) Grow(bytes);
    return bytes_.get() + used_;
  }
  void Commit(size_t offset, size_t length) {
    spans_.push_back(Span{used_ + offset, length});
    used_ += offset + length;
  }

  // Bytes of buffer held (for the bound tests).
  size_t Capacity() const { return capacity_; }

 private:
  struct Span {
    size_t at;
    size_t length;
  };
  void Grow(size_t bytes);
  // Drops what has been taken, once it is most of the buffer.
  void Compact();

  std::unique_ptr<uint8_t[]> bytes_;
  size_t capacity_ = 0;
  size_t used_ = 0;
  std::vector<Span> spans_;
  size_t head_ = 0;
};
