#pragma once
// The layout table of the scene maps: many map numbers share the scene-map
// layout of another number (each group of twenty maps 17176-17315 reuses one
// of 17152-17158, several ranges reuse 1800-1812, ...), and the map archives
// hold one entry per layout. The table is game data of ours: runs of
// consecutive map numbers with their layout number, in the data file
// "dat\SceneLayouts.dat" (layout in docs/formats.md), sorted so a lookup is
// a bisection over the runs.
//
// A missing or damaged file is one error-log line and leaves the table
// empty: no map number is remapped then.
#include <cstdint>
#include <string>
#include <vector>

// Map numbers First..Last (both included) use the layout Layout.
struct TLayoutRun {
  uint16_t First = 0;
  uint16_t Last = 0;
  uint16_t Layout = 0;
};

// Files above this size are damaged without being read; at most this many
// runs.
constexpr int64_t kSceneLayoutsMaxBytes = 1 << 16;
constexpr uint32_t kSceneLayoutsMaxRuns = 8192;

class TSceneLayouts {
 public:
  // Reads the file; false (one error-log line, an empty table) when it is
  // missing or damaged.
  bool Load(const std::string& path);
  // The same for the file's bytes; `fault` says what is wrong when false.
  bool LoadBytes(const std::string& bytes, std::string& fault);

  // The layout of map number n when a run lists it; n itself otherwise
  // (numbers outside 0..65535 included).
  int32_t Remap(int32_t n) const;

  std::vector<TLayoutRun> Runs;  // ascending, not overlapping
};
