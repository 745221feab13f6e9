// The relayed action 215 and the gauge refill 223, received.
#include <gtest/gtest.h>

#include "BattleMessageWorld.h"

#include <string>

#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/ActionMessages.h"

namespace action_messages_test {

using std::string_literals::operator""s;

constexpr int32_t kOwnId = character_test::kOwnId;
constexpr int32_t kMateId = 6000;
constexpr int32_t kNpcSlot = 3, kNpcKind = 700;
constexpr int32_t kNpcId = 100000000 + kNpcSlot * 100000 + kNpcKind;

// An action of the fighter: state, phase, move 361301, level 9, target
// (20, 21), second target (22, 23), facing 4.
std::string Action(int32_t id, uint8_t state) {
  return Int32ToBytes(id) + std::string{static_cast<char>(state), '\x02'} + Int32ToBytes(361301) +
         "\x09\x14\x15\x16\x17\x04"s;
}

class ActionMessageWorld : public session_test::BattleMessageWorld {
 protected:
  // The own fighter in slot 0, a mate in slot 1, an NPC in side-B slot 3;
  // every fighter in the middle of another action.
  TVH_Fight& Battle(uint8_t warKind, int32_t map = 0) {
    if (VH_Fight) VH->LeaveBattle();
    VH->warKind = warKind;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.warKind = warKind;
    f.battleMapId = map;
    Fighter(f.sideA[0], kOwnId);
    Fighter(f.sideA[1], kMateId);
    Fighter(f.sideB[kNpcSlot], kNpcId);
    f.fighterLimit = 2;
    return f;
  }
  static void Fighter(Human& h, int32_t id) {
    h.inUse = 1;
    h.fighterId = id;
    h.actionState = 7;
    h.actionSubState = 5;
    h.actionPhase = 1;
    h.moveCode = 100101;
    h.actionLevel = 1;
    h.targetY = h.targetX = h.target2Y = h.target2X = 1;
    h.facing = 7;
    h.actionGauge = 20;
  }
  static void ExpectAction(const Human& h, uint8_t state) {
    EXPECT_EQ(h.actionState, state);
    EXPECT_EQ(h.actionPhase, 2);
    EXPECT_EQ(h.moveCode, 361301);
    EXPECT_EQ(h.actionLevel, 9);
    EXPECT_EQ(h.targetY, 20);
    EXPECT_EQ(h.targetX, 21);
    EXPECT_EQ(h.target2Y, 22);
    EXPECT_EQ(h.target2X, 23);
    EXPECT_EQ(h.facing, 4);
  }
  static void ExpectUntouched(const Human& h) {
    EXPECT_EQ(h.actionState, 7);
    EXPECT_EQ(h.actionSubState, 5);
    EXPECT_EQ(h.actionPhase, 1);
    EXPECT_EQ(h.moveCode, 100101);
    EXPECT_EQ(h.actionLevel, 1);
    EXPECT_EQ(h.facing, 7);
    EXPECT_EQ(h.actionGauge, 20);
    EXPECT_EQ(h.actionCount, 0);
    EXPECT_EQ(h.warByte2, 0);
  }
};

TEST_F(ActionMessageWorld, ASideAActorStoresTheSweepAsTheStrikeAndASideBActorKeepsItAndStartsItsGaugeAnew) {
  for (uint8_t state : {16, 3, 2}) {
    TVH_Fight& f = Battle(1);
    EXPECT_FALSE(Receive(215, Action(kMateId, state)));
    ExpectAction(f.sideA[1], state == 16 ? 3 : state);
    EXPECT_EQ(f.sideA[1].actionSubState, 0);
    EXPECT_EQ(f.sideA[1].actionGauge, 20);
    EXPECT_FALSE(Receive(215, Action(kNpcId, state)));
    ExpectAction(f.sideB[kNpcSlot], state);
    EXPECT_EQ(f.sideB[kNpcSlot].actionSubState, 0);
    EXPECT_EQ(f.sideB[kNpcSlot].actionGauge, 0);
    EXPECT_EQ(f.combinedStale, 1);
  }
}

TEST_F(ActionMessageWorld, TheLocalFighterKeepsItsSubStateAndAWarByteOneMarksWarByteTwo) {
  TVH_Fight& f = Battle(1);
  f.sideA[1].warByte1 = 1;
  EXPECT_FALSE(Receive(215, Action(kOwnId, 16)));
  ExpectAction(f.sideA[0], 3);
  EXPECT_EQ(f.sideA[0].actionSubState, 5);
  EXPECT_EQ(f.sideA[0].warByte2, 0);
  EXPECT_FALSE(Receive(215, Action(kMateId, 4)));
  EXPECT_EQ(f.sideA[1].warByte2, 1);
}

TEST_F(ActionMessageWorld, War14OnTheCountingMapsCountsTheSideAActions) {
  for (int32_t map : {380201, 380301, 380999, 380401}) {
    TVH_Fight& f = Battle(14, map);
    Receive(215, Action(kMateId, 3));
    Receive(215, Action(kNpcId, 3));
    EXPECT_EQ(f.sideA[1].actionCount, map / 100 == 3804 ? 0 : 1) << map;
    EXPECT_EQ(f.sideB[kNpcSlot].actionCount, 0) << map;
  }
}

TEST_F(ActionMessageWorld, AnythingAfterTheSixteenBytesIsIgnored) {
  TVH_Fight& f = Battle(1);
  EXPECT_FALSE(Receive(215, Action(kNpcId, 5) + "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C"s));
  ExpectAction(f.sideB[kNpcSlot], 5);
}

TEST_F(ActionMessageWorld, ACutActionChangesNothing) {
  for (size_t length : {0u, 4u, 10u, 15u}) {
    TVH_Fight& f = Battle(14, 380201);
    f.sideA[1].warByte1 = 1;
    EXPECT_TRUE(Receive(215, Action(kMateId, 16).substr(0, length))) << length;
    EXPECT_TRUE(Receive(215, Action(kNpcId, 16).substr(0, length))) << length;
    ExpectUntouched(f.sideA[1]);
    ExpectUntouched(f.sideB[kNpcSlot]);
  }
}

TEST_F(ActionMessageWorld, AnIdOfNoFighterChangesNothing) {
  struct Case {
    const char* name;
    int32_t id;
    bool dropped;
  } cases[] = {
      {"a player not in the battle", 7000, false},
      {"a player past the fighter limit", 6500, false},
      {"an empty side-B slot", 100000000 + 9 * 100000 + kNpcKind, false},
      {"another kind in the NPC's slot", kNpcId + 1, false},
      {"a negative id", -5, false},
      {"a side-B slot above 249", 100000000 + 250 * 100000, true},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(1);
    Fighter(f.sideA[2], 6500);  // beyond fighterLimit 2
    EXPECT_EQ(Receive(215, Action(c.id, 3)), c.dropped) << c.name;
    for (const Human* h : {&f.sideA[0], &f.sideA[1], &f.sideA[2], &f.sideB[kNpcSlot]}) ExpectUntouched(*h);
  }
}

TEST_F(ActionMessageWorld, TheGaugeRefillLetsTheLocalFighterActAndChangesNothingElse) {
  for (const std::string& payload : {""s, "\x01\x02\x03"s, Action(kMateId, 3)}) {
    TVH_Fight& f = Battle(1);
    f.sideA[0].actionGauge = 3;
    EXPECT_FALSE(Receive(223, payload)) << payload.size();
    EXPECT_EQ(f.sideA[0].actionGauge, 35);
    EXPECT_EQ(f.sideA[0].actionState, 7);
    EXPECT_EQ(f.sideA[0].moveCode, 100101);
    ExpectUntouched(f.sideA[1]);
    ExpectUntouched(f.sideB[kNpcSlot]);
  }
}

}  // namespace action_messages_test
