// The advanced-skill object's upkeep once a frame: the porter's storing,
// the practice cursor put back, the in-use reminder, the boost timers'
// end requests and the timed effects' ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageWorlds.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "core/Timers.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "support/TestSupport.h"
#include "testkit/LittleEndian.h"
#include "ui/Tqo_Cursor.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "ui/Tqo_Editor.h"
#include "world/role/Tqo_Role.h"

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

// --- The server's starts and ends (land-and-houses family) --------------------------------

constexpr uint8_t kLand = 188;
std::string Land(uint8_t sub, const std::string& fields) { return Byte(sub) + fields; }

TEST_F(AdvancedUpkeepTest, TheItemInUseStartsTheReminderAndItemZeroClearsItSilently) {
  OnLandAndHouse(Land(55, Le16(kLog)));
  EXPECT_EQ(S().BuffName, "木头");
  EXPECT_EQ(static_cast<uint32_t>(S().BuffActive), Now());
  EXPECT_EQ(Notices(), std::vector<std::string>{"木头 使用中"});
  OnLandAndHouse(Land(55, Le16(0)));
  EXPECT_EQ(S().BuffName, "");
  EXPECT_EQ(S().BuffActive, 0);
  EXPECT_TRUE(Notices().empty());
  EXPECT_THROW(OnLandAndHouse(Land(55, Byte(1))), TProtocolError);
}

TEST_F(AdvancedUpkeepTest, ABoostStartsAndEndsItsTimerAndItsDefenceTotal) {
  S().RecomputeBonuses();
  const std::array<int32_t, 10> before = S().Totals;
  OnLandAndHouse(Land(91, Byte(2) + Byte(1)));
  EXPECT_EQ(S().BoostTimers[1], Now());
  EXPECT_EQ(S().Totals[3], before[3] + 200);
  EXPECT_EQ(Notices(), std::vector<std::string>{"月痕丹药效开始 月防加200"});
  OnLandAndHouse(Land(91, Byte(2) + Byte(1)));
  EXPECT_EQ(S().Totals[3], before[3] + 200) << "a repeated start counts once";
  Notices();
  Advance(1200000);
  S().Tick();
  EXPECT_EQ(Sent().size(), 1u);
  OnLandAndHouse(Land(91, Byte(2) + Byte(2)));
  EXPECT_EQ(S().BoostTimers[1], 0u);
  EXPECT_EQ(S().Totals, before);
  EXPECT_EQ(Notices(), std::vector<std::string>{"月痕丹药效结束"});
  Advance(5000);
  S().Tick();
  EXPECT_TRUE(Sent().empty());

  OnLandAndHouse(Land(91, Byte(4) + Byte(1)));
  EXPECT_EQ(S().Totals[Tmek_HighLevelSkill::kIceDefence], before[Tmek_HighLevelSkill::kIceDefence] + 200);
  EXPECT_EQ(S().Totals[3], before[3]) << "the ice boost raises the ice defence only";
  OnLandAndHouse(Land(91, Byte(4) + Byte(0)));
  EXPECT_EQ(S().Totals, before);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"寒冰丹药效开始 冰防加200", "寒冰丹药效结束"}));

  for (uint8_t bad : {0, 5}) EXPECT_THROW(OnLandAndHouse(Land(91, Byte(bad) + Byte(1))), TProtocolError);
  EXPECT_EQ(S().Totals, before);
}

TEST_F(AdvancedUpkeepTest, TheFourHeartsExcludeOneAnotherAndOtherEffectsRunOn) {
  OnLandAndHouse(Land(95, Byte(2) + Byte(1)));
  OnLandAndHouse(Land(95, Byte(6) + Byte(1)));
  EXPECT_TRUE(S().PillActive(1));
  EXPECT_TRUE(S().PillActive(5));
  OnLandAndHouse(Land(95, Byte(3) + Byte(1)));
  EXPECT_FALSE(S().PillActive(1));
  EXPECT_TRUE(S().PillActive(2));
  EXPECT_TRUE(S().PillActive(5));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"海洋之心药效开始", "正露丸药效开始", "圣洁之心药效开始"}));
  S().Pills[5].ItemId = 28254;
  OnLandAndHouse(Land(95, Byte(6) + Byte(2)));
  EXPECT_FALSE(S().PillActive(5));
  EXPECT_EQ(S().Pills[5].ItemId, 0);
  OnLandAndHouse(Land(95, Byte(14) + Byte(2)));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"正露丸药效结束", "无极武卷结束使用"}));
  for (uint8_t bad : {0, 18}) EXPECT_THROW(OnLandAndHouse(Land(95, Byte(bad) + Byte(1))), TProtocolError);
  EXPECT_THROW(OnLandAndHouse(Land(95, Byte(3))), TProtocolError);
}

TEST_F(AdvancedUpkeepTest, TheAuthorisedNamesAskForANameOrListThem) {
  if (!Dru_Form) CreateGlobal(StageLifetime(), Dru_Form, "Dru_Form");
  auto answer = [](const std::string& text) {
    ASSERT_NE(Dru_TextInputForm, nullptr);
    Dru_TextInputForm->Editor->Text = text;
    Dru_TextInputForm->Confirm();
  };
  const std::string two = Byte(3) + "Ann" + Byte(3) + "Bob";
  S().ExpressKind = 1;
  OnLandAndHouse(Land(53, two));
  EXPECT_EQ(S().AuthorisedNames[1], "Bob");
  EXPECT_EQ(S().AuthorisedNames[2], "");
  ASSERT_NE(Dru_TextInputForm, nullptr);
  EXPECT_EQ(Dru_TextInputForm->Kind, TDru_TextInputForm::kHouseNames);
  EXPECT_EQ(Dru_TextInputForm->Prompt, "请输入对方姓名(授权)");
  // The question suggests the names just stored.
  EXPECT_EQ(Dru_TextInputForm->Suggestions, (std::vector<std::string>{"Ann", "Bob"}));
  answer("Cid");
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x9E\x2B\x01" "Cid"});
  EXPECT_EQ(Dru_TextInputForm, nullptr);

  std::string five;
  for (const char* n : {"A1", "B2", "C3", "D4", "E5"}) five += Byte(2) + n;
  S().ExpressKind = 1;
  OnLandAndHouse(Land(53, five));
  EXPECT_EQ(Notices(), std::vector<std::string>{"授权人数已达上限"});
  EXPECT_EQ(Dru_TextInputForm, nullptr) << "no question with five names";

  S().ExpressKind = 2;
  OnLandAndHouse(Land(53, five));
  ASSERT_NE(Dru_TextInputForm, nullptr);
  EXPECT_EQ(Dru_TextInputForm->Prompt, "请输入对方姓名(取消授权)");
  // A question still open is not asked again.
  Dru_TextInputForm->Prompt = "open";
  OnLandAndHouse(Land(53, five));
  EXPECT_EQ(Dru_TextInputForm->Prompt, "open");
  answer("C3");
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x9E\x2B\x02" "C3"});

  S().ExpressKind = 3;
  OnLandAndHouse(Land(53, two));
  EXPECT_EQ(Dru_Form->Title, "授权名单");
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"Ann", "Bob", "", "", ""}));

  // A sixth name or a cut name changes nothing.
  EXPECT_THROW(OnLandAndHouse(Land(53, five + Byte(1) + "F")), TProtocolError);
  EXPECT_THROW(OnLandAndHouse(Land(53, Byte(5) + "Ann")), TProtocolError);
  EXPECT_EQ(S().AuthorisedNames[0], "Ann");
}

}  // namespace advanced_upkeep_test
