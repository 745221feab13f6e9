#pragma once
// Plain routines the ships, their shots and the ship windows share: the
// direction of a target seen from a ship, the heading in whole degrees, the
// harbour rectangles of five sea maps, the display name of a sea area and
// the sine table of the shots in flight. The view projection and the 16-bit
// field packers are the core's (core/MapGeometry.h, core/NetCommon.h).
#include <array>
#include <cstdint>
#include <string>

// The direction 0..7 (0 up, counter-clockwise) of the target (tx, ty) seen
// from (x, y): eight 45-degree sectors with borders 22.5 degrees from the
// axes; a target equal to the start gives 4 (down).
uint8_t DirectionOctant(int64_t x, int64_t y, int64_t tx, int64_t ty);

// The heading in whole degrees clockwise from up (90 right, 180 down) from
// (x, y) to (tx, ty) for a ship facing `direction`: the angle is the first
// whole degree whose tangent (in hundredths, rounded) reaches the ratio
// |dx| / |dy|, and the direction picks its quadrant. A target on the same
// row gives 90 or 270; one on the same column gives 0, above or below.
uint16_t HeadingDegrees(uint8_t direction, int64_t x, int64_t y, int64_t tx, int64_t ty);

// Whether (x, y) lies inside the harbour rectangle of sea map `map` (9801,
// 9804, 9812, 9813 and 9823 have one; right and bottom edges outside).
bool IsInHarbourRect(uint16_t map, int64_t x, int64_t y);
// The same on the current scene map.
bool IsInHarbourRect(int64_t x, int64_t y);

// The display name of sea map `map`: "第" + numerals + "海域" for the sea
// areas 1..30 (map mod 9800), the two harbour names for 9853 and 9854, the
// empty string for every other map.
std::string SeaAreaName(uint16_t map);
// The same for the current scene map.
std::string SeaAreaName();
// Least version: the ship windows that read a sea area's number from its numeral (SeaAreaIndexOfName) are not built
// 1..10 for one of the ten numerals "一".."十", else 0.
int32_t SeaAreaIndexOfName(const std::string& numeral);

// S[i] = -sin(i degrees), i = 0..360, filled once by BuildSineTable (the
// projectile manager's creation).
using TSineTable = std::array<double, 361>;
extern TSineTable SeaSineTable;
void BuildSineTable();
