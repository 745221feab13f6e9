// The advanced work: its start, continue and stop steps, the results and
// records of message 189, the reach, energy and tier rules, a spare tool
// from bag 3, the 8-second step of the work cursor and the stop by a press
// on the map.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "StageWorlds.h"
#include "core/ProtocolError.h"
#include "handlers/FeatureMessages.h"
#include "handlers/lifeskills/ResourceAreaMessages.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "core/Lifetime.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/ScreenInput.h"
#include "ui/Tqo_MenuHandler.h"
#include "support/BagWorld.h"
#include "support/TestSupport.h"
#include "testkit/LittleEndian.h"
#include "ui/Tqo_Cursor.h"
#include "world/map/TMapClick.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

namespace advanced_work_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;
using Skill = Tmek_HighLevelSkill;

constexpr uint16_t kLog = 44201;
constexpr uint16_t kAxe = 45251, kRod = 45211, kPick = 45204;
constexpr uint8_t kLumbering = 1, kFishing = 2, kMining = 3, kNoToolZone = 4;
constexpr uint8_t kResourceArea = 189;

// A work result's fields: item, amount, grade, kind, level, experience.
std::string Result(uint16_t item, uint8_t amount, uint8_t grade, uint8_t kind, uint8_t level, int32_t exp) {
  return Le16(item) + Byte(amount) + Byte(grade) + Byte(kind) + Byte(level) + Le32(static_cast<uint32_t>(exp));
}
std::string Record(uint8_t grade, uint8_t kind, uint16_t level, int32_t exp) {
  return Byte(grade) + Byte(kind) + Le16(level) + Le32(static_cast<uint32_t>(exp));
}
// The work step's fields after the sequence number: action, zone kind,
// zone id, tool, slot word, slot byte.
std::string Step(uint8_t action, uint8_t kind, uint16_t zone, uint16_t tool, uint16_t word, uint8_t byte) {
  return Byte(action) + Byte(kind) + Le16(zone) + Le16(tool) + Le16(word) + Byte(byte);
}

class AdvancedWorkTest : public handler_test::BagStageWorld {
 protected:
  AdvancedWorkTest() {
    CreateGlobal(ProgramLifetime(), Cursor, "Cursor");
    CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
    CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    SceneCtrl->InstallAdvancedWorkStep();
    Named({kLog, 20, 0, 0, 1}, "木头");
    Named({kAxe, '#', 0, 100, 1}, "进阶斧头");
    TakeQueued();
  }
  // The notices since the last ForgetNotices.
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (size_t i = seen_; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    return out;
  }
  void ForgetNotices() { seen_ = NoteLog->SystemMessages.size(); }
  // The work steps sent since the last call, without opcode, sub-code,
  // sequence and check.
  std::vector<std::string> Steps() {
    std::vector<std::string> out;
    for (const std::string& r : TakeQueued()) {
      if (r.size() < 2 || static_cast<uint8_t>(r[0]) != 0xA0 || r[1] != 0x04) continue;
      EXPECT_EQ(r.size(), 16u);
      out.push_back(r.substr(6, 9));
    }
    return out;
  }
  void HoldTool(uint16_t tool, int16_t word, uint8_t byte) {
    R().AdvancedToolId = tool;
    R().AdvancedToolExtra = word;
    R().AdvancedToolKey = byte;
  }
  // The own character at (x, y) on the map, the view at its origin.
  void OwnAt(int32_t x, int32_t y) {
    qo_Mans->MyRole->SetX(x);
    qo_Mans->MyRole->SetY(y);
    MapCtrl->ViewLeft = 0;
    MapCtrl->ViewTop = 0;
  }
  void Energy(uint16_t essence, uint8_t strength, uint8_t constitution) {
    R().Essence = essence;
    R().ArmStrength = strength;
    R().Constitution = constitution;
  }
  Skill& S() { return *mek_HighLevelSkill; }

 private:
  size_t seen_ = 0;
};

TEST_F(AdvancedWorkTest, AStartMarksTheCharacterBusyUnlessTheZoneIsWorkedWithoutATool) {
  S().StartWork(kNoToolZone, 0x0102, 0, 0, 0);
  EXPECT_EQ(Steps(), std::vector<std::string>{Step(1, kNoToolZone, 0x0102, 0, 0, 0)});
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(R().WorkActivity, 0);

  S().StartWork(kLumbering, 0x0304, kAxe, 0x0506, 7);
  EXPECT_EQ(Steps(), std::vector<std::string>{Step(1, kLumbering, 0x0304, kAxe, 0x0506, 7)});
  EXPECT_EQ(Notices(), std::vector<std::string>{"工作中... 自动做进阶技能启动"});
  EXPECT_EQ(R().WorkActivity, 2);
  EXPECT_EQ(S().WorkKind, kLumbering);
  EXPECT_EQ(S().WorkZone, 0x0304);

  S().ContinueWork(kLumbering, 0x0304, kAxe, 0x0506, 7);
  EXPECT_EQ(Steps(), std::vector<std::string>{Step(2, kLumbering, 0x0304, kAxe, 0x0506, 7)});
}

TEST_F(AdvancedWorkTest, AStopEndsTheWorkOnTheClientAndTellsTheServer) {
  S().SetState(Skill::kWorking);
  S().RaisedSlot = 3;
  S().PractisedRecord = 2;
  Cursor->SetKind(63);
  Cursor->ToolClick = 1;
  SceneCtrl->ActionRunning = 1;
  R().WorkActivity = 2;
  S().StopWork(kMining, 9, kPick, 4, 5);
  EXPECT_EQ(Steps(), std::vector<std::string>{Step(3, kMining, 9, kPick, 4, 5)});
  EXPECT_EQ(S().State, Skill::kIdle);
  EXPECT_EQ(S().RaisedSlot, 0);
  EXPECT_EQ(S().PractisedRecord, 0);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(Cursor->ToolClick, 0);
  EXPECT_EQ(SceneCtrl->ActionRunning, 0);
  EXPECT_EQ(R().WorkActivity, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"工作结束"});
}

TEST_F(AdvancedWorkTest, TheReachFollowsTheToolInHand) {
  OwnAt(1000, 1000);
  struct Case {
    uint16_t tool;
    int32_t dx, dy;
    bool inside;
  } cases[] = {
      {0, 5000, 5000, true},                              // no tool: any distance
      {kAxe, 80, 80, true},    {kAxe, 80, 81, false},     // 12800 exactly, then beyond
      {kPick, 113, 0, true},   {kPick, 114, 0, false},
      {kAxe, 141, 10, false},                              // 20000
      {kRod, 141, 10, true},   {kRod, 180, 0, true},     {kRod, 180, 1, false},  // 32400
      {kLog, 181, 0, true},    {kLog, 182, 0, false},     // another item: 32800
  };
  for (const Case& c : cases) {
    HoldTool(c.tool, 0, 0);
    EXPECT_EQ(S().InWorkRange(1000 - c.dx, 1000 - c.dy), c.inside) << c.tool << " " << c.dx << " " << c.dy;
  }
  EXPECT_EQ(Skill::WorkReach(kAxe), 12800);
  EXPECT_EQ(Skill::WorkReach(kRod), 32400);
  // The squared distance does not overflow far off the map.
  HoldTool(kRod, 0, 0);
  EXPECT_FALSE(S().InWorkRange(-2000000000, -2000000000));
}

TEST_F(AdvancedWorkTest, ToolsSuitTheirZoneKindOnly) {
  for (uint16_t axe : {45251, 45302, 45354}) EXPECT_TRUE(Skill::MatchesWorkKind(axe, kLumbering));
  for (uint16_t rod : {45211, 45266, 45318}) EXPECT_TRUE(Skill::MatchesWorkKind(rod, kFishing));
  for (uint16_t pick : {45204, 45259, 45311}) EXPECT_TRUE(Skill::MatchesWorkKind(pick, kMining));
  EXPECT_FALSE(Skill::MatchesWorkKind(kAxe, kFishing));
  EXPECT_FALSE(Skill::MatchesWorkKind(kRod, kMining));
  EXPECT_FALSE(Skill::MatchesWorkKind(kPick, kNoToolZone));
  EXPECT_FALSE(Skill::MatchesWorkKind(0, kNoToolZone));
  EXPECT_FALSE(Skill::MatchesWorkKind(kLog, kLumbering));
}

TEST_F(AdvancedWorkTest, TheEnergyBoundFallsWithStrengthAndConstitution) {
  struct Case {
    uint16_t essence;
    uint8_t strength, constitution;
    bool enough;
  } cases[] = {
      {28, 8, 8, true}, {27, 8, 8, false}, {30, 0, 0, true}, {29, 0, 7, false},
      {0, 120, 120, true}, {0, 255, 255, true}, {0, 100, 100, false},
  };
  for (const Case& c : cases) {
    Energy(c.essence, c.strength, c.constitution);
    EXPECT_EQ(Skill::HasWorkEnergy(), c.enough) << c.essence << " " << int(c.strength) << " " << int(c.constitution);
  }
}

TEST_F(AdvancedWorkTest, TiersAndTheSkillTestsReadTheFirstRecordOfTheKindAndGrade) {
  const std::pair<int32_t, int32_t> tiers[] = {{0, 0},  {1, 1},   {4, 1},   {5, 2},   {29, 6},  {30, 7},
                                               {95, 28}, {96, 29}, {99, 29}, {100, 30}, {101, 29}, {-3, 0}};
  for (const auto& [level, tier] : tiers) EXPECT_EQ(Skill::WorkTier(level), tier) << level;

  R().SecondTierSkills[2] = {1, 9, 25, 0};
  EXPECT_TRUE(Skill::FindWorkSkillEntry(6, 9, 1));
  R().SecondTierSkills[2].Level = 24;
  EXPECT_FALSE(Skill::FindWorkSkillEntry(6, 9, 1));
  EXPECT_TRUE(Skill::FindWorkSkillEntry(5, 9, 1));
  EXPECT_FALSE(Skill::FindWorkSkillEntry(1, 9, 2));  // no such record
  // Only the first record of the kind and grade counts.
  R().SecondTierSkills[5] = {1, 9, 100, 0};
  EXPECT_FALSE(Skill::FindWorkSkillEntry(6, 9, 1));
  EXPECT_EQ(Skill::FindAdvancedRecord(9, 1), &R().SecondTierSkills[2]);
  R().SecondTierSkills[2].Level = 0;
  EXPECT_FALSE(Skill::FindWorkSkillEntry(0, 9, 1));

  R().SecondTierSkills = {};
  R().SecondTierSkills[7] = {2, 7, 40, 0};
  struct Case {
    int32_t code, kind, level;
    bool has;
  } cases[] = {
      {22, 7, 40, true}, {22, 7, 41, false}, {21, 7, 10, false}, {23, 7, 10, false}, {20, 7, 40, true},
      {24, 7, 1, true},  {2, 7, 40, true},   {1, 7, 40, false},  {22, 3, 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Skill::HasSkillLevel(c.code, c.kind, c.level), c.has) << c.code << " " << c.level;
}

TEST_F(AdvancedWorkTest, TwoResultsForOneRecordLeaveItTheLastResultRecordBothTimes) {
  R().SecondTierSkills[0] = {1, 6, 3, 10};
  R().SecondTierSkills[4] = {1, 1, 3, 10};
  R().SecondTierSkills[9] = {1, 1, 50, 900};  // a later record of the same kind and grade
  S().WorkKind = kLumbering;
  Advance(500);
  OnResourceArea(Byte(6) + Result(kLog, 2, 1, 1, 4, 55));
  EXPECT_EQ(S().RaisedSlot, 5);
  EXPECT_EQ(S().RaisedTime, GameClockMs());
  EXPECT_EQ(R().SecondTierSkills[4].Level, 4);
  EXPECT_EQ(R().SecondTierSkills[4].Experience, 55);
  Advance(8000);
  OnResourceArea(Byte(6) + Result(kLog, 0, 1, 1, 4, 70));
  EXPECT_EQ(S().RaisedSlot, 5);
  EXPECT_EQ(S().RaisedTime, GameClockMs());
  EXPECT_EQ(R().SecondTierSkills[4].Experience, 70);
  EXPECT_EQ(R().SecondTierSkills[9].Level, 50);
  EXPECT_EQ(R().SecondTierSkills[0].Level, 3);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"得到 木头", "好硬的木头,手都长水泡了..."}));
  EXPECT_TRUE(R().CheckItemCount(kLog, 0, 2));
  EXPECT_FALSE(R().CheckItemCount(kLog, 0, 3));
  EXPECT_EQ(S().State, Skill::kIdle);  // results never change the state
}

TEST_F(AdvancedWorkTest, AResultWithoutARecordStillShowsItsNoticeAndAddsTheItem) {
  S().WorkKind = kFishing;
  OnResourceArea(Byte(6) + Result(kLog, 3, 2, 10, 9, 99));
  EXPECT_EQ(Notices(), std::vector<std::string>{"得到 木头"});
  EXPECT_TRUE(R().CheckItemCount(kLog, 0, 3));
  EXPECT_EQ(S().RaisedSlot, 0);
  for (const TAdvancedRecord& r : R().SecondTierSkills) EXPECT_EQ(r.Kind, 0);
}

TEST_F(AdvancedWorkTest, NothingGainedTellsTheWorkKindsFailure) {
  const std::pair<uint8_t, std::vector<std::string>> cases[] = {
      {kLumbering, {"好硬的木头,手都长水泡了..."}},
      {kFishing, {"鱼都不吃饵,等到快睡着..."}},
      {kMining, {"好难挖,手都长水泡了..."}},
      {kNoToolZone, {}},
  };
  for (const auto& [kind, shown] : cases) {
    ForgetNotices();
    S().WorkKind = kind;
    OnResourceArea(Byte(6) + Result(kLog, 0, 1, 1, 1, 1));
    EXPECT_EQ(Notices(), shown) << int(kind);
  }
  EXPECT_FALSE(R().CheckItemCount(kLog, 0, 1));
}

TEST_F(AdvancedWorkTest, AResultShorterThanItsTenBytesIsDroppedWhole) {
  R().SecondTierSkills[0] = {1, 1, 3, 10};
  S().WorkKind = kLumbering;
  const std::string whole = Byte(6) + Result(kLog, 2, 1, 1, 4, 55);
  EXPECT_THROW(OnResourceArea(whole.substr(0, whole.size() - 1)), TProtocolError);
  EXPECT_THROW(OnResourceArea(Byte(6)), TProtocolError);
  EXPECT_TRUE(Notices().empty());
  EXPECT_FALSE(R().CheckItemCount(kLog, 0, 1));
  EXPECT_EQ(R().SecondTierSkills[0].Level, 3);
  EXPECT_EQ(S().RaisedSlot, 0);
  // Bytes past the ten are not read.
  OnResourceArea(whole + "xyz");
  EXPECT_EQ(R().SecondTierSkills[0].Level, 4);
}

TEST_F(AdvancedWorkTest, TheGainedItemsNameIsCutTo69BytesOnACharacterBoundary) {
  // 40 double-byte characters: byte 69 is a lead byte, which goes with its
  // trail byte; one ASCII letter before them makes the 69 bytes whole.
  std::string chars;
  for (int i = 0; i < 40; ++i) chars += "\xC4\xBE";
  for (const std::string& name : {chars, "A" + chars}) {
    ForgetNotices();
    Named({kLog, 20, 0, 0, 1}, name);
    OnResourceArea(Byte(6) + Result(kLog, 1, 0, 0, 0, 0));
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_EQ(Notices()[0], "得到 " + name.substr(0, name.size() == 80 ? 68 : 69));
  }
}

TEST_F(AdvancedWorkTest, TheRecordsMessageFillsTheSixteenRecordsInOrder) {
  R().SecondTierSkills[10] = {3, 3, 3, 3};
  OnResourceArea(Byte(4) + Record(1, 1, 30, 500) + Record(0, 10, 7, -1));
  EXPECT_EQ(R().SecondTierSkills[0].Grade, 1);
  EXPECT_EQ(R().SecondTierSkills[0].Kind, 1);
  EXPECT_EQ(R().SecondTierSkills[0].Level, 30);
  EXPECT_EQ(R().SecondTierSkills[0].Experience, 500);
  EXPECT_EQ(R().SecondTierSkills[1].Kind, 10);
  EXPECT_EQ(R().SecondTierSkills[1].Experience, -1);
  EXPECT_EQ(R().SecondTierSkills[10].Kind, 0);  // past the records received
  // More than 16 keep the first 16.
  std::string many = Byte(4);
  for (int i = 0; i < 18; ++i) many += Record(1, static_cast<uint8_t>(i % 11 + 1), static_cast<uint16_t>(i), i);
  OnResourceArea(many);
  EXPECT_EQ(R().SecondTierSkills[15].Level, 15);
  // A record cut short drops the message.
  EXPECT_THROW(OnResourceArea(Byte(4) + Record(2, 2, 2, 2) + "\x01\x02"), TProtocolError);
  EXPECT_EQ(R().SecondTierSkills[0].Level, 0);
  EXPECT_EQ(R().SecondTierSkills[15].Level, 15);
}

TEST_F(AdvancedWorkTest, ASpareToolIsTheFirstBagThreeSlotHoldingIt) {
  uint16_t word = 0;
  uint8_t byte = 0;
  EXPECT_FALSE(Skill::SelectBagTool(kAxe, word, byte));
  Named({kPick, '#', 0, 100, 1}, "进阶铁镐");
  Hold(kPick, 1, 9);
  Hold(kAxe, 1, 77);
  Hold(kAxe, 1, 88);
  const int32_t first = SlotOf(3, kAxe);
  ASSERT_GE(first, 0);
  R().Bags[3].Slots[static_cast<size_t>(first)].Extra = 0x0A0B;
  ASSERT_TRUE(Skill::SelectBagTool(kAxe, word, byte));
  EXPECT_EQ(word, 0x0A0B);
  EXPECT_EQ(byte, 77);
  EXPECT_EQ(R().AdvancedToolId, kAxe);
  EXPECT_EQ(R().AdvancedToolExtra, 0x0A0B);
  EXPECT_EQ(R().AdvancedToolKey, byte);
}

TEST_F(AdvancedWorkTest, EveryEightSecondsTheWorkGoesOnWhileTheEnergyLasts) {
  HoldTool(kAxe, 0x0506, 7);
  S().SetState(Skill::kWorking);
  S().WorkKind = kLumbering;
  S().WorkZone = 0x0304;
  Cursor->SetKind(63);
  Cursor->ToolClick = 1;
  SceneCtrl->ActionStartTime = GameClockMs();
  SceneCtrl->ActionRunning = 1;
  Energy(100, 0, 0);
  Advance(8000);
  SceneCtrl->Update();
  EXPECT_TRUE(Steps().empty());  // not yet: more than 8000 ms
  Advance(1);
  SceneCtrl->Update();
  EXPECT_EQ(Steps(), std::vector<std::string>{Step(2, kLumbering, 0x0304, kAxe, 0x0506, 7)});
  EXPECT_EQ(SceneCtrl->ActionStartTime, GameClockMs());
  EXPECT_EQ(SceneCtrl->ActionRunning, 1);
  EXPECT_EQ(Cursor->Kind, 63);

  // Too little 精 at the next step: the work stops.
  Energy(27, 8, 8);
  Advance(8001);
  SceneCtrl->Update();
  EXPECT_EQ(Steps(), std::vector<std::string>{Step(3, kLumbering, 0x0304, kAxe, 0x0506, 7)});
  EXPECT_EQ(Notices(), (std::vector<std::string>{"工作结束", "(精力不足)好..累..喔...."}));
  EXPECT_EQ(S().State, Skill::kIdle);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(Cursor->ToolClick, 0);
  EXPECT_EQ(SceneCtrl->ActionRunning, 0);
}

TEST_F(AdvancedWorkTest, APressOnTheMapStopsTheWorkInSceneModeZero) {
  HoldTool(kRod, 3, 4);
  S().WorkKind = kFishing;
  S().WorkZone = 12;
  // The window manager hands the map its presses.
  if (!MenuHandler) CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
  TMapClick click;
  // The player is in the game: the map takes presses.
  StageCtrl->CurrentStage = Tqo_StageCtrl::kGameStage;
  testing_support::ScopedMapPresses presses;
  // Idle: nothing to stop.
  testing_support::ClickMapPoint(10, 10, platform::mbRight);
  EXPECT_TRUE(Steps().empty());
  // Another scene mode: the work goes on.
  S().SetState(Skill::kWorking);
  SceneCtrl->SceneMode = 1;
  testing_support::ClickMapPoint(10, 10, platform::mbRight);
  EXPECT_TRUE(Steps().empty());
  EXPECT_EQ(S().State, Skill::kWorking);
  // A press that a map object takes does not stop it.
  SceneCtrl->SceneMode = 0;
  click.ObjectClick = [](uint8_t, uint8_t, TPoint) { return true; };
  testing_support::ClickMapPoint(10, 10, platform::mbRight);
  EXPECT_TRUE(Steps().empty());
  click.ObjectClick = nullptr;
  // The work cursor's left press beside the objects: the cursor's own
  // click finds no object and leaves the press to the map.
  Cursor->SetKind(63);
  SceneCtrl->ActionRunning = 1;
  testing_support::ClickMapPoint(10, 10);
  EXPECT_EQ(Steps(), std::vector<std::string>{Step(3, kFishing, 12, kRod, 3, 4)});
  EXPECT_EQ(S().State, Skill::kIdle);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(SceneCtrl->ActionRunning, 0);
}

TEST_F(AdvancedWorkTest, TheSeaBasesBaseLevelsSetTheBonusLevelsAndTheTotals) {
  OnSeaZoneBase(Byte(6) + Byte(1) + Byte(2) + Byte(9) + Byte(5) + Byte(4) + Byte(3));
  EXPECT_EQ(mek_HighLevelSkill->BaseBonusLevels, (std::array<uint8_t, 4>{2, 0, 0, 3}));
  EXPECT_EQ(mek_HighLevelSkill->Totals[Skill::SeriesDefence(1)], 200);
  EXPECT_EQ(mek_HighLevelSkill->Totals[Skill::kIceDefence], 150);
  // Sub-codes 1-5 are the sea headquarters' own (handlers/housing/SeaZoneMessages.h).
  OnSeaZoneBase(Byte(7) + Byte(2) + Byte(7));
  OnSeaZoneBase("");
  EXPECT_EQ(mek_HighLevelSkill->BaseBonusLevels[1], 0) << "another sub-code";
  FreeGlobal(&mek_HighLevelSkill);
  OnSeaZoneBase(Byte(6) + Byte(1) + Byte(2));  // no object: nothing
}

}  // namespace advanced_work_test
