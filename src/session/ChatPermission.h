#pragma once
// The two chat permission bytes of the server's mute message (opcode 140):
// sub-code 3 clears PublicChatAllowed (public channels), 1 clears
// ChatAllowed (every channel but customer service), 2 sets both. The first
// initialisation of the drawing surface sets both to 1. The chat input and
// the mail bird refuse while either is 0.
#include <cstdint>

extern uint8_t PublicChatAllowed;
extern uint8_t ChatAllowed;
