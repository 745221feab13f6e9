#include "world/travel/CartLines.h"

#include <algorithm>
#include <string>

#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "world/RecordFields.h"
#include "world/travel/TDru_Cart.h"
#include "world/travel/TDru_CartManager.h"

namespace cart_lines {

// A line's row of a built-in table.
struct SegmentRow {
  const CartSegment* Entries;
  int32_t Count;
};

constexpr CartSegment kSegments1[] = {
    {1, 2},   {3, 4},   {5, 6},   {6, 7},   {8, 9},   {10, 11}, {11, 12}, {13, 14}, {15, 16},
    {16, 17}, {17, 18}, {19, 20}, {21, 22}, {23, 24}, {24, 25}, {26, 27}, {27, 28}, {29, 30},
    {31, 32}, {33, 34}, {34, 35}, {36, 37}, {38, 39}, {40, 41}, {41, 42}, {43, 44}, {45, 46}};
constexpr CartSegment kSegments2[] = {
    {1, 2},   {3, 4},   {5, 6},   {6, 7},   {8, 9},   {10, 11}, {12, 13}, {13, 14}, {15, 16},
    {17, 18}, {19, 20}, {20, 21}, {22, 23}, {23, 24}, {25, 26}, {27, 28}, {29, 30}, {30, 31},
    {31, 32}, {33, 34}, {35, 36}, {36, 37}, {38, 39}, {40, 41}, {41, 42}, {43, 44}, {45, 46}};
constexpr CartSegment kSegments3[] = {{1, 2},   {2, 3},   {4, 5},   {5, 6},   {7, 8},   {9, 10},
                                      {10, 11}, {12, 13}, {14, 15}, {15, 16}, {17, 18}, {18, 19},
                                      {20, 21}, {21, 22}, {22, 23}, {24, 25}, {26, 27}, {27, 28},
                                      {28, 29}, {30, 31}, {31, 32}, {33, 34}, {35, 36}};
constexpr CartSegment kSegments4[] = {{1, 2},   {3, 4},   {5, 6},   {6, 7},   {8, 9},   {9, 10},
                                      {10, 11}, {12, 13}, {14, 15}, {15, 16}, {16, 17}, {18, 19},
                                      {19, 20}, {21, 22}, {22, 23}, {24, 25}, {26, 27}, {27, 28},
                                      {29, 30}, {31, 32}, {32, 33}, {34, 35}, {35, 36}};
constexpr CartSegment kSegmentsBoat[] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {8, 9}, {10, 11}, {12, 13}, {14, 15}};

constexpr SegmentRow kSegmentRows[kCartLineCount] = {
    {kSegments1, 27}, {kSegments2, 27}, {kSegments3, 23}, {kSegments4, 23}, {kSegmentsBoat, 8}, {kSegmentsBoat, 8}};

constexpr CartSegment kDepartures1[] = {{1, 2, 5},   {6, 7, 0},   {11, 12, 3}, {16, 17, 5}, {17, 18, 3},
                                        {24, 25, 6}, {27, 28, 5}, {34, 35, 5}, {41, 42, 3}, {1, 2, 1}};
constexpr CartSegment kDepartures2[] = {{1, 2, 3},   {6, 7, 3},   {13, 14, 3}, {20, 21, 5}, {23, 24, 6},
                                        {30, 31, 6}, {31, 32, 7}, {36, 37, 7}, {41, 42, 6}, {1, 2, 7}};
constexpr CartSegment kDepartures3[] = {{1, 2, 3},   {2, 3, 4},   {5, 6, 6},   {10, 11, 7},
                                        {15, 16, 4}, {18, 19, 2}, {21, 22, 4}, {22, 23, 7},
                                        {27, 28, 5}, {28, 29, 2}, {31, 32, 4}, {1, 2, 1}};
constexpr CartSegment kDepartures4[] = {{1, 2, 6},   {6, 7, 5},   {9, 10, 2},  {10, 11, 5},
                                        {15, 16, 6}, {16, 17, 3}, {19, 20, 2}, {22, 23, 4},
                                        {27, 28, 7}, {32, 33, 2}, {35, 36, 4}, {1, 2, 6}};
constexpr CartSegment kDepartures5[] = {{1, 2, 7}, {8, 9, 1}, {1, 2, 3}};
constexpr CartSegment kDepartures6[] = {{1, 2, 7}, {8, 9, 3}, {1, 2, 3}};

constexpr SegmentRow kDepartureRows[kCartLineCount] = {{kDepartures1, 10}, {kDepartures2, 10}, {kDepartures3, 12},
                                                       {kDepartures4, 12}, {kDepartures5, 3},  {kDepartures6, 3}};

constexpr CartSegment kLegs1[] = {{3, 4, 4},   {5, 6, 4},   {8, 9, 0},   {10, 11, 2}, {13, 14, 2}, {15, 16, 4},
                                  {19, 20, 0}, {21, 22, 0}, {23, 24, 3}, {26, 27, 2}, {29, 30, 6}, {31, 32, 6},
                                  {33, 34, 5}, {36, 37, 5}, {38, 39, 0}, {40, 41, 0}, {43, 44, 4}, {45, 46, 4}};
constexpr CartSegment kLegs2[] = {{3, 4, 0},   {5, 6, 0},   {8, 9, 4},   {10, 11, 4}, {12, 13, 2}, {15, 16, 1},
                                  {17, 18, 3}, {19, 20, 2}, {22, 23, 6}, {25, 26, 6}, {27, 28, 4}, {29, 30, 4},
                                  {33, 34, 0}, {35, 36, 6}, {38, 39, 5}, {40, 41, 4}, {43, 44, 0}, {45, 46, 7}};
constexpr CartSegment kLegs3[] = {{4, 5, 6},   {7, 8, 4},   {9, 10, 6},  {12, 13, 3}, {14, 15, 4}, {17, 18, 7},
                                  {20, 21, 5}, {24, 25, 0}, {26, 27, 0}, {30, 31, 2}, {33, 34, 1}, {35, 36, 3}};
constexpr CartSegment kLegs4[] = {{3, 4, 6},   {5, 6, 5},   {8, 9, 6},   {12, 13, 4}, {14, 15, 4}, {18, 19, 0},
                                  {21, 22, 2}, {24, 25, 2}, {26, 27, 4}, {29, 30, 0}, {31, 32, 0}, {34, 35, 2}};
constexpr CartSegment kLegs5[] = {{3, 4, 6}, {5, 6, 6}, {7, 8, 5}, {10, 11, 0}, {12, 13, 2}, {14, 15, 2}};
constexpr CartSegment kLegs6[] = {{3, 4, 6}, {5, 6, 6}, {7, 8, 7}, {10, 11, 2}, {12, 13, 2}, {14, 15, 2}};

constexpr SegmentRow kLegRows[kCartLineCount] = {{kLegs1, 18}, {kLegs2, 18}, {kLegs3, 12},
                                                 {kLegs4, 12}, {kLegs5, 6},  {kLegs6, 6}};

struct NodeRow {
  const uint8_t* Nodes;
  int32_t Count;
};
constexpr uint8_t kQuiet1[] = {1, 6, 11, 16, 17, 24, 27, 34, 41};
constexpr uint8_t kQuiet2[] = {1, 6, 13, 20, 23, 30, 31, 36, 41};
constexpr uint8_t kQuiet3[] = {1, 2, 5, 10, 15, 18, 21, 22, 27, 28, 31, 36};
constexpr uint8_t kQuiet4[] = {1, 6, 9, 10, 15, 16, 19, 22, 27, 32, 35, 36};
constexpr uint8_t kQuietBoat[] = {1, 8, 15};
constexpr NodeRow kQuietRows[kCartLineCount] = {{kQuiet1, 9},  {kQuiet2, 9},    {kQuiet3, 12},
                                                {kQuiet4, 12}, {kQuietBoat, 3}, {kQuietBoat, 3}};

struct DockPoint {
  int32_t X, Y;
};
constexpr int32_t kBuiltInDocks = 12;
constexpr DockPoint kDocks3[kBuiltInDocks] = {{5686, 3727}, {550, 2095},  {3574, 8287}, {8422, 5359},
                                              {4438, 5647}, {2854, 6367}, {4582, 4639}, {8614, 5551},
                                              {9334, 3007}, {3766, 3103}, {5158, 1759}, {5686, 3727}};
constexpr DockPoint kDocks4[kBuiltInDocks] = {{5926, 3823}, {5158, 1759}, {3766, 3103}, {9334, 3007},
                                              {8614, 5551}, {4582, 4639}, {2854, 6367}, {4486, 5647},
                                              {8422, 5359}, {3958, 8335}, {454, 2335},  {5926, 3823}};

constexpr const char* kLineNames[kCartLineCount] = {"京华上行线", "京衡下行线", "西雁下行线",
                                                    "西高上行线", "扬州艋舯线", "扬州赤嵌线"};

constexpr const char* kStopNames1[] = {"京 城 站", "扬 州 站", "衡 山 站", "大 理 站", "苗族市集",
                                       "西 夏 站", "回族市集", "华 山 站", "外国市集", "京 城 站"};
constexpr const char* kStopNames2[] = {"京 城 站", "外国市集", "华 山 站", "回族市集", "西 夏 站",
                                       "苗族市集", "大 理 站", "衡 山 站", "扬 州 站", "京 城 站"};
constexpr const char* kStopNames3[] = {"西夏站",     "高昌迷宫站", "血刀山洞站", "大理站",
                                       "峨嵋逍遥洞站", "梅庄山洞站", "扬州山洞站", "扬州站",
                                       "京城站",     "丐帮山洞站", "雁门马洞站", "西夏站"};
constexpr const char* kStopNames4[] = {"西夏站",     "雁门马洞站", "丐帮山洞站",   "京城站",
                                       "扬州站",     "扬州山洞站", "梅庄山洞站",   "峨嵋逍遥洞站",
                                       "大理站",     "血刀山洞站", "高昌迷宫站",   "西夏站"};
constexpr const char* kStopNames5[] = {"扬州港", "艋舯港", "扬州港"};
constexpr const char* kStopNames6[] = {"扬州港", "赤嵌港", "扬州港"};

struct NameRow {
  const char* const* Names;
  int32_t Count;
};
constexpr NameRow kStopNameRows[kCartLineCount] = {{kStopNames1, 10}, {kStopNames2, 10}, {kStopNames3, 12},
                                                   {kStopNames4, 12}, {kStopNames5, 3},  {kStopNames6, 3}};

constexpr const char* kStationNames[kCartStationNumbers] = {
    "京城站",   "衡山站",   "大理站",   "西夏站",   "华山站", "高昌迷宫站", "血刀山洞站",
    "峨嵋逍遥洞站", "雁门马洞站", "扬州", "梅庄山洞", "扬州山洞", "丐帮山洞", "扬州港",
    "赤嵌港",   "艋舯港",   "外国市集", "苗族市集", "回族市集"};

bool ValidLine(int32_t line) { return line >= 1 && line <= kCartLineCount; }

// Entry 1.. of a line's row; nullptr outside.
const CartSegment* RowEntry(const SegmentRow* rows, int32_t line, int32_t index) {
  if (!ValidLine(line)) return nullptr;
  const SegmentRow& row = rows[line - 1];
  return index >= 1 && index <= row.Count ? &row.Entries[index - 1] : nullptr;
}

// The path slot (1-based) of the segment (from, to) of a line, 0 when none.
int32_t SlotOfSegment(int32_t line, int32_t fromNode, int32_t toNode) {
  if (!ValidLine(line)) return 0;
  const SegmentRow& row = kSegmentRows[line - 1];
  for (int32_t i = 0; i < row.Count; ++i)
    if (row.Entries[i].FromNode == fromNode && row.Entries[i].ToNode == toNode) return i + 1;
  return 0;
}

// The records a counted file holds: its count, held at the table's capacity
// and at the whole records present (a negative count reads none), each
// shortfall logged once.
size_t RecordsHeld(std::string_view bytes, size_t recordSize, size_t capacity, const char* file) {
  if (bytes.size() < kCartFileHeadSize) {
    WriteErrorLog(std::string(file) + ": the file has no record count");
    return 0;
  }
  const int32_t declared = GetI32(reinterpret_cast<const uint8_t*>(bytes.data()));
  if (declared < 0) {
    WriteErrorLog(std::string(file) + ": the count says " + std::to_string(declared) + " records");
    return 0;
  }
  size_t count = static_cast<size_t>(declared);
  if (count > capacity) {
    WriteErrorLog(std::string(file) + ": the count says " + std::to_string(declared) + " records, the table holds " +
                  std::to_string(capacity));
    count = capacity;
  }
  const size_t held = (bytes.size() - kCartFileHeadSize) / recordSize;
  if (held < count) {
    WriteErrorLog(std::string(file) + ": the count says " + std::to_string(count) + " records, the file holds " +
                  std::to_string(held));
    count = held;
  }
  return count;
}

const uint8_t* Record(std::string_view bytes, size_t recordSize, size_t i) {
  return reinterpret_cast<const uint8_t*>(bytes.data()) + kCartFileHeadSize + i * recordSize;
}

}  // namespace cart_lines

// --- Built-in network --------------------------------------------------------------------------

int32_t LinePathSlotCount(int32_t line) {
  return cart_lines::ValidLine(line) ? cart_lines::kSegmentRows[line - 1].Count : 0;
}

const CartSegment* LineSegmentOfSlot(int32_t line, int32_t slot) {
  return cart_lines::RowEntry(cart_lines::kSegmentRows, line, slot);
}

int32_t StopDepartureCount(int32_t line) {
  return cart_lines::ValidLine(line) ? cart_lines::kDepartureRows[line - 1].Count : 0;
}

const CartSegment* StopDeparture(int32_t line, int32_t stop) {
  return cart_lines::RowEntry(cart_lines::kDepartureRows, line, stop);
}

int32_t MapLegSegmentCount(int32_t line) {
  return cart_lines::ValidLine(line) ? cart_lines::kLegRows[line - 1].Count : 0;
}

const CartSegment* MapLegSegment(int32_t line, int32_t leg) { return cart_lines::RowEntry(cart_lines::kLegRows, line, leg); }

bool IsQuietStopNode(int32_t line, int32_t node) {
  if (!cart_lines::ValidLine(line)) return false;
  const cart_lines::NodeRow& row = cart_lines::kQuietRows[line - 1];
  return std::find(row.Nodes, row.Nodes + row.Count, node) != row.Nodes + row.Count;
}

bool BuiltInDockPosition(int32_t line, int32_t stop, int32_t& x, int32_t& y) {
  if ((line != 3 && line != 4) || stop < 1 || stop > cart_lines::kBuiltInDocks) return false;
  const cart_lines::DockPoint& p = (line == 3 ? cart_lines::kDocks3 : cart_lines::kDocks4)[stop - 1];
  x = p.X;
  y = p.Y;
  return true;
}

// --- Name tables -------------------------------------------------------------------------------

const char* LineNames(int32_t line) { return cart_lines::ValidLine(line) ? cart_lines::kLineNames[line - 1] : ""; }

int32_t LineStopNameCount(int32_t line) {
  return cart_lines::ValidLine(line) ? cart_lines::kStopNameRows[line - 1].Count : 0;
}

const char* LineStopNames(int32_t line, int32_t stop) {
  if (stop < 1 || stop > LineStopNameCount(line)) return "";
  return cart_lines::kStopNameRows[line - 1].Names[stop - 1];
}

const char* StationNames(int32_t station) {
  return station >= 1 && station <= kCartStationNumbers ? cart_lines::kStationNames[station - 1] : "";
}

// --- Paths -------------------------------------------------------------------------------------

void CopyPathPoints(CartPathList& list, const uint8_t* elements, int32_t n) {
  list.resize(n > 0 ? static_cast<size_t>(n) : 0);
  for (int32_t e = 1; e <= n; ++e) {
    const uint8_t* p = elements + kCartPathElementSize * static_cast<size_t>(e);
    list[e - 1] = {GetU16(p + 1), GetU16(p + 3)};
  }
}

// --- Loaded tables -----------------------------------------------------------------------------

TCartLineTables::TCartLineTables() {
  for (int32_t line = 1; line <= kCartLineCount; ++line) Paths[line - 1].resize(LinePathSlotCount(line));
}

void TCartLineTables::LoadStationsAndLines() {
  std::string found, data;
  Stations.clear();
  Lines.clear();
  if (ReadDataFile(kCartStationFile, found, data) == platform::FoundFile::Read) ParseStations(data);
  data.clear();
  if (ReadDataFile(kCartLineFile, found, data) == platform::FoundFile::Read) ParseLines(data);
}

void TCartLineTables::LoadPaths() {
  std::string found, data;
  if (ReadDataFile(kCartPathFile, found, data) == platform::FoundFile::Read)
    ParsePaths(data);
  else
    ParsePaths(std::string_view());
}

void TCartLineTables::ParseStations(std::string_view bytes) {
  Stations.clear();
  const size_t count = cart_lines::RecordsHeld(bytes, kCartStationRecordSize, kMaxCartStations, "CartSta.dat");
  Stations.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = cart_lines::Record(bytes, kCartStationRecordSize, i);
    CartStationRecord r;
    r.StationNumber = GetU16(p);
    r.DockX1 = GetU16(p + 20);
    r.DockY1 = GetU16(p + 22);
    r.DockX2 = GetU16(p + 24);
    r.DockY2 = GetU16(p + 26);
    r.AlightX1 = GetU16(p + 28);
    r.AlightY1 = GetU16(p + 30);
    r.AlightX2 = GetU16(p + 32);
    r.AlightY2 = GetU16(p + 34);
    Stations.push_back(r);
  }
}

void TCartLineTables::ParseLines(std::string_view bytes) {
  Lines.clear();
  const size_t count = cart_lines::RecordsHeld(bytes, kCartLineRecordSize, kMaxCartLines, "CartRoot.dat");
  Lines.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = cart_lines::Record(bytes, kCartLineRecordSize, i);
    CartLineRecord r;
    r.StopCount = GetU16(p + 26);
    for (int32_t j = 0; j < kLineStopSlots; ++j) {
      const uint8_t* s = p + 28 + 10 * j;
      r.Stops[j] = {GetU16(s), GetI32(s + 2), GetI32(s + 6)};
    }
    r.LegCount = GetI32(p + 328);
    for (int32_t k = 0; k < kLineLegSlots; ++k) {
      const uint8_t* g = p + 332 + 8 * k;
      r.Legs[k] = {GetU16(g), GetU16(g + 2), GetU16(g + 4), GetU16(g + 6)};
    }
    Lines.push_back(r);
  }
}

void TCartLineTables::ParsePaths(std::string_view bytes) {
  for (auto& line : Paths)
    for (auto& list : line) list.clear();
  if (bytes.empty()) return;
  const size_t count = cart_lines::RecordsHeld(bytes, kCartPathRecordSize, kMaxCartPathRecords, "CartPath.dat");
  bool pointsHeld = false;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = cart_lines::Record(bytes, kCartPathRecordSize, i);
    int32_t points = p[3];
    if (points > kMaxCartPathPoints) {
      if (!pointsHeld)
        WriteErrorLog("CartPath.dat: record " + std::to_string(i + 1) + " says " + std::to_string(points) +
                      " points, a path holds " + std::to_string(kMaxCartPathPoints));
      pointsHeld = true;
      points = kMaxCartPathPoints;
    }
    const uint8_t* elements = p + kCartPathElementsOffset;
    // A record of no line (its first byte outside 1..6) is skipped.
    if (p[0] >= 1 && p[0] <= kCartLineCount) StorePathLine(p[0], p[1], points, elements);
  }
}

void TCartLineTables::StorePathLine(int32_t line, int32_t slot, int32_t pointCount, const uint8_t* elements) {
  if (slot < 1 || slot > LinePathSlotCount(line)) return;
  CopyPathPoints(Paths[line - 1][slot - 1], elements, std::clamp(pointCount, 0, kMaxCartPathPoints));
}

const CartPathList* TCartLineTables::PathOfSlot(int32_t line, int32_t slot) const {
  if (slot < 1 || slot > LinePathSlotCount(line)) return nullptr;
  return &Paths[line - 1][slot - 1];
}

const CartPathList* TCartLineTables::PathOfSegment(int32_t line, int32_t fromNode, int32_t toNode) const {
  return PathOfSlot(line, cart_lines::SlotOfSegment(line, fromNode, toNode));
}

int32_t TCartLineTables::StationIndexOfNumber(int32_t stationNumber) const {
  for (size_t i = 0; i < Stations.size(); ++i)
    if (Stations[i].StationNumber == stationNumber) return static_cast<int32_t>(i) + 1;
  return -1;
}

const CartStationRecord* TCartLineTables::StationRecord(int32_t index) const {
  return index >= 1 && static_cast<size_t>(index) <= Stations.size() ? &Stations[index - 1] : nullptr;
}

const CartLineRecord* TCartLineTables::LineRecord(int32_t line) const {
  return cart_lines::ValidLine(line) && static_cast<size_t>(line) <= Lines.size() ? &Lines[line - 1] : nullptr;
}

int32_t TCartLineTables::StopCountOf(int32_t line) const {
  const CartLineRecord* r = LineRecord(line);
  return r ? std::min<int32_t>(r->StopCount, kLineStopSlots) : 0;
}

int32_t TCartLineTables::LegCountOf(int32_t line) const {
  const CartLineRecord* r = LineRecord(line);
  return r ? std::clamp<int32_t>(r->LegCount, 0, kLineLegSlots) : 0;
}

namespace cart_lines {

// The stop a station code names: j = code div 2, plus 1 for an odd code.
int32_t StopOfCode(int32_t code) { return code % 2 == 0 ? code / 2 : code / 2 + 1; }

}  // namespace cart_lines

uint16_t TCartLineTables::StationOfCode(int32_t code, int32_t line) const {
  const int32_t j = cart_lines::StopOfCode(code);
  if (j < 1 || j > StopCountOf(line)) return 1;
  const uint16_t station = LineRecord(line)->Stops[j - 1].StationNumber;
  return StationIndexOfNumber(station) == -1 ? 1 : station;
}

uint8_t TCartLineTables::CodeOfStation(int32_t stationNumber, int32_t line, int32_t currentCode) const {
  const int32_t stops = StopCountOf(line);
  for (int32_t i = currentCode > 2 ? 2 : 1; i <= stops; ++i)
    if (LineRecord(line)->Stops[i - 1].StationNumber == stationNumber) return static_cast<uint8_t>(2 * i - 1);
  return 0;
}

int32_t TCartLineTables::LegOfStop(int32_t line, int32_t code, int32_t stopNumber) const {
  const int32_t j = code != 0 ? cart_lines::StopOfCode(code) : stopNumber != 0 ? stopNumber : 1;
  if (j < 1 || j > StopCountOf(line)) return 0;
  const CartLineRecord& r = *LineRecord(line);
  const int32_t position = r.Stops[j - 1].RoutePosition;
  const int32_t legs = LegCountOf(line);
  for (int32_t i = 1; i <= legs; ++i)
    if (r.Legs[i - 1].StartValue > position) return i - 1;
  return legs;
}

// --- The cart manager's tables -----------------------------------------------------------------

const CartPathList* PathOfSegment(const TDru_Cart& cart) {
  return Dru_CartManager ? Dru_CartManager->Lines.PathOfSegment(cart.Line, cart.FromNode, cart.ToNode) : nullptr;
}
