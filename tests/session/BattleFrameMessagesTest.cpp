// The battle protocol's receiver: the change flags every battle message
// sets, the send token (198), the battle-area message (210), the cut and
// malformed forms, and the thrown items' move to opcode 169.
#include <gtest/gtest.h>

#include "BattleMessageWorld.h"

#include <set>
#include <string>
#include <vector>

#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/TFal_GushItemMrg.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessageTable.h"
#include "battle/protocol/BattleMessages.h"
#include "core/ProtocolError.h"
#include "handlers/RoutedMessages.h"
#include "media/TsoundForm.h"
#include "platform/SystemInfo.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TControlBarState.h"
#include "support/CharacterWorld.h"

namespace battle_frame_messages_test {

using std::string_literals::operator""s;

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

class FrameWorld : public session_test::BattleMessageWorld {
 protected:
  FrameWorld() {
    VH->warKind = 2;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.sideA[0].inUse = 1;
    f.sideA[0].fighterId = character_test::kOwnId;
    f.fighterLimit = 3;
    f.countA = 3;
  }
  ~FrameWorld() override { TFal_GushItemMrg::FreeInstance(); }
  TVH_Fight& Fight() { return *VH_Fight; }
  int32_t Marks(uint8_t list) { return Fight().CellMarkCount(list); }
  // Everything a battle-area message may change, to compare before and after.
  std::vector<int32_t> Snapshot() {
    std::vector<int32_t> v;
    for (uint8_t list = 1; list <= 3; ++list) {
      v.push_back(Marks(list));
      for (int32_t e = 0; e < 4; ++e) {
        const TCellMark* m = Fight().CellMarkAt(list, e);
        v.insert(v.end(), {m->inUse, m->picture, m->col, m->row});
      }
    }
    for (int32_t slot = 0; slot < 3; ++slot) v.push_back(Fight().sideA[slot].maxHp);
    const Human& local = Fight().sideA[0];
    v.insert(v.end(), {local.sendToken, local.gaugeInterval, local.actionState, Fight().countA, Fight().fighterLimit});
    return v;
  }
};

TEST_F(FrameWorld, A253SetsTheThreeChangeFlagsAndChangesNothingElse) {
  TVH_Fight& f = Fight();
  f.combinedStale = 0;
  f.rangeFlagsStale = 1;
  f.endJudgeDue = 1;
  const std::vector<int32_t> before = Snapshot();
  HandleBattleMessage(253, B({1, 2, 3}));
  EXPECT_EQ(f.combinedStale, 1);
  EXPECT_EQ(f.rangeFlagsStale, 0);
  EXPECT_EQ(f.endJudgeDue, 0);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(BattleMessageHandlers().HandlerOf(253), nullptr);
  EXPECT_EQ(BattleMessageHandlers().HandlerOf(218), nullptr);
}

TEST_F(FrameWorld, WithoutABattleModelNothingHappens) {
  VH->LeaveBattle();
  HandleBattleMessage(198, "");
  HandleBattleMessage(210, "");  // even a cut one
  EXPECT_EQ(VH_Fight, nullptr);
}

TEST_F(FrameWorld, TheTokenComesOnlyWithTheRoleBattleFlagAndOnlyToTheOwnCharacter) {
  struct Case {
    uint8_t flag;
    int32_t localId;
    uint8_t warKind;
    uint8_t token, actionState;
    int32_t interval;
  };
  const Case cases[] = {
      {1, character_test::kOwnId, 2, 1, 3, 1},
      {0, character_test::kOwnId, 2, 0, 3, 1},   // the gauge fills, the token stays as it was
      {1, character_test::kOwnId, 15, 1, 0, 1},  // war kind 15 idles
      {1, 4242, 2, 0, 3, 500},                   // watching someone else: nothing
      {1, 4242, 15, 0, 3, 500},
  };
  for (const Case& c : cases) {
    Role->BattleFlag = c.flag;
    Fight().warKind = c.warKind;
    Human& local = Fight().sideA[0];
    local.fighterId = c.localId;
    local.sendToken = 0;
    local.gaugeInterval = 500;
    local.actionState = 3;
    HandleBattleMessage(198, B({9, 9}));
    EXPECT_EQ(local.sendToken, c.token) << int(c.flag) << " " << c.localId;
    EXPECT_EQ(local.gaugeInterval, c.interval) << int(c.flag) << " " << c.localId;
    EXPECT_EQ(local.actionState, c.actionState) << int(c.warKind) << " " << c.localId;
  }
}

TEST_F(FrameWorld, SubCodeOneMarksTheGateCellsWithTheGatePicture) {
  HandleBattleMessage(210, B({1, 32, 35}));
  HandleBattleMessage(210, B({1, 35, 32}));
  HandleBattleMessage(210, B({1, 53, 52}));
  ASSERT_EQ(Marks(1), 3);
  const TCellMark* m0 = Fight().CellMarkAt(1, 0);
  EXPECT_EQ(m0->picture, 41131);
  EXPECT_EQ(m0->row, 32);
  EXPECT_EQ(m0->col, 35);
  EXPECT_EQ(Fight().CellMarkAt(1, 1)->picture, 41132);
  EXPECT_EQ(Fight().CellMarkAt(1, 2)->picture, 41131);
}

TEST_F(FrameWorld, SubCodeTwoMarksFourByFourBlocksAndLeavesOutCellsPastTheGrid) {
  struct Case {
    std::string payload;
    int32_t marks;
  };
  const Case cases[] = {
      {B({2, 10, 20}), 16},
      {B({2, 10, 20, 40, 50, 7}), 32},  // two pairs, the last byte ignored
      {B({2, 249, 0}), 8},              // rows 249 and 250 only
      {B({2, 249, 249}), 4},
      {B({2, 251, 0}), 0},
      {B({2, 254, 254}), 0},            // no wrap to rows near 0
      {B({2, 3}), 0},
      {B({2}), 0},
  };
  for (const Case& c : cases) {
    VH->LeaveBattle();
    VH->EnterBattle();
    HandleBattleMessage(210, c.payload);
    EXPECT_EQ(Marks(2), c.marks) << c.payload.size() << " " << int(static_cast<uint8_t>(c.payload.back()));
    for (int32_t e = 0; e < Marks(2); ++e) {
      const TCellMark* m = Fight().CellMarkAt(2, e);
      EXPECT_EQ(m->picture, 5);
      EXPECT_LE(m->row, 250);
      EXPECT_LE(m->col, 250);
    }
  }
  VH->LeaveBattle();
  VH->EnterBattle();
  HandleBattleMessage(210, B({2, 10, 20}));
  std::set<std::pair<int32_t, int32_t>> cells;
  for (int32_t e = 0; e < 16; ++e) cells.insert({Fight().CellMarkAt(2, e)->row, Fight().CellMarkAt(2, e)->col});
  EXPECT_EQ(cells.size(), 16u);
  EXPECT_TRUE(cells.count({10, 20}) && cells.count({13, 23}) && !cells.count({14, 20}));
}

TEST_F(FrameWorld, SubCodeThreeAddsAndRemovesMarksOfListOne) {
  HandleBattleMessage(210, B({3, 5, 6, 1, 7, 8, 1, 9, 9, 1}));
  EXPECT_EQ(Marks(1), 3);
  EXPECT_EQ(Fight().CellMarkAt(1, 0)->picture, 0);
  HandleBattleMessage(210, B({3, 7, 8, 0, 9, 9, 2, 1}));  // a trailing partial triple is ignored
  ASSERT_EQ(Marks(1), 1);
  EXPECT_EQ(Fight().CellMarkAt(1, 0)->row, 5);
  EXPECT_EQ(Fight().CellMarkAt(1, 0)->col, 6);
}

TEST_F(FrameWorld, SubCodeFourSetsTheFirstFourPicturesOfListThree) {
  HandleBattleMessage(210, B({4}) + Int32ToBytes(11) + Int32ToBytes(12) + Int32ToBytes(13) + Int32ToBytes(14));
  for (int32_t e = 0; e < 4; ++e) EXPECT_EQ(Fight().CellMarkAt(3, e)->picture, 11 + e);
  HandleBattleMessage(210, B({4}) + Int32ToBytes(70000) + B({1, 2}));
  EXPECT_EQ(Fight().CellMarkAt(3, 0)->picture, 70000);
  for (int32_t e = 1; e < 4; ++e) EXPECT_EQ(Fight().CellMarkAt(3, e)->picture, 0) << e;
}

TEST_F(FrameWorld, SubCodeFiveSetsTheMaximumHitPointsOfEveryMatchingSideAFighterBelowTheLimit) {
  TVH_Fight& f = Fight();
  for (int32_t slot : {1, 2, 3}) {
    f.sideA[slot].inUse = 1;
    f.sideA[slot].fighterId = 777;
    f.sideA[slot].maxHp = 10;
  }
  f.sideB[0].inUse = 1;
  f.sideB[0].fighterId = 100000777;
  f.sideB[0].maxHp = 10;
  HandleBattleMessage(210, B({5}) + Int32ToBytes(777) + Int32ToBytes(5000));
  EXPECT_EQ(f.sideA[1].maxHp, 5000);
  EXPECT_EQ(f.sideA[2].maxHp, 5000);
  EXPECT_EQ(f.sideA[3].maxHp, 10);  // at the limit
  HandleBattleMessage(210, B({5}) + Int32ToBytes(100000777) + Int32ToBytes(5000));
  EXPECT_EQ(f.sideB[0].maxHp, 10);
  // Only the id: the value reads 0.
  HandleBattleMessage(210, B({5}) + Int32ToBytes(777));
  EXPECT_EQ(f.sideA[1].maxHp, 0);
  EXPECT_EQ(f.sideA[2].maxHp, 0);
}

TEST_F(FrameWorld, CutAndMalformedFormsChangeNothingAndAreDroppedThroughTheProtocolError) {
  struct Case {
    const char* what;
    std::string payload;
  };
  const Case cases[] = {
      {"no sub-code", ""},
      {"sub-code 1 without its column", B({1, 32})},
      {"sub-code 1 without its row", B({1})},
      {"sub-code 1 off the grid", B({1, 251, 3})},
      {"sub-code 1 column off the grid", B({1, 3, 255})},
  };
  for (const Case& c : cases) {
    const std::vector<int32_t> before = Snapshot();
    EXPECT_THROW(HandleBattleMessage(210, c.payload), TProtocolError) << c.what;
    EXPECT_EQ(Snapshot(), before) << c.what;
  }
  // A list applies its whole records up to the first bad one.
  EXPECT_THROW(HandleBattleMessage(210, B({3, 5, 6, 1, 251, 0, 1, 7, 7, 1})), TProtocolError);
  ASSERT_EQ(Marks(1), 1);
  EXPECT_EQ(Fight().CellMarkAt(1, 0)->row, 5);
}

TEST_F(FrameWorld, UnknownSubCodesDoNothing) {
  const std::vector<int32_t> before = Snapshot();
  for (int sub : {0, 6, 7, 200, 255}) HandleBattleMessage(210, B({sub, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(FrameWorld, ThrownItemsArriveThroughTheContestFamilyAndNotThroughOpcode211) {
  const std::string record = Int16ToBytes(501) + Int16ToBytes(0) + B({3}) + Int16ToBytes(100) + Int16ToBytes(100) +
                             Int16ToBytes(160) + Int16ToBytes(130);
  HandleBattleMessage(211, record);
  EXPECT_TRUE(TFal_GushItemMrg::Instance().Icons.empty());
  OnContest(B({211}) + record + record);
  ASSERT_EQ(TFal_GushItemMrg::Instance().Icons.size(), 2u);
  EXPECT_EQ(TFal_GushItemMrg::Instance().Icons[0]->ItemId, 501);
  EXPECT_EQ(TFal_GushItemMrg::Instance().Icons[0]->X, 160);
  EXPECT_EQ(TFal_GushItemMrg::Instance().LastKind, 2);
}

}  // namespace battle_frame_messages_test
