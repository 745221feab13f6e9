#pragma once
// The string-table file "dat\StringTables.dat" (docs/formats.md): its
// encoder and the sample tables, which hold the game's given first and last
// entries at their places and texts of our own between them.
#include <array>
#include <string>

#include "text/StringTables.h"

namespace testkit {

// The file's bytes for the tables' contents, every table in id order with
// all its entries (texts longer than 255 bytes are cut).
std::string EncodeStringTables(const TStringTables& tables);

// The entries the game gives, at their positions (from 0).
struct GivenEntry {
  int32_t index;
  const char* text;
};
extern const std::array<GivenEntry, 12> kGivenSceneNames;
extern const std::array<GivenEntry, 8> kGivenRegionNames;
extern const std::array<GivenEntry, 7> kGivenPlaceLabelNames;

// The sample tables: the given entries, and numbered names of our own for
// the rest and for the master records.
TStringTables SampleStringTables();

// Writes SampleStringTables() as "dat\StringTables.dat" of a data folder.
bool WriteSampleStringTables(const std::string& dataFolder);

}  // namespace testkit
