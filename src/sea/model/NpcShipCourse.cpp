#include "sea/model/NpcShipCourse.h"

#include <algorithm>
#include <cmath>

#include "core/ProgramRandom.h"
#include "sea/model/SeaGeometry.h"

namespace {

// Row and column (1-based) of each patrol cell.
constexpr std::array<std::array<int32_t, 2>, 12> kCellPlaces = {
    {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 4}, {3, 1}, {3, 4}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}};

constexpr uint8_t kNextCells[12][5] = {{6, 8, 10, 11, 12}, {8, 9, 10, 11, 12}, {7, 9, 10, 11, 12},
                                       {5, 7, 9, 10, 11},  {4, 6, 8, 11, 12},  {1, 5, 7, 9, 10},
                                       {3, 4, 6, 8, 12},   {1, 2, 5, 7, 9},    {2, 3, 4, 6, 8},
                                       {1, 2, 3, 4, 6},    {1, 2, 3, 4, 5},    {1, 2, 3, 5, 7}};

constexpr int16_t kRanges[8][31] = {
    {70, 74, 81, 82, 89, 91, 98, 100, 108, 109, 117, 123, 126, 133, 134, 190,
     194, 202, 206, 210, 278, 283, 288, 289, 290, 351, 356, 357, 360, 361, 396},
    {130, 133, 136, 132, 134, 138, 139, 142, 145, 147, 148, 151, 154, 154, 153, 204,
     210, 209, 214, 215, 279, 281, 278, 281, 282, 341, 338, 340, 340, 343, 441},
    {283, 284, 289, 294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 303, 304, 403,
     405, 406, 407, 408, 500, 502, 503, 504, 505, 548, 557, 559, 561, 562, 605},
    {210, 212, 209, 217, 214, 212, 209, 208, 214, 211, 210, 207, 204, 212, 208, 283,
     277, 274, 270, 276, 353, 348, 341, 348, 342, 406, 398, 392, 384, 389, 459},
    {70, 73, 69, 79, 76, 83, 82, 90, 100, 97, 94, 104, 101, 111, 109, 156,
     167, 163, 173, 170, 232, 227, 239, 235, 247, 295, 289, 293, 298, 292, 307},
    {198, 204, 202, 201, 198, 204, 202, 201, 199, 196, 193, 200, 197, 196, 192, 262,
     258, 254, 261, 257, 339, 334, 329, 323, 318, 377, 370, 364, 371, 364, 425},
    {304, 307, 309, 311, 310, 316, 313, 319, 316, 322, 319, 323, 322, 326, 323, 430,
     427, 429, 426, 427, 527, 519, 521, 521, 515, 582, 581, 573, 570, 569, 618},
    {129, 133, 135, 137, 140, 143, 144, 147, 150, 152, 155, 157, 159, 161, 160, 217,
     219, 221, 223, 224, 293, 291, 294, 296, 298, 358, 354, 359, 361, 355, 465}};

// A random integer strictly between low and high; 0 when there is none.
int32_t StrictlyBetween(int32_t low, int32_t high) {
  if (high - low < 2) return 0;
  return low + 1 + ProgramRandom(high - low - 1);
}

}  // namespace

TPatrolCells BuildPatrolCells(const TSeaArea4& area) {
  const int32_t w = (area.Right - area.Left) / 4, h = (area.Bottom - area.Top) / 4;
  TPatrolCells cells{};
  for (size_t i = 0; i < cells.size(); ++i) {
    const int32_t r = kCellPlaces[i][0], c = kCellPlaces[i][1];
    TSeaArea4 cell{area.Left + (c - 1) * w, area.Top + (r - 1) * h, area.Left + c * w, area.Top + r * h};
    if (cell.Left < 0) cell.Left = 0;
    if (cell.Top < 0) cell.Top = 0;
    if (cell.Right > 12799) cell.Right = 12750;
    if (cell.Bottom > 9599) cell.Bottom = 9550;
    cells[i] = cell;
  }
  return cells;
}

uint8_t NextPatrolCell(uint8_t current, int32_t j) {
  if (current < 1 || current > 12 || j < 1 || j > 5) return 0;
  return kNextCells[current - 1][j - 1];
}

bool ChoosePatrolPoint(const TPatrolCells& cells, uint8_t& current, int32_t& x, int32_t& y) {
  const uint8_t next = NextPatrolCell(current, ProgramRandom(5) + 1);
  if (next == 0) return false;
  const TSeaArea4& cell = cells[next - 1u];
  x = StrictlyBetween(cell.Left, cell.Right);
  y = StrictlyBetween(cell.Top, cell.Bottom);
  current = next;
  return true;
}

void ChaseDestination(int32_t x, int32_t y, int32_t tx, int32_t ty, int32_t& dx, int32_t& dy) {
  if (std::abs(static_cast<int64_t>(tx) - x) < 100 && std::abs(static_cast<int64_t>(ty) - y) < 100) {
    dx = tx >= x ? tx + 100 : tx - 100;
    dy = ty < y ? ty - 100 : ty + 100;
    return;
  }
  dx = tx;
  dy = ty;
}

int32_t AimAngle(int32_t x, int32_t y, int32_t tx, int32_t ty) {
  static constexpr char kSpread[] = "1131112111";
  const char spread = kSpread[ProgramRandom(10)];
  const double ddx = static_cast<double>(tx) - x, ddy = static_cast<double>(ty) - y;
  const int64_t d = std::llround(std::sqrt(ddx * ddx + ddy * ddy));
  const uint8_t o = DirectionOctant(x, y, tx, ty);
  for (int32_t a = 15; a <= 44; ++a) {
    if (kRanges[o][a - 15] <= d && d < kRanges[o][a - 14]) {
      const int32_t angle = spread == '2' ? a - 10 : spread == '3' ? a + 10 : a;
      return std::clamp(angle, 15, 85);
    }
  }
  return -1;
}
