#include "requests/ExchangeRequests.h"

#include "requests/TRequestWriter.h"

void SendItemExchange(uint16_t exchangeId) { TRequestWriter{0x96, 0x0F}.UInt16(exchangeId).Send(); }

void SendCardOfferBuy(uint8_t cardType, int32_t sellerId) {
  TRequestWriter{0x9B, static_cast<uint8_t>(cardType == 0 ? 0x3D : 0x43)}.Int32(sellerId).Send();
}

void SendCardOfferWithdraw(uint8_t cardType) {
  TRequestWriter{0x9B, static_cast<uint8_t>(cardType == 0 ? 0x3C : 0x42)}.Send();
}
