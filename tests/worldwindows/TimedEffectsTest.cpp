// The timed effects on the own character (slots, countdown, use conditions
// and state flags), the move-map table of the assistant and the synchronised
// exchange and bracket lists.
#include <gtest/gtest.h>

#include <string>

#include "WindowWorlds.h"
#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "platform/headless/HeadlessHost.h"
#include "session/TNoteLog.h"
#include "support/RoleWorld.h"
#include "text/SystemLocale.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/role/TEffectManager.h"
#include "world/role/TEffectTBManager.h"
#include "world/TPlugIn_Common.h"
#include "world/role/TRole_SyncInfo.h"

using role_test::BlockWriter;

namespace {

class TimedEffects : public window_test::RoleWindowWorld {
 protected:
  TimedEffects() {
    CreateGlobal(ProgramLifetime(), EffectTBManager, "EffectTBManager");
    CreateGlobal(ProgramLifetime(), EffectManager, "EffectManager");
    dir.Write("Effect.dat", testkit::EffectFile({
                                {5, 300, "online", "CheckPlayTime:10;CheckPlayTimeLowTo:200", "", "", "", ""},
                                {6, 301, "unknown", "Unknown:3", "", "", "", ""},
                                {7, 302, "plain", "AddMaxLife:5", "", "", "", ""},
                                {8, 303, "low", "CheckPlayTimeLowTo:0;CheckPlayTime:0", "", "", "", ""},
                            }));
    EXPECT_TRUE(EffectTBManager->Load(dir.File("Effect.dat")));
  }
  int32_t Add(int32_t id, int64_t remaining = 60000) {
    return EffectManager->AddOrReplace(id, 1, remaining, 2, 3, 4, 5, 6, nullptr);
  }
  // The notices since the last call.
  std::vector<std::string> NoticeTexts() {
    std::vector<std::string> out;
    for (size_t i = seen_; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    seen_ = NoteLog->SystemMessages.size();
    return out;
  }
  size_t seen_ = 0;
  TEffectManager& M() { return *EffectManager; }
};

TEST_F(TimedEffects, SetKeepsTheValuesAndLooksTheRecordUp) {
  EXPECT_EQ(Add(5, 9000), 1);
  TEffectOperator* slot = M().SlotAt(1);
  EXPECT_EQ(slot->EffectId, 5);
  EXPECT_EQ(slot->Mark, 1);
  EXPECT_EQ(slot->Remaining, 9000);
  EXPECT_EQ(slot->ValueB, 2);
  EXPECT_EQ(slot->ValueA, 3);
  EXPECT_EQ(slot->Extra, 6);  // the last of the three further values
  EXPECT_TRUE(slot->Active);
  EXPECT_EQ(slot->Record, EffectTBManager->FindById(5));
  TEffectState state;
  slot->CopyState(state);
  EXPECT_EQ(state.Remaining, 9000);
  EXPECT_EQ(state.EffectId, 5);
  EXPECT_EQ(state.Extra, 6);
  // A record given is taken as it is.
  EXPECT_EQ(M().AddOrReplace(9, 0, 1, 0, 0, 0, 0, 0, EffectTBManager->FindById(7)), 2);
  EXPECT_EQ(M().SlotAt(2)->Record, EffectTBManager->FindById(7));
  EXPECT_EQ(M().FindByEffectType(302), M().SlotAt(2));
  EXPECT_EQ(M().FindByEffectType(0), nullptr);
  EXPECT_EQ(M().FindByEffectType(999), nullptr);
}

TEST_F(TimedEffects, OneIdTakesOneSlotAndFiftySlotsAreTheLimit) {
  EXPECT_EQ(Add(0), 0);
  EXPECT_EQ(M().Count(), 0);
  EXPECT_EQ(Add(5), 1);
  EXPECT_EQ(Add(5, 100), 1);
  EXPECT_EQ(M().Count(), 1);
  EXPECT_EQ(M().SlotAt(1)->Remaining, 100);
  for (int32_t id = 100; id < 149; ++id) EXPECT_EQ(Add(id), id - 98);
  EXPECT_EQ(M().Count(), 50);
  EXPECT_EQ(Add(999), 0);
  EXPECT_EQ(M().IndexOf(999), nullptr);
  // A freed slot is reused before anything else; Count stays.
  EXPECT_TRUE(M().Remove(120));
  EXPECT_FALSE(M().Remove(120));
  EXPECT_EQ(M().Count(), 50);
  EXPECT_EQ(Add(999), 22);
  EXPECT_EQ(M().IndexOf(999)->SlotNo, 22);
  EXPECT_EQ(M().IndexOf(0), nullptr);
}

TEST_F(TimedEffects, CountdownRunsOnceASecondAndPassesOverFreeSlots) {
  Add(1, 1000);
  Add(2, 1500);
  Add(3, 3000);
  clock->Advance(1000);
  M().Tick();
  EXPECT_EQ(M().SlotAt(1)->EffectId, 0);  // exactly 1000 ms: freed by the first step
  EXPECT_EQ(M().SlotAt(2)->Remaining, 500);
  EXPECT_EQ(M().SlotAt(3)->Remaining, 2000);
  clock->Advance(999);
  M().Tick();
  EXPECT_EQ(M().SlotAt(2)->Remaining, 500);  // less than a second: nothing
  clock->Advance(1);
  M().Tick();
  EXPECT_EQ(M().SlotAt(2)->EffectId, 0);  // 1500 ms survives one step, not two
  // Slot 3 still counts down after slot 1 has expired.
  EXPECT_EQ(M().SlotAt(3)->Remaining, 1000);
  EXPECT_EQ(M().Count(), 3);
  // A free slot counts nothing down.
  M().SlotAt(1)->CountDown(5000);
  EXPECT_EQ(M().SlotAt(1)->Remaining, 0);
  EXPECT_EQ(M().SlotAt(1)->EffectId, 0);
}

TEST_F(TimedEffects, OnlineTimeConditions) {
  const TEffectRecord* online = EffectTBManager->FindById(5);
  ASSERT_NE(online, nullptr);
  EXPECT_EQ(online->ListKind(0, 0), 27);
  EXPECT_EQ(online->ListValue(0, 0), 10);
  EXPECT_EQ(online->ListKind(0, 1), 28);
  EXPECT_EQ(online->ListValue(0, 1), 200);
  struct Row {
    int32_t counter;
    bool passes;
    const char* notice;
  } rows[] = {
      {479, false, "上线时间不足，需要10小时"},
      {480, true, nullptr},
      {9600, true, nullptr},
      {9601, false, "上线时间高于200小时,不可使用"},
  };
  for (const Row& row : rows) {
    Session->OnlineCounter = row.counter;
    EXPECT_EQ(M().CheckUseConditions(online), row.passes) << row.counter;
    std::vector<std::string> notices = NoticeTexts();
    if (row.notice) {
      EXPECT_EQ(notices, std::vector<std::string>{row.notice}) << row.counter;
      EXPECT_EQ(NoteLog->SystemMessages.back().Colour, 0);
    } else {
      EXPECT_TRUE(notices.empty()) << row.counter;
    }
  }
  // A name not in the list fails without a notice; other kinds and nil pass.
  EXPECT_FALSE(M().CheckUseConditions(EffectTBManager->FindById(6)));
  EXPECT_TRUE(M().CheckUseConditions(EffectTBManager->FindById(7)));
  EXPECT_TRUE(M().CheckUseConditions(nullptr));
  EXPECT_TRUE(M().CheckUseConditions(EffectTBManager->FindById(8)));  // values 0 always pass
  EXPECT_TRUE(NoticeTexts().empty());
  M().ShowConditionFailure(27, 0);
  M().ShowConditionFailure(28, -1);
  M().ShowConditionFailure(5, 3);
  EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"上线时间不足", "上线时间过高"}));
}

TEST_F(TimedEffects, StateFlagsNeedBitZeroOfTheFlagsByte) {
  M().SetStateFlags(2, 0xFF);
  EXPECT_EQ(R().StateFlags, 0u);
  M().SetStateFlags(3, 0x80000004u);
  EXPECT_EQ(R().StateFlags, 0x80000004u);
  EXPECT_TRUE(M().TestStateFlag(1, 2));
  EXPECT_TRUE(M().TestStateFlag(1, 31));
  EXPECT_FALSE(M().TestStateFlag(1, 3));
  EXPECT_FALSE(M().TestStateFlag(0, 2));
  EXPECT_FALSE(M().TestStateFlag(1, 32));
}

// --- The move-map table -------------------------------------------------------------------------

std::string MoveMapRecord(uint8_t kind, int32_t value, const std::string& text, int32_t a, int32_t b, int32_t c) {
  BlockWriter w(kMoveMapRecordSize);
  w.U8(0, kind).I32(1, value).U8(5, static_cast<uint8_t>(text.size()));
  for (size_t i = 0; i < text.size(); ++i) w.U8(6 + i, static_cast<uint8_t>(text[i]));
  w.I32(261, a).I32(265, b).I32(269, c).U8(413, 0x5A);
  return w.Bytes();
}

TEST(MoveMapTable, LoadKeepsWholeRecordsAndLocalizesTheTexts) {
  testing_support::TempDir dir;
  testing_support::ScopedProgramLogs logs;
  testing_support::ResetHeadlessHost();
  std::string body = MoveMapRecord(1, 1000, "长安", 10, 20, 30) + MoveMapRecord(2, 1300, "", -1, 0, 7);
  dir.Write("m.dat", BlockWriter(4).I32(0, 2).Bytes() + body);
  TPlugIn_Common table;
  EXPECT_TRUE(table.Load(dir.File("m.dat")));
  ASSERT_EQ(table.Count(), 2u);
  EXPECT_EQ(table.RecordAt(0)->Kind(), 1);
  EXPECT_EQ(table.RecordAt(0)->Value(), 1000);
  EXPECT_EQ(table.RecordAt(0)->Text(), "长安");
  EXPECT_EQ(table.RecordAt(0)->ValueAt(2), 30);
  EXPECT_EQ(table.RecordAt(1)->ValueAt(0), -1);
  EXPECT_EQ(table.RecordAt(1)->Bytes[413], 0x5A);
  EXPECT_EQ(table.RecordAt(2), nullptr);
  // Shown on a traditional locale: the text is converted.
  SetSimplifiedLocale(false);
  EXPECT_TRUE(table.Load(dir.File("m.dat")));
  EXPECT_EQ(table.RecordAt(0)->Text(), LocalizeText("长安"));
  SetSimplifiedLocale(true);
  // A missing file: the notice and an empty table.
  EXPECT_TRUE(table.Load(dir.File("none.dat")));
  EXPECT_EQ(table.Count(), 0u);
  ASSERT_EQ(platform::headless().MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::headless().MessageBoxes()[0].text, "PlugIn_MoveMap.dat Not Found");
}

TEST(MoveMapTable, ACountTheFileCannotHoldIsADamagedFile) {
  testing_support::TempDir dir;
  testing_support::ResetHeadlessHost();
  const std::string body = MoveMapRecord(1, 0, "a", 1, 2, 3) + MoveMapRecord(0, 0, "b", 1, 2, 3);
  struct Case {
    const char* what;
    std::string file;
    size_t records;
    bool damaged;
  } cases[] = {
      {"count 0", BlockWriter(4).I32(0, 0).Bytes(), 0, false},
      {"count 0 with records after it", BlockWriter(4).I32(0, 0).Bytes() + body, 0, false},
      {"exact", BlockWriter(4).I32(0, 2).Bytes() + body, 2, false},
      {"fewer than held", BlockWriter(4).I32(0, 1).Bytes() + body, 1, false},
      {"one beyond", BlockWriter(4).I32(0, 3).Bytes() + body + "xx", 0, true},
      {"negative", BlockWriter(4).I32(0, -1).Bytes() + body, 0, true},
      {"huge", BlockWriter(4).I32(0, 0x7FFFFFFF).Bytes() + body, 0, true},
      {"no count", std::string("\x01\x00", 2), 0, true},
      {"empty", std::string(), 0, true},
  };
  for (const Case& c : cases) {
    testing_support::ScopedProgramLogs logs;
    testing_support::ResetHeadlessHost();
    dir.Write("m.dat", c.file);
    TPlugIn_Common table;
    EXPECT_TRUE(table.Load(dir.File("m.dat"))) << c.what;
    EXPECT_EQ(table.Count(), c.records) << c.what;
    EXPECT_EQ(platform::headless().MessageBoxes().size(), c.damaged ? 1u : 0u) << c.what;
    EXPECT_EQ(logs.ErrorText().find("damaged move-map table") != std::string::npos, c.damaged) << c.what;
  }
}

// --- The synchronised lists ---------------------------------------------------------------------

std::string W16(uint16_t v) { return BlockWriter(2).U16(0, v).Bytes(); }
std::string Name(const std::string& s) { return W16(static_cast<uint16_t>(s.size())) + s; }

TEST(SyncLists, ExchangeListIsReplacedWholeOrNotAtAll) {
  TRole_SyncInfo info;
  info.Reset();
  info.ReadExchangeList(W16(2) + W16(100) + W16(5) + W16(200) + W16(7));
  EXPECT_EQ(info.ExchangeReady, 1);
  EXPECT_EQ(SyncListCount(), 2);
  EXPECT_EQ(ExchangeList[1].ItemId, 200);
  EXPECT_EQ(ExchangeList[1].Points, 7);
  TRole_SyncInfo other;
  EXPECT_THROW(other.ReadExchangeList(W16(3) + W16(1) + W16(1)), TProtocolError);
  EXPECT_EQ(other.ExchangeReady, 0);
  EXPECT_EQ(SyncListCount(), 2);
  info.ReadExchangeList(W16(0));
  EXPECT_EQ(SyncListCount(), 0);
}

TEST(SyncLists, BracketsCutTheirNamesTo30Bytes) {
  TRole_SyncInfo info;
  std::string longName(40, 'a');
  std::string message = std::string(1, '\x02') + Name(longName) + W16(1) + Name("s1") + W16(2) + W16(1) + W16(2) +
                        W16(3) + W16(4) + Name("b") + W16(0);
  info.ReadBrackets(message);
  EXPECT_EQ(info.BracketsReady, 1);
  ASSERT_EQ(BracketList.size(), 2u);
  EXPECT_EQ(BracketList[0].BracketName, std::string(30, 'a'));
  ASSERT_EQ(BracketList[0].Series.size(), 1u);
  EXPECT_EQ(BracketList[0].Series[0].SeriesName, "s1");
  EXPECT_EQ(BracketList[0].Series[0].Entries[1], std::make_pair(uint16_t{3}, uint16_t{4}));
  EXPECT_EQ(BracketList[1].BracketName, "b");
  // A series count beyond the message is a protocol error; the list stays.
  TRole_SyncInfo other;
  EXPECT_THROW(other.ReadBrackets(std::string(1, '\x01') + Name("x") + W16(5)), TProtocolError);
  EXPECT_EQ(other.BracketsReady, 0);
  EXPECT_EQ(BracketList.size(), 2u);
  BracketList.clear();
  ExchangeList.clear();
}

TEST(SyncLists, TheTwoRequests) {
  TNetCommon_Write out;
  TRole_SyncInfo::BuildRequest1(out);
  EXPECT_EQ(out.GetData(), std::string("\xC1\x06\x01", 3));
  TRole_SyncInfo::BuildRequest2(out);
  EXPECT_EQ(out.GetData(), std::string("\xC1\x06\x02", 3));
}

}  // namespace
