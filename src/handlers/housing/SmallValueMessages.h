#pragma once
// The small values of the land-and-house family (the fields after the
// sub-code): the companion figures of map characters, the two player
// marks, the current lotto draw, a value of the own character and the
// numbers of the player-trade window. A missing field is a protocol error
// (TProtocolError); records before it stay applied.
#include <string>

// n x (32-bit character, 32-bit kind; its low 16 bits count), for the
// characters on the map: 59000-59999 the second companion, any other
// non-zero kind the first; 0 frees both ("高手已离开, 从此要自食其力练功了"
// for the own character). A cut last record is ignored.
void OnCompanions(const std::string& fields);
// n x 32-bit player: the directory's players (and the own character) take
// their first (A) or second (B) mark; marks are never cleared here.
void OnPlayerMarkA(const std::string& fields);
void OnPlayerMarkB(const std::string& fields);
// 16-bit draw number: the current lotto draw the prize window reads.
void OnLottoDraw(const std::string& fields);
// 16-bit value of the own character.
void OnRoleValue92(const std::string& fields);
// 32-bit character, 16-bit value: with the safe-trade switch on and none of
// the study, training, NPC shop and second crafting choice windows open,
// the trade window's own-side (own id) or partner-side number.
void OnTradeWindowNumber(const std::string& fields);
