// End to end with the loopback test server on the sample tile map 1000: a
// fishing work with a rod, started by the tool's click at fishing spot 1,
// is interrupted by the automatic quit (the connection drops while the
// automatic re-login option is on); the resume record it leaves restarts
// the same work with the same tool at the next scene's completion.
//
// The record lives in the stage controller's session only: the automatic
// quit closes the program and nothing writes the record down, so a next
// run starts with an empty one. The second world below stands for the run
// that an automatic re-login would give the saved record to.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "SessionTestSupport.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_Work.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/TileMapWriter.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Cursor.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

namespace {

using session_test::SessionWorld;

constexpr uint16_t kRod = 45001;  // automatic mode 2
constexpr int16_t kRodExtra = 5;
constexpr uint8_t kRodKey = 90;
// Inside fishing spot 1, which every map 1000-1999 has, by the pond.
constexpr int32_t kEnterX = 6400, kEnterY = 4200;
constexpr int32_t kSpotX = 6410, kSpotY = 4220;
constexpr uint8_t kFishing = 2;
constexpr uint8_t kFishingMapState = 4;

// An item of the given kind byte in the sample item table and in the own
// bag, as the server's role data would give it.
void Hold(uint16_t item, uint8_t kind, uint8_t state, int16_t extra = kRodExtra, uint8_t key = kRodKey) {
  uint16_t index = ItemIndexOf(item);
  if (index == 0) {
    index = static_cast<uint16_t>(ItemCount + 1);
    ItemCount = index;
    ItemIdIndex[item] = index;
  }
  TItemRecord& r = ItemTable[index];
  std::memset(r.Bytes, 0, sizeof r.Bytes);
  std::memcpy(r.Bytes + TItemRecord::kId, &item, 2);
  r.Bytes[TItemRecord::kKind] = kind;
  ASSERT_TRUE(Role->AddItem(item, extra, state, key));
}

constexpr uint8_t kToolKind = 35;      // a bag-3 tool
constexpr uint8_t kWorkItemKind = 34;  // a bag-4 work item

void HoldTheRod(uint8_t state) { Hold(kRod, kToolKind, state); }

bool NoticeShown(const std::string& text) {
  for (const TSystemMessage& m : NoteLog->SystemMessages)
    if (m.Text == text) return true;
  return false;
}

struct ServerSide {
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};
  int port = 0;
  ServerSide() {
    server.MapNumber = 1000;
    server.EnterX = kEnterX;
    server.EnterY = kEnterY;
    accounts.Accounts["player"] = {"secret1", "侠客"};
    port = server.Start();
  }
};

// Logs in and waits for the map with its fishing spot available.
void EnterMap1000(SessionWorld& world, ServerSide& side) {
  testkit::WriteStartupTables(world.Data().Path());
  std::string error;
  ASSERT_TRUE(testkit::WriteTileMapData(world.Data().Path(), error)) << error;
  LoadItemTable(0);
  BuildItemIdIndex();
  world.LoginAtLoopback(side.port);
  ASSERT_TRUE(world.StepUntil(
      [] { return Zil_Work && Zil_Work->SpotState(kFishing, 1) == 1 && SceneCtrl && MapCtrl && Role && OwnMan(); }, 1000))
      << world.ErrorLog();
  ASSERT_EQ(SceneCtrl->SceneMode, 0);
  Role->Essence = 100;
}

TEST(ResumeEndToEnd, AFishingWorkInterruptedByTheAutomaticQuitRestartsWithTheSameTool) {
  ServerSide side;
  ASSERT_GT(side.port, 0);
  TResumeRecord saved;
  {
    SessionWorld world;
    ASSERT_NO_FATAL_FAILURE(EnterMap1000(world, side));
    ASSERT_NO_FATAL_FAILURE(HoldTheRod(Tqo_Role::kUsableBag3));
    // The rod taken up and clicked on the water under the pointer.
    Role->CurrentArt = kRod;
    Role->BeginItemTargeting(kRod, kRodExtra, kRodKey);
    Cursor->SetKind(21);
    Zil_Draw->HoveredWorkKind = kFishing;
    Role->ToolClick(kSpotX, kSpotY);
    ASSERT_EQ(Role->WorkActivity, 5);
    ASSERT_TRUE(world.StepUntil([&] { return side.accounts.Work.Starts == 1; }, 100));
    EXPECT_EQ(side.accounts.Work.LastKind, kFishing);
    EXPECT_EQ(side.accounts.Work.LastSpot, 1);
    // The own character fishes (its map state, as the server shows it).
    OwnMan()->StatusByte = kFishingMapState;
    GameSet->OptionSwitches[Tqo_GameSet::kAutoReloginSwitch - 1] = 1;

    side.server.DropClient();
    ASSERT_TRUE(world.StepUntil([] { return Form1->CloseRequested; }, 100));
    EXPECT_EQ(MessageForm->ShownCount, 0) << "the automatic quit shows no box";
    saved = Session->Resume;
  }
  EXPECT_EQ(saved.Kind, TResumeRecord::kGatherFish);
  EXPECT_EQ(saved.InPlace, 0);
  EXPECT_EQ(saved.AutoWorkMode, 2);
  EXPECT_EQ(saved.ToolItem, kRod);
  EXPECT_EQ(saved.WorkValueA, kSpotX);
  EXPECT_EQ(saved.WorkValueB, kSpotY);
  EXPECT_EQ(saved.WorkByte, kFishing);
  EXPECT_EQ(saved.WorkValue, 1);

  SessionWorld world;
  ASSERT_NO_FATAL_FAILURE(EnterMap1000(world, side));
  ASSERT_NO_FATAL_FAILURE(HoldTheRod(Tqo_Role::kNormal));
  ASSERT_EQ(Role->AutoSkillMode, 0);
  ASSERT_EQ(Role->AdvancedToolId, 0);
  Session->Resume = saved;
  // The next scene's completion restarts the work; the pointer is nowhere
  // near the water.
  side.accounts.World.EnterScene(side.server, 1000, kEnterX, kEnterY, 4);
  ASSERT_TRUE(world.StepUntil([&] { return side.accounts.Work.Starts == 2; }, 100)) << world.ErrorLog();
  EXPECT_EQ(side.accounts.Work.LastKind, kFishing);
  EXPECT_EQ(side.accounts.Work.LastSpot, 1);
  // The role's spot, mode and tool as before.
  EXPECT_EQ(Role->AutoSkillMode, 2);
  EXPECT_EQ(Role->AutoSkillA, kSpotX);
  EXPECT_EQ(Role->AutoSkillB, kSpotY);
  EXPECT_EQ(Role->AutoSkillKind, kFishing);
  EXPECT_EQ(Role->AutoSkillSpot, 1);
  EXPECT_EQ(Role->AutoMode, 2);
  EXPECT_EQ(Role->AdvancedToolId, kRod);
  EXPECT_EQ(Role->AdvancedToolExtra, kRodExtra);
  EXPECT_EQ(Role->AdvancedToolKey, kRodKey);
  EXPECT_EQ(Role->WorkActivity, 5);
  EXPECT_EQ(Cursor->Kind, 22);
  EXPECT_FALSE(NoticeShown("取消自动"));
  EXPECT_EQ(world.Stage().FailedMessages, 0);
}

// Every kind the scene's completion restarts, with and without the
// in-place value (the tool action that stood armed at its spot). Without
// it the automatic work starts again from the held tool at the remembered
// spot; with it the cursor takes the armed action back; fishing from a boat
// (no cursor) starts nothing.
TEST(ResumeEndToEnd, EveryWorkKindRestartsFromTheRecord) {
  constexpr uint16_t kAxe = 45010, kPick = 45007, kHoe = 45014, kSeed = 44201;
  const testkit::TileListEntry tree = testkit::kSampleTrees[1];
  const int32_t treeX = tree.Column * 48 + 24, treeY = tree.Row * 48 - 74;  // tree spot 4
  constexpr int32_t kOreX = 7300, kOreY = 1200;                             // mining spot 1
  struct Case {
    uint8_t kind;
    uint16_t tool;
    uint8_t mode;  // the automatic-work mode of the tool
    int32_t x, y;
    uint8_t spotKind, spot;
    int32_t inPlace;
    uint8_t noCursor;
    bool starts;  // the server sees the work start again
  } cases[] = {
      {TResumeRecord::kGatherTree, kAxe, 4, treeX, treeY, 1, 4, 0, 0, true},
      {TResumeRecord::kGatherTree, kAxe, 4, treeX, treeY, 1, 4, 2, 0, false},
      {TResumeRecord::kGatherMine, kPick, 3, kOreX, kOreY, 3, 1, 0, 0, true},
      {TResumeRecord::kGatherMine, kPick, 3, kOreX, kOreY, 3, 1, 1, 0, false},
      {TResumeRecord::kGatherFish, kRod, 2, kSpotX, kSpotY, 2, 1, 0, 0, true},
      {TResumeRecord::kGatherFish, kRod, 2, kSpotX, kSpotY, 2, 1, 3, 0, false},
      {TResumeRecord::kGatherFish, kRod, 2, kSpotX, kSpotY, 2, 1, 0, 1, false},
      {TResumeRecord::kGatherFish, kRod, 2, kSpotX, kSpotY, 2, 1, 3, 1, false},
      {TResumeRecord::kSkillWork, kHoe, 1, kSpotX, kSpotY, 4, 0, 0, 0, false},
      {TResumeRecord::kSkillWork, kHoe, 1, kSpotX, kSpotY, 4, 0, 2, 0, false},
  };
  ServerSide side;
  ASSERT_GT(side.port, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " in place " + std::to_string(c.inPlace) + " no cursor " +
                 std::to_string(c.noCursor));
    SessionWorld world;
    ASSERT_NO_FATAL_FAILURE(EnterMap1000(world, side));
    ASSERT_NO_FATAL_FAILURE(Hold(c.tool, kToolKind, Tqo_Role::kNormal));
    if (c.kind == TResumeRecord::kSkillWork) {
      ASSERT_NO_FATAL_FAILURE(Hold(kSeed, kWorkItemKind, Tqo_Role::kNormal));
    }
    TResumeRecord r;
    r.Kind = c.kind;
    r.AutoWorkMode = c.mode;
    r.WorkValueA = static_cast<uint16_t>(c.x);
    r.WorkValueB = static_cast<uint16_t>(c.y);
    r.WorkByte = c.spotKind;
    r.WorkValue = c.spot;
    r.AutoRefillMode = 2;
    r.WorkValueC = c.kind == TResumeRecord::kSkillWork ? kSeed : 0;
    r.ToolItem = c.tool;
    r.InPlace = c.inPlace;
    r.NoCursor = c.noCursor;
    Session->Resume = r;
    const int starts = side.accounts.Work.Starts;
    side.accounts.World.EnterScene(side.server, 1000, kEnterX, kEnterY, 4);
    ASSERT_TRUE(world.StepUntil([] { return SceneCtrl->SceneChanging == 0; }, 100));
    if (c.starts) ASSERT_TRUE(world.StepUntil([&] { return side.accounts.Work.Starts == starts + 1; }, 100));
    else world.LoopbackStep(100);
    EXPECT_EQ(side.accounts.Work.Starts, starts + (c.starts ? 1 : 0));
    // The role's spot, mode and tool as the record kept them.
    EXPECT_EQ(Role->AutoSkillMode, c.mode);
    EXPECT_EQ(Role->AutoSkillA, c.x);
    EXPECT_EQ(Role->AutoSkillB, c.y);
    EXPECT_EQ(Role->AutoSkillKind, c.spotKind);
    EXPECT_EQ(Role->AutoSkillSpot, c.spot);
    EXPECT_EQ(Role->AutoMode, 2);
    EXPECT_FALSE(NoticeShown("取消自动"));
    const bool cursorWork = c.kind != TResumeRecord::kGatherFish || c.noCursor == 0;
    if (c.inPlace != 0 && cursorWork) {
      EXPECT_EQ(Cursor->Kind, 22);
      EXPECT_EQ(Cursor->WorkToolItem, c.tool);
      EXPECT_EQ(Cursor->ToolMode, c.inPlace);
      EXPECT_EQ(Cursor->ActivityByte2, 1);
      EXPECT_EQ(SceneCtrl->ActionRunning, 1);
      EXPECT_EQ(Role->AdvancedToolId, c.tool);
    } else if (c.starts) {
      EXPECT_EQ(side.accounts.Work.LastKind, c.spotKind);
      EXPECT_EQ(side.accounts.Work.LastSpot, c.spot);
      EXPECT_EQ(Role->AdvancedToolId, c.tool);
      EXPECT_EQ(Role->AutoSkillD, static_cast<int16_t>(c.tool));
      EXPECT_EQ(Role->WorkActivity, 5);
      EXPECT_EQ(Cursor->Kind, 22);
    } else if (c.kind == TResumeRecord::kSkillWork) {
      // The two-item work holds the work item with the restored tool; map
      // 1000 has no plot to sow into, so nothing reaches the server.
      EXPECT_EQ(Role->AutoSkillD, static_cast<int16_t>(kHoe));
      EXPECT_EQ(Role->AdvancedToolId, kSeed);
      EXPECT_EQ(Role->AutoSkillC, static_cast<int16_t>(kSeed));
    } else {
      // Fishing from a boat: the record is restored, nothing else.
      EXPECT_EQ(Role->AdvancedToolId, c.tool);
      EXPECT_NE(Cursor->Kind, 22);
      EXPECT_EQ(Role->WorkActivity, 0);
    }
    EXPECT_EQ(world.Stage().FailedMessages, 0);
  }
}

}  // namespace
