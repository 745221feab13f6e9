// Placement (227) and facing (231) in both directions, the items on cells
// (228 received, the pickup 228 sent) and the item taken (232).
#include <gtest/gtest.h>

#include "BattleMessageWorld.h"

#include <string>
#include <vector>

#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessages.h"
#include "battle/protocol/PlacementItemMessages.h"
#include "core/ProtocolError.h"
#include "net/RequestChecks.h"
#include "net/Tqo_Commute.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "testkit/WorldTableWriters.h"
#include "testkit/NoteLogReset.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace placement_item_test {

using std::string_literals::operator""s;

constexpr int32_t kOwnId = character_test::kOwnId;
constexpr int32_t kMateId = 6000;
constexpr int32_t kNpcSlot = 2, kNpcKind = 700;
constexpr int32_t kNpcId = 100000000 + kNpcSlot * 100000 + kNpcKind;
constexpr int32_t kSeed = 9;
constexpr uint16_t kSword = 18000, kGuardian = 40423, kTally = 40421, kBlocking = 58994;
constexpr uint8_t kSwordDurability = 77;

std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

std::string Placement(int32_t id, int row, int col, int facing) {
  return Int32ToBytes(id) + Bytes({row, col, facing});
}

std::string Item(int row, int col, uint16_t item) { return Bytes({row, col}) + Int16ToBytes(item); }

std::string Taken(int32_t id, int row, int col) { return Int32ToBytes(id) + Bytes({row, col}); }

class PlacementWorld : public session_test::BattleMessageWorld {
 protected:
  PlacementWorld() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(kSword, "长剑", 12);
    file += testkit::ItemFileRecord(kGuardian, "守护石", 20);
    file += testkit::ItemFileRecord(kTally, "虎符", 20);
    file += testkit::ItemFileRecord(kBlocking, "令牌", 20);
    dir.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    ItemTable[ItemIndexOf(kSword)].Bytes[TItemRecord::kMaxDurability] = kSwordDurability;
  }

  // The own fighter (camp 1, cell 20, 30), a mate (camp 1, cell 22, 30)
  // and an NPC in side-B slot 2 (camp 2, size 3, cell 40, 40), each counted
  // on its cell; every cell's screen point is (1000 + column, 2000 + row).
  TVH_Fight& Battle(uint8_t warKind, int32_t map = 0) {
    if (VH_Fight) VH->LeaveBattle();
    VH->warKind = warKind;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.warKind = warKind;
    f.battleMapId = map;
    f.battleSeed = kSeed;
    for (int32_t row = 0; row <= 60; ++row)
      for (int32_t col = 0; col <= 60; ++col) {
        f.TerrainAt(row, col)->inPlay = 1;
        f.CellAt(row, col)->screenX = 1000 + col;
        f.CellAt(row, col)->screenY = 2000 + row;
      }
    Place(f, f.sideA[0], kOwnId, 1, 20, 30, 0);
    f.sideA[0].name = "侠客";
    Place(f, f.sideA[1], kMateId, 1, 22, 30, 0);
    f.sideA[1].name = "赵灵儿";
    Place(f, f.sideB[kNpcSlot], kNpcId, 2, 40, 40, 3);
    f.sideB[kNpcSlot].placement = 1;
    f.RecountFighters();
    f.sideAMoved = f.endJudgeDue = f.rangeFlagsStale = 0;
    TakeQueued();
    BattleCommandCounts = {};
    return f;
  }
  static void Place(TVH_Fight& f, Human& h, int32_t id, uint8_t camp, uint8_t row, uint8_t col, uint8_t size) {
    h.inUse = 1;
    h.fighterId = id;
    h.camp = camp;
    h.cellY = row;
    h.cellX = col;
    h.sizeCode = size;
    f.AddCellPresence(1, row, col, camp, size);
  }
  static std::vector<std::string> TakeQueued() {
    std::vector<std::string> out(Commute->PriorityQueue.begin(), Commute->PriorityQueue.end());
    out.insert(out.end(), Commute->NormalQueue.begin(), Commute->NormalQueue.end());
    Commute->PriorityQueue.clear();
    Commute->NormalQueue.clear();
    return out;
  }
  // The one command queued, or "" when none was.
  static std::string Sent(uint8_t opcode, uint8_t subCode = 0, int32_t value = 0) {
    SendBattleCommand(opcode, subCode, value);
    const std::vector<std::string> queued = TakeQueued();
    EXPECT_LE(queued.size(), 1u);
    return queued.empty() ? std::string() : queued[0];
  }
  static std::string WithCheck(const std::string& head) {
    return head + static_cast<char>(BattleCommandCheck(head, kOwnId, kSeed));
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& m : NoteLog->SystemMessages) out.push_back(m.Text);
    return out;
  }
  static bool Flags(const TVH_Fight& f) { return f.sideAMoved && f.endJudgeDue && f.rangeFlagsStale; }
};

// --- 227 received ------------------------------------------------------------

TEST_F(PlacementWorld, AJoinedSideAFighterIsPlacedAndCountsOnItsNewCellUnlessFallen) {
  for (uint8_t fallen : {0, 1}) {
    TVH_Fight& f = Battle(2);
    Human& mate = f.sideA[1];
    mate.placement = 2;
    mate.fallen = fallen;
    f.viewX = 5;
    f.viewY = 7;
    HandleBattleMessage(227, Placement(kMateId, 12, 14, 3));
    EXPECT_EQ(mate.placement, 0) << int(fallen);
    EXPECT_EQ(mate.cellY, 12);
    EXPECT_EQ(mate.cellX, 14);
    EXPECT_EQ(mate.facing, 3);
    EXPECT_EQ(mate.drawX, 1014 - 81 - 5);
    EXPECT_EQ(mate.drawY, 2012 - 91 - 7);
    EXPECT_EQ(mate.screenX, mate.drawX);
    EXPECT_EQ(mate.screenY, mate.drawY);
    EXPECT_EQ(f.PresenceAt(22, 30, 1), 0);
    EXPECT_EQ(f.PresenceAt(12, 14, 1), fallen ? 0 : 99) << int(fallen);
    EXPECT_EQ(f.PresenceAt(20, 30, 1), 99);  // the own fighter stays
    EXPECT_TRUE(Flags(f));
  }
}

TEST_F(PlacementWorld, ASideBFighterMovesWithItsSizeAndKeepsItsPlacement) {
  TVH_Fight& f = Battle(2);
  Human& npc = f.sideB[kNpcSlot];
  HandleBattleMessage(227, Placement(kNpcId, 50, 51, 7));
  EXPECT_EQ(npc.cellY, 50);
  EXPECT_EQ(npc.cellX, 51);
  EXPECT_EQ(npc.facing, 7);
  EXPECT_EQ(npc.placement, 1);
  EXPECT_EQ(npc.drawX, 1051 - 81);
  for (int r = 38; r <= 40; ++r)
    for (int c = 38; c <= 40; ++c) EXPECT_EQ(f.PresenceAt(r, c, 2), 0) << r << "," << c;
  EXPECT_EQ(f.PresenceAt(48, 49, 2), 99);  // the 3 x 3 block up-left of the new cell
  EXPECT_TRUE(Flags(f));
}

TEST_F(PlacementWorld, WarKind20MovesTheViewForTheOwnCharacterOnly) {
  struct Case {
    uint8_t warKind;
    int32_t id;
    int32_t viewX, followX, followY;
  } cases[] = {
      {20, kOwnId, -1400, 3508, 92},
      {20, kMateId, 0, 0, 0},
      {2, kOwnId, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind);
    f.viewX = f.viewFollowX = f.viewFollowY = 0;
    HandleBattleMessage(227, Placement(c.id, 5, 6, 0));
    EXPECT_EQ(f.viewX, c.viewX) << int(c.warKind) << " " << c.id;
    EXPECT_EQ(f.viewFollowX, c.followX);
    EXPECT_EQ(f.viewFollowY, c.followY);
  }
}

TEST_F(PlacementWorld, A227NamingNobodyStillRaisesTheThreeFlags) {
  for (int32_t id : {4711, 100000000 + 7 * 100000 + 1}) {
    TVH_Fight& f = Battle(2);
    HandleBattleMessage(227, Placement(id, 5, 6, 0));
    EXPECT_TRUE(Flags(f)) << id;
    EXPECT_EQ(f.sideA[0].cellY, 20);
  }
}

TEST_F(PlacementWorld, AMalformed227ChangesNothing) {
  struct Case {
    const char* what;
    std::string payload;
  } cases[] = {
      {"row above 250", Placement(kOwnId, 251, 6, 0)},
      {"column above 250", Placement(kOwnId, 6, 255, 0)},
      {"facing above 7", Placement(kOwnId, 6, 6, 8)},
      {"side-B slot above 249", Placement(100000000 + 250 * 100000 + 1, 6, 6, 0)},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(2);
    EXPECT_THROW(HandleBattleMessage(227, c.payload), TProtocolError) << c.what;
    EXPECT_EQ(f.sideA[0].cellY, 20) << c.what;
    EXPECT_EQ(f.PresenceAt(20, 30, 1), 99) << c.what;
    EXPECT_FALSE(f.sideAMoved || f.endJudgeDue || f.rangeFlagsStale) << c.what;
  }
}

// --- 231 received ------------------------------------------------------------

TEST_F(PlacementWorld, A231TurnsAFighterPerWholeRecord) {
  const std::string two = Int32ToBytes(kMateId) + Bytes({5}) + Int32ToBytes(kNpcId) + Bytes({6});
  for (size_t length : {10u, 9u}) {
    TVH_Fight& f = Battle(2);
    HandleBattleMessage(231, two.substr(0, length));
    EXPECT_EQ(f.sideA[1].facing, 5) << length;
    EXPECT_EQ(f.sideB[kNpcSlot].facing, length == 10 ? 6 : 0) << length;
    EXPECT_FALSE(f.sideAMoved || f.endJudgeDue || f.rangeFlagsStale);  // no flag
  }
}

TEST_F(PlacementWorld, A231SkipsUnknownIdsAndStopsAtABadRecord) {
  TVH_Fight& f = Battle(2);
  const std::string payload = Int32ToBytes(4711) + Bytes({4}) + Int32ToBytes(kMateId) + Bytes({5}) +
                              Int32ToBytes(kOwnId) + Bytes({9}) + Int32ToBytes(kNpcId) + Bytes({6});
  EXPECT_THROW(HandleBattleMessage(231, payload), TProtocolError);
  EXPECT_EQ(f.sideA[1].facing, 5);  // before the bad facing
  EXPECT_EQ(f.sideA[0].facing, 0);
  EXPECT_EQ(f.sideB[kNpcSlot].facing, 0);  // after it
}

// --- 227 and 231 sent -------------------------------------------------------

TEST_F(PlacementWorld, The227CarriesTheLocalCellOrTheThinkersTargetCell) {
  TVH_Fight& f = Battle(2);
  f.sideA[0].facing = 4;
  EXPECT_EQ(Sent(227), WithCheck("\xE3"s + Int32ToBytes(kOwnId) + Bytes({20, 30, 4})));
  Human& npc = f.sideB[kNpcSlot];
  npc.stepTargetY = 12;
  npc.stepTargetX = 30;
  npc.facing = 2;
  EXPECT_EQ(Sent(227, 1, kNpcSlot), WithCheck("\xE3"s + Int32ToBytes(kNpcId) + Bytes({12, 30, 2})));
  EXPECT_EQ(npc.cellY, 40);  // it still stands on its old cell
  EXPECT_EQ(Sent(227, 1, 250), "");
  EXPECT_EQ(BattleCommandCounts.Refused, 1);
}

TEST_F(PlacementWorld, No227IsBuiltWhileWatchingOrInTheWarKindsThatPlaceThemselves) {
  for (uint8_t kind : {19, 23, 24, 25, 26, 28, 31}) {
    Battle(kind);
    EXPECT_EQ(Sent(227), "") << int(kind);
    EXPECT_EQ(BattleCommandCounts.Suppressed, 1) << int(kind);
  }
  TVH_Fight& f = Battle(2);
  f.viewMode = 6;
  EXPECT_EQ(Sent(227), "");
  EXPECT_EQ(Sent(227, 1, kNpcSlot), "");
  EXPECT_EQ(BattleCommandCounts.Suppressed, 2);
  f.viewMode = 1;
  EXPECT_NE(Sent(227), "");
  for (uint8_t kind : {20, 27, 29}) {
    Battle(kind);
    EXPECT_NE(Sent(227), "") << int(kind);
  }
}

TEST_F(PlacementWorld, The231CarriesTheIdAndFacingOnly) {
  TVH_Fight& f = Battle(2);
  f.sideA[0].facing = 3;
  f.sideB[kNpcSlot].facing = 5;
  EXPECT_EQ(Sent(231), "\xE7"s + Int32ToBytes(kOwnId) + Bytes({3}));
  EXPECT_EQ(Sent(231, 1, kNpcSlot), "\xE7"s + Int32ToBytes(kNpcId) + Bytes({5}));
}

// --- 228 received ------------------------------------------------------------

TEST_F(PlacementWorld, A228PlacesAnItemPerWholeRecordWithItsDurability) {
  const std::string two = Item(3, 4, kSword) + Item(5, 6, kGuardian);
  for (size_t length : {8u, 7u}) {
    TVH_Fight& f = Battle(13);
    HandleBattleMessage(228, two.substr(0, length));
    EXPECT_EQ(f.CellAt(3, 4)->itemId, kSword) << length;
    EXPECT_EQ(f.CellAt(3, 4)->itemTag, kSwordDurability);
    EXPECT_EQ(f.CellAt(5, 6)->itemId, length == 8 ? kGuardian : 0) << length;
    EXPECT_EQ(f.cellOverlayShown, 1);
  }
}

TEST_F(PlacementWorld, A228RemembersTheDecidingItemsCells) {
  struct Case {
    uint8_t warKind;
    uint16_t item;
    int a, b, c;  // the row noted in cell A, B, C
  } cases[] = {
      {5, kTally, 7, 0, 0}, {5, 33732, 7, 0, 0}, {5, kSword, 0, 0, 0}, {7, 24025, 7, 0, 0},
      {13, kTally, 0, 7, 0}, {11, 40422, 0, 0, 7}, {13, kGuardian, 0, 0, 0}, {3, kTally, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind);
    HandleBattleMessage(228, Item(7, 8, c.item));
    EXPECT_EQ(f.itemCellA.row, c.a) << int(c.warKind) << " " << c.item;
    EXPECT_EQ(f.itemCellB.row, c.b) << int(c.warKind) << " " << c.item;
    EXPECT_EQ(f.itemCellC.row, c.c) << int(c.warKind) << " " << c.item;
  }
}

TEST_F(PlacementWorld, A228KeepsTheRecordsBeforeABadOne) {
  struct Case {
    const char* what;
    std::string bad;
  } cases[] = {
      {"row above 250", Item(251, 1, kSword)},
      {"column above 250", Item(1, 251, kSword)},
      {"an item past the table", Item(1, 1, 41000)},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(2);
    ItemIdIndex[41000] = kMaxItemRecords + 1;
    EXPECT_THROW(HandleBattleMessage(228, Item(3, 4, kSword) + c.bad + Item(5, 6, kSword)), TProtocolError) << c.what;
    ItemIdIndex[41000] = 0;
    EXPECT_EQ(f.CellAt(3, 4)->itemId, kSword) << c.what;
    EXPECT_EQ(f.CellAt(1, 1)->itemId, 0) << c.what;
    EXPECT_EQ(f.CellAt(5, 6)->itemId, 0) << c.what;
  }
}

// --- 232 received ------------------------------------------------------------

TEST_F(PlacementWorld, InWarKind13EveryClientSeesWhoTookAGuardian) {
  TVH_Fight& f = Battle(13);
  f.CellAt(5, 6)->itemId = kGuardian;
  f.CellAt(5, 6)->itemWord = 9;
  HandleBattleMessage(232, Taken(kMateId, 5, 6));
  EXPECT_EQ(Notices(), std::vector<std::string>{"赵灵儿 捡到 守护神"});
  EXPECT_EQ(f.CellAt(5, 6)->itemId, 0);
  EXPECT_EQ(f.CellAt(5, 6)->itemWord, 0);
  // Another item names the item, for every taker too.
  f.CellAt(5, 7)->itemId = kSword;
  HandleBattleMessage(232, Taken(kMateId, 5, 7));
  EXPECT_EQ(Notices().back(), "捡到长剑");
}

TEST_F(PlacementWorld, InWarKind3OnlyTheTakerSeesTheNotice) {
  TVH_Fight& f = Battle(3);
  f.CellAt(5, 6)->itemId = kGuardian;
  HandleBattleMessage(232, Taken(kMateId, 5, 6));
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(f.CellAt(5, 6)->itemId, 0);
  f.CellAt(5, 6)->itemId = kSword;
  HandleBattleMessage(232, Taken(kOwnId, 5, 6));
  EXPECT_EQ(Notices(), std::vector<std::string>{"捡到长剑"});
}

TEST_F(PlacementWorld, InWarKind5TheLocalFighterTakingATallyForgetsItsCell) {
  TVH_Fight& f = Battle(5);
  HandleBattleMessage(228, Item(7, 8, kTally));
  ASSERT_EQ(f.itemCellA.row, 7);
  HandleBattleMessage(232, Taken(kOwnId, 7, 8));
  EXPECT_EQ(Notices(), std::vector<std::string>{"捡到虎符"});
  EXPECT_EQ(f.itemCellA.row, 0);
  EXPECT_EQ(f.itemCellA.col, 0);
  EXPECT_EQ(f.CellAt(7, 8)->itemId, 0);
}

TEST_F(PlacementWorld, A232ForNoSideAFighterChangesNothing) {
  for (int32_t id : {4711, kNpcId}) {
    TVH_Fight& f = Battle(13);
    f.CellAt(5, 6)->itemId = kGuardian;
    HandleBattleMessage(232, Taken(id, 5, 6));
    EXPECT_EQ(f.CellAt(5, 6)->itemId, kGuardian) << id;
    EXPECT_TRUE(Notices().empty()) << id;
  }
  // A mate past countA is not looked at.
  TVH_Fight& f = Battle(13);
  f.countA = 1;
  f.CellAt(5, 6)->itemId = kGuardian;
  HandleBattleMessage(232, Taken(kMateId, 5, 6));
  EXPECT_EQ(f.CellAt(5, 6)->itemId, kGuardian);
  // A cell off the grid is malformed.
  EXPECT_THROW(HandleBattleMessage(232, Taken(kOwnId, 251, 6)), TProtocolError);
}

// --- Cut messages --------------------------------------------------------------

TEST_F(PlacementWorld, EveryMessageCutAtEachLengthChangesNothing) {
  struct Case {
    uint8_t opcode;
    std::string whole;
  } cases[] = {
      {227, Placement(kMateId, 12, 14, 3)},
      {228, Item(3, 4, kSword)},
      {231, Int32ToBytes(kMateId) + Bytes({5})},
      {232, Taken(kOwnId, 5, 6)},
  };
  for (const Case& c : cases) {
    for (size_t length = 0; length < c.whole.size(); ++length) {
      TVH_Fight& f = Battle(13);
      f.CellAt(5, 6)->itemId = kSword;
      try {
        HandleBattleMessage(c.opcode, c.whole.substr(0, length));
      } catch (const TProtocolError&) {
      }
      const Human& mate = f.sideA[1];
      EXPECT_EQ(mate.cellY, 22) << int(c.opcode) << " cut at " << length;
      EXPECT_EQ(mate.facing, 0) << int(c.opcode) << " cut at " << length;
      EXPECT_EQ(mate.placement, 0);
      EXPECT_EQ(f.PresenceAt(22, 30, 1), 99);
      EXPECT_EQ(f.CellAt(3, 4)->itemId, 0) << int(c.opcode) << " cut at " << length;
      EXPECT_EQ(f.CellAt(5, 6)->itemId, kSword) << int(c.opcode) << " cut at " << length;
      EXPECT_TRUE(Notices().empty()) << int(c.opcode) << " cut at " << length;
      EXPECT_FALSE(f.sideAMoved) << int(c.opcode) << " cut at " << length;
      testkit::ResetNoteLog(*NoteLog);
    }
  }
}

// --- Notices ------------------------------------------------------------------

TEST_F(PlacementWorld, NoticesAreCutOnWholeCharacters) {
  const std::string a63(63, 'a'), a64(64, 'a'), a19(19, 'a'), a20(20, 'a');
  struct Case {
    std::string made, expected;
  } cases[] = {
      {ItemTakenNotice(a63 + "剑"), "捡到" + a63},  // 4 + 63 + 2 = 69: the double-byte one goes whole
      {ItemTakenNotice(a64 + "剑"), "捡到" + a64},
      {ItemTakenNotice(a64), "捡到" + a64},  // exactly 68
      {ItemTakenNotice("长剑"), "捡到长剑"},
      {GuardianTakenNotice(a19 + "侠"), a19 + " 捡到 守护神"},
      {GuardianTakenNotice(a20 + "侠"), a20 + " 捡到 守护神"},
      {GuardianTakenNotice("赵灵儿"), "赵灵儿 捡到 守护神"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.made, c.expected);
    EXPECT_LE(c.made.size(), c.expected.find("守护神") != std::string::npos ? 32u : 68u);
  }
}

// --- 228 sent ------------------------------------------------------------------

TEST_F(PlacementWorld, ThePickupCarriesTheLocalCellUnlessAGateRefuses) {
  struct Case {
    uint8_t warKind;
    int32_t map;
    bool blockingItem;
    bool sent;
  } cases[] = {
      {12, 9602, false, false}, {12, 9601, false, false}, {12, 9603, false, false}, {12, 9604, false, true},
      {11, 9602, false, true},  {14, 1739700, true, false}, {14, 1739700, false, true}, {14, 1739701, true, true},
  };
  for (const Case& c : cases) {
    Battle(c.warKind, c.map);
    if (c.blockingItem) {
      ASSERT_TRUE(Role->AddItem(kBlocking, 0, 0, 0));
    }
    EXPECT_EQ(Sent(228), c.sent ? "\xE4"s + Bytes({20, 30}) : "") << int(c.warKind) << " " << c.map;
    if (c.blockingItem) {
      EXPECT_TRUE(Role->RemoveItem(kBlocking, 0, 0, 0));
    }
  }
}

}  // namespace placement_item_test
