#pragma once
// The portable stall beside the own character's stall places: the price
// changes sent and not yet confirmed (one list per stall edition), the
// rule of a priced place, how many places a trade level may price, and the
// steps through which the role's stall routines reach the stall window of
// each edition.
//
// The two editions keep separate pending lists. The first edition holds at
// most one entry per item (a new price replaces the waiting one); the
// second edition queues every change, and the price result consumes the
// first entry of its item. Both lists live as long as the program
// (ClearPendingPrices is the reset).
#include <cstdint>

#include "core/Hook.h"

struct TStallEntry;

enum class TStallEdition : uint8_t { First, Second };

// A price change waiting for the server's result. Item id and extra are the
// place's key (matched bit for bit with the stall places' unsigned ids).
struct TPendingPrice {
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint16_t PriceItemId = 0;
  uint16_t PriceItemCount = 0;
  uint32_t Money = 0;
};

// First edition: replaces the item's waiting entry (or appends one);
// second edition: appends.
void AddPendingPrice(TStallEdition edition, const TPendingPrice& price);
// Removes the first entry of the item; later entries move up; nothing
// when the item has none.
void RemovePendingPrice(TStallEdition edition, uint16_t itemId, uint16_t extra);
// The first entry of the item, nullptr when none (valid until the list changes).
const TPendingPrice* FindPendingPrice(TStallEdition edition, uint16_t itemId, uint16_t extra);
// The number of waiting entries of the edition.
int32_t PendingPriceCount(TStallEdition edition);
// Empties both lists.
void ClearPendingPrices();

// A place is priced (for sale) when its price item id, price item count or
// money is not 0.
bool IsStallPlacePriced(const TStallEntry& place);
// How many places may be priced at once: 1 for levels 1-9, one more per
// ten levels up to 10 for 90-100; 0 for level 0, a negative level and any
// level above 100.
int32_t SaleKindsForTradeLevel(int32_t tradeLevel);

// The stall windows' steps; the stall window units set them for the game
// stage (InstallStallWindowHooks, windows/trade/TStallInOutItemForm.h).
struct TStallWindowHooks {
  // Whether the edition's stall window exists and is shown (false without it).
  THook<bool(TStallEdition)> Shown{"StallWindowHooks.Shown"};
  // The edition's stall window, when it exists, updates the row of stall
  // place 0..49 from the place; `giveBack` returns items that left the
  // place to the window's bag grid.
  THook<void(TStallEdition, int32_t place, bool giveBack)> UpdateRow{"StallWindowHooks.UpdateRow"};
};
extern TStallWindowHooks StallWindowHooks;
