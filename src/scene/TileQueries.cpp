// What the tile map answers the rest of the program: walk cells, ship
// tiles, the battle terrain of a position and the safe arrival spots.
#include <algorithm>
#include <array>

#include "scene/TZil_Draw.h"

namespace {

// The spots (tile x, tile y) of the six big cities, by row band i and
// column band j.
using SpotTable = std::array<std::array<std::array<int16_t, 2>, 6>, 5>;
constexpr SpotTable kSpots[6] = {
    {{{{{25, 21}, {55, 15}, {93, 15}, {146, 19}, {180, 22}, {235, 22}}},
      {{{16, 58}, {73, 57}, {108, 54}, {145, 51}, {167, 49}, {227, 51}}},
      {{{19, 89}, {61, 94}, {105, 95}, {139, 104}, {177, 103}, {233, 100}}},
      {{{25, 153}, {68, 143}, {102, 142}, {129, 135}, {182, 134}, {235, 123}}},
      {{{25, 171}, {74, 173}, {106, 179}, {134, 185}, {168, 185}, {230, 178}}}}},
    {{{{{27, 21}, {71, 18}, {101, 32}, {127, 33}, {188, 28}, {243, 15}}},
      {{{20, 55}, {66, 57}, {95, 64}, {138, 62}, {189, 63}, {239, 64}}},
      {{{16, 81}, {69, 84}, {97, 99}, {145, 97}, {174, 99}, {233, 100}}},
      {{{4, 145}, {43, 142}, {99, 151}, {142, 143}, {176, 153}, {233, 137}}},
      {{{16, 185}, {55, 179}, {98, 183}, {139, 173}, {173, 176}, {226, 176}}}}},
    {{{{{11, 20}, {68, 22}, {99, 21}, {127, 20}, {185, 23}, {224, 23}}},
      {{{20, 51}, {63, 66}, {103, 65}, {126, 65}, {185, 62}, {236, 70}}},
      {{{22, 108}, {58, 103}, {102, 108}, {143, 109}, {182, 110}, {226, 111}}},
      {{{22, 136}, {54, 136}, {99, 151}, {91, 140}, {145, 141}, {219, 142}}},
      {{{8, 177}, {70, 172}, {109, 192}, {140, 183}, {194, 193}, {228, 180}}}}},
    {{{{{20, 20}, {53, 30}, {98, 24}, {150, 21}, {181, 15}, {227, 16}}},
      {{{19, 61}, {61, 76}, {107, 58}, {131, 52}, {175, 62}, {241, 55}}},
      {{{11, 100}, {48, 99}, {92, 101}, {143, 103}, {171, 110}, {220, 103}}},
      {{{20, 113}, {64, 134}, {109, 132}, {136, 133}, {200, 128}, {217, 139}}},
      {{{30, 183}, {64, 184}, {100, 176}, {136, 173}, {175, 172}, {235, 183}}}}},
    {{{{{28, 18}, {63, 21}, {108, 23}, {156, 23}, {198, 26}, {242, 20}}},
      {{{21, 64}, {74, 65}, {114, 59}, {153, 57}, {198, 58}, {243, 58}}},
      {{{16, 102}, {65, 92}, {116, 104}, {160, 105}, {200, 105}, {237, 102}}},
      {{{29, 140}, {59, 149}, {106, 144}, {156, 146}, {190, 144}, {239, 132}}},
      {{{24, 176}, {70, 178}, {120, 178}, {136, 173}, {195, 181}, {233, 175}}}}},
    {{{{{28, 18}, {63, 21}, {110, 23}, {152, 25}, {198, 26}, {242, 20}}},
      {{{21, 64}, {74, 65}, {114, 59}, {157, 58}, {198, 58}, {243, 61}}},
      {{{16, 102}, {59, 103}, {116, 105}, {160, 105}, {200, 99}, {237, 102}}},
      {{{29, 140}, {59, 140}, {106, 144}, {156, 146}, {185, 144}, {239, 132}}},
      {{{20, 173}, {74, 175}, {120, 178}, {136, 173}, {197, 173}, {233, 175}}}}},
};

// The ground classes of the battle terrain: -1 none.
int32_t GroundClass(int32_t code) {
  switch (code) {
    case 0: case 4: case 8: case 24: return 0;
    case 12: return 1;
    case 40: case 44: case 48: case 52: case 54: return 2;
    case 60: case 62: case 64: return 3;
    case 30: case 34: case 38: return 4;
    default: return -1;
  }
}

}  // namespace

void TZil_Draw::SetWalkCell(int32_t x, int32_t y, bool blocked) {
  const int32_t cx = x / kWalkCell, cy = y / kWalkCell;  // truncating toward zero
  if (cx < 0 || cy < 0 || cx >= Width * 3 || cy >= Height * 3) return;
  uint8_t& b = MakeWalkBitmap()[static_cast<size_t>(cx >> 3) * kWalkRows + static_cast<size_t>(cy)];
  const auto bit = static_cast<uint8_t>(0x80u >> (cx & 7));
  b = blocked ? static_cast<uint8_t>(b | bit) : static_cast<uint8_t>(b & ~bit);
}

int32_t TZil_Draw::IsShipBlockedAt(int32_t x, int32_t y) const {
  if (x < 0 || y < 0) return 1;
  const int32_t tx = x / kTile, ty = y / kTile;
  // Beyond the mask's 640 x 480 tiles ships do not go.
  if (tx >= kMaxWidth || ty >= kMaxHeight) return 1;
  return (sea_[static_cast<size_t>(tx >> 3) * kMaxHeight + static_cast<size_t>(ty)] >> (tx & 7)) & 1;
}

uint32_t TZil_Draw::LandmarkTerrain(int32_t tx, int32_t ty) const {
  // The first landmark of list 0 (kinds 3250 to 3333) within a tile of
  // (tx, ty): the landmarks were gathered in list order as the map loaded.
  for (const TZil_ListEntry& e : landmarks_) {
    if (e.Column < tx - 1 || e.Column > tx + 1 || e.Row < ty - 1 || e.Row > ty + 1) continue;
    // The landmark's band of kinds.
    if (e.Kind <= 3269) return 311;
    if (e.Kind <= 3285) return 310;
    if (e.Kind <= 3301) return 314;
    if (e.Kind <= 3309) return 313;
    return 312;
  }
  return 0;
}

void TZil_Draw::BattleTerrainAt(uint16_t x, uint16_t y, uint8_t facing) {
  // 1-2.
  int32_t tx = x / kTile, ty = y / kTile;
  uint32_t code = facing >= 1 && facing <= 4 ? 10000 : 11000;
  if (x % kTile != 0) ++tx;
  if (y % kTile != 0) ++ty;
  // 3.
  if (const uint32_t landmark = LandmarkTerrain(tx, ty)) {
    BattleTerrain = static_cast<uint16_t>(code + landmark);
    return;
  }
  // 4. Cells outside the map are left out: each square is clipped to the
  // map before it is scanned.
  const int32_t lastColumn = Width - 1, lastRow = Height - 1;
  int32_t water = 0, cliffs = 0;
  std::array<int32_t, 5> classes{};
  for (int32_t a = std::max(tx - 3, 0); a <= std::min(tx + 2, lastColumn); ++a)
    for (int32_t b = std::max(ty - 3, 0); b <= std::min(ty + 2, lastRow); ++b) {
      const uint8_t c = CellBytes(a, b)[0];
      if (c == 80 || c == 90) ++water;
    }
  for (int32_t a = std::max(tx - 4, 0); a <= std::min(tx + 4, lastColumn); ++a)
    for (int32_t b = std::max(ty - 6, 0); b <= std::min(ty + 6, lastRow); ++b)
      if (CellBytes(a, b)[3] != 0) ++cliffs;
  for (int32_t a = std::max(tx - 5, 0); a <= std::min(tx + 5, lastColumn); ++a) {
    for (int32_t b = std::max(ty - 5, 0); b <= std::min(ty + 5, lastRow); ++b) {
      const int32_t c = GroundClass(CellBytes(a, b)[0]);
      if (c >= 0) ++classes[static_cast<size_t>(c)];
    }
  }
  // 5.
  if (cliffs > 0 && water > 0) code += cliffs > water ? 100 : 200;
  else if (cliffs > 0) code += 100;
  else if (water > 0) code += 200;
  // 6.
  uint32_t add = 1;
  for (int32_t c = 0; c < 5; ++c) {
    if (classes[static_cast<size_t>(c)] * 100 / 121 > 60) {
      add = static_cast<uint32_t>(c);
      break;
    }
  }
  BattleTerrain = static_cast<uint16_t>(code + add);
}

void TZil_Draw::SafeSpotFor(int32_t map, int32_t& x, int32_t& y) {
  if (map % 1000 != 0 || map < 1000 || map > 6000) return;
  const SpotTable& table = kSpots[map / 1000 - 1];
  const int32_t x0 = x, y0 = y;
  for (int32_t i = 0; i < 5; ++i) {
    if (y0 < i * 1920 || y0 > i * 1920 + 1919) continue;
    for (int32_t j = 0; j < 6; ++j) {
      const int32_t right = j == 5 ? 12815 : j * 2112 + 2111;
      if (x0 < j * 2112 || x0 > right) continue;
      x = table[static_cast<size_t>(i)][static_cast<size_t>(j)][0] * kTile;
      y = table[static_cast<size_t>(i)][static_cast<size_t>(j)][1] * kTile;
    }
  }
}

bool TileCellBlockedAt(int32_t x, int32_t y) {
  return Zil_Draw && Zil_Draw->IsCellBlocked(x / TZil_Draw::kWalkCell, y / TZil_Draw::kWalkCell);
}
