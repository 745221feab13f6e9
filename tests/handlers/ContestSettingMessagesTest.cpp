// The one-field settings and small notices of the contest family's second
// half (opcode 169, sub-codes 100-215) through the family's dispatch.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "battle/model/TVH_Fight.h"
#include "commands/CommandTestSupport.h"
#include "core/ByteCodecs.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "handlers/contests/ContestEventMessages.h"
#include "net/Tqo_Commute.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace contest_setting_messages_test {
namespace {

constexpr int32_t kOther = 10002, kAbsent = 55555;

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}
std::string I32(int32_t v) { return Int32ToBytes(static_cast<uint32_t>(v)); }
std::string I16(uint16_t v) { return Int16ToBytes(v); }
std::string Sub(int sub, const std::string& fields = {}) { return B({sub}) + fields; }
std::string Suit(uint16_t item, uint8_t fill) { return I16(item) + std::string(45, static_cast<char>(fill)); }

class ContestSettings : public command_test::CommandWorld {
 protected:
  ContestSettings() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    if (!ControlBarState) CreateGlobal(StageLifetime(), ControlBarState, "ControlBarState");
    Session->HiddenTitleIds.clear();
    SuitCount = 0;
    AddMan(kOther, 400, 400, "小李");
    TakeNotices();
    TakeRequests();
  }
  ~ContestSettings() override { SuitCount = 0; }
  std::vector<int> NoticeColours() {
    std::vector<int> out;
    for (const TSystemMessage& m : NoteLog->SystemMessages) out.push_back(m.Colour);
    return out;
  }
};

TEST_F(ContestSettings, UnhandledSubCodesChangeNothing) {
  for (int sub = 155; sub <= 169; ++sub) {
    OnContestEvent(Sub(sub, I32(kOther) + B({1, 2, 3, 4, 5, 6})));
    EXPECT_TRUE(TakeNotices().empty()) << sub;
    EXPECT_TRUE(TakeRequests().empty()) << sub;
  }
  for (int sub : {139, 199}) {
    OnContestEvent(Sub(sub, I32(kOther) + B({1, 2})));
    EXPECT_TRUE(TakeNotices().empty()) << sub;
    EXPECT_TRUE(TakeRequests().empty()) << sub;
  }
}

TEST_F(ContestSettings, CharacterMarksPassOverCharactersNotOnTheMap) {
  const struct {
    int sub;
    size_t mark;
  } cases[] = {{109, 0}, {187, 1}, {188, 2}};
  for (const auto& c : cases) {
    OnContestEvent(Sub(c.sub, I32(kAbsent) + B({9}) + I32(kOther) + B({13}) + B({1, 2})));
    EXPECT_EQ(ManOfId(kOther)->OverlayMarks[c.mark], 13) << c.sub;
  }
}

TEST_F(ContestSettings, WoundStatusAndSwitches) {
  OnContestEvent(Sub(110, I32(30) + I32(100) + I32(7) + B({2, 1, 5})));
  EXPECT_EQ(ControlBarState->Wound.Damage, 30);
  EXPECT_EQ(ControlBarState->Wound.MaxDamage, 100);
  EXPECT_EQ(ControlBarState->Wound.Attribute, 7);
  EXPECT_EQ(ControlBarState->Wound.State, 2);
  EXPECT_EQ(ControlForm->PetModeBytes[0], 1);
  EXPECT_EQ(ControlForm->PetModeBytes[1], 0) << "only 1 is on";
  OnContestEvent(Sub(111, B({2, 1})));
  EXPECT_EQ(ControlForm->PetModeBytes[0], 0);
  EXPECT_EQ(ControlForm->PetModeBytes[1], 1);
  // A cut message keeps what it held.
  EXPECT_THROW(OnContestEvent(Sub(110, I32(40) + I32(100))), TProtocolError);
  EXPECT_EQ(ControlBarState->Wound.Damage, 40);
  EXPECT_EQ(ControlBarState->Wound.Attribute, 7);
}

TEST_F(ContestSettings, SceneEffectEndClearsTheWaitAndNeedsAScene) {
  SceneCtrl->FightRequestPending = 1;
  OnContestEvent(Sub(113));
  EXPECT_EQ(SceneCtrl->FightRequestPending, 0);
  Tqo_SceneCtrl* kept = SceneCtrl;
  SceneCtrl = nullptr;
  OnContestEvent(Sub(113));
  SceneCtrl = kept;
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ContestSettings, ForcedFightOnlyOutsideABattle) {
  CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  OnContestEvent(Sub(115));
  EXPECT_TRUE(TakeRequests().empty());
  FreeGlobal(&VH_Fight);
  ASSERT_EQ(VH_Fight, nullptr);
  OnContestEvent(Sub(115));
  EXPECT_EQ(TakeRequests().size(), 1u);
}

TEST_F(ContestSettings, SmallStores) {
  OnContestEvent(Sub(116, I16(11) + I16(22) + I16(33)));
  EXPECT_EQ(CommandForm->PracticeSkills, (std::array<uint16_t, 3>{11, 22, 33}));
  OnContestEvent(Sub(117, B({9})));
  EXPECT_EQ(ControlBarState->EventByte, 9);
  OnContestEvent(Sub(150, I32(1234) + B({3}) + I32(77)));
  EXPECT_EQ(Role->Prestige, 1234u);
  EXPECT_EQ(Role->OfficialTitle, 3);
  EXPECT_EQ(Role->KnowledgePoints, 77);
  OnContestEvent(Sub(192, I16(500)));
  OnContestEvent(Sub(204, I16(600)));
  EXPECT_EQ(Role->TotalKillScore, 500);
  EXPECT_EQ(Role->KillScore, 600);
  Commute->ContestMode = 0;
  OnContestEvent(Sub(195));
  EXPECT_EQ(Commute->ContestMode, 1);
  std::string offerings = std::string(24, 'a') + std::string(24, 'b');
  OnContestEvent(Sub(186, offerings));
  EXPECT_EQ(Session->OfferingRecords[0], std::string(24, 'a'));
  EXPECT_EQ(Session->OfferingRecords[1], std::string(24, 'b'));
}

TEST_F(ContestSettings, BossNoticesInColourOne) {
  const struct {
    int sub;
    const char* text;
  } cases[] = {{142, "玄武施展气疗术"},   {143, "朱雀施展重生术"},   {144, "白虎施展狂怒吼"},
               {145, "青龙施展金钟铁甲"}, {146, "麒麟施展定身术"},   {147, "风怪无敌开始"},
               {148, "风怪无敌时间结束"}, {181, "妖王无敌开始"},     {182, "妖王无敌时间结束"}};
  for (const auto& c : cases) {
    OnContestEvent(Sub(c.sub));
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.text}) << c.sub;
    EXPECT_EQ(NoticeColours().back(), 1) << c.sub;
  }
}

TEST_F(ContestSettings, RemainingValidTime) {
  OnContestEvent(Sub(206, I32(100)));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"剩余有效时间 8分30秒"});
  EXPECT_THROW(OnContestEvent(Sub(206, I32(-1))), TProtocolError);
  EXPECT_TRUE(TakeNotices().empty());
  OnContestEvent(Sub(206, I32(2147483647)));
  EXPECT_EQ(TakeNotices().size(), 1u) << "computed without overflow";
}

TEST_F(ContestSettings, Signatures) {
  OnContestEvent(Sub(212, B({1, 0})));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"签注失败或没有签注"});
  OnContestEvent(Sub(212, B({1, 5})));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"签注:祥『龙』献瑞"});
  OnContestEvent(Sub(212, B({1, 13})));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ContestSettings, TitleExclusionsKeepAtMost200) {
  std::string ids;
  for (int32_t i = 1; i <= 201; ++i) ids += I32(i);
  OnContestEvent(Sub(208, ids));
  ASSERT_EQ(Session->HiddenTitleIds.size(), 200u);
  EXPECT_EQ(Session->HiddenTitleIds.back(), 200);
  Session->HiddenTitleIds.clear();
  OnContestEvent(Sub(208, I32(5) + I32(-3) + I32(6)));
  EXPECT_EQ(Session->HiddenTitleIds, (std::vector<int32_t>{5}));
}

TEST_F(ContestSettings, SuitRecordsReplaceAppendAndRefuse) {
  OnContestEvent(Sub(209, Suit(700, 1) + Suit(701, 2)));
  ASSERT_EQ(SuitCount, 2);
  OnContestEvent(Sub(209, Suit(700, 9)));
  EXPECT_EQ(SuitCount, 2);
  EXPECT_EQ(SuitTable[0][2], 9) << "the suit of the same item is replaced";
  OnContestEvent(Sub(209, Suit(702, 3) + std::string(20, 'x')));
  EXPECT_EQ(SuitCount, 3) << "the cut tail is no record";
  SuitCount = kMaxSuits;
  OnContestEvent(Sub(209, Suit(999, 4) + Suit(701, 8)));
  EXPECT_EQ(SuitCount, kMaxSuits);
  EXPECT_EQ(SuitTable[1][2], 2) << "the refusal ends the message";
}

std::string RankRecord(int place, int32_t score, const std::string& name) {
  return B({place}) + I32(score) + I16(static_cast<uint16_t>(name.size())) + name;
}

TEST_F(ContestSettings, KillScoreRankingEndsAtAPlaceOutsideItsTable) {
  OnContestEvent(Sub(214, B({3}) + RankRecord(1, 90, "甲") + RankRecord(6, 80, "乙") + RankRecord(2, 70, "丙")));
  EXPECT_EQ(Role->KillRanking[0].Value, 90);
  EXPECT_EQ(Role->KillRanking[0].Name, "甲");
  EXPECT_EQ(Role->KillRanking[1].Value, 0);
  OnContestEvent(Sub(214, B({2}) + RankRecord(2, 65536, "乙") + RankRecord(3, 5, "丙")));
  EXPECT_EQ(Role->KillRanking[1].Value, 0);
  EXPECT_EQ(Role->KillRanking[2].Value, 0);
  // A long name is cut on a whole character; a count past the records stops at the end.
  const std::string longName = "x" + std::string(20, '\xB0');
  OnContestEvent(Sub(214, B({9}) + RankRecord(4, 12, longName)));
  EXPECT_EQ(Role->KillRanking[3].Value, 12);
  EXPECT_EQ(Role->KillRanking[3].Name, "x" + std::string(14, '\xB0'));
}

TEST_F(ContestSettings, PlayerTagsCutToFifteenBytes) {
  PlayerManager->AddPlayer(kOther);
  std::string tag = B({20}) + "ab" + std::string(13, '\xB0');
  OnContestEvent(Sub(193, I32(kAbsent) + B({3}) + "zzz" + std::string(12, '\0') + I32(kOther) + tag));
  EXPECT_EQ(PlayerManager->PlayerOfId(kOther)->Tag, "ab" + std::string(12, '\xB0'));
  EXPECT_EQ(PlayerManager->ReferenceTag, "ab" + std::string(12, '\xB0'));
}

TEST_F(ContestSettings, BattleSkillSlotsUpdateOrFill) {
  auto rec = [](int32_t id, uint16_t v, int32_t a) { return I32(id) + I16(v) + I32(a); };
  OnContestEvent(Sub(194, rec(5, 1, 10) + rec(6, 2, 20)));
  OnContestEvent(Sub(194, rec(5, 3, 30) + rec(7, 4, 40) + rec(8, 5, 50)));
  const auto& s = ControlBarState->BattleSkillSlots;
  EXPECT_EQ(s[0].SkillId, 5);
  EXPECT_EQ(s[0].Value, 3);
  EXPECT_EQ(s[0].Amount, 30);
  EXPECT_EQ(s[1].SkillId, 6);
  EXPECT_EQ(s[2].SkillId, 7);
}

TEST_F(ContestSettings, MiniGameDrawKeepsItsValues) {
  SceneCtrl->MiniGameId = 0;
  OnContestEvent(Sub(180, I16(1) + I16(5) + I16(7)));
  EXPECT_EQ(ControlBarState->DrawValues, (std::array<uint16_t, 3>{1, 5, 7}));
  EXPECT_EQ(SceneCtrl->MiniGameId, 61);
}

}  // namespace
}  // namespace contest_setting_messages_test
