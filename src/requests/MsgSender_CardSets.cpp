// The card album's requests (family 0x0C).
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

void Tqo_MsgSender::SendCardAdd(int32_t setId, int32_t cardNumber) {
  TRequestWriter{0x0C, 0x05}.UInt16(setId).UInt8(cardNumber).Send();
}

void Tqo_MsgSender::SendCardSetClaim(int32_t setId) { TRequestWriter{0x0C, 0x04}.UInt16(setId).Send(); }
