#include "sea/model/DeckView.h"

#include <cstddef>

namespace {
struct TDeckSpot {
  int32_t Left, Top, Right, Bottom;
};
struct TDeckPoint {
  int32_t X, Y;
};

constexpr TDeckSpot kSmallDeckSpots[] = {
    {423, 818, 572, 890}, {776, 935, 990, 1028}, {1046, 379, 1131, 451}, {1296, 392, 1456, 473}, {1458, 566, 1490, 626}};
constexpr TDeckSpot kLargeDeckSpots[] = {
    {1057, 351, 1100, 400}, {1372, 225, 1518, 301}, {1506, 400, 1593, 475}, {1630, 485, 1770, 560}};

constexpr TDeckPoint kLargeFires1[] = {{223, 390},  {380, 330},  {169, 386}, {267, 450}, {313, 630},  {745, 655},
                                {815, 686},  {825, 630},  {900, 650}, {907, 528}, {946, 466},  {688, 463},
                                {752, 515},  {1414, 654}, {1235, 574}, {778, 825}, {1634, 750}, {787, 283}};
constexpr TDeckPoint kLargeFires2[] = {{840, 530},  {988, 542}, {757, 444}, {385, 614},  {1173, 579},
                                {1308, 603}, {551, 704}, {985, 855}, {1550, 627}, {1107, 480}};
constexpr TDeckPoint kSmallFires1[] = {{784, 644},  {822, 667},  {880, 638},  {963, 697}, {1015, 677}, {1055, 720}, {944, 554},
                                {1005, 558}, {1174, 652}, {1235, 660}, {1350, 709}, {630, 615}, {586, 575},  {885, 372}};

template <size_t N>
bool InAny(const TDeckSpot (&spots)[N], int32_t x, int32_t y) {
  for (const TDeckSpot& r : spots)
    if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return true;
  return false;
}

template <size_t N>
void Append(std::vector<TDeckFirePlace>& out, uint8_t kind, const TDeckPoint (&points)[N], int32_t dx, int32_t dy) {
  for (const TDeckPoint& p : points) out.push_back({kind, p.X - dx, p.Y - dy});
}
}  // namespace

uint16_t DeckSceneOfKind(uint8_t kind) {
  if (kind == 1 || kind == 2 || kind == 7 || kind == 8) return 9903;
  if (kind >= 3 && kind <= 6) return 9902;
  return 0;
}

bool IsOverDeckSpot(uint8_t kind, int32_t x, int32_t y) {
  if (kind == 1 || kind == 2 || kind == 7) return InAny(kSmallDeckSpots, x, y);
  if (kind >= 3 && kind <= 6) return InAny(kLargeDeckSpots, x, y);
  return false;
}

std::vector<TDeckFirePlace> DeckFirePlaces(uint8_t kind) {
  std::vector<TDeckFirePlace> out;
  if (kind >= 3 && kind <= 6) {
    Append(out, 1, kLargeFires1, 125, 195);
    Append(out, 2, kLargeFires2, 115, 205);
  } else if (kind == 1 || kind == 2) {
    Append(out, 1, kSmallFires1, 125, 195);
  }
  return out;
}
