// The map's NPCs: the slot table, loading a map's placement records with
// the map rules, the tick (legs, waits, speech, chatter), the statues and
// the server's copies and removals.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "scene/TZil_objArray.h"
#include "session/TControlBarState.h"
#include "support/NpcWorld.h"
#include "testkit/EventPackWriter.h"
#include "testkit/MrgWriter.h"
#include "testkit/WorldTableWriters.h"
#include "world/npcs/NpcTable.h"
#include "world/social/Tqo_RankUnion.h"

using namespace character_test;

namespace {

class MapNpcTest : public NpcWorld {};

}  // namespace

TEST_F(MapNpcTest, RandomAddsAndRemovalsKeepTheSlotsDense) {
  std::mt19937 random(37);
  for (int op = 0; op < 10000; ++op) {
    if (Npcs().Top > 0 && random() % 3 == 0) {
      Npcs().RemoveAt(static_cast<int32_t>(random() % static_cast<uint32_t>(Npcs().Top)));
    } else {
      const int32_t top = Npcs().Top;
      const int32_t slot = Npcs().AddNpc(static_cast<uint16_t>(op), 100, "");
      if (top == Tqo_NPCManager::kCapacity) EXPECT_EQ(slot, -1);
      else ASSERT_EQ(slot, top);
    }
    ASSERT_EQ(Npcs().Count, Npcs().Top);
  }
  for (int32_t i = 0; i < Npcs().Top; ++i) ASSERT_NE(Npcs().NpcAt(i), nullptr) << i;
  EXPECT_EQ(Npcs().NpcAt(Npcs().Top), nullptr);
}

TEST_F(MapNpcTest, AFullTableAndRefusedKindsAnswerMinusOne) {
  for (int32_t i = 0; i < Tqo_NPCManager::kCapacity; ++i) ASSERT_EQ(Npcs().AddNpc(1, 100, ""), i);
  EXPECT_EQ(Npcs().AddNpc(1, 100, ""), -1);
  EXPECT_EQ(Npcs().Count, Tqo_NPCManager::kCapacity);
  Npcs().RemoveAt(5);
  EXPECT_EQ(Npcs().AddNpc(1, 100, ""), Tqo_NPCManager::kCapacity - 1);  // a removal makes room again
  Npcs().Clear();

  struct Case {
    uint16_t map;
    uint8_t shichen;
    uint16_t kind;
    bool refused;
  } cases[] = {{3501, 1, 58021, true}, {3501, 0, 58021, false}, {3502, 1, 58021, false},
               {8206, 5, 60441, true}, {8207, 5, 60441, false}, {8206, 5, 60440, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map * 100000 + c.kind);
    SceneCtrl->MapNumber = c.map;
    SceneCtrl->Shichen = c.shichen;
    EXPECT_EQ(Npcs().AddNpc(1, c.kind, "") == -1, c.refused);
  }
}

TEST_F(MapNpcTest, LookupsAndRemovalMoveTheLastNpcIntoTheHole) {
  Standing(7, 500, 100, 100);
  Standing(8, 501, 200, 200);
  Standing(7, 501, 300, 300);
  Standing(9, 502, 400, 400);
  EXPECT_EQ(Npcs().KindOfNumber(7), 500);
  EXPECT_EQ(Npcs().KindOfNumber(77), -1);
  EXPECT_EQ(Npcs().NpcOfNumber(9), &At(3));
  EXPECT_EQ(Npcs().IndexOfKind(501), 1);
  EXPECT_EQ(Npcs().IndexOfKind(501, 7), 2);
  EXPECT_EQ(Npcs().IndexOfKind(503), -1);
  EXPECT_EQ(Npcs().IndexOfKindAt(501, 300, 300), 2);
  EXPECT_EQ(Npcs().IndexOfKindAt(501, 300, 301), -1);
  Npcs().RemoveAt(-1);
  Npcs().RemoveAt(4);
  EXPECT_EQ(Npcs().Top, 4);
  Npcs().RemoveAt(1);
  EXPECT_EQ(Npcs().Top, 3);
  EXPECT_EQ(Npcs().Count, 3);
  EXPECT_EQ(At(1).Number, 9);  // the last one took the hole
  EXPECT_EQ(Npcs().IndexOfKindAt(501, 300, 300), 2);
}

TEST_F(MapNpcTest, CreateFixesTheWaitFromTheProgramRandom) {
  SetProgramRandomHook([](int32_t range) { return range - 1; });
  Tqo_NPC npc;
  EXPECT_EQ(npc.WaitTime, 2600 + 599);
  EXPECT_EQ(npc.Direction, 4);
  EXPECT_EQ(npc.FrameCount, 8);
  EXPECT_EQ(npc.FrameInterval, 120);
  EXPECT_EQ(npc.Speed, 150);
  EXPECT_EQ(npc.Visible, 0);
}

TEST_F(MapNpcTest, LoadingPlacesByTheCellSizeOfTheSceneMode) {
  Place(1, 500, 10, 20, 1, 12, 22, "路人");
  struct Case {
    uint8_t mode;
    int32_t cell;
    int32_t loaded;
  } cases[] = {{0, 48, 1}, {1, 20, 1}, {2, 0, 1}, {6, 0, 0}, {8, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Npcs().Clear();
    SceneCtrl->SceneMode = c.mode;
    Npcs().LoadMapNpcs();
    ASSERT_EQ(Npcs().Count, c.loaded);
    if (!c.loaded) continue;
    const Tqo_NPC& npc = At(0);
    EXPECT_EQ(npc.Name, "路人");
    EXPECT_EQ(npc.X, 10 * c.cell);
    EXPECT_EQ(npc.HomeY, 20 * c.cell);
    EXPECT_EQ(npc.LegStartX, 10 * c.cell);
    EXPECT_EQ(npc.SecondX, 12 * c.cell);
    EXPECT_EQ(npc.SecondY, 22 * c.cell);
    EXPECT_EQ(npc.WanderMode, 1);
    EXPECT_EQ(npc.Visible, 1);
  }
}

TEST_F(MapNpcTest, TheMapRulesOfLoading) {
  // Map 8206 names two kinds whatever the placement says; names are cut to
  // 20 bytes; chatter takes the ten texts from its id (unknown ids empty).
  OnMap(8206, 1);
  Place(1, 39003, 1, 1, 0, 0, 0, "placed name");
  Place(2, 39007, 2, 2);
  Place(3, 500, 3, 3, 0, 0, 0, std::string(30, 'n'));
  Zil_Event->NpcDirectory.Writable(2).NpcValues[0] = 700;
  std::vector<std::pair<int32_t, std::string>> texts;
  for (int j = 0; j < 9; ++j) texts.emplace_back(700 + j, "text" + std::to_string(j));
  Texts(texts);
  Npcs().LoadMapNpcs();
  ASSERT_EQ(Npcs().Count, 3);
  EXPECT_EQ(At(0).Name, "对对碰特使");
  EXPECT_EQ(At(1).Name, "兑换商人");
  EXPECT_EQ(At(2).Name, std::string(20, 'n'));
  EXPECT_EQ(At(2).Chatter, "text0");
  EXPECT_EQ(At(2).ChatterTexts[8], "text8");
  EXPECT_EQ(At(2).ChatterTexts[9], "");
  EXPECT_EQ(At(2).ChatterTime, Now());

  // Map 2885: practice NPCs on a practice position take its number.
  Npcs().Clear();
  Zil_Event->ClearAll();
  OnMap(2885, 1);
  Place(1, 56661, 1600 / 20, 1160 / 20);  // position 9
  Place(2, 56662, 1601 / 20, 1300 / 20);  // no position
  ControlBarState->PracticeCounters[8] = 3;
  Npcs().LoadMapNpcs();
  EXPECT_EQ(At(0).PracticeSlot, 9);
  EXPECT_EQ(At(0).Visible, 1);
  EXPECT_EQ(At(1).PracticeSlot, 0);
  EXPECT_EQ(At(1).Visible, 0);  // no counter, no practice NPC
}

TEST_F(MapNpcTest, InstanceMapsHandOutTheEightSlots) {
  OnMap(17220, 1);
  Place(1, 60777, 1, 1);
  Place(2, 60777, 2, 2);
  Place(3, 60780, 3, 3);
  Place(4, 60781, 4, 4);
  ControlBarState->InstanceFlags = {1, 0, 0, 0, 0, 1, 0, 0};  // slots 1 and 6 set
  Npcs().LoadMapNpcs();
  EXPECT_EQ(Npcs().InstanceSlots[1], 60777);
  EXPECT_EQ(Npcs().InstanceSlots[2], 60777);
  EXPECT_EQ(Npcs().InstanceSlots[6], 60780);
  EXPECT_EQ(Npcs().InstanceSlots[8], 60781);
  EXPECT_EQ(At(0).Visible, 1);
  EXPECT_EQ(At(1).Visible, 0);  // slot 2's flag is 0
  EXPECT_EQ(At(2).Visible, 1);
  EXPECT_EQ(At(3).Visible, 0);
}

TEST_F(MapNpcTest, StatuesOnMap2800TakeTheChampionsLooks) {
  OnMap(2800, 1);
  SceneHandle->SetBlockGrid(100, 100, {});
  // The statue kind's own sprite is the plain look.
  dir.Write("Dat\\Npc3.Dat", testkit::NpcFileHeader() + testkit::NpcFileRecord(Tqo_NPCManager::kStatueKind, "雕像", 41378));
  dir.Write("Dat\\Npc4.Dat", testkit::NpcFileHeader());
  LoadNpcTable(0);
  BuildNpcIdIndex();
  Session->Champions[0].Look = 2;  // statue 38
  Session->Champions[1].Look = 1;  // statue 39
  Session->Champions[2].Look = 0;  // statue 36 keeps its kind's sprite
  Place(38, Tqo_NPCManager::kStatueKind, 10, 20);
  Place(39, Tqo_NPCManager::kStatueKind, 30, 20);
  Place(36, Tqo_NPCManager::kStatueKind, 50, 20);
  Npcs().LoadMapNpcs();
  EXPECT_EQ(At(0).Sprite, 41388);
  EXPECT_EQ(At(1).Sprite, 41386);
  EXPECT_EQ(At(2).Sprite, 41378);  // look byte 0: the kind's sprite stays
  EXPECT_EQ(At(2).Name, "npc");
  // Every statue blocks its footprint; the rest of the grid stays open.
  EXPECT_TRUE(SceneHandle->IsBlocked(20, 10));
  EXPECT_TRUE(SceneHandle->IsBlocked(22, 3));    // the shape's wide rows below the statue's cell
  EXPECT_FALSE(SceneHandle->IsBlocked(19, 10));  // nothing above it
  EXPECT_TRUE(SceneHandle->IsBlocked(20, 50));  // the plain statue's too
  EXPECT_FALSE(SceneHandle->IsBlocked(20, 80));

  Session->Champions[2].Look = 2;
  Session->Champions[0].Look = 0;
  Npcs().RefreshChampionStatues();
  EXPECT_EQ(At(0).Sprite, 41378);
  EXPECT_EQ(At(2).Sprite, 41390);
  Npcs().SetStatueSprite(39, 0);
  EXPECT_EQ(At(1).Sprite, 41386);
  Npcs().SetStatueSprite(39, 41380);
  EXPECT_EQ(At(1).Sprite, 41380);
}

TEST_F(MapNpcTest, AServerCopyNeedsAnNpcOfTheKindAndARemovalFindsItsHome) {
  Tqo_NPC& source = Standing(12, 600, 100, 100);
  source.SetName("原本");
  source.WanderMode = 3;
  source.ShowFrom[3] = 4;
  Npcs().ServerAddOrRemove(601, 500, 1, 600);  // no NPC of the kind
  EXPECT_EQ(Npcs().Count, 1);
  EXPECT_EQ(Npcs().ServerAdded, 0);
  Npcs().ServerAddOrRemove(600, 500, 1, 600);
  ASSERT_EQ(Npcs().Count, 2);
  EXPECT_EQ(Npcs().ServerAdded, 1);
  const Tqo_NPC& copy = At(1);
  EXPECT_EQ(copy.Number, 12);
  EXPECT_EQ(copy.Name, "原本");
  EXPECT_EQ(copy.X, 500);
  EXPECT_EQ(copy.HomeY, 600);
  EXPECT_EQ(copy.SecondX, 500);
  EXPECT_EQ(copy.WanderMode, 3);
  EXPECT_EQ(copy.ShowFrom[3], 4);
  EXPECT_EQ(copy.Visible, 1);
  Npcs().ServerAddOrRemove(600, 500, 2, 600);
  EXPECT_EQ(Npcs().Count, 1);
  EXPECT_EQ(Npcs().ServerAdded, 0);
  EXPECT_EQ(Npcs().NpcAt(0), &source);
}

TEST_F(MapNpcTest, APatrolWalksToTheSecondPointWaitsAndWalksHome) {
  Place(1, 500, 50, 50, 1, 60, 50);  // on its home point (1000, 1000); second point (1200, 1000)
  Npcs().LoadMapNpcs();
  Tqo_NPC& npc = At(0);
  ASSERT_EQ(npc.WaitTime, 2600);
  Tick(1);  // it has stood since the clock's start
  ASSERT_EQ(npc.Moving, 1);
  EXPECT_EQ(npc.TargetX, 1200);
  EXPECT_EQ(npc.Direction, 6);  // right
  Tick(2000);
  EXPECT_EQ(npc.X, 1150);  // 200 pixels take 2666 ms at speed 150
  Tick(667);
  EXPECT_EQ(npc.X, 1200);
  EXPECT_EQ(npc.Moving, 0);
  Tick(2600);
  EXPECT_EQ(npc.Moving, 0);  // waits more than WaitTime
  Tick(1);
  ASSERT_EQ(npc.Moving, 1);
  EXPECT_EQ(npc.TargetX, 1000);
  EXPECT_EQ(npc.Direction, 2);  // left, home again

  // One standing elsewhere walks home first.
  Tqo_NPC& away = Standing(2, 500, 1100, 1100);
  away.HomeX = 900;
  away.SecondX = 1300;
  away.HomeY = away.SecondY = 1100;
  away.WanderMode = 1;
  away.StopTime = Now();
  Tick(2601);
  EXPECT_EQ(away.Moving, 1);
  EXPECT_EQ(away.TargetX, 900);
}

TEST_F(MapNpcTest, ALegOf300PixelsTakes4000MsAndNeverPassesItsTarget) {
  Tqo_NPC& npc = Standing(1, 500, 1000, 1000);
  npc.Moving = 1;
  npc.TargetY = 1300;
  npc.FrameClock = Now();
  Tick(3999);
  EXPECT_EQ(npc.Y, 1299);
  EXPECT_EQ(npc.X, 1000);  // raised to an even sum, then stopped at the target's x
  EXPECT_EQ(npc.Moving, 1);
  Tick(1);
  EXPECT_EQ(npc.Y, 1300);
  EXPECT_EQ(npc.X, 1000);
  EXPECT_EQ(npc.Moving, 0);
  Tqo_NPC& late = Standing(2, 500, 1000, 2000);
  late.Moving = 1;
  late.TargetX = 700;
  late.FrameClock = Now();
  Tick(9000);
  EXPECT_EQ(late.X, 700);
  EXPECT_EQ(late.LegStartX, 700);
  EXPECT_EQ(late.Moving, 0);
}

TEST_F(MapNpcTest, LegsEndOnBlockedCellsAndBeyondTheSquare) {
  std::vector<uint8_t> cells(200 * 200, 0);
  cells[50 * 200 + 57] = 1;  // row 50, column 57: x 1140..1159
  SceneHandle->SetBlockGrid(200, 200, cells);
  Tqo_NPC& npc = Standing(1, 500, 1000, 1000);
  npc.Moving = 1;
  npc.TargetX = 1200;
  npc.FrameClock = Now();
  Tick(2000);  // would reach 1150, inside the blocked cell
  EXPECT_EQ(npc.Moving, 0);
  EXPECT_EQ(npc.X, 1000);
  Tqo_NPC& far = Standing(2, 500, 100, 100);
  far.Moving = 1;
  far.TargetX = 3100;
  far.FrameClock = Now();
  Tick(100);
  EXPECT_EQ(far.Moving, 0);
  EXPECT_EQ(far.X, 100);
}

TEST_F(MapNpcTest, WanderTargetsAreNeverNegativeAndHaveAnEvenSum) {
  SceneCtrl->SceneMode = 2;  // no free-cell search
  for (int32_t draw : {0, 1, 37, 99, 149, 199}) {
    SCOPED_TRACE(draw);
    SetProgramRandomHook([draw](int32_t range) { return draw % range; });
    Tqo_NPC npc;
    npc.HomeX = 31;
    npc.HomeY = 40;
    for (uint8_t mode = 2; mode <= 5; ++mode) {
      npc.WanderMode = mode;
      npc.ChooseWanderTarget();
      EXPECT_GE(npc.TargetX, 0);
      EXPECT_GE(npc.TargetY, 0);
      EXPECT_EQ((npc.TargetX + npc.TargetY) % 2, 0);
    }
  }
  // Mode 2 on a scene map: radius 100 around the home point.
  SceneCtrl->SceneMode = 1;
  SetProgramRandomHook([](int32_t range) { return range - 1; });
  Tqo_NPC npc;
  npc.HomeX = 1000;
  npc.HomeY = 1000;
  npc.WanderMode = 2;
  npc.ChooseWanderTarget();
  EXPECT_LE(std::abs(npc.TargetX - 1099), 40);  // possibly moved to a free cell near (1099, 1099)
  EXPECT_EQ((npc.TargetX + npc.TargetY) % 2, 0);
}

TEST_F(MapNpcTest, TwoChatteringNpcsShareOneCycle) {
  Place(1, 500, 10, 10);
  Place(2, 500, 20, 20);
  Zil_Event->NpcDirectory.Writable(0).NpcValues[0] = 100;
  Zil_Event->NpcDirectory.Writable(1).NpcValues[0] = 200;
  std::vector<std::pair<int32_t, std::string>> texts;
  for (int j = 0; j < 10; ++j) {
    texts.emplace_back(100 + j, "a" + std::to_string(j));
    texts.emplace_back(200 + j, "b" + std::to_string(j));
  }
  Texts(texts);
  Npcs().LoadMapNpcs();
  std::vector<std::string> seen;
  for (int round = 0; round < 6; ++round) {
    Tick(4001);
    seen.push_back(At(0).Chatter);
    seen.push_back(At(1).Chatter);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a0", "b1", "a2", "b3", "a4", "b5", "a6", "b7", "a8", "b9", "a0", "b1"}));
  Tick(4000);
  EXPECT_EQ(At(0).Chatter, "a0");  // a text stays at least 4001 ms
}

TEST_F(MapNpcTest, SpeechOpensAwayFromTheEdgeAndGoesAfterTwoSeconds) {
  Tqo_NPC& right = Standing(1, 500, MapCtrl->ViewLeft + 401, 1000);
  Tqo_NPC& left = Standing(2, 500, MapCtrl->ViewLeft + 400, 1000);
  right.Say("嘿");
  left.Say("哈");
  EXPECT_EQ(right.SpeechDX, -40);
  EXPECT_EQ(left.SpeechDX, 40);
  EXPECT_EQ(right.SpeechDY, -200);
  Tick(2000);
  EXPECT_EQ(right.SpeechText, "嘿");
  Tick(1);
  EXPECT_EQ(right.Speaking, 0);
  EXPECT_EQ(right.SpeechText, "");
}

TEST_F(MapNpcTest, AFailingNpcIsSkippedAndLoggedOnce) {
  for (uint16_t n = 1; n <= 3; ++n) Standing(n, 500, 1000, 1000 + 100 * n).WanderMode = 2;
  At(2).WanderMode = 0;
  At(2).Moving = 1;
  At(2).TargetX = 1100;
  // The wander target's random draw fails for the two wandering NPCs.
  SetProgramRandomHook([](int32_t) -> int32_t { throw std::runtime_error("no random"); });
  Tick(3000);
  EXPECT_EQ(Npcs().UpdateFaults, 2);
  EXPECT_EQ(At(2).X, 1100);  // the third walked on
  const std::string log = logs.ErrorText();
  EXPECT_NE(log.find("no random"), std::string::npos);
  EXPECT_EQ(log.find("no random"), log.rfind("no random"));
}

TEST_F(MapNpcTest, TheMapsObjectFileFillsTheDirectory) {
  TZil_Object shop;
  shop.ObjID = 4;
  shop.PicId = 500;
  shop.ObjName = "店主";
  shop.objType = 2;
  shop.CellX = 60;
  shop.CellY = 50;
  shop.WanderMode = 2;
  shop.Bytes5A = {0, 0, 0, 10, 0};
  shop.Bytes5B = {0, 0, 0, 0, 0};
  shop.EventIds = {0};
  TZil_Object guard = shop;
  guard.ObjID = 5;
  guard.EventIds = {};
  std::vector<TZil_Event> events(1);
  events[0].Status = 0;
  events[0].EffectIds = {0};
  std::vector<TZil_Effect> effects(1);
  effects[0].EffType = 1;
  effects[0].IntListA = {1};
  const std::string file = testkit::MapObjectFile("scene", {shop, guard});
  testkit::MrgWriter objects, packs;
  objects.Add("1001", testkit::PackedEntry(file));
  packs.Add("1001", testkit::PackedEntry(testkit::EventPackFile(events, {}, effects)));
  dir.Write("pic/NpcMrg3.mrg", objects.Build());
  dir.Write("pic/EvtMrg3.mrg", packs.Build());
  CreateGlobal(StageLifetime(), Zil_Event, "Zil_Event");  // opens the archives just written
  Texts({{1, "买点什么？"}, {2, ""}});
  CreateGlobal(StageLifetime(), Zil_objArray, "Zil_objArray");
  Zil_objArray->LoadMapObjects(1001);
  ASSERT_EQ(Zil_Event->NpcCount, 2);
  Zil_Event->NpcCount = 1;  // the shop alone
  Npcs().LoadMapNpcs();
  ASSERT_EQ(Npcs().Count, 1);
  EXPECT_EQ(At(0).Number, 4);
  EXPECT_EQ(At(0).Name, "店主");
  EXPECT_EQ(At(0).X, 1200);
  EXPECT_EQ(At(0).WanderMode, 2);
  EXPECT_EQ(At(0).ShowFrom[3], 10);
  EXPECT_EQ(At(0).Chatter, "买点什么？");
  // A damaged file keeps what was read before the fault; a missing one
  // leaves the directory empty.
  Zil_objArray->ClearAll();
  Zil_objArray->ReadMapObjects(file.substr(0, file.size() - 3));
  Zil_Event->BuildObjectDirectories();
  EXPECT_EQ(Zil_Event->NpcCount, 1);
  EXPECT_EQ(Zil_Event->EventText(1), "买点什么？");
  EXPECT_NE(logs.ErrorText().find("ends inside a record"), std::string::npos);
  Zil_objArray->ClearAll();
  Zil_objArray->ReadMapObjects(file.substr(0, 50));
  Zil_Event->BuildObjectDirectories();
  EXPECT_EQ(Zil_Event->NpcCount, 0);
  Zil_objArray->LoadMapObjects(1002);
  EXPECT_EQ(Zil_Event->NpcCount, 0);
  // An index beyond the directory adds nothing.
  Npcs().AddFromPlacement(5);
  EXPECT_EQ(Npcs().Count, 1);
  FreeGlobal(&Zil_objArray);
}
