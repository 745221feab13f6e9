// NPCs and followers that join side B while the battle runs (233, 234), and
// the follow modes and levels of side-B fighters (247, 248).
#include <gtest/gtest.h>

#include "BattleMessageWorld.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/SectTable.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/ArrivalMessages.h"
#include "net/RequestChecks.h"
#include "media/Tqo_Mem8bit.h"
#include "net/Tqo_Commute.h"
#include "session/TControlBarState.h"
#include "session/TNoteLog.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/WorldTableWriters.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_Car.h"
#include "world/characters/Tqo_Horse.h"
#include "world/characters/Tqo_Man.h"

namespace arrival_messages_test {

using std::string_literals::operator""s;

constexpr int32_t kOwnId = character_test::kOwnId;
constexpr int32_t kMateId = 6000;
constexpr int32_t kSeed = 9;
constexpr int32_t kWolf = 700, kSnakeKing = 40243, kHorse = 40117, kSectLeader = 60360, kStrip = 60443;
constexpr int32_t kOwned = 60236, kBound = 38520, kCompanion = 38179, kChief = 58129, kGuard = 58090;
constexpr int32_t kQuick = 60718, kFaced = 22080, kSearched = 42102, kSleeper = 19076, kPet = 39001;
constexpr uint8_t kLeaderSect = 13;
constexpr int32_t kWolfHp = 80, kWolfMaxHp = 90;

int32_t NpcId(int32_t slot, int32_t kind) { return 100000000 + slot * 100000 + kind; }

std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// 233: id, camp, row, column, facing, gauge interval, move range, owner id,
// and the mounts' hit points when `withHp`.
struct Npc {
  int32_t id = 0;
  int camp = 2, row = 0, col = 0, facing = 1, gauge = 6, move = 3;
  int32_t owner = 0;
  int32_t hp = 0;
  bool withHp = false;
};
std::string Arrival(const Npc& n) {
  std::string out = Int32ToBytes(n.id) + Bytes({n.camp, n.row, n.col, n.facing, n.gauge, n.move}) + Int32ToBytes(n.owner);
  if (n.withHp) out += Int32ToBytes(n.hp);
  return out;
}

// 234: id, gauge interval, move range, owner id, level, hit points, follow mode.
std::string Follower(int32_t id, int32_t owner, uint16_t level, int32_t hp, int mode) {
  return Int32ToBytes(id) + Bytes({4, 2}) + Int32ToBytes(owner) + Int16ToBytes(level) + Int32ToBytes(hp) + Bytes({mode});
}

std::string Level(int32_t id, uint16_t level, int mode) { return Int32ToBytes(id) + Int16ToBytes(level) + Bytes({mode}); }

// The own fighter (camp 1, cell 20, 30, facing 2) and a mate in side-A slot
// 3 (camp 4, cell 22, 34); the area is rows and columns 0..60, every cell in
// play at screen point (1000 + column, 2000 + row). Start zone 2 holds
// (4, 2), (3, 9) and (3, 11); start zone 1 holds (10, 12) and (11, 1).
class ArrivalWorld : public session_test::BattleMessageWorld {
 protected:
  ArrivalWorld() {
    // The table's rows go by kind.
    std::string file = testkit::NpcFileHeader();
    for (int32_t kind : {kWolf, kSleeper, kFaced, kCompanion, kBound, kPet, kHorse, kSnakeKing, kSearched, kGuard,
                         kChief, kOwned, kSectLeader, kStrip, kQuick}) {
      if (kind == kSectLeader) file += testkit::NpcFileRecord(kSectLeader, "岳不群", 0, kLeaderSect);
      else file += testkit::NpcFileRecord(static_cast<uint16_t>(kind), "npc" + std::to_string(kind));
    }
    dir.Write("Dat\\Npc3.Dat", file);
    dir.Write("Dat\\Npc4.Dat", testkit::NpcFileHeader());
    LoadNpcTable(0);
    BuildNpcIdIndex();
    SetRow(kWolf, kWolfHp, kWolfMaxHp, 31, 41, 42);
    SetRow(kHorse, 300, 300, 0, 0, 0);
    SetRow(kPet, 50, 60, 0, 0, 0);
    AiServiceCalls().clear();
  }
  ~ArrivalWorld() override { AiServiceCalls().clear(); }

  // "pic\twelve2.mrg" with one small picture for each of these entries.
  void WriteTwelve2(std::initializer_list<const char*> entries) {
    testkit::MrgWriter archive;
    for (const char* name : entries)
      ASSERT_TRUE(archive.Add(name, testkit::EncodeMem8bit(4, 4, 0, 0, std::vector<uint16_t>(16, 0x07E0))));
    ASSERT_TRUE(archive.Write(dir.File("pic/twelve2.mrg")));
  }

  static void SetRow(int32_t kind, int32_t hp, int32_t maxHp, uint8_t size, uint16_t look1, uint16_t look2) {
    uint8_t* b = NpcTable[NpcIndexOf(static_cast<uint16_t>(kind))].Bytes;
    for (int i = 0; i < 4; ++i) {
      b[29 + i] = static_cast<uint8_t>(hp >> (8 * i));
      b[37 + i] = static_cast<uint8_t>(maxHp >> (8 * i));
    }
    b[25] = static_cast<uint8_t>(look1);
    b[26] = static_cast<uint8_t>(look1 >> 8);
    b[27] = static_cast<uint8_t>(look2);
    b[28] = static_cast<uint8_t>(look2 >> 8);
    b[54] = size;
  }

  // War kind 1: every cell of the grid is one the battle plays on.
  TVH_Fight& Battle(uint8_t warKind = 1, int32_t map = 0) {
    TVH_Fight& f = NewBattle(warKind, map);
    f.battleSeed = kSeed;
    f.areaSizeMinus1 = 60;
    for (int32_t row = 0; row <= 60; ++row)
      for (int32_t col = 0; col <= 60; ++col) {
        f.TerrainAt(row, col)->inPlay = 1;
        f.CellAt(row, col)->screenX = 1000 + col;
        f.CellAt(row, col)->screenY = 2000 + row;
      }
    for (auto [row, col] : {std::pair{4, 2}, std::pair{3, 9}, std::pair{3, 11}}) f.TerrainAt(row, col)->startZone = 2;
    for (auto [row, col] : {std::pair{10, 12}, std::pair{11, 1}}) f.TerrainAt(row, col)->startZone = 1;
    Stand(f, f.sideA[0], kOwnId, 1, 20, 30);
    f.sideA[0].facing = 2;
    f.sideA[0].maxHp = 1234;
    Stand(f, f.sideA[3], kMateId, 4, 22, 34);
    f.sideA[3].maxHp = 777;
    f.RecountFighters();
    f.sideAMoved = f.endJudgeDue = f.rangeFlagsStale = 0;
    TakeQueued();
    AiServiceCalls().clear();
    return f;
  }
  static void Stand(TVH_Fight& f, Human& h, int32_t id, uint8_t camp, uint8_t row, uint8_t col) {
    h.inUse = 1;
    h.fighterId = h.characterId = id;
    h.camp = camp;
    h.cellY = row;
    h.cellX = col;
    h.curHp = 100;
    f.AddCellPresence(1, row, col, camp, 0);
  }
  static std::vector<std::string> TakeQueued() {
    std::vector<std::string> out(Commute->PriorityQueue.begin(), Commute->PriorityQueue.end());
    out.insert(out.end(), Commute->NormalQueue.begin(), Commute->NormalQueue.end());
    Commute->PriorityQueue.clear();
    Commute->NormalQueue.clear();
    return out;
  }
  // The placement report of a side-B fighter on (row, col).
  static std::string Placement(int32_t id, int row, int col, int facing) {
    const std::string head = "\xE3"s + Int32ToBytes(id) + Bytes({row, col, facing});
    return head + static_cast<char>(BattleCommandCheck(head, kOwnId, kSeed));
  }
  static std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& m : NoteLog->SystemMessages) out.push_back(m.Text);
    return out;
  }
  // `block` as InitFighterAI leaves it for a plain fighter of war kind 1
  // whose NPC record is empty at the engage-range fields: bytes 0..12
  // rewritten, bytes 13..31 kept.
  static std::array<uint8_t, 32> Refreshed(std::array<uint8_t, 32> block) {
    constexpr uint8_t kPlain[] = {20, 1, 1, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100};
    std::copy(std::begin(kPlain), std::end(kPlain), block.begin());
    return block;
  }
  static std::array<uint8_t, 32> Pattern(uint8_t first) {
    std::array<uint8_t, 32> block{};
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(first + i);
    return block;
  }
};

// --- 233 ------------------------------------------------------------------------

TEST_F(ArrivalWorld, TheSnakeKingIsAnnouncedOncePerMessageAndStartsTheSerpent) {
  WriteTwelve2({"Snake1", "Snake2", "Snake3", "Snake4"});
  TVH_Fight& f = Battle();
  VH->snakeStep = 17;
  ASSERT_FALSE(Receive(233, Arrival({NpcId(5, kSnakeKing)})));
  EXPECT_EQ(Notices(), std::vector<std::string>{"「万毒蛇王现身！」"});
  EXPECT_EQ(f.SnakeEffectOn, 1);
  EXPECT_EQ(VH->snakeStep, 0);
  for (const auto& picture : VH->snakePictures) {
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 4);
  }
  // The notice is out before the placement goes.
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Placement(NpcId(5, kSnakeKing), 3, 9, 1)});
  ASSERT_FALSE(Receive(233, Arrival({NpcId(6, kSnakeKing), 2, 5, 7})));
  EXPECT_EQ(Notices().size(), 2u);
  EXPECT_EQ(f.sideB[6].cellY, 5);
  // Other kinds say nothing.
  f.SnakeEffectOn = 0;
  ASSERT_FALSE(Receive(233, Arrival({NpcId(7, kWolf), 2, 5, 8})));
  EXPECT_EQ(Notices().size(), 2u);
  EXPECT_EQ(f.SnakeEffectOn, 0);
}

TEST_F(ArrivalWorld, TheStartCellIsSearchedForCell00AndTheSearchedKindsAndReported) {
  struct Case {
    const char* what;
    int32_t kind;
    int camp, row, col;
    int wantRow, wantCol;
    bool reported;
  } cases[] = {
      {"cell 0,0 of camp 2: the first row-major start cell", kWolf, 2, 0, 0, 3, 9, true},
      {"cell 0,0 of camp 1", kWolf, 1, 0, 0, 10, 12, true},
      {"a given cell", kWolf, 2, 5, 7, 5, 7, false},
      {"a given row 0", kWolf, 2, 0, 7, 0, 7, false},
      {"kind 42102 searches whatever cell it is given", kSearched, 2, 5, 7, 3, 9, true},
      {"no start cell of camp 9: it stays", kWolf, 9, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    const int32_t id = NpcId(8, c.kind);
    ASSERT_FALSE(Receive(233, Arrival({id, c.camp, c.row, c.col}))) << c.what;
    const Human& h = f.sideB[8];
    EXPECT_EQ(h.cellY, c.wantRow) << c.what;
    EXPECT_EQ(h.cellX, c.wantCol) << c.what;
    EXPECT_EQ(h.drawX, 1000 + c.wantCol - 81) << c.what;
    EXPECT_EQ(h.drawY, 2000 + c.wantRow - 91) << c.what;
    EXPECT_EQ(TakeQueued(), c.reported ? std::vector<std::string>{Placement(id, c.wantRow, c.wantCol, 1)}
                                       : std::vector<std::string>{})
        << c.what;
  }
}

TEST_F(ArrivalWorld, AnArrivingNpcTakesItsRowsValuesAndTheMessagesAndStandsOnItsCell) {
  TVH_Fight& f = Battle();
  f.aiBlocks[8] = Pattern(40);
  Human& h = f.sideB[8];
  h.status[0] = 4;
  h.status[27] = 1;
  h.fallen = 1;
  h.targetIndex = 17;
  h.placement = 2;
  ASSERT_FALSE(Receive(233, Arrival({NpcId(8, kWolf), 2, 5, 7, 6, 9, 4})));
  EXPECT_EQ(h.inUse, 1);
  EXPECT_EQ(h.fighterId, NpcId(8, kWolf));
  EXPECT_EQ(h.characterId, kWolf);
  EXPECT_EQ(h.name, "npc700");
  EXPECT_EQ(h.curHp, kWolfHp);
  EXPECT_EQ(h.maxHp, kWolfMaxHp);
  EXPECT_EQ(h.look1, 41);
  EXPECT_EQ(h.look2, 42);
  EXPECT_EQ(h.sizeCode, 3);
  EXPECT_EQ(h.npcSizeUnits, 1);
  EXPECT_EQ(h.footRows, 2);
  EXPECT_EQ(h.camp, 2);
  EXPECT_EQ(h.facing, 6);
  EXPECT_EQ(h.gaugeInterval, 9);
  EXPECT_EQ(h.moveRange, 4);
  EXPECT_EQ(h.fallen, 0);
  EXPECT_EQ(h.status, (std::array<int16_t, 28>{}));
  EXPECT_EQ(h.ownerSlot, -1);
  EXPECT_EQ(h.targetIndex, -1);
  EXPECT_EQ(h.placement, 0);
  EXPECT_EQ(h.stepTargetY, 5);
  EXPECT_EQ(h.stepTargetX, 7);
  EXPECT_EQ(f.aiBlocks[8], Refreshed(Pattern(40)));
  EXPECT_EQ(h.aiParams, f.aiBlocks[8]);
  EXPECT_EQ(f.PresenceAt(5, 7, 2), 99);
  EXPECT_EQ(f.PresenceAt(3, 5, 2), 99) << "its 3 x 3 footprint";
  EXPECT_EQ(f.countB, 9);
  EXPECT_TRUE(f.sideAMoved && f.endJudgeDue && f.rangeFlagsStale);
}

TEST_F(ArrivalWorld, TheLastFallenNpcOfTheKindLendsItsName) {
  TVH_Fight& f = Battle();
  f.addNpc.kind = kWolf;
  f.addNpc.name = "独眼狼王的老大哥哥哥";  // 20 bytes
  ASSERT_FALSE(Receive(233, Arrival({NpcId(8, kWolf), 2, 5, 7})));
  EXPECT_EQ(f.sideB[8].name, "独眼狼王的老大哥哥哥");
  f.addNpc.name = "x独眼狼王的老大哥哥哥";  // 21 bytes: the last character goes whole
  ASSERT_FALSE(Receive(233, Arrival({NpcId(8, kWolf), 2, 5, 7})));
  EXPECT_EQ(f.sideB[8].name, "x独眼狼王的老大哥哥");
  f.addNpc.kind = kHorse;
  ASSERT_FALSE(Receive(233, Arrival({NpcId(8, kWolf), 2, 5, 7})));
  EXPECT_EQ(f.sideB[8].name, "npc700");
}

TEST_F(ArrivalWorld, AMountTakesItsRidersHorseNameAndTheHitPointsAtOffset14) {
  Tqo_Man& mate = Man(kMateId);
  mate.Horse = std::make_unique<Tqo_Horse>(&mate);
  mate.Horse->SetName("赤兔宝马");
  mate.Horse->Points = 55;
  TVH_Fight& f = Battle();
  const Human& h = f.sideB[8];
  ASSERT_FALSE(Receive(233, Arrival({NpcId(8, kHorse), 2, 5, 7, 1, 6, 3, kMateId, 4321, true})));
  EXPECT_EQ(h.name, "赤兔宝马");
  EXPECT_EQ(h.curHp, 4321) << "the message's hit points win over the horse's";
  EXPECT_EQ(h.ownerSlot, 3);
  // Cut after the owner: no hit points.
  ASSERT_FALSE(Receive(233, Arrival({NpcId(8, kHorse), 2, 5, 7, 1, 6, 3, kMateId})));
  EXPECT_EQ(h.curHp, 0);
  EXPECT_EQ(f.PresenceAt(5, 7, 2), 0) << "a fighter without hit points takes no cell";
  // A rider without a horse: the row's name.
  ASSERT_FALSE(Receive(233, Arrival({NpcId(8, kHorse), 2, 5, 7, 1, 6, 3, kOwnId, 9, true})));
  EXPECT_EQ(h.name, "npc40117");
  EXPECT_EQ(h.curHp, 9);
}

TEST_F(ArrivalWorld, AnArrivalIntoAnOccupiedSlotFreesTheOldFightersCell) {
  TVH_Fight& f = Battle();
  ASSERT_FALSE(Receive(233, Arrival({NpcId(8, kWolf), 2, 40, 40})));
  ASSERT_EQ(f.PresenceAt(40, 40, 2), 99);
  ASSERT_FALSE(Receive(233, Arrival({NpcId(8, kPet), 2, 5, 7})));
  for (int r = 38; r <= 40; ++r)
    for (int c = 38; c <= 40; ++c) EXPECT_EQ(f.PresenceAt(r, c, 2), 0) << r << "," << c;
  EXPECT_EQ(f.PresenceAt(5, 7, 2), 99);
  // A fallen occupant had given its cell back already.
  f.sideB[8].fallen = 1;
  f.AddCellPresence(1, 5, 7, 2, 0);  // another fighter of camp 2 stands there
  ASSERT_FALSE(Receive(233, Arrival({NpcId(8, kPet), 2, 9, 9})));
  EXPECT_EQ(f.PresenceAt(5, 7, 2), 198);
}

TEST_F(ArrivalWorld, WarKindsFixSomeKindsValues) {
  struct Case {
    uint8_t warKind;
    int32_t map;
    int32_t kind;
    int32_t hp, maxHp;
    uint8_t move, attack, gauge, facing;
    int16_t status8;
  } cases[] = {
      {13, 0, kChief, 90000, 90000, 6, 7, 6, 1, 0},
      {13, 0, kGuard, 15000, 15000, 5, 5, 6, 1, 0},
      {2, 0, kChief, 0, 0, 3, 0, 6, 1, 0},
      {14, 0, kQuick, 0, 0, 3, 0, 1, 1, 0},
      {7, 0, kFaced, 0, 0, 3, 0, 6, 3, 0},
      {14, 1736808, kSleeper, 0, 0, 3, 0, 6, 1, 1},
      {14, 1736809, kSleeper, 0, 0, 3, 0, 6, 1, 0},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind, c.map);
    ASSERT_FALSE(Receive(233, Arrival({NpcId(8, c.kind), 2, 5, 7})));
    const Human& h = f.sideB[8];
    EXPECT_EQ(h.curHp, c.hp) << c.kind;
    EXPECT_EQ(h.maxHp, c.maxHp) << c.kind;
    EXPECT_EQ(h.moveRange, c.move) << c.kind;
    EXPECT_EQ(h.attackRange, c.attack) << c.kind;
    EXPECT_EQ(h.gaugeInterval, c.gauge) << c.kind;
    EXPECT_EQ(h.facing, c.facing) << c.kind;
    EXPECT_EQ(h.status[8], c.status8) << c.kind;
  }
}

TEST_F(ArrivalWorld, AnOwnedKindFacesLikeTheLocalFighterAndTakesTheOwnerTablesMaximum) {
  TVH_Fight& f = Battle();
  ControlBarState->OwnerTable[2] = {kMateId, 500};
  ControlBarState->OwnerTable[6] = {kMateId, 650};
  ASSERT_FALSE(Receive(233, Arrival({NpcId(8, kOwned), 2, 5, 7, 255, 6, 3, kMateId, 70, true})));
  const Human& h = f.sideB[8];
  EXPECT_EQ(h.facing, 2);
  EXPECT_EQ(h.facingCopied, 1);
  EXPECT_EQ(h.maxHp, 650) << "the last entry wins";
  EXPECT_EQ(h.curHp, 70);
}

TEST_F(ArrivalWorld, AKindOfTheServersHitPointTableTakesItsMaximum) {
  TVH_Fight& f = Battle();
  ControlBarState->NpcHpOverrides[4] = {kWolf, 4321};
  ASSERT_FALSE(Receive(233, Arrival({NpcId(8, kWolf), 2, 5, 7, 6, 9, 4})));
  EXPECT_EQ(f.sideB[8].maxHp, 4321);
  EXPECT_EQ(f.sideB[8].curHp, kWolfHp);
  ControlBarState->NpcHpOverrides[4] = {};
  ASSERT_FALSE(Receive(233, Arrival({NpcId(9, kWolf), 2, 5, 7, 6, 9, 4})));
  EXPECT_EQ(f.sideB[9].maxHp, kWolfMaxHp) << "an empty pair lists no kind";
}

TEST_F(ArrivalWorld, CompanionsJoinTheirOwners) {
  TVH_Fight& f = Battle();
  ASSERT_FALSE(Receive(233, Arrival({NpcId(8, kBound), 4, 5, 7, 1, 6, 3, kMateId})));
  EXPECT_EQ(f.sideB[8].curHp, 777);
  EXPECT_EQ(f.sideB[8].maxHp, 777);
  ASSERT_FALSE(Receive(233, Arrival({NpcId(9, kCompanion), 1, 5, 7, 1, 6, 3, kOwnId})));
  const Human& companion = f.sideB[9];
  EXPECT_EQ(companion.ownerSlot, 0);
  EXPECT_EQ(f.sideA[0].companionSlot, 9);
  EXPECT_EQ(companion.cellY, 20) << "it stands on its owner's cell";
  EXPECT_EQ(companion.cellX, 30);
  EXPECT_EQ(companion.drawX, 1030 - 81);
}

TEST_F(ArrivalWorld, TheSectLeaderChallengesAndTheStripKindLoadsItsPicture) {
  WriteTwelve2({"twelve_9"});
  Battle();
  ASSERT_FALSE(Receive(233, Arrival({NpcId(8, kSectLeader), 2, 5, 7})));
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0], SectLeaderChallenge(SectName(kLeaderSect), "岳不群"));
  EXPECT_NE(Notices()[0].find("岳不群"), std::string::npos);
  EXPECT_EQ(SectLeaderChallenge("", "岳不群"), "掌门岳不群：「今日特来领教诸位高招，谁敢与我一战！」");
  EXPECT_EQ(VH->overlayLoaded, 0) << "the leader brings no picture";
  ASSERT_FALSE(Receive(233, Arrival({NpcId(9, kStrip), 2, 5, 9})));
  EXPECT_EQ(VH->overlayLoaded, 1);
  ASSERT_NE(VH->extraPicture, nullptr);
  EXPECT_EQ(VH->extraPicture->Width(), 4);
  EXPECT_EQ(Notices().size(), 1u);
}

TEST_F(ArrivalWorld, AMalformed233ChangesNothing) {
  struct Case {
    const char* what;
    std::string payload;
  } cases[] = {
      {"cut before the move range", Arrival({NpcId(8, kWolf)}).substr(0, 9)},
      {"only the id", Int32ToBytes(NpcId(8, kWolf))},
      {"a player's id", Arrival({kMateId, 2, 5, 7})},
      {"a negative id", Arrival({-5, 2, 5, 7})},
      {"side-B slot 250", Arrival({NpcId(250, kWolf), 2, 5, 7})},
      {"a kind the table lacks", Arrival({NpcId(8, 701), 2, 5, 7})},
      {"row 251", Arrival({NpcId(8, kWolf), 2, 251, 7})},
      {"column 251", Arrival({NpcId(8, kWolf), 2, 5, 251})},
      {"facing 8", Arrival({NpcId(8, kWolf), 2, 5, 7, 8})},
      {"facing 255 of a kind that copies none", Arrival({NpcId(8, kWolf), 2, 5, 7, 255})},
      {"a bound companion without its owner", Arrival({NpcId(8, kBound), 2, 5, 7, 1, 6, 3, 4711})},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    EXPECT_TRUE(Receive(233, c.payload)) << c.what;
    EXPECT_EQ(f.sideB[8].inUse, 0) << c.what;
    EXPECT_FALSE(f.sideAMoved || f.endJudgeDue || f.rangeFlagsStale) << c.what;
    EXPECT_TRUE(Notices().empty()) << c.what;
    EXPECT_TRUE(TakeQueued().empty()) << c.what;
    EXPECT_TRUE(AiServiceCalls().empty()) << c.what;
  }
}

// --- 234 ------------------------------------------------------------------------

TEST_F(ArrivalWorld, TheLocalPlayersFollowerStartsInItsCampAndIsReported) {
  Tqo_Man& own = Own();
  own.SecondCar = std::make_unique<Tqo_Car>(&own);
  own.SecondCar->Name = "金刀镖车";
  TVH_Fight& f = Battle();
  f.aiBlocks[12] = Pattern(7);
  const int32_t id = NpcId(12, kPet);
  ASSERT_FALSE(Receive(234, Follower(id, kOwnId, 10, 333, 5)));
  const Human& h = f.sideB[12];
  EXPECT_EQ(h.inUse, 1);
  EXPECT_EQ(h.characterId, kPet);
  EXPECT_EQ(h.name, "金刀镖车");
  EXPECT_EQ(h.level, 10);
  EXPECT_EQ(h.maxHp, 600);
  EXPECT_EQ(h.curHp, 333);
  EXPECT_EQ(h.followMode, 5);
  EXPECT_EQ(h.gaugeInterval, 4);
  EXPECT_EQ(h.moveRange, 2);
  EXPECT_EQ(h.ownerSlot, 0);
  EXPECT_EQ(h.camp, 1);
  EXPECT_EQ(h.cellY, 10);
  EXPECT_EQ(h.cellX, 12);
  // Its owner on (20, 30) lies down-right on the screen: it faces there.
  EXPECT_EQ(h.facing, TVH_Fight::DirectionTo(1030, 2020, 2, 1012, 2010));
  EXPECT_EQ(h.drawX, 1012 - 81);
  EXPECT_EQ(f.sideA[0].followerSlot, 12);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Placement(id, 10, 12, h.facing)});
  EXPECT_EQ(f.aiBlocks[12], Refreshed(Pattern(7)));
  EXPECT_EQ(h.aiParams, f.aiBlocks[12]);
  EXPECT_EQ(f.PresenceAt(10, 12, 1), 99);
  EXPECT_TRUE(f.sideAMoved && f.endJudgeDue && f.rangeFlagsStale);
}

TEST_F(ArrivalWorld, AnotherPlayersFollowerInCamp4StartsAmongCamp2sCellsUnreported) {
  TVH_Fight& f = Battle();
  ASSERT_FALSE(Receive(234, Follower(NpcId(12, kPet), kMateId, 1, 90, 4)));
  const Human& h = f.sideB[12];
  EXPECT_EQ(h.camp, 4);
  EXPECT_EQ(h.cellY, 3);
  EXPECT_EQ(h.cellX, 9);
  EXPECT_EQ(h.ownerSlot, 3);
  EXPECT_EQ(h.maxHp, 150);
  EXPECT_EQ(h.name, "npc39001") << "its owner has no named cart";
  EXPECT_EQ(f.sideA[0].followerSlot, -1);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(f.PresenceAt(3, 9, 4), 99);
}

TEST_F(ArrivalWorld, AMalformed234ChangesNothing) {
  struct Case {
    const char* what;
    std::string payload;
  } cases[] = {
      {"cut before the follow mode", Follower(NpcId(12, kPet), kOwnId, 1, 90, 4).substr(0, 16)},
      {"an owner who does not fight", Follower(NpcId(12, kPet), 4711, 1, 90, 4)},
      {"owner id 0", Follower(NpcId(12, kPet), 0, 1, 90, 4)},
      {"side-B slot 250", Follower(NpcId(250, kPet), kOwnId, 1, 90, 4)},
      {"a kind the table lacks", Follower(NpcId(12, 701), kOwnId, 1, 90, 4)},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    EXPECT_TRUE(Receive(234, c.payload)) << c.what;
    EXPECT_EQ(f.sideB[12].inUse, 0) << c.what;
    EXPECT_EQ(f.sideA[0].followerSlot, -1) << c.what;
    EXPECT_FALSE(f.sideAMoved || f.endJudgeDue || f.rangeFlagsStale) << c.what;
    EXPECT_TRUE(TakeQueued().empty()) << c.what;
  }
}

// --- 247 and 248 ----------------------------------------------------------------

TEST_F(ArrivalWorld, AFollowModeSetsTheNamedFighterAndAlwaysRefreshesTheSlot) {
  TVH_Fight& f = Battle();
  ASSERT_FALSE(Receive(234, Follower(NpcId(12, kPet), kMateId, 1, 90, 4)));
  AiServiceCalls().clear();
  f.aiBlocks[12] = Pattern(3);
  ASSERT_FALSE(Receive(247, Int32ToBytes(NpcId(12, kPet)) + Bytes({6})));
  EXPECT_EQ(f.sideB[12].followMode, 6);
  EXPECT_EQ(f.sideB[12].aiParams, Refreshed(Pattern(3)));
  // Another kind in that slot: the mode stays, the slot is refreshed.
  f.aiBlocks[12] = Pattern(9);
  ASSERT_FALSE(Receive(247, Int32ToBytes(NpcId(12, kWolf)) + Bytes({2})));
  EXPECT_EQ(f.sideB[12].followMode, 6);
  EXPECT_EQ(f.sideB[12].aiParams, Refreshed(Pattern(9)));
  // An empty slot is refreshed too.
  f.aiBlocks[30] = Pattern(20);
  ASSERT_FALSE(Receive(247, Int32ToBytes(NpcId(30, kWolf)) + Bytes({2})));
  EXPECT_EQ(f.sideB[30].inUse, 0);
  EXPECT_EQ(f.sideB[30].followMode, 0);
  EXPECT_EQ(f.sideB[30].aiParams, Refreshed(Pattern(20)));
  // Cut, a player's id or slot 250: nothing, and no block is refreshed.
  f.aiBlocks[12] = f.sideB[12].aiParams = Pattern(50);
  for (const std::string& bad : {Int32ToBytes(NpcId(12, kPet)), Int32ToBytes(kMateId) + Bytes({1}),
                                 Int32ToBytes(NpcId(250, kPet)) + Bytes({1})}) {
    EXPECT_TRUE(Receive(247, bad));
    EXPECT_EQ(f.sideB[12].followMode, 6);
    EXPECT_EQ(f.aiBlocks[12], Pattern(50));
    EXPECT_EQ(f.sideB[12].aiParams, Pattern(50));
  }
}

TEST_F(ArrivalWorld, LevelsChangeTheNamedFollowersUpToABadEntry) {
  TVH_Fight& f = Battle();
  ASSERT_FALSE(Receive(234, Follower(NpcId(12, kPet), kMateId, 1, 90, 4)));
  ASSERT_FALSE(Receive(234, Follower(NpcId(13, kPet), kMateId, 1, 90, 4)));
  Man(kMateId).SecondCar = std::make_unique<Tqo_Car>(&Man(kMateId));
  Man(kMateId).SecondCar->Name = "平安车";
  for (size_t s : {12u, 13u, 14u}) f.aiBlocks[s] = Pattern(static_cast<uint8_t>(s));
  // Entry 2 names nobody, entry 3 a slot above 249; entry 4 is dropped.
  const std::string list = Level(NpcId(12, kPet), 10, 7) + Level(NpcId(14, kPet), 3, 1) +
                           Level(NpcId(250, kPet), 3, 1) + Level(NpcId(13, kPet), 20, 2);
  EXPECT_TRUE(Receive(248, list));
  const Human& a = f.sideB[12];
  EXPECT_EQ(a.level, 10);
  EXPECT_EQ(a.maxHp, 600);
  EXPECT_EQ(a.curHp, 90) << "the hit points stay";
  EXPECT_EQ(a.followMode, 7);
  EXPECT_EQ(a.name, "平安车");
  EXPECT_EQ(f.sideB[13].level, 1);
  EXPECT_EQ(f.sideB[14].inUse, 0);
  // Only the fighter whose level changed is refreshed.
  EXPECT_EQ(f.aiBlocks[12], Refreshed(Pattern(12)));
  EXPECT_EQ(a.aiParams, f.aiBlocks[12]);
  EXPECT_EQ(f.aiBlocks[13], Pattern(13));
  EXPECT_EQ(f.aiBlocks[14], Pattern(14));
  // Whole entries only; trailing bytes are no entry.
  EXPECT_FALSE(Receive(248, Level(NpcId(13, kPet), 20, 2) + "\x01\x02"s));
  EXPECT_EQ(f.sideB[13].maxHp, 1100);
}

}  // namespace arrival_messages_test
