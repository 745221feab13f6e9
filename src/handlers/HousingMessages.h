#pragma once
// The land-and-house messages (opcode 188) of the housing controller: the
// owned plots of a street, one changed plot, the own plots, the door of the
// current floor, the loan instalments left and the rent and plot-sale
// offers. Each takes the fields after the sub-code; a message whose fields
// are cut changes nothing (a protocol error, logged).
#include <cstddef>
#include <string>
#include <vector>

// 16: street (16 bits) and 30-byte entries: the street list replaced (at
// most 256 records), labels and signboards placed.
void OnStreetPlots(const std::string& fields);
// 34: street and one 30-byte entry merged into the street list (an owner 0
// frees the plot's record).
void OnStreetPlot(const std::string& fields);
// 31: 4-byte entries (street, plot number, style): the own-plot records (at
// most six). With the list-opens-tax-menu flag set the tax menu opens, or
// with no house the notice "目前你没有任何房子 无法使用此指令"; the flag is
// then cleared.
void OnOwnPlots(const std::string& fields);
// 7: the house permit list, uint16 (not used), the flag byte and the names
// (a length byte and its bytes each, to the end): the permit window made
// when there is none, filled and shown. A name running past the message
// drops it whole.
void OnHousePermitList(const std::string& fields);
// The names of a permit list: length-prefixed, to the end of `fields` from
// `offset`; a cut name is a protocol error.
std::vector<std::string> DecodePermitNames(const std::string& fields, size_t offset);
// 10: the door state byte of the current floor of the current house.
void OnHouseDoorState(const std::string& fields);
// 14: the loan instalments left.
void OnLoanInstalmentsLeft(const std::string& fields);
// 11: a rent offer (house map, owner, rent); 35: a plot sale offer (street,
// plot, seller, price). Both are dropped while a battle runs.
void OnRentOffer(const std::string& fields);
void OnPlotSaleOffer(const std::string& fields);
