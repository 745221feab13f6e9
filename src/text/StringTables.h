#pragma once
// The longer place lists and the master records, read by position: scene
// names, region names, place labels, the records of famous fighters and
// masters with their skills, and the martial-art name lists (the unique
// skills' move names, the special-art and inner-art names shown over
// fighters). They come from the data file
// "dat\StringTables.dat" (layout in docs/formats.md), read once at start-up
// into the program-lifetime object `StringTables`.
//
// Readers index them only through the accessors below, which give the empty
// text (or a record of empty texts) for a position outside the table, while
// no tables are loaded, and for every entry of a missing or damaged file.
#include <cstdint>
#include <string>
#include <vector>

// A famous fighter and his skill.
struct Eminent_Fight {
  std::string Name;
  std::string Skill;
};

// A master, his skill and two range texts ("4000~5000", "2000~3000").
struct Famous_NpcMartial {
  std::string Name;
  std::string Skill;
  std::string FirstRange;
  std::string SecondRange;
};

// A master and a skill name.
struct ROV_NpcMartial {
  std::string Name;
  std::string Skill;
};

// The tables of the file, by the id it stores them under.
enum class TStringTableId : uint8_t {
  SceneNames = 1,
  RegionNames = 2,
  PlaceLabelNames = 3,
  EminentFight = 4,
  FamousNpcMartial = 5,
  RovNpcMartial = 6,
  ComboMoveNames = 7,
  SpecialArtShowNames = 8,
  InnerArtShowNames = 9,
};

constexpr int32_t kSceneNameCount = 462;
constexpr int32_t kRegionNameCount = 51;
constexpr int32_t kPlaceLabelNameCount = 75;
constexpr int32_t kEminentFightCount = 23;
constexpr int32_t kFamousNpcMartialCount = 20;
constexpr int32_t kRovNpcMartialCount = 36;
constexpr int32_t kComboMoveNameCount = 138;
constexpr int32_t kSpecialArtShowNameCount = 21;
constexpr int32_t kInnerArtShowNameCount = 12;

// The entries a table of the file may hold and the texts of each.
struct TStringTableShape {
  int32_t records;
  int32_t texts;
};
// The shape of a table id; {0, 0} for an id that names no table.
TStringTableShape StringTableShape(uint8_t id);

// Files above this size are damaged without being read.
constexpr int64_t kStringTablesMaxBytes = 1 << 20;

class TStringTables {
 public:
  TStringTables();

  // Reads the file; a missing, oversized or damaged file is one error-log
  // line and leaves every entry empty. True when the file was read.
  bool Load(const std::string& path);
  // The same for the file's bytes; `fault` says what is wrong when false
  // (every entry is then empty).
  bool LoadBytes(const std::string& bytes, std::string& fault);

  std::vector<std::string> SceneNames;
  std::vector<std::string> RegionNames;
  std::vector<std::string> PlaceLabelNames;
  std::vector<Eminent_Fight> EminentFights;
  std::vector<Famous_NpcMartial> FamousNpcMartials;
  std::vector<ROV_NpcMartial> RovNpcMartials;
  std::vector<std::string> ComboMoveNames;
  std::vector<std::string> SpecialArtShowNames;
  std::vector<std::string> InnerArtShowNames;

 private:
  void Clear();
};

extern TStringTables* StringTables;

// The entry at `index` (from 0); empty outside the table or without tables.
const std::string& SceneName(int64_t index);
const std::string& RegionName(int64_t index);
// Least version: no map-character step that shows the place labels (PlaceLabelName) is described yet; tests read them
const std::string& PlaceLabelName(int64_t index);
const Eminent_Fight& EminentFight(int64_t index);
const Famous_NpcMartial& FamousNpcMartial(int64_t index);
const ROV_NpcMartial& RovNpcMartial(int64_t index);
const std::string& ComboMoveNameEntry(int64_t index);
const std::string& SpecialArtShowName(int64_t index);
const std::string& InnerArtShowName(int64_t index);
