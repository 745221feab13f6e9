#pragma once
// The server's cash-gift scatter: one falling gift per entry, each landing
// on its own entry's spot after starting 600 pixels above a spot of the
// scatter chosen by a random permutation. Mode 1 gives kinds 1, 2, 3 in
// turn, mode 2 kinds 4, 5, 6 (ending in a hop), mode 3 kind 7; any other
// mode counts as 1. A landed gift becomes a ground item (flag 200) and
// leaves an empty place; the pass that finds no gift left finishes the
// scatter, and the map viewport frees it after its next draw.
//
// One scatter at a time lives in `Dru_LetCashGift` (stage lifetime); a
// scatter message while one exists is dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/events/TDru_CashGift.h"

class TDru_LetCashGift {
 public:
  static constexpr size_t kMaxEntries = 60;
  static constexpr size_t kEntrySize = 6;
  static constexpr uint8_t kGroundItemFlag = 200;

  TDru_LetCashGift();
  ~TDru_LetCashGift();
  TDru_LetCashGift(const TDru_LetCashGift&) = delete;
  TDru_LetCashGift& operator=(const TDru_LetCashGift&) = delete;

  // Builds the gifts from the entries (6 bytes each: item id, x, y, 16-bit
  // little-endian); at most 60 are read, a cut entry at the end is not.
  void Scatter(uint8_t mode, const std::string& entries);
  // Every present gift moves; landed ones become ground items and go.
  void Update();
  // Draws every present gift; true once the scatter is finished (the
  // caller then frees it).
  bool Draw(int32_t viewX, int32_t viewY) const;
  // Frees every gift still in the air (a scene is entered).
  void ClearGifts();
  void FreeGift(size_t index);

  int32_t GiftCount = 0;
  uint8_t Finished = 0;
  std::vector<std::unique_ptr<TDru_CashGift>> Gifts;
};

extern TDru_LetCashGift* Dru_LetCashGift;

// The scatter message's body after the sub-code: nothing while a scatter
// exists, else a new one.
void StartCashGiftScatter(const std::string& body);
