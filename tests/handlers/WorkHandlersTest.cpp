// The work messages' handlers: results and failures by work kind, spots
// exhausted with and without the stop message, farm plots bounded to 1-20,
// the advanced tool's new key or its breaking (a spare of the same id goes
// on working), the tool-use failure and the notices cut on whole
// characters.
#include <gtest/gtest.h>

#include <cstring>

#include "StageWorlds.h"
#include "handlers/WorldMessages.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_Work.h"
#include "session/TNoteLog.h"
#include "support/BagWorld.h"
#include "support/TestSupport.h"
#include "testkit/LittleEndian.h"
#include "ui/Tqo_Cursor.h"
#include "windows/assistant/TForm3.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"

namespace {

using character_test::kOwnId;

constexpr uint16_t kLog = 30600;
constexpr uint16_t kAdvancedAxe = 45204;

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;
// Item, count, life-skill index, level, experience.
std::string Result(uint16_t item, uint8_t count, uint8_t skill, uint8_t level, uint32_t exp) {
  return Le16(item) + Byte(count) + Byte(skill) + Byte(level) + Le32(exp);
}

class WorkHandlersTest : public handler_test::BagStageWorld {
 protected:
  WorkHandlersTest() {
    CreateGlobal(ProgramLifetime(), Cursor, "Cursor");
    CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
    CreateGlobal(StageLifetime(), Zil_Work, "Zil_Work");
    CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    CreateGlobal(StageLifetime(), Form3, "Form3");
    Named({kLog, 20, 0, 0, 1}, "木头");
    Named({kAdvancedAxe, '#', 0, 100, 1}, "进阶斧头");
    TakeQueued();
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    return out;
  }
  // Gathering requests ([5A]) sent since the last call.
  size_t Stops() {
    size_t n = 0;
    for (const std::string& r : TakeQueued())
      if (r.size() > 5 && static_cast<uint8_t>(r[0]) == 0x5A && r[5] == 3) ++n;
    return n;
  }
  TZil_Work& W() { return *Zil_Work; }
};

TEST_F(WorkHandlersTest, ResultsForTheIgnoredWeaponsChangeNothingAtAll) {
  for (uint16_t item : {11180, 12183, 13109, 14095, 15123, 18124}) {
    OnWorkResult(Result(item, 1, 2, 9, 500));
    OnWorkResult(Result(item, 0, 2, 9, 500));
  }
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(R().WorkSkills[2].Level, 0);
  EXPECT_EQ(R().WorkSkills[2].Exp, 0);
}

TEST_F(WorkHandlersTest, ASuccessHandsOutTheYieldAndAFailureNamesTheWorkAndStillSetsTheSkill) {
  OnWorkResult(Result(kLog, 2, 1, 3, 40));
  EXPECT_EQ(Notices().back(), "得到 木头");
  EXPECT_TRUE(R().CheckItemCount(kLog, 0, 2));
  const struct {
    uint8_t kind, subMode;
    const char* notice;
  } cases[] = {{1, 0, "好硬的木头,手都长水泡了..."}, {2, 0, "鱼都不吃饵,等到快睡着..."},
               {3, 0, "好难挖,手都长水泡了..."},     {4, 4, "采集种子失败"},
               {4, 0, "耕种失败"},                    {0, 0, "工作失败"}};
  uint8_t level = 10;
  for (const auto& c : cases) {
    W().WorkKind = c.kind;
    Cursor->FarmingSubMode = c.subMode;
    ++level;
    OnWorkResult(Result(kLog, 0, 2, level, 77u + level));
    EXPECT_EQ(Notices().back(), c.notice) << int(c.kind);
    EXPECT_EQ(R().WorkSkills[2].Level, level) << int(c.kind);
    EXPECT_EQ(R().WorkSkills[2].Exp, 77 + level) << int(c.kind);
  }
  EXPECT_TRUE(R().CheckItemCount(kLog, 2, 2)) << "failures add nothing";
  // The assistant counts the failures of its synthesis only.
  EXPECT_EQ(Form3->FailureCount, 0);
  Form3->SynthesisItem = 28001;
  W().WorkKind = 0;
  OnWorkResult(Result(kLog, 0, 2, 1, 1));
  OnWorkResult(Result(kLog, 0, 2, 1, 1));
  EXPECT_EQ(Form3->FailureCount, 2);
  EXPECT_EQ(Form3->FailureText, "失败：2");
}

TEST_F(WorkHandlersTest, AnExhaustedSpotStopsTheWorkWithTheStopMessageOnlyInTheSpotsMessage) {
  // Opcode 109: marker and work state cleared, no stop message.
  Zil_Draw->WorkTargeting = true;
  R().WorkActivity = 5;
  OnWorkSpotGroups(Byte(1) + Byte(1) + Byte(4) + Byte(0));
  EXPECT_FALSE(Zil_Draw->WorkTargeting);
  EXPECT_EQ(R().WorkActivity, 0);
  EXPECT_EQ(Stops(), 0u);
  // Opcode 101: the same and the stop message.
  Zil_Draw->WorkTargeting = true;
  R().WorkActivity = 5;
  OnWorkSpots(Byte(1) + Byte(5) + Le32(1) + Byte(1) + Byte(6) + Le32(0));
  EXPECT_EQ(W().SpotState(1, 5), 1);
  EXPECT_FALSE(Zil_Draw->WorkTargeting);
  EXPECT_EQ(R().WorkActivity, 0);
  EXPECT_EQ(Stops(), 1u);
}

TEST_F(WorkHandlersTest, ANumberOutsideItsTableEndsTheMessageAndKeepsWhatWasApplied) {
  // A spot value above 65535 and a spot past its table end the spots.
  OnWorkSpots(Byte(1) + Byte(5) + Le32(1) + Byte(1) + Byte(6) + Le32(65536) + Byte(1) + Byte(7) + Le32(1));
  EXPECT_EQ(W().SpotState(1, 5), 1);
  EXPECT_EQ(W().SpotState(1, 7), 0);
  OnWorkSpotGroups(Byte(1) + Byte(3) + Byte(8) + Byte(1) + Byte(58) + Byte(1) + Byte(9) + Byte(1));
  EXPECT_EQ(W().SpotState(1, 8), 1);
  EXPECT_EQ(W().SpotState(1, 9), 0);
  // Plots: 103 stops at plot 25; 108 with 21 records changes plots 1-20.
  OnFarmPlotUse(Byte(3) + Byte(1) + Byte(25) + Byte(1) + Byte(4) + Byte(1));
  EXPECT_EQ(W().Plot(3)->Stage, 1);
  EXPECT_EQ(W().Plot(4)->Stage, 0);
  std::string plots;
  for (int n = 1; n <= 21; ++n) plots += Byte(2) + Le16(44200 + n) + Byte(n);
  OnFarmPlots(plots);
  for (int n = 1; n <= 20; ++n) {
    EXPECT_EQ(W().Plot(n)->Seed, 44200 + n) << n;
    EXPECT_EQ(W().Plot(n)->GrowthMs, 1000u * n) << n;
  }
  // 102 for plot 21 changes nothing.
  OnSowResult(Le32(kOwnId) + Byte(21) + Le16(44203) + Byte(1));
  EXPECT_TRUE(Notices().empty());
}

TEST_F(WorkHandlersTest, ANewKeyFollowsTheToolWhileABrokenAdvancedToolGoesOnWithASpare) {
  Hold(kAdvancedAxe, 5, 100, Tqo_Role::kUsableBag3);
  Hold(kAdvancedAxe, 6, 100);
  R().AdvancedToolId = kAdvancedAxe;
  R().AdvancedToolExtra = 5;
  R().AdvancedToolKey = 100;
  OnAdvancedSkillWork(Le16(kAdvancedAxe) + Le16(5) + Byte(100) + Byte(99));
  EXPECT_EQ(R().AdvancedToolKey, 99);
  EXPECT_EQ(R().Bags[3].Slots[SlotOf(3, kAdvancedAxe)].Key, 99);
  // Broken: the spare becomes the tool and the work goes on, no stop.
  R().Bags[3].Slots[SlotOf(3, kAdvancedAxe)].State = Tqo_Role::kUsableBag3;
  mek_HighLevelSkill->WorkKind = 2;
  mek_HighLevelSkill->WorkZone = 0x0312;
  OnAdvancedSkillWork(Le16(kAdvancedAxe) + Le16(5) + Byte(99) + Byte(0));
  EXPECT_EQ(Notices().front(), "进阶斧头 坏掉了!");
  EXPECT_EQ(Notices().back(), "工作中... 自动做进阶技能启动");
  EXPECT_EQ(R().AdvancedToolExtra, 6);
  EXPECT_EQ(Cursor->Kind, 63);
  EXPECT_EQ(mek_HighLevelSkill->Running, 1);
  // The restart tells the server: a start step of the same kind and zone
  // with the spare tool (id, extra, key), and no stop.
  const std::vector<std::string> sent = TakeQueued();
  const std::string start = Byte(1) + Byte(2) + Le16(0x0312) + Le16(kAdvancedAxe) + Le16(6) + Byte(100);
  size_t starts = 0, stops = 0;
  for (const std::string& r : sent) {
    if (r.size() > 5 && static_cast<uint8_t>(r[0]) == 0x5A && r[5] == 3) ++stops;
    if (r.size() != 2 + 4 + start.size() + 1 || static_cast<uint8_t>(r[0]) != 0xA0 || r[1] != 0x04) continue;
    ++starts;
    EXPECT_EQ(r.substr(6, start.size()), start);
  }
  EXPECT_EQ(starts, 1u);
  EXPECT_EQ(stops, 0u);
  // The last one breaks: the work ends.
  OnAdvancedSkillWork(Le16(kAdvancedAxe) + Le16(6) + Byte(100) + Byte(0));
  EXPECT_EQ(SlotOf(3, kAdvancedAxe), -1);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(R().WorkActivity, 0);
  EXPECT_EQ(mek_HighLevelSkill->State, 1);
  EXPECT_EQ(mek_HighLevelSkill->Running, 0);
}

TEST_F(WorkHandlersTest, NoticesAreCutOnWholeCharacters) {
  // "得到 " (5 bytes) + "A" + 33 double-byte characters: the 69th byte is
  // the lead byte of the 32nd character, which goes with its trail.
  std::string name = "A";
  for (int i = 0; i < 33; ++i) name += "木";
  Named({kLog, 20, 0, 0, 1}, name);
  OnWorkResult(Result(kLog, 1, 1, 1, 1));
  EXPECT_EQ(Notices().back(), "得到 " + name.substr(0, 63));
  OnToolUse(Le16(1) + Le16(2) + Byte(0) + Byte(2));
  EXPECT_EQ(Notices().back(), "使用工具失败");
  const size_t n = Notices().size();
  OnToolUse(Le16(1) + Le16(2) + Byte(0) + Byte(1));
  EXPECT_EQ(Notices().size(), n);
}

TEST_F(WorkHandlersTest, TheSowingResultCarriesPlotSeedAndResultWithoutAGap) {
  constexpr uint16_t kSeed = 44203;
  Named({kSeed, 5, 0, 0, 1}, "麦种");
  // Own id, plot 3, the seed, result 1: sown.
  OnSowResult(Le32(kOwnId) + Byte(3) + Le16(kSeed) + Byte(1));
  EXPECT_EQ(W().Plot(3)->Seed, kSeed);
  EXPECT_EQ(W().Plot(3)->Owner, kOwnId);
  EXPECT_EQ(Notices().back(), "种下麦种");
  // A failure carries a 32-bit value more, not read.
  OnSowResult(Le32(kOwnId) + Byte(4) + Le16(kSeed) + Byte(2) + Le32(77));
  EXPECT_EQ(Notices().back(), "播种失败!");
  EXPECT_EQ(W().Plot(4)->Seed, 0);
  // The experience follows the level directly.
  OnWorkResult(Le16(kLog) + Byte(0) + Byte(3) + Byte(12) + Le32(0x01020304));
  EXPECT_EQ(R().WorkSkills[3].Level, 12);
  EXPECT_EQ(R().WorkSkills[3].Exp, 0x01020304);
}

}  // namespace
