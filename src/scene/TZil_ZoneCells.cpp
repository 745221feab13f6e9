#include "scene/TZil_ZoneCells.h"

#include "scene/TKCellGrid.h"

namespace {

void ZoneArea(TKCellGrid& g, int32_t u1, int32_t u2, int32_t v1, int32_t v2, bool blocked) {
  for (int32_t u = u1; u <= u2; ++u)
    for (int32_t v = v1; v <= v2; ++v) g.SetCellBlocked(u, v, blocked);
}

// Rows (first, last, v) for v from..to, appended.
void ZoneRun(std::vector<TZoneRow>& rows, uint8_t first, uint8_t last, uint8_t from, uint8_t to) {
  for (int32_t v = from; v <= to; ++v) rows.push_back({first, last, static_cast<uint8_t>(v)});
}

std::vector<TZoneRow> Rows9606() {
  std::vector<TZoneRow> r{{74, 148, 87}, {74, 149, 88}, {74, 150, 89}};
  ZoneRun(r, 74, 150, 90, 121);
  r.push_back({110, 150, 122});
  return r;  // 36 rows
}
std::vector<TZoneRow> Rows9607() {
  std::vector<TZoneRow> r{{75, 85, 89}, {75, 112, 90}};
  ZoneRun(r, 75, 152, 91, 120);
  return r;  // 32 rows
}
std::vector<TZoneRow> Rows9608() {
  std::vector<TZoneRow> r{{77, 153, 92}};
  ZoneRun(r, 77, 150, 93, 129);
  return r;  // 38 rows
}
std::vector<TZoneRow> Rows9609() {
  std::vector<TZoneRow> r;
  ZoneRun(r, 76, 151, 93, 120);
  return r;  // 28 rows
}
std::vector<TZoneRow> Rows9610() {
  std::vector<TZoneRow> r;
  ZoneRun(r, 76, 146, 96, 123);
  return r;  // 28 rows
}

}  // namespace

const std::vector<TZoneRow>& FixedZoneRows(int32_t map) {
  static const std::vector<TZoneRow> k9606 = Rows9606(), k9607 = Rows9607(), k9608 = Rows9608(),
                                     k9609 = Rows9609(), k9610 = Rows9610(), kNone;
  switch (map) {
    case 9606: return k9606;
    case 9607: return k9607;
    case 9608: case 9612: return k9608;
    case 9609: case 9613: return k9609;
    case 9610: case 9611: return k9610;
    default: return kNone;
  }
}

void ApplyFixedZoneCells(TKCellGrid& g, int32_t map) {
  for (const TZoneRow& r : FixedZoneRows(map))
    for (int32_t u = r.FirstU; u <= r.LastU; ++u) g.SetCellBlocked(u, r.V, false);
  switch (map) {
    case 9606:
      ZoneArea(g, 81, 88, 100, 106, true);
      ZoneArea(g, 77, 78, 98, 99, true);
      ZoneArea(g, 77, 78, 106, 107, true);
      for (const int32_t u : {92, 94, 96}) g.SetCellBlocked(u, 92, true);
      break;
    case 9607:
      ZoneArea(g, 75, 108, 119, 119, true);
      ZoneArea(g, 75, 132, 120, 120, true);
      ZoneArea(g, 82, 88, 99, 107, true);
      break;
    case 9608: case 9612:
      ZoneArea(g, 86, 94, 104, 113, true);
      g.SetCellBlocked(88, 93, true);
      g.SetCellBlocked(119, 93, true);
      break;
    case 9609: case 9613:
      ZoneArea(g, 81, 88, 99, 106, true);
      ZoneArea(g, 85, 88, 97, 98, true);
      ZoneArea(g, 86, 88, 107, 109, true);
      ZoneArea(g, 86, 87, 110, 111, true);
      ZoneArea(g, 105, 109, 115, 115, true);
      ZoneArea(g, 105, 110, 116, 116, true);
      break;
    case 9610: case 9611:
      ZoneArea(g, 82, 88, 100, 108, true);
      break;
    default:
      break;
  }
}

void ApplyPeacefulOpenings(TKCellGrid& g, int32_t map) {
  switch (map) {
    case 9606:
      ZoneArea(g, 68, 73, 99, 101, false);
      ZoneArea(g, 71, 73, 102, 102, false);
      ZoneArea(g, 68, 69, 101, 101, true);
      break;
    case 9607:
      ZoneArea(g, 68, 74, 100, 103, false);
      ZoneArea(g, 71, 74, 104, 104, false);
      ZoneArea(g, 68, 70, 103, 103, true);
      break;
    case 9608: case 9612: {
      struct TColumn {
        int32_t U, V1, V2;
      };
      static constexpr TColumn kDiagonal[] = {
          {76, 99, 102}, {75, 99, 102}, {74, 99, 101}, {73, 99, 101}, {72, 98, 100}, {71, 98, 100},
          {70, 97, 99},  {69, 97, 99},  {68, 97, 98},  {67, 96, 97},  {66, 96, 97},  {65, 95, 97},
          {64, 94, 96},
      };
      for (const TColumn& c : kDiagonal) ZoneArea(g, c.U, c.U, c.V1, c.V2, false);
      break;
    }
    case 9609: case 9613:
      ZoneArea(g, 67, 76, 101, 106, false);
      break;
    case 9610: case 9611:
      ZoneArea(g, 70, 73, 101, 104, false);
      ZoneArea(g, 69, 69, 100, 103, false);
      break;
    default:
      break;
  }
}
