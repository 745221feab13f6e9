#pragma once
// Guises: the server's guise messages (opcode 184 sub-codes 150 and 181)
// give characters and children the look of another figure. The payload's
// code becomes a guise code here; the code is then put on the character
// found on the map (or the child), and for the own character also into the
// command panel's own-guise fields.
#include <cstdint>

// The guise code of a payload code: six event codes become 41087; codes up
// to 10000 go through the figure table (1-13; others unchanged); codes
// above 10000 are NPC kinds, whose look code the NPC table holds.
uint16_t GuiseCodeOf(uint16_t code);

// The own character's guise fields of the command panel take the code and
// their changed flag is set (nothing without a panel).
void SetOwnGuise(uint16_t guise);

// A map character takes the guise: 41107, 41109 and 41111 (as the payload
// code or the guise code) start their animation now; a code of 0 clears
// the guise, except on map 3345, where it is figure 10102. A character not
// on the map changes nothing.
void ApplyCharacterGuise(int32_t id, uint16_t code, uint16_t guise, uint32_t now);

// The own guise that waited for its cursor action (the session's pending
// guise code) is applied: own-guise fields and the own map character.
void ApplyPendingOwnGuise();
