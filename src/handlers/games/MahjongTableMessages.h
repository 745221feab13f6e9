#pragma once
// The mahjong table's rows of the multi-feature family 184 (sub-codes
// 51-65; handlers/MiscFeatureMessages.h runs them with the bytes after
// the sub-code) on the running table (games/model/TROV_Mj.h):
//   51        three dice: the rolling dice stop on them
//   52        dealer id, wind, an unused value, four scores (each sent as
//             score + 60000), the own tiles to the end: a new hand (after
//             the ready button the table is reset first); the turn and
//             dealer seats are the dealer's place in the seat list (the
//             turn seat 5 and the dealer seat kept when he is not listed);
//             at most 30 tiles, more are dropped
//   53        seat, n, n drawn tiles, n exposed tiles: flower replacement;
//             the own seat reports a flower among its drawn tiles with
//             command 43 (seat, tile) instead of taking it into the hand
//   54        winner seat (0 a drawn game: "37", "流  局"), total, scoring
//             items, then per seat the triplets and singles revealed
//   55-57, 60 (1, seat, tiles) exposed kong, concealed kong, pung, chow;
//             55, 57 and 60 take their tile back from the latest discard
//   58, 59    (1, seat, tile) a draw (a flower of the own seat reported by
//             command 43), a discard (a discard of another seat the own
//             hand cannot claim is passed at once with command 52)
//   61        turn seat and the wall's remaining tiles
//   62        1 ready (command 51); 2 or 3 the game ends (mini-game scene)
//   63        seat, tile, replacement: an added kong
//   64        the deal points (each sent + 60000)
//   65        the pass (command 52) unless the hand is finished
// Every row but 62's end needs the table; 58, 59 and 63 are ignored once
// the hand is finished. Seats are 1..4: another seat ends the message
// where it is first used. Tile lists stop at the message's end; the
// discard table keeps its first 70 discards.
#include <cstdint>
#include <string>

void OnMahjongTableMessage(uint8_t sub, const std::string& body);  // 51-65
