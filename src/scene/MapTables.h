#pragma once
// The map data of ours that the map rules read (scene/MapRules.h): the
// region names, the runs of map numbers that share one place-name entry,
// and the origins of maps inside their region's coordinates. They come from
// the data file "dat\MapTables.dat" (layout in docs/formats.md), read once
// at start-up into the program-lifetime object `MapTables`.
//
// A missing or damaged file is one error-log line and leaves every table
// empty: maps then have no place name from the runs and the origin (0, 0).
#include <cstdint>
#include <string>
#include <vector>

// Consecutive map numbers First..Last (both included) named by place-name
// entry Entry.
struct TPlaceNameRun {
  uint16_t First = 0;
  uint16_t Last = 0;
  uint16_t Entry = 0;
};

// The origin of a map inside its region, in pixels.
struct TRegionOrigin {
  uint32_t Map = 0;
  uint16_t X = 0;
  uint16_t Y = 0;
};

// Files above this size are damaged without being read.
constexpr int64_t kMapTablesMaxBytes = 1 << 20;
// At most this many region names, place-name runs and origins.
constexpr size_t kMapRegionNameCount = 14;
constexpr size_t kMapTableMaxRows = 8192;
// Place-name entries a run may name (the place names of the string tables).
constexpr uint16_t kMapPlaceEntryCount = 462;

class TMapTables {
 public:
  TMapTables() { Clear(); }

  // Reads the file; a missing, oversized or damaged file is one error-log
  // line and leaves every table empty. True when the file was read.
  bool Load(const std::string& path);
  // The same for the file's bytes; `fault` says what is wrong when false.
  bool LoadBytes(const std::string& bytes, std::string& fault);

  // The place-name entry of the first run holding `map`; -1 for none.
  int32_t PlaceEntry(uint32_t map) const;
  // The origin of the first row of `map`; false (and (0, 0)) when none.
  bool Origin(uint32_t map, int32_t& x, int32_t& y) const;
  // Region name `index` (0-13); empty outside the table.
  const std::string& RegionName(int64_t index) const;

  std::vector<std::string> RegionNames;
  std::vector<TPlaceNameRun> Runs;
  std::vector<TRegionOrigin> Origins;

 private:
  void Clear();
};

extern TMapTables* MapTables;
