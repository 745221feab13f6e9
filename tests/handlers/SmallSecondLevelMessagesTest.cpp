// The small second-level handlers: opcode 190's NPC-sect, work-bonus and
// inlay parts, opcode 50's school-skill states, the service chat (199),
// the two sparring answers, the confession answer and the look-piece hook
// of the slowing item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "commands/CommandTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "handlers/SmallSecondLevelMessages.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "shell/Tqo_StageCtrl.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace small_second_level_test {
namespace {

using command_test::kOwnId;

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}
std::string Int32(int32_t v) { return Int32ToBytes(static_cast<uint32_t>(v)); }

class SmallSecondLevel : public command_test::CommandWorld {
 protected:
  SmallSecondLevel() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    if (!mek_HighLevelSkill) CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    if (!ProgramSettings) CreateGlobal(ProgramLifetime(), ProgramSettings, "ProgramSettings");
    if (!CommandPanelState) CreateGlobal(StageLifetime(), CommandPanelState, "CommandPanelState");
    TakeRequests();
    TakeNotices();
  }
  // A battle whose own fighter (side A, slot 0) has the id, and a second
  // side-A fighter 7001 "Bo".
  void Battle() {
    if (!VH) CreateGlobal(StageLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
    VH_Fight->countA = 2;
    VH_Fight->sideA[0].inUse = 1;
    VH_Fight->sideA[0].fighterId = kOwnId;
    VH_Fight->sideA[0].name = "Me";
    VH_Fight->sideA[1].inUse = 1;
    VH_Fight->sideA[1].fighterId = 7001;
    VH_Fight->sideA[1].name = "Bo";
  }
  Human& OwnFighter() { return VH_Fight->sideA[0]; }
  std::string Spar(int sub, int32_t id, int answer) {
    return Request("[9B " + std::string(sub == 21 ? "15" : "18") + "] + int32 " + std::to_string(id) + " + uint8 " +
                   std::to_string(answer));
  }
  std::string CardSpar(int32_t id, int answer) {
    return Request("[C1 07 02] + int32 " + std::to_string(id) + " + uint8 " + std::to_string(answer));
  }
};

TEST_F(SmallSecondLevel, TheWorkBonusEndingsByTheirSubCodes) {
  struct Case {
    uint8_t sub;
    const char* notice;
    bool bread, water, doubled;  // what stays set afterwards
  } cases[] = {
      {24, "你的熟练度加倍加成状态 已经结束了", true, true, false},
      {26, "你的熟练度加倍加成状态 已经结束了", true, true, false},
      {29, "你的熟练度加倍加成状态 已经结束了", true, true, false},
      {27, "法国面包饱食度时效已过", false, true, true},
      {28, "矿泉水饮水度时效已过", true, false, true},
  };
  for (const Case& c : cases) {
    mek_HighLevelSkill->FoodKept = mek_HighLevelSkill->DrinkKept = mek_HighLevelSkill->DoubleProficiency = 1;
    OnWorkBonusEnded(c.sub);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice}) << int(c.sub);
    EXPECT_EQ(mek_HighLevelSkill->FoodKept != 0, c.bread) << int(c.sub);
    EXPECT_EQ(mek_HighLevelSkill->DrinkKept != 0, c.water) << int(c.sub);
    EXPECT_EQ(mek_HighLevelSkill->DoubleProficiency != 0, c.doubled) << int(c.sub);
  }
}

TEST_F(SmallSecondLevel, TheLifelongNpcSectIsSetClearedAndRefused) {
  OnNpcSectSet(20, "\x02");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"设定终身NPC门派失败"});
  EXPECT_EQ(Role->LifetimeDisciple, 0);
  OnNpcSectSet(20, "");
  EXPECT_TRUE(TakeNotices().empty());
  OnNpcSectSet(20, "\x01");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"设定终身NPC门派成功"});
  EXPECT_EQ(Role->LifetimeDisciple, 1);
  OnNpcSectSet(52, "");
  EXPECT_EQ(Role->LifetimeDisciple, 0);
  OnNpcSectSet(21, "");
  EXPECT_EQ(Role->LifetimeDisciple, 1);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(SmallSecondLevel, AnInlayIsReadWholeBeforeTheItemComesBack) {
  EXPECT_THROW(OnInlayDone(Bytes({0x10, 0x27, 0x01, 0x00})), TProtocolError);
  EXPECT_TRUE(TakeNotices().empty());
  OnInlayDone(Bytes({0x10, 0x27, 0x01, 0x00, 0x03}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"武防镶嵌成功"});
}

TEST_F(SmallSecondLevel, SchoolSkillStatesOfABattle) {
  Battle();
  OnBattleSchoolSkill(Bytes({3, 9}));
  EXPECT_EQ(OwnFighter().sectSkillSetting, 9);
  // 4: id, a byte passed over, the value.
  OnBattleSchoolSkill(Bytes({4}) + Int32(7001) + Bytes({0xEE, 12}));
  EXPECT_EQ(VH_Fight->sideA[1].sectSkillTimer.value, 12);
  EXPECT_EQ(VH_Fight->sideA[1].sectSkillTimer.running, 1);
  EXPECT_EQ(VH_Fight->sideA[1].sectSkillTimer.start, GameClockMs());
  // 5 for an id not in the battle shows nothing.
  OnBattleSchoolSkill(Bytes({5}) + Int32(9999));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(VH_Fight->sideA[1].sectSkillTimer.running, 1);
  OnBattleSchoolSkill(Bytes({5}) + Int32(7001));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"Bo门派技能结束"});
  EXPECT_EQ(VH_Fight->sideA[1].sectSkillTimer.running, 0);
  OwnFighter().sectCharging = 1;
  OnBattleSchoolSkill(Bytes({6}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"门技自动集气(停止)"});
  EXPECT_EQ(OwnFighter().sectCharging, 0);
  // A cut id ends the message before anything changes.
  EXPECT_THROW(OnBattleSchoolSkill(Bytes({4, 1, 2})), TProtocolError);
}

TEST_F(SmallSecondLevel, TheThreeHundredSecondStateGivesTheActionValueBack) {
  Battle();
  OwnFighter().gaugeInterval = 37;
  OnBattleSchoolSkill(Bytes({7}));
  EXPECT_EQ(OwnFighter().gaugeInterval, 1);
  EXPECT_EQ(Role->BattleStateOn, 1);
  EXPECT_EQ(Role->BattleStateTimer.Running, 1);
  EXPECT_EQ(Role->BattleStateTimer.Seconds, 300);
  OnBattleSchoolSkill(Bytes({8}));
  EXPECT_EQ(OwnFighter().gaugeInterval, 37);
  EXPECT_EQ(Role->BattleStateOn, 0);
  EXPECT_EQ(Role->BattleStateTimer.Running, 0);
  EXPECT_EQ(Role->KeptActionValue, 1);
}

TEST_F(SmallSecondLevel, TheDisplayEditionAndBattleFlagsOutsideABattle) {
  ASSERT_EQ(VH_Fight, nullptr);
  OnBattleSchoolSkill(Bytes({11}));
  EXPECT_EQ(ProgramSettings->DisplayEditionSwitch, 1);
  OnBattleSchoolSkill(Bytes({10}));
  EXPECT_EQ(Role->BattleFlag, 1);
  EXPECT_EQ(Role->BattleFlag2, 1);
  OnBattleSchoolSkill(Bytes({9}));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(SmallSecondLevel, TheServiceLineNamesItsNumberAndNeverReadsPastTheText) {
  NoteLog->ClearChat();
  OnServiceChat(Bytes({0}) + Int32(0) + "hello");
  OnServiceChat(Bytes({0}) + Int32(17) + "ask");
  // A link the text cuts short stays as bytes.
  OnServiceChat(Bytes({0}) + Int32(17) + std::string("x\0\x01\x02", 4));
  ASSERT_EQ(NoteLog->ChatLines.size(), 3u);
  EXPECT_EQ(NoteLog->ChatLines[0].Text, "<客>系统: hello");
  EXPECT_EQ(NoteLog->ChatLines[0].Kind, 7);
  EXPECT_EQ(NoteLog->ChatLines[1].Text, "<客>17: ask");
  EXPECT_EQ(NoteLog->ChatLines[1].Sender, 17);
  EXPECT_EQ(NoteLog->ChatLines[2].Text.substr(0, 6), "<客>17");
  EXPECT_THROW(OnServiceChat(Bytes({0, 1, 0})), TProtocolError);
  EXPECT_EQ(NoteLog->ChatLines.size(), 3u);
}

TEST_F(SmallSecondLevel, TheSparringAnswerGoesOutByTheSparringMode) {
  constexpr int32_t kInviter = 7001;
  struct Case {
    uint8_t mode;
    uint16_t map;
    bool ok;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {0, 100, true, {Spar(21, kInviter, 1)}},  {1, 100, true, {Spar(24, kInviter, 1)}},
      {0, 100, false, {Spar(21, kInviter, 2)}}, {0, 2446, true, {Spar(21, kInviter, 2)}},
      {1, 17108, true, {Spar(24, kInviter, 2)}}, {2, 100, true, {}},
  };
  for (const Case& c : cases) {
    CommandPanelState->SparringMode = c.mode;
    SceneCtrl->MapNumber = c.map;
    AnswerSparringInvite(c.ok, kInviter);
    EXPECT_EQ(TakeRequests(), c.sent) << int(c.mode) << " " << c.map;
  }
}

TEST_F(SmallSecondLevel, TheCardSparringAnswerAlwaysGoesOut) {
  SceneCtrl->MapNumber = 17108;
  Tqo_StageCtrl::AnswerCardSparringInvite(true, 7001);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{CardSpar(7001, 2)});
  SceneCtrl->MapNumber = 100;
  // The own id while the own status byte is a merchant's (11-18, 138-145).
  for (uint8_t status : {10, 11, 18, 19, 137, 138, 145, 146}) {
    Own().SetPlayerBattleLook(status);
    Tqo_StageCtrl::AnswerCardSparringInvite(true, kOwnId);
    const bool merchant = (status >= 11 && status <= 18) || (status >= 138 && status <= 145);
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{CardSpar(kOwnId, merchant ? 2 : 1)}) << int(status);
  }
}

TEST_F(SmallSecondLevel, TheConfessionAnswerCarriesTheAnswerThenTheId) {
  Tqo_StageCtrl::OnConfessionAnswered(false, 7);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 B3 02 02] + int32 7")});
  Tqo_StageCtrl::OnConfessionAnswered(true, 7);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 B3 02 01] + int32 7")});
  Tqo_StageCtrl::OnConfessionAnswered(true, -1);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(SmallSecondLevel, TheEscortRobberyMarkIsSetOnlyInABattle) {
  MarkEscortRobberyBattle();
  Battle();
  EXPECT_EQ(VH_Fight->itemWatchFlag, 0) << "a mark before the battle is not kept";
  MarkEscortRobberyBattle();
  EXPECT_EQ(VH_Fight->itemWatchFlag, 1);
}

class SlowingPiece : public SmallSecondLevel {
 protected:
  static constexpr int16_t kSlowing = 27173;
  SlowingPiece() {
    Tqo_Man::PieceChangedHook = [](const Tqo_Man& man, int16_t item, int16_t, uint8_t, uint8_t mode) {
      Tqo_StageCtrl::OnLookPieceChanged(man, item, mode);
    };
  }
  ~SlowingPiece() override { Tqo_Man::PieceChangedHook = nullptr; }
  static constexpr uint8_t kPlace = 1;
};

TEST_F(SlowingPiece, WithoutABattleOnlyTheFlagFollowsThePiece) {
  Session->UnhalvedMoveRange = 6;
  Own().SetCharacterPiece(kPlace, kSlowing, 0, 0);
  EXPECT_EQ(Session->SlowEffectOn, 1);
  EXPECT_EQ(Session->UnhalvedMoveRange, 6);
  Own().ClearCharacterPiece(kPlace);
  EXPECT_EQ(Session->SlowEffectOn, 0);
  EXPECT_EQ(Session->UnhalvedMoveRange, 0);
}

TEST_F(SlowingPiece, InABattleTheOwnRangeIsSavedAndHalvedOnce) {
  Battle();
  struct Case {
    uint8_t range, saved, halved;
  } cases[] = {{1, 1, 1}, {5, 5, 2}, {0, 0, 0}, {2, 2, 1}};
  for (const Case& c : cases) {
    OwnFighter().moveRange = c.range;
    Own().SetCharacterPiece(kPlace, kSlowing, 0, 0);
    EXPECT_EQ(Session->UnhalvedMoveRange, c.saved) << int(c.range);
    EXPECT_EQ(OwnFighter().moveRange, c.halved) << int(c.range);
    // A second set while slowed changes neither range.
    Own().SetCharacterPiece(kPlace, kSlowing, 0, 0);
    EXPECT_EQ(Session->UnhalvedMoveRange, c.saved) << int(c.range);
    EXPECT_EQ(OwnFighter().moveRange, c.halved) << int(c.range);
    Own().ClearCharacterPiece(kPlace);
    EXPECT_EQ(OwnFighter().moveRange, c.range) << int(c.range);
    EXPECT_EQ(Session->SlowEffectOn, 0);
    EXPECT_EQ(Session->UnhalvedMoveRange, 0);
  }
}

TEST_F(SlowingPiece, AnotherCharactersPieceChangesNothing) {
  Battle();
  OwnFighter().moveRange = 5;
  Tqo_Man& other = AddMan(7001, 300, 300);
  other.SetCharacterPiece(kPlace, kSlowing, 0, 0);
  EXPECT_EQ(Session->SlowEffectOn, 0);
  EXPECT_EQ(OwnFighter().moveRange, 5);
  Own().SetCharacterPiece(kPlace, kSlowing, 0, 0);
  other.ClearCharacterPiece(kPlace);
  EXPECT_EQ(Session->SlowEffectOn, 1);
  EXPECT_EQ(OwnFighter().moveRange, 2);
}

}  // namespace
}  // namespace small_second_level_test
