// The map-table file's reader on arbitrary bytes: nothing may read past the
// input. A file that reads holds only runs in order whose entries name a
// place name, at most the region names of the table, and comes back the
// same from its own encoding; a file that does not read leaves every table
// empty. The map rules then answer for every map without failing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Lifetime.h"
#include "scene/MapRules.h"
#include "scene/MapTables.h"
#include "testkit/MapTableWriter.h"

namespace {

bool SameTables(const TMapTables& a, const TMapTables& b) {
  if (a.RegionNames != b.RegionNames || a.Runs.size() != b.Runs.size() || a.Origins.size() != b.Origins.size())
    return false;
  for (size_t i = 0; i < a.Runs.size(); ++i)
    if (a.Runs[i].First != b.Runs[i].First || a.Runs[i].Last != b.Runs[i].Last || a.Runs[i].Entry != b.Runs[i].Entry)
      return false;
  for (size_t i = 0; i < a.Origins.size(); ++i)
    if (a.Origins[i].Map != b.Origins[i].Map || a.Origins[i].X != b.Origins[i].X || a.Origins[i].Y != b.Origins[i].Y)
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CreateGlobal(ProgramLifetime(), MapTables, "MapTables");
  std::string fault;
  if (MapTables->LoadBytes(bytes, fault)) {
    if (MapTables->RegionNames.size() != kMapRegionNameCount) std::abort();
    for (const TPlaceNameRun& run : MapTables->Runs)
      if (run.First > run.Last || run.Entry >= kMapPlaceEntryCount) std::abort();
    TMapTables again;
    std::string againFault;
    if (!again.LoadBytes(testkit::EncodeMapTables(*MapTables), againFault) || !SameTables(again, *MapTables))
      std::abort();
  } else if (fault.empty() || !MapTables->Runs.empty() || !MapTables->Origins.empty() ||
             !MapTables->RegionName(0).empty()) {
    std::abort();
  }
  // The rules read the tables for any map number.
  for (uint32_t map : {0u, 1000u, 1303u, 2640u, 9000u, 9351u, 9852u, 23005u, 65535u}) {
    (void)MapPlaceName(map);
    int32_t x = 0, y = 0;
    MapTables->Origin(map, x, y);
  }
  ProgramLifetime().End();
  return 0;
}
