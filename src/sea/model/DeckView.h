#pragma once
// The deck of the own ship as the deck view shows it: the hot spots the
// mouse cursor changes over and the places of the deck fires of a damaged
// ship, by ship kind, in map pixels of the deck scene (9903 for kinds 1, 2,
// 7 and 8, 9902 for kinds 3 to 6).
#include <cstdint>
#include <vector>

// The deck scene of a ship kind: 9903 or 9902; 0 for a kind without deck.
uint16_t DeckSceneOfKind(uint8_t kind);

// Whether the deck point (the mouse position plus the view origin) lies on
// one of the hot spots of the kind's deck (right and bottom edges
// outside): five for kinds 1, 2 and 7, four for kinds 3 to 6, none for the
// others.
bool IsOverDeckSpot(uint8_t kind, int32_t x, int32_t y);

// One deck fire: its fire kind (1 or 2) and top-left corner.
struct TDeckFirePlace {
  uint8_t Kind = 0;
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TDeckFirePlace&) const = default;
};
// The id every deck fire carries.
inline constexpr int32_t kDeckFireId = 918;
// The deck fires of a damaged ship of the voyage's kind: kinds 3 to 6 get 18
// fires of kind 1 (their points minus (125, 195)) and 10 of kind 2 (minus
// (115, 205)); kinds 1 and 2 get 14 of kind 1; kinds 7, 8 and others none.
std::vector<TDeckFirePlace> DeckFirePlaces(uint8_t kind);
