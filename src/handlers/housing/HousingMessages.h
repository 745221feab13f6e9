#pragma once
// The land-and-house messages (opcode 188) of the housing controller: the
// owned plots of a street, one changed plot, the own houses for the tax
// menu, the door of the current floor, the house tax result and the rent
// and land-sale offers, and the permit list. Each takes the fields after
// the sub-code; a message whose fields are cut ends there (a protocol
// error, logged). The street's look (the second step of 16 and 34) is
// handlers/housing/StreetView.h.
#include <cstddef>
#include <string>
#include <vector>

// 16: street (16 bits) and 30-byte plot records (n = bytes div 30: a cut
// last record is ignored): the owned-plot list replaced, labels and
// signboards placed. A 256th record ends the message with the first 255
// stored.
void LoadOwnedPlots(const std::string& fields);
// 34: street and one 30-byte record merged into the owned-plot list
// (Tmek_homeHandle::MergeStreetEntry); labels and signboards placed.
void UpdateOwnedPlot(const std::string& fields);
// 31: 4-byte entries (street, plot number, style): the own-house table (a
// seventh entry ends the message with six stored), menu kind 4. With a
// house and the asked-by-command flag the tax menu opens and the flag is
// cleared; with no house the menu is freed, and when asked the notice
// "目前你没有任何房子 无法使用此指令" shows and the flag is cleared.
void OnOwnHousesForTax(const std::string& fields);
// 7: the house permit list, uint16 (not used), the organisation mode byte
// and the names (a length byte and its bytes each, to the end): the permit
// window made when there is none, the names appended and shown. A name
// running past the message drops it whole.
void OnPermitList(const std::string& fields);
// The names of a permit list: length-prefixed, to the end of `fields` from
// `offset`; a cut name is a protocol error.
std::vector<std::string> DecodePermitNames(const std::string& fields, size_t offset);
// 10: uint16 (not used), the door state byte of the current floor of the
// current house (an odd map the ground floor, an even one the upper floor);
// the notice of state 1 or 2; the current house reloaded and the home
// view's door set from it.
void OnDoorChanged(const std::string& fields);
// 14: uint16 (not used), result 0-4, the loan instalments left (stored for
// every result); the result's notice.
void OnHouseTaxResult(const std::string& fields);
// 11: a rent offer (house map, owner, rent); 35: a land sale offer (street,
// plot, seller, price). Both are dropped while a battle runs.
void OnRentOffer(const std::string& fields);
void OnLandSaleOffer(const std::string& fields);
