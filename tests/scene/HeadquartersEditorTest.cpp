// The headquarters layout editor's model: stock taken and given back, the
// undo that leaves the stock alone, dragging the place tool, the category
// limits, the placement test (u limits of the named zones, the request's
// byte range, the overlap classes, the seat cells), the variant cycle, the
// pick-up and carry, the layout request's filter, and the saved layouts'
// file (defaults, damaged files, whole writes, materials, loading).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneWorld.h"
#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TZil_AltarFile.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "support/RequestTestSupport.h"
#include "testkit/FurnishingCatalogueWriter.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace headquarters_editor_test {
namespace {

// Every kind one part on a 1 x 1 footprint of class 0 (layer 1), with a
// 2 x 2 tower (100), a ground trap of class 7 (79) and a banner of class 6.
std::vector<testkit::TKindRecordParts> Kinds() {
  std::vector<testkit::TKindRecordParts> kinds(163);
  for (size_t k = 1; k < kinds.size(); ++k) kinds[k].Parts = {{500, 0, 0, 0}};
  kinds[0].Parts.clear();
  kinds[100].ExtentU = kinds[100].ExtentV = 2;
  kinds[79].Class = 7;
  kinds[42].Class = 6;
  return kinds;
}

struct Editor : scene_test::SceneWorld {
  Editor() {
    std::string error;
    EXPECT_TRUE(testkit::WriteFurnishingCatalogue(dir_.Path(), TCatalogueConfig::Headquarters, {{500, 1, 0, 0}},
                                                  Kinds(), error))
        << error;
    CreateGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
    Zil_KDraw->Create();
    Zil_KDraw->SetZoneSpan(0, 0, 3900, 1900);
    SceneCtrl->SceneMode = 7;
  }
  TZil_KDraw& Draw() { return *Zil_KDraw; }
  TZil_KBuildingNPC& Store() { return *Zil_KBuildingNPC; }
  void Enter(int32_t map) {
    qo_Mans->MyRole->MapNo = map;
    Draw().LoadZone(map);
    Store().ClearAll();
    Store().CopyZoneSlotToEditor();
    for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords; ++i) Store().RemoveEditorItem(i);
  }
  // Selects a category row by its first kind with that stock.
  void Stock(int32_t kind, int32_t count) { Draw().SetStock(kind, count); }
  void Choose(int32_t firstKind) {
    const std::vector<TZilCategory*> rows = Draw().ZoneRows();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i]->FirstKind == firstKind) Draw().SelectCategoryRow(static_cast<int32_t>(i));
  }
  int32_t StockOf(int32_t firstKind) {
    for (TZilCategory* row : Draw().ZoneRows())
      if (row->FirstKind == firstKind) return row->Stock;
    return -1;
  }
  int32_t Placed(int32_t kind) const {
    int32_t n = 0;
    for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords; ++i)
      n += Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kEditor, i).Kind == kind;
    return n;
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const TSystemMessage& m : NoteLog->SystemMessages) out.push_back(m.Text);
    NoteLog->Notices.clear();
    return out;
  }
  request_test::SenderWorld world;
};

TEST_F(Editor, UndoLeavesTheStockAndUndoAgainBringsTheItemBack) {
  Enter(9601);
  Stock(1, 5);
  Choose(1);
  Store().BackupEditorList();
  Draw().PlaceCurrentKind(30, 50);
  EXPECT_EQ(Placed(1), 1);
  EXPECT_EQ(StockOf(1), 4);
  Store().SwapWithBackup();
  EXPECT_EQ(Placed(1), 0);
  EXPECT_EQ(StockOf(1), 4) << "undo gives no stock back";
  Store().SwapWithBackup();
  EXPECT_EQ(Placed(1), 1);
  EXPECT_EQ(StockOf(1), 4);
}

TEST_F(Editor, DraggingPlacesOnePerCellUntilTheStockRunsOut) {
  Enter(9601);
  Stock(1, 3);
  Choose(1);
  ASSERT_EQ(Draw().CurrentKind, 1);
  for (int32_t v = 50; v < 56; ++v) {
    Draw().PlaceCurrentKind(30, v);
    Draw().PlaceCurrentKind(30, v);  // the same cell again: occupied
  }
  EXPECT_EQ(Placed(1), 3);
  EXPECT_EQ(StockOf(1), 0);
  EXPECT_EQ(Draw().CurrentKind, 0) << "an empty stock deselects the kind";
  EXPECT_TRUE(Notices().empty());
}

TEST_F(Editor, TheFiftyFirstStonePillarIsRefusedWithTheNotice) {
  Enter(9601);
  Stock(1, 100);
  Choose(1);
  for (int32_t i = 0; i < 51; ++i) Draw().PlaceCurrentKind(30 + i % 40, 50 + i / 40);
  EXPECT_EQ(Placed(1), 50);
  EXPECT_EQ(StockOf(1), 50);
  EXPECT_EQ(Notices(), std::vector<std::string>{"石柱布置数量已达上限"});
}

TEST_F(Editor, TheNamedZonesLimitTheAnchorAndTheRequestByteRangeIsKept) {
  const struct {
    int32_t map, lastU;
  } limits[] = {{9606, 148}, {9607, 152}, {9608, 150}, {9612, 150}, {9609, 151}, {9613, 151}, {9610, 146}, {9611, 146}};
  for (const auto& l : limits) {
    Enter(l.map);
    Draw().OpenAll();
    Stock(100, 5);
    Choose(100);
    ASSERT_EQ(Draw().CurrentKind, 100) << l.map;
    EXPECT_TRUE(Draw().CanPlace(l.lastU, 100)) << l.map;
    EXPECT_FALSE(Draw().CanPlace(l.lastU + 1, 100)) << l.map;
  }
  Enter(9701);
  Draw().OpenAll();
  Stock(65, 5);
  Choose(65);
  ASSERT_EQ(Draw().CurrentKind, 65);
  EXPECT_TRUE(Draw().CanPlace(255, 200));
  EXPECT_FALSE(Draw().CanPlace(256, 200)) << "u 256 would be sent as 0";
  EXPECT_FALSE(Draw().CanPlace(200, 256));
  Draw().SetCellBlocked(200, 200, true);
  EXPECT_FALSE(Draw().CanPlace(200, 200)) << "a blocked cell";
}

TEST_F(Editor, GroundItemsOverlapOnlyGroundItemsAndTheSeatCellsRefuseOthers) {
  Enter(9601);
  Store().AddEditorItem(42, 40, 60, 0, 1, 1);  // a banner on the ground
  Store().AddEditorItem(1, 41, 60, 1, 1, 1);   // a wall standing
  Stock(79, 5);
  Choose(79);
  ASSERT_EQ(Draw().KindClass, 7);
  EXPECT_FALSE(Draw().CanPlace(40, 60)) << "ground against ground";
  EXPECT_TRUE(Draw().CanPlace(41, 60)) << "ground over a standing item";
  Stock(1, 5);
  Choose(1);
  EXPECT_TRUE(Draw().CanPlace(40, 60));
  EXPECT_FALSE(Draw().CanPlace(41, 60));
  EXPECT_FALSE(Draw().CanPlace(20, 60)) << "outside the edit rectangle";
  EXPECT_TRUE(Draw().CanPlace(31, 63));
  Store().AddEditorItem(95, 80, 80, 1, 1, 1);  // a beast seat listed
  EXPECT_FALSE(Draw().CanPlace(31, 63)) << "the seat's cells";
  EXPECT_TRUE(Draw().CanPlace(34, 63));
}

TEST_F(Editor, TheVariantCycleTakesItsFixedJumps) {
  Enter(9701);
  Stock(3, 5);
  Choose(3);
  ASSERT_EQ(Draw().CurrentKind, 3);
  Draw().CycleVariant();
  EXPECT_EQ(Draw().CurrentKind, 35);
  Draw().CycleVariant();
  EXPECT_EQ(Draw().CurrentKind, 3);
  Stock(72, 5);
  Choose(72);
  Draw().CycleVariant();
  EXPECT_EQ(Draw().CurrentKind, 80);
  Draw().CycleVariant();
  EXPECT_EQ(Draw().CurrentKind, 72);
  Stock(14, 5);
  Choose(14);
  for (int32_t k : {15, 16, 17, 14}) {
    Draw().CycleVariant();
    EXPECT_EQ(Draw().CurrentKind, k);
  }
  Enter(9606);
  Stock(98, 5);
  Choose(98);
  Draw().CycleVariant();
  EXPECT_EQ(Draw().CurrentKind, 155);
  Draw().CycleVariant();
  EXPECT_EQ(Draw().CurrentKind, 98);
}

TEST_F(Editor, TheMoveToolPicksUpOnThePressAndPutsDownAfterARelease) {
  Enter(9601);
  Stock(1, 1);
  Choose(1);
  Draw().PlaceCurrentKind(30, 50);
  ASSERT_EQ(StockOf(1), 0);
  const TPathPoint from = Draw().CellToPoint(30, 50), to = Draw().CellToPoint(32, 52);
  Draw().EditorTool = 2;
  Draw().SetMouse(from.X - Draw().ViewX, from.Y - Draw().ViewY);
  Draw().EditorPress(true);
  Draw().EditorTick();
  EXPECT_EQ(Draw().EditorTool, 3);
  EXPECT_EQ(Placed(1), 0);
  EXPECT_EQ(StockOf(1), 1) << "the picked-up item's stock is back";
  Draw().SetMouse(to.X - Draw().ViewX, to.Y - Draw().ViewY);
  Draw().EditorTick();
  EXPECT_EQ(Placed(1), 0) << "nothing before a release";
  Draw().EditorRelease();
  Draw().EditorTick();
  EXPECT_EQ(Placed(1), 0) << "released: no tick runs";
  Draw().EditorPress(true);
  Draw().EditorTick();
  EXPECT_EQ(Placed(1), 1);
  EXPECT_EQ(Store().Record(TZil_KBuildingNPC::kEditor, 0).U, 32);
  EXPECT_EQ(StockOf(1), 0);
  EXPECT_EQ(Draw().CurrentKind, 0);
  // The delete tool removes under the held mouse and gives the stock back.
  Draw().EditorTool = 1;
  Draw().EditorTick();
  EXPECT_EQ(Placed(1), 0);
  EXPECT_EQ(StockOf(1), 1);
}

TEST_F(Editor, TheLayoutRequestLeavesOutSeatsFixedBannersAndTheNamedZonesKinds) {
  Enter(9601);
  world.TakeQueued();
  Store().AddEditorItem(1, 30, 50, 1, 1, 1);
  Store().AddEditorItem(93, 31, 63, 1, 1, 1);
  Store().AddEditorItem(42, 90, 60, 0, 1, 1);
  Store().AddEditorItem(42, 80, 60, 0, 1, 1);
  Draw().SendLayout();
  EXPECT_EQ(world.TakeQueued(), request_test::SenderWorld::Expected("[93 05] + uint16 9601 + [01 1E 32 2A 50 3C]"));
  Enter(9606);
  world.TakeQueued();
  Store().AddEditorItem(98, 40, 60, 1, 1, 1);
  Store().AddEditorItem(42, 41, 60, 0, 1, 1);
  Store().AddEditorItem(110, 42, 60, 1, 1, 1);
  Store().AddEditorItem(154, 43, 60, 1, 1, 1);
  Store().AddEditorItem(155, 44, 60, 1, 1, 1);
  Draw().SendLayout();
  EXPECT_EQ(world.TakeQueued(), request_test::SenderWorld::Expected("[93 05] + uint16 9606 + [62 28 3C 9B 2C 3C]"));
}

TEST_F(Editor, FinishSendsTheLayoutAndCancelSendsTheMapAndShowsTheSlot) {
  Enter(9601);
  Store().AddItem(1, 30, 50, 1, 1, 1);  // the zone's last known layout
  Store().CopyZoneSlotToEditor();
  world.TakeQueued();
  Draw().Editing = 1;
  Draw().FinishEditing();
  EXPECT_EQ(SceneCtrl->SceneMode, 6);
  EXPECT_EQ(Draw().Editing, 0);
  EXPECT_EQ(world.TakeQueued(), request_test::SenderWorld::Expected("[93 05] + uint16 9601 + [01 1E 32]"));
  SceneCtrl->SceneMode = 7;
  Draw().Editing = 1;
  Draw().CancelEditing();
  EXPECT_EQ(SceneCtrl->SceneMode, 6);
  EXPECT_EQ(world.TakeQueued(), request_test::SenderWorld::Expected("[93 07] + uint16 9601"));
  EXPECT_EQ(Store().Record(TZil_KBuildingNPC::kShown, 0).Kind, 1);
}

TEST_F(Editor, AnAbsentOrShortAltarFileGivesTheDefaultsAndTheShortOneIsKeptAsBad) {
  TZil_AltarFile file;
  file.Read();
  EXPECT_FALSE(file.BadFile);
  EXPECT_EQ(file.Name(0, 0), "清除总坛布置");
  EXPECT_EQ(file.Name(8, 9), "清除总坛布置");
  EXPECT_EQ(file.Layout(3, 4)[0].Kind, 0);
  EXPECT_EQ(file.Name(9, 0), "") << "outside the file";
  EXPECT_EQ(file.Name(0, -1), "");
  dir_.Write("prlfile/Altar.dat", std::string(1000, '\x05'));
  file.Read();
  EXPECT_TRUE(file.BadFile);
  EXPECT_EQ(file.Name(2, 2), "清除总坛布置");
  ASSERT_TRUE(file.Write());
  EXPECT_EQ(dir_.Read("prlfile/Altar.dat.bad"), std::string(1000, '\x05'));
  EXPECT_EQ(static_cast<int64_t>(dir_.Read("prlfile/Altar.dat").size()), TZil_AltarFile::kFileBytes);
  EXPECT_EQ(TZil_AltarFile::kFileBytes, 812970);
}

TEST_F(Editor, SavingAZoneWritesTheWholeFileWithTheOtherZonesUnchanged) {
  TZil_AltarFile before;
  before.SetName(3, 1, "mine");
  (*before.LayoutRef(3, 1))[0] = {98, 40, 60};
  (*before.LayoutRef(0, 4))[7] = {99, -2, 300};
  const std::string original = before.Encode();
  dir_.Write("prlfile/Altar.dat", original);
  Enter(9606);
  Store().AddEditorItem(98, 41, 61, 1, 1, 1);
  Store().AddEditorItem(42, 42, 61, 0, 1, 1);  // a banner: not saved on 9606
  Store().AddEditorItem(100, 43, 61, 1, 2, 2);
  TZil_AltarFile file;
  file.Read();
  ASSERT_FALSE(file.BadFile);
  EXPECT_EQ(file.Name(3, 1), "mine");
  SaveEditorLayout(file, 0, 2, std::string(40, 'n'));
  ASSERT_TRUE(file.Write());
  const std::string after = dir_.Read("prlfile/Altar.dat");
  ASSERT_EQ(after.size(), original.size());
  const size_t name = 66, layout = 2970 + 18000;
  for (size_t i = 0; i < after.size(); ++i) {
    if ((i >= name && i < name + 33) || (i >= layout && i < layout + 9000)) continue;
    ASSERT_EQ(after[i], original[i]) << "byte " << i;
  }
  EXPECT_EQ(static_cast<uint8_t>(after[name]), 32) << "the name cut to 32 bytes";
  EXPECT_EQ(after.substr(layout, 12), std::string("\x62\x00\x29\x00\x3D\x00\x64\x00\x2B\x00\x3D\x00", 12));
  EXPECT_EQ(after.substr(layout + 12, 6), std::string(6, '\0'));
  // Parsing and encoding again gives the same bytes.
  TZil_AltarFile again;
  ASSERT_TRUE(again.Parse(after));
  EXPECT_EQ(again.Encode(), after);
  EXPECT_EQ(again.Layout(0, 4)[7], (TAltarEntry{99, -2, 300}));
}

TEST_F(Editor, LoadingNeedsTheMaterialsAndSkipsKindsWithoutARow) {
  Enter(9606);
  Stock(98, 1);
  Store().AddEditorItem(98, 41, 61, 1, 1, 1);  // one more wall in hand
  TZil_AltarFile::TLayout layout{};
  layout[0] = {98, 50, 60};
  layout[1] = {98, 51, 60};
  layout[2] = {5, 52, 60};   // no category row
  layout[3] = {200, 53, 60};  // no kind
  const std::vector<int32_t> materials = AltarMaterials(layout);
  std::vector<int32_t> expected;
  for (const TZilCategory& r : Draw().GroundCategories) expected.push_back(r.FirstKind == 98 ? 0 : r.Stock);
  for (const TZilCategory& r : Draw().HallCategories) expected.push_back(r.Stock);
  for (const TZilCategory& r : Draw().NamedZoneCategories) expected.push_back(r.FirstKind == 98 ? 0 : r.Stock);
  EXPECT_EQ(materials, expected) << "1 stock + 1 placed - 2 entries";
  EXPECT_EQ(materials.size(), 62u);
  ASSERT_TRUE(LoadEditorLayout(layout));
  EXPECT_EQ(Placed(98), 2);
  EXPECT_EQ(Placed(5), 1);
  EXPECT_EQ(Placed(200), 0) << "a kind outside 1..162 is skipped";
  EXPECT_EQ(Store().Record(TZil_KBuildingNPC::kEditor, 1).U, 51);
  // Now 1 stock + 2 placed: four walls are one too many.
  layout[4] = {98, 54, 60};
  layout[5] = {98, 55, 60};
  EXPECT_FALSE(LoadEditorLayout(layout));
  EXPECT_EQ(Notices(), std::vector<std::string>{"原料不够"});
  EXPECT_EQ(Placed(98), 2) << "nothing changed";
}

}  // namespace
}  // namespace headquarters_editor_test
