// Loading scene maps: the archive order, the remapped and zero-padded
// entry names, the same-scene test, the entry's grid, layers and battle
// areas, the fixes after a load, the battle-scene swap and the lantern
// weather; entries that break the format's limits or end early.
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "scene/TElmHandle.h"
#include "scene/TGroundHandle.h"
#include "scene/TN_WeatherManager.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TControlBarState.h"
#include "testkit/LittleEndian.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

using scene_test::Record;
using scene_test::Scene;

namespace {

struct SceneMapLoad : scene_test::SceneWorld {
  // A scene whose ground name tells which entry was read.
  static testkit::SceneMapEntry Named(const std::string& ground, uint16_t cols = 16) { return Scene(cols, 10, ground); }
};

}  // namespace

TEST_F(SceneMapLoad, NamesArePaddedToFourCharactersAndShortNamesAreReadAgain) {
  Maps("dat/WSG.dat", {{"0015", Named("a")}, {"1802", Named("b")}, {"0g11", Named("c")}});
  LBW_SceneHandle& s = Create();
  s.LoadScene("15");
  EXPECT_EQ(s.SceneName, "0015");
  EXPECT_EQ(s.GroundName, "a");
  EXPECT_EQ(s.Loaded, 1);
  s.LoadScene("15");  // "15" is not "0015": read again
  EXPECT_EQ(s.EntriesRead, 2);
  s.LoadScene(uint16_t{1802});
  s.LoadScene(uint16_t{1802});
  EXPECT_EQ(s.EntriesRead, 3);
  EXPECT_EQ(s.SceneName, "1802");
  EXPECT_EQ(s.LoadedMap, 1802);
  s.LoadScene("g11");  // a short battle name gets zeros like a number
  EXPECT_EQ(s.SceneName, "0g11");
  EXPECT_EQ(s.GroundName, "c");
  EXPECT_EQ(s.EntriesRead, 4);
}

TEST_F(SceneMapLoad, TheFirstArchiveOfTheOrderHavingTheEntryIsRead) {
  Maps("dat/WSG.dat", {{"2000", Named("plain")}, {"2001", Named("plain")}});
  Maps("dat/WSG2.dat", {{"2001", Named("second")}});
  Maps("dat/WSG11.dat", {{"2001", Named("eleventh")}});
  Maps("dat/WSG99.dat", {{"2000", Named("ninety-nine")}});
  LBW_SceneHandle& s = Create();
  s.LoadScene("2000");
  EXPECT_EQ(s.GroundName, "ninety-nine");
  s.LoadScene("2001");
  EXPECT_EQ(s.GroundName, "eleventh");
}

TEST_F(SceneMapLoad, ARemappedMapLoadsItsLayout) {
  Layouts(testkit::SampleSceneLayouts());
  Maps("dat/WSG.dat", {{"17153", Named("layout")}});
  LBW_SceneHandle& s = Create();
  s.LoadScene(uint16_t{17200});
  EXPECT_EQ(s.SceneName, "17153");
  EXPECT_EQ(s.GroundName, "layout");
  EXPECT_EQ(s.LoadedMap, 17200);
}

TEST_F(SceneMapLoad, WithoutTheLayoutFileNothingIsRemapped) {
  testing_support::ScopedProgramLogs logs;
  LBW_SceneHandle& s = Create();
  EXPECT_EQ(s.RemapMapId(17200), 17200);
  EXPECT_NE(logs.ErrorText().find("SceneLayouts.dat"), std::string::npos);
}

TEST_F(SceneMapLoad, TheGridIsReadFromPackedBitsRowByRow) {
  // 16 and 17 columns both take three bytes a row.
  for (uint16_t cols : {uint16_t{16}, uint16_t{17}}) {
    SCOPED_TRACE(cols);
    testkit::SceneMapEntry m = Scene(cols, 3);
    m.Blocked.assign(static_cast<size_t>(cols) * 3, 0);
    m.Blocked[cols - 1] = 1;             // row 0, last column
    m.Blocked[cols + 8] = 1;             // row 1, column 8
    m.Blocked[2 * cols] = 1;             // row 2, column 0
    const std::string bytes = testkit::EncodeSceneMap(m);
    EXPECT_EQ(bytes.size(), 59u + 3 * 3 + 8 + 1 + 1);
    LBW_SceneHandle& s = Create();
    s.LoadSceneEntry("x", bytes);
    EXPECT_EQ(s.Rows, 3);
    EXPECT_EQ(s.Cols, cols);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < cols; ++c) EXPECT_EQ(s.IsBlocked(r, c), m.Blocked[static_cast<size_t>(r * cols + c)] != 0) << r << "," << c;
  }
}

TEST_F(SceneMapLoad, ElementsTakeTheirRecordsAndPictures) {
  testkit::MrgWriter pictures;
  pictures.Add("500", scene_test::SolidPicture(8, 6, 0x1234));
  Archive("pic/Scene5.mrg", pictures);
  testkit::SceneMapEntry m = Scene();
  testkit::SceneElementRecord e = Record("500", 30, 40, 8, 6, 1);
  e.Interval = 120;
  e.BaseCol = 2;
  e.BaseRow = 3;
  e.FrameCount = 7;
  e.TailW = 3;
  e.TailH = 2;
  m.Layers[1] = {e, Record("absent", 1, 2)};
  m.Layers[3] = {Record("500", 5, 6)};
  LBW_SceneHandle& s = Create();
  s.LoadSceneEntry("x", testkit::EncodeSceneMap(m));
  EXPECT_EQ(s.LayerCount, (std::array<uint16_t, 4>{0, 2, 0, 1}));
  const TElmHandle& first = *s.Element(3, 0);
  EXPECT_EQ(first.PicName, "500");
  EXPECT_EQ(first.Interval, 120);
  EXPECT_EQ(first.X, 30);
  EXPECT_EQ(first.Y, 40);
  EXPECT_EQ(first.BaseCol, 2);
  EXPECT_EQ(first.BaseRow, 3);
  EXPECT_EQ(first.Kind, 1);
  EXPECT_EQ(first.FrameCount, 7);
  EXPECT_EQ(first.Picture.Width(), 8);
  EXPECT_TRUE(s.Element(3, 1)->Picture.Empty());  // found nowhere
  EXPECT_EQ(s.Element(3, 1)->X, 1);               // the record after the trailing block
  EXPECT_EQ(s.Element(5, 0)->Y, 6);
  EXPECT_EQ(s.Element(2, 200), nullptr);
}

TEST_F(SceneMapLoad, BattleAreasAreMadeAsAMapFirstHasThem) {
  testkit::SceneMapEntry two = Scene();
  for (int i = 0; i < 2; ++i) {
    testkit::SceneBattleAreaRecord a;
    a.AnchorX = static_cast<int16_t>(10 + i);
    a.Side = 2;
    a.Cells.assign(4, {1, 2, 3, 4});
    two.Areas.push_back(a);
  }
  LBW_SceneHandle& s = Create();
  EXPECT_TRUE(s.Areas.empty());
  EXPECT_EQ(s.NearestBattleArea(0, 0), 0);
  s.LoadSceneEntry("none", testkit::EncodeSceneMap(Scene()));
  EXPECT_TRUE(s.Areas.empty());
  s.LoadSceneEntry("two", testkit::EncodeSceneMap(two));
  ASSERT_EQ(s.AreaCount, 2);
  ASSERT_EQ(s.Areas.size(), 2u);
  EXPECT_EQ(s.Areas[1].AnchorX, 11);
  EXPECT_EQ(s.Areas[1].Cells[1][1], (std::array<uint8_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(s.NearestBattleArea(11, 0), 1);
}

TEST_F(SceneMapLoad, FewerBattleAreasAfterMoreLeaveTheRestReset) {
  testkit::SceneMapEntry seven = Scene(), three = Scene();
  for (int i = 0; i < 7; ++i) {
    testkit::SceneBattleAreaRecord a;
    a.AnchorX = static_cast<int16_t>(100 * i + 1);
    a.AnchorY = 5;
    a.PointX = 7;
    a.PointY = -8;
    a.Side = 4;
    a.Cells.assign(16, {9, 9, 9, 9});
    seven.Areas.push_back(a);
    if (i < 3) three.Areas.push_back(a);
  }
  LBW_SceneHandle& s = Create();
  s.LoadSceneEntry("seven", testkit::EncodeSceneMap(seven));
  ASSERT_EQ(s.AreaCount, 7);
  EXPECT_EQ(s.Areas[6].PointY, -8);
  EXPECT_EQ(s.Areas[6].Cells[3][3], (std::array<uint8_t, 4>{9, 9, 9, 9}));
  s.LoadSceneEntry("three", testkit::EncodeSceneMap(three));
  EXPECT_EQ(s.AreaCount, 3);
  EXPECT_EQ(s.Areas[2].AnchorX, 201);
  for (int i = 3; i <= 6; ++i) {
    const TBattleArea& a = s.Areas[static_cast<size_t>(i)];
    EXPECT_EQ(a.AnchorX, 0);
    EXPECT_EQ(a.AnchorY, 0);
    EXPECT_EQ(a.PointX, 0);
    EXPECT_EQ(a.PointY, 0);
    EXPECT_EQ(a.CellsPerSide, 4);  // kept until read again
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) EXPECT_EQ(a.Cells[r][c], (std::array<uint8_t, 4>{0, 0, 0, 1}));
  }
}

TEST_F(SceneMapLoad, LitGroundsGiveBandHeightsAndHomeGroundsMovePieces) {
  testkit::MrgWriter bg;
  bg.Add("9900", scene_test::SolidJpeg(64, 64, 10, 20, 30));
  Archive("Pic/SceneBG.mrg", bg);
  testkit::SceneMapEntry lit = Scene(16, 10, "9900");
  lit.Layers[0] = {Record("990009", 10, 100, 8, 40), Record("990107", 0, 0, 8, 40)};
  lit.Layers[2] = {Record("990150", 0, 0, 8, 40), Record("123", 0, 0, 8, 40)};
  testkit::SceneMapEntry home = Scene(16, 10, "21003");
  home.Layers[1] = {Record("2100008", 100, 100), Record("2100602", 100, 100), Record("2100603", 100, 100)};
  home.Layers[3] = {Record("2100008", 200, 50)};
  LBW_SceneHandle& s = Create();
  s.LoadSceneEntry("lit", testkit::EncodeSceneMap(lit));
  EXPECT_EQ(s.Element(2, 0)->Y, 80);
  EXPECT_EQ(s.Element(2, 0)->BandHeight, 40);
  EXPECT_EQ(s.Element(2, 1)->BandHeight, 20);
  EXPECT_EQ(s.Element(4, 0)->BandHeight, 10);
  EXPECT_EQ(s.Element(4, 1)->BandHeight, 40);
  EXPECT_EQ(s.Ground->PicWidth, 64);  // the background of that name

  s.LoadSceneEntry("home", testkit::EncodeSceneMap(home));
  EXPECT_EQ(s.Element(3, 0)->X, 40);
  EXPECT_EQ(s.Element(3, 0)->Y, 120);
  EXPECT_EQ(s.Element(3, 1)->X, 107);
  EXPECT_EQ(s.Element(3, 1)->Y, 102);
  EXPECT_EQ(s.Element(3, 2)->X, 100);
  EXPECT_EQ(s.Element(5, 0)->X, 140);
  EXPECT_EQ(s.Element(5, 0)->Y, 70);
  EXPECT_EQ(s.Ground->PicWidth, 64);  // no background "21003": the previous stays
}

TEST_F(SceneMapLoad, TheBattleSceneHalvesChangePlacesOutsideTheHeadquartersWars) {
  Maps("dat/WSG.dat", {{"g11311", Named("first")}, {"g11314", Named("second")}});
  LBW_SceneHandle& s = Create();
  s.LoadScene("g11311");
  EXPECT_EQ(s.GroundName, "second");
  CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  VH_Fight->BattleWarByte = 3;
  VH_Fight->battleMapId = 5609;
  s.LoadScene("g11311");
  EXPECT_EQ(s.GroundName, "first");
  VH_Fight->battleMapId = 5709;  // not a headquarters war
  s.LoadScene("g11311");
  EXPECT_EQ(s.GroundName, "second");
}

TEST_F(SceneMapLoad, EveryCallClearsTheSwitchFlagsAndAFailedLookupResetsOnlyTheElements) {
  testkit::MrgWriter pictures;
  pictures.Add("7", scene_test::SolidPicture(2, 2, 0x1111));
  Archive("pic/Scene2.mrg", pictures);
  testkit::SceneMapEntry m = Scene(16, 10, "g");
  m.Blocked.assign(160, 0);
  m.Blocked[17] = 1;
  m.Layers[1] = {Record("7", 1, 1)};
  testkit::SceneBattleAreaRecord area;
  area.AnchorX = 40;
  area.Side = 2;
  m.Areas = {area};
  Maps("dat/WSG.dat", {{"3000", m}});
  CreateGlobal(StageLifetime(), ControlBarState, "ControlBarState");
  LBW_SceneHandle& s = Create();
  s.LoadScene("3000");
  ControlBarState->SwitchFlags.fill(1);
  s.LoadScene("3000");  // the same scene: nothing read, the flags cleared
  EXPECT_EQ(s.EntriesRead, 1);
  EXPECT_EQ(ControlBarState->SwitchFlags, (std::array<uint8_t, 22>{}));
  EXPECT_FALSE(s.Element(3, 0)->Picture.Empty());

  ControlBarState->SwitchFlags.fill(1);
  s.LoadScene("3001");  // no such entry
  EXPECT_EQ(ControlBarState->SwitchFlags, (std::array<uint8_t, 22>{}));
  EXPECT_EQ(s.SceneName, "3000");
  EXPECT_TRUE(s.IsBlocked(1, 1));
  EXPECT_EQ(s.AreaCount, 1);
  EXPECT_EQ(s.LayerCount[1], 1);
  EXPECT_TRUE(s.Element(3, 0)->Picture.Empty());
}

TEST_F(SceneMapLoad, TheLanternItemBringsWeatherToMaps10804To10852) {
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(7));
  CreateGlobal(StageLifetime(), Role, "Role");
  LBW_SceneHandle& s = Create();
  OwnMan()->MapNo = 10830;
  SceneCtrl->WeatherOn = 0;
  s.LoadScene("10830");  // no lantern: nothing
  EXPECT_EQ(WeatherManager, nullptr);
  EXPECT_EQ(SceneCtrl->SceneWeather, 0);

  Role->Equipment[1].ItemId = 60547;
  s.LoadScene("10830");
  ASSERT_NE(WeatherManager, nullptr);
  EXPECT_EQ(WeatherManager->Kind, 1);
  EXPECT_EQ(WeatherManager->Intensity, 3);
  EXPECT_EQ(SceneCtrl->WeatherOn, 1);
  EXPECT_EQ(SceneCtrl->SceneWeather, 2);  // the flag was off

  OwnMan()->MapNo = 10900;
  s.LoadScene("10900");
  EXPECT_EQ(SceneCtrl->WeatherOn, 0);
  EXPECT_EQ(SceneCtrl->SceneWeather, 0);

  // Inside a battle the rule does not run.
  OwnMan()->MapNo = 10830;
  CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  s.LoadScene("10830");
  EXPECT_EQ(SceneCtrl->SceneWeather, 0);
}

// --- Entries that break the format ----------------------------------------------------------

namespace {

struct BrokenEntry {
  const char* what;
  std::string bytes;
  uint16_t rows, cols;
  std::array<uint16_t, 4> counts;
  int32_t areas;
};

using testkit::Le16;

std::string Header(uint16_t rows, uint16_t cols) {
  std::string h(1, '\0');
  h.append(50, '\0');
  return h + Le16(400) + Le16(300) + Le16(rows) + Le16(cols);
}

std::string ElementBytes(uint8_t tailW = 1, uint8_t tailH = 1) {
  std::string e = Le16(0) + std::string(51, '\0');
  for (int i = 0; i < 6; ++i) e += Le16(1);
  e += std::string{0, 0, static_cast<char>(tailW), static_cast<char>(tailH)};
  return e + std::string(static_cast<size_t>(tailW) * tailH, '\0');
}

std::vector<BrokenEntry> BrokenEntries() {
  std::vector<BrokenEntry> cases;
  const std::string fine = testkit::EncodeSceneMap(scene_test::Scene(16, 10));
  cases.push_back({"nothing at all", "", 0, 0, {}, 0});
  cases.push_back({"cut in the header", fine.substr(0, 40), 0, 0, {}, 0});
  cases.push_back({"cut in the grid", fine.substr(0, 59 + 3 * 4 + 1), 4, 16, {}, 0});
  {
    // 400 rows of 400 columns: 350 rows of 343 columns kept, the rest read past.
    std::string b = Header(400, 400) + std::string(400 * 51, '\0') + Le16(1) + Le16(0) + Le16(0) + Le16(0) +
                    ElementBytes() + std::string(1, '\0') + std::string(1, '\0');
    cases.push_back({"too many rows and columns", b, 350, 343, {1, 0, 0, 0}, 0});
  }
  {
    std::string b = Header(1, 8) + std::string(2, '\0') + Le16(0) + Le16(230) + Le16(0) + Le16(2);
    for (int i = 0; i < 230; ++i) b += ElementBytes(2, 3);
    b += ElementBytes() + ElementBytes() + std::string(1, '\0') + std::string(1, '\0');
    cases.push_back({"a layer of 230 elements", b, 1, 8, {0, 200, 0, 2}, 0});
  }
  {
    std::string b = Header(1, 8) + std::string(2, '\0') + std::string(8, '\0') + std::string(1, '\0') +
                    std::string(1, static_cast<char>(12));
    for (int i = 0; i < 12; ++i) b += Le16(1) + Le16(2) + Le16(3) + Le16(4) + std::string(1, '\x02') + std::string(16, '\x05');
    cases.push_back({"twelve battle areas", b, 1, 8, {}, 10});
  }
  {
    std::string b = Header(1, 8) + std::string(2, '\0') + std::string(8, '\0') + std::string(1, '\0') +
                    std::string(1, '\x01') + Le16(1) + Le16(2) + Le16(3) + Le16(4) + std::string(1, '\xFF') +
                    std::string(255 * 255 * 4, '\x07');
    cases.push_back({"an area of 255 cells a side", b, 1, 8, {}, 1});
  }
  {
    std::string b = Header(1, 8) + std::string(2, '\0') + Le16(3) + Le16(0) + Le16(0) + Le16(0) + ElementBytes() +
                    ElementBytes(200, 200).substr(0, 90);
    cases.push_back({"cut in an element's trailing block", b, 1, 8, {1, 0, 0, 0}, 0});
  }
  {
    std::string b = Header(1, 8) + std::string(2, '\0') + std::string(8, '\0') + std::string(1, '\0') +
                    std::string(1, '\x02') + Le16(1) + Le16(2) + Le16(3) + Le16(4) + std::string(1, '\x02') +
                    std::string(16, '\x05') + Le16(1) + Le16(2) + Le16(3) + Le16(4) + std::string(1, '\x03') +
                    std::string(20, '\x05');
    cases.push_back({"cut in the second area's cells", b, 1, 8, {}, 1});
  }
  return cases;
}

}  // namespace

TEST_F(SceneMapLoad, EntriesPastTheLimitsOrCutShortAreReadAsFarAsTheyFitAndLogged) {
  testing_support::ScopedProgramLogs logs;
  LBW_SceneHandle& s = Create();
  for (const BrokenEntry& c : BrokenEntries()) {
    SCOPED_TRACE(c.what);
    s.LoadSceneEntry("broken", c.bytes);
    EXPECT_EQ(s.Rows, c.rows);
    EXPECT_EQ(s.Cols, c.cols);
    EXPECT_EQ(s.LayerCount, c.counts);
    EXPECT_EQ(s.AreaCount, c.areas);
    for (const TBattleArea& a : s.Areas) EXPECT_LE(a.CellsPerSide, 251);
    EXPECT_EQ(s.Loaded, 1);
  }
  const std::string log = logs.ErrorText();
  EXPECT_NE(log.find("ends early"), std::string::npos);
  EXPECT_NE(log.find("400 x 400 cells"), std::string::npos);
  EXPECT_NE(log.find("layer 3 of 230 elements"), std::string::npos);
  EXPECT_NE(log.find("12 battle areas"), std::string::npos);
  EXPECT_NE(log.find("255 cells a side"), std::string::npos);
}

TEST_F(SceneMapLoad, AnAreaOfMoreThan251CellsKeepsItsFirst251AndTheRestOfTheEntryStaysInPlace) {
  std::string b = Header(1, 8) + std::string(2, '\0') + std::string(8, '\0') + std::string(1, '\0') +
                  std::string(1, '\x02') + Le16(1) + Le16(2) + Le16(3) + Le16(4) + std::string(1, '\xFC');
  for (int r = 0; r < 252; ++r)
    for (int c = 0; c < 252; ++c) b += std::string{static_cast<char>(r), static_cast<char>(c), 0, 0};
  b += Le16(11) + Le16(12) + Le16(13) + Le16(14) + std::string(1, '\x01') + std::string{1, 2, 3, 4};
  LBW_SceneHandle& s = Create();
  s.LoadSceneEntry("wide", b);
  ASSERT_EQ(s.AreaCount, 2);
  EXPECT_EQ(s.Areas[0].CellsPerSide, 251);
  EXPECT_EQ(s.Areas[0].Cells[250][249], (std::array<uint8_t, 4>{250, 249, 0, 0}));
  EXPECT_EQ(s.Areas[1].AnchorX, 11);
  EXPECT_EQ(s.Areas[1].Cells[0][0], (std::array<uint8_t, 4>{1, 2, 3, 4}));
}
