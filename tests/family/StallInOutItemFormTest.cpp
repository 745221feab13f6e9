// The stall window of both editions: the bag copy and the goods rows, the
// checks before an item goes in, putting in and taking back by one and by
// count, the rows following the places (give back to the grid), the row
// texts of each edition, the price hover, the label hit tests, the set-up
// with the free-spot rule of each edition, the take-down, the second
// edition's term and withdrawal caption, the openers of the stall items and
// the stall market closing the first edition's windows; and the pending
// prices, priced places and sale kinds of the stall model.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "testkit/RequestNotation.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Grid.h"
#include "ui/TN_ListBox.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/trade/TF_StallInOutItemForm.h"
#include "windows/trade/TInputPriceForm.h"
#include "windows/trade/TN_StallInOutItemForm.h"
#include "windows/character/TRov_FaceOffForm.h"
#include "windows/trade/TSetHawkString.h"
#include "windows/trade/TSetItemPriceForm.h"
#include "windows/trade/TStallTradeForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/trade/Trov_InputEditForm_Money.h"
#include "world/items/ItemTable.h"
#include "world/trade/PortableStall.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace stall_in_out_test {

using W = TStallInOutItemForm;
using Requests = std::vector<std::string>;
using Notices = std::vector<std::string>;

constexpr uint16_t kSword = 11001;     // bag 2, transfer class 1
constexpr uint16_t kHammer = 11002;    // bag 2, transfer class 4
constexpr uint16_t kSpecial = 11178;   // bag 2, transfer class 1, special class 1
constexpr uint16_t kPouch = 58276;     // bag 3, transfer class 0: always taken
constexpr uint16_t kStallItem = 58257;  // bag 3, transfer class 1: never taken
constexpr uint16_t kWaistBag = 40943;  // bag 3, transfer class 10
constexpr uint16_t kLongName = 11003;  // bag 2, 11-byte name ending in half a character at 10
constexpr uint16_t kGem = 31001;       // bag 3, the price item
constexpr uint8_t kBag2Kind = 12, kBag3Kind = 20;
constexpr uint8_t kFull = 200;

struct ItemSpec {
  uint16_t id;
  const char* name;
  uint8_t kind;
  uint8_t transferClass;
};
const ItemSpec kItems[] = {
    {kSword, "木剑", kBag2Kind, 1},          {kHammer, "铁锤", kBag2Kind, 4},
    {kSpecial, "神兵", kBag2Kind, 1},        {kPouch, "百宝袋", kBag3Kind, 0},
    {kStallItem, "随身摊", kBag3Kind, 1},    {kWaistBag, "霹雳腰包", kBag3Kind, 10},
    {kLongName, "a木剑木剑木剑", kBag2Kind, 1}, {kGem, "宝石", kBag3Kind, 2},
};

class StallInOut : public command_test::CommandWorld {
 protected:
  StallInOut() {
    std::string file = testkit::ItemFileHeader();
    for (const ItemSpec& item : kItems) file += testkit::ItemFileRecord(item.id, item.name, item.kind);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    for (const ItemSpec& item : kItems) {
      TItemRecord& record = ItemTable[ItemIndexOf(item.id)];
      record.Bytes[TItemRecord::kTransferClass] = item.transferClass;
      record.Bytes[TItemRecord::kMaxDurability] = kFull;
    }
    ClearPendingPrices();
    CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
    InstallStallWindowHooks();
    Role->TradeLevel = 10;
    ControlForm->StallTermSeconds = 86400;
    // An open tile map around the character.
    Zil_Draw->SetWalkGrid(100, 100, std::vector<uint8_t>(100 * 100, 0));
    Own().PlaceAt(400, 400, 4);
    SceneCtrl->SceneMode = 0;
  }
  ~StallInOut() override { ClearPendingPrices(); }

  // An item in the next slot of own bag `bag`.
  static void Carry(int32_t bag, uint16_t item, uint8_t key = kFull, int16_t extra = 0) {
    Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    b.Slots[static_cast<size_t>(b.Length++)] = {item, extra, key, 0, 0, 0};
    ++b.ItemCount;
    ++Role->TotalItemCount;
  }
  static void Place(int32_t place, uint16_t item, uint16_t extra, uint16_t count, uint16_t priceItem = 0,
                    uint16_t priceCount = 0, uint32_t money = 0) {
    Role->StallItems[static_cast<size_t>(place)] = {item, extra, kFull, count, priceItem, priceCount, money};
  }
  W& Open(TStallEdition edition) {
    W* w = nullptr;
    if (edition == TStallEdition::First) w = &TN_StallInOutItemForm::OpenInstance();
    else w = &TF_StallInOutItemForm::OpenInstance();
    w->ShowModal();
    Frame();
    TakeRequests();
    TakeNotices();
    return *w;
  }
  static TDru_GridCell& Cell(W& w, int32_t tab, int32_t index) {
    return (*w.Grid->Tab(tab))[static_cast<size_t>(index)];
  }
  static int32_t GridCount(W& w, uint16_t item) {
    int32_t n = 0;
    for (int32_t t = 1; t <= w.Grid->TabCount(); ++t)
      for (const TDru_GridCell& c : *w.Grid->Tab(t))
        if (c.Occupied && c.ItemId == item) ++n;
    return n;
  }
  static std::string One(const std::string& notation) { return Request(notation); }
  void SetUpStall(bool on) {
    if (on) Own().EffectMarks |= Tqo_Man::kStallSign;
    else Own().EffectMarks &= static_cast<uint8_t>(~Tqo_Man::kStallSign);
  }
  // A left press at the window point (x, y).
  void ClickAt(W& w, int32_t x, int32_t y) {
    MoveTo(w.Left + x, w.Top + y);
    MenuHandler->MouseDown(platform::mbLeft, 0, w.Left + x, w.Top + y);
    MenuHandler->MouseUp(platform::mbLeft, 0, w.Left + x, w.Top + y);
    Frame();
  }
};

// --- The model -----------------------------------------------------------------------------

TEST_F(StallInOut, FirstEditionReplacesAPendingPriceAndTheSecondQueuesThem) {
  AddPendingPrice(TStallEdition::First, {kSword, 1, 0, 0, 100});
  AddPendingPrice(TStallEdition::First, {kSword, 2, 0, 0, 5});
  AddPendingPrice(TStallEdition::First, {kSword, 1, kGem, 3, 0});
  EXPECT_EQ(PendingPriceCount(TStallEdition::First), 2);
  ASSERT_NE(FindPendingPrice(TStallEdition::First, kSword, 1), nullptr);
  EXPECT_EQ(FindPendingPrice(TStallEdition::First, kSword, 1)->PriceItemId, kGem);
  EXPECT_EQ(FindPendingPrice(TStallEdition::Second, kSword, 1), nullptr) << "the lists are apart";

  AddPendingPrice(TStallEdition::Second, {kSword, 1, 0, 0, 100});
  AddPendingPrice(TStallEdition::Second, {kSword, 2, 0, 0, 7});
  AddPendingPrice(TStallEdition::Second, {kSword, 1, 0, 0, 200});
  EXPECT_EQ(PendingPriceCount(TStallEdition::Second), 3);
  EXPECT_EQ(FindPendingPrice(TStallEdition::Second, kSword, 1)->Money, 100u);
  RemovePendingPrice(TStallEdition::Second, kSword, 1);
  EXPECT_EQ(FindPendingPrice(TStallEdition::Second, kSword, 1)->Money, 200u);
  EXPECT_EQ(FindPendingPrice(TStallEdition::Second, kSword, 2)->Money, 7u) << "other items keep their place";
  RemovePendingPrice(TStallEdition::Second, kHammer, 0);  // none: nothing
  EXPECT_EQ(PendingPriceCount(TStallEdition::Second), 2);
  ClearPendingPrices();
  EXPECT_EQ(PendingPriceCount(TStallEdition::First) + PendingPriceCount(TStallEdition::Second), 0);
}

TEST_F(StallInOut, SaleKindsFollowTheTradeLevelAndAPlaceIsPricedByAnyOfItsPriceFields) {
  const std::pair<int32_t, int32_t> cases[] = {{-1, 0}, {0, 0}, {1, 1},  {9, 1},   {10, 2},  {19, 2},  {20, 3},
                                               {59, 6}, {80, 9}, {89, 9}, {90, 10}, {100, 10}, {101, 0}, {65535, 0}};
  for (const auto& [level, kinds] : cases) EXPECT_EQ(SaleKindsForTradeLevel(level), kinds) << level;
  const TStallEntry places[] = {{kSword, 1, kFull, 3, 0, 0, 0},
                                {kSword, 1, kFull, 3, kGem, 0, 0},
                                {kSword, 1, kFull, 3, 0, 2, 0},
                                {kSword, 1, kFull, 3, 0, 0, 0x01000000}};
  EXPECT_FALSE(IsStallPlacePriced(places[0]));
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(IsStallPlacePriced(places[i])) << i;
}

TEST_F(StallInOut, TwoSecondEditionPriceChangesBeforeAnAnswerAreAppliedInOrder) {
  Place(0, kSword, 1, 3);
  AddPendingPrice(TStallEdition::Second, {kSword, 1, 0, 0, 100});
  AddPendingPrice(TStallEdition::Second, {kSword, 1, kGem, 2, 0});
  ASSERT_TRUE(Role->ApplyPendingPrice(TStallEdition::Second, kSword, 1));
  RemovePendingPrice(TStallEdition::Second, kSword, 1);
  EXPECT_EQ(Role->StallItems[0].TermC, 100u);
  ASSERT_TRUE(Role->ApplyPendingPrice(TStallEdition::Second, kSword, 1));
  RemovePendingPrice(TStallEdition::Second, kSword, 1);
  EXPECT_EQ(Role->StallItems[0].TermA, kGem);
  EXPECT_EQ(Role->StallItems[0].TermB, 2);
  EXPECT_EQ(Role->StallItems[0].TermC, 0u);
  // A result with no pending entry applies nothing.
  EXPECT_FALSE(Role->ApplyPendingPrice(TStallEdition::Second, kSword, 1));
  EXPECT_EQ(Role->StallItems[0].TermA, kGem);
}

// --- Rows ----------------------------------------------------------------------------------

TEST_F(StallInOut, RowsFollowThePlacesKeyedOnItemAndExtra) {
  W& w = Open(TStallEdition::First);
  Role->AddStallItem(TStallEdition::First, {kSword, 1, kFull, 2, 0, 0, 0});
  Role->AddStallItem(TStallEdition::First, {kSword, 2, kFull, 1, 0, 0, 9});
  Role->AddStallItem(TStallEdition::First, {kSword, 1, kFull, 3, 0, 0, 0});
  ASSERT_EQ(w.RowCount(), 2);
  EXPECT_EQ(w.List->Count(), 2);
  EXPECT_EQ(w.List->GetItem(0), "木剑 X 5");
  EXPECT_EQ(w.List->GetItem(1), "木剑 X 1");
  EXPECT_EQ(w.List->Items[1].Colour, W::kPricedColour);
  EXPECT_NE(w.List->Items[0].Colour, W::kPricedColour);
  EXPECT_EQ(Role->StallItemCount(), 2);
  Role->AddStallItem(TStallEdition::First, {kHammer, 0, kFull, 0, 0, 0, 0});
  EXPECT_EQ(Role->StallItemCount(), 2) << "nothing of a new kind takes no place";
  EXPECT_EQ(w.RowCount(), 2);
  // The other edition's window hears nothing.
  EXPECT_EQ(F_StallInOutItemForm, nullptr);
}

TEST_F(StallInOut, GiveBackReturnsSingleUnitsToTheGridAndAnEmptiedRowGoes) {
  Carry(2, kHammer);
  W& w = Open(TStallEdition::First);
  Role->AddStallItem(TStallEdition::First, {kSword, 0, kFull, 4, 0, 0, 0});
  Role->AddStallItem(TStallEdition::First, {kHammer, 0, kFull, 2, 0, 0, 0});
  EXPECT_EQ(GridCount(w, kSword), 0);
  Role->TakeStallItem(TStallEdition::First, kSword, 0, true, 3);
  EXPECT_EQ(GridCount(w, kSword), 3) << "three units back to the bags";
  EXPECT_EQ(w.List->GetItem(0), "木剑 X 1");
  Role->TakeStallItem(TStallEdition::First, kSword, 0, false, 1);
  EXPECT_EQ(GridCount(w, kSword), 3) << "a sale gives nothing back";
  ASSERT_EQ(w.RowCount(), 1);
  EXPECT_EQ(w.RowRecord(0).StallItemId, kHammer) << "the following record moved up";
  EXPECT_EQ(w.List->GetItem(0), "铁锤 X 2");
  // A place without a row and no count changes nothing.
  w.UpdateRow({kGem, 0, kFull, 0, 0, 0, 0}, true);
  EXPECT_EQ(w.RowCount(), 1);
  // A record past the 50 places is never used.
  EXPECT_EQ(w.RowRecord(50).StallItemId, 0);
  EXPECT_EQ(w.RowRecord(-1).StallItemId, 0);
}

TEST_F(StallInOut, RowTextsOfEachEditionNeverSplitACharacter) {
  W& first = Open(TStallEdition::First);
  W& second = Open(TStallEdition::Second);
  struct Case {
    const W* w;
    std::string name;
    std::string text;
  } cases[] = {
      {&first, "0123456789", "0123456789 X 7"},
      {&first, "0123456789A", "0123456789.. X 7"},
      {&first, "a木剑木剑木剑", "a木剑木剑.. X 7"},  // byte 10 starts a character: 9 kept
      {&second, "0123456789", "0123456789 X 7"},
      {&second, "0123456789ABCDE", "0123456789ABCDE.. x 7"},
      {&second, "0123456789ABCDEFGHIJKLMNO", "0123456789ABCDEFGHIJ.. x 7"},
      {&second, "a木剑木剑木剑木剑木剑木剑", "a木剑木剑木剑木剑木.. x 7"},  // 19 kept
  };
  for (const Case& c : cases) EXPECT_EQ(c.w->RowText(c.name, 7), c.text) << c.name;
}

TEST_F(StallInOut, ShowingRebuildsTheRowsFromThePlacesAndConfirmedPricesColourThem) {
  Place(3, kSword, 0, 2);
  Place(7, kGem, 0, 1, 0, 0, 50);
  W& w = Open(TStallEdition::Second);
  ASSERT_EQ(w.RowCount(), 2);
  EXPECT_EQ(w.RowRecord(0).StallItemId, kSword);
  EXPECT_EQ(w.List->Items[1].Colour, W::kPricedColour);
  AddPendingPrice(TStallEdition::Second, {kSword, 0, 0, 0, 100});
  w.UpdateSlot(kSword, 0);
  EXPECT_EQ(w.RowRecord(0).TermC, 100u);
  EXPECT_EQ(w.List->Items[0].Colour, W::kPricedColour);
  EXPECT_EQ(PendingPriceCount(TStallEdition::Second), 1) << "the entry stays";
  AddPendingPrice(TStallEdition::First, {kGem, 0, 0, 0, 0});
  w.UpdateSlot(kGem, 0);
  EXPECT_EQ(w.RowRecord(1).TermC, 50u) << "the first edition's entry is not this window's";
}

// --- Putting in ----------------------------------------------------------------------------

TEST_F(StallInOut, PuttingOneInChecksInOrderThenSendsAndTakesTheCellOff) {
  Carry(2, kSword);
  Carry(2, kSword, 150);
  Carry(2, kHammer);
  Carry(2, kSpecial);
  Carry(3, kPouch);
  Carry(3, kStallItem);
  W& w = Open(TStallEdition::First);
  struct Case {
    const char* what;
    int32_t tab, cell;
    Requests requests;
    Notices notices;
  } cases[] = {
      {"a used item", 2, 1, {}, {"已使用过或已受损的物品不能放入随身摊"}},
      {"transfer class 4", 2, 2, {}, {"随身摊不能摆这种东西"}},
      {"special class 1", 2, 3, {}, {"随身摊不能摆这种东西"}},
      {"the stall item", 3, 1, {}, {"随身摊不能摆这种东西"}},
      {"58276 whatever its class", 3, 0, {One("[A0 14] + uint16 58276 + uint16 0 + uint8 200 + uint16 1")}, {}},
      {"a full item", 2, 0, {One("[A0 14] + uint16 11001 + uint16 0 + uint8 200 + uint16 1")}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.PutOne(Cell(w, c.tab, c.cell), c.cell, c.tab - 1);
    EXPECT_EQ(TakeRequests(), c.requests);
    EXPECT_EQ(TakeNotices(), c.notices);
  }
  EXPECT_FALSE(Cell(w, 2, 0).Occupied) << "the copy changes with the request";
  EXPECT_EQ(Role->Bags[2].Slots[0].ItemId, kSword) << "the bags change with the server's answer";
  EXPECT_EQ(w.RowCount(), 0);
}

TEST_F(StallInOut, TheStallSetUpFullPlacesTheWaistBagAndAFullRowRefuse) {
  Carry(2, kSword);
  Carry(2, kHammer, kFull, 0);
  Carry(3, kWaistBag);
  W& w = Open(TStallEdition::First);
  SetUpStall(true);
  w.PutOne(Cell(w, 2, 0), 0, 1);
  w.AskPutCount(Cell(w, 2, 0), 0, 1);
  w.TakeOne(0);
  EXPECT_EQ(TakeNotices(), (Notices{"摆摊时不能做这件事", "摆摊时不能做这件事"})) << "no row to take back";
  SetUpStall(false);

  Role->Storage[1].ItemId = kGem;
  w.PutOne(Cell(w, 3, 0), 0, 2);
  EXPECT_EQ(TakeNotices(), Notices{"请先卸下霹雳腰包上的东西"});
  Role->Storage[1].ItemId = 0;

  for (int32_t i = 0; i < 50; ++i) Place(i, static_cast<uint16_t>(20000 + i), 0, 1);
  w.Refresh();
  w.PutOne(Cell(w, 2, 0), 0, 1);
  EXPECT_EQ(TakeNotices(), Notices{"随身摊内的物品种类已达上限"});
  Place(49, kSword, 0, 999);
  w.Refresh();
  w.PutOne(Cell(w, 2, 0), 0, 1);
  EXPECT_EQ(TakeRequests(), Requests{One("[A0 14] + uint16 11001 + uint16 0 + uint8 200 + uint16 1")})
      << "a kind already listed goes in while 50 places are used; 999 takes one more";
  Role->AddStallItem(TStallEdition::First, {kSword, 0, kFull, 1, 0, 0, 0});
  const int32_t cell = w.Grid->AddCell(2, kSword, 0, kFull, 0);
  w.PutOne(Cell(w, 2, cell), cell, 1);
  EXPECT_EQ(TakeNotices(), Notices{"再也放不下这样物品"});
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(StallInOut, AskingACountOffersTheCompleteItemsUpToTheRowLimitAndSendsTheAnswer) {
  Carry(2, kSword);
  Carry(2, kSword);
  Carry(2, kSword, 10);
  Carry(2, kSword);
  W& w = Open(TStallEdition::First);
  w.AskPutCount(Cell(w, 2, 2), 2, 1);
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要放入「木剑」的数量(1..3)");
  EXPECT_EQ(w.PromptKey, kFull) << "the full condition, whatever the clicked cell holds";
  w.PutCountEntered(true, 4);
  EXPECT_TRUE(TakeRequests().empty()) << "outside 1..3";
  w.PutCountEntered(false, 2);
  EXPECT_TRUE(TakeRequests().empty());
  w.PutCountEntered(true, 2);
  EXPECT_EQ(TakeRequests(), Requests{One("[A0 14] + uint16 11001 + uint16 0 + uint8 200 + uint16 2")});
  EXPECT_EQ(GridCount(w, kSword), 2) << "two complete cells off the copy";
  EXPECT_EQ(MenuHandler->ModalWindow, &w);

  Place(0, kSword, 0, 999);
  w.Refresh();
  w.AskPutCount(Cell(w, 2, 2), 2, 1);
  EXPECT_EQ(w.PromptMost, 1);
  Role->Bags[2] = {};
  Role->TotalItemCount = 0;
  Carry(2, kSword, 10);
  w.AskPutCount(Cell(w, 2, 2), 2, 1);
  EXPECT_EQ(TakeNotices(), Notices{"无完整的物品可放入随身摊"});
}

// --- Taking back ---------------------------------------------------------------------------

TEST_F(StallInOut, TakingBackSendsOneOrTheAnsweredCountWithTheEditionsPrompt) {
  Place(0, kSword, 3, 5);
  for (TStallEdition edition : {TStallEdition::First, TStallEdition::Second}) {
    const bool first = edition == TStallEdition::First;
    SCOPED_TRACE(first ? "first" : "second");
    W& w = Open(edition);
    w.TakeOne(0);
    w.TakeOne(1);  // no such row
    EXPECT_EQ(TakeRequests(), Requests{One(std::string(first ? "[A0 15]" : "[A0 2A]") +
                                           " + uint16 11001 + uint16 3 + uint16 1")});
    w.AskTakeCount(0);
    EXPECT_EQ(TextInputForm->Prompt, first ? "请输入要从随身摊收回「木剑」的数量(1..5)"
                                           : "请输入要从随身摊收回_木剑_的数量(1..5)");
    w.TakeBackEntered(true, 6);
    w.TakeBackEntered(true, 0);
    EXPECT_TRUE(TakeRequests().empty());
    w.TakeBackEntered(true, 5);
    EXPECT_EQ(TakeRequests(), Requests{One(std::string(first ? "[A0 15]" : "[A0 2A]") +
                                           " + uint16 11001 + uint16 3 + uint16 5")});
    EXPECT_EQ(Role->StallItems[0].StallAmount, 5) << "the places change with the server's answer";
    EXPECT_EQ(MenuHandler->ModalWindow, &w);
    w.Close();
    Frame();
  }
}

TEST_F(StallInOut, HoveringARowShowsItsPriceText) {
  Place(0, kSword, 0, 2, kGem, 2, 100);
  Place(1, kHammer, 0, 2, 0, 0, 30);
  Place(2, kGem, 0, 2, kGem, 1, 0);
  Place(3, kPouch, 0, 2);
  W& w = Open(TStallEdition::First);
  const std::pair<std::string, std::string> expected[] = {
      {"单价=", "宝石 X 2 金钱 100"}, {"单价=", "金钱 30"}, {"单价=", "宝石 X 1"}, {"", ""}};
  for (int32_t row = 0; row < 4; ++row) {
    w.RowHover(row);
    EXPECT_EQ(w.PriceCaption, expected[row].first) << row;
    EXPECT_EQ(w.PriceText, expected[row].second) << row;
  }
  Frame();
  EXPECT_EQ(MenuHandler->Popup, ItemInfoForm);
  w.RowHover(-1);
  Frame();
  EXPECT_EQ(w.PriceText, "");
  EXPECT_EQ(MenuHandler->Popup, nullptr);
  // While the price list is open the texts wait.
  TSetItemPriceForm::OpenInstance(TStallEdition::First)->ShowFor(&w);
  w.RowHover(0);
  EXPECT_EQ(w.PriceText, "");
  TN_SetItemPriceForm::CloseInstance();
  Frame();
}

// --- Labels --------------------------------------------------------------------------------

TEST_F(StallInOut, LabelsLieThirtyOrTwentySixPixelsApartAndOnlyTakeDownAnswersWhileSetUp) {
  W& first = Open(TStallEdition::First);
  W& second = Open(TStallEdition::Second);
  EXPECT_EQ(first.ActionAt(30, 330), 1);
  EXPECT_EQ(first.ActionAt(30 + 8 * 12 - 1, 349), 1);
  EXPECT_EQ(first.ActionAt(30 + 8 * 12, 349), -1);
  EXPECT_EQ(first.ActionAt(180, 330), -1) << "take-down answers only while set up";
  EXPECT_EQ(first.ActionAt(40, 355), -1) << "no withdrawal caption";
  EXPECT_EQ(second.ActionAt(30, 326), 1);
  EXPECT_EQ(second.ActionAt(185, 300), 2);
  EXPECT_EQ(second.ActionAt(180, 326), -1) << "take-down answers only while set up";
  EXPECT_EQ(second.ActionAt(30, 350), 5);
  EXPECT_EQ(second.ActionAt(91, 369), 5);
  EXPECT_EQ(second.ActionAt(92, 369), -1);
  SetUpStall(true);
  EXPECT_EQ(first.ActionAt(30, 300), -1);
  EXPECT_EQ(first.ActionAt(180, 330), 3);
  SetUpStall(false);
  ControlForm->StallTermExpired = 1;
  EXPECT_EQ(second.ActionAt(30, 350), -1);
  EXPECT_EQ(second.ActionAt(180, 326), 3);
  EXPECT_EQ(first.ActionAt(30, 300), 0) << "the first edition has no term";
}

TEST_F(StallInOut, PricesAndHawkingLabelsOpenTheEditionsWindows) {
  W& w = Open(TStallEdition::First);
  ClickAt(w, 35, 305);
  EXPECT_EQ(TakeNotices(), Notices{"目前随身摊内无任何物品"});
  Place(0, kSword, 0, 1);
  ClickAt(w, 35, 305);
  ASSERT_NE(SetItemPriceForm, nullptr);
  EXPECT_EQ(SetItemPriceForm->StallWindow, &w);
  TN_SetItemPriceForm::CloseInstance();
  Frame();
  EXPECT_EQ(MenuHandler->ModalWindow, &w) << "the price list hands modality back";
  w.LabelAction(1);
  ASSERT_NE(SetHawkString, nullptr);
  EXPECT_EQ(F_SetHawkString, nullptr);
  TSetHawkString::CloseInstance(TStallEdition::First);
  SetUpStall(true);
  w.LabelAction(0);
  w.LabelAction(1);
  EXPECT_EQ(TakeNotices(), (Notices{"摆摊时不能做这件事", "摆摊时不能做这件事"}));
  Frame();
}

// --- Set-up and take-down ------------------------------------------------------------------

TEST_F(StallInOut, SetUpRefusalsComeInOrder) {
  W& w = Open(TStallEdition::First);
  Role->CoachId = 3;
  EXPECT_EQ(w.SetUpRefusal(), "此地不宜摆摊");
  Role->CoachId = 0;
  Role->BoatId = 2;
  EXPECT_EQ(w.SetUpRefusal(), "此地不宜摆摊");
  Role->BoatId = 0;
  SetUpStall(true);
  EXPECT_EQ(w.SetUpRefusal(), "摊位已经摆好了");
  SetUpStall(false);
  Place(0, kSword, 0, 1);
  EXPECT_EQ(w.SetUpRefusal(), "目前随身摊内无任何可供贩卖的物品");
  Place(0, kSword, 0, 1, 0, 0, 10);
  EXPECT_EQ(w.SetUpRefusal(), "");
  SceneCtrl->SceneMode = 2;
  EXPECT_EQ(w.SetUpRefusal(), "此地不宜摆摊");
}

TEST_F(StallInOut, TileMapsTestA280By140BandOfWalkCellsBelowTheCharacter) {
  W& w = Open(TStallEdition::First);
  // At (130, 160): columns (130 - 140) div 16 = 0 to 270 div 16 = 16, rows
  // 10 to 300 div 16 = 18.
  Own().PlaceAt(130, 160, 4);
  struct Case {
    int32_t column, row;
    bool refused;
  } cases[] = {{0, 10, true}, {16, 18, true}, {17, 12, false}, {5, 9, false}, {5, 19, false}, {8, 14, true}};
  for (const Case& c : cases) {
    std::vector<uint8_t> cells(100 * 100, 0);
    cells[static_cast<size_t>(c.row * 100 + c.column)] = 1;
    Zil_Draw->SetWalkGrid(100, 100, cells);
    EXPECT_EQ(w.FreeSpotRefusal(), c.refused ? "这个地方太小了" : "") << c.column << "," << c.row;
  }
  // Past the map's edge counts as blocked: (100 - 140) div 16 = -2.
  Zil_Draw->SetWalkGrid(100, 100, std::vector<uint8_t>(100 * 100, 0));
  Own().PlaceAt(100, 160, 4);
  EXPECT_EQ(w.FreeSpotRefusal(), "这个地方太小了");
}

TEST_F(StallInOut, SceneMapsTestTheEditionsBandOfTwentyPixelCells) {
  W& first = Open(TStallEdition::First);
  W& second = Open(TStallEdition::Second);
  SceneCtrl->SceneMode = 1;
  Own().PlaceAt(300, 200, 4);
  // First edition: columns 175 div 20 = 8 to 425 div 20 = 21, rows 10 to 17.
  // Second edition: columns 8 to 440 div 20 = 22, rows 10 to 340 div 20 = 17.
  struct Case {
    int32_t column, row;
    bool firstRefused, secondRefused;
  } cases[] = {{7, 12, false, false}, {8, 12, true, true},   {21, 17, true, true},
               {22, 12, false, true}, {12, 18, false, false}, {12, 9, false, false}};
  for (const Case& c : cases) {
    std::vector<uint8_t> cells(50 * 50, 0);
    cells[static_cast<size_t>(c.row * 50 + c.column)] = 1;
    SceneHandle->SetBlockGrid(50, 50, cells);
    EXPECT_EQ(first.FreeSpotRefusal(), c.firstRefused ? "这个地方太小了" : "") << c.column << "," << c.row;
    EXPECT_EQ(second.FreeSpotRefusal(), c.secondRefused ? "这个地方太小了" : "") << c.column << "," << c.row;
  }
  SceneHandle->SetBlockGrid(50, 50, std::vector<uint8_t>(50 * 50, 0));
  SceneCtrl->MapNumber = 2465;
  EXPECT_EQ(first.FreeSpotRefusal(), "此地不宜摆摊");
  EXPECT_EQ(second.FreeSpotRefusal(), "") << "the second edition sets up on map 2465";
}

TEST_F(StallInOut, FirstEditionSetUpStopsTheCharacterSendsAndCloses) {
  Place(0, kSword, 0, 1, 0, 0, 10);
  W& w = Open(TStallEdition::First);
  Own().WalkTo(600, 400);
  w.LabelAction(W::kSetUpLabel);
  EXPECT_EQ(TakeRequests(), Requests{One("[A0 18]")});
  EXPECT_EQ(StallInOutItemForm, nullptr);
  EXPECT_NE(Own().State, Tqo_Man::kWalking);
  Frame();
  TN_StallInOutItemForm& again = TN_StallInOutItemForm::OpenInstance();
  again.LabelAction(W::kTakeDownLabel);
  EXPECT_EQ(TakeNotices(), Notices{"还没摆摊子"});
  SetUpStall(true);
  again.LabelAction(W::kTakeDownLabel);
  EXPECT_EQ(TakeRequests(), Requests{One("[A0 19]")});
  EXPECT_EQ(StallInOutItemForm, nullptr);
  Frame();
}

TEST_F(StallInOut, SecondEditionSetUpOpensTheCarpetChoiceAndSendsNothing) {
  Place(0, kSword, 0, 1, 0, 0, 10);
  W& w = Open(TStallEdition::Second);
  w.LabelAction(W::kSetUpLabel);
  EXPECT_TRUE(TakeRequests().empty());
  ASSERT_NE(Rov_FaceOffForm2, nullptr);
  EXPECT_TRUE(Rov_FaceOffForm2->Visible);
  EXPECT_EQ(Rov_FaceOffForm2->Carpet, 1);
  EXPECT_EQ(Rov_FaceOffForm2->Style, 1);
  EXPECT_EQ(F_StallInOutItemForm, nullptr);
  Frame();
}

// --- The second edition's term -------------------------------------------------------------

TEST_F(StallInOut, WithoutTermTheLabelsAnswerExpiredButTheWithdrawalCaptionOpensItsWindowOnce) {
  Place(0, kSword, 0, 1, 0, 0, 10);
  Carry(2, kSword);
  W& w = Open(TStallEdition::Second);
  ControlForm->StallTermSeconds = 0;
  for (int32_t label : {0, 1, 2}) w.LabelAction(label);
  w.PutOne(Cell(w, 2, 0), 0, 1);
  w.TakeOne(0);
  EXPECT_EQ(TakeNotices(), Notices(5, "摊位期限已到期！"));
  EXPECT_EQ(F_SetItemPriceForm, nullptr);
  EXPECT_EQ(Rov_FaceOffForm2, nullptr);
  ClickAt(w, 40, 355);
  ASSERT_NE(InputEditForm_Money, nullptr);
  Trov_InputEditForm_Money* money = InputEditForm_Money;
  w.LabelAction(W::kWithdrawAction);
  EXPECT_EQ(InputEditForm_Money, money) << "a second press does nothing";
  EXPECT_TRUE(TakeRequests().empty());
  Trov_InputEditForm_Money::CloseInstance();
  Frame();
}

TEST_F(StallInOut, AnExpiredTermLeavesOnlyTheTakeDownWhichSendsAndClearsTheFlag) {
  Place(0, kSword, 0, 1);
  Carry(2, kSword);
  W& w = Open(TStallEdition::Second);
  ControlForm->StallTermExpired = 1;
  w.PutOne(Cell(w, 2, 0), 0, 1);
  w.AskTakeCount(0);
  EXPECT_TRUE(TakeNotices().empty()) << "nothing happens, no notice";
  EXPECT_FALSE(TextInputForm->Visible);
  ClickAt(w, 35, 305);  // label 0 does not answer
  EXPECT_TRUE(TakeNotices().empty());
  ClickAt(w, 185, 330);
  EXPECT_EQ(TakeRequests(), Requests{One("[A0 2E]")});
  EXPECT_EQ(ControlForm->StallTermExpired, 0);
  EXPECT_EQ(F_StallInOutItemForm, nullptr);
  Frame();
}

TEST_F(StallInOut, PaintingDrawsTheEditionsLabelsAndTheCashLine) {
  Place(0, kSword, 0, 1);
  ControlForm->StallCash = 1234;
  W& w = Open(TStallEdition::Second);
  MoveTo(w.Left + 35, w.Top + 355);
  EXPECT_GT(LitPixels(w.Left + 30, w.Top + 350, 62, 20), 0);
  EXPECT_GT(LitPixels(w.Left + 130, w.Top + 350, 120, 16), 0);
  const int lit = LitPixels(w.Left + 30, w.Top + 300, 100, 20);
  EXPECT_GT(lit, 0);
  ControlForm->StallTermExpired = 1;
  Frame();
  EXPECT_LT(LitPixels(w.Left + 30, w.Top + 300, 100, 20), lit) << "only the take-down label";
}

// --- Openers and closing -------------------------------------------------------------------

TEST_F(StallInOut, TheStallMarketClosesTheFirstEditionsWindowsNotTheSeconds) {
  Open(TStallEdition::First);
  Open(TStallEdition::Second);
  TStallTradeForm::OpenInstance(TStallEdition::First);
  CloseFirstEditionStallWindows();
  Frame();
  EXPECT_EQ(StallInOutItemForm, nullptr);
  EXPECT_EQ(StallTradeForm, nullptr);
  EXPECT_NE(F_StallInOutItemForm, nullptr);
}

TEST_F(StallInOut, ShowingAgainKeepsTheBagCopy) {
  Carry(2, kSword);
  Carry(2, kSword);
  W& w = Open(TStallEdition::First);
  w.PutOne(Cell(w, 2, 0), 0, 1);
  EXPECT_EQ(GridCount(w, kSword), 1);
  W& again = Open(TStallEdition::First);
  EXPECT_EQ(&again, &w);
  EXPECT_EQ(GridCount(w, kSword), 1) << "the copy was made when the window was";
}

}  // namespace stall_in_out_test
