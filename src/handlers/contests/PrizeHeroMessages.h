#pragma once
// The tournament messages of the prize order and the team tournament's hero
// roles (sub-codes of the contest and event family, received opcode 169;
// `fields` are the bytes after the sub-code):
//   7  place row, status, up to eight 16-bit item numbers: status 9
//      "选择奖品之时限已过", 10 "你不是前三名", else the prize window filled
//      from the row and focused (a ninth number on is dropped, and a
//      trailing odd byte);
//   21 (32-bit id, role byte) records into team slots 1, 2, ...; the
//      hero-role window, when none is open, shown in mode 1 when exactly
//      one record names a character (an individual contest), else mode 0;
//   22 the same records: each sets the role of the first slot holding its
//      id (not negative); an id no slot holds is skipped;
//   23 role byte: the notice (colour 2) that choosing that role failed,
//      nothing for a role outside 1-36;
//   24 a skipped byte, then the records: every slot cleared, then filled
//      from 1 on.
// A record past the tenth has no slot and is not read; a trailing part
// shorter than a record is no record.
#include <string>

void OnPrizeOrder(const std::string& fields);
void OnHeroRolesOpened(const std::string& fields);
void OnHeroRolesUpdated(const std::string& fields);
void OnHeroRoleTaken(const std::string& fields);
void OnHeroRolesRewritten(const std::string& fields);
