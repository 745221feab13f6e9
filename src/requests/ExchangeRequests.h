#pragma once
// The requests of the item exchange. Plain routines: each builds its bytes
// and queues them on the connection.
#include <cstdint>

// [96 0F] + uint16 exchange id: one unit of an exchange offer.
void SendItemExchange(uint16_t exchangeId);
