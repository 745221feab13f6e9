#pragma once
// The players directory's id lists as the map's marks and titles read
// them, and the title texts of the name stack.
//
// Which list is which: the directory's first marked list (3 ids) holds the
// three title holders, the numbered list (4) the four special ids, the
// second list (3) the three ranked ids, the first dynamic id list the
// crowned ids; the followed id is the special-look id, the first player of
// the self-created arts the founder, and WarGodId the war god.
#include <cstdint>
#include <string>

// 1..3 for the place of the id in the title holders, else 0 (never for 0).
int32_t TitleHolderPlace(int32_t id);
inline bool IsTitleHolder(int32_t id) { return TitleHolderPlace(id) != 0; }
// 1..3 for the place of the id in the ranked ids, else 0.
int32_t RankedPlace(int32_t id);
inline bool IsRankedId(int32_t id) { return RankedPlace(id) != 0; }
// 1..4 for the four special ids, else 0.
int32_t SpecialIdPlace(int32_t id);
bool IsCrownedId(int32_t id);
// The special-look id (0 none).
int32_t SpecialLookId();

// "武林盟主", "武林霸主", "武林少主" for places 1..3, else empty.
std::string TitleHolderText(int32_t place);
// The work-rank title of r (1..120): trade word (r-1) div 10 and level word
// (r-1) mod 10; empty outside 1..120.
std::string WorkRankTitle(int32_t r);
// The guild mark places (x, y) for n marks still to draw, relative to the
// character's X and the row base; false past the table (1..8, on the coach
// view 1..5).
bool GuildMarkPlace(int32_t n, bool coach, int32_t& dx, int32_t& dy);
// The row base above the character for n marks (n 1..8; the coach view
// 1..5), as an offset from Y; false past the table.
bool GuildMarkRow(int32_t n, bool coach, int32_t& dy);
