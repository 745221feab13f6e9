#pragma once
// The firearm and the kite the own character holds in its special
// equipment places (6 and 3), as the server reports a piece broken or
// replaced, and the walking class a kite gives.
#include <cstdint>
#include <string>

constexpr int32_t kKitePlace = 3;
constexpr int32_t kFirearmPlace = 6;
// The kite that lends its walking class.
constexpr uint16_t kSwiftKiteItem = 45307;

// The firearm report: old id, old extra (16-bit each), old key, new id, new
// extra, new key (10 bytes; a shorter report raises TProtocolError and
// changes nothing). The old firearm leaves its place for the bags and then
// the bags, the own map character's firearm look is cleared; a new id
// fills the place (state 0) and the look, a new id 0 shows "火枪已损坏".
void ApplyFirearmState(const std::string& payload);
// The kite report: one zero byte when no new kite comes, else new id, new
// extra and new key (at least 5 bytes); anything else raises
// TProtocolError and changes nothing. The old kite is the one in the kite
// place; the rest goes as for the firearm, on the kite place and look,
// with "风筝已损坏" when no new kite comes.
void ApplyKiteState(const std::string& payload);

// 6 while the kite place holds item 45307, else 0 (and 0 without the own
// character).
uint8_t KiteSpeedClass();
