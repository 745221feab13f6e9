// The string-table file: the game's given entries at their positions, empty
// texts outside the tables, and every entry empty after a missing, oversized
// or damaged file (one error-log line).
#include <gtest/gtest.h>

#include <string>

#include "core/Lifetime.h"
#include "support/TestSupport.h"
#include "testkit/StringTableWriter.h"
#include "text/StringTables.h"

namespace {

using testing_support::Hex;

struct StringTablesFile : ::testing::Test {
  void SetUp() override { CreateGlobal(ProgramLifetime(), StringTables, "StringTables"); }
  void TearDown() override { FreeGlobal(&StringTables); }

  // Loads the sample tables, so a later failure has something to empty.
  void LoadSample() {
    std::string fault;
    ASSERT_TRUE(StringTables->LoadBytes(testkit::EncodeStringTables(testkit::SampleStringTables()), fault)) << fault;
    ASSERT_FALSE(SceneName(0).empty());
  }
  static bool AllEmpty() {
    for (int32_t i = 0; i < kSceneNameCount; ++i)
      if (!SceneName(i).empty()) return false;
    for (int32_t i = 0; i < kRegionNameCount; ++i)
      if (!RegionName(i).empty()) return false;
    for (int32_t i = 0; i < kPlaceLabelNameCount; ++i)
      if (!PlaceLabelName(i).empty()) return false;
    for (int32_t i = 0; i < kEminentFightCount; ++i)
      if (!EminentFight(i).Name.empty() || !EminentFight(i).Skill.empty()) return false;
    for (int32_t i = 0; i < kFamousNpcMartialCount; ++i)
      if (!FamousNpcMartial(i).Name.empty() || !FamousNpcMartial(i).SecondRange.empty()) return false;
    for (int32_t i = 0; i < kRovNpcMartialCount; ++i)
      if (!RovNpcMartial(i).Name.empty() || !RovNpcMartial(i).Skill.empty()) return false;
    for (int32_t i = 0; i < kComboMoveNameCount; ++i)
      if (!ComboMoveNameEntry(i).empty() || !SpecialArtShowName(i).empty() || !InnerArtShowName(i).empty())
        return false;
    return true;
  }
};

size_t Lines(const std::string& text) {
  size_t n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

}  // namespace

TEST_F(StringTablesFile, TheSampleFileGivesTheGivenEntriesAtTheirPositions) {
  LoadSample();
  for (const testkit::GivenEntry& e : testkit::kGivenSceneNames) EXPECT_EQ(SceneName(e.index), e.text) << e.index;
  for (const testkit::GivenEntry& e : testkit::kGivenRegionNames) EXPECT_EQ(RegionName(e.index), e.text) << e.index;
  for (const testkit::GivenEntry& e : testkit::kGivenPlaceLabelNames)
    EXPECT_EQ(PlaceLabelName(e.index), e.text) << e.index;
  EXPECT_EQ(SceneName(0), "高昌");
  EXPECT_EQ(SceneName(461), "五毒城寨");
  EXPECT_EQ(RegionName(50), "苗族市集");
  EXPECT_EQ(PlaceLabelName(74), "五毒城");
  // Every entry of every table holds a text.
  for (int32_t i = 0; i < kSceneNameCount; ++i) EXPECT_FALSE(SceneName(i).empty()) << i;
  EXPECT_FALSE(EminentFight(kEminentFightCount - 1).Skill.empty());
  EXPECT_FALSE(FamousNpcMartial(kFamousNpcMartialCount - 1).SecondRange.empty());
  EXPECT_FALSE(RovNpcMartial(kRovNpcMartialCount - 1).Skill.empty());
  // The martial-art name lists, numbered from 0.
  EXPECT_EQ(ComboMoveNameEntry(0), "招式0");
  EXPECT_EQ(ComboMoveNameEntry(kComboMoveNameCount - 1), "招式137");
  EXPECT_EQ(SpecialArtShowName(20), "奇功20");
  EXPECT_EQ(InnerArtShowName(11), "内劲11");
}

TEST_F(StringTablesFile, PositionsOutsideATableGiveEmptyTexts) {
  LoadSample();
  for (int64_t index : {int64_t{-1}, int64_t{-462}, int64_t{1} << 40}) {
    EXPECT_EQ(SceneName(index), "") << index;
    EXPECT_EQ(RegionName(index), "") << index;
    EXPECT_EQ(PlaceLabelName(index), "") << index;
  }
  EXPECT_EQ(SceneName(kSceneNameCount), "");
  EXPECT_EQ(RegionName(kRegionNameCount), "");
  EXPECT_EQ(PlaceLabelName(kPlaceLabelNameCount), "");
  EXPECT_EQ(EminentFight(kEminentFightCount).Name, "");
  EXPECT_EQ(FamousNpcMartial(kFamousNpcMartialCount).FirstRange, "");
  EXPECT_EQ(RovNpcMartial(kRovNpcMartialCount).Skill, "");
  EXPECT_EQ(ComboMoveNameEntry(kComboMoveNameCount), "");
  EXPECT_EQ(SpecialArtShowName(kSpecialArtShowNameCount), "");
  EXPECT_EQ(InnerArtShowName(kInnerArtShowNameCount), "");
  EXPECT_EQ(InnerArtShowName(-1), "");
  // Without the tables object every position is empty.
  FreeGlobal(&StringTables);
  EXPECT_EQ(SceneName(0), "");
  EXPECT_EQ(EminentFight(0).Name, "");
}

TEST_F(StringTablesFile, ATableMayHoldFewerEntriesOrBeAbsent) {
  // Scene names with two entries; nothing else.
  std::string fault;
  ASSERT_TRUE(StringTables->LoadBytes("QSTB" + Hex("01 01 02 00") + Hex("01 41 00"), fault)) << fault;
  EXPECT_EQ(SceneName(0), "A");
  EXPECT_EQ(SceneName(1), "");
  EXPECT_EQ(SceneName(2), "");
  EXPECT_EQ(RegionName(0), "");
  ASSERT_TRUE(StringTables->LoadBytes("QSTB" + Hex("00"), fault)) << fault;
  EXPECT_EQ(SceneName(0), "");
}

TEST_F(StringTablesFile, ADamagedFileEmptiesEveryEntry) {
  const std::string sample = testkit::EncodeStringTables(testkit::SampleStringTables());
  struct Case {
    const char* name;
    std::string bytes;
    const char* fault;
  } cases[] = {
      {"empty", "", "magic"},
      {"another magic", "QSTA" + Hex("00"), "magic"},
      {"no table count", "QSTB", "ends inside"},
      {"an unknown table", "QSTB" + Hex("01 0A 00 00"), "unknown or repeated table 10"},
      {"table 0", "QSTB" + Hex("01 00 00 00"), "unknown or repeated table 0"},
      {"a repeated table", "QSTB" + Hex("02 02 00 00 02 00 00"), "unknown or repeated table 2"},
      {"more entries than the table has", "QSTB" + Hex("01 02 34 00"), "52 entries in table 2 of 51"},
      {"a text past the end", "QSTB" + Hex("01 01 01 00 05 41 42"), "ends inside"},
      {"a record cut between its texts", "QSTB" + Hex("01 04 01 00 01 41"), "ends inside"},
      {"more tables announced than present", "QSTB" + Hex("02 01 00 00"), "ends inside"},
      {"bytes after the last table", "QSTB" + Hex("00 00"), "bytes after"},
      {"the sample cut by one byte", sample.substr(0, sample.size() - 1), "ends inside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadSample();
    std::string fault;
    EXPECT_FALSE(StringTables->LoadBytes(c.bytes, fault));
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    EXPECT_TRUE(AllEmpty());
  }
}

TEST_F(StringTablesFile, LoadingTheFileLogsAFaultOnce) {
  testing_support::TempDir dir;
  const std::string good = testkit::EncodeStringTables(testkit::SampleStringTables());
  std::string oversized = good;
  oversized.resize(kStringTablesMaxBytes + 1);
  struct Case {
    const char* name;
    const char* file;  // nullptr: no file
    std::string bytes;
    bool loads;
    const char* logged;
  } cases[] = {
      {"the sample", "good.dat", good, true, nullptr},
      {"a missing file", nullptr, "", false, "cannot be read"},
      {"a damaged file", "damaged.dat", good.substr(0, 100), false, "ends inside a table"},
      {"an oversized file", "big.dat", oversized, false, "is larger than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::ScopedProgramLogs logs;
    LoadSample();
    const std::string path = dir.File(c.file ? c.file : "missing.dat");
    if (c.file) dir.Write(c.file, c.bytes);
    EXPECT_EQ(StringTables->Load(path), c.loads);
    if (c.logged) {
      EXPECT_EQ(Lines(logs.ErrorText()), 1u) << logs.ErrorText();
      EXPECT_NE(logs.ErrorText().find(c.logged), std::string::npos) << logs.ErrorText();
      EXPECT_TRUE(AllEmpty());
    } else {
      EXPECT_EQ(logs.ErrorText(), "");
      EXPECT_EQ(SceneName(0), "高昌");
    }
  }
}
