#include "requests/TRequestWriter.h"

#include <cstdio>
#include <limits>

#include "core/FileLog.h"
#include "net/RequestChecks.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"

TRequestWriter& TRequestWriter::Fixed(std::initializer_list<int> bytes) {
  for (int b : bytes) bytes_.push_back(static_cast<char>(b & 0xFF));
  return *this;
}

bool TRequestWriter::Put(int64_t value, int width, int64_t min, int64_t max, const char* why) {
  if (value < min || value > max) {
    Refuse(why);
    return false;
  }
  uint64_t v = static_cast<uint64_t>(value);
  for (int i = 0; i < width; ++i) bytes_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return true;
}

TRequestWriter& TRequestWriter::UInt8(int64_t value) {
  Put(value, 1, 0, 0xFF, "uint8 field out of range");
  return *this;
}

TRequestWriter& TRequestWriter::UInt16(int64_t value) {
  Put(value, 2, 0, 0xFFFF, "uint16 field out of range");
  return *this;
}

TRequestWriter& TRequestWriter::UInt32(int64_t value) {
  Put(value, 4, 0, std::numeric_limits<int32_t>::max(), "uint32 field out of range");
  return *this;
}

TRequestWriter& TRequestWriter::Int16(int64_t value) {
  Put(value, 2, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), "int16 field out of range");
  return *this;
}

TRequestWriter& TRequestWriter::Int32(int64_t value) {
  Put(value, 4, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), "int32 field out of range");
  return *this;
}

TRequestWriter& TRequestWriter::Int64(int64_t value) {
  Put(value, 8, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), "int64 field");
  return *this;
}

TRequestWriter& TRequestWriter::Str(std::string_view s) {
  if (Put(static_cast<int64_t>(s.size()), 2, 0, 0xFFFF, "str longer than 65535 bytes")) bytes_.append(s);
  return *this;
}

TRequestWriter& TRequestWriter::Str8(std::string_view s) {
  if (Put(static_cast<int64_t>(s.size()), 1, 0, 0xFF, "str8 longer than 255 bytes")) bytes_.append(s);
  return *this;
}

TRequestWriter& TRequestWriter::Text(std::string_view s) {
  bytes_.append(s);
  return *this;
}

TRequestWriter& TRequestWriter::Links(std::string_view block) {
  bytes_.append(block);
  return *this;
}

TRequestWriter& TRequestWriter::Seq() {
  if (!MsgSender) return Refuse("no message sender for the sequence number");
  std::optional<int32_t> seq = MsgSender->NextSequenceNumber();
  if (!seq) return Refuse("sequence number overflow");
  return UInt32(*seq);
}

TRequestWriter& TRequestWriter::Chk() {
  bytes_.push_back(static_cast<char>(RequestCheck(bytes_)));
  return *this;
}

TRequestWriter& TRequestWriter::Mark(TRequestMark kind) {
  bytes_.push_back(static_cast<char>(RequestMarkValue(kind)));
  return *this;
}

TRequestWriter& TRequestWriter::Append(const TRequestWriter& part) {
  bytes_ += part.bytes_;
  if (!part.Ok() && Ok()) refusal_ = part.refusal_;
  return *this;
}

TRequestWriter& TRequestWriter::Refuse(const char* why) {
  if (!refusal_) refusal_ = why;
  return *this;
}

bool TRequestWriter::Send() const {
  if (!Ok()) {
    char head[16];
    unsigned op = bytes_.empty() ? 0 : static_cast<unsigned char>(bytes_[0]);
    if (bytes_.size() >= 2)
      std::snprintf(head, sizeof head, "%02X %02X", op, static_cast<unsigned char>(bytes_[1]));
    else
      std::snprintf(head, sizeof head, "%02X", op);
    WriteErrorLog(std::string("request ") + head + " not sent: " + refusal_);
    return false;
  }
  if (bytes_.empty() || !Commute) return false;
  return Commute->Send(bytes_) > 0;
}
