#pragma once
// The handlers of the player services' messages: the NPC shop (27, 9, 10,
// 52), the safe trade (31-35), the bank (38, 39, 40, 136), the auction
// (55, 56, 58, 60), the mail list and letters (62, 70), and the escort,
// post-office, job and reward messages (72-77, 116, 122). They are
// registered with the world's messages (WorldMessages.h) and run only in
// the game stage; each decodes its payload into plain records first, so a
// message cut short (TProtocolError) changes nothing.
#include <cstdint>
#include <string>

// The quantity question of the storage fee (opcode 136): (ok, number; -1
// when the text was not a number).
void OnStoreQuantity(bool ok, int32_t number);

// Set when a fight forced the auction window closed: opcode 60 is ignored
// and the first auction result that removes or releases items clears it
// and frees the auction object.
extern uint8_t AuctionFightFlag;
