// The advanced-skill object's upkeep once a frame: the porter's storing,
// the practice cursor put back, the in-use reminder, the boost timers'
// end requests and the timed effects' ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageWorlds.h"
#include "core/GameTickMs.h"
#include "core/Timers.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "support/TestSupport.h"
#include "testkit/LittleEndian.h"
#include "ui/Tqo_Cursor.h"
#include "world/Tmek_HighLevelSkill.h"
#include "world/Tqo_Role.h"

namespace advanced_upkeep_test {

using testkit::Byte;
using testkit::Le16;
using Skill = Tmek_HighLevelSkill;

constexpr uint16_t kLog = 44201, kStone = 44301;

class AdvancedUpkeepTest : public handler_test::BagStageWorld {
 protected:
  AdvancedUpkeepTest() {
    CreateGlobal(ProgramLifetime(), Cursor, "Cursor");
    CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    Named({kLog, 20, 0, 0, 1}, "木头");
    Named({kStone, 20, 0, 0, 1}, "石头");
    TakeQueued();
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (size_t i = seen_; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    seen_ = NoteLog->SystemMessages.size();
    return out;
  }
  // The requests queued since the last call, opcode first.
  std::vector<std::string> Sent() { return TakeQueued(); }
  void HoldMany(uint16_t id, int32_t slots) {
    for (int32_t i = 0; i < slots; ++i) Hold(id);
  }
  uint32_t Now() const { return GameClockMs(); }
  Skill& S() { return *mek_HighLevelSkill; }

 private:
  size_t seen_ = 0;
};

TEST_F(AdvancedUpkeepTest, ThePorterStoresFiftyOfEachMaterialThatFillsFiftySlotsAfterMoreThanFiveSeconds) {
  HoldMany(kLog, 50);
  HoldMany(kStone, 49);
  S().PorterEntries[0] = {kLog, 0x0102, 3};
  S().PorterEntries[1] = {kStone, 0x0405, 6};
  S().PorterStorage = 1;
  S().PorterValue = static_cast<int32_t>(Now());
  Advance(5000);
  S().Tick();
  EXPECT_TRUE(Sent().empty()) << "exactly 5000 ms is not yet due";
  Advance(1);
  S().Tick();
  const std::vector<std::string> bank = Sent();
  ASSERT_EQ(bank.size(), 1u) << "49 slots of stone are not stored";
  EXPECT_EQ(static_cast<uint8_t>(bank[0][0]), 0x22);
  EXPECT_EQ(bank[0].substr(1, 8), Byte(0) + Le16(kLog) + Le16(0x0102) + Byte(3) + Le16(50));
  EXPECT_EQ(Notices(), std::vector<std::string>{"脚夫正在帮你存放东西"});
  EXPECT_EQ(static_cast<uint32_t>(S().PorterValue), Now());

  // The strong box's way; the bags still hold 50 logs (the server takes
  // them), so they are stored again five seconds later.
  S().PorterStorage = 2;
  Advance(5001);
  S().Tick();
  const std::vector<std::string> box = Sent();
  ASSERT_EQ(box.size(), 1u);
  EXPECT_EQ(box[0], std::string("\x99\x25", 2) + Le16(kLog) + Le16(0x0102) + Byte(3) + Le16(50));
}

TEST_F(AdvancedUpkeepTest, AStoppedPorterAndAnIdleObjectSendNothing) {
  HoldMany(kLog, 50);
  S().PorterEntries[0] = {kLog, 1, 1};
  Advance(600000);
  for (int i = 0; i < 3; ++i) S().Tick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notices().empty());
}

TEST_F(AdvancedUpkeepTest, WithoutAPracticeThePracticeCursorIsPutBack) {
  Cursor->SetKind(88);
  Cursor->SetActionMode(true);
  R().WorkActivity = 2;
  S().Tick();
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(R().WorkActivity, 0);

  // Another cursor stays, and so does the practice cursor while a practice runs.
  Cursor->SetKind(63);
  S().Tick();
  EXPECT_EQ(Cursor->Kind, 63);
  Cursor->SetKind(88);
  S().WorkStart = Now();
  S().Tick();
  EXPECT_EQ(Cursor->Kind, 88);
}

TEST_F(AdvancedUpkeepTest, TheInUseReminderRepeatsEveryTenMinutes) {
  S().BuffName = "进阶斧头";
  S().BuffActive = static_cast<int32_t>(Now());
  Advance(600000);
  S().Tick();
  EXPECT_TRUE(Notices().empty());
  Advance(1);
  S().Tick();
  EXPECT_EQ(Notices(), std::vector<std::string>{"进阶斧头 使用中"});
  EXPECT_EQ(static_cast<uint32_t>(S().BuffActive), Now());
  Advance(600000);
  S().Tick();
  EXPECT_TRUE(Notices().empty());
}

TEST_F(AdvancedUpkeepTest, ABoostTimerAsksForItsEndAtMostOnceASecondUntilTheServerEndsIt) {
  S().BoostTimers[1] = Now();
  Advance(1199999);
  S().Tick();
  EXPECT_TRUE(Sent().empty());
  Advance(1);
  S().Tick();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9E\x4A\x02\x02", 4)});
  // Fifty frames in the next second ask nothing more.
  for (int i = 0; i < 49; ++i) {
    Advance(20);
    S().Tick();
  }
  EXPECT_TRUE(Sent().empty());
  Advance(20);
  S().Tick();
  EXPECT_EQ(Sent().size(), 1u) << "the end message never came: the request repeats";
  EXPECT_NE(S().BoostTimers[1], 0u) << "only the server's end message clears the timer";
  S().BoostTimers[1] = 0;
  Advance(5000);
  S().Tick();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(AdvancedUpkeepTest, EffectsEndAfterTheirDurationsWithTheirRequestsAndNotices) {
  struct Case {
    int entry;
    uint32_t duration;
    bool request;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {1, 7200000, true, {"自修加倍丹药效结束"}}, {2, 600000, true, {"海洋之心药效结束"}},
      {6, 180000, true, {"正露丸药效结束"}},      {10, 300000, true, {"炽阳扭转丹药效结束"}},
      {12, 43200000, true, {"无敌幸运之星药效结束"}}, {14, 600000, false, {}},
      {15, 600000, false, {}},                   {16, 1200000, false, {""}},
      {17, 1200000, false, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    S().StartPill(c.entry - 1, 28254, 0x0304, 5, static_cast<int32_t>(Now()));
    Advance(c.duration - 1);
    S().Tick();
    EXPECT_TRUE(S().PillActive(c.entry - 1));
    EXPECT_TRUE(Sent().empty());
    Advance(1);
    S().Tick();
    EXPECT_FALSE(S().PillActive(c.entry - 1));
    EXPECT_EQ(S().Pills[static_cast<size_t>(c.entry - 1)].ItemId, 0);
    EXPECT_EQ(S().Pills[static_cast<size_t>(c.entry - 1)].Serial, 0);
    EXPECT_EQ(S().Pills[static_cast<size_t>(c.entry - 1)].Key, 0);
    const std::vector<std::string> sent = Sent();
    if (c.request)
      EXPECT_EQ(sent, std::vector<std::string>{std::string("\x9E\x50", 2) + Byte(static_cast<uint8_t>(c.entry)) +
                                               Byte(2) + std::string(5, '\0')});
    else
      EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Notices(), c.notices);
  }
}

TEST_F(AdvancedUpkeepTest, EffectSixEndsOnTheCallWhileThePorterWaitsForMoreThanFiveSeconds) {
  HoldMany(kLog, 50);
  S().PorterEntries[0] = {kLog, 1, 1};
  S().PorterValue = static_cast<int32_t>(Now());
  S().StartPill(5, 28254, 1, 1, static_cast<int32_t>(Now()) - 175000);
  Advance(5000);
  S().Tick();
  EXPECT_FALSE(S().PillActive(5));
  EXPECT_EQ(Notices(), std::vector<std::string>{"正露丸药效结束"});
}

TEST_F(AdvancedUpkeepTest, EffectThirteenEndsByTheLocalDateTimeNotTheGameClock) {
  clock->SetWallTime({2024, 3, 9, 8, 5, 7, 42});
  const int64_t wall = NowMs64();
  S().StartPill(12, 28311, 1, 1, static_cast<int32_t>(Now()));
  S().EffectExpiry = wall + 60000;
  // Twelve hours of game clock do not end it while the calendar stands still.
  Advance(43200000);
  clock->SetWallTime({2024, 3, 9, 8, 5, 7, 42});
  ASSERT_EQ(NowMs64(), wall);
  S().Tick();
  EXPECT_TRUE(S().PillActive(12));
  // The calendar passing the expiry ends it, with no request.
  clock->SetWallTime({2024, 3, 9, 8, 6, 7, 42});
  S().Tick();
  EXPECT_TRUE(S().PillActive(12)) << "exactly at the expiry it still works";
  clock->SetWallTime({2024, 3, 9, 8, 6, 7, 43});
  S().Tick();
  EXPECT_FALSE(S().PillActive(12));
  EXPECT_EQ(S().EffectExpiry, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{"自修加倍丹(大)药效结束"});
}

TEST_F(AdvancedUpkeepTest, TheSceneUpdateRunsTheUpkeepInTheWorldModes) {
  S().StartPill(5, 28254, 1, 1, static_cast<int32_t>(Now()));
  Advance(180000);
  SceneCtrl->SceneMode = 0;
  SceneCtrl->Update();
  EXPECT_FALSE(S().PillActive(5));
}

}  // namespace advanced_upkeep_test
