// The headquarters grounds over the loopback: "#goto 9601 X Y" enters the
// grounds in scene mode 6, the zone loads scene "1234" with its span, the
// server's layout [B4 08] places the wall run, the towers, the gate, the
// bed and the cabinets, the fixed banners and the beast seat come with it,
// the wall run joins, and a press on the bed asks to rest; yes sends
// [94 06], which the server answers with a notice. The layout editor: the
// edit request opens the editor with the server's stock, a stone wall run
// dragged out with the place tool takes stock per cell, finishing sends
// the layout and the server's answer shows it in the zone.
#include <gtest/gtest.h>

#include <string>

#include "BagClickDemo.h"
#include "SessionTestSupport.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/RecordingSink.h"
#include "testkit/HeadquartersZonePictures.h"
#include "testkit/HeadquartersZoneScript.h"
#include "testkit/SceneMapWriter.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "scene/TZil_AltarFile.h"
#include "ui/TN_ChooseForm.h"
#include "ui/Tqo_Editor.h"
#include "windows/headquarters/HeadquartersWindows.h"
#include "world/map/TMapClick.h"

namespace headquarters_grounds_loopback_test {

using Script = testkit::HeadquartersZoneScript;

struct HeadquartersGroundsLoopback : session_test::BagClickDemo {
  HeadquartersGroundsLoopback() {
    std::string error;
    EXPECT_TRUE(testkit::WriteSampleSceneMap(world.Data().Path(), error)) << error;
    EXPECT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
    EXPECT_TRUE(testkit::WriteHeadquartersZoneData(world.Data().Path(), error)) << error;
    accounts.Accounts["player"] = {"secret1", "侠客"};
  }
  static int32_t CountOf(int32_t kind) {
    int32_t n = 0;
    for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords; ++i) n += Zil_KBuildingNPC->Record(2, i).Kind == kind;
    return n;
  }
};

TEST_F(HeadquartersGroundsLoopback, TheGroundsShowTheLayoutWithItsJoinedWallAndTheBedAsksToRest) {
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(RoundsUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Zil_KDraw && Zil_KBuildingNPC; }))
      << world.ErrorLog();
  // Cell (60, 60) of the grounds (span 7000 x 2000) is at map (3452, 936).
  Chat("#goto 9601 3452 936");
  ASSERT_TRUE(RoundsUntil([this] {
    return SceneCtrl->MapNumber == Script::kGrounds && SceneCtrl->SceneChanging == 0 && SceneCtrl->SceneMode == 6 &&
           accounts.HeadquartersZone.LayoutsSent > 0 && CountOf(1) == 8;
  })) << world.ErrorLog();
  TZil_KDraw& zone = *Zil_KDraw;
  EXPECT_EQ(SceneHandle->SceneName, "1234");
  EXPECT_EQ(zone.SpanX, 7000);
  EXPECT_EQ(zone.SpanY, 2000);
  EXPECT_EQ(ShownZoneSlot(), 2);
  EXPECT_EQ(CountOf(12) + CountOf(13), 2) << "the two towers";
  EXPECT_EQ(CountOf(78), 1);
  EXPECT_EQ(CountOf(3), 1);
  EXPECT_EQ(CountOf(72) + CountOf(73), 2);
  EXPECT_EQ(CountOf(42), 8) << "the banners";
  EXPECT_EQ(CountOf(93), 1) << "the beast seat";
  // The wall run along u joins: its pieces and their tops.
  const uint16_t p = zone.CellPicture(40, 56, 1);
  ASSERT_GE(p, 1);
  const auto joined = zone.JoinedWall(p, 40, 56, 1);
  ASSERT_EQ(joined.size(), 2u);
  EXPECT_EQ(joined[1].Picture, p + 7);
  EXPECT_TRUE(zone.IsCellBlocked(44, 56)) << "the wall blocks";
  EXPECT_FALSE(zone.IsCellBlocked(52, 56)) << "the gate's passage";

  character_test::RecordingSink sink;
  {
    TScopedDrawSink installed{sink};
    Round(100);
  }
  EXPECT_FALSE(sink.Of("keyedHit").empty()) << "the zone's standing items are drawn";

  // A press on the bed (the mouse over its picture) asks to rest.
  for (int i = 0; i < 3; ++i) Round(100);
  ASSERT_NE(MenuHandler, nullptr);
  TZil_NPCModule* bed = Zil_KBuildingNPC->ClickTarget(3);
  ASSERT_NE(bed, nullptr);
  ClickAt(bed, 400, 300);
  ASSERT_TRUE(RoundsUntil([] { return OKCancelForm && OKCancelForm->Prompt == "是否要休息？"; })) << world.ErrorLog();
  OKCancelForm->Confirm();
  ASSERT_TRUE(RoundsUntil([this] { return accounts.HeadquartersZone.RestsAnswered > 0; })) << world.ErrorLog();
  EXPECT_EQ(Arrived(std::string("\x94\x06", 2)).size(), 1u);
}

TEST_F(HeadquartersGroundsLoopback, AWallRunDraggedInTheEditorIsSentAndShown) {
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(RoundsUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Zil_KDraw && Zil_KBuildingNPC; }))
      << world.ErrorLog();
  Chat("#goto 9601 3452 936");
  ASSERT_TRUE(RoundsUntil([] {
    return SceneCtrl->MapNumber == Script::kGrounds && SceneCtrl->SceneChanging == 0 && SceneCtrl->SceneMode == 6 &&
           CountOf(1) == 8;
  })) << world.ErrorLog();
  RequestZoneLayoutEdit();
  ASSERT_TRUE(RoundsUntil([] { return Zil_ZoneWorkForm && SceneCtrl->SceneMode == 7; })) << world.ErrorLog();
  TZil_KDraw& zone = *Zil_KDraw;
  ASSERT_NE(Zil_ZoneWorkForm->List, nullptr);
  ASSERT_FALSE(Zil_ZoneWorkForm->List->Lines.empty());
  EXPECT_EQ(Zil_ZoneWorkForm->List->Lines[0].substr(0, 4), "石墙");
  Zil_ZoneWorkForm->SelectRow(0);
  ASSERT_EQ(zone.CurrentKind, 1);
  EXPECT_EQ(zone.GroundCategories[0].Stock, 60);
  // Press, drag along u at v 62, release.
  auto mouseAt = [&zone](int32_t u, int32_t v) {
    const TPathPoint p = zone.CellToPoint(u, v);
    zone.SetMouse(p.X - zone.ViewX, p.Y - zone.ViewY);
  };
  mouseAt(30, 62);
  zone.EditorPress(true);
  for (int32_t u = 30; u <= 35; ++u) {
    mouseAt(u, 62);
    Round(40);
  }
  zone.EditorRelease();
  Round(40);
  EXPECT_EQ(zone.GroundCategories[0].Stock, 54) << "one unit per cell";
  EXPECT_EQ(Zil_ZoneWorkForm->List->Lines[0], "石墙        54") << "the list follows the stock";
  Zil_ZoneWorkForm->FinishClick();
  EXPECT_EQ(SceneCtrl->SceneMode, 6);
  ASSERT_TRUE(RoundsUntil([this] { return accounts.HeadquartersZone.LayoutsAccepted > 0 && CountOf(1) == 14; }))
      << world.ErrorLog();
  EXPECT_EQ(Zil_ZoneWorkForm, nullptr);
  EXPECT_TRUE(zone.IsCellBlocked(33, 62)) << "the new wall blocks";
}

TEST_F(HeadquartersGroundsLoopback, ANamedZoneSavesALayoutAndLoadsItBack) {
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(RoundsUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Zil_KDraw && Zil_KBuildingNPC; }))
      << world.ErrorLog();
  Chat("#goto 9606 3452 936");
  ASSERT_TRUE(RoundsUntil([] {
    return SceneCtrl->MapNumber == 9606 && SceneCtrl->SceneChanging == 0 && SceneCtrl->SceneMode == 6;
  })) << world.ErrorLog();
  RequestZoneLayoutEdit();
  ASSERT_TRUE(RoundsUntil([] { return Zil_ZoneWorkForm && SceneCtrl->SceneMode == 7; })) << world.ErrorLog();
  TZil_KDraw& zone = *Zil_KDraw;
  EXPECT_TRUE(Zil_ZoneWorkForm->ListButtonsHidden);
  ASSERT_NE(Zil_ZoneWorkForm->SaveButton, nullptr);
  EXPECT_TRUE(Zil_ZoneWorkForm->SaveButton->Visible);
  EXPECT_FALSE(Zil_ZoneWorkForm->UndoButton->Visible);
  Zil_ZoneWorkForm->SelectRow(0);  // the stone wall
  ASSERT_EQ(zone.CurrentKind, 98);
  int32_t placedU = -1, placedV = -1;
  for (int32_t u = 40; u < 148 && placedU < 0; ++u)
    for (int32_t v = 0; v < 256 && placedU < 0; ++v)
      if (zone.CanPlace(u, v)) placedU = u, placedV = v;
  ASSERT_GE(placedU, 0) << "a walkable cell";
  zone.PlaceCurrentKind(placedU, placedV);
  // OK before a row was chosen acts as a cancel: the editor stays.
  Zil_ZoneWorkForm->SaveClick();
  ASSERT_NE(N_ChooseForm, nullptr);
  N_ChooseForm->Confirm();
  ASSERT_NE(Zil_ZoneWorkForm, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, 7);
  EXPECT_EQ(zone.EditorTool, 0);
  // Save into row 0 under a name.
  Zil_ZoneWorkForm->SaveClick();
  ASSERT_NE(N_ChooseForm, nullptr);
  EXPECT_EQ(N_ChooseForm->Title, "储存总坛布置:破军");
  Zil_ZoneWorkForm->ChooserRow(0);
  N_ChooseForm->NameEditor->SetText("demo");
  N_ChooseForm->Confirm();
  EXPECT_EQ(SceneCtrl->SceneMode, 6);
  ASSERT_TRUE(RoundsUntil([this] { return accounts.HeadquartersZone.LayoutsAccepted == 1; })) << world.ErrorLog();
  TZil_AltarFile saved;
  saved.Read();
  EXPECT_FALSE(saved.BadFile);
  EXPECT_EQ(saved.Name(0, 0), "demo");
  EXPECT_EQ(saved.Layout(0, 0)[0], (TAltarEntry{98, static_cast<int16_t>(placedU), static_cast<int16_t>(placedV)}));
  // Edit again, load row 0: the loaded layout is sent.
  RequestZoneLayoutEdit();
  ASSERT_TRUE(RoundsUntil([] { return Zil_ZoneWorkForm && SceneCtrl->SceneMode == 7; })) << world.ErrorLog();
  Zil_ZoneWorkForm->LoadClick();
  EXPECT_EQ(N_ChooseForm->Title, "读取总坛布置:破军");
  Zil_ZoneWorkForm->ChooserRow(0);
  EXPECT_TRUE(Zil_ZoneWorkForm->ShowingMaterials);
  N_ChooseForm->Confirm();
  ASSERT_TRUE(RoundsUntil([this] { return accounts.HeadquartersZone.LayoutsAccepted == 2; })) << world.ErrorLog();
  const std::string layout = std::string("\x93\x05\x86\x25", 4) + static_cast<char>(98) +
                             static_cast<char>(placedU) + static_cast<char>(placedV);
  EXPECT_EQ(Arrived(layout).size(), 2u);
}

}  // namespace headquarters_grounds_loopback_test
