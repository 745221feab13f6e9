// The battle start: the battle header the scene fills from a war effect or
// from the server's values (headquarters, race and bomb zones, the pending
// grid cells, the enemy list), the start message and the end of a battle.
#include <gtest/gtest.h>

#include <algorithm>

#include "StageWorlds.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/ProtocolError.h"
#include "handlers/WorldMessages.h"
#include "scene/MapDecorations.h"
#include "scene/TN_WeatherManager.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "scene/TZil_objArray.h"
#include "support/NpcWorld.h"
#include "testkit/LittleEndian.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "windows/arts/TDru_MainWugon.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Horse.h"
#include "world/role/Tqo_Role.h"

using namespace character_test;

namespace {

using testkit::Le16;
using testkit::Le32;

// A battle-start message.
std::string Start(int32_t fightId, uint8_t flag, uint8_t byte1, uint8_t byte2, uint8_t warKind, uint8_t byte3,
                  uint8_t byte4, int32_t battleNumber, int32_t value, uint16_t event, uint16_t word) {
  std::string m = Le16(7) + Le32(static_cast<uint32_t>(fightId));
  m += static_cast<char>(flag);
  m += static_cast<char>(byte1);
  m += static_cast<char>(byte2);
  m += static_cast<char>(warKind);
  m += static_cast<char>(byte3);
  m += static_cast<char>(byte4);
  return m + Le32(static_cast<uint32_t>(battleNumber)) + Le32(static_cast<uint32_t>(value)) + Le16(event) +
         Le16(word);
}

class BattleSetupTest : public handler_test::NpcStageWorld {
 protected:
  BattleSetupTest() {
    CreateGlobal(StageLifetime(), Zil_objArray, "Zil_objArray");
    CreateGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
    Zil_KDraw->Create();  // with the placed-item store
    SceneCtrl->MapNumber = 1001;
  }
  // A fresh battle model, as the start message makes it: the last battle
  // is left first, since entering keeps a model that exists.
  TVH_Fight& Fight() {
    if (VH_Fight) VH->LeaveBattle();
    VH->EnterBattle();
    TakeQueued();
    return *VH_Fight;
  }
  TZil_War& War(int32_t index) {
    TZil_Effect& e = Zil_Event->EffectTable.Items.Writable(static_cast<size_t>(index));
    e = TZil_Effect{};
    e.EffType = 2;
    return e.War;
  }
  static TWarEnemy Enemy(uint16_t id, const std::string& name, uint8_t heads) {
    TWarEnemy e;
    e.Id = id;
    e.Name = name;
    e.Bytes = {4, heads, 9};
    return e;
  }
};

}  // namespace

// --- A war effect's battle ------------------------------------------------------------------------

TEST_F(BattleSetupTest, LeavingTheBattleFreesItsModelAndItsFog) {
  Fight();
  CreateGlobal(StageLifetime(), mek_MovingPic, "mek_MovingPic");
  VH->LeaveBattle();
  EXPECT_EQ(VH_Fight, nullptr);
  EXPECT_EQ(mek_MovingPic, nullptr);
}

TEST_F(BattleSetupTest, TheMistyBattleOfWarKind14BringsItsFogOnce) {
  OnBattleStart(Start(800, 1, 2, 0, 14, 5, 1, 645600, 99, 0, 0));
  ASSERT_NE(mek_MovingPic, nullptr);
  EXPECT_EQ(VH->movingPictureActive, 1);
  const Tmek_MovingPic* fog = mek_MovingPic;
  OnBattleStart(Start(800, 1, 2, 0, 14, 5, 1, 645600, 99, 0, 0));
  EXPECT_EQ(mek_MovingPic, fog) << "no second layer";
  EXPECT_EQ(VH->movingPictureActive, 0);
  VH->LeaveBattle();
  for (const auto& [kind, number] : {std::pair{14, 645601}, std::pair{13, 645600}}) {
    OnBattleStart(Start(800, 1, 2, 0, static_cast<uint8_t>(kind), 5, 1, number, 99, 0, 0));
    EXPECT_EQ(mek_MovingPic, nullptr) << kind << " " << number;
    VH->LeaveBattle();
  }
}

TEST_F(BattleSetupTest, AWarEffectFillsTheSideRecordsFromItsSettingsAndOptions) {
  TZil_War& war = War(40);
  war.WarSettings = {{1, 300, 0, 0, 0}, {2, 0, 1200, 0, 0}, {7, 5, 5, 5, 5}};
  war.WarOptions = {{1, 11, 0, 0, 0}, {2, 0, 200, 0, 0}, {3, 0, 40000, 0, 0},
                    {4, 0, 0, 7, 8},  {5, 21, 123456, 0, 0}, {9, 1, 1, 1, 1}};
  war.WarByte12 = 6;
  war.HasWarValue = 1;
  war.WarValue = 77;
  TVH_Fight& f = Fight();
  SceneCtrl->PrepareWarBattle(900, 40, 55, 3, 1, 1234, 12, 9, 1, 1);
  EXPECT_EQ(f.isThinker, 1);
  EXPECT_EQ(f.BattleOption, 3);
  EXPECT_EQ(f.battleValue, 900);
  EXPECT_EQ(f.BattleEffectIndex, 40);
  EXPECT_EQ(f.warKind, 12);
  EXPECT_EQ(f.battleMapId, 1234);
  EXPECT_EQ(f.battleSeed, 55);
  TBattleSideRecord first;
  first.Present = 1;
  first.First = 300;
  first.Second = 1200;
  first.Last = 9;
  EXPECT_EQ(f.limits[0], first);
  TBattleSideRecord second;
  second.Side = 1;
  second.First = 11;
  second.OptionByte = 200;
  second.OptionWord = 40000;
  second.PairA = 7, second.PairB = 8;
  second.LinkWord = 21;
  second.LinkValue = 123456;
  EXPECT_EQ(f.limits[1], second);
  // Kind 12 copies the war byte and value; role 1 builds no enemy list.
  EXPECT_EQ(f.BattleWarByte, 6);
  EXPECT_EQ(f.BattleWarValue, 77);
  EXPECT_TRUE(f.npcGroups.empty());
  // Any flag but 0 makes the thinker; kind 2 copies nothing of the war.
  TVH_Fight& g = Fight();
  SceneCtrl->PrepareWarBattle(900, 40, 55, 3, 2, 1234, 2, 9, 1, 1);
  EXPECT_EQ(g.isThinker, 1);
  SceneCtrl->PrepareWarBattle(900, 40, 55, 3, 0, 1234, 2, 9, 1, 1);
  EXPECT_EQ(g.isThinker, 0);
  EXPECT_EQ(g.BattleWarByte, 0);
}

TEST_F(BattleSetupTest, ValuesThatDoNotFitTheirFieldsAreClampedAndLogged) {
  TZil_War& war = War(41);
  war.WarSettings = {{2, 0, 70000, 0, 0}};
  war.WarOptions = {{2, 0, 300, 0, 0}, {3, 0, -4, 0, 0}, {4, 0, 0, 256, 255}};
  war.HasWarValue = 1;
  war.WarValue = 1000;
  war.Enemies = {Enemy(1, "a", 200), Enemy(2, "b", 100)};
  Role->CombatExp = 9000;
  TVH_Fight& f = Fight();
  SceneCtrl->PrepareWarBattle(1, 41, 0, 0, 0, 1, 4, 0, 1, 0);
  EXPECT_EQ(f.limits[0].Second, 65535);
  EXPECT_EQ(f.limits[1].OptionByte, 255);
  EXPECT_EQ(f.limits[1].OptionWord, 0);
  EXPECT_EQ(f.limits[1].PairA, 255);
  EXPECT_EQ(f.limits[1].PairB, 255);
  EXPECT_EQ(f.BattleWarValue, 255);
  EXPECT_EQ(f.sideBExpected, 255);  // 300 heads
  EXPECT_NE(logs.ErrorText().find("does not fit"), std::string::npos);
}

TEST_F(BattleSetupTest, TheEnemyListHoldsTheWarsEnemiesUpToItsCapacity) {
  TZil_War& war = War(42);
  war.Enemies = {Enemy(301, "山贼", 2), Enemy(302, "山贼头目", 1), Enemy(303, "喽啰", 3)};
  struct Case {
    uint32_t experience;
    bool group;
    size_t count;
    uint8_t total;
  } cases[] = {{400, false, 1, 1}, {500, false, 1, 1}, {501, false, 3, 6}, {400, true, 3, 6}};
  Tqo_Group group(kOwnId, "");
  group.Count = 2;
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.experience << (k.group ? " in a group" : ""));
    Role->CombatExp = k.experience;
    Own().Group = k.group ? &group : nullptr;
    Own().GroupLeader = k.group ? 1 : 0;
    TVH_Fight& f = Fight();
    SceneCtrl->PrepareWarBattle(1, 42, 0, 0, 0, 1, 1, 0, 1, 2);
    ASSERT_EQ(f.npcGroups.size(), k.count);
    EXPECT_EQ(f.sideBExpected, k.total);
    EXPECT_EQ(f.npcGroups[0].Kind, 301);
    EXPECT_EQ(f.npcGroups[0].Name, "山贼");
    EXPECT_EQ(f.npcGroups[0].Byte, 4);
    EXPECT_EQ(f.npcGroups[0].HeadCount, 2);
  }
  Own().Group = nullptr;
  Role->CombatExp = 9000;
  // More enemies than the list holds: the first 255.
  war.Enemies.assign(300, Enemy(7, "x", 0));
  TVH_Fight& f = Fight();
  SceneCtrl->PrepareWarBattle(1, 42, 0, 0, 0, 1, 1, 0, 1, 0);
  EXPECT_EQ(f.npcGroups.size(), TVH_Fight::kEnemyCapacity);
  // An effect index outside the table: an empty war, logged.
  TVH_Fight& g = Fight();
  SceneCtrl->PrepareWarBattle(1, 5000, 0, 0, 0, 1, 1, 0, 1, 0);
  EXPECT_TRUE(g.npcGroups.empty());
  EXPECT_EQ(g.BattleEffectIndex, 0);
  EXPECT_NE(logs.ErrorText().find("outside the effect table"), std::string::npos);
}

TEST_F(BattleSetupTest, TheResultEventsAndTheWaitingStateByFightType) {
  TZil_War& war = War(43);
  war.SuccessEvent = 12;
  war.FailureEvent = 13;
  struct Case {
    uint8_t type;
    int32_t battleMap;
    int32_t packEvent;  // the pack's result events before
    int32_t success;
    uint8_t wait;
    std::vector<std::string> sent;
  } cases[] = {
      {1, 100, -1, 12, 1, {"24 05 02"}},
      {5, 100, 20, -1, 0, {"24 05 01"}},
      {5, 5609, -1, -1, 0, {"24 05 01"}},
      {6, 5609, 20, 20, 0, {"24 05 01"}},
      {8, 5609, 20, 12, 1, {"24 05 02", "24 05 02"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "type " << int{k.type} << " on " << k.battleMap);
    Zil_Event->PendingSuccessEvent = Zil_Event->PendingFailureEvent = k.packEvent;
    Zil_Event->FWaitResult = 9;
    Fight();
    SceneCtrl->PrepareWarBattle(1, 43, 0, 0, 0, k.battleMap, 1, 0, k.type, 1);
    EXPECT_EQ(Zil_Event->PendingSuccessEvent, k.success);
    EXPECT_EQ(Zil_Event->FWaitResult, k.wait);
    EXPECT_EQ(TakeQueued(), k.sent);
  }
  // A member that does not lead its walking group never waits.
  Tqo_Group group(1, "");
  Own().Group = &group;
  Own().GroupLeader = 0;
  Fight();
  SceneCtrl->PrepareWarBattle(1, 43, 0, 0, 0, 100, 1, 0, 1, 1);
  EXPECT_EQ(Zil_Event->FWaitResult, 0);
  EXPECT_TRUE(TakeQueued().empty());
  Own().Group = nullptr;
}

// --- Other battles --------------------------------------------------------------------------------

TEST_F(BattleSetupTest, RaceAndBombBattlesReadTheirLayoutAndThePendingCells) {
  // Two entries, the second of kind 0, and a torn third.
  dir.Write("dat/NpcRace2.dat", std::string("\x05\x0A\x0B\x00\x00\x01\x01\x00\x07", 9));
  dir.Write("dat/Bomb4.dat", std::string(4 * 3001, '\x01'));
  std::array<TPendingBattleCell, 12>& cells = Session->PendingBattleCells;
  cells[0] = {3, 10, 20};
  cells[1] = {4, 150, 150};
  cells[2] = {5, 151, 0};  // outside the grid
  cells[3] = {0, 1, 1};    // no value
  TVH_Fight& f = Fight();
  SceneCtrl->PrepareServerBattle(77, true, 0, 1, 11, 6, 1, 999912, 0, 0);
  EXPECT_EQ(f.battleMapId, 9602);
  EXPECT_EQ(f.battleValue, kOwnId);
  EXPECT_EQ(Zil_KDraw->MapNumber, 9602);
  // The one whole entry of kind 5 on column 10, row 11, in the shown list
  // and in 9602's zone slot (4) at the same index.
  EXPECT_EQ(ZilBattleItems::ItemCount(), 1);
  const ZilBattleItems::TItem placed = ZilBattleItems::Item(0);
  EXPECT_EQ(placed.SecondValue, 5);
  EXPECT_EQ(placed.Row, 11);
  EXPECT_EQ(placed.Column, 10);
  EXPECT_EQ(Zil_KBuildingNPC->Record(4, 0).Kind, 5);
  EXPECT_EQ(f.Grid[10][20], 3);
  EXPECT_EQ(f.Grid[150][150], 4);
  EXPECT_EQ(f.Grid[1][1], 0);
  EXPECT_EQ(f.GridChanged, 1);
  EXPECT_NE(logs.ErrorText().find("outside the grid"), std::string::npos);
  // Only the first entry written: the grid is not marked changed.
  cells = {};
  cells[0] = {3, 1, 2};
  TVH_Fight& g = Fight();
  SceneCtrl->PrepareServerBattle(77, true, 0, 1, 15, 6, 1, 999914, 0, 0);
  EXPECT_EQ(g.battleMapId, 9604);
  EXPECT_EQ(g.Grid[1][2], 3);
  EXPECT_EQ(g.GridChanged, 0);
  // A longer layout gives 3,000 entries, of which the store holds 1,500.
  EXPECT_EQ(ZilBattleItems::ItemCount(), 1500);
  EXPECT_NE(logs.ErrorText().find("1500 items of dat\\Bomb4.dat not placed"), std::string::npos);
  // Kind 12 outside the race maps and a missing layout place nothing.
  TVH_Fight& h = Fight();
  SceneCtrl->PrepareServerBattle(77, true, 0, 1, 12, 6, 1, 999913, 0, 0);
  EXPECT_EQ(h.battleMapId, 999913);
  EXPECT_EQ(h.battleValue, 77);
  Fight();
  SceneCtrl->PrepareServerBattle(77, true, 0, 1, 12, 6, 1, 999903, 0, 0);
  EXPECT_EQ(Zil_KDraw->MapNumber, 9603);
  // Only the zone's own beast seat (kind 95, a fixed item of 9603).
  ASSERT_EQ(ZilBattleItems::ItemCount(), 1);
  EXPECT_EQ(ZilBattleItems::Item(0).SecondValue, 95);
}

TEST_F(BattleSetupTest, HeadquartersWarsAndTheOneEnemyOfAServerBattle) {
  TVH_Fight& f = Fight();
  SceneCtrl->PrepareServerBattle(55, true, 2, 0, 13, 8, 1, 999901, 66, 4);
  EXPECT_EQ(f.battleMapId, 9601);
  EXPECT_EQ(f.battleValue, kOwnId);
  EXPECT_EQ(Zil_KDraw->MapNumber, 9601);
  EXPECT_EQ(f.battleSeed, 66);
  TVH_Fight& g = Fight();
  Zil_objArray->Items.Writable(4).ObjName = "石狮子";
  SceneCtrl->PrepareServerBattle(1200345, false, 2, 2, 13, 8, 1, 13600, 0, 4);
  EXPECT_EQ(g.battleMapId, 136);
  EXPECT_EQ(g.isThinker, 0);
  TBattleSideRecord first;
  first.Present = 1;
  first.Last = 8;
  EXPECT_EQ(g.limits[0], first);
  EXPECT_EQ(g.limits[1].Side, 1);
  ASSERT_EQ(g.npcGroups.size(), 1u);
  EXPECT_EQ(g.npcGroups[0].Id, 101200345);
  EXPECT_EQ(g.npcGroups[0].Kind, 345);
  EXPECT_EQ(g.npcGroups[0].ObjectIndex, 4);
  EXPECT_EQ(g.npcGroups[0].Name, "石狮子");
  EXPECT_EQ(g.npcGroups[0].HeadCount, 1);
  EXPECT_EQ(g.sideBExpected, 1);
  // Fight types 5, 6 and 8 and role 1 have no local enemy list.
  for (uint8_t type : {5, 6, 8}) {
    TVH_Fight& h = Fight();
    SceneCtrl->PrepareServerBattle(1, false, 0, 0, 1, 0, type, 1, 0, 0);
    EXPECT_TRUE(h.npcGroups.empty());
  }
  TVH_Fight& h = Fight();
  SceneCtrl->PrepareServerBattle(1, false, 0, 1, 1, 0, 1, 1, 0, 0);
  EXPECT_TRUE(h.npcGroups.empty());
  // The enemy id wraps as its 32-bit field does.
  TVH_Fight& w = Fight();
  SceneCtrl->PrepareServerBattle(2147483600, false, 0, 0, 1, 0, 1, 1, 0, 0);
  ASSERT_EQ(w.npcGroups.size(), 1u);
  EXPECT_EQ(w.npcGroups[0].Id, static_cast<int32_t>(2147483600u + 100000000u));
  // An object index outside the map objects names nobody.
  TVH_Fight& k = Fight();
  SceneCtrl->PrepareServerBattle(1, false, 0, 0, 1, 0, 1, 1, 0, 4000);
  ASSERT_EQ(k.npcGroups.size(), 1u);
  EXPECT_EQ(k.npcGroups[0].Name, "");
}

// --- The start message and the end ------------------------------------------------------------------

TEST_F(BattleSetupTest, TheStartMessageEntersTheBattleAndARiderDismounts) {
  Own().Mount(1);
  Own().Riding = 1;
  Own().WalkTo(1500, 1000);
  TZil_War& war = War(44);
  war.Enemies = {Enemy(301, "山贼", 1)};
  OnBattleStart(Start(800, 1, 2, 0, 3, 5, 1, 5610, 99, 44, 0));
  ASSERT_NE(VH_Fight, nullptr);
  EXPECT_EQ(VH->InBattle(), true);
  EXPECT_EQ(VH->warKind, 3);
  EXPECT_EQ(VH->battleNumber, 7);
  EXPECT_EQ(VH->battleMapId, 5610);
  EXPECT_EQ(SceneCtrl->SceneMode, Tqo_SceneCtrl::kBattleMode);
  EXPECT_EQ(Role->BattleFlag, 1);  // war kind 3 on 5609-5708
  EXPECT_NE(Own().State, Tqo_Man::kWalking);
  // The event names the war effect: its enemies are the list.
  EXPECT_EQ(VH_Fight->BattleEffectIndex, 44);
  EXPECT_EQ(VH_Fight->battleMapId, 5610);
  EXPECT_EQ(VH_Fight->battleSeed, 99);
  ASSERT_EQ(VH_Fight->npcGroups.size(), 1u);
  const std::vector<std::string> sent = TakeQueued();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "9F 02 02"), sent.end()) << testing::PrintToString(sent);
  // The scene entry after the battle leaves it.
  SceneCtrl->FightRequestPending = 1;
  SceneCtrl->ReturnFromBattle();
  EXPECT_EQ(VH_Fight, nullptr);
  EXPECT_EQ(VH->InBattle(), false);
  EXPECT_EQ(SceneCtrl->FightRequestPending, 0);
  // Event 0: a server battle with the set-up word as the object index.
  OnBattleStart(Start(800, 0, 2, 0, 1, 5, 1, 100, 0, 0, 9));
  ASSERT_NE(VH_Fight, nullptr);
  EXPECT_EQ(VH_Fight->BattleEffectIndex, 9);
  EXPECT_EQ(Role->BattleFlag, 0);
  SceneCtrl->EndBattle();
  EXPECT_EQ(VH_Fight, nullptr);
}

TEST_F(BattleSetupTest, AShortStartMessageIsAProtocolErrorAndStartsNothing) {
  const std::string whole = Start(800, 1, 2, 0, 3, 5, 1, 5610, 99, 0, 0);
  EXPECT_THROW(OnBattleStart(whole.substr(0, 23)), TProtocolError);
  EXPECT_EQ(VH_Fight, nullptr);
  EXPECT_EQ(VH->InBattle(), false);
  EXPECT_EQ(VH->warKind, 0);
  EXPECT_NE(SceneCtrl->SceneMode, Tqo_SceneCtrl::kBattleMode);
  const std::vector<std::string> sent = TakeQueued();  // the own character's stop only
  EXPECT_EQ(std::find(sent.begin(), sent.end(), "9F 02 02"), sent.end());
}

TEST_F(BattleSetupTest, AGroupFollowerKeepsWalkingWhenTheBattleStarts) {
  GroupManager->AddGroup(6001, "band");
  GroupManager->GroupOfLeader(6001)->AddMember(&Own());
  Own().WalkTo(1500, 1000);
  OnBattleStart(Start(800, 0, 2, 0, 1, 5, 1, 100, 0, 0, 0));
  EXPECT_EQ(Own().State, Tqo_Man::kWalking);
  ASSERT_NE(VH_Fight, nullptr);
}

TEST_F(BattleSetupTest, TheRainOfTheHeadquartersGroundsNeedsWarKind3AndItsGrounds) {
  struct Case {
    uint8_t warKind;
    int32_t ground;
    bool rain;
  } cases[] = {{3, 5624, false}, {3, 5625, true}, {3, 5640, true}, {3, 5641, false}, {4, 5630, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.warKind) << " " << c.ground);
    FreeGlobal(&WeatherManager);
    SceneCtrl->SceneWeather = 0;
    SceneCtrl->WeatherOn = 0;
    OnBattleStart(Start(800, 0, 2, 0, c.warKind, 5, 1, c.ground, 0, 0, 0));
    EXPECT_EQ(WeatherManager != nullptr, c.rain);
    EXPECT_EQ(SceneCtrl->SceneWeather, c.rain ? 2 : 0) << "the map had no weather of its own";
    VH->LeaveBattle();
  }
}

TEST_F(BattleSetupTest, TheSeaBattleLeavesItsBoatAndWarKind9KeepsTheWizard) {
  TakeQueued();
  OnBattleStart(Start(800, 0, 2, 0, 8, 5, 1, 100, 0, 0, 0));
  const std::vector<std::string> sent = TakeQueued();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "9C 28 02"), 1) << testing::PrintToString(sent);
  EXPECT_EQ(Cursor->Kind, 11);
  VH->LeaveBattle();

  CreateGlobalWindow(Dru_MainWugon, "Dru_MainWugon", true, 1, -1);
  OnBattleStart(Start(800, 0, 2, 0, 9, 5, 1, 100, 0, 0, 0));
  EXPECT_NE(Dru_MainWugon, nullptr);
  VH->LeaveBattle();
  OnBattleStart(Start(800, 0, 2, 0, 1, 5, 1, 100, 0, 0, 0));
  EXPECT_EQ(Dru_MainWugon, nullptr);
  const std::vector<std::string> later = TakeQueued();
  EXPECT_EQ(std::count(later.begin(), later.end(), "9C 28 02"), 0) << "only the sea battle leaves a boat";
}

TEST_F(BattleSetupTest, TheRestrictedMarkFollowsTheWarKindUnlessItIsFixed) {
  struct Case {
    uint8_t warKind;
    int32_t number;
    uint8_t mark;
  } cases[] = {{3, 5608, 0}, {3, 5609, 1}, {3, 5708, 1}, {3, 5709, 0}, {5, 1, 1}, {15, 1, 1}, {19, 1, 1}, {2, 5610, 0}};
  for (const Case& c : cases) {
    Role->BattleFlag = 7;
    OnBattleStart(Start(800, 0, 2, 0, c.warKind, 5, 1, c.number, 0, 0, 0));
    EXPECT_EQ(Role->BattleFlag, c.mark) << int(c.warKind) << " " << c.number;
    VH->LeaveBattle();
  }
  Role->BattleFlagFixed = 1;
  Role->BattleFlag = 7;
  OnBattleStart(Start(800, 0, 2, 0, 5, 5, 1, 1, 0, 0, 0));
  EXPECT_EQ(Role->BattleFlag, 7);
  // The per-battle values start anew.
  EXPECT_EQ(Role->BootyMoney, 0u);
  EXPECT_EQ(VH->sceneReady, 1);
}
