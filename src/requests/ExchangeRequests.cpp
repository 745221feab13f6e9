#include "requests/ExchangeRequests.h"

#include "requests/TRequestWriter.h"

void SendItemExchange(uint16_t exchangeId) { TRequestWriter{0x96, 0x0F}.UInt16(exchangeId).Send(); }
