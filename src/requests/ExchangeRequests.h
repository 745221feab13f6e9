#pragma once
// The requests of the item exchange and the card market. Plain routines: each builds its bytes
// and queues them on the connection.
#include <cstdint>

// [96 0F] + uint16 exchange id: one unit of an exchange offer.
void SendItemExchange(uint16_t exchangeId);

// The card market (card type 0 or 1): buy an offer, [9B 3D] or [9B 43] +
// int32 seller id; withdraw the own offer, [9B 3C] or [9B 42].
void SendCardOfferBuy(uint8_t cardType, int32_t sellerId);
void SendCardOfferWithdraw(uint8_t cardType);
