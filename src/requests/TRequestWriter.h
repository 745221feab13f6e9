#pragma once
// Builds one request field by field: fixed bytes, little-endian integers,
// str (uint16 count), str8 (uint8 count), text (no count), the item-link
// block of a chat request, seq, chk and mark. A value that does not fit its field refuses the request: nothing is
// queued and the refusal goes to the error log. The log line names the
// request and the field kind, never a value, so passwords and PINs stay out
// of the logs.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

enum class TRequestMark : uint8_t;

class TRequestWriter {
 public:
  TRequestWriter() = default;
  // Starts with fixed bytes: TRequestWriter{0x9E, 0x03}.
  TRequestWriter(std::initializer_list<int> fixed) { Fixed(fixed); }

  TRequestWriter& Fixed(std::initializer_list<int> bytes);
  // Whether a value fits a uint8 or a uint16 field, for a builder that must
  // know before it changes anything.
  static constexpr bool FitsUInt8(int64_t value) { return value >= 0 && value <= 0xFF; }
  static constexpr bool FitsUInt16(int64_t value) { return value >= 0 && value <= 0xFFFF; }
  // Unsigned fields: 0..255, 0..65535, and 0..2147483647 for uint32 (whose
  // sources are signed 32-bit values).
  TRequestWriter& UInt8(int64_t value);
  TRequestWriter& UInt16(int64_t value);
  TRequestWriter& UInt32(int64_t value);
  // Two's-complement fields.
  TRequestWriter& Int16(int64_t value);
  TRequestWriter& Int32(int64_t value);
  TRequestWriter& Int64(int64_t value);
  // Count, then the bytes (an empty string is the count alone).
  TRequestWriter& Str(std::string_view s);
  TRequestWriter& Str8(std::string_view s);
  // The bytes alone; always the last field of its request.
  TRequestWriter& Text(std::string_view s);
  // The item-link block of a chat request, as its caller took it from the
  // chat editor (a count byte, then 5 bytes per link; a lone 0 for none).
  TRequestWriter& Links(std::string_view block);
  // The next request sequence number of the message sender, as uint32.
  TRequestWriter& Seq();
  // The check byte over everything written so far.
  TRequestWriter& Chk();
  TRequestWriter& Mark(TRequestMark kind);
  // Appends another writer's bytes (and its refusal, if any).
  TRequestWriter& Append(const TRequestWriter& part);
  // Refuses the request; `why` names the reason for the error log.
  TRequestWriter& Refuse(const char* why);

  bool Ok() const { return refusal_ == nullptr; }
  const std::string& Bytes() const { return bytes_; }

  // Queues the request on the connection. A refused request is logged and
  // dropped; an empty one is dropped. True when it was queued.
  bool Send() const;

 private:
  bool Put(int64_t value, int width, int64_t min, int64_t max, const char* why);

  std::string bytes_;
  const char* refusal_ = nullptr;
};
