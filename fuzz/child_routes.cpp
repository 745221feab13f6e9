// The children's route tables on arbitrary files: the route file
// "dat\ChildLine.dat" and the city walk file "dat\CityChild.dat" of any
// bytes, then look-ups. Nothing is read outside a table (AddressSanitizer),
// and the tables keep their rules: no more routes than the file holds
// whole, at most five walk lists of at most 100 waypoints each, none of
// them empty slots; every progress answer lies on its route or list and a
// code without a route answers the zero view. A broken rule traps.
//
// Input, from the front (every field reads 0 past the end): the route
// file, a 24-bit little-endian length and that many bytes (fewer at the
// input's end), the city walk file the same way; then look-ups until the
// end, each a 16-bit route code, a byte of seconds and a walk list byte
// (taken as a signed value, so -128..127 are asked).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "world/children/TChild_Route.h"

namespace child_routes {

// A file of the input at `at`: a 24-bit length, then that many bytes
// (fewer at the input's end); `at` moves past it.
std::string File(const uint8_t* data, size_t size, size_t& at) {
  size_t length = 0;
  for (int i = 0; i < 3; ++i, ++at)
    if (at < size) length |= static_cast<size_t>(data[at]) << (8 * i);
  at = std::min(at, size);
  const size_t taken = std::min(length, size - at);
  std::string bytes(reinterpret_cast<const char*>(data) + at, taken);
  at += taken;
  return bytes;
}

}  // namespace child_routes

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The data folder holds no route files: the tables start empty.
  static TChild_Route routes;
  size_t at = 0;
  const std::string lineFile = child_routes::File(data, size, at);
  const std::string walkFile = child_routes::File(data, size, at);
  routes.ReadLines(lineFile);
  routes.ReadCityWalks(walkFile);

  if (lineFile.size() >= 2 && routes.Lines.size() > (lineFile.size() - 2) / TChild_Route::kLineRecordSize) __builtin_trap();
  if (routes.CityListCount < 0 || routes.CityListCount > TChild_Route::kWaypointLists) __builtin_trap();
  if (routes.RawWaypoints.size() != static_cast<size_t>(routes.CityListCount) * TChild_Route::kWaypointsPerList)
    __builtin_trap();
  for (const auto& list : routes.Waypoints) {
    if (list.size() > TChild_Route::kWaypointsPerList) __builtin_trap();
    for (const TChildWaypoint& w : list)
      if (w.MapNo == 0 || w.X == 0) __builtin_trap();
  }

  TFuzzInput in(data + at, size - at);
  while (in.More()) {
    const int32_t code = in.U16();
    const int32_t seconds = in.U8();
    const int32_t list = static_cast<int8_t>(in.U8());
    const TChildRouteRecord view = routes.RouteByCode(code);
    int32_t next = -1;
    const bool found = routes.LineWalkProgress(code, seconds, next);
    if (next < 0 || next >= TChildRouteRecord::kPoints) __builtin_trap();
    if (found && routes.Lines.empty()) __builtin_trap();
    if (!found && seconds != 0 && view.RouteCity != 0) __builtin_trap();
    next = -1;
    if (routes.CityWalkProgress(list, seconds, next)) {
      const auto& points = routes.Waypoints[static_cast<size_t>(list)];
      if (points.empty() || next < 0 || static_cast<size_t>(next) >= points.size()) __builtin_trap();
    } else if (next != 0) {
      __builtin_trap();
    }
    int32_t first = code, codeTwo = 1, third = 2;
    TChild_Route::CityRouteCodes(first, codeTwo, third);
  }
  return 0;
}
