// Side B's step on the thinker: the thinking gate, the cell an NPC's move
// picks with its vetoes, the companion that takes the local fighter along,
// the wild horse's flight and escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/ProgramRandom.h"
#include "net/Tqo_Commute.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "world/npcs/NpcTable.h"

namespace side_b_step_test {

constexpr int32_t kLocalId = 5001;
constexpr int32_t kArea = 40;

class SideBWorld : public battle_end_test::BattleEndWorld {
 protected:
  ~SideBWorld() override { SetProgramRandomHook(nullptr); }

  // A battle on the thinker: the local fighter (camp 1) on (30, 30) and `b`
  // standing NPCs of kind 700 (camp 2) on (10, 10 + slot), a battle area of
  // 41 x 41 cells in play.
  TVH_Fight& Battle(int32_t b, uint8_t warKind = 3) {
    if (VH_Fight) VH->LeaveBattle();  // every case starts from a fresh model
    TVH_Fight& f = Enter(warKind);
    Commute->Connected = true;
    f.isThinker = 1;
    f.gmMark = f.closingStarted = 0;
    f.areaSizeMinus1 = kArea;
    for (int32_t r = 0; r <= kArea; ++r)
      for (int32_t c = 0; c <= kArea; ++c) f.TerrainAt(r, c)->inPlay = 1;
    f.countA = 1;
    Human& local = f.sideA[0];
    local.inUse = local.arrived = 1;
    local.fighterId = local.characterId = kLocalId;
    local.camp = 1;
    local.cellX = local.cellY = 30;
    f.countB = static_cast<uint8_t>(b);
    for (int32_t s = 0; s < b; ++s) {
      Human& h = f.sideB[static_cast<size_t>(s)];
      h.inUse = h.arrived = 1;
      h.characterId = 700;
      h.npcIndex = NpcIndexOf(700);
      h.fighterId = 100000000 + s * 100000 + 700;
      h.camp = 2;
      h.moveRange = 3;
      h.targetIndex = -1;
      h.cellX = static_cast<uint8_t>(10 + s % 20);
      h.cellY = 10;
    }
    f.BuildCombinedList();
    ClearAskedBattleCommands();
    return f;
  }
  // Every NPC may act and remembers target 77: a step in which one thinks
  // leaves it with another target (none: its block lets it see nothing).
  static void ArmThinkers(TVH_Fight& f) {
    for (int32_t s = 0; s < f.countB; ++s) {
      f.sideB[static_cast<size_t>(s)].actionGauge = 35;
      f.sideB[static_cast<size_t>(s)].targetIndex = kUnthought;
    }
  }
  static std::vector<int32_t> Thinkers(const TVH_Fight& f) {
    std::vector<int32_t> slots;
    for (int32_t s = 0; s < f.countB; ++s)
      if (f.sideB[static_cast<size_t>(s)].targetIndex != kUnthought) slots.push_back(s);
    return slots;
  }
  static constexpr int32_t kUnthought = 77;
  static bool Asked(uint8_t opcode, uint8_t sub, int32_t value) {
    const auto& asked = AskedBattleCommands();
    return std::find(asked.begin(), asked.end(), TAskedBattleCommand{opcode, sub, value}) != asked.end();
  }
};

// --- NpcMoveToward ---------------------------------------------------------------------

TEST_F(SideBWorld, AChasingNpcRedrawsUntilItLinesUpWithItsTargetAtMostElevenTimesInAll) {
  struct Case {
    const char* name;
    uint8_t targetX, targetY;
    bool blocked;  // no cell accepts it: four attempts
    int32_t draws;
  } cases[] = {
      {"diagonal target", 14, 14, false, 11},
      {"diagonal target, every cell refused", 14, 14, true, 11},
      {"target in the same column", 10, 14, false, 1},
      {"target in the same row", 14, 10, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVH_Fight& f = Battle(1);
    Human& npc = f.sideB[0];
    npc.moveRange = 4;  // eight cells away: H = 4, the draws are Random(4)
    npc.aiMode = 1;
    npc.actionLevel = 3;
    npc.ownerId = kLocalId;  // an owned NPC never gives up early (no Random(3))
    f.sideA[0].cellX = c.targetX;
    f.sideA[0].cellY = c.targetY;
    f.BuildCombinedList();
    npc.targetIndex = 0;
    // Blocked: every cell an obstacle, so the reach area the move computes
    // prices each one past the move range.
    if (c.blocked)
      for (int32_t r = 0; r <= kArea; ++r)
        for (int32_t col = 0; col <= kArea; ++col) f.TerrainAt(r, col)->obstacle = 99;
    int32_t calls = 0;
    SetProgramRandomHook([&calls](int32_t range) {
      if (range == 4) ++calls;
      return range > 1 ? 1 : 0;
    });
    f.NpcMoveToward(0, c.targetY, c.targetX);
    // A draw takes a number for each coordinate that differs from the target's.
    const int32_t perDraw = (c.targetX != 10) + (c.targetY != 10);
    EXPECT_EQ(calls, c.draws * perDraw);
  }
}

TEST_F(SideBWorld, AnOccupiedOrOutsideCellIsNeverTakenAndTheNpcStaysWithAFullGauge) {
  struct Case {
    const char* name;
    std::function<void(TVH_Fight&)> arrange;
    bool moves;
  } cases[] = {
      {"a free cell is taken", [](TVH_Fight&) {}, true},
      {"presence 99 of its own camp",
       [](TVH_Fight& f) { f.AddCellPresence(1, 10, 12, 2, 0); }, false},
      {"past areaSizeMinus1", [](TVH_Fight& f) { f.areaSizeMinus1 = 11; }, false},
      {"not in play", [](TVH_Fight& f) { f.TerrainAt(10, 12)->inPlay = 0; }, false},
      // The move computes the reach area: ground costing 4 puts the cell at 4.
      {"step cost above the move range", [](TVH_Fight& f) { f.TerrainAt(10, 12)->obstacle = 4; }, false},
      {"a fleeing horse's flight cell outside the area",
       [](TVH_Fight& f) {
         Human& h = f.sideB[0];
         h.characterId = 40116;
         h.fleeing = 1;
         h.fleeRow = 200;
         h.fleeColumn = 230;
       },
       false},
      {"the target's own cell for a chaser",
       [](TVH_Fight& f) {
         f.sideA[0].cellX = 12;
         f.sideA[0].cellY = 10;
         f.BuildCombinedList();
         f.sideB[0].aiMode = 2;
         f.sideB[0].targetIndex = 0;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVH_Fight& f = Battle(1);
    Human& npc = f.sideB[0];
    c.arrange(f);
    std::vector<int32_t> draws;
    SetProgramRandomHook([&draws](int32_t range) {
      draws.push_back(range);
      return range == 3 ? 2 : 0;  // every draw heads for column 12
    });
    f.NpcMoveToward(0, 10, 13);
    if (c.moves) {
      EXPECT_EQ(npc.cellX, 12);
      EXPECT_EQ(npc.actionGauge, 0);
      EXPECT_TRUE(Asked(212, 1, 0));
      EXPECT_EQ(f.PresenceAt(10, 12, 2), 99);
      // The step search recorded the path to the new cell.
      EXPECT_GE(npc.pathCount, 1);
      EXPECT_EQ(npc.path[0][0], 12);
      EXPECT_EQ(npc.path[0][1], 10);
    } else {
      EXPECT_EQ(npc.cellX, 10);
      EXPECT_EQ(npc.cellY, 10);
      EXPECT_EQ(npc.actionGauge, 35);
      EXPECT_EQ(npc.stepTargetX, 10);
      EXPECT_TRUE(AskedBattleCommands().empty());
      EXPECT_EQ(f.PresenceAt(10, 10, 2), 99);  // its presence back on its own cell
    }
    EXPECT_EQ(npc.arrived, 0);  // walks, or arrives on the next step
    EXPECT_EQ(f.sideBMoved, 1);
  }
}

TEST_F(SideBWorld, FourRefusedAttemptsDrawFourCells) {
  TVH_Fight& f = Battle(1);
  f.AddCellPresence(1, 10, 12, 2, 0);
  int32_t calls = 0;
  SetProgramRandomHook([&calls](int32_t range) {
    if (range == 3) ++calls;
    return 2;
  });
  f.NpcMoveToward(0, 10, 13);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(f.sideB[0].actionGauge, 35);
}

TEST_F(SideBWorld, AFarPlainNpcThatGivesUpWaitsWithAnEmptyGauge) {
  TVH_Fight& f = Battle(1);
  f.AddCellPresence(1, 10, 12, 2, 0);
  // d0 = 10: Random(3) adds 2 to the first attempt's count, so it stops
  // after two attempts and waits.
  std::vector<int32_t> draws;
  SetProgramRandomHook([&draws](int32_t range) {
    draws.push_back(range);
    return 2;
  });
  f.NpcMoveToward(0, 10, 20);
  EXPECT_EQ(f.sideB[0].cellX, 10);
  EXPECT_EQ(f.sideB[0].actionGauge, 0);
  EXPECT_EQ(draws, (std::vector<int32_t>{3, 3, 3, 3}));  // draw, give-up, draw, give-up
}

TEST_F(SideBWorld, MoveRangeZeroDrawsZeroAndStays) {
  TVH_Fight& f = Battle(1);
  f.sideB[0].moveRange = 0;
  std::vector<int32_t> draws;
  SetProgramRandomHook([&draws](int32_t range) {
    draws.push_back(range);
    return 0;
  });
  f.NpcMoveToward(0, 10, 13);
  EXPECT_EQ(f.sideB[0].cellX, 10);
  EXPECT_EQ(f.sideB[0].actionGauge, 35);
  EXPECT_TRUE(std::all_of(draws.begin(), draws.end(), [](int32_t r) { return r <= 0; }));
}

TEST_F(SideBWorld, ACompanionOfTheLocalPlayerTakesTheLocalFighterAlongAndReportsWith211) {
  TVH_Fight& f = Battle(1);
  Human& companion = f.sideB[0];
  companion.characterId = 38179;
  companion.ownerId = kLocalId;
  companion.ownerSlot = 0;
  character_test::QueueProgramRandom({2});
  f.NpcMoveToward(0, 10, 13);
  EXPECT_EQ(companion.cellX, 12);
  EXPECT_EQ(f.sideA[0].cellX, 12);
  EXPECT_EQ(f.sideA[0].cellY, 10);
  EXPECT_EQ(f.sideA[0].screenX, companion.screenX);
  EXPECT_TRUE(Asked(211, 0, 0));
  EXPECT_FALSE(Asked(212, 1, 0));
}

TEST_F(SideBWorld, AWalkingNpcDecidesButDoesNotStartAnotherWalk) {
  TVH_Fight& f = Battle(1);
  f.sideB[0].arrived = 0;
  character_test::QueueProgramRandom({2});
  f.NpcMoveToward(0, 10, 13);
  EXPECT_EQ(f.sideB[0].cellX, 10);
  EXPECT_EQ(f.sideB[0].actionState, 1);
  EXPECT_TRUE(AskedBattleCommands().empty());
}

// --- UpdateSideB's thinking gate ---------------------------------------------------------

TEST_F(SideBWorld, WithEightyNpcsEachThinksOnAboutHalfTheSteps) {
  TVH_Fight& f = Battle(80);
  // The gate draws from the side-B count; every draw after it lets the NPC
  // think on.
  std::mt19937 gate(20261217);
  SetProgramRandomHook([&gate](int32_t range) { return range == 80 ? static_cast<int32_t>(gate() % 80) : 0; });
  std::vector<int32_t> thoughts(80);
  for (int32_t step = 0; step < 1000; ++step) {
    ArmThinkers(f);
    f.UpdateSideB();
    for (int32_t s : Thinkers(f)) ++thoughts[static_cast<size_t>(s)];
  }
  for (int32_t s = 0; s < 80; ++s) {
    EXPECT_GE(thoughts[static_cast<size_t>(s)], 400) << s;
    EXPECT_LE(thoughts[static_cast<size_t>(s)], 600) << s;
  }
}

TEST_F(SideBWorld, TheThinkingGate) {
  struct Case {
    const char* name;
    std::function<void(TVH_Fight&)> arrange;
    std::vector<int32_t> thinkers;
  } cases[] = {
      {"all three think", [](TVH_Fight&) {}, {0, 1, 2}},
      {"connection down", [](TVH_Fight&) { Commute->Connected = false; }, {}},
      {"input blocked", [](TVH_Fight&) { Session->InputBlocked = 1; }, {}},
      {"gm mark", [](TVH_Fight& f) { f.gmMark = 1; }, {}},
      {"closing started", [](TVH_Fight& f) { f.closingStarted = 1; }, {}},
      {"talk shown", [](TVH_Fight&) { VH->talkPlaying = 1; }, {}},
      {"status 3", [](TVH_Fight& f) { f.sideB[1].status[3] = 1; }, {0, 2}},
      {"status 6", [](TVH_Fight& f) { f.sideB[1].status[6] = 1; }, {0, 2}},
      {"status 9", [](TVH_Fight& f) { f.sideB[1].status[9] = 1; }, {0, 2}},
      {"status 4 does not stop it", [](TVH_Fight& f) { f.sideB[1].status[4] = 1; }, {0, 1, 2}},
      {"kind 44009", [](TVH_Fight& f) { f.sideB[0].characterId = 44009; }, {1, 2}},
      {"kind 44013", [](TVH_Fight& f) { f.sideB[0].characterId = 44013; }, {1, 2}},
      {"kind 44014 thinks", [](TVH_Fight& f) { f.sideB[0].characterId = 44014; }, {0, 1, 2}},
      {"kind 44021", [](TVH_Fight& f) { f.sideB[2].characterId = 44021; }, {0, 1}},
      {"60236 with 1 hit point", [](TVH_Fight& f) { f.sideB[0].characterId = 60236; f.sideB[0].curHp = 1; }, {1, 2}},
      {"60237 with 2 hit points",
       [](TVH_Fight& f) { f.sideB[0].characterId = 60237; f.sideB[0].curHp = 2; }, {0, 1, 2}},
      {"walking", [](TVH_Fight& f) { f.sideB[1].arrived = 0; f.sideB[1].screenX = 500; }, {0, 2}},
      {"fallen", [](TVH_Fight& f) { f.sideB[1].fallen = 1; }, {0, 2}},
      {"war kind 19 state byte ends the loop",
       [](TVH_Fight& f) { f.warKind = 19; f.sideB[1].warModeStates[2] = 1; }, {0}},
      {"state bytes outside war kind 19", [](TVH_Fight& f) { f.sideB[1].warModeStates[0] = 1; }, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVH_Fight& f = Battle(3);
    VH->talkPlaying = 0;
    Session->InputBlocked = 0;
    SetProgramRandomHook([](int32_t) { return 0; });
    ArmThinkers(f);
    c.arrange(f);
    f.UpdateSideB();
    EXPECT_EQ(Thinkers(f), c.thinkers);
  }
  VH->talkPlaying = 0;
  Session->InputBlocked = 0;
}

// --- Facing --------------------------------------------------------------------------

TEST_F(SideBWorld, AnIdleNpcTurnsTowardTheNearestEnemyWithinTenCells) {
  TVH_Fight& f = Battle(1);
  Human& npc = f.sideB[0];
  npc.aiMode = 1;
  npc.facing = 0;
  npc.drawX = 100;
  npc.drawY = 100;
  f.sideA[0].cellX = 14;  // four cells away
  f.sideA[0].cellY = 10;
  f.sideA[0].drawX = 300;  // to the right on the screen
  f.sideA[0].drawY = 100;
  f.BuildCombinedList();
  SetProgramRandomHook([](int32_t) { return 0; });  // the war kind's gate lets it turn
  Advance(2000);
  const uint8_t expected = TVH_Fight::DirectionTo(300, 100, 0, 100, 100);
  ASSERT_NE(expected, 0);
  f.FaceNearestEnemy(0);
  EXPECT_EQ(npc.facing, expected);

  npc.facing = 0;
  f.sideA[0].cellX = 25;  // fifteen cells away: nobody to face
  f.BuildCombinedList();
  f.FaceNearestEnemy(0);
  EXPECT_EQ(npc.facing, 0);

  f.isThinker = 0;
  f.sideA[0].cellX = 14;
  f.BuildCombinedList();
  f.FaceNearestEnemy(0);
  EXPECT_EQ(npc.facing, 0);
}

// --- The wild horse ------------------------------------------------------------------

TEST_F(SideBWorld, HorseEventFourteenShowsTheHorseLimitForTheWildHorseKinds) {
  for (int32_t kind : {40115, 40116, 40119, 40122, 40123}) {
    SCOPED_TRACE(kind);
    TVH_Fight& f = Battle(1);
    f.sideB[0].characterId = kind;
    NoteLog->Notices.clear();
    f.SetHorseFlight(14, 0);
    const bool wild = kind >= 40116 && kind <= 40122;
    ASSERT_EQ(NoteLog->Notices.size(), wild ? 1u : 0u);
    if (wild) { EXPECT_EQ(NoteLog->Notices[0].Text, "拥有马的数量己达上限,无法再捕捉"); }
    EXPECT_EQ(f.sideB[0].fleeing, 0);
  }
}

TEST_F(SideBWorld, AStruckHorseFleesToTheNearestExitCellAndLeavesThere) {
  TVH_Fight& f = Battle(2);
  Human& horse = f.sideB[0];
  horse.characterId = 40117;
  horse.name = "野马";
  horse.fleeRow = 7;
  horse.fleeColumn = 8;
  f.SetHorseFlight(13, 0);
  EXPECT_EQ(horse.fleeing, 1);
  EXPECT_EQ(horse.fleeRow, 7);  // no exit cell: the old flight cell stays
  EXPECT_EQ(horse.fleeColumn, 8);

  f.TerrainAt(2, 30)->exitMark = 1;   // distance 28
  f.TerrainAt(20, 14)->exitMark = 1;  // distance 14
  f.TerrainAt(14, 20)->exitMark = 1;  // distance 14, but a later row
  f.TerrainAt(10, 11)->exitMark = 1;  // distance 1, but not in play
  f.TerrainAt(10, 11)->inPlay = 0;
  f.SetHorseFlight(13, 0);
  EXPECT_EQ(horse.fleeRow, 14);
  EXPECT_EQ(horse.fleeColumn, 20);

  // The flight hook sends it there; standing on the exit cell it escapes.
  character_test::QueueProgramRandom({});
  f.NpcMoveToward(0, 10, 12);
  EXPECT_EQ(horse.cellY, 14);
  EXPECT_EQ(horse.cellX, 20);
  EXPECT_EQ(horse.aiMode, 7);
  horse.arrived = 1;
  NoteLog->Notices.clear();
  f.UpdateSideB();
  EXPECT_EQ(horse.inUse, 0);
  EXPECT_EQ(horse.escaped, 1);
  ASSERT_FALSE(NoteLog->Notices.empty());
  EXPECT_EQ(NoteLog->Notices[0].Text, "野马逃跑");
}

}  // namespace side_b_step_test
