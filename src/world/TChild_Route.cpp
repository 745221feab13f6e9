#include "world/TChild_Route.h"

#include <cmath>

#include "media/DataFolders.h"
#include "platform/Files.h"
#include "world/RecordFields.h"

TChild_Route* Child_Route = nullptr;

namespace {

double LegLength(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  const double dx = static_cast<double>(x1) - x0, dy = static_cast<double>(y1) - y0;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

TChild_Route::TChild_Route() {
  std::string bytes;
  if (platform::ReadWholeFile(DataPath("Dat\\DemoChildRoutes.dat"), bytes)) ReadDemoRoutes(bytes);
}

void TChild_Route::ReadDemoRoutes(const std::string& bytes) {
  const uint8_t* b = reinterpret_cast<const uint8_t*>(bytes.data());
  for (size_t at = 0; at < bytes.size();) {
    const uint8_t tag = b[at];
    if (tag == kRouteTag && at + kRouteEntrySize <= bytes.size()) {
      const uint8_t* e = b + at + 1;
      TChildRouteRecord r;
      const uint16_t code = GetU16(e);
      r.Number = e[2];
      r.RouteCity = GetU16(e + 3);
      r.RouteEnd = GetU16(e + 5);
      for (size_t i = 0; i < r.RoutePoints.size(); ++i)
        r.RoutePoints[i] = {static_cast<int16_t>(GetU16(e + 7 + 4 * i)), static_cast<int16_t>(GetU16(e + 9 + 4 * i))};
      r.Value = GetU16(e + 87);
      r.DirectionDigit = e[89];
      Routes[code] = r;
      at += kRouteEntrySize;
    } else if (tag == kWaypointTag && at + kWaypointEntrySize <= bytes.size()) {
      const uint8_t* e = b + at + 1;
      const uint8_t list = e[0];
      if (list >= kWaypointLists) return;
      Waypoints[list].push_back(
          {GetI32(e + 1), static_cast<int16_t>(GetU16(e + 5)), static_cast<int16_t>(GetU16(e + 7))});
      at += kWaypointEntrySize;
    } else {
      return;
    }
  }
}

TChildRouteRecord TChild_Route::RouteByCode(int32_t code) const {
  const auto it = Routes.find(code);
  return it == Routes.end() ? TChildRouteRecord{} : it->second;
}

bool TChild_Route::RouteProgress(int32_t code, int32_t seconds, int32_t& index) const {
  index = 0;
  const auto it = Routes.find(code);
  if (it == Routes.end()) return false;
  const auto& p = it->second.RoutePoints;
  const double walked = static_cast<double>(seconds) * kPixelsPerSecond;
  double done = 0;
  for (int32_t leg = 0; leg + 1 < TChildRouteRecord::kPoints; ++leg) {
    const size_t a = static_cast<size_t>(leg);
    done += LegLength(p[a].X, p[a].Y, p[a + 1].X, p[a + 1].Y);
    if (walked < done) {
      index = leg + 1;
      return true;
    }
  }
  index = TChildRouteRecord::kPoints - 1;
  return true;
}

bool TChild_Route::WaypointProgress(int32_t list, int32_t seconds, int32_t& index) const {
  index = 0;
  if (list < 0 || list >= kWaypointLists) return false;
  const std::vector<TChildWaypoint>& w = Waypoints[static_cast<size_t>(list)];
  if (w.empty()) return false;
  const double walked = static_cast<double>(seconds) * kPixelsPerSecond;
  double done = 0;
  for (size_t i = 0; i + 1 < w.size(); ++i) {
    if (w[i].MapNo != w[i + 1].MapNo) continue;
    done += LegLength(w[i].X, w[i].Y, w[i + 1].X, w[i + 1].Y);
    if (walked < done) {
      index = static_cast<int32_t>(i + 1);
      return true;
    }
  }
  index = static_cast<int32_t>(w.size() - 1);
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
