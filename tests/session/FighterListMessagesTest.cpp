// The fighter lists of the server: the snapshot 220 and the join messages
// 219 and 221 fill both sides of the battle model, keep one fighter per
// player and end the list at a record they cannot apply.
#include <gtest/gtest.h>

#include "BattleMessageWorld.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "battle/model/BattleAiServices.h"
#include "battle/model/FighterFilling.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessages.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "media/TsoundForm.h"
#include "requests/Tqo_MsgSender.h"
#include "support/CharacterWorld.h"
#include "world/battle/EventFightRoles.h"
#include "scene/BattleRosters.h"
#include "scene/TZil_objArray.h"
#include "session/TControlBarState.h"
#include "testkit/WorldTableWriters.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace fighter_list_messages_test {

using character_test::kOwnId;

std::string Le16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Le32(int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}
std::string B(uint8_t v) { return std::string(1, static_cast<char>(v)); }

int32_t NpcId(int32_t slot, int32_t kind) { return 100000000 + slot * 100000 + kind; }

// One record of 220 in its long form (26 bytes); `Snapshot` cuts or pads it.
struct Rec {
  int32_t id = 0;
  uint8_t camp = 1, row = 0, col = 0, facing = 0;
  int32_t hp = 100;
  uint16_t object = 0;
  uint16_t status = 0;
  uint8_t placement = 0;
  int32_t owner = 0;
  uint8_t overrideFlag = 0;
  int32_t overrideHp = 0;
};

std::string Snapshot(const std::vector<Rec>& records, size_t recordBytes = 26) {
  std::string out = Le16(static_cast<uint16_t>(records.size()));
  for (const Rec& r : records) {
    std::string rec = Le32(r.id) + B(r.camp) + B(r.row) + B(r.col) + B(r.facing) + Le32(r.hp) + Le16(r.object);
    if (recordBytes == 20) {
      rec += B(static_cast<uint8_t>(r.status)) + B(r.placement) + Le32(r.owner);
    } else {
      rec += Le16(r.status) + B(r.placement) + Le32(r.owner) + B(r.overrideFlag) + Le32(r.overrideHp);
      rec.resize(recordBytes, '\0');
    }
    out += rec;
  }
  return out;
}

// 219: id, camp, hit points, map-object slot, status (12 or 13 bytes).
struct JoinRec {
  int32_t id = 0;
  uint8_t camp = 1;
  int32_t hp = 100;
  uint16_t object = 0;
  uint16_t status = 0;
};
std::string PlayersJoin(const std::vector<JoinRec>& records, size_t recordBytes = 13) {
  std::string out = B(static_cast<uint8_t>(records.size()));
  for (const JoinRec& r : records) {
    out += Le32(r.id) + B(r.camp) + Le32(r.hp) + Le16(r.object);
    out += recordBytes == 12 ? B(static_cast<uint8_t>(r.status)) : Le16(r.status);
  }
  return out;
}
// 221: count, camp, then id, hit points, map-object slot, status (11 or 12).
std::string CampJoin(uint8_t camp, const std::vector<JoinRec>& records, size_t recordBytes = 12) {
  std::string out = B(static_cast<uint8_t>(records.size())) + B(camp);
  for (const JoinRec& r : records) {
    out += Le32(r.id) + Le32(r.hp) + Le16(r.object);
    out += recordBytes == 11 ? B(static_cast<uint8_t>(r.status)) : Le16(r.status);
  }
  return out;
}

constexpr int32_t kWolf = 700, kBoar = 701, kOwned = 60236, kCompanion = 38179, kBound = 38520;
constexpr int32_t kZhao = 10003, kLin = 10004, kAway = 10099;

// The character world with the message sender, the battle controller, the
// bottom bar's state, an NPC table of a few kinds, two players on the map
// and two named map objects.
class FighterListWorld : public session_test::BattleMessageWorld {
 protected:
  FighterListWorld() {
    dir.Write("Dat\\Npc4.Dat", testkit::NpcFileHeader());
    AiServiceCalls().clear();
    std::string file = testkit::NpcFileHeader();
    for (uint16_t kind : {uint16_t{kWolf}, uint16_t{kBoar}, uint16_t{kCompanion}, uint16_t{kBound}, uint16_t{kOwned}})
      file += testkit::NpcFileRecord(kind, "npc" + std::to_string(kind), 10600);
    dir.Write("Dat\\Npc3.Dat", file);
    LoadNpcTable(0);
    BuildNpcIdIndex();
    SetNpcValues(kWolf, 80, 90, 31);
    SetNpcValues(kBoar, 60, 70, 0);
    SetNpcValues(kBound, 10, 20, 0);
    BattleRosters().Clear();
    AddPlayer(kZhao, "赵灵儿", 129, 130, 500);
    AddPlayer(kLin, "林月如", 130, 131, 600);
    Role->MaxQi = 300;
    Role->Qi = 280;
    CreateGlobal(StageLifetime(), Zil_objArray, "Zil_objArray");
    Zil_objArray->Items.Writable(0).ObjName = "石狮";
    Zil_objArray->Items.Writable(7).ObjName = "木人桩";
  }
  ~FighterListWorld() override {
    BattleRosters().Clear();
    AiServiceCalls().clear();
  }

  static void SetNpcValues(uint16_t kind, int32_t hp, int32_t maxHp, uint8_t sizeByte) {
    const uint16_t row = NpcIndexOf(kind);
    ASSERT_NE(row, 0) << kind;
    uint8_t* b = NpcTable[row].Bytes;
    for (int i = 0; i < 4; ++i) {
      b[29 + i] = static_cast<uint8_t>(hp >> (8 * i));
      b[37 + i] = static_cast<uint8_t>(maxHp >> (8 * i));
    }
    b[54] = sizeByte;
  }
  TVH_Fight& Enter(uint8_t warKind, int32_t map = 0) {
    VH->warKind = warKind;
    VH->battleMapId = map;
    VH->EnterBattle();
    return *VH_Fight;
  }

  void AddPlayer(int32_t id, const std::string& name, uint8_t look, uint8_t battleLook, uint32_t maxHp) {
    Tqo_Man& man = Man(id);
    ASSERT_NE(man.Player, nullptr);
    SetPlayerName(*man.Player, name);
    man.Player->Look = look;
    man.Player->BattleLook = battleLook;
    man.Player->OrgId = 77;
    man.Player->MercenaryMirror.MaxHitPoints = maxHp;
  }
  // A block of 0x5A whose bytes 0..12 hold a plain fighter's values (an
  // NPC record empty at the engage-range fields, war kind 2).
  static std::array<uint8_t, 32> Refreshed() {
    std::array<uint8_t, 32> block;
    block.fill(0x5A);
    const uint8_t plain[] = {20, 1, 1, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100};
    std::copy(std::begin(plain), std::end(plain), block.begin());
    return block;
  }
};

TEST_F(FighterListWorld, ASnapshotFillsTheOwnFighterTwoPlayersAndThreeNpcs) {
  TVH_Fight& f = Enter(2);
  for (int32_t r = 0; r < 30; ++r)
    for (int32_t c = 0; c < 30; ++c) f.TerrainAt(r, c)->inPlay = 1;
  f.CellAt(5, 6)->screenX = 500;
  f.CellAt(5, 6)->screenY = 300;
  f.viewX = 10;
  f.viewY = 20;
  f.sideA[0].maxHp = 999;
  f.sideA[0].status[3] = 1;
  VH->rosterReady = 0;
  for (auto& block : f.aiBlocks) block.fill(0x5A);
  const std::vector<Rec> records = {
      {kOwnId, 1, 5, 6, 2, 250, 0, 0, 0, 0, 1, 5000},
      {kZhao, 1, 7, 8, 3, 400, 0, 0x0080},
      {kLin, 1, 9, 9, 4, 700},
      {NpcId(3, kWolf), 2, 20, 21, 5, 80},
      {NpcId(0, kBoar), 2, 22, 23, 6, 60},
      {NpcId(9, kWolf), 2, 24, 25, 7, 0},
  };
  EXPECT_FALSE(Receive(220, Snapshot(records)));

  const Human& own = f.sideA[0];
  EXPECT_EQ(own.inUse, 1);
  EXPECT_EQ(own.fighterId, kOwnId);
  EXPECT_EQ(own.curHp, 250);
  EXPECT_EQ(own.maxHp, 999) << "the own fighter's maximum is the role's, not the snapshot's override";
  EXPECT_EQ(own.status[3], 1) << "the own fighter's statuses stay";
  EXPECT_EQ(own.drawX, 500 - 81 - 10);
  EXPECT_EQ(own.drawY, 300 - 91 - 20);
  EXPECT_EQ(own.screenX, own.drawX);
  EXPECT_EQ(f.PresenceAt(5, 6, 1), 0) << "the own fighter gets no presence from the snapshot";

  const Human& zhao = f.sideA[1];
  EXPECT_EQ(zhao.fighterId, kZhao);
  EXPECT_EQ(zhao.characterId, kZhao);
  EXPECT_EQ(zhao.name, "赵灵儿");
  EXPECT_EQ(zhao.look1, 130);
  EXPECT_EQ(zhao.look2, 129);
  EXPECT_EQ(zhao.curHp, 400);
  EXPECT_EQ(zhao.maxHp, 500);
  EXPECT_EQ(zhao.order, 1);
  EXPECT_EQ(zhao.status[2], 1);
  EXPECT_GT(f.PresenceAt(7, 8, 1), 0);
  const Human& lin = f.sideA[2];
  EXPECT_EQ(lin.fighterId, kLin);
  EXPECT_EQ(lin.maxHp, 700) << "raised to the hit points sent";

  const Human& wolf = f.sideB[3];
  EXPECT_EQ(wolf.inUse, 1);
  EXPECT_EQ(wolf.characterId, kWolf);
  EXPECT_EQ(wolf.fighterId, NpcId(3, kWolf));
  EXPECT_EQ(wolf.maxHp, 90);
  EXPECT_EQ(wolf.sizeCode, 3);
  EXPECT_EQ(wolf.npcSizeUnits, 1);
  EXPECT_EQ(wolf.footRows, 2);
  EXPECT_EQ(wolf.look1, 10600);
  EXPECT_EQ(wolf.name, "npc700");
  EXPECT_GT(f.PresenceAt(20, 21, 2), 0);
  EXPECT_EQ(f.sideB[0].characterId, kBoar);
  EXPECT_EQ(f.sideB[9].fallen, 1) << "an NPC sent without hit points is down";
  EXPECT_EQ(f.PresenceAt(24, 25, 2), 0);
  // Every NPC of the list gets its AI block, and copies it.
  for (size_t s : {0u, 3u, 9u}) {
    EXPECT_EQ(f.aiBlocks[s], Refreshed()) << s;
    EXPECT_EQ(f.sideB[s].aiParams, f.aiBlocks[s]) << s;
  }
  std::array<uint8_t, 32> untouched;
  untouched.fill(0x5A);
  EXPECT_EQ(f.aiBlocks[1], untouched) << "a slot the list does not name";

  // The counts at the end of the list.
  EXPECT_EQ(f.countA, 3);
  EXPECT_EQ(f.countB, 10);
  EXPECT_EQ(f.fighterLimit, 13);
  EXPECT_EQ(VH->rosterReady, 1);
  EXPECT_EQ(f.sideAMoved, 1);
  EXPECT_EQ(f.endJudgeDue, 1);
  EXPECT_EQ(f.rangeFlagsStale, 1);

  // The same player again: his slot is updated, no second fighter.
  EXPECT_FALSE(Receive(220, Snapshot({{kZhao, 1, 11, 12, 0, 123}})));
  EXPECT_EQ(f.sideA[1].curHp, 123);
  EXPECT_EQ(f.sideA[1].cellY, 11);
  EXPECT_EQ(f.sideA[3].inUse, 0);
  EXPECT_EQ(f.countA, 3);
  EXPECT_EQ(f.PresenceAt(7, 8, 1), 0) << "the old cell is given back";
  EXPECT_GT(f.PresenceAt(11, 12, 1), 0);
  // The same NPC slot again is skipped.
  EXPECT_FALSE(Receive(220, Snapshot({{NpcId(3, kBoar), 2, 1, 1, 0, 5}})));
  EXPECT_EQ(f.sideB[3].characterId, kWolf);
}

TEST_F(FighterListWorld, TheRecordSizeDecidesTheStatusWidthAndTheOverride) {
  struct Case {
    size_t recordBytes;
    uint16_t status;
    uint8_t expectStatus2, expectStatus3;
    int32_t expectMaxHp;
  } cases[] = {
      // Status 2 is bit 0x80, status 3 bit 0x200. 20: one status byte, no
      // override; 21: two status bytes, still no override; 26 and 27: the
      // override applies.
      {20, 0x0280, 1, 0, 500}, {21, 0x0280, 1, 1, 500}, {26, 0x0280, 1, 1, 4321}, {27, 0x0200, 0, 1, 4321},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Enter(2);
    Rec r{kZhao, 1, 3, 3, 0, 100, 0, c.status};
    r.overrideFlag = 1;
    r.overrideHp = 4321;
    EXPECT_FALSE(Receive(220, Snapshot({r}, c.recordBytes))) << c.recordBytes;
    EXPECT_EQ(f.sideA[1].status[2], c.expectStatus2) << c.recordBytes;
    EXPECT_EQ(f.sideA[1].status[3], c.expectStatus3) << c.recordBytes;
    EXPECT_EQ(f.sideA[1].maxHp, c.expectMaxHp) << c.recordBytes;
    VH->LeaveBattle();
  }
}

TEST_F(FighterListWorld, WarKindElevenGivesTheClassHitPoints) {
  struct Case {
    uint8_t classIndex;
    int32_t sentHp;
    int32_t hp;
  } cases[] = {{30, 77, 20000}, {0, 77, 77}, {5, 1, 40000}, {36, 9, 50000}, {37, 9, 9}};
  for (const Case& c : cases) {
    BattleRosters().Clear();
    BattleRosters().Arena[4] = {kZhao, c.classIndex, 0};
    TVH_Fight& f = Enter(11);
    EXPECT_FALSE(Receive(220, Snapshot({{kZhao, 1, 2, 2, 0, c.sentHp}})));
    EXPECT_EQ(f.sideA[1].curHp, c.hp) << int(c.classIndex);
    EXPECT_EQ(f.sideA[1].maxHp, std::max(c.hp, 500)) << int(c.classIndex);
    EXPECT_EQ(f.sideA[1].classIndex, c.classIndex);
    EXPECT_EQ(f.sideA[1].energy, 1000);
    VH->LeaveBattle();
  }
}

TEST_F(FighterListWorld, WarKindThirteenTakesTheEventClass) {
  BattleRosters().Event[10] = {kZhao, 10, 0, 9};  // class 10: 15000 hit points
  TVH_Fight& f = Enter(13);
  EXPECT_FALSE(Receive(220, Snapshot({{kZhao, 1, 2, 2, 0, 100}})));
  EXPECT_EQ(f.sideA[1].classIndex, 10);
  EXPECT_EQ(f.sideA[1].maxHp, 15000);
  EXPECT_EQ(f.sideA[1].warClassValue, 9);
}

TEST_F(FighterListWorld, AnNpcIsNamedByItsRowItsMapObjectOrItsGroupOverride) {
  struct Case {
    uint16_t object;
    std::string override;
    std::string name;
  } cases[] = {{0, "", "npc700"}, {7, "", "木人桩"}, {0, "头狼", "头狼"}, {7, "头狼", "头狼"}};
  for (const Case& c : cases) {
    TVH_Fight& f = Enter(2);
    f.npcGroups.resize(5);
    f.npcGroups[4].Name = c.override;
    EXPECT_FALSE(Receive(220, Snapshot({{NpcId(4, kWolf), 2, 1, 1, 0, 10, c.object}})));
    EXPECT_EQ(f.sideB[4].name, c.name) << c.object << " " << c.override;
    VH->LeaveBattle();
  }
}

TEST_F(FighterListWorld, PlacementMovesAPlayerToTheFirstCellButNotAnNpc) {
  TVH_Fight& f = Enter(2);
  f.CellAt(0, 0)->screenX = 200;
  f.CellAt(0, 0)->screenY = 150;
  EXPECT_FALSE(Receive(220, Snapshot({{kZhao, 1, 9, 9, 0, 100, 0, 0, 2}, {NpcId(1, kWolf), 2, 9, 10, 0, 50, 0, 0, 2}})));
  const Human& zhao = f.sideA[1];
  EXPECT_EQ(zhao.placement, 2);
  EXPECT_EQ(zhao.cellX, 0);
  EXPECT_EQ(zhao.cellY, 0);
  EXPECT_EQ(zhao.drawX, 200 - 81);
  EXPECT_EQ(zhao.drawY, 150 - 91);
  const Human& wolf = f.sideB[1];
  EXPECT_EQ(wolf.placement, 2);
  EXPECT_EQ(wolf.cellY, 9);
  EXPECT_EQ(wolf.cellX, 10);
}

TEST_F(FighterListWorld, CompanionsAndOwnedKindsFollowTheirOwners) {
  TVH_Fight& f = Enter(2);
  ControlBarState->OwnerTable[2] = {kZhao, 333};
  ControlBarState->OwnerTable[6] = {kZhao, 444};
  EXPECT_FALSE(Receive(220, Snapshot({
                                {kOwnId, 1, 1, 1, 6, 100},
                                {kZhao, 1, 2, 2, 0, 100},
                                {NpcId(1, kOwned), 1, 3, 3, 255, 10, 0, 0, 0, kZhao},
                                {NpcId(2, kCompanion), 1, 4, 4, 0, 10, 0, 0, 0, kZhao},
                                {NpcId(3, kCompanion), 1, 5, 5, 0, 10, 0, 0, 0, kOwnId},
                                {NpcId(4, kBound), 1, 6, 6, 0, 10, 0, 0, 0, kZhao},
                            })));
  EXPECT_EQ(f.sideB[1].facing, 6);
  EXPECT_EQ(f.sideB[1].facingCopied, 1);
  EXPECT_EQ(f.sideB[1].ownerSlot, 1);
  EXPECT_EQ(f.sideB[1].maxHp, 444) << "the last matching owner entry wins";
  EXPECT_EQ(f.sideB[2].placement, 1) << "another player's companion";
  EXPECT_EQ(f.sideB[3].placement, 0) << "the own companion";
  EXPECT_EQ(f.sideB[4].maxHp, 500) << "kind 38520 takes its owner's maximum";
}

TEST_F(FighterListWorld, APlayerNotOnTheMapBorrowsNothing) {
  struct Case {
    uint8_t warKind;
    int32_t hp;
  } cases[] = {{2, 0}, {12, 345}};
  for (const Case& c : cases) {
    TVH_Fight& f = Enter(c.warKind);
    EXPECT_FALSE(Receive(220, Snapshot({{kAway, 1, 2, 2, 0, 345}})));
    const Human& h = f.sideA[1];
    EXPECT_EQ(h.fighterId, kAway);
    EXPECT_EQ(h.name, "") << "never the name of the map's first character";
    EXPECT_EQ(h.look1, 0);
    EXPECT_EQ(h.look2, 0);
    EXPECT_EQ(h.curHp, c.hp) << int(c.warKind);
    EXPECT_EQ(h.maxHp, c.hp) << int(c.warKind);
    VH->LeaveBattle();
  }
}

TEST_F(FighterListWorld, ABadRecordEndsTheSnapshotAfterTheClosingSteps) {
  BattleRosters().Event[0] = {kLin, 24, 0, 0};
  struct Case {
    const char* what;
    uint8_t warKind;
    Rec bad;
  } cases[] = {
      {"a side-B slot above 249", 2, {NpcId(250, kWolf), 2}},
      {"an NPC kind outside the table", 2, {NpcId(5, 999), 2}},
      {"an NPC kind above 65535", 2, {NpcId(5, 70000), 2}},
      {"a map-object slot of 3200", 2, {NpcId(5, kWolf), 2, 0, 0, 0, 10, 3200}},
      {"kind 38520 without its owner", 2, {NpcId(5, kBound), 2, 0, 0, 0, 10, 0, 0, 0, 4242}},
      {"an event class outside 1..23", 13, {kLin, 1}},
      {"a cell off the grid", 2, {NpcId(5, kWolf), 2, 251, 0}},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Enter(c.warKind);
    VH->rosterReady = 0;
    EXPECT_TRUE(Receive(220, Snapshot({{kZhao, 1, 1, 1}, c.bad, {NpcId(6, kWolf), 2}}))) << c.what;
    EXPECT_EQ(f.sideA[1].fighterId, kZhao) << c.what;
    EXPECT_EQ(f.sideB[5].inUse, 0) << c.what;
    EXPECT_EQ(f.sideB[6].inUse, 0) << c.what << ": nothing after the bad record";
    EXPECT_EQ(f.sideA[2].inUse, 0) << c.what;
    EXPECT_EQ(VH->rosterReady, 1) << c.what;
    EXPECT_EQ(f.countA, 2) << c.what;
    VH->LeaveBattle();
  }
}

TEST_F(FighterListWorld, ASnapshotEndsAtThePlayerRecordOfIndex256AndAtACutByte) {
  TVH_Fight& f = Enter(2);
  std::vector<Rec> records;
  for (int32_t i = 0; i < 257; ++i) records.push_back({20000 + i, 1, 1, 1, 0, 10});
  EXPECT_TRUE(Receive(220, Snapshot(records)));
  EXPECT_EQ(f.sideA[249].fighterId, 20000 + 248);
  EXPECT_EQ(f.countA, 250);
  VH->LeaveBattle();

  TVH_Fight& g = Enter(2);
  // Count 2 over 32 record bytes: records of 16 bytes, and the second
  // record's placement byte (its byte 16) lies past the end.
  std::string cut = Snapshot({{kZhao, 1, 1, 1}, {kLin, 1, 1, 1}}, 26).substr(0, 2 + 32);
  EXPECT_TRUE(Receive(220, cut));
  EXPECT_EQ(g.sideA[2].inUse, 0);
  // Count 0: only the caption step runs.
  EXPECT_FALSE(Receive(220, Le16(0)));
  EXPECT_FALSE(Receive(220, ""));
}

TEST_F(FighterListWorld, TheArenaMapsShowTheirCaptionAndTheEndPutsTheMapsBack) {
  struct Case {
    uint8_t warKind;
    int32_t map;
    bool arena;
  } cases[] = {{14, 645500, true}, {14, 645600, true}, {14, 819100, true}, {14, 645501, false}, {2, 645500, false}};
  for (const Case& c : cases) {
    ControlBarState->PlaceName = "洛阳城";
    TVH_Fight& f = Enter(c.warKind, c.map);
    f.battleMapId = c.map;
    EXPECT_FALSE(Receive(220, Snapshot({{kZhao, 1, 1, 1}})));
    EXPECT_FALSE(Receive(220, Snapshot({{kLin, 1, 1, 1}})));
    EXPECT_EQ(ControlBarState->PlaceName, c.arena ? "烟雨楼" : "洛阳城") << c.map;
    EXPECT_EQ(f.returnText, c.arena ? "洛阳城" : "") << c.map << ": a second list keeps the saved caption";
    VH->LeaveBattle();
    EXPECT_EQ(ControlBarState->PlaceName, "洛阳城") << c.map << ": the end puts the map's caption back";
  }
}

TEST_F(FighterListWorld, CampJoinSetsTheCampOnEveryFighterItNames) {
  TVH_Fight& f = Enter(2);
  f.sideA[0].maxHp = 999;
  EXPECT_FALSE(Receive(220, Snapshot({{kOwnId, 1, 1, 1, 0, 100}})));
  VH->rosterReady = 0;
  EXPECT_FALSE(Receive(221, CampJoin(2, {{kOwnId, 0, 90}, {kZhao, 0, 150, 0, 0x0200}, {NpcId(8, kWolf), 0, 40, 0}})));
  EXPECT_EQ(f.sideA[0].camp, 2);
  EXPECT_EQ(f.sideA[0].curHp, 90);
  EXPECT_EQ(f.sideA[0].maxHp, 999);
  EXPECT_EQ(f.sideA[1].camp, 2);
  EXPECT_EQ(f.sideA[1].name, "赵灵儿");
  EXPECT_EQ(f.sideA[1].status[3], 1);
  EXPECT_EQ(f.sideA[1].maxHp, 500);
  EXPECT_EQ(f.sideB[8].camp, 2);
  EXPECT_EQ(f.sideB[8].name, "石狮") << "map object 0, not the NPC table's name";
  EXPECT_EQ(f.sideB[8].curHp, 40);
  EXPECT_EQ(f.sideB[8].order, 2);
  EXPECT_EQ(VH->rosterReady, 1);
  EXPECT_EQ(f.countB, 9);
}

TEST_F(FighterListWorld, CampJoinUpdatesAPlayerInHisSlot) {
  TVH_Fight& f = Enter(2);
  for (int32_t slot : {1, 2, 4}) {
    f.sideA[static_cast<size_t>(slot)].inUse = 1;
    f.sideA[static_cast<size_t>(slot)].fighterId = 30000 + slot;
  }
  f.sideA[5].inUse = 1;
  f.sideA[5].fighterId = kLin;
  EXPECT_FALSE(Receive(221, CampJoin(3, {{kLin, 0, 222}, {kAway, 0, 50}}, 11)));
  EXPECT_EQ(f.sideA[5].camp, 3);
  EXPECT_EQ(f.sideA[5].curHp, 222);
  EXPECT_EQ(f.sideA[3].fighterId, kAway) << "a new player takes the first free slot";
  EXPECT_EQ(f.sideA[3].curHp, 0) << "not on the map";
  EXPECT_EQ(f.sideA[3].name, "");
  EXPECT_EQ(f.countA, 6);
}

TEST_F(FighterListWorld, CampJoinEndsAtABadRecord) {
  struct Case {
    const char* what;
    JoinRec bad;
  } cases[] = {{"a side-B slot above 249", {NpcId(251, kWolf)}},
               {"an NPC kind outside the table", {NpcId(3, 12345)}},
               {"a map-object slot of 3200", {kLin, 0, 10, 3200}}};
  for (const Case& c : cases) {
    TVH_Fight& f = Enter(2);
    EXPECT_TRUE(Receive(221, CampJoin(2, {{kZhao}, c.bad, {NpcId(7, kWolf)}}))) << c.what;
    EXPECT_EQ(f.sideA[1].fighterId, kZhao) << c.what;
    EXPECT_EQ(f.sideB[7].inUse, 0) << c.what;
    EXPECT_EQ(f.countA, 2) << c.what;
    VH->LeaveBattle();
  }
  Enter(2);
  EXPECT_TRUE(Receive(221, ""));
  EXPECT_TRUE(Receive(221, B(0) + B(2)));
}

TEST_F(FighterListWorld, PlayersJoinUnplacedAndOnlyOnce) {
  TVH_Fight& f = Enter(2);
  f.sideA[0].inUse = 0;
  f.sideA[0].status[4] = 1;
  f.endCode = 5;
  f.sideA[1].inUse = 1;
  f.sideA[1].fighterId = kLin;
  EXPECT_FALSE(Receive(219, PlayersJoin({{kZhao, 2, 300, 0, 0x0200}, {kLin, 2, 10}, {kAway, 1, 80}, {NpcId(1, kWolf)}})));
  const Human& zhao = f.sideA[0];
  EXPECT_EQ(zhao.fighterId, kZhao);
  EXPECT_EQ(zhao.placement, 2);
  EXPECT_EQ(zhao.orgId, 77);
  EXPECT_EQ(zhao.status[4], 1) << "slot 0 keeps its statuses";
  EXPECT_EQ(zhao.status[3], 0);
  EXPECT_EQ(zhao.maxHp, 500);
  EXPECT_EQ(f.sideA[1].curHp, 0) << "a player already fighting is left out";
  EXPECT_EQ(f.sideA[2].fighterId, kAway);
  EXPECT_EQ(f.sideA[2].curHp, 0);
  EXPECT_EQ(f.sideA[2].orgId, 0);
  EXPECT_EQ(f.sideA[2].fallen, 1);
  EXPECT_EQ(f.sideA[3].inUse, 0);
  EXPECT_EQ(f.sideB[1].inUse, 0);
  EXPECT_EQ(f.endCode, 0) << "a joining fighter of another camp withdraws the end";
  EXPECT_EQ(f.countA, 3);
}

TEST_F(FighterListWorld, PlayersJoinReadsOneOrTwoStatusBytes) {
  for (size_t bytes : {size_t{12}, size_t{13}}) {
    TVH_Fight& f = Enter(2);
    f.sideA[0].inUse = 1;
    EXPECT_FALSE(Receive(219, PlayersJoin({{kZhao, 1, 100, 0, 0x0280}}, bytes)));
    EXPECT_EQ(f.sideA[1].status[2], 1) << bytes;
    EXPECT_EQ(f.sideA[1].status[3], bytes == 13 ? 1 : 0) << bytes;
    VH->LeaveBattle();
  }
  Enter(2);
  EXPECT_TRUE(Receive(219, ""));
  EXPECT_TRUE(Receive(219, B(0)));
}

}  // namespace fighter_list_messages_test
