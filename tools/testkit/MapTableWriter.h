#pragma once
// The map-table file "dat\MapTables.dat" (docs/formats.md): its encoder and
// the sample tables, which hold the region names, place-name runs and
// region origins the game gives, and the place names those runs name (set
// into the sample string tables).
#include <array>
#include <string>

#include "scene/MapTables.h"

class TStringTables;

namespace testkit {

std::string EncodeMapTables(const TMapTables& tables);

// The sample tables: the game's given rows.
TMapTables SampleMapTables();

// The place names (string-table scene names) the sample runs name.
struct GivenPlaceName {
  int32_t index;
  const char* text;
};
extern const std::array<GivenPlaceName, 27> kGivenPlaceNames;
// Sets them into the tables' scene names.
void SetGivenPlaceNames(TStringTables& tables);

// Writes SampleMapTables() as "dat\MapTables.dat" of a data folder.
bool WriteSampleMapTables(const std::string& dataFolder);

}  // namespace testkit
