#pragma once
// What the stall's small windows (price list, unit-price input, buyer's
// view, hawking phrases, cash-box withdrawal) share: the edition's request
// sub-codes, sending a stall request, the price text of a stall place, and
// handing the focus and the modality back to the window that opened one.
#include <cstdint>
#include <string>

enum class TStallEdition : uint8_t;
class TN_ListBox;
class TRequestWriter;
class Tqo_GrBasic;
struct TStallEntry;

// The stall requests by their first-edition sub-code; the second edition
// sends each as its own sub-code, 21 above its twin. The withdrawal from
// the cash box is the second edition's alone: 50 whatever the edition.
enum class TStallRequest : uint8_t {
  PutIn = 20,
  TakeBack = 21,
  Price = 22,
  Phrase = 23,
  SetUp = 24,
  TakeDown = 25,
  Buy = 27,
  Withdraw = 50,
};
int32_t StallSubCode(TStallEdition edition, TStallRequest request);
// Queues [A0 sub-code] + the payload's bytes; nothing when the payload was
// refused (a value that does not fit) or there is no message sender.
void SendStallRequest(TStallEdition edition, TStallRequest request, const TRequestWriter& payload);

// The unit price of a place as the hover texts show it: the price item's
// name + " X " + its count when the price has an item (a named record),
// then " 金钱 " + money when the money is not 0 ("金钱 " + money alone).
// Empty for an unpriced place.
std::string StallPriceText(const TStallEntry& place);

// The goods lists of the stall windows: at (x, y) of the window, 240 x 300
// (15 rows), background "clrball4", track "cwugon21" along the right edge
// with the up "cwugon22" and down "cwugon23" buttons at its ends and the
// thumb "cwugon24", hover on.
void DressStallList(TN_ListBox* list, int32_t x, int32_t y);

// The window gets the focus and the modality again, when the window
// manager still holds it (a window freed meanwhile is never touched).
void ReturnStallModality(Tqo_GrBasic* window);
