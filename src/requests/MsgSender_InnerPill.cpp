// The requests of the inner-pill windows and the zodiac choice.
#include <algorithm>

#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

namespace msg_sender_inner_pill {

// A 16-bit amount field never wraps: held to 0 .. 65,535.
uint16_t AmountField(int32_t amount) { return static_cast<uint16_t>(std::clamp(amount, 0, 0xFFFF)); }

}  // namespace msg_sender_inner_pill

void Tqo_MsgSender::SendInnerPillQuery() { TRequestWriter{0x31, 0xAF}.UInt8(0x02).Send(); }

void Tqo_MsgSender::SendInnerPillTraining(int32_t amount) {
  TRequestWriter{0x31, 0xAF}.UInt8(0x03).UInt16(msg_sender_inner_pill::AmountField(amount)).Send();
}

void Tqo_MsgSender::SendInnerPillStore(int32_t amount) {
  TRequestWriter{0x31, 0xAF}.UInt8(0x04).UInt16(msg_sender_inner_pill::AmountField(amount)).Send();
}

void Tqo_MsgSender::SendInnerPillGather() { TRequestWriter{0x31, 0xAF}.UInt8(0x05).Send(); }

void Tqo_MsgSender::SendInnerPillRelease() { TRequestWriter{0x31, 0xAF}.UInt8(0x06).Send(); }

void Tqo_MsgSender::SendInnerPillStrengthen(uint16_t bead) { TRequestWriter{0x31, 0xAF}.UInt8(0x08).UInt16(bead).Send(); }

void Tqo_MsgSender::SendZodiacChoice(uint8_t animal) { TRequestWriter{0x31, 0xC0}.UInt8(0x01).UInt8(animal).Send(); }
