// The reward games' requests: the slot machine, its prize groups, the
// online slot machine and the lotto exchange.
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

void Tqo_MsgSender::SendSlotSpin() { TRequestWriter{0x31, 0x40}.Send(); }
void Tqo_MsgSender::SendSlotLeave() { TRequestWriter{0x31, 0x42}.Send(); }

void Tqo_MsgSender::SendSlotPrizes(std::span<const uint16_t> ids) {
  TRequestWriter w{0x31, 0x3F};
  for (uint16_t id : ids) w.UInt16(id);
  w.Send();
}

void Tqo_MsgSender::SendOnlineSlotSpin() { TRequestWriter{0x31, 0x80}.Send(); }
void Tqo_MsgSender::SendOnlineSlotAgain() { TRequestWriter{0x31, 0x81}.Send(); }
void Tqo_MsgSender::SendOnlineSlotLeave() { TRequestWriter{0x31, 0x82}.Send(); }

void Tqo_MsgSender::SendLottoExchange(uint16_t drawNumber, uint8_t row, std::span<const uint8_t> positions) {
  TRequestWriter w{0xA2, 0x1C};
  w.UInt16(drawNumber).UInt8(row);
  for (uint8_t position : positions) w.UInt8(position);
  w.Send();
}
