#pragma once
// Plain routines that many parts of the world share: the tests that sort an
// item kind into one of the five bags (and a wedding gift into one of its
// four pages), the search for a free spot on a ring around a point, the
// region of the current map, and the expansion of item links in a speech
// text. The directions between two points are DirectionOf8 and FacingOf8
// (core/MapGeometry.h).
#include <cstdint>
#include <functional>
#include <string>

// Item kinds (the kind byte of an item record). The bag of an item is the
// first test that holds; kind 48, for one, is in no bag.
inline bool IsBag1Kind(uint8_t kind) { return kind < 10; }
inline bool IsBag2Kind(uint8_t kind) { return kind >= 10 && kind <= 17; }
inline bool IsBag3Kind(uint8_t kind) {
  return (kind >= 18 && kind <= 33) || (kind >= 35 && kind <= 39) || kind == 44 || kind == 46 || kind == 47;
}
inline bool IsBag4Kind(uint8_t kind) { return kind == 34 || kind == 45; }
inline bool IsBag5Kind(uint8_t kind) { return (kind >= 40 && kind <= 43) || kind == 50; }
inline bool IsItemKind42(uint8_t kind) { return kind == 42; }
// The pages of the wedding-gift window: the first four bags without kinds
// 44 to 47, which no gift page takes.
inline bool IsGiftBag1Kind(uint8_t kind) { return kind < 10; }
inline bool IsGiftBag2Kind(uint8_t kind) { return kind >= 10 && kind <= 17; }
inline bool IsGiftBag3Kind(uint8_t kind) { return (kind >= 18 && kind <= 33) || (kind >= 35 && kind <= 39); }
inline bool IsGiftBag4Kind(uint8_t kind) { return kind == 34; }
// 1..5, or 0 for a kind in no bag.
int32_t BagOfKind(uint8_t kind);
// Least version: no pet store window pages its items yet, so nothing asks PetStorePageOfKind (nor IsItemKind42)
// The pet store's page of an item kind: 0, 1, 2 for bags 1..3, 4 for kind
// 42, else 3.
int32_t PetStorePageOfKind(uint8_t kind);

// A spot at `distance` around (x, y): eight candidates on a ring of the
// ground plane, tried in the order of `row` (0..7) of the search table;
// the first one open for walking in the current scene mode is taken. False
// when none is (or for a row outside 0..7).
bool FindFreeSpotAround(int32_t x, int32_t y, int32_t distance, int32_t row, int32_t& spotX, int32_t& spotY);
// The candidate order of a search row (8 entries), nil for a row outside
// 0..7.
const int32_t* FreeSpotRow(int32_t row);
// The test of a candidate on the headquarters and home floors (scene modes
// 6 and 8); without one installed those floors take no candidate.
extern std::function<bool(int32_t x, int32_t y)> DiamondSpotTest;

// The region of a map number: its hundreds for 13, 28, 33, 81 and 107; its
// thousands for a multiple of 1000; 98 for map 9852, 7 for map 9804; else
// -1. RegionOfCurrentMap takes the scene controller's map.
int32_t RegionOfMap(int32_t map);
int32_t RegionOfCurrentMap();

// The text with every item link (a 0 byte and five bytes: item number,
// value, a byte) written as "【name】" from the item table; with `listedOnly`
// only the links the chat log lists are named, the others vanish. A 0 byte
// with fewer than five bytes after it ends the expansion with the text as
// far as it got. Inserted names are never scanned again.
std::string ExpandItemLinks(const std::string& text, bool listedOnly);
// Whether the chat log lists a 5-byte link; without one installed, no link
// is listed.
extern std::function<bool(const std::string& link)> ListedItemLinkTest;
