// Companions and fleeing fighters: linking a companion to its owner on the
// owner's client and elsewhere, the companion walking after its owner, the
// owner taking the companion's place when the link dissolves, the local
// fighter following its companion, a click ending automatic mode, the flight
// of armed fleeing fighters and the retreat of kind 60393 at low health.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/Companions.h"
#include "battle/model/FighterAIParams.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "session/TNoteLog.h"

namespace companions_test {

constexpr int32_t kOwnId = character_test::kOwnId;
constexpr int32_t kMateId = 6000;     // another player on side A
constexpr int32_t kStrangerId = 7777;  // a player who is not in the battle
constexpr int32_t kCompanionKind = 38179;
constexpr int32_t kPlainKind = 700;
constexpr int32_t kSlot = 4;  // the side-B slot the tests use
constexpr uint8_t kOwnCamp = 1;
constexpr uint8_t kHidden = 1, kShown = 0;
constexpr int32_t kViewX = 7, kViewY = 5;
// The mode-7 block: sight 20, wandering, engage 0, passive, seeks no
// targets, chase 20.
constexpr std::array<uint8_t, fighter_ai::kWrittenBytes> kRetreatBlock = {20, 1, 0, 0, 0, 1, 0, 0, 0, 0, 20, 0, 100};

struct TCell {
  uint8_t row, col;
  bool operator==(const TCell&) const = default;
};
constexpr TCell kLocalCell{20, 30}, kMateCell{22, 31}, kCompanionCell{40, 40};

std::ostream& operator<<(std::ostream& out, const TCell& c) { return out << "(" << int{c.row} << "," << int{c.col} << ")"; }

TCell CellOf(const Human& h) { return {h.cellY, h.cellX}; }

class CompanionsTest : public battle_end_test::BattleEndWorld {
 protected:
  CompanionsTest() { Battle(); }

  // A battle whose cells have distinct screen positions, the view moved off
  // the origin; the local fighter and a mate on side A.
  TVH_Fight& Battle() {
    if (VH_Fight) VH->LeaveBattle();
    TVH_Fight& f = Enter(1);
    f.viewX = kViewX;
    f.viewY = kViewY;
    for (int32_t row = 0; row <= 250; ++row)
      for (int32_t col = 0; col <= 250; ++col) {
        TBattleCell* c = f.CellAt(row, col);
        c->screenX = 20000 + (col - row) * 48;
        c->screenY = 300 + (col + row) * 16;
      }
    Player(f.sideA[0], kOwnId, kLocalCell);
    Human& local = f.sideA[0];
    local.gaugeInterval = 55;
    local.moveRange = 4;
    local.facing = 2;
    Player(f.sideA[1], kMateId, kMateCell);
    f.RecountFighters();
    NoteLog->Notices.clear();
    return f;
  }
  static void Player(Human& h, int32_t id, TCell cell) {
    h.inUse = 1;
    h.fighterId = h.characterId = id;
    h.camp = kOwnCamp;
    h.cellY = cell.row;
    h.cellX = cell.col;
    h.companionSlot = -1;
  }
  // A side-B fighter of the kind on the companion's cell, owned by `ownerId`.
  static Human& SideB(int32_t kind, int32_t ownerId, int32_t slot = kSlot) {
    TVH_Fight& f = *VH_Fight;
    Human& h = f.sideB[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.characterId = kind;
    h.ownerId = ownerId;
    h.ownerSlot = -1;
    h.camp = kOwnCamp;
    h.cellY = kCompanionCell.row;
    h.cellX = kCompanionCell.col;
    h.gaugeInterval = 90;
    h.moveRange = 2;
    f.RecountFighters();
    return h;
  }
  static Human& Local() { return VH_Fight->sideA[0]; }
  static Human& Mate() { return VH_Fight->sideA[1]; }
  // Where a fighter standing on the cell walks to on screen.
  static std::pair<int32_t, int32_t> WalkTo(TCell cell) {
    const TBattleCell& c = *VH_Fight->CellAt(cell.row, cell.col);
    return {c.screenX - 81 - kViewX, c.screenY - 91 - kViewY};
  }
  static std::pair<int32_t, int32_t> WalkTarget(const Human& h) { return {h.screenX, h.screenY}; }
  static std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& n : NoteLog->Notices) out.push_back(n.Text);
    return out;
  }
};

// --- Linking -------------------------------------------------------------------------

TEST_F(CompanionsTest, LinkingFindsTheOwnerOnSideAAndHidesTheRecordThisClientDoesNotShow) {
  struct Case {
    const char* what;
    int32_t kind, ownerId;
    int32_t presetOwnerSlot;
    int32_t wantOwnerSlot;  // -2: the preset stays
    TCell wantCell;
    uint8_t companionPlacement, localPlacement;
    int32_t wantGauge;
    uint8_t wantMoveRange;
  } cases[] = {
      {"the local player's own", kCompanionKind, kOwnId, -1, 0, kLocalCell, kShown, kHidden, 55, 4},
      {"a mate's", kCompanionKind, kMateId, -1, 1, kMateCell, kHidden, kShown, 90, 2},
      {"an owner not on side A", kCompanionKind, kStrangerId, -1, -2, kCompanionCell, kHidden, kShown, 90, 2},
      {"an owner not on side A, an old link", kCompanionKind, kStrangerId, 9, -2, kCompanionCell, kHidden, kShown, 90, 2},
      {"another kind", kPlainKind, kOwnId, -1, -2, kCompanionCell, kShown, kShown, 90, 2},
  };
  for (const Case& c : cases) {
    Battle();
    Human& companion = SideB(c.kind, c.ownerId);
    companion.ownerSlot = c.presetOwnerSlot;
    LinkCompanionToOwner(kSlot);
    const int32_t wantOwnerSlot = c.wantOwnerSlot == -2 ? c.presetOwnerSlot : c.wantOwnerSlot;
    EXPECT_EQ(companion.ownerSlot, wantOwnerSlot) << c.what;
    EXPECT_EQ(Local().companionSlot, wantOwnerSlot == 0 ? kSlot : -1) << c.what;
    EXPECT_EQ(Mate().companionSlot, wantOwnerSlot == 1 ? kSlot : -1) << c.what;
    EXPECT_EQ(CellOf(companion), c.wantCell) << c.what;
    EXPECT_EQ(companion.placement, c.companionPlacement) << c.what;
    EXPECT_EQ(Local().placement, c.localPlacement) << c.what;
    EXPECT_EQ(companion.gaugeInterval, c.wantGauge) << c.what;
    EXPECT_EQ(companion.moveRange, c.wantMoveRange) << c.what;
    EXPECT_EQ(companion.ownerId, c.ownerId) << c.what;
  }
}

TEST_F(CompanionsTest, AnOwnerIsSoughtOnlyBelowTheSideACount) {
  Human& beyond = VH_Fight->sideA[200];  // not in use: above countA
  beyond.characterId = kStrangerId;
  beyond.companionSlot = -1;
  ASSERT_LT(VH_Fight->countA, 200);
  Human& companion = SideB(kCompanionKind, kStrangerId);
  LinkCompanionToOwner(kSlot);
  EXPECT_EQ(companion.ownerSlot, -1);
  EXPECT_EQ(beyond.companionSlot, -1);
  EXPECT_EQ(CellOf(companion), kCompanionCell);
}

// --- The companion walks after its owner ----------------------------------------------

TEST_F(CompanionsTest, TheCompanionWalksToItsOwnersNewCell) {
  Human& companion = SideB(kCompanionKind, kMateId);
  LinkCompanionToOwner(kSlot);
  companion.actionState = 0;
  companion.arrived = 1;
  companion.drawX = 123;
  companion.drawY = 456;
  constexpr TCell kNewCell{25, 33};
  Mate().cellY = kNewCell.row;
  Mate().cellX = kNewCell.col;
  Mate().facing = 6;
  SyncCompanionToOwner(1);
  EXPECT_EQ(CellOf(companion), kNewCell);
  EXPECT_EQ(companion.facing, 6);
  EXPECT_EQ(WalkTarget(companion), WalkTo(kNewCell));
  EXPECT_EQ(companion.actionState, 1) << "walking";
  EXPECT_EQ(companion.arrived, 0);
  EXPECT_EQ(companion.drawX, 123) << "the walk carries the sprite, not the sync";
  EXPECT_EQ(companion.drawY, 456);
}

TEST_F(CompanionsTest, AnOwnerWithoutALinkedCompanionMovesNothing) {
  struct Case {
    const char* what;
    int32_t kind;
    int32_t companionSlot;  // the mate's link
    int32_t index;          // the side-A index synced
  } cases[] = {
      {"no companion", kCompanionKind, -1, 1},
      {"a side-B fighter of another kind", kPlainKind, kSlot, 1},
      {"a link outside side B", kCompanionKind, 250, 1},
      {"an index below side A", kCompanionKind, kSlot, -1},
      {"an index above side A", kCompanionKind, kSlot, 250},
  };
  for (const Case& c : cases) {
    Battle();
    Human& other = SideB(c.kind, kMateId);
    other.arrived = 1;
    Mate().companionSlot = c.companionSlot;
    Mate().cellY = 25;
    Mate().facing = 6;
    SyncCompanionToOwner(c.index);
    EXPECT_EQ(CellOf(other), kCompanionCell) << c.what;
    EXPECT_EQ(other.facing, 0) << c.what;
    EXPECT_EQ(other.actionState, 0) << c.what;
    EXPECT_EQ(other.arrived, 1) << c.what;
    EXPECT_EQ(WalkTarget(other), std::make_pair(0, 0)) << c.what;
  }
}

// --- Dissolving ---------------------------------------------------------------------

TEST_F(CompanionsTest, DissolvingOnTheOwnersClientPutsTheLocalFighterWhereTheCompanionStood) {
  TVH_Fight& f = *VH_Fight;
  Human& companion = SideB(kCompanionKind, kOwnId);
  LinkCompanionToOwner(kSlot);
  ASSERT_EQ(Local().placement, kHidden);
  // The companion fought on and moved; the local fighter stayed behind.
  constexpr TCell kWhere{41, 43};
  companion.cellY = kWhere.row;
  companion.cellX = kWhere.col;
  companion.facing = 5;
  companion.drawX = 333;
  companion.drawY = 444;
  companion.actionGauge = 17;
  Local().actionGauge = 35;
  ASSERT_EQ(f.PresenceAt(kWhere.row, kWhere.col, kOwnCamp), 0);

  PlaceOwnerAtCompanion(kSlot);
  const Human& local = Local();
  EXPECT_EQ(local.placement, kShown);
  EXPECT_EQ(companion.placement, kHidden);
  EXPECT_EQ(CellOf(local), kWhere);
  EXPECT_EQ(local.actionGauge, 17);
  EXPECT_EQ(local.facing, 5);
  EXPECT_EQ(local.drawX, 333);
  EXPECT_EQ(local.drawY, 444);
  EXPECT_EQ(WalkTarget(local), WalkTo(kWhere));
  EXPECT_EQ(f.PresenceAt(kWhere.row, kWhere.col, kOwnCamp), 99);
  EXPECT_EQ(local.companionSlot, -1);
  EXPECT_EQ(companion.ownerSlot, -1);
  EXPECT_EQ(companion.ownerId, 0);
}

TEST_F(CompanionsTest, DissolvingElsewhereOnlyEndsTheLink) {
  struct Case {
    const char* what;
    int32_t ownerId;
    bool link;
  } cases[] = {
      {"a mate's companion", kMateId, true},
      {"a companion whose owner is not on side A", kStrangerId, true},
      {"a companion never linked", kStrangerId, false},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    Human& companion = SideB(kCompanionKind, c.ownerId);
    if (c.link) LinkCompanionToOwner(kSlot);
    companion.actionGauge = 17;
    PlaceOwnerAtCompanion(kSlot);
    EXPECT_EQ(companion.ownerSlot, -1) << c.what;
    EXPECT_EQ(companion.ownerId, 0) << c.what;
    EXPECT_EQ(companion.placement, c.link ? kHidden : kShown) << c.what;
    EXPECT_EQ(Mate().companionSlot, -1) << c.what;
    EXPECT_EQ(CellOf(Local()), kLocalCell) << c.what;
    EXPECT_EQ(Local().placement, kShown) << c.what;
    EXPECT_EQ(Local().actionGauge, 0) << c.what;
    EXPECT_EQ(f.PresenceAt(kCompanionCell.row, kCompanionCell.col, kOwnCamp), 0) << c.what;
  }
  EXPECT_EQ(logs.ErrorText().find("side-A slot"), std::string::npos) << "an unlinked companion is no bad index";
}

// --- The local fighter follows its companion ------------------------------------------

TEST_F(CompanionsTest, TheHiddenLocalFighterTakesItsCompanionsCellFacingAndWalkTarget) {
  Human& companion = SideB(kCompanionKind, kOwnId);
  LinkCompanionToOwner(kSlot);
  constexpr TCell kWhere{33, 44};
  companion.cellY = kWhere.row;
  companion.cellX = kWhere.col;
  companion.facing = 3;
  FollowCompanion(kSlot);
  const Human& local = Local();
  EXPECT_EQ(CellOf(local), kWhere);
  EXPECT_EQ(local.facing, 3);
  EXPECT_EQ(WalkTarget(local), WalkTo(kWhere));
  EXPECT_EQ(std::make_pair(local.drawX, local.drawY), WalkTo(kWhere)) << "drawn there at once";
}

// --- A click ends automatic mode ------------------------------------------------------

TEST_F(CompanionsTest, AClickEndsAutomaticModeOnlyForAnUnconfusedFighterWithACompanion) {
  struct Case {
    const char* what;
    int16_t confusion;  // status counter 10
    uint8_t autoActive;
    int32_t kind;       // the linked side-B fighter's kind; 0 no link
    bool ends;
  } cases[] = {
      {"a companion, automatic mode on", 0, 1, kCompanionKind, true},
      {"confused", 3, 1, kCompanionKind, false},
      {"a negative counter", -1, 1, kCompanionKind, false},
      {"automatic mode off", 0, 0, kCompanionKind, false},
      {"no companion", 0, 1, 0, false},
      {"a linked fighter of another kind", 0, 1, kPlainKind, false},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    if (c.kind != 0) {
      SideB(c.kind, kOwnId);
      Local().companionSlot = kSlot;
    }
    Local().status[10] = c.confusion;
    f.autoActive = c.autoActive;
    CancelAutoOnClick();
    EXPECT_EQ(f.autoActive, c.ends ? 0 : c.autoActive) << c.what;
    EXPECT_EQ(Notices(), c.ends ? std::vector<std::string>{"自动功能取消"} : std::vector<std::string>{}) << c.what;
  }
}

// --- Fleeing fighters -----------------------------------------------------------------

TEST_F(CompanionsTest, AnArmedFleeingFighterRunsToItsFleeCellInstead) {
  struct Case {
    const char* what;
    int32_t kind;
    uint8_t fleeing, escaped;
    int32_t fleeRow, fleeColumn;
    bool flees;
    uint8_t wantStepRow, wantStepCol;
  } cases[] = {
      {"the first fleeing kind", 40116, 1, 0, 3, 250, true, 3, 250},
      {"the last fleeing kind", 40122, 1, 0, 0, 7, true, 0, 7},
      {"a flee cell off the grid", 40119, 1, 0, -1, 251, true, 9, 9},
      {"below the kinds", 40115, 1, 0, 3, 250, false, 9, 9},
      {"above the kinds", 40123, 1, 0, 3, 250, false, 9, 9},
      {"not armed", 40119, 0, 0, 3, 250, false, 9, 9},
      {"already fled", 40119, 1, 1, 3, 250, false, 9, 9},
  };
  for (const Case& c : cases) {
    Battle();
    Human& h = SideB(c.kind, 0);
    h.fleeing = c.fleeing;
    h.escaped = c.escaped;
    h.fleeRow = c.fleeRow;
    h.fleeColumn = c.fleeColumn;
    h.stepTargetY = h.stepTargetX = 9;
    h.aiMode = 2;
    h.targetIndex = 5;
    bool fleeing = false;
    int32_t row = 60, column = 61;  // where the mover meant to go
    BeginFlee(kSlot, fleeing, row, column);
    EXPECT_EQ(fleeing, c.flees) << c.what;
    EXPECT_EQ(row, c.flees ? c.fleeRow : 60) << c.what;
    EXPECT_EQ(column, c.flees ? c.fleeColumn : 61) << c.what;
    EXPECT_EQ(h.stepTargetY, c.wantStepRow) << c.what;
    EXPECT_EQ(h.stepTargetX, c.wantStepCol) << c.what;
    EXPECT_EQ(h.aiMode, c.flees ? 7 : 2) << c.what;
    EXPECT_EQ(h.targetIndex, c.flees ? -1 : 5) << c.what;
    EXPECT_EQ(WalkTarget(h), c.flees ? WalkTo(kCompanionCell) : std::make_pair(0, 0)) << c.what;
  }
}

TEST_F(CompanionsTest, AFleeingFighterWithoutOwnerLeavesFromAFleeCell) {
  struct Case {
    const char* what;
    int32_t kind;
    uint8_t fleeing;
    int32_t ownerId;
    uint8_t exitMark;
    bool leaves;
  } cases[] = {
      {"armed, no owner, on a flee cell", 40117, 1, 0, 1, true},
      {"owned by a player", 40117, 1, kMateId, 1, false},
      {"not on a flee cell", 40117, 1, 0, 0, false},
      {"another mark of the cell", 40117, 1, 0, 2, false},
      {"not armed", 40117, 0, 0, 1, false},
      {"not a fleeing kind", kPlainKind, 1, 0, 1, false},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    SideB(kPlainKind, 0, 3);
    constexpr int32_t kFleer = 7;
    Human& h = SideB(c.kind, c.ownerId, kFleer);
    h.name = "野马";
    h.fleeing = c.fleeing;
    f.TerrainAt(kCompanionCell.row, kCompanionCell.col)->exitMark = c.exitMark;
    f.CountCamps();
    ASSERT_EQ(f.countB, kFleer + 1);
    f.sideAMoved = f.endJudgeDue = f.rangeFlagsStale = 0;
    CheckFleeCell(kFleer);
    EXPECT_EQ(h.inUse, c.leaves ? 0 : 1) << c.what;
    EXPECT_EQ(h.escaped, c.leaves ? 1 : 0) << c.what;
    EXPECT_EQ(h.fleeing, c.leaves ? 0 : c.fleeing) << c.what;
    EXPECT_EQ(f.countB, c.leaves ? 4 : kFleer + 1) << c.what << ": side B recounted";
    const uint8_t flag = c.leaves ? 1 : 0;
    EXPECT_EQ(f.sideAMoved, flag) << c.what;
    EXPECT_EQ(f.endJudgeDue, flag) << c.what;
    EXPECT_EQ(f.rangeFlagsStale, flag) << c.what;
    EXPECT_EQ(Notices(), c.leaves ? std::vector<std::string>{"野马逃跑"} : std::vector<std::string>{}) << c.what;
  }
}

TEST_F(CompanionsTest, TheFlightNoticeIsCutToTwentyFourBytesBetweenCharacters) {
  struct Case {
    const char* what;
    std::string name;
    size_t nameBytes;
    std::string notice;
  } cases[] = {
      {"twenty bytes: it just fits", "一二三四五六七八九十", 20, "一二三四五六七八九十逃跑"},
      {"twenty-two bytes", "一二三四五六七八九十壹", 22, "一二三四五六七八九十壹逃"},
      {"twenty-one bytes", "a一二三四五六七八九十", 21, "a一二三四五六七八九十逃"},
      {"twenty-three bytes: no half character", "a一二三四五六七八九十壹", 23, "a一二三四五六七八九十壹"},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    Human& h = SideB(40120, 0);
    h.name = c.name;
    ASSERT_EQ(h.name.size(), c.nameBytes) << c.what;
    h.fleeing = 1;
    f.TerrainAt(kCompanionCell.row, kCompanionCell.col)->exitMark = 1;
    CheckFleeCell(kSlot);
    ASSERT_EQ(Notices().size(), 1u) << c.what;
    EXPECT_EQ(Notices()[0], c.notice) << c.what;
    EXPECT_LE(Notices()[0].size(), 24u) << c.what;
  }
}

// --- Retreat at low health -------------------------------------------------------------

TEST_F(CompanionsTest, Kind60393RetreatsAtAFifthOfItsHitPoints) {
  struct Case {
    const char* what;
    int32_t kind;
    int32_t hp, maxHp;
    uint8_t modeBefore;
    bool retreats;
  } cases[] = {
      {"exactly a fifth, truncated", 60393, 100, 503, 0, true},
      {"one point more", 60393, 101, 503, 0, false},
      {"exactly a fifth", 60393, 100, 500, 2, true},
      {"no hit points left", 60393, 0, 500, 0, true},
      {"already retreating", 60393, 50, 500, 7, false},
      {"another kind", kPlainKind, 10, 500, 0, false},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    for (auto& block : f.aiBlocks) block.fill(0xC3);
    Human& h = SideB(c.kind, 0);
    h.curHp = c.hp;
    h.maxHp = c.maxHp;
    h.aiMode = c.modeBefore;
    h.aiParams.fill(0x55);
    CheckRetreatAtLowHealth(kSlot);
    EXPECT_EQ(h.aiMode, c.retreats ? 7 : c.modeBefore) << c.what;
    std::array<uint8_t, 32> want;
    want.fill(0x55);
    if (c.retreats) {
      want.fill(0xC3);  // the slot's block, written head and kept tail
      for (size_t i = 0; i < kRetreatBlock.size(); ++i) want[i] = kRetreatBlock[i];
    }
    EXPECT_EQ(h.aiParams, want) << c.what;
    EXPECT_EQ(f.aiBlocks[kSlot][0], c.retreats ? kRetreatBlock[0] : 0xC3) << c.what;
  }
}

// --- Bad input ---------------------------------------------------------------------

TEST_F(CompanionsTest, SlotsOutsideSideBAndNoBattleChangeNothing) {
  TVH_Fight& f = Battle();
  f.autoActive = 1;
  Local().companionSlot = 250;
  const Human before = Local();
  for (int32_t slot : {-1, 250, 1 << 30}) {
    bool fleeing = false;
    int32_t row = 1, column = 2;
    LinkCompanionToOwner(slot);
    SyncCompanionToOwner(slot);
    PlaceOwnerAtCompanion(slot);
    FollowCompanion(slot);
    BeginFlee(slot, fleeing, row, column);
    CheckFleeCell(slot);
    CheckRetreatAtLowHealth(slot);
    EXPECT_FALSE(fleeing) << slot;
    EXPECT_EQ(std::make_pair(row, column), std::make_pair(1, 2)) << slot;
  }
  CancelAutoOnClick();  // the link names no side-B slot
  EXPECT_EQ(f.autoActive, 1);
  EXPECT_EQ(CellOf(Local()), CellOf(before));
  EXPECT_EQ(Local().placement, before.placement);
  EXPECT_TRUE(Notices().empty());

  VH->LeaveBattle();
  ASSERT_EQ(VH_Fight, nullptr);
  bool fleeing = false;
  int32_t row = 1, column = 2;
  LinkCompanionToOwner(0);
  SyncCompanionToOwner(0);
  PlaceOwnerAtCompanion(0);
  FollowCompanion(0);
  CancelAutoOnClick();
  BeginFlee(0, fleeing, row, column);
  CheckFleeCell(0);
  CheckRetreatAtLowHealth(0);
  EXPECT_FALSE(fleeing);
  EXPECT_TRUE(Notices().empty());
}

}  // namespace companions_test
