// A left press on a map NPC: the refusals only the logs see, the requests
// of event and arena NPCs, workshops, fights and talks.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/screen/TTalk.h"
#include "battle/screen/TVH_Menu.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "StageWorlds.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/NpcWorld.h"
#include "testkit/WorldTableWriters.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/crafting/TFal_NormalForm.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/items/ItemTable.h"
#include "world/map/TMapClick.h"
#include "world/map/Tqo_MapCtrl.h"

using namespace character_test;

namespace {

class NpcClickTest : public handler_test::NpcStageWorld {
 protected:
  NpcClickTest() {
    InstallBattleScreenHooks();
    InstallCraftWindowHooks();
    InstallNormalFormHooks();
    Session->Account = "tester";
    StageCtrl->Password = "secret99";
    InstallFeatureListHooks();
    // The clicks that reach the event pack's trigger.
    Zil_Event->HappenWatch = [this](int32_t slot, const TEffectSource& source) {
      Happenings.push_back({slot, source.Npc()});
    };
  }
  struct THappening {
    int32_t Number = 0;
    const void* Object = nullptr;
  };
  std::vector<THappening> Happenings;
  // The own character at (1000, 1000), on the screen at (400, 300) under
  // a view centred on it, with the pointer `distance` pixels right of it.
  void PointerAway(int32_t distance) {
    if (!MapCtrl) CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
    MapCtrl->ViewLeft = 600;
    MapCtrl->ViewTop = 700;
    SceneCtrl->ViewX = SceneCtrl->ViewY = 1000;
    Own().SetX(1000);
    Own().SetY(1000);
    MenuHandler->MouseX = 400 + distance;
    MenuHandler->MouseY = 300;
  }
  size_t Happened() const { return Happenings.size(); }
};

}  // namespace

TEST_F(NpcClickTest, ClicksLessThan800MsApartOnlyWriteTheErrorLog) {
  Tqo_NPC& npc = Standing(3, 500, 1000, 1000);
  npc.DoSelect();
  EXPECT_EQ(Happened(), 1u);
  EXPECT_EQ(npc.SelectTime, Now());
  Advance(799);
  npc.DoSelect();
  EXPECT_EQ(Happened(), 1u);
  const std::string log = logs.ErrorText();
  EXPECT_NE(log.find("Tqo_NPC.DoSelect(qo_NowTime=" + std::to_string(Now()) + ", FSelectTime=" +
                     std::to_string(Now() - 799) + ", qo_NPCGap=800)! account=tester"),
            std::string::npos);
  EXPECT_EQ(log.find("secret99"), std::string::npos);
  Advance(1);
  npc.DoSelect();
  EXPECT_EQ(Happened(), 2u);
  EXPECT_EQ(Happenings[1].Number, 3);
  EXPECT_EQ(Happenings[1].Object, &npc);
}

TEST_F(NpcClickTest, ACarriageRiderIsRefusedSilently) {
  Tqo_NPC& npc = Standing(3, 500, 1000, 1000);
  Role->CoachId = 512;
  npc.DoSelect();
  EXPECT_EQ(Happened(), 0u);
  EXPECT_NE(logs.ErrorText().find("Tqo_NPC.DoSelect(qo_Role1.FGetOnCartID=512)! account=tester"), std::string::npos);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_TRUE(NoteLog->Notices.empty());
}

TEST_F(NpcClickTest, AGroupMemberWhoDoesNotLeadGetsNoDialogue) {
  Tqo_NPC& npc = Standing(3, 500, 1000, 1000);
  Own().GroupId = 7;
  Own().GroupLeader = 0;
  npc.DoSelect();
  EXPECT_EQ(Happened(), 0u);
  EXPECT_NE(logs.LogText().find("Tqo_NPC.DoSelect(qo_Cursor.Kind = 0)! account=tester"), std::string::npos);
  Own().GroupLeader = 1;
  Advance(800);
  npc.DoSelect();
  EXPECT_EQ(Happened(), 1u);
}

TEST_F(NpcClickTest, ArenaNpcsSendTheirRequests) {
  struct Case {
    uint16_t map;
    uint16_t kind;
    std::vector<std::string> sent;
  } cases[] = {
      {17004, 60253, {"D1 02 01 06"}},
      {17004, 60251, {"D1 02 01 05"}},
      {17004, 60265, {"D1 02 01 00"}},
      {17347, 60265, {"D1 02 04 00"}},
      {17320, 60265, {"D1 02 03 00"}},
      {17320, 60799, {"D1 02 03 12"}},
      {17347, 60820, {"D1 02 04 32"}},
      {17005, 60253, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map * 100000 + c.kind);
    Npcs().Clear();
    OnMap(c.map, 1);
    Standing(1, c.kind, 1000, 1000).DoSelect();
    EXPECT_EQ(TakeQueued(), c.sent);
  }
  // Not while the own role fights a bout, nor for a hidden NPC.
  OnMap(17004, 1);
  Role->InBout = 1;
  Standing(2, 60253, 1000, 1000).DoSelect();
  Role->InBout = 0;
  Tqo_NPC& hidden = Standing(3, 60253, 1000, 1000);
  hidden.Visible = 0;
  hidden.DoSelect();
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(NpcClickTest, ASectNpcWithAFightCursorAsksForAFight) {
  Tqo_NPC& npc = Standing(4, 20002, 1000, 1000);
  npc.Sect = 30;
  Cursor->SetKind(0);
  npc.DoSelect();
  EXPECT_EQ(Happened(), 1u);
  EXPECT_TRUE(TakeQueued().empty());
  Advance(800);
  Cursor->SetKind(1);
  npc.DoSelect();
  EXPECT_EQ(Happened(), 1u);
  EXPECT_EQ(Cursor->Kind, 0);
  auto sent = TakeQueued();
  // The own character's stop goes out first.
  ASSERT_EQ(sent.size(), 2u);
  sent[0] = sent[1];
  sent[0].erase(std::remove(sent[0].begin(), sent[0].end(), ' '), sent[0].end());
  // [30], opponent 100020002 (the kind raised by 100,000,000), side 1,
  // field 1 (scene map), kinds and flags, purpose 1, enemy 20002, number 4.
  EXPECT_EQ(sent[0].substr(0, 2), "30");
  EXPECT_EQ(sent[0].substr(2, 8), "222FF605");
  EXPECT_EQ(sent[0].substr(10, 12), "010100000001");
  EXPECT_EQ(sent[0].substr(22, 16), "224E000004000000");
  // A fight kind below 10000 is refused into the error log.
  Tqo_NPC& low = Standing(5, 9000, 1000, 1000);
  low.Sect = 30;
  Cursor->SetKind(2);
  low.DoSelect();
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_NE(logs.ErrorText().find("Tqo_NPC.DoSelect(aid = 9000)! account=tester"), std::string::npos);
}

TEST_F(NpcClickTest, WorkshopsWithin160PixelsOpenTheirRecipes) {
  Tqo_NPC& npc = Standing(1, 41264, 1000, 1000);
  PointerAway(161);
  npc.DoSelect();
  ASSERT_EQ(NoteLog->Notices.size(), 1u);
  EXPECT_EQ(NoteLog->Notices[0].Text, "距离太远，无法合成物品");
  EXPECT_EQ(Zil_ComChooseForm2, nullptr);
  EXPECT_EQ(Happened(), 0u);  // the click ends there
  Advance(800);
  PointerAway(160);
  npc.DoSelect();
  ASSERT_NE(Zil_ComChooseForm2, nullptr);
  EXPECT_EQ(Zil_ComChooseForm2->Kind, 41264);
  EXPECT_EQ(Happened(), 0u);
  // The materials box opens the shared list dialog.
  if (!Dru_Form) CreateGlobal(ProgramLifetime(), Dru_Form, "Dru_Form");
  Tqo_NPC& list = Standing(2, 41268, 1000, 1000);
  list.DoSelect();
  EXPECT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "原料储藏箱");
  Dru_Form->Close();
  // The crafting cursor: too far logs the refusal as well.
  Cursor->SetKind(25);
  Tqo_NPC& smith = Standing(3, 41003, 1000, 1000);
  PointerAway(200);
  smith.DoSelect();
  EXPECT_NE(logs.ErrorText().find("Tqo_NPC.DoSelect(qo_err0037 = 41003)! account=tester"), std::string::npos);
}

TEST_F(NpcClickTest, EventNpcsAndTheStatueView) {
  OnMap(1303, 1);
  ControlBarState->InvasionActive = 1;
  ControlBarState->InvasionWave = 1;
  Tqo_NPC& pig = Standing(1, 60040, 500, 600);
  pig.DoSelect();  // without item 51955 nothing happens
  EXPECT_TRUE(TakeQueued().empty());
  dir.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(51955, "令牌", 6));
  LoadItemTable(0);
  BuildItemIdIndex();
  ASSERT_TRUE(Role->AddItem(51955, 0, 0, 1));
  Advance(800);
  ControlBarState->EventSide = 2;  // looks 60038-60040 are fought by side 1
  pig.DoSelect();
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"31 33 17 05 F4 01 58 02 88 EA"}));
  ControlBarState->EventSide = 1;
  Advance(800);
  pig.DoSelect();
  const std::vector<std::string> sent = TakeQueued();
  ASSERT_EQ(sent.size(), 2u);
  const std::string fight = sent[0].starts_with("30") ? sent[0] : sent[1];
  EXPECT_EQ(fight.substr(0, 32), "30 00 00 00 00 01 01 88 03 EA 00") << "the fight, outside a battle with extra 0";
  ControlBarState->EventSide = 0;

  // The costume event leaves its request pending.
  OnMap(3302, 1);
  ControlBarState->InvasionWave = 4;
  Standing(2, 55002, 10, 20).DoSelect();
  EXPECT_EQ(ControlBarState->PendingRequest, std::string("\x31\xBA\xDA\xD6\x0A\x00\x14\x00", 8));

  // The champions' statues open the multi-purpose window with their place.
  OnMap(2800, 1);
  Tqo_NPC& statue = Standing(38, Tqo_NPCManager::kStatueKind, 10, 10);
  statue.Sprite = 41385;
  statue.DoSelect();
  ASSERT_NE(Fal_NormalForm, nullptr);
  EXPECT_EQ(Fal_NormalForm->Kind, 2);
  EXPECT_EQ(Fal_NormalForm->Value, 1);
  // The battle talk panel opens only for kind 46004 on scene map 2000.
  CreateGlobal(SurfaceLifetime(), VH_Menu, "VH_Menu");
  OnMap(2000, 1);
  Standing(3, 46004, 10, 10).DoSelect();
  EXPECT_EQ(VH_Menu->Talk().visible, 1);
  EXPECT_EQ(VH_Menu->Talk().npcId, 46004);
  EXPECT_EQ(MenuHandler->BattleWidgetOn, 1);
  MenuHandler->BattleWidgetOn = 0;
}

TEST_F(NpcClickTest, TheMapClickReachesTheHoveredShownNpc) {
  StageCtrl->CurrentStage = Tqo_StageCtrl::kGameStage;
  CreateGlobal(StageLifetime(), MapClick, "MapClick");
  InstallNpcClick(*MapClick);
  Tqo_NPC& npc = Standing(3, 500, 1000, 1000);
  npc.Name = "掌柜";
  // The mouse on the NPC's name label (40 pixels left of it and 82 up,
  // 8 pixels a byte, 15 high).
  const int32_t sx = 1000 - ViewLeft() - 40 + 12, sy = 1000 - ViewTop() - 82 + 7;
  const auto frame = [&] {
    MenuHandler->MouseMove(0, sx, sy);
    MenuHandler->DispatchHoverChange();
    MenuHandler->BeginHoverPass();
    npc.DrawName(ViewLeft(), ViewTop());
  };
  const auto click = [&](uint8_t button) {
    MenuHandler->SceneChangeTime = static_cast<uint32_t>(Now()) - 100000;
    MenuHandler->MouseDown(button, 0, sx, sy);
    MenuHandler->MouseUp(button, 0, sx, sy);
  };
  frame();
  ASSERT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&npc));
  click(platform::mbLeft);
  EXPECT_EQ(Happened(), 1u);
  // A right press is not the NPC's.
  Advance(800);
  frame();
  click(platform::mbRight);
  EXPECT_EQ(Happened(), 1u);
  // An NPC hidden since the frame found it takes nothing.
  frame();
  ASSERT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&npc));
  npc.Visible = 0;
  click(platform::mbLeft);
  EXPECT_EQ(Happened(), 1u);
  MenuHandler->HoverObject = nullptr;
}
