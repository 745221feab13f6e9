// The requests of the sect's feature window and records window.
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

void Tqo_MsgSender::SendSectFeatures(int32_t freePoints, std::span<const int16_t> values) {
  TRequestWriter w{0xA1, 0x14};
  w.UInt8(freePoints);
  for (const int16_t value : values) w.Int16(value);
  w.Send();
}

void Tqo_MsgSender::SendSectRecords(std::span<const std::pair<int32_t, std::string>> records) {
  if (records.empty()) return;
  TRequestWriter w{0xA1, 0x19};
  for (const auto& [number, text] : records) w.UInt8(number).Str8(text);
  w.Send();
}
