// The placed home furnishings: the layout message into the own map's slot
// and the click targets, the editor's start, placing (the 120 limit, the
// stall counters), moving past a furnishing that holds items, undo, OK and
// close of the decoration window, re-entering after a confirmed save, the
// furnishing clicks of residents and visitors, the decoration and storage
// lists, the attribute window's furniture rows, loan button and sale
// question and the decoration request outside a home (the messages
// themselves: tests/handlers/HomeFurnishingMessagesTest.cpp).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "HeadquartersWorld.h"
#include "media/CharacterSet.h"
#include "platform/Input.h"
#include "scene/MapRules.h"
#include "scene/TFurnishingCatalogue.h"
#include "scene/TROV_KBuildingNPC.h"
#include "scene/TROV_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/ScreenInput.h"
#include "testkit/HomePictures.h"
#include "testkit/SceneMapWriter.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/housing/HousingWindows_Hooks.h"
#include "windows/housing/TROV_HomeStoreForm.h"
#include "windows/housing/TROV_HomeWorkForm.h"
#include "windows/housing/TROV_ListBox5.h"
#include "windows/housing/TROV_ListBox6.h"
#include "windows/housing/Tmek_homeAttForm.h"
#include "world/map/TMapClick.h"
#include "support/MapMouse.h"
#include "windows/housing/Tmek_PickUpForm.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/housing/Tmek_homeHandle.h"

namespace home_furnishing_test {

using namespace headquarters_world;
using Lines = std::vector<std::string>;
using command_test::kOwnId;

constexpr int32_t kHome = 23011;  // ground floor, slot 22, area u 17..23 by v 18..25
constexpr int32_t kSlot = 22;
constexpr int32_t kVisitorOwner = 4242;

using TTriple = std::array<uint8_t, 3>;
using TTriples = std::vector<TTriple>;
using TPairs = std::vector<std::pair<int32_t, int32_t>>;

// Five furnishings: wardrobe, bed, rug, a second wardrobe, the Go board.
const TTriples kFive = {{1, 19, 19}, {26, 22, 20}, {73, 20, 23}, {1, 23, 25}, {77, 18, 21}};

class HomeFurnishing : public HeadquartersWorld {
 protected:
  HomeFurnishing() {
    std::string error;
    EXPECT_TRUE(testkit::WriteHomePictures(data_.Path(), error)) << error;
    EXPECT_TRUE(testkit::WriteHomeCatalogues(data_.Path(), error)) << error;
    EXPECT_TRUE(testkit::WriteSampleSceneMap(data_.Path(), error)) << error;
    // The home view again, now with the sample catalogue.
    ROV_KDraw->Destroy();
    ROV_KDraw->Create();
    InstallHousingWindowHooks();
    GoTo(kHome);
    SceneCtrl->SceneMode = kHomeViewMode;
    H().CurrentOwnerId = kOwnId;
    H().CurrentTenantId = 0;
    H().CurrentStyle = 1;
    Sent();
    Notices();
  }
  ~HomeFurnishing() override { ChineseType = 0; }

  static Tmek_homeHandle& H() { return *mek_homeHandle; }
  static TROV_KDraw& V() { return *ROV_KDraw; }
  static TROV_KBuildingNPC& S() { return *ROV_KBuildingNPC; }
  // The layout message's step (style 1) with the (kind, u, v) triples.
  static void Layout(const std::vector<TTriple>& triples) { S().ApplyLayout(1, triples); }
  // The start of editing with the server's stock pairs and holding triples.
  // Its warning notice is taken.
  void StartEditing(const std::vector<std::pair<int32_t, int32_t>>& pairs = {},
                    const std::vector<TTriple>& holding = {}) {
    V().StartEditing(pairs, holding);
    EXPECT_EQ(Notices(), Lines{"警告!重新布置或搬移,家俱授权使用名单需重新设定"});
  }
  static std::vector<int> Kinds(const TROV_KBuildingNPC::TSlot& records) {
    std::vector<int> out;
    for (const TFurnishingRecord& r : records) out.push_back(r.Kind);
    while (!out.empty() && out.back() == 0) out.pop_back();
    return out;
  }
  static int PartsDrawn() { return V().Count(0) + V().Count(1) + V().Count(2); }
  static int Stock(int row) { return V().Categories[static_cast<size_t>(row)].Stock; }
};

TEST_F(HomeFurnishing, TheLayoutMessageFillsTheOwnSlotInMessageOrderAndEnablesTheTargets) {
  Layout(kFive);
  EXPECT_EQ(S().CurrentSlot, kSlot);
  EXPECT_EQ(Kinds(S().Slot(kSlot)), (std::vector<int>{1, 26, 73, 1, 77}));
  EXPECT_EQ(Kinds(S().List), (std::vector<int>{1, 26, 73, 1, 77}));
  EXPECT_EQ(S().SlotCounts[kSlot], 5);
  // The rug (73) has no click target; the others have.
  const std::vector<bool> enabled = {true, true, false, true, true, false};
  for (size_t i = 0; i < enabled.size(); ++i) EXPECT_EQ(S().Modules[i].Enabled, enabled[i]) << i;
  EXPECT_EQ(S().Target(2), nullptr);
  EXPECT_EQ(S().Target(0), &S().Modules[0]);
  // Wardrobe parts 2, bed 1, wardrobe 2, board 1 stand; the rug lies.
  EXPECT_EQ(V().Count(0), 1);
  EXPECT_EQ(V().Count(1), 6);
  // The walk mask: the wardrobe's cells (18..19 by 19) blocked, the rug's walkable.
  EXPECT_TRUE(V().IsCellBlocked(19, 19));
  EXPECT_TRUE(V().IsCellBlocked(18, 19));
  EXPECT_FALSE(V().IsCellBlocked(20, 23));
}

TEST_F(HomeFurnishing, ReEnteringAfterAConfirmedSaveThatDeletedTheThirdRestoresTheOtherFour) {
  Layout(kFive);
  StartEditing();
  EXPECT_EQ(SceneCtrl->SceneMode, kHomeEditorMode);
  ASSERT_NE(ROV_HomeWorkForm, nullptr);
  EXPECT_EQ(Kinds(S().List), (std::vector<int>{1, 26, 73, 1, 77}));
  V().DeleteAt(20, 23);
  EXPECT_EQ(Kinds(S().List), (std::vector<int>{1, 26, 0, 1, 77}));
  EXPECT_EQ(Stock(18), 1) << "the deleted rug is back in stock";
  ROV_HomeWorkForm->CloseWithOK();
  Frame();
  EXPECT_EQ(ROV_HomeWorkForm, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, kHomeViewMode);
  EXPECT_EQ(Sent(), Lines{Request("[9D 02] + uint8 1 + uint8 19 + uint8 19 + uint8 26 + uint8 22 + uint8 20 + uint8 1 + "
                                  "uint8 23 + uint8 25 + uint8 77 + uint8 18 + uint8 21")});
  S().AcceptLayout();
  EXPECT_EQ(S().SlotCounts[kSlot], 4);
  // Elsewhere, then back: the four stored furnishings, in their order.
  GoTo(23012);
  S().EnterHome(23012);
  GoTo(kHome);
  S().EnterHome(kHome);
  EXPECT_EQ(Kinds(S().Slot(kSlot)), (std::vector<int>{1, 26, 1, 77}));
  const TFurnishingRecord& board = S().Slot(kSlot)[3];
  EXPECT_EQ(std::vector<int>({board.U, board.V}), std::vector<int>({18, 21}));
  EXPECT_EQ(S().SlotCounts[kSlot], 4);
  EXPECT_EQ(V().Count(0), 0) << "no rug is drawn";
}

TEST_F(HomeFurnishing, The121stPlacementIsRefusedAndKeepsItsStock) {
  Layout({{1, 19, 19}});
  StartEditing({{1, 3}});
  EXPECT_EQ(Stock(0), 3) << "the stored wardrobe took its unit back";
  for (size_t i = 1; i < TROV_KBuildingNPC::kRecords; ++i) S().List[i] = {30, 1, 1, 1, 0, 1, 1};
  S().ListCount = 120;
  const int parts = PartsDrawn();
  V().SelectFurniture(1);
  V().PlaceInEditor(21, 23);
  EXPECT_EQ(Notices(), Lines{"布置物不能超过120件物品"});
  EXPECT_EQ(Stock(0), 3);
  EXPECT_EQ(PartsDrawn(), parts);
}

TEST_F(HomeFurnishing, AStallCounterCountsOnlyTheStallsPlaced) {
  Layout({});
  StartEditing({{5, 2}});  // two buying stalls (row 4)
  V().SelectFurniture(17);
  V().PlaceInEditor(17, 25);  // on the stairs: refused by the placement test
  EXPECT_EQ(V().BuyingStalls, 0);
  V().PlaceInEditor(20, 20);
  EXPECT_EQ(V().BuyingStalls, 1);
  V().SelectFurniture(17);
  V().PlaceInEditor(22, 23);
  EXPECT_EQ(Notices(), Lines{"一楼收购摊只能布置一个"});
  EXPECT_EQ(V().BuyingStalls, 1);
  EXPECT_EQ(Stock(4), 1);
  // An empty stock: no stall placed, the counter unchanged.
  V().DeleteAt(20, 20);
  EXPECT_EQ(V().BuyingStalls, 0);
  V().Categories[4].Stock = 0;
  V().SelectFurniture(17);
  V().PlaceInEditor(20, 20);
  EXPECT_EQ(V().BuyingStalls, 0);
  EXPECT_EQ(V().CurrentKind(), 0);
  // The upper floor takes none.
  GoTo(23012);
  V().MapNumber = 23012;
  V().Categories[4].Stock = 1;
  V().SelectFurniture(17);
  V().PlaceInEditor(20, 20);
  EXPECT_EQ(Notices(), Lines{"二楼不能布置收购摊"});
  EXPECT_EQ(V().BuyingStalls, 0);
}

TEST_F(HomeFurnishing, MovingPastAFurnishingThatHoldsItemsPicksUpTheNext) {
  // The rug (layer 0) under the bed: both hold cell (21, 20).
  Layout({{73, 21, 20}, {26, 22, 21}});
  StartEditing({}, {{1, 21, 20}});
  V().Work.Mode = TRovEditorMode::Move;
  V().PickUpAt(21, 20);
  EXPECT_EQ(Notices(), Lines{"此家俱内尚有物品,不能编辑"});
  EXPECT_EQ(Kinds(S().List), (std::vector<int>{73}));
  EXPECT_EQ(V().Work.Mode, TRovEditorMode::Carry);
  EXPECT_EQ(V().CurrentKind(), 26);
}

TEST_F(HomeFurnishing, ACarriedFurnishingGoesDownOnTheNextPressOnly) {
  Layout({{26, 22, 21}});
  StartEditing();
  ROV_HomeWorkForm->MoveMode();
  auto pointAt = [](int32_t u, int32_t v) {
    const TPathPoint p = V().CellToPoint(u, v);
    V().SetMousePos(p.X - V().ViewX, p.Y - V().ViewY);
  };
  pointAt(22, 21);
  V().EditorPress(true);
  V().EditorTick();
  EXPECT_EQ(V().Work.Mode, TRovEditorMode::Carry);
  pointAt(20, 20);
  V().EditorTick();
  V().EditorTick();
  EXPECT_EQ(Kinds(S().List), (std::vector<int>{})) << "still carried while the picking press is held";
  V().EditorRelease();
  V().EditorPress(true);
  V().EditorTick();
  V().EditorTick();
  EXPECT_EQ(Kinds(S().List), (std::vector<int>{26})) << "put down once";
  EXPECT_EQ(V().CurrentKind(), 0);
}

TEST_F(HomeFurnishing, TheStartOfEditingSkipsBadStockPairsAndHoldingNumbers) {
  Layout({{1, 19, 19}});
  StartEditing({{0, 5}, {23, 5}, {2, 4}}, {{0, 1, 1}, {121, 1, 1}, {1, 19, 19}});
  EXPECT_EQ(Stock(1), 4);
  int total = 0;
  for (int row = 0; row < TROV_KDraw::kCategoryCount; ++row) total += Stock(row);
  EXPECT_EQ(total, 4);
  ASSERT_EQ(V().Work.Holding.size(), 1u);
  EXPECT_EQ(V().Work.Holding[0].Kind, 1);
}

TEST_F(HomeFurnishing, UndoRightAfterAPlacementRestoresTheListOfThePress) {
  Layout({{1, 19, 19}});
  StartEditing({{1, 1}});
  V().ChooseRow(0);
  ASSERT_TRUE(V().CursorShown);
  V().SetMousePos(0, 0);
  const TPathPoint p = V().CellToPoint(21, 23);
  V().SetMousePos(p.X - V().ViewX, p.Y - V().ViewY);
  const TDiamondCell cell = V().ScreenToCell(V().MouseX, V().MouseY);
  V().EditorPress(true);
  V().EditorTick();
  V().EditorRelease();
  EXPECT_EQ(Kinds(S().List), (std::vector<int>{1, 1})) << cell.Row << "," << cell.Column;
  V().UndoLayout();
  EXPECT_EQ(Kinds(S().List), (std::vector<int>{1}));
}

TEST_F(HomeFurnishing, BedsAskTheResidentAndSendTheVisitorsRequestStorageSendsItsNumber) {
  Layout({{1, 19, 19}, {26, 22, 20}});
  // The resident: the rest question, yes [9E 23].
  S().UseHomeFurniture(1);
  ASSERT_NE(OKCancelForm, nullptr);
  EXPECT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "是否要休息？");
  EXPECT_EQ(Sent(), Lines{});
  OKCancelForm->Confirm();
  EXPECT_EQ(Sent(), Lines{Request("[9E 23]")});
  S().UseHomeFurniture(0);
  EXPECT_EQ(Sent(), Lines{Request("[9D 05] + uint8 1")});
  // A visitor: [9E 22] and no question.
  H().CurrentOwnerId = kVisitorOwner;
  OKCancelForm->Visible = false;
  S().UseHomeFurniture(1);
  EXPECT_EQ(Sent(), Lines{Request("[9E 22]")});
  EXPECT_FALSE(OKCancelForm->Visible);
  S().UseHomeFurniture(0);
  EXPECT_EQ(Sent(), Lines{Request("[9D 05] + uint8 1")});
}

// A visitor's use of the furnishings that the server prices or serves:
// each kind's own request, and no question.
TEST_F(HomeFurnishing, AVisitorsUseOfAServedFurnishingSendsItsKindsRequest) {
  Layout({{17, 19, 19}, {21, 22, 20}, {77, 18, 21}, {25, 23, 25}});
  H().CurrentOwnerId = kVisitorOwner;
  const struct {
    int32_t module;
    const char* request;
  } cases[] = {{0, "[9E 10]"}, {1, "[9E 14]"}, {2, "[9E 21]"}, {3, "[9E 22]"}};
  for (const auto& c : cases) {
    S().UseHomeFurniture(c.module);
    EXPECT_EQ(Sent(), Lines{Request(c.request)}) << c.request;
  }
  EXPECT_FALSE(OKCancelForm && OKCancelForm->Visible);
}

TEST_F(HomeFurnishing, MapPressesOnAHoveredFurnishingUseItOrOpenItsMenuForTheResidentOnly) {
  Layout({{1, 19, 19}, {26, 22, 20}});
  ASSERT_NE(MapClick, nullptr);
  // The view puts both furnishings on the screen, clear of the windows:
  // the wardrobe around (280, 300), the second one around (165, 405).
  testing_support::MapMouse mouse(data_.Path());
  MapCtrl->ViewLeft = -300;
  MapCtrl->ViewTop = 250;
  const TPoint wardrobe{280, 300}, second{165, 405};
  mouse.FrameAt(wardrobe.X, wardrobe.Y);
  ASSERT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&S().Modules[0]));
  mouse.ClickAt(wardrobe.X, wardrobe.Y);
  EXPECT_EQ(Sent(), Lines{Request("[9D 05] + uint8 1")});
  // The right press: the resident's furnishing menu, the wardrobe chosen.
  mouse.FrameAt(wardrobe.X, wardrobe.Y);
  ASSERT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&S().Modules[0]));
  mouse.ClickAt(wardrobe.X, wardrobe.Y, platform::mbRight);
  EXPECT_EQ(H().ChosenFurnishing, 1);
  H().ChosenFurnishing = 0;
  H().CurrentOwnerId = kVisitorOwner;
  // The menu the right press opened is cancelled before the next press.
  ASSERT_NE(mek_PickUpForm, nullptr);
  ASSERT_NE(mek_PickUpForm->CancelButton, nullptr);
  testing_support::ClickCentreOf(*mek_PickUpForm->CancelButton);
  ASSERT_FALSE(MenuHandler->ModalOn);
  mouse.FrameAt(second.X, second.Y);
  ASSERT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&S().Modules[1]));
  mouse.ClickAt(second.X, second.Y, platform::mbRight);
  EXPECT_EQ(H().ChosenFurnishing, 0) << "a visitor has no menu";
  EXPECT_EQ(Sent(), Lines{});
}

TEST_F(HomeFurnishing, OKAsksTheWarningAndCloseSendsTheCancelAndShowsTheStoredLayout) {
  Layout({{1, 19, 19}});
  StartEditing({{1, 1}});
  V().DeleteAt(19, 19);
  EXPECT_EQ(Kinds(S().List), (std::vector<int>{}));
  ROV_HomeWorkForm->AskOK();
  ASSERT_NE(OKCancelForm, nullptr);
  EXPECT_EQ(OKCancelForm->Prompt, "警告!重新布置或搬移,家俱授权使用名单需重新设定,是否确定？");
  OKCancelForm->Cancel();
  EXPECT_EQ(Sent(), Lines{});
  ASSERT_NE(ROV_HomeWorkForm, nullptr);
  ROV_HomeWorkForm->CloseBoxPressed();
  Frame();
  EXPECT_EQ(ROV_HomeWorkForm, nullptr);
  EXPECT_EQ(Sent(), Lines{Request("[9D 03]")});
  EXPECT_EQ(SceneCtrl->SceneMode, kHomeViewMode);
  EXPECT_EQ(V().Count(1), 2) << "the stored wardrobe is drawn again";

  StartEditing();
  ROV_HomeWorkForm->AskOK();
  OKCancelForm->Confirm();
  Frame();
  EXPECT_EQ(Sent(), Lines{Request("[9D 02] + uint8 1 + uint8 19 + uint8 19")});
  EXPECT_EQ(SceneCtrl->SceneMode, kHomeViewMode);
}

TEST_F(HomeFurnishing, TheDecorationListPadsTheNamesAndPagesByTen) {
  Layout({});
  StartEditing({{1, 7}});
  TROV_HomeWorkForm& w = *ROV_HomeWorkForm;
  ASSERT_EQ(w.List->Lines.size(), 22u);
  EXPECT_EQ(w.List->Lines[0], std::string("大型置物柜") + "  7");
  EXPECT_EQ(std::string("大型置物柜").size() + 2, 12u);
  EXPECT_EQ(w.List->Lines[21], std::string("围棋盘") + "      0");
  w.NextPage();
  w.NextPage();
  EXPECT_EQ(V().Work.Page, 2) << "the third page holds rows 20 and 21";
  w.PreviousPage();
  w.PreviousPage();
  w.PreviousPage();
  EXPECT_EQ(V().Work.Page, 0);
  EXPECT_EQ(w.List->Page, 0);
}

TEST_F(HomeFurnishing, TheStorageListShowsFirstKindsOnly) {
  ShowHomeStorage({{5, 3}, {6, 2}});
  ASSERT_NE(ROV_HomeStoreForm, nullptr);
  const std::string line = ROV_HomeStoreForm->List->Lines.at(0);
  EXPECT_EQ(ROV_HomeStoreForm->List->Lines.size(), 1u);
  std::string expected = "小型木柜";
  expected.resize(20, ' ');
  expected += std::string("3") + std::string(13, ' ') + "3" + std::string(13, ' ');
  EXPECT_EQ(line, expected);
  // An open window keeps its rows.
  ShowHomeStorage({{1, 9}});
  EXPECT_EQ(ROV_HomeStoreForm->List->Lines.size(), 1u);
}

TEST_F(HomeFurnishing, TheAttributeWindowCountsFurnitureRows) {
  OpenHomeAttForm();
  ASSERT_NE(HomeAttForm, nullptr);
  Tmek_homeAttForm& w = *HomeAttForm;
  w.RebuildFurnitureList();
  EXPECT_EQ(w.RowTotal, 2);
  w.ScrollDown();
  EXPECT_EQ(w.TopRow, 0);
  const int top = w.VerticalThumb ? w.VerticalThumb->Top : 0;
  w.PlaceVerticalThumb();
  EXPECT_EQ(w.VerticalThumb ? w.VerticalThumb->Top : 0, top) << "nothing to divide by";
  for (int i = 0; i < 5; ++i) Carry(1, 49501);
  w.RebuildFurnitureList();
  EXPECT_EQ(w.FurnitureCount, 5);
  EXPECT_EQ(w.RowTotal, 4);
  w.ScrollDown();
  w.ScrollDown();
  EXPECT_EQ(w.TopRow, 1);
  for (int i = 0; i < 3; ++i) Carry(1, 49522);
  Carry(1, 30001);
  w.RebuildFurnitureList();
  EXPECT_EQ(w.FurnitureCount, 8);
  EXPECT_EQ(w.RowTotal, 4);
  EXPECT_EQ(Tmek_FurnitureItemImage::FurnitureKind(7), 17);
  EXPECT_EQ(Tmek_FurnitureItemImage::FurnitureKindOfItem(49505), 22);
  EXPECT_EQ(Tmek_FurnitureItemImage::FurnitureKindOfItem(49523), 0);
}

TEST_F(HomeFurnishing, TheLoanButtonStandsTwoPixelsLowerInTheTraditionalSetting) {
  OpenHomeAttForm();
  const int simplified = HomeAttForm->LoanButton->Top;
  HomeAttForm->Close();
  Frame();
  ChineseType = 1;
  OpenHomeAttForm();
  EXPECT_EQ(HomeAttForm->LoanButton->Top, simplified + 2);
}

TEST_F(HomeFurnishing, SellingAsksAndOnlyYesSends) {
  OpenHomeAttForm();
  HomeAttForm->SellHouse();
  ASSERT_NE(OKCancelForm, nullptr);
  EXPECT_EQ(OKCancelForm->Prompt, "你确定要卖掉此房屋吗?(注意! 售屋前请先清空屋内家俱, 否则一律没收)");
  OKCancelForm->Cancel();
  EXPECT_EQ(Sent(), Lines{});
  HomeAttForm->SellHouse();
  OKCancelForm->Confirm();
  EXPECT_EQ(Sent(), Lines{Request("[9E 03]")});
}

TEST_F(HomeFurnishing, AFurnitureCellRequestsTheDecorationAndClosesTheWindow) {
  Carry(1, 49501);
  OpenHomeAttForm();
  HomeAttForm->RebuildFurnitureList();
  testing_support::ClickCentreOf(*HomeAttForm->Cells[0]);
  Frame();
  EXPECT_EQ(HomeAttForm, nullptr);
  EXPECT_EQ(Sent(), Lines{Request("[9D 01]")});
}

TEST_F(HomeFurnishing, TheDecorationRequestOnAStreetOnlyShowsTheNotice) {
  GoTo(21000);
  V().RequestDecoration(1);
  EXPECT_EQ(Notices(), Lines{"需在家中才能布置"});
  EXPECT_EQ(Sent(), Lines{});
  GoTo(kHome);
  V().RequestDecoration(23);
  EXPECT_EQ(Sent(), Lines{});
  V().RequestDecoration(0);
  EXPECT_EQ(Sent(), Lines{Request("[9D 01]")});
}

}  // namespace home_furnishing_test
