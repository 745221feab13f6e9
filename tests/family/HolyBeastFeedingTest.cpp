// The holy beast's feedings: the feeding items window lists the bag-4
// items whose use value is the headquarters' line food or every line's,
// asks for a count between 1 and the slots of that item and sends [9B 22];
// the leader's feeding-unit input checks the amount (empty, not digits, 0,
// 1-10000, above) before [9B 20] goes out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HolyBeastWorld.h"
#include "media/CharacterSet.h"
#include "platform/Input.h"
#include "session/TGameSession.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "testkit/HolyBeastDemo.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/headquarters/TInputEditForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/headquarters/Trov_HolyGrowItem.h"
#include "windows/headquarters/Trov_NewHoly.h"
#include "world/role/Tqo_Role.h"

namespace holy_beast_test {
namespace {

using G = Trov_HolyGrowItem;
using testkit::kDemoEveryLineFood;
using testkit::kDemoLineFood;
using testkit::kDemoOtherLineFood;

// The items in tab 4 of the grid, in order, the empty cells left out.
std::vector<uint16_t> FedItems() {
  std::vector<uint16_t> items;
  const std::vector<TDru_GridCell>* cells = rov_HolyGrowItem->Grid->Tab(G::kFeedTab);
  if (!cells) return items;
  for (const TDru_GridCell& c : *cells)
    if (c.Occupied) items.push_back(c.ItemId);
  return items;
}

class HolyBeastFeeding : public HolyBeastWorld {
 protected:
  // The feeding items window on the map, painted once.
  G& OpenItems(int32_t map) {
    GoTo(map);
    CreateGlobalWindow(rov_HolyGrowItem, "rov_HolyGrowItem", true);
    rov_HolyGrowItem->Show();
    MoveTo(5, 5);
    return *rov_HolyGrowItem;
  }
  // The screen centre of cell n of the grid's first row.
  static int32_t CellX(int32_t n) { return G::kLeft + G::kGridLeft + TDru_Grid::kCellPitch * n + 18; }
  static int32_t CellY() { return G::kTop + G::kGridTop + TDru_Grid::kTabHeight + 18; }
};

TEST_F(HolyBeastFeeding, TheGridHoldsTheLinesFoodAndEveryLinesFood) {
  Carry(kDemoLineFood, 3);
  Carry(kDemoOtherLineFood, 1);
  Carry(kPlainBag4Item, 1);
  Carry(kDemoEveryLineFood, 1);
  const struct {
    int32_t map;
    uint8_t line;
    std::vector<uint16_t> fed;
  } cases[] = {
      {9601, 1, {kDemoLineFood, kDemoLineFood, kDemoLineFood, kDemoEveryLineFood}},
      {9607, 2, {kDemoOtherLineFood, kDemoEveryLineFood}},  // map 9607: headquarters 2
      {9603, 0, {kDemoEveryLineFood}},
      {9612, 4, {kDemoEveryLineFood}},  // headquarters 7, line 4: no 8004 twice
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    const int32_t h = c.map > 9605 ? c.map - 9605 : c.map - 9600;
    SetRecord(h, c.line, 1, 0, 44001);
    G& w = OpenItems(c.map);
    EXPECT_EQ(FedItems(), c.fed);
    // Tabs 1-3 one cell each, tab 4 a cell per slot of bag 4.
    for (int32_t tab = 1; tab <= 3; ++tab) EXPECT_EQ(w.Grid->Tab(tab)->size(), 1u);
    EXPECT_EQ(w.Grid->Tab(G::kFeedTab)->size(), static_cast<size_t>(Role->Bags[4].Length));
    EXPECT_EQ(w.Grid->CurrentTab, G::kFeedTab - 1);
    EXPECT_EQ(MenuHandler->ModalWindow, &w);
    EXPECT_EQ(PixelAt(G::kLeft + 3, G::kTop + 3), kFeedingColour);
    EXPECT_EQ(PixelAt(374 + 2, 344 + 2), kFeedingPlateColour) << "the plate drawn again";
    EXPECT_TRUE(TextShown(G::kLeft + 132, G::kTop + 58, "圣兽喂养", 65028, 24, 400, 0, 0, true));
    FreeGlobal(&rov_HolyGrowItem);
  }
}

TEST_F(HolyBeastFeeding, OffTheHeadquartersMapsTheGridIsNotRebuilt) {
  Carry(kDemoEveryLineFood, 2);
  G& w = OpenItems(9600);
  EXPECT_TRUE(FedItems().empty());
  EXPECT_EQ(w.Grid->Tab(1)->size(), static_cast<size_t>(Role->Bags[1].Length)) << "the bags it was made with";
  GoTo(9601);
  Frame();
  EXPECT_EQ(FedItems(), (std::vector<uint16_t>{kDemoEveryLineFood, kDemoEveryLineFood}));
  EXPECT_EQ(w.Grid->Tab(1)->size(), 1u);
}

TEST_F(HolyBeastFeeding, AnItemsCountIsAskedAndFedWithItsSlotsAsTheBound) {
  SetRecord(1, 1, 1, 0, 44001);
  Carry(kDemoLineFood, 2);
  Carry(kDemoLineFood, 1, 7);  // another second value: a slot of its own kind
  Carry(kDemoEveryLineFood, 1);
  OpenItems(9606);
  ClickAt(CellX(0), CellY());
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要喂养「玄武灵果」物品的数量(1..2)");
  EXPECT_EQ(TextInputForm->Editor->MaxLength, G::kCountDigits);
  EXPECT_TRUE(rov_HolyGrowItem->Prompting);
  EXPECT_EQ(rov_HolyGrowItem->ItemId, kDemoLineFood);
  // While the question is open the window does not paint.
  Frame();
  EXPECT_NE(PixelAt(G::kLeft + 3, G::kTop + 3), kFeedingColour);
  testing_support::AnswerTextInput(*TextInputForm, true, "2");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 22] + uint16 41301 + uint16 2")});
  EXPECT_EQ(TextInputForm->Editor->MaxLength, Tqo_TextInputForm::kEditorBytes);
  Frame();
  EXPECT_EQ(rov_HolyGrowItem, nullptr);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(HolyBeastFeeding, ACountOutsideTheSlotsOrACancelIsRefused) {
  SetRecord(1, 1, 1, 0, 44001);
  Carry(kDemoLineFood, 3);
  OpenItems(9601);
  const struct {
    bool ok;
    std::string typed;
  } cases[] = {{true, "0"}, {true, "4"}, {true, ""}, {true, "99999"}, {false, "2"}, {false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Frame();
    ClickAt(CellX(2), CellY());
    ASSERT_TRUE(TextInputForm->Visible);
    EXPECT_EQ(TextInputForm->Prompt, "请输入要喂养「玄武灵果」物品的数量(1..3)");
    testing_support::AnswerTextInput(*TextInputForm, c.ok, c.typed);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请输入正确数量"});
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_FALSE(rov_HolyGrowItem->Prompting);
    EXPECT_EQ(TextInputForm->Editor->MaxLength, Tqo_TextInputForm::kEditorBytes);
    ASSERT_NE(rov_HolyGrowItem, nullptr);
  }
  // The edge of the bound is fed.
  Frame();
  ClickAt(CellX(1), CellY());
  testing_support::AnswerTextInput(*TextInputForm, true, "3");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 22] + uint16 41301 + uint16 3")});
}

TEST_F(HolyBeastFeeding, AnEmptyCellAsksNothingAndTheCloseButtonCloses) {
  SetRecord(1, 1, 1, 0, 44001);
  Carry(kDemoEveryLineFood, 1);
  OpenItems(9601);
  ClickAt(CellX(3), CellY());
  EXPECT_FALSE(TextInputForm->Visible);
  EXPECT_FALSE(rov_HolyGrowItem->Prompting);
  ClickAt(G::kLeft + 200 + 30, G::kTop + 385 + 10);
  Frame();
  EXPECT_EQ(rov_HolyGrowItem, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(HolyBeastFeeding, TheFeedableRuleReadsTheUseValue) {
  EXPECT_TRUE(G::IsFeedable(kDemoLineFood, 1));
  EXPECT_FALSE(G::IsFeedable(kDemoLineFood, 2));
  EXPECT_TRUE(G::IsFeedable(kDemoOtherLineFood, 2));
  for (int32_t line : {0, 1, 4, 255}) EXPECT_TRUE(G::IsFeedable(kDemoEveryLineFood, line)) << line;
  EXPECT_FALSE(G::IsFeedable(kPlainBag4Item, 0));
  EXPECT_FALSE(G::IsFeedable(60001, 1)) << "an item the table does not know";
}

// --- The leader's feeding-unit input ---------------------------------------------------------

class FeedingUnitInput : public HolyBeastWorld {
 protected:
  TInputEditForm& Open() {
    CreateGlobalWindow(InputEditForm, "InputEditForm", false);
    InputEditForm->Show();
    return *InputEditForm;
  }
  // What the player types, then OK.
  void Confirm(const std::string& typed) {
    InputEditForm->AmountEditor->SetText(typed);
    InputEditForm->Confirm();
  }
};

TEST_F(FeedingUnitInput, EachAmountHasItsOutcome) {
  const struct {
    std::string typed;
    std::string notice;   // empty: none
    std::string request;  // empty: none, the window stays
    std::string left;     // the editor afterwards
  } cases[] = {
      {"", "请输入正确数字", "", ""},
      {"12a", "", "", ""},
      {"-5", "", "", ""},
      {" 12", "", "", ""},
      {"0", "", "", "0"},
      {"00000", "", "", "00000"},
      {"10001", "喂养单位值不可大于 1 万", "", ""},
      {"99999", "喂养单位值不可大于 1 万", "", ""},
      {"10000", "", "[9B 20] + int32 10000", ""},
      {"1", "", "[9B 20] + int32 1", ""},
      {"00250", "", "[9B 20] + int32 250", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.typed + "\"");
    TInputEditForm& w = Open();
    Confirm(c.typed);
    EXPECT_EQ(TakeNotices(), c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice});
    if (!c.request.empty()) {
      EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request(c.request)});
      Frame();
      EXPECT_EQ(InputEditForm, nullptr);
      EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
      continue;
    }
    EXPECT_TRUE(TakeRequests().empty());
    Frame();
    ASSERT_EQ(InputEditForm, &w);
    EXPECT_EQ(w.AmountEditor->Text, c.left);
    EXPECT_EQ(MenuHandler->FocusWidget, w.AmountEditor);
    EXPECT_EQ(MenuHandler->ModalWindow, &w);
    FreeGlobal(&InputEditForm);
  }
}

TEST_F(FeedingUnitInput, TheEditorTakesFiveCharactersAndEnterIsOk) {
  TInputEditForm& w = Open();
  EXPECT_EQ(MenuHandler->FocusWidget, w.AmountEditor);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  for (const char* key : {"1", "2", "3", "4", "5", "6"}) MenuHandler->KeyPress(key);
  EXPECT_EQ(w.AmountEditor->Text, "12345");
  w.AmountEditor->SetText("8000");
  uint16_t enter = platform::VK_RETURN;
  MenuHandler->KeyDown(enter, 0);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 20] + int32 8000")});
  Frame();
  EXPECT_EQ(InputEditForm, nullptr);
}

TEST_F(FeedingUnitInput, CancelClosesWithoutARequestAndThePicturesFollowTheCharacterSet) {
  for (const int32_t type : {0, 1}) {
    SCOPED_TRACE(type);
    ChineseType = type;
    TInputEditForm& w = Open();
    MoveTo(5, 5);
    EXPECT_EQ(PixelAt(TInputEditForm::kLeft + 2, TInputEditForm::kTop + 2), kAmountColour);
    EXPECT_TRUE(TextShown(TInputEditForm::kLeft + 20, TInputEditForm::kTop + 20, "请输入一单位喂养金额", 31, 15, 400));
    const bool simplified = IsSimplifiedChinese(false);
    EXPECT_EQ(PixelAt(TInputEditForm::kLeft + 30 + 2, TInputEditForm::kTop + 102 + 2),
              simplified ? kOkColourS : point_windows::kOkColour);
    EXPECT_EQ(PixelAt(TInputEditForm::kLeft + 112 + 2, TInputEditForm::kTop + 102 + 2),
              simplified ? kCancelColourS : point_windows::kCancelColour);
    w.AmountEditor->SetText("500");
    ClickAt(TInputEditForm::kLeft + 112 + 10, TInputEditForm::kTop + 102 + 10);
    Frame();
    EXPECT_EQ(InputEditForm, nullptr);
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
    EXPECT_TRUE(TakeRequests().empty());
  }
  ChineseType = 0;
}

}  // namespace
}  // namespace holy_beast_test
