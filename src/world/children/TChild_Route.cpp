#include "world/children/TChild_Route.h"

#include <algorithm>
#include <cmath>

#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "world/RecordFields.h"

TChild_Route* Child_Route = nullptr;

namespace {

// The distance the walkers count between two points: whole pixels.
int64_t LegLength(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  const double dx = static_cast<double>(x1) - x0, dy = static_cast<double>(y1) - y0;
  return static_cast<int64_t>(std::sqrt(dx * dx + dy * dy));
}

// A route code: the city, the route's number in it and the direction.
struct TRouteCode {
  int32_t City = 0;
  int32_t Number = 0;
  int32_t Direction = 0;
};

TRouteCode DecodeRouteCode(int32_t code) {
  if (code == 9811 || code == 9812 || code == 9851 || code == 9852) return {9852, code % 100 / 10, code % 10};
  return {code / 100 * 1000, code / 10 % 10, code % 10};
}

}  // namespace

TChild_Route::TChild_Route() {
  std::string bytes;
  if (platform::ReadWholeFile(DataPath("dat\\ChildLine.dat"), bytes)) ReadLines(bytes);
  bytes.clear();
  if (platform::ReadWholeFile(DataPath("dat\\CityChild.dat"), bytes)) ReadCityWalks(bytes);
}

void TChild_Route::ReadLines(const std::string& bytes) {
  Lines.clear();
  if (bytes.size() < 2) return;
  const uint8_t* b = reinterpret_cast<const uint8_t*>(bytes.data());
  const size_t count = GetU16(b);
  const size_t whole = (bytes.size() - 2) / kLineRecordSize;
  if (whole < count) WriteErrorLog("the children's route file holds " + std::to_string(whole) + " of its " +
                                   std::to_string(count) + " routes");
  for (size_t i = 0; i < count && i < whole; ++i) {
    const uint8_t* e = b + 2 + i * kLineRecordSize;
    TLine line;
    line.Number = e[0];
    line.City = GetU16(e + 1);
    line.Value = GetU16(e + 3);
    for (size_t p = 0; p < line.Points.size(); ++p) line.Points[p] = {GetU16(e + 5 + 4 * p), GetU16(e + 7 + 4 * p)};
    line.LastByte = e[85];
    Lines.push_back(line);
  }
}

void TChild_Route::ReadCityWalks(const std::string& bytes) {
  CityListCount = 0;
  RawWaypoints.clear();
  if (bytes.size() >= 2) {
    const uint8_t* b = reinterpret_cast<const uint8_t*>(bytes.data());
    constexpr size_t kBlock = kWaypointsPerList * kWaypointSize;
    const size_t count = GetU16(b);
    const size_t whole = (bytes.size() - 2) / kBlock;
    if (whole < count) WriteErrorLog("the children's city walk file holds " + std::to_string(whole) + " of its " +
                                     std::to_string(count) + " lists");
    const size_t held = std::min(count, whole);
    if (held > static_cast<size_t>(kWaypointLists))
      WriteErrorLog("the children's city walk file holds " + std::to_string(held) + " lists; the first " +
                    std::to_string(kWaypointLists) + " are used");
    const size_t kept = std::min(held, static_cast<size_t>(kWaypointLists));
    CityListCount = static_cast<int32_t>(kept);
    RawWaypoints.reserve(kept * kWaypointsPerList);
    for (size_t i = 0; i < kept * kWaypointsPerList; ++i) {
      const uint8_t* w = b + 2 + i * kWaypointSize;
      RawWaypoints.push_back({GetI32(w), GetU16(w + 4), GetU16(w + 6)});
    }
  }
  SplitWaypoints();
}

void TChild_Route::SplitWaypoints() {
  for (auto& list : Waypoints) list.clear();
  for (size_t i = 0; i < RawWaypoints.size(); ++i) {
    const size_t list = i / kWaypointsPerList;
    if (list >= Waypoints.size()) break;
    const TChildWaypoint& point = RawWaypoints[i];
    if (point.MapNo != 0 && point.X != 0) Waypoints[list].push_back(point);
  }
}

TChildRouteRecord TChild_Route::RouteByCode(int32_t code) const {
  const TRouteCode c = DecodeRouteCode(code);
  for (const TLine& line : Lines) {
    if (line.City != c.City || line.Number != c.Number) continue;
    TChildRouteRecord r;
    r.Number = line.Number;
    r.RouteCity = line.City;
    r.RouteEnd = line.Value;
    r.RoutePoints = line.Points;
    if (c.Direction != 1) std::reverse(r.RoutePoints.begin(), r.RoutePoints.end());
    r.Value = line.LastByte;
    r.DirectionDigit = static_cast<uint8_t>(c.Direction);
    return r;
  }
  return {};
}

bool TChild_Route::LineWalkProgress(int32_t code, int32_t seconds, int32_t& index) const {
  index = 0;
  if (seconds == 0) return false;
  const TRouteCode c = DecodeRouteCode(code);
  const bool found = std::any_of(Lines.begin(), Lines.end(),
                                 [&c](const TLine& l) { return l.City == c.City && l.Number == c.Number; });
  if (!found) return false;
  const auto p = RouteByCode(code).RoutePoints;
  index = TChildRouteRecord::kPoints - 1;
  int64_t total = 0;
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    total += LegLength(p[i].X, p[i].Y, p[i + 1].X, p[i + 1].Y);
    if (total / kPixelsPerSecond > seconds) {
      index = static_cast<int32_t>(i + 1);
      break;
    }
  }
  return true;
}

bool TChild_Route::CityWalkProgress(int32_t list, int32_t seconds, int32_t& index) const {
  index = 0;
  if (list < 0 || list >= CityListCount) return false;
  const std::vector<TChildWaypoint>& w = Waypoints[static_cast<size_t>(list)];
  if (w.empty()) return false;
  index = static_cast<int32_t>(w.size() - 1);
  int64_t total = 0;
  for (size_t i = 0; i + 1 < w.size(); ++i) {
    if (w[i].MapNo == w[i + 1].MapNo) total += LegLength(w[i].X, w[i].Y, w[i + 1].X, w[i + 1].Y);
    if (total / kPixelsPerSecond > seconds) {
      index = static_cast<int32_t>(i + 1);
      break;
    }
  }
  return true;
}

void TChild_Route::CityRouteCodes(int32_t& city, int32_t& second, int32_t& third) {
  struct TCityCodes {
    int32_t Map, First, Second, Third;
  };
  static constexpr TCityCodes kCities[] = {
      {1000, 121, 642, 691}, {2000, 241, 521, 551}, {3000, 311, 312, 371}, {9351, 311, 312, 371},
      {4000, 421, 342, 371}, {5000, 531, 532, 551}, {9151, 531, 532, 551}, {9350, 531, 532, 551},
      {9353, 531, 532, 551}, {6000, 631, 632, 691}, {9352, 631, 632, 691}, {9354, 631, 632, 691},
      {9355, 631, 632, 691}, {7000, 731, 811, 861}, {8000, 821, 822, 861}, {9000, 931, 112, 691},
      {9852, 9811, 9812, 9851}};
  for (const TCityCodes& c : kCities) {
    if (c.Map != city) continue;
    city = c.First;
    second = c.Second;
    third = c.Third;
    return;
  }
  city = 0;
  second = 0;
}
