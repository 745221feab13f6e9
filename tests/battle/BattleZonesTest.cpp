// The zones of the headquarters and siege battles and the battle-object
// hooks: the safe and buffer bands per map, the zone notices, the move-mark
// filter, the object flags (hit, area, reach, cursor, near the linked
// object), the special cells and the headquarters drawer's item search.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleZones.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "scene/TZil_KDraw.h"
#include "session/TNoteLog.h"

namespace battle_zones_test {

constexpr uint8_t kMove = 1, kAttack = 2, kSpecial = 3, kLightFoot = 18, kUltimate = 27;
constexpr uint8_t kOwnCamp = 1, kEnemyCamp = 2;
const std::string kLeftSafeZone = "你已离开安全区域,将不再受到保护";
const std::string kNoSafeZone = "无法进入安全区域";
const std::string kNoBufferZone = "持有虎符者无法进入缓冲区域";
const std::string kNoAttack = "安全区域范围攻击无效";
using Texts = std::vector<std::string>;

class BattleZonesTest : public battle_end_test::BattleEndWorld {
 protected:
  ~BattleZonesTest() override {
    FreeGlobal(&Zil_KDraw);
    if (VH) VH->linkedAnchorRow = VH->linkedAnchorCol = VH->linkedCounter = VH->linkedFlag = 0;
  }
  // A battle of the war kind on the map; the local fighter stands on
  // (50, 50) in camp 1, outside every zone.
  TVH_Fight& Battle(uint8_t warKind, int32_t map = 0) {
    if (VH_Fight) VH->LeaveBattle();
    TVH_Fight& f = Enter(warKind, map);
    f.warKind = warKind;
    f.battleMapId = map;
    Human& local = f.sideA[0];
    local.inUse = 1;
    local.camp = kOwnCamp;
    local.cellY = local.cellX = 50;
    VH->linkedAnchorRow = VH->linkedAnchorCol = VH->linkedCounter = VH->linkedFlag = 0;
    NoteLog->Notices.clear();
    return f;
  }
  // A placed object of `kind` anchored on (row, col) with a footprint of
  // rows x cols cells; the count grows to hold it.
  static TBattleObject& Put(TVH_Fight& f, int32_t index, uint16_t kind, uint16_t row, uint16_t col, int32_t rows = 1,
                            int32_t cols = 1, uint8_t camp = kEnemyCamp) {
    TBattleObject& o = f.objects[static_cast<size_t>(index)];
    o = TBattleObject{};
    o.inUse = 1;
    o.subId = 1;
    o.kind = kind;
    o.anchorRow = row, o.anchorCol = col;
    o.footRows = rows, o.footCols = cols;
    o.ownerCamp = camp;
    f.objectCount = std::max(f.objectCount, index + 1);
    return o;
  }
  // With the headquarters drawer the objects on a cell come from its item
  // search; without it from the same footprints.
  static void UseDrawer(bool on) {
    if (on) CreateGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
    else FreeGlobal(&Zil_KDraw);
  }
  static Texts Notices() {
    Texts out;
    for (const auto& n : NoteLog->Notices) out.push_back(n.Text);
    NoteLog->Notices.clear();
    return out;
  }
};

// --- The zones -------------------------------------------------------------------------------

TEST_F(BattleZonesTest, TheZoneBandsFollowTheMapAndTheWarKind) {
  struct Case {
    int32_t map;
    uint8_t war;
    int32_t row;
    bool safe, buffer;
  } cases[] = {
      // The camps' own maps: their lines, only in war kind 5.
      {9607, 5, 151, false, true},  {9607, 5, 152, false, true}, {9607, 5, 153, true, true},
      {9607, 5, 150, false, false},
      {9606, 5, 149, true, true},   {9606, 5, 148, false, true}, {9606, 5, 147, false, true},
      {9606, 5, 146, false, false}, {9606, 11, 149, false, false}, {9606, 15, 200, false, false},
      {9608, 5, 151, true, true},   {9608, 5, 150, false, true}, {9608, 5, 148, false, false},
      {9612, 5, 151, true, true},   {9612, 5, 149, false, true},
      {9609, 5, 152, true, true},   {9609, 5, 151, false, true}, {9609, 5, 149, false, false},
      {9613, 5, 152, true, true},   {9613, 5, 150, false, true},
      {9610, 5, 147, true, true},   {9610, 5, 146, false, true}, {9610, 5, 144, false, false},
      {9611, 5, 147, true, true},   {9611, 5, 145, false, true},
      // Any other map: rows above 89 (safe) and 87 (buffer) in war kinds 5, 11, 13, 15.
      {500, 5, 149, true, true},    {500, 11, 149, true, true},  {500, 13, 149, true, true},
      {500, 15, 149, true, true},   {500, 3, 149, false, false}, {500, 12, 149, false, false},
      {700, 13, 90, true, true},    {700, 13, 89, false, true},  {700, 13, 88, false, true},
      {700, 13, 87, false, false},  {0, 5, 250, true, true},     {9605, 5, 90, true, true},
      {9614, 11, 90, true, true},   {9601, 12, 200, false, false},
      // Rows beyond the grid answer by the same lines.
      {0, 5, -1, false, false},     {0, 5, INT_MIN, false, false}, {0, 5, INT_MAX, true, true},
  };
  for (const Case& c : cases) {
    Battle(c.war, c.map);
    EXPECT_EQ(InSafeZone(c.row), c.safe) << c.map << " war " << int{c.war} << " row " << c.row;
    EXPECT_EQ(InBufferZone(c.row), c.buffer) << c.map << " war " << int{c.war} << " row " << c.row;
  }
}

// --- The notices -----------------------------------------------------------------------------

TEST_F(BattleZonesTest, TheSafeZoneAttackNoticeShowsOncePerSetFlag) {
  struct Case {
    uint8_t war;
    int32_t row;
    uint8_t command, flag;
    bool shown;
  } cases[] = {
      {5, 90, kAttack, 1, true},  {11, 90, 6, 1, true},       {13, 90, kUltimate, 1, true},
      {15, 95, 4, 1, true},       {5, 89, kAttack, 1, false},  {5, 90, kAttack, 0, false},
      {5, 90, kMove, 1, false},   {5, 90, 7, 1, false},        {5, 90, 26, 1, false},
      {3, 90, kAttack, 1, false}, {12, 90, kAttack, 1, false},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.war);
    f.commandUi.pendingCommand = c.command;
    f.attackNoticeFlag = c.flag;
    ShowSafeZoneAttackNotice(c.row);
    const std::string what = "war " + std::to_string(c.war) + " row " + std::to_string(c.row) + " command " +
                             std::to_string(c.command) + " flag " + std::to_string(c.flag);
    EXPECT_EQ(Notices(), c.shown ? Texts{kNoAttack} : Texts{}) << what;
    EXPECT_EQ(f.attackNoticeFlag, c.shown ? 0 : c.flag) << what;
  }
  // Once per set flag: the second aim shows nothing until the marking sets it again.
  TVH_Fight& f = Battle(5);
  f.commandUi.pendingCommand = kAttack;
  f.attackNoticeFlag = 1;
  ShowSafeZoneAttackNotice(100);
  ShowSafeZoneAttackNotice(100);
  EXPECT_EQ(Notices(), Texts{kNoAttack});
  f.attackNoticeFlag = 1;
  ShowSafeZoneAttackNotice(100);
  EXPECT_EQ(Notices(), Texts{kNoAttack});
}

TEST_F(BattleZonesTest, PointingAtACellForAMoveTellsAboutTheZones) {
  // Map 0: the safe zone is rows above 89, the buffer zone rows above 87.
  struct Case {
    const char* name;
    uint8_t war, camp, tally;
    uint8_t localRow;
    int32_t row;
    uint8_t command, mark, flag;
    Texts shown;
    uint8_t flagAfter;
  } cases[] = {
      {"leaving the safe zone", 5, 2, 0, 95, 85, kMove, 1, 0, {kLeftSafeZone}, 0},
      {"leaving by light foot", 5, 2, 0, 95, 85, kLightFoot, 1, 0, {kLeftSafeZone}, 0},
      {"leaving in war kind 15", 15, 1, 0, 95, 89, kMove, 1, 0, {kLeftSafeZone}, 0},
      {"leaving: no mark", 5, 2, 0, 95, 85, kMove, 0, 0, {}, 0},
      {"leaving: an attack command", 5, 2, 0, 95, 85, kAttack, 1, 0, {}, 0},
      {"staying in the zone", 5, 2, 0, 95, 90, kMove, 1, 0, {}, 0},
      {"not from the zone", 5, 2, 0, 89, 85, kMove, 1, 0, {}, 0},
      {"leaving in war kind 11", 11, 2, 0, 95, 85, kMove, 1, 0, {}, 0},
      {"leaving with the flag set", 5, 2, 0, 95, 85, kMove, 1, 1, {kLeftSafeZone}, 1},
      {"the tally into the buffer zone", 5, 2, 1, 50, 88, kMove, 0, 1, {kNoBufferZone}, 0},
      {"the tally into the safe zone", 5, 2, 1, 50, 90, kMove, 0, 1, {kNoSafeZone}, 0},
      {"the tally: flag clear", 5, 2, 1, 50, 88, kMove, 0, 0, {}, 0},
      {"the tally: light foot", 5, 2, 1, 50, 88, kLightFoot, 0, 1, {}, 1},
      {"the tally in war kind 15", 15, 2, 1, 50, 88, kMove, 0, 1, {}, 1},
      {"camp 1 into the buffer zone", 5, 1, 0, 50, 88, kMove, 0, 1, {kNoSafeZone}, 0},
      {"camp 1 with the tally", 5, 1, 1, 50, 88, kMove, 0, 1, {kNoSafeZone}, 0},
      {"camp 1 before the buffer zone", 5, 1, 0, 50, 87, kMove, 0, 1, {}, 1},
      {"camp 1 in war kind 15", 15, 1, 0, 50, 95, kMove, 0, 1, {}, 1},
      {"camp 2 into the buffer zone", 5, 2, 0, 50, 88, kMove, 0, 1, {}, 1},
      {"camp 2 into the safe zone", 5, 2, 0, 50, 90, kMove, 0, 1, {kNoSafeZone}, 0},
      {"camp 2 in war kind 15", 15, 2, 0, 50, 90, kMove, 0, 1, {kNoSafeZone}, 0},
      {"camp 2 by light foot", 15, 2, 0, 50, 90, kLightFoot, 0, 1, {}, 1},
      {"war kind 13", 13, 2, 0, 50, 90, kMove, 0, 1, {}, 1},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.war);
    Human& local = f.sideA[0];
    local.camp = c.camp, local.holdsTally = c.tally, local.cellY = c.localRow;
    f.commandUi.pendingCommand = c.command;
    f.moveNoticeFlag = c.flag;
    f.CellAt(c.row, 40)->moveMark = c.mark;
    ShowZoneEntryNotice(c.row, 40);
    EXPECT_EQ(Notices(), c.shown) << c.name;
    EXPECT_EQ(f.moveNoticeFlag, c.flagAfter) << c.name;
  }
}

TEST_F(BattleZonesTest, TheMoveFilterTakesOffTheMarksOfTheZoneTheFighterMayNotEnter) {
  struct Case {
    const char* name;
    uint8_t war;
    int32_t map;
    uint8_t camp, tally, localRow;
    int32_t firstTrimmed;  // every marked row from this one on loses its mark (0: none)
  } cases[] = {
      {"camp 1 outside the buffer zone", 5, 0, 1, 0, 50, 88},
      {"another camp", 5, 0, 2, 0, 50, 90},
      {"another camp with the tally", 5, 0, 2, 1, 50, 88},
      {"camp 1 in the buffer zone", 5, 0, 1, 0, 88, 0},
      {"another camp in the safe zone", 5, 0, 2, 0, 90, 0},
      {"another camp in the buffer zone", 5, 0, 2, 0, 88, 90},
      {"war kind 11", 11, 0, 1, 0, 50, 88},
      {"war kind 13", 13, 0, 2, 0, 50, 90},
      {"war kind 15 keeps every mark", 15, 0, 1, 0, 50, 0},
      {"war kind 3 keeps every mark", 3, 0, 1, 0, 50, 0},
      {"camp 1 on map 9607", 5, 9607, 1, 0, 50, 151},
      {"another camp on map 9607", 5, 9607, 2, 0, 50, 153},
      {"map 9607 outside war kind 5", 13, 9607, 1, 0, 50, 0},
  };
  constexpr int32_t kCol = 40, kFirstRow = 80, kLastRow = 160;
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.war, c.map);
    Human& local = f.sideA[0];
    local.camp = c.camp, local.holdsTally = c.tally, local.cellY = c.localRow;
    for (int32_t row = kFirstRow; row <= kLastRow; ++row) {
      f.CellAt(row, kCol)->moveMark = 1;
      TrimMoveMarkByZone(row, kCol);
    }
    for (int32_t row = kFirstRow; row <= kLastRow; ++row) {
      const bool trimmed = c.firstTrimmed != 0 && row >= c.firstTrimmed;
      EXPECT_EQ(f.CellAt(row, kCol)->moveMark, trimmed ? 0 : 1) << c.name << " row " << row;
    }
    EXPECT_EQ(f.moveNoticeFlag, c.firstTrimmed != 0 ? 1 : 0) << c.name;
  }
  // An unmarked cell in the zone sets no flag; a cell off the grid is skipped.
  TVH_Fight& f = Battle(5);
  TrimMoveMarkByZone(100, kCol);
  TrimMoveMarkByZone(251, kCol);
  TrimMoveMarkByZone(100, -1);
  EXPECT_EQ(f.moveNoticeFlag, 0);
}

// --- Objects hit by an aimed command or an area --------------------------------------------

TEST_F(BattleZonesTest, AnAimedAttackFlagsTheEnemyObjectsOnItsMarkedCellOutsideTheSafeZone) {
  struct Case {
    uint8_t war;
    int32_t map;
    uint8_t command, acting, mark;
    bool hit;
  } cases[] = {
      {5, 0, kAttack, 0, 1, true},   {11, 0, kSpecial, 0, 1, true}, {13, 0, kUltimate, 0, 1, true},
      {15, 0, kAttack, 0, 1, true},  {12, 9601, kAttack, 0, 1, true}, {12, 9603, kAttack, 0, 1, true},
      {12, 9604, kAttack, 0, 1, false}, {3, 0, kAttack, 0, 1, false}, {5, 0, kAttack, 0, 0, false},
      {5, 0, kAttack, 3, 1, false},  {5, 0, 4, 0, 1, false},          {5, 0, kMove, 0, 1, false},
  };
  for (bool drawer : {false, true}) {
    UseDrawer(drawer);
    for (const Case& c : cases) {
      TVH_Fight& f = Battle(c.war, c.map);
      f.commandUi.pendingCommand = c.command;
      f.sideA[0].actionState = c.acting;
      Put(f, 0, 45001, 61, 61, 2, 2);                // covers rows and columns 60..61
      Put(f, 1, 45001, 91, 60, 3, 1);                // covers (89, 60), anchored in the safe zone
      Put(f, 2, 45001, 61, 61, 2, 2, kOwnCamp);      // the own camp's
      Put(f, 3, 45001, 61, 61, 2, 2).inUse = 0;      // not placed
      Put(f, 5, 45001, 60, 60);
      f.objectCount = 5;                             // object 5 lies beyond the count
      f.CellAt(60, 60)->aimMark = c.mark;
      f.CellAt(89, 60)->aimMark = c.mark;
      MarkObjectsUnderAttack(60, 60);
      MarkObjectsUnderAttack(89, 60);
      const std::string what = "war " + std::to_string(c.war) + " map " + std::to_string(c.map) + " command " +
                               std::to_string(c.command) + (drawer ? " with the drawer" : "");
      EXPECT_EQ(f.objects[0].attackHit, c.hit ? 1 : 0) << what;
      // War kind 12 has no safe zone to spare object 1.
      EXPECT_EQ(f.objects[1].attackHit, c.hit && c.war == 12 ? 1 : 0) << what;
      for (int i : {2, 3, 5}) EXPECT_EQ(f.objects[static_cast<size_t>(i)].attackHit, 0) << what << " object " << i;
    }
  }
}

TEST_F(BattleZonesTest, AnotherCommandOrAnActingFighterTakesEveryAttackFlagOfTheCountOff) {
  struct Case {
    uint8_t war, command, acting, mark;
    bool cleared;
  } cases[] = {
      {5, 4, 0, 1, true},         {5, kMove, 0, 0, true},       {15, kAttack, 2, 1, true},
      {5, kAttack, 0, 0, false},  {3, 4, 0, 0, false},          {11, kUltimate, 0, 1, false},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.war);
    f.commandUi.pendingCommand = c.command;
    f.sideA[0].actionState = c.acting;
    for (int i = 0; i < 4; ++i) Put(f, i, 45001, 10, static_cast<uint16_t>(10 * i + 10), 1, 1, kOwnCamp).attackHit = 1;
    f.objectCount = 3;
    f.CellAt(20, 20)->aimMark = c.mark;
    MarkObjectsUnderAttack(20, 20);  // the own camp's object: never set, only cleared
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(f.objects[static_cast<size_t>(i)].attackHit, c.cleared && i < 3 ? 0 : 1)
          << "war " << int{c.war} << " command " << int{c.command} << " object " << i;
  }
}

TEST_F(BattleZonesTest, TheAreaHookPicksEnemyObjectsOutsideTheSafeZoneInWarKinds5And15) {
  struct Case {
    uint8_t war, mark;
    bool picked;
  } cases[] = {{5, 1, true}, {15, 1, true}, {5, 0, false}, {11, 1, false}, {13, 1, false}, {12, 1, false}};
  for (bool drawer : {false, true}) {
    UseDrawer(drawer);
    for (const Case& c : cases) {
      TVH_Fight& f = Battle(c.war, c.war == 12 ? 9601 : 0);
      Put(f, 0, 45002, 31, 31, 2, 2);
      Put(f, 1, 45002, 90, 31, 2, 2);  // covers (89, 31) from the safe zone
      Put(f, 2, 45002, 31, 31, 2, 2, kOwnCamp);
      Put(f, 3, 45002, 31, 31, 2, 2);
      f.objectCount = 3;
      f.CellAt(30, 30)->areaMark = c.mark;
      f.CellAt(89, 31)->areaMark = c.mark;
      MarkObjectsInArea(30, 30);
      MarkObjectsInArea(89, 31);
      const std::string what = "war " + std::to_string(c.war) + (drawer ? " with the drawer" : "");
      EXPECT_EQ(f.objects[0].targetable, c.picked ? 1 : 0) << what;
      for (int i : {1, 2, 3}) EXPECT_EQ(f.objects[static_cast<size_t>(i)].targetable, 0) << what << " object " << i;
    }
  }
}

TEST_F(BattleZonesTest, TheAreaResetClearsTheObjectsOfTheCountInWarKinds5And15) {
  for (const auto& [war, cleared] : {std::pair<uint8_t, bool>{5, true}, {15, true}, {11, false}, {3, false}}) {
    TVH_Fight& f = Battle(war);
    for (int i = 0; i < 3; ++i) Put(f, i, 45002, 10, 10).targetable = 1;
    f.objectCount = 2;
    ClearObjectAreaFlags();
    EXPECT_EQ(f.objects[0].targetable, cleared ? 0 : 1) << int{war};
    EXPECT_EQ(f.objects[1].targetable, cleared ? 0 : 1) << int{war};
    EXPECT_EQ(f.objects[2].targetable, 1) << "beyond the count, war " << int{war};
  }
}

TEST_F(BattleZonesTest, TheAreaSpecialCellIsAnAreaMarkedCellOfValue40941OutsideWarKind5) {
  struct Case {
    uint8_t war;
    int32_t map;
    uint8_t mark;
    uint16_t item;
    bool special;
  } cases[] = {
      {11, 0, 1, 40941, true},   {13, 0, 1, 40941, true},    {15, 0, 1, 40941, true},
      {12, 9601, 1, 40941, true}, {12, 9603, 1, 40941, true}, {12, 9604, 1, 40941, false},
      {5, 0, 1, 40941, false},   {3, 0, 1, 40941, false},    {11, 0, 0, 40941, false},
      {11, 0, 1, 40940, false},  {11, 0, 1, 0, false},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.war, c.map);
    f.CellAt(70, 71)->areaMark = c.mark;
    f.CellAt(70, 71)->itemId = c.item;
    EXPECT_EQ(IsAreaSpecialCell(70, 71), c.special) << int{c.war} << " " << c.map << " " << c.item;
  }
  Battle(11);
  EXPECT_FALSE(IsAreaSpecialCell(-1, 0));
  EXPECT_FALSE(IsAreaSpecialCell(0, 251));
  EXPECT_FALSE(IsAreaSpecialCell(INT_MIN, INT_MAX));
}

TEST_F(BattleZonesTest, ATeamObjectIsAnIntactObjectOfTheTeamThatIsNoTrap) {
  struct Case {
    const char* name;
    uint16_t kind;
    uint8_t state, inUse;
    int32_t index;  // the count is 10
    int32_t row, col, team;
    bool found;
  } cases[] = {
      {"a building", 45001, 0, 1, 0, 20, 20, kEnemyCamp, true},
      {"the footprint's far corner", 45001, 0, 1, 0, 18, 19, kEnemyCamp, true},
      {"beside the footprint", 45001, 0, 1, 0, 17, 20, kEnemyCamp, false},
      {"another team", 45001, 0, 1, 0, 20, 20, kOwnCamp, false},
      {"a team beyond a byte", 45001, 0, 1, 0, 20, 20, 256 + kEnemyCamp, false},
      {"damaged", 45001, 3, 1, 0, 20, 20, kEnemyCamp, true},
      {"destroyed", 45001, 2, 1, 0, 20, 20, kEnemyCamp, false},
      {"the first trap", 46001, 0, 1, 0, 20, 20, kEnemyCamp, false},
      {"the last trap", 46999, 0, 1, 0, 20, 20, kEnemyCamp, false},
      {"below the traps", 46000, 0, 1, 0, 20, 20, kEnemyCamp, true},
      {"above the traps", 47000, 0, 1, 0, 20, 20, kEnemyCamp, true},
      {"not placed", 45001, 0, 0, 0, 20, 20, kEnemyCamp, false},
      {"the last of the count", 45001, 0, 1, 9, 20, 20, kEnemyCamp, true},
      {"beyond the count", 45001, 0, 1, 10, 20, 20, kEnemyCamp, false},
      {"off the grid", 45001, 0, 1, 0, -1, 20, kEnemyCamp, false},
  };
  for (bool drawer : {false, true}) {
    UseDrawer(drawer);
    for (const Case& c : cases) {
      TVH_Fight& f = Battle(5);
      TBattleObject& o = Put(f, c.index, c.kind, 20, 20, 3, 2);  // rows 18..20, columns 19..20
      o.state = c.state;
      o.inUse = c.inUse;
      f.objectCount = 10;
      EXPECT_EQ(IsTeamObjectAt(c.row, c.col, c.team), c.found) << c.name << (drawer ? " with the drawer" : "");
    }
  }
}

// --- Reach, cursor and the linked objects ---------------------------------------------------

TEST_F(BattleZonesTest, TheReachDepthGoesByKind) {
  struct Case {
    int32_t kind;
    uint8_t depth;
  } cases[] = {
      {45001, 6},  {45002, 4},  {45006, 8},  {45007, 9},  {45010, 7},  {45019, 10}, {45020, 14},
      {45023, 14}, {45024, 13}, {45025, 19}, {45026, 19}, {45027, 19}, {45028, 9},  {45029, 6},
      {45011, 4},  {45003, 4},  {45030, 4},  {0, 4},      {-1, 4},     {INT_MAX, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(ObjectReachDepth(c.kind), c.depth) << c.kind;
}

TEST_F(BattleZonesTest, AnObjectReachesTheLocalFighterOrAMarkedCellOnItsDiagonal) {
  enum Mark { kNone, kMoveMark, kItem, kAimMark, kAreaMark };
  struct Case {
    const char* name;
    uint8_t war;
    int32_t map;
    uint16_t kind, present;
    int32_t localRow, localCol;
    Mark mark;
    int32_t markRow, markCol;
    uint8_t marksSwitch;
    uint8_t reach;  // the flag was 1 before
  } cases[] = {
      // A 45025 object on (60, 60) with a one-cell footprint reaches 19 cells up-left.
      {"the fighter 10 up-left", 5, 0, 45025, 1, 50, 50, kNone, 0, 0, 0, 1},
      {"the fighter at the reach's end", 5, 0, 45025, 1, 40, 40, kNone, 0, 0, 0, 1},
      {"the fighter beyond it", 5, 0, 45025, 1, 39, 39, kNone, 0, 0, 0, 0},
      {"the fighter off the diagonal", 5, 0, 45025, 1, 50, 52, kNone, 0, 0, 0, 0},
      {"the fighter below the anchor", 5, 0, 45025, 1, 61, 61, kNone, 0, 0, 0, 0},
      {"a move mark on the diagonal", 11, 0, 45025, 1, 200, 200, kMoveMark, 45, 45, 0, 1},
      {"a move mark off the diagonal", 11, 0, 45025, 1, 200, 200, kMoveMark, 45, 46, 0, 0},
      {"a move mark beyond the reach", 11, 0, 45025, 1, 200, 200, kMoveMark, 40, 40, 0, 0},
      {"an item on the diagonal", 13, 0, 45025, 1, 200, 200, kItem, 60, 60, 0, 1},
      {"an attack mark without the switch", 15, 0, 45025, 1, 200, 200, kAimMark, 50, 50, 0, 0},
      {"an attack mark with the switch", 15, 0, 45025, 1, 200, 200, kAimMark, 50, 50, 1, 1},
      {"an area mark with the switch", 15, 0, 45025, 1, 200, 200, kAreaMark, 50, 50, 1, 1},
      {"an area mark without the switch", 15, 0, 45025, 1, 200, 200, kAreaMark, 50, 50, 0, 0},
      {"a kind that reaches 6", 5, 0, 45001, 1, 200, 200, kMoveMark, 54, 54, 0, 1},
      {"beyond its 6", 5, 0, 45001, 1, 200, 200, kMoveMark, 53, 53, 0, 0},
      {"a kind without reach", 5, 0, 45003, 1, 50, 50, kNone, 0, 0, 0, 0},
      {"45011 reaches 4", 5, 0, 45011, 1, 56, 56, kNone, 0, 0, 0, 1},
      {"not present", 5, 0, 45025, 0, 50, 50, kNone, 0, 0, 0, 0},
      {"a siege map in any war kind", 3, 9602, 45025, 1, 50, 50, kNone, 0, 0, 0, 1},
      {"war kind 3 leaves the flag", 3, 0, 45025, 1, 200, 200, kNone, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.war, c.map);
    f.sideA[0].cellY = c.localRow, f.sideA[0].cellX = c.localCol;
    f.reachMarksSwitch = c.marksSwitch;
    TBattleObject& o = Put(f, 0, c.kind, 60, 60);
    o.subId = c.present;
    o.reachDepth = ObjectReachDepth(c.kind);
    o.reach = 1;
    TBattleObject& beyond = Put(f, 1, c.kind, 60, 60);
    beyond.reachDepth = o.reachDepth;
    f.objectCount = 1;
    if (c.mark != kNone) {
      TBattleCell& cell = *f.CellAt(c.markRow, c.markCol);
      if (c.mark == kMoveMark) cell.moveMark = 1;
      if (c.mark == kItem) cell.itemId = 40421;
      if (c.mark == kAimMark) cell.aimMark = 1;
      if (c.mark == kAreaMark) cell.areaMark = 1;
    }
    UpdateObjectReach();
    EXPECT_EQ(o.reach, c.reach) << c.name;
    EXPECT_EQ(beyond.reach, 0) << c.name << ": beyond the count";
  }
}

TEST_F(BattleZonesTest, AWideObjectReachesTheFighterUnderItsFootprintAlongTheDiagonal) {
  TVH_Fight& f = Battle(5);
  TBattleObject& o = Put(f, 0, 45002, 250, 250, 3, 2);  // reaches 4: anchors (250, 250) .. (246, 246)
  o.reachDepth = ObjectReachDepth(o.kind);
  // The fighter counts within footRows rows and footCols columns above each
  // cell of the diagonal (one more than the footprint).
  struct Case {
    int32_t row, col;
    uint8_t reach;
  } cases[] = {{250, 250, 1}, {247, 248, 1}, {243, 244, 1}, {242, 244, 0}, {243, 243, 0}, {246, 240, 0}};
  for (const Case& c : cases) {
    f.sideA[0].cellY = c.row, f.sideA[0].cellX = c.col;
    UpdateObjectReach();
    EXPECT_EQ(o.reach, c.reach) << c.row << "," << c.col;
  }
  // Objects anchored at the grid's corner reach no cell outside it.
  Put(f, 1, 45025, 5, 5).reachDepth = 19;
  f.sideA[0].cellY = f.sideA[0].cellX = 200;
  UpdateObjectReach();
  EXPECT_EQ(f.objects[1].reach, 0);
}

TEST_F(BattleZonesTest, TheObjectsUnderTheCursorAreThePresentOnesWhoseFootprintHoldsIt) {
  struct Case {
    uint8_t war;
    int32_t map;
    uint16_t present;
    uint8_t row, col;
    uint8_t under;  // the flag was 1 before
  } cases[] = {
      // A footprint of 3 x 2 anchored on (40, 40): rows 38..40, columns 39..40.
      {5, 0, 1, 38, 39, 1},   {11, 0, 1, 40, 40, 1},  {13, 0, 1, 39, 40, 1},  {15, 0, 1, 37, 39, 0},
      {5, 0, 1, 38, 38, 0},   {5, 0, 1, 41, 40, 0},   {5, 0, 1, 40, 41, 0},   {5, 0, 0, 40, 40, 0},
      {12, 9601, 1, 40, 40, 1}, {12, 0, 1, 40, 40, 1}, {3, 0, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.war, c.map);
    TBattleObject& o = Put(f, 0, 45001, 40, 40, 3, 2);
    o.subId = c.present;
    o.underCursor = 1;
    Put(f, 1, 45001, 40, 40, 3, 2);
    f.objectCount = 1;
    f.clickedCellY = c.row, f.clickedCellX = c.col;
    MarkObjectsUnderCursor();
    EXPECT_EQ(o.underCursor, c.under) << int{c.war} << " " << c.map << " (" << int{c.row} << "," << int{c.col} << ")";
    EXPECT_EQ(f.objects[1].underCursor, 0) << "beyond the count";
  }
}

TEST_F(BattleZonesTest, TheObjectsNearTheLastSummonedObjectAreFlaggedAndTwoSetTheFlag) {
  struct Obj {
    uint16_t kind, present, row, col;
    uint8_t near;
  } objs[] = {
      {45001, 1, 20, 20, 0},  // before any anchor
      {44003, 1, 20, 20, 1},  // the anchor becomes (20, 20)
      {45001, 1, 25, 25, 1},  // 5 rows and columns down-right
      {45001, 1, 26, 25, 0},  // 6 rows down
      {45001, 1, 20, 26, 0},  // 6 columns right
      {45001, 1, 19, 22, 0},  // above the anchor
      {44008, 1, 30, 30, 0},  // not a summoned one: the anchor stays
      {44010, 0, 60, 60, 0},  // not present
      {44999, 1, 0, 45, 0},   // no row: not an anchor
      {41395, 1, 40, 40, 1},  // the anchor becomes (40, 40)
      {45001, 1, 45, 41, 1},
  };
  TVH_Fight& f = Battle(5);
  for (int i = 0; i < static_cast<int>(std::size(objs)); ++i) {
    const Obj& o = objs[i];
    Put(f, i, o.kind, o.row, o.col).subId = o.present;
  }
  MarkObjectsNearLinked();
  for (int i = 0; i < static_cast<int>(std::size(objs)); ++i)
    EXPECT_EQ(f.objects[static_cast<size_t>(i)].nearLinked, objs[i].near) << i;
  EXPECT_EQ(VH->linkedAnchorRow, 40);
  EXPECT_EQ(VH->linkedAnchorCol, 40);
  EXPECT_EQ(VH->linkedCounter, 2);
  EXPECT_EQ(VH->linkedFlag, 1);
  // Another walk keeps the counter at 2 and clears nothing.
  f.objectCount = 2;
  MarkObjectsNearLinked();
  EXPECT_EQ(VH->linkedCounter, 2);
  EXPECT_EQ(VH->linkedAnchorRow, 20);
  EXPECT_EQ(f.objects[9].nearLinked, 1);
}

TEST_F(BattleZonesTest, TheLinkedWalkWaitsWhileTheObjectsChangeAndKeepsToWarKinds5And15) {
  struct Case {
    uint8_t war, changed;
    uint8_t counter, flag;
  } cases[] = {{5, 0, 1, 0}, {15, 0, 1, 0}, {5, 1, 0, 0}, {11, 0, 0, 0}, {13, 0, 0, 0}, {3, 0, 0, 0}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.war);
    f.objectsChanged = c.changed;
    Put(f, 0, 44003, 10, 10);
    MarkObjectsNearLinked();
    EXPECT_EQ(VH->linkedCounter, c.counter) << int{c.war} << " " << int{c.changed};
    EXPECT_EQ(f.objects[0].nearLinked, c.counter) << int{c.war} << " " << int{c.changed};
    EXPECT_EQ(VH->linkedFlag, c.flag) << int{c.war};
  }
}

// --- The special cells -----------------------------------------------------------------------

TEST_F(BattleZonesTest, EnteringASpecialCellRecordsItAndWorksOutTheReach) {
  using Cell = TVH_Fight::TItemCell;
  struct Case {
    uint8_t war;
    uint16_t item;
    uint8_t a, b, c;  // which special cell took (30, 31)
    uint8_t reach;    // a gate whose diagonal holds the cell
  } cases[] = {
      {5, 40421, 1, 0, 0, 1}, {5, 40422, 1, 0, 0, 1}, {5, 40425, 1, 0, 0, 1}, {5, 33731, 1, 0, 0, 1},
      {5, 33733, 1, 0, 0, 1}, {5, 40420, 0, 0, 0, 0}, {5, 40426, 0, 0, 0, 0}, {5, 33734, 0, 0, 0, 0},
      {7, 24025, 1, 0, 0, 0}, {7, 40421, 0, 0, 0, 0}, {11, 40421, 0, 1, 0, 1}, {11, 40422, 0, 0, 1, 1},
      {13, 40421, 0, 1, 0, 1}, {13, 40422, 0, 0, 1, 1}, {13, 500, 0, 0, 0, 1}, {3, 40421, 0, 0, 0, 0},
      {15, 40421, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.war);
    f.sideA[0].cellY = f.sideA[0].cellX = 200;
    TBattleObject& gate = Put(f, 0, 45001, 32, 33);  // its diagonal: (32, 33), (31, 32), (30, 31), ...
    gate.reachDepth = ObjectReachDepth(gate.kind);
    f.CellAt(30, 31)->itemId = c.item;
    NoteSpecialCellEntered(30, 31);
    const std::string what = "war " + std::to_string(c.war) + " item " + std::to_string(c.item);
    const auto at = [](const Cell& cell) { return std::pair<int, int>{cell.row, cell.col}; };
    const std::pair<int, int> none{0, 0}, here{30, 31};
    EXPECT_EQ(at(f.itemCellA), c.a ? here : none) << what;
    EXPECT_EQ(at(f.itemCellB), c.b ? here : none) << what;
    EXPECT_EQ(at(f.itemCellC), c.c ? here : none) << what;
    EXPECT_EQ(gate.reach, c.reach) << what;
    EXPECT_EQ(f.CellAt(30, 31)->itemId, c.item) << what;
  }
}

TEST_F(BattleZonesTest, LeavingASpecialCellClearsItsItemAndWorksOutTheReachAgain) {
  struct Case {
    uint8_t war;
    uint16_t item;
    bool cleared;   // the cell's special value goes and the reach is worked out again
    bool aCleared;  // special cell A goes back to (0, 0)
  } cases[] = {
      {5, 40423, true, true},   {5, 33732, true, true},  {5, 40426, false, false}, {11, 40421, true, false},
      {11, 40422, true, false}, {13, 40422, true, false}, {13, 40423, false, false}, {3, 40421, false, false},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.war);
    f.sideA[0].cellY = f.sideA[0].cellX = 200;
    TBattleObject& gate = Put(f, 0, 45001, 32, 33);
    gate.reachDepth = ObjectReachDepth(gate.kind);
    gate.reach = 1;
    f.itemCellA = f.itemCellB = f.itemCellC = {30, 31};
    f.CellAt(30, 31)->itemId = c.item;
    NoteSpecialCellLeft(30, 31);
    const std::string what = "war " + std::to_string(c.war) + " item " + std::to_string(c.item);
    EXPECT_EQ(f.CellAt(30, 31)->itemId, c.cleared ? 0 : c.item) << what;
    EXPECT_EQ(gate.reach, c.cleared ? 0 : 1) << what;
    EXPECT_EQ(f.itemCellA.row + f.itemCellA.col, c.aCleared ? 0 : 61) << what;
    EXPECT_EQ(f.itemCellB.row + f.itemCellB.col, 61) << what;
    EXPECT_EQ(f.itemCellC.row + f.itemCellC.col, 61) << what;
  }
}

TEST_F(BattleZonesTest, InWarKind7BothHooksRecordTheCellAndNothingClearsIt) {
  TVH_Fight& f = Battle(7);
  f.CellAt(30, 31)->itemId = 24025;
  f.CellAt(40, 41)->itemId = 24025;
  f.CellAt(50, 51)->itemId = 1;
  NoteSpecialCellEntered(30, 31);
  EXPECT_EQ(f.itemCellA.row, 30);
  EXPECT_EQ(f.itemCellA.col, 31);
  NoteSpecialCellLeft(40, 41);
  EXPECT_EQ(f.itemCellA.row, 40);
  EXPECT_EQ(f.itemCellA.col, 41);
  EXPECT_EQ(f.CellAt(40, 41)->itemId, 24025) << "the item stays";
  NoteSpecialCellLeft(50, 51);  // another item
  NoteSpecialCellEntered(50, 51);
  EXPECT_EQ(f.itemCellA.row, 40);
  EXPECT_EQ(f.itemCellA.col, 41);
  NoteSpecialCellLeft(-1, 41);
  NoteSpecialCellEntered(251, 41);
  EXPECT_EQ(f.itemCellA.row, 40);
}

// --- No objects, no battle, the drawer's search ---------------------------------------------

TEST_F(BattleZonesTest, WithNoObjectsOrANegativeCountEveryObjectHookDoesNothing) {
  for (bool drawer : {false, true}) {
    UseDrawer(drawer);
    for (int32_t count : {0, -1, -5, INT_MIN}) {
      TVH_Fight& f = Battle(5);
      f.commandUi.pendingCommand = kMove;  // the attack hook would clear the flags
      f.clickedCellY = f.clickedCellX = 10;
      TBattleObject& o = Put(f, 0, 44003, 10, 10);
      o.reachDepth = 4;
      o.attackHit = o.targetable = o.reach = o.underCursor = 7;
      f.objectCount = count;
      f.CellAt(10, 10)->aimMark = f.CellAt(10, 10)->areaMark = f.CellAt(10, 10)->moveMark = 1;
      MarkObjectsUnderAttack(10, 10);
      f.commandUi.pendingCommand = kAttack;
      MarkObjectsUnderAttack(10, 10);
      MarkObjectsInArea(10, 10);
      ClearObjectAreaFlags();
      UpdateObjectReach();
      MarkObjectsUnderCursor();
      MarkObjectsNearLinked();
      const std::string what = "count " + std::to_string(count) + (drawer ? " with the drawer" : "");
      EXPECT_FALSE(IsTeamObjectAt(10, 10, kEnemyCamp)) << what;
      EXPECT_EQ(o.attackHit, 7) << what;
      EXPECT_EQ(o.targetable, 7) << what;
      EXPECT_EQ(o.reach, 7) << what;
      EXPECT_EQ(o.underCursor, 7) << what;
      EXPECT_EQ(o.nearLinked, 0) << what;
      EXPECT_EQ(VH->linkedCounter, 0) << what;
      if (drawer) {
        Zil_KDraw->ItemsAt(10, 10);
        EXPECT_EQ(Zil_KDraw->FoundCount, 0) << what;
      }
    }
  }
}

TEST_F(BattleZonesTest, ACountAboveTheListStopsAtItsEnd) {
  for (bool drawer : {false, true}) {
    UseDrawer(drawer);
    TVH_Fight& f = Battle(5);
    Put(f, TVH_Fight::kObjects - 1, 45001, 10, 10).ownerCamp = kEnemyCamp;
    f.objectCount = INT_MAX;
    EXPECT_TRUE(IsTeamObjectAt(10, 10, kEnemyCamp));
    f.clickedCellY = f.clickedCellX = 10;
    MarkObjectsUnderCursor();
    EXPECT_EQ(f.objects[TVH_Fight::kObjects - 1].underCursor, 1);
    f.commandUi.pendingCommand = kMove;
    MarkObjectsUnderAttack(10, 10);
    UpdateObjectReach();
    MarkObjectsNearLinked();
    ClearObjectAreaFlags();
  }
}

TEST_F(BattleZonesTest, WithoutABattleEveryRoutineAnswersFalseAndDoesNothing) {
  if (VH_Fight) VH->LeaveBattle();
  ASSERT_EQ(VH_Fight, nullptr);
  UseDrawer(true);
  EXPECT_FALSE(InSafeZone(200));
  EXPECT_FALSE(InBufferZone(200));
  EXPECT_FALSE(IsAreaSpecialCell(10, 10));
  EXPECT_FALSE(IsTeamObjectAt(10, 10, 0));
  ShowZoneEntryNotice(100, 10);
  ShowSafeZoneAttackNotice(100);
  TrimMoveMarkByZone(100, 10);
  MarkObjectsUnderAttack(10, 10);
  MarkObjectsInArea(10, 10);
  ClearObjectAreaFlags();
  UpdateObjectReach();
  MarkObjectsUnderCursor();
  MarkObjectsNearLinked();
  NoteSpecialCellEntered(10, 10);
  NoteSpecialCellLeft(10, 10);
  Zil_KDraw->ItemsAt(10, 10);
  EXPECT_EQ(Zil_KDraw->FoundCount, 0);
  EXPECT_TRUE(NoteLog->Notices.empty());
  EXPECT_EQ(VH->linkedCounter, 0);
}

TEST_F(BattleZonesTest, TheDrawersItemSearchListsThePlacedObjectsOfTheCountWhoseFootprintHoldsTheCell) {
  UseDrawer(true);
  TVH_Fight& f = Battle(5);
  Put(f, 0, 45001, 20, 20, 3, 2);            // rows 18..20, columns 19..20
  Put(f, 1, 46001, 20, 20);                  // a trap on the anchor
  Put(f, 2, 45001, 20, 20, 3, 2).inUse = 0;  // not placed
  Put(f, 3, 45001, 22, 22, 5, 5);            // rows and columns 18..22
  Put(f, 4, 45001, 20, 20, 0, 0);            // no footprint
  Put(f, 5, 45001, 20, 20);
  Put(f, 6, 45001, 20, 20);
  f.objectCount = 5;  // objects 5 and 6 lie at or above the count
  struct Case {
    int32_t row, col;
    std::vector<int32_t> found;
  } cases[] = {
      {20, 20, {0, 1, 3}}, {18, 19, {0, 3}}, {17, 19, {}},  {18, 18, {3}}, {22, 22, {3}},
      {23, 22, {}},        {-1, 20, {}},     {20, 251, {}}, {INT_MIN, INT_MAX, {}},
  };
  Zil_KDraw->FoundTrapByte = 9;
  for (const Case& c : cases) {
    Zil_KDraw->ItemsAt(c.row, c.col);
    EXPECT_EQ(Zil_KDraw->FoundItems, c.found) << c.row << "," << c.col;
    EXPECT_EQ(Zil_KDraw->FoundCount, static_cast<int32_t>(c.found.size())) << c.row << "," << c.col;
  }
  EXPECT_EQ(Zil_KDraw->FoundTrapByte, 9) << "only a firing trap clears it";
  f.objectCount = 7;
  Zil_KDraw->ItemsAt(20, 20);
  EXPECT_EQ(Zil_KDraw->FoundItems, (std::vector<int32_t>{0, 1, 3, 5, 6}));
}

}  // namespace battle_zones_test
