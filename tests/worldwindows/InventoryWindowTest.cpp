// The inventory window: its layouts, tabs and remembered rows, the drops of
// its slots, the blocking codes, the shortcut placement and the slots'
// card, link, token and click behaviour.
#include <gtest/gtest.h>

#include <cstring>

#include "WindowWorlds.h"
#include "battle/model/TVH_Fight.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "support/ScreenInput.h"
#include "support/WindowFrame.h"
#include "testkit/FontWriter.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemImage.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/travel/Trov_ShowMap.h"
#include "windows/controlbar/Tqo_ShortCutImage.h"
#include "world/children/TDru_ChildManager.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/characters/Tqo_Horse.h"
#include "world/characters/Tqo_Man.h"

namespace {

constexpr uint16_t kBelt = Tqo_ItemForm::kBeltBagItem;  // bag 3
constexpr uint16_t kHelmet = 12801;                     // bag 1, place 1
constexpr uint16_t kPill = 30801;                       // bag 3
constexpr uint16_t kSword = 18801;                      // bag 2, place 6

class InventoryWindow : public window_test::GroundWindowWorld {
 protected:
  InventoryWindow() {
    Item({kBelt, 20, 0, 100, 1});
    Item({kHelmet, 5, 1, 100, 1});
    Item({kPill, 20, 0, 100, 1});
    Item({kSword, 12, 6, 100, 1});
    Item({15903, 12, 6, 100, 1});
    Item({23045, 12, 0, 100, 1});
    SceneCtrl->MapNumber = 1000;
    SceneCtrl->SceneMode = 0;
    Own().MapNo = 1000;
    MenuHandler->AddWindow(ItemForm);
    ItemForm->SetVisible(true);
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out;
    for (size_t i = seen_; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    seen_ = NoteLog->SystemMessages.size();
    return out;
  }
  void Frame() { testing_support::WindowsFrame(frame_); }
  Tqo_ItemImage& Cell(int32_t tag) { return *ItemForm->Slots[static_cast<size_t>(tag)]; }
  // Fills ground items up to n.
  void GroundItems(int32_t n) {
    for (int32_t i = Items().Count; i < n; ++i) Items().AddItem(kPill, static_cast<int16_t>(i + 1), 100, 100, 1);
    ASSERT_EQ(Items().Count, n);
  }
  Tqo_PlainPic frame_{800, 600};
  size_t seen_ = 0;
};

TEST_F(InventoryWindow, TheBeltBagRaisesTheEquipmentAndShowsThePockets) {
  ItemForm->UpdateBagLayout();
  Frame();
  EXPECT_EQ(ItemForm->EquipSlots[0]->Top, 129);
  for (TDru_PocketImage* pocket : ItemForm->Pockets) EXPECT_TRUE(pocket->ZeroBounds());
  // Without the belt bag a drag onto a pocket does nothing.
  Hold(kPill);
  ItemForm->CurrentTab = 3;
  ItemForm->SlotDropped(&Cell(0), ItemForm->Pockets[2]);
  EXPECT_EQ(R().Storage[3].ItemId, 0);
  EXPECT_TRUE(Sent().empty());

  Hold(kBelt);
  ItemForm->UpdateBagLayout();
  Frame();
  EXPECT_EQ(ItemForm->LayoutPicture, "Nfrm004");
  EXPECT_EQ(ItemForm->EquipSlots[0]->Top, 129 - 35);
  EXPECT_EQ(ItemForm->Slots[5]->Top, 150 + 40);
  EXPECT_EQ(ItemForm->Tabs[0]->Top, 126);
  for (int32_t j = 0; j < Tqo_ItemForm::kPockets; ++j) {
    EXPECT_EQ(ItemForm->Pockets[static_cast<size_t>(j)]->Left, 119 + 40 * j);
    EXPECT_EQ(ItemForm->Pockets[static_cast<size_t>(j)]->Top, 335);
  }
  ItemForm->SlotDropped(&Cell(0), ItemForm->Pockets[2]);
  EXPECT_FALSE(Sent().empty()) << "the pill goes into pocket 2";
}

TEST_F(InventoryWindow, EachBagKeepsItsRowAndTheFenceMapsFallBackToTabOne) {
  for (int32_t i = 0; i < 20; ++i) Hold(kPill, static_cast<int16_t>(i + 1));
  for (int32_t i = 0; i < 6; ++i) Hold(kHelmet, static_cast<int16_t>(i + 1));
  ItemForm->RefreshScrollRange();
  EXPECT_EQ(ItemForm->LastFirstRow[3], 3);
  EXPECT_EQ(ItemForm->LastFirstRow[1], 1);
  ItemForm->Tag = 3;
  ItemForm->TabClicked();
  ItemForm->ScrollBar->SetPosition(2);
  EXPECT_EQ(ItemForm->FirstRow[3], 2);
  ItemForm->Tag = 1;
  ItemForm->TabClicked();
  EXPECT_EQ(ItemForm->ScrollBar->Position(), 0);
  ItemForm->Tag = 3;
  ItemForm->TabClicked();
  EXPECT_EQ(ItemForm->FirstRow[3], 2) << "the row survives the tab change";
  EXPECT_EQ(ItemForm->ScrollBar->Position(), 2);
  EXPECT_TRUE(ItemForm->Tabs[2]->Selected);
  EXPECT_FALSE(ItemForm->Tabs[0]->Selected);

  SceneCtrl->MapNumber = 1751;
  Frame();
  EXPECT_EQ(ItemForm->CurrentTab, 1);
}

TEST_F(InventoryWindow, DropsOnCharactersLabelsAndTheWindowDoNothing) {
  Hold(kPill);
  ItemForm->CurrentTab = 3;
  Tqo_Label label;
  for (Tqo_GrBasic* target : {static_cast<Tqo_GrBasic*>(&label), static_cast<Tqo_GrBasic*>(ItemForm)})
    ItemForm->SlotDropped(&Cell(0), target);
  // The pill dragged out of the window onto the own character, shown left
  // of the window. Its figure has no picture in this world, so the hover a
  // drawn frame would find is set by hand.
  Frame();
  MapCtrl->ViewLeft = Own().X() - 100;
  MapCtrl->ViewTop = Own().Y() - 300;
  testing_support::PressAt(testing_support::CentreOf(Cell(0)).X, testing_support::CentreOf(Cell(0)).Y);
  ASSERT_EQ(MenuHandler->DragSource, &Cell(0));
  testing_support::MoveMouseTo(100, 300);
  ASSERT_EQ(MenuHandler->HoveredWidget(), nullptr) << "no window there";
  MenuHandler->HoverObject = &Own();
  testing_support::ReleaseAt(100, 300);
  MenuHandler->HoverObject = nullptr;
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(R().Bags[3].Slots[0].State, 0);
}

TEST_F(InventoryWindow, TheGroundDropRulesApplyInOrder) {
  Hold(kPill);
  ItemForm->CurrentTab = 3;
  const auto drop = [this] { ItemForm->SlotDropped(&Cell(0), nullptr); };
  StartBattle();
  drop();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(TakeNotices().empty()) << "a battle drops nothing silently";
  FreeGlobal(&VH_Fight);

  Own().MapNo = 1802;
  drop();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"被关在监狱内的玩家，请维护狱中环境清洁，谢谢合作"});
  Own().MapNo = 1000;
  Own().AboardBoat = 1;
  drop();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"为维护公共卫生，请勿在船上乱丢东西"});
  Own().AboardBoat = 0;
  EXPECT_TRUE(Sent().empty());
  GroundItems(698);
  drop();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 13);
  GroundItems(699);
  Hold(kPill, 2);
  ItemForm->SlotDropped(&Cell(1), nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"地上物太多，暂时无法丢弃"});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(InventoryWindow, TheGiftTokenOfBagTwoAndTheSixthDropInASecondAreIgnored) {
  Hold(23045);
  ItemForm->CurrentTab = 2;
  ItemForm->SlotDropped(&Cell(0), nullptr);
  EXPECT_TRUE(Sent().empty());
  for (int32_t i = 0; i < 6; ++i) Hold(kPill, static_cast<int16_t>(i + 1));
  ItemForm->CurrentTab = 3;
  Advance(1001);
  for (int32_t i = 0; i < 6; ++i) ItemForm->SlotDropped(&Cell(i), nullptr);
  EXPECT_EQ(Sent().size(), 5u);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(InventoryWindow, GroundRoomFollowsTheSceneMode) {
  struct Case {
    uint8_t mode;
    uint16_t map;
    int32_t lying;
    bool room;
  } cases[] = {{0, 1000, 698, true}, {0, 1000, 699, false}, {1, 1200, 358, true}, {1, 1200, 359, false},
               {1, 1201, 78, true},  {1, 1201, 79, false},  {2, 1201, 900, true}};
  for (const Case& c : cases) {
    SceneCtrl->SceneMode = c.mode;
    SceneCtrl->MapNumber = c.map;
    Items().Count = c.lying;
    EXPECT_EQ(ItemForm->GroundItemRoomFor(1), c.room) << int(c.mode) << " " << c.map << " " << c.lying;
  }
  Items().Count = 0;
}

TEST_F(InventoryWindow, ActionBlockCodesTakeTheFirstMatch) {
  EXPECT_EQ(ItemForm->ActionBlockCode(1), 0);
  EXPECT_EQ(ItemForm->ActionBlockCode(2), 0);
  CreateGlobal(StageLifetime(), Dru_ChildManager, "Dru_ChildManager");
  TDru_ChildMan child;
  Dru_ChildManager->OwnChild = &child;
  Own().Horse = std::make_unique<Tqo_Horse>(&Own());
  EXPECT_EQ(ItemForm->ActionBlockCode(2), 1) << "the child before the led horse";
  Dru_ChildManager->OwnChild = nullptr;
  EXPECT_EQ(ItemForm->ActionBlockCode(2), 2);
  Own().Horse.reset();
  R().BoatId = 5;
  EXPECT_EQ(ItemForm->ActionBlockCode(1), 3);
  Own().Riding = 1;
  SceneCtrl->SceneMode = 3;
  EXPECT_EQ(ItemForm->ActionBlockCode(1), 1);
  EXPECT_EQ(ItemForm->ActionBlockCode(3), 0);
  Own().Riding = 0;
  R().BoatId = 0;
  EXPECT_EQ(ItemForm->ActionBlockCode(1), 4);
}

TEST_F(InventoryWindow, ShortcutPlacementStopsAtTheMaximumAndKeepsThePageShown) {
  for (int32_t i = 0; i < 12; ++i) Hold(kPill, static_cast<int16_t>(i + 1));
  GameSet->ShortcutPage = 3;
  ItemForm->SelectedItemId = kPill;
  ItemForm->SelectedMaxCount = 10;
  ItemForm->PutItemsOnShortcuts(true, 50);
  EXPECT_EQ(GameSet->ShortcutPage, 3);
  int32_t onBar = 0;
  for (int32_t i = 0; i < R().Bags[3].Length; ++i) onBar += R().Bags[3].Slots[static_cast<size_t>(i)].State == 20;
  EXPECT_EQ(onBar, 10);
  ItemForm->PutItemsOnShortcuts(false, 5);
  ItemForm->PutItemsOnShortcuts(true, 0);
  EXPECT_EQ(GameSet->ShortcutPage, 3);
}

TEST_F(InventoryWindow, TheCardOpensOncePerHoverAfterFourHundredMilliseconds) {
  CreateGlobal(StageLifetime(), ItemInfoForm, "ItemInfoForm");
  Hold(kPill);
  ItemForm->CurrentTab = 3;
  Frame();
  Tqo_ItemImage& cell = Cell(0);
  // The mouse moved onto a cell; the next frame tells the cell.
  const auto hover = [&](Tqo_ItemImage& over) {
    const TPoint at = testing_support::CentreOf(over);
    testing_support::MoveMouseTo(at.X, at.Y);
    EXPECT_EQ(MenuHandler->HoveredWidget(), &over);
    Frame();
  };
  hover(cell);
  Advance(400);
  Frame();
  EXPECT_EQ(ItemInfoForm->ItemNumber, 0) << "400 ms is not yet enough";
  Advance(1);
  Frame();
  EXPECT_EQ(ItemInfoForm->ItemNumber, kPill);
  ItemInfoForm->ItemNumber = 0;
  Advance(1000);
  Frame();
  EXPECT_EQ(ItemInfoForm->ItemNumber, 0) << "once per hover";
  hover(Cell(1));  // off the cell onto its empty neighbour, and back
  hover(cell);
  Advance(401);
  Frame();
  EXPECT_EQ(ItemInfoForm->ItemNumber, kPill);
}

TEST_F(InventoryWindow, CtrlClickLinksAnItemIntoTheFocusedChatEditor) {
  Hold(15903);
  Hold(kSword, 9, 77);
  ItemForm->CurrentTab = 2;
  MenuHandler->SetFocus(ControlForm->ChatEditor);
  const auto ctrlClick = [](const Tqo_GrBasic& cell) {
    const TPoint at = testing_support::CentreOf(cell);
    testing_support::ClickAt(at.X, at.Y, platform::mbLeft, 4);
  };
  ctrlClick(Cell(0));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此类物品无法使用此功能"});
  EXPECT_TRUE(ControlForm->ChatEditor->ItemLinks.empty());
  ctrlClick(Cell(1));
  ASSERT_EQ(ControlForm->ChatEditor->ItemLinks.size(), 1u);
  EXPECT_EQ(ControlForm->ChatEditor->Text.substr(0, 6),
            std::string("\0\x71\x49\x09\x00\x4D", 6));
}

TEST_F(InventoryWindow, EquipmentSlotsTakeTheItemOffByRightOrDoubleClick) {
  for (auto click : {+[](Tqo_EquipImage& s) { testing_support::ClickCentreOf(s, platform::mbRight); },
                     +[](Tqo_EquipImage& s) { testing_support::DoubleClickCentreOf(s); }}) {
    R().Equipment[1] = {kHelmet, 1, 100, 0};
    click(*ItemForm->EquipSlots[0]);
    EXPECT_FALSE(Sent().empty());
    EXPECT_EQ(R().Equipment[1].ItemId, 0) << "taken off";
  }
}

TEST_F(InventoryWindow, TheActionMenuOpensOnceWithACutTitle) {
  Hold(kSword);
  ItemForm->CurrentTab = 2;
  ControlForm->SetVisible(true);
  Frame();
  testing_support::DoubleClickCentreOf(Cell(0));
  ASSERT_NE(Dru_Bonus, nullptr);
  EXPECT_EQ(Dru_Bonus->Mode, 4);
  EXPECT_EQ(Dru_Bonus->ItemName, "");
  EXPECT_EQ(Dru_Bonus->CountText, "1");
  EXPECT_EQ(ItemForm->SelectedItemId, kSword);
  EXPECT_EQ(ItemForm->LastDblClickedItem, kSword);
  Dru_Bonus->CountText.clear();
  testing_support::DoubleClickCentreOf(Cell(0));
  EXPECT_EQ(Dru_Bonus->CountText, "") << "a menu already open changes nothing";
  FreeGlobal(&Dru_Bonus);
  // A long name is cut on a character boundary to 67 bytes with the suffix.
  std::string name;
  for (int i = 0; i < 40; ++i) name += "剑";
  TItemRecord& r = Item({kSword, 12, 6, 100, 1});
  r.Bytes[TItemRecord::kName] = static_cast<uint8_t>(name.size());
  std::memcpy(r.Bytes + TItemRecord::kName + 1, name.data(), name.size());
  testing_support::DoubleClickCentreOf(Cell(0));
  ASSERT_NE(Dru_Bonus, nullptr);
  EXPECT_EQ(Dru_Bonus->ItemName, name.substr(0, 58)) << "29 whole characters";
  EXPECT_EQ(Dru_Bonus->DiscardPrompt, "请输入要丢弃「" + name.substr(0, 58) + "」物品的数量(1..1)");
}

TEST_F(InventoryWindow, TheGiftTokenArmsTheCursorOrAsksForTheSummonAndHides) {
  CreateGlobal(StageLifetime(), CommandForm, "CommandForm");
  Hold(23045, 0, 200);
  ItemForm->CurrentTab = 2;
  Frame();
  testing_support::ClickCentreOf(Cell(0));
  EXPECT_EQ(Cursor->Kind, 101);
  EXPECT_EQ(Cursor->PendingItem, 23045);
  EXPECT_TRUE(Cursor->ClickHandlerArmed());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请选择要赠与的对象"});
  MenuHandler->ProcessDeferred();
  EXPECT_FALSE(ItemForm->Visible);
  // The click on a character near the own one asks it [9B 33] + its id +
  // the token; one farther than the reach is not asked. Either way the
  // cursor is reset.
  Tqo_Man& near = *qo_Mans->ManAt(qo_Mans->AddMan(7001));
  near.SetX(1060), near.SetY(1080);  // 60^2 + 80^2 = 10000
  window_test::MapPressStage mapStage;
  // The press on the character's screen point reaches the map; its figure
  // has no picture in this world, so the hover a drawn frame would find is
  // set by hand.
  const auto pressOn = [&](Tqo_Man& man) {
    const TPoint at = testing_support::ScreenPointOfMap(man.X(), man.Y());
    testing_support::MoveMouseTo(at.X, at.Y);
    ASSERT_EQ(MenuHandler->HoveredWidget(), nullptr) << "no window there";
    MenuHandler->HoverObject = &man;
    window_test::MapPressStage::ClickAt(at);
  };
  Sent();
  pressOn(near);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9B\x33\x59\x1B\x00\x00\x05\x5A", 8)});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"询问讯息已送出，请耐心等候"});
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
  ItemForm->SetVisible(true);
  Frame();
  testing_support::ClickCentreOf(Cell(0));
  near.SetX(1100);  // 100^2 + 80^2 = 16400
  pressOn(near);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
  TakeNotices();
  MenuHandler->HoverObject = nullptr;
  MenuHandler->ProcessDeferred();
  Cursor->Reset();

  ItemForm->SetVisible(true);
  R().Bags[2].Slots[0].Extra = 7;
  Frame();
  testing_support::ClickCentreOf(Cell(0));
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9B\x35\x05\x5A\x07\x00\xC8", 7)});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"要求召唤询问讯息已送出"});
  MenuHandler->ProcessDeferred();
  EXPECT_FALSE(ItemForm->Visible);
}

TEST_F(InventoryWindow, OutOfRangeTagsDrawNothingAndIgnoreClicks) {
  R().Equipment[9] = {kHelmet, 1, 100, 0};
  // Children of the window, freed with it.
  auto* equip = new Tqo_EquipImage(ItemForm);
  equip->Tag = 10;
  auto* pocket = new TDru_PocketImage(ItemForm);
  pocket->Tag = 7;
  auto* cell = new Tqo_ItemImage(ItemForm);
  cell->Owner = ItemForm;
  cell->SlotIndex = 20;
  // Placed apart in the window, so that each takes its own presses.
  equip->SetBounds(4, 4, 20, 20);
  cell->SetBounds(30, 4, 20, 20);
  pocket->SetBounds(56, 4, 20, 20);
  Frame();
  // The presses land on the widgets themselves, not on the window around them.
  testing_support::MoveMouseTo(testing_support::CentreOf(*equip).X, testing_support::CentreOf(*equip).Y);
  ASSERT_EQ(MenuHandler->HoveredWidget(), equip);
  testing_support::ClickCentreOf(*equip, platform::mbRight);
  testing_support::DoubleClickCentreOf(*equip);
  testing_support::DoubleClickCentreOf(*pocket);
  testing_support::MoveMouseTo(testing_support::CentreOf(*cell).X, testing_support::CentreOf(*cell).Y);
  ASSERT_EQ(MenuHandler->HoveredWidget(), cell);
  testing_support::ClickCentreOf(*cell);
  EXPECT_TRUE(equip->Empty);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Tqo_ItemImage::ReadSlotItem(*cell), (std::array<uint8_t, 6>{}));
}

}  // namespace

namespace {

TEST_F(InventoryWindow, EquipmentAndPocketsComeOffOnlyOntoAnEmptyCell) {
  Hold(kPill);
  ItemForm->CurrentTab = 3;
  Frame();
  R().Equipment[1] = {kHelmet, 1, 100, 0};
  R().Storage[1] = {kSword, 1, 100, 0, 0};
  ItemForm->EquipSlotDropped(ItemForm->EquipSlots[0], &Cell(0));
  ItemForm->PocketSlotDropped(ItemForm->Pockets[0], &Cell(0));
  ItemForm->EquipSlotDropped(ItemForm->EquipSlots[0], ItemForm->EquipSlots[1]);
  EXPECT_EQ(R().Equipment[1].ItemId, kHelmet) << "a filled cell or another slot takes nothing";
  EXPECT_TRUE(Sent().empty());
  ItemForm->EquipSlotDropped(ItemForm->EquipSlots[0], &Cell(1));
  EXPECT_EQ(R().Equipment[1].ItemId, 0);
  EXPECT_FALSE(Sent().empty());
}

TEST_F(InventoryWindow, TheHundredPocketBagButtonNeedsTheBagAndAnOrdinaryScene) {
  ItemForm->SetVisible(true);
  EXPECT_FALSE(ItemForm->BagButton->Visible);
  Item({Tqo_ItemForm::kHundredPocketBag, 20, 0, 100, 1});
  Hold(Tqo_ItemForm::kHundredPocketBag);
  ItemForm->SetVisible(true);
  EXPECT_TRUE(ItemForm->BagButton->Visible);
  SceneCtrl->MapNumber = 1744;
  ItemForm->OpenHundredPocketBag();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"特殊场景不能使用此物品"});
  MenuHandler->ProcessDeferred();
  EXPECT_TRUE(ItemForm->Visible);
  ItemForm->BagButton->OnMouseEnter(ItemForm->BagButton);
  EXPECT_TRUE(ItemForm->BagHint);
  Frame();
  ItemForm->BagButton->OnMouseLeave(ItemForm->BagButton);
  EXPECT_FALSE(ItemForm->BagHint);
}

TEST_F(InventoryWindow, ADropOnAShortcutSlotAsksTheShortcutRule) {
  Item({30900, 44, 0, 100, 1});
  Hold(30900);
  Hold(kPill);
  ItemForm->CurrentTab = 3;
  ItemForm->SlotDropped(&Cell(0), ControlForm->ShortcutSlots[2]);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此物品不能放置快捷列上"});
  EXPECT_EQ(R().Shortcuts[2].ItemId, 0);
  ItemForm->SlotDropped(&Cell(1), ControlForm->ShortcutSlots[2]);
  EXPECT_EQ(R().Shortcuts[2].ItemId, kPill);
}

TEST_F(InventoryWindow, ACtrlClickOnATokenLinksItAndStillAsksForTheSummon) {
  Hold(23045, 7, 200);
  ItemForm->CurrentTab = 2;
  MenuHandler->SetFocus(ControlForm->ChatEditor);
  Frame();
  const TPoint at = testing_support::CentreOf(Cell(0));
  testing_support::ClickAt(at.X, at.Y, platform::mbLeft, 4);
  ASSERT_EQ(ControlForm->ChatEditor->ItemLinks.size(), 1u);
  EXPECT_EQ(ControlForm->ChatEditor->Text.substr(0, 6), std::string("\0\x05\x5A\x07\x00\xC8", 6));
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9B\x35\x05\x5A\x07\x00\xC8", 7)});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"要求召唤询问讯息已送出"});
  MenuHandler->ProcessDeferred();
  EXPECT_FALSE(ItemForm->Visible);
}

TEST_F(InventoryWindow, AnEquippedTokenAsksForTheSummonOnlyWithATarget) {
  Item({23046, 12, 0, 100, 1});
  struct TCase {
    uint16_t extra;
    uint8_t key;
    bool asks;
  };
  for (const TCase c : {TCase{7, 0, true}, TCase{0, 1, true}, TCase{0, 0, false}, TCase{0, 200, false}}) {
    ItemForm->SetVisible(true);
    R().Equipment[8] = {23046, c.extra, c.key, 0};
    Frame();
    testing_support::ClickCentreOf(*ItemForm->EquipSlots[6]);  // place 8
    const std::vector<std::string> sent = Sent();
    const std::vector<std::string> notices = TakeNotices();
    MenuHandler->ProcessDeferred();
    if (c.asks) {
      const std::string request = std::string("\x9B\x35\x06\x5A", 4) + static_cast<char>(c.extra) + '\0' +
                                  static_cast<char>(c.key);
      EXPECT_EQ(sent, std::vector<std::string>{request}) << c.extra << " " << int{c.key};
      EXPECT_EQ(notices, std::vector<std::string>{"要求召唤询问讯息已送出"});
      EXPECT_FALSE(ItemForm->Visible);
    } else {
      EXPECT_TRUE(sent.empty()) << int{c.key};
      EXPECT_EQ(notices, std::vector<std::string>{"尚未指定召唤对象"});
      EXPECT_TRUE(ItemForm->Visible);
    }
  }
}

TEST_F(InventoryWindow, TheMapItemOpensTheMazeMapAndHidesTheInventory) {
  CreateGlobalWindow(rov_ShowMap, "rov_ShowMap", false);
  Item({41004, 12, 0, 100, 1});
  Hold(41004);
  ItemForm->CurrentTab = 2;
  Frame();
  testing_support::ClickCentreOf(Cell(0));
  EXPECT_EQ(MenuHandler->MazeMapOpen, 1);
  EXPECT_TRUE(rov_ShowMap->Visible);
  MenuHandler->ProcessDeferred();
  EXPECT_FALSE(ItemForm->Visible);
}

// An empty equipment slot names its place while the pointer is over it:
// the name is drawn in white on red cells.
class InventorySlotNames : public InventoryWindow {
 protected:
  InventorySlotNames() {
    testkit::BitmapFontWriter fonts;
    fonts.SetDots([](testkit::GlyphKind, int number, int x, int y) { return (x * 5 + y * 3 + number) % 4 == 0; });
    EXPECT_TRUE(fonts.Write(dir.File("s.fnt"), dir.File("l.fnt")));
    EXPECT_TRUE(LoadChineseFonts(dir.File("s.fnt"), dir.File("l.fnt")));
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 64, 64, 64, 64);
  }
  // The red background pixels inside the 40 x 40 square of a slot.
  int32_t RedIn(const Tqo_GrBasic& slot) const {
    const TPoint origin = slot.Parent ? slot.Parent->GetClientOrigin() : TPoint{0, 0};
    int32_t n = 0;
    for (int32_t y = origin.Y + slot.Top; y < origin.Y + slot.Top + 40; ++y)
      for (int32_t x = origin.X + slot.Left; x < origin.X + slot.Left + 40; ++x) n += frame_.Pixel(x, y) == 0xF800;
    return n;
  }
};

TEST_F(InventorySlotNames, AnEmptyEquipmentSlotShowsItsNameOnlyUnderThePointer) {
  Tqo_EquipImage& helmet = *ItemForm->EquipSlots[0];
  Tqo_EquipImage& boots = *ItemForm->EquipSlots[7];  // place 9
  const TPoint at = testing_support::CentreOf(helmet);
  testing_support::MoveMouseTo(at.X, at.Y);
  Frame();
  EXPECT_GT(RedIn(helmet), 0) << "头盔 under the pointer";
  EXPECT_EQ(RedIn(boots), 0) << "the other empty slot shows nothing";
  R().Equipment[1] = {kHelmet, 1, 100, 0};
  Frame();
  EXPECT_EQ(RedIn(helmet), 0) << "a filled slot shows its item instead";
  R().Equipment[1] = {};
  const TPoint next = testing_support::CentreOf(boots);
  testing_support::MoveMouseTo(next.X, next.Y);
  Frame();
  EXPECT_EQ(RedIn(helmet), 0) << "the pointer has left";
  EXPECT_GT(RedIn(boots), 0) << "靴子 under the pointer";
}

}  // namespace
