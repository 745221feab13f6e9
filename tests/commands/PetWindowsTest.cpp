// The pet windows: the pet slot's kinds, the pet shop, the pet status
// window, the growth points window and the boarding list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/GameTickMs.h"
#include "platform/Input.h"
#include "core/Lifetime.h"
#include "support/TextInputSteps.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/ScreenInput.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/pets/Tmek_PetSkillForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/pets/Trov_PetBankForm.h"
#include "windows/pets/Tux_PetForm.h"
#include "windows/pets/Tux_PetListForm.h"
#include "windows/pets/Tux_PetPointForm.h"
#include "windows/pets/Tux_PetStoreForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"
#include "world/pets/Tux_PetStore.h"

namespace {

using command_test::CommandWorld;

constexpr uint16_t kFirstFood = 54001;

class PetWindows : public CommandWorld {
 protected:
  PetWindows() {
    std::string file = testkit::ItemFileHeader();
    for (uint16_t pet : Tux_PetStoreForm::kShopPets) file += testkit::ItemFileRecord(pet, "pet", 0, 1000 + pet - 52000);
    for (uint16_t food = kFirstFood; food <= 54017; ++food) file += testkit::ItemFileRecord(food, "food", 20);
    file += testkit::ItemFileRecord(30001, "stone", 20);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
  }

  // A current pet of the kind following the own character.
  void GivePet(int32_t kind, const std::string& name = "Qbao") {
    Role->Pets[1].Carried = 1;
    Role->CurrentPet = 1;
    Role->SetPetKind(kind);
    Role->SetPetName(name);
    Role->SetPetMoodValue(80);
  }

  // Foods (or other items) in bag 3 from slot 0 on.
  void FillBag3(const std::vector<uint16_t>& items) {
    Tqo_Role::TBag& bag = Role->Bags[3];
    for (size_t i = 0; i < items.size(); ++i) bag.Slots[i] = {items[i], 7, 3, 1, 0, 99};
    bag.Length = static_cast<int32_t>(items.size());
  }

  Tux_PetForm& Status() {
    if (!PetForm) CreateGlobalWindow(PetForm, "PetForm", true);
    PetForm->Show();
    return *PetForm;
  }

  Tux_PetStoreForm& Shop() {
    OpenPetStore();
    return *PetStoreForm;
  }
};

// --- The pet shop ----------------------------------------------------------------------------

TEST_F(PetWindows, TheShopListsFourteenPetsAndScrollsAtMostTwoRows) {
  Role->Money = 4321;
  Tux_PetStoreForm& shop = Shop();
  EXPECT_EQ(shop.CashLabel->Caption, "4321");
  EXPECT_EQ(shop.PriceLabel->Caption, "");
  EXPECT_EQ(PetStore->Count, 14);
  EXPECT_EQ(PetStore->Entry(6).ItemNumber, 52011);
  EXPECT_EQ(PetStore->Entry(6).Price, 1011);
  EXPECT_EQ(shop.RowCount, 6);
  shop.ScrollUp();  // at the top: nothing
  EXPECT_EQ(shop.TopRow, 0);
  EXPECT_EQ(shop.Thumb->Top, Tux_PetStoreForm::kThumbMin);
  for (int i = 0; i < 3; ++i) shop.ScrollDown();  // the third changes nothing
  EXPECT_EQ(shop.TopRow, 2);
  EXPECT_EQ(shop.Thumb->Top, Tux_PetStoreForm::kThumbMax);
  shop.Thumb->Top = 205;
  shop.ThumbMoved();
  EXPECT_EQ(shop.TopRow, 1);
  shop.PlaceThumb();
  EXPECT_EQ(shop.Thumb->Top, 205);
  EXPECT_TRUE(shop.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &shop);
}

TEST_F(PetWindows, BuyingSendsThePetNumberOfTheChosenPosition) {
  struct Case {
    int32_t index;
    const char* request;
  } cases[] = {{6, "[97 07 01 0B]"}, {4, "[97 07 01 06]"}, {11, "[97 07 01 11]"}, {3, "[97 07 01 04]"}, {0, "[97 07 01 01]"}};
  for (const Case& c : cases) {
    Tux_PetStoreForm& shop = Shop();
    shop.SelectSlot(c.index);
    EXPECT_EQ(shop.Choice, c.index + 1);
    shop.Buy();
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request(c.request)}) << c.index;
    Frame();
    EXPECT_FALSE(shop.Visible);
  }
}

TEST_F(PetWindows, BuyingWithoutAChoiceSendsNothingAndCloses) {
  Tux_PetStoreForm& shop = Shop();
  shop.Buy();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();
  EXPECT_FALSE(shop.Visible);
}

TEST_F(PetWindows, APressPastTheLastPetIsIgnored) {
  Tux_PetStoreForm& shop = Shop();
  shop.SelectSlot(2);
  for (int i = 0; i < 2; ++i) shop.ScrollDown();
  shop.PetSlotPressed(*shop.Slots[19]);  // list position 30 of 14
  EXPECT_EQ(shop.Choice, 3);
  EXPECT_EQ(shop.Price, 1003);
  shop.PetSlotPressed(*shop.Slots[0]);  // list position 11
  EXPECT_EQ(shop.Choice, 11);
}

TEST_F(PetWindows, ThePreviewStepsThroughItsFramesAndStopsWithTheChoice) {
  Tux_PetStoreForm& shop = Shop();
  shop.SelectSlot(2);  // 52003: look 20500
  EXPECT_EQ(shop.PreviewLook, 20500);
  EXPECT_EQ(Tux_PetStoreForm::PreviewOffset(20500).X, 0);
  EXPECT_EQ(Tux_PetStoreForm::PreviewOffset(20508).Y, -26);
  std::vector<int> frames;
  for (int i = 0; i < 9; ++i) {
    Wait(150);
    Frame();
    frames.push_back(shop.Frame);  // 150 ms is not more than the interval
    Wait(1);
    Frame();
    frames.push_back(shop.Frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 0, 0, 1}));
  shop.ClearChoice();
  EXPECT_EQ(shop.Choice, 0);
  Wait(500);
  Frame();
  EXPECT_EQ(shop.Frame, 1);
  EXPECT_TRUE(shop.Visible);
}

TEST_F(PetWindows, TheStoreListStopsAtOneHundredEntries) {
  Tux_PetStore store;
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(store.Add(52001, 0, i, 0));
  EXPECT_FALSE(store.Add(52002, 0, 5, 0));
  EXPECT_EQ(store.Count, 100);
  EXPECT_EQ(store.Entry(100).ItemNumber, 0);
  EXPECT_NE(logs_.ErrorText().find("100 pets"), std::string::npos);
}

// --- The pet slot ----------------------------------------------------------------------------

// A window with one slot of a kind over a list of its own.
class TSlotWindow : public Tqo_Form, public TPetSlotOwner {
 public:
  explicit TSlotWindow(uint8_t kind) {
    SetBounds(100, 100, 200, 200);
    Slot = new Tux_PetItemImage(this, kind, 0, 0);
    Slot->SetBounds(10, 10, 36, 36);
  }
  TPetSlotEntry PetSlotEntry(const Tux_PetItemImage&) const override { return Entry; }
  void PetSlotRightPressed(Tux_PetItemImage&) override { ++RightPresses; }
  void Paint(const TPaintContext& ctx) override { PaintWindow(ctx); }
  Tux_PetItemImage* Slot = nullptr;
  TPetSlotEntry Entry;
  int RightPresses = 0;
};
TSlotWindow* SlotWindow = nullptr;

class PetSlots : public PetWindows {
 protected:
  ~PetSlots() override { FreeGlobal(&SlotWindow); }
  TSlotWindow& Window(uint8_t kind, TPetSlotEntry entry) {
    FreeGlobal(&SlotWindow);
    CreateGlobalWindow(SlotWindow, "SlotWindow", true, kind);
    SlotWindow->Entry = entry;
    return *SlotWindow;
  }
  // Rests the pointer on the slot for `ms` of game clock; whether the card
  // opened.
  bool CardAfter(int64_t ms) {
    MoveTo(115, 115);
    Frame();
    Wait(ms);
    Frame();
    return MenuHandler->Popup == ItemInfoForm;
  }
};

TEST_F(PetSlots, TheCardShowsOnceAfterMoreThan400MsAndClosesWhenThePointerLeaves) {
  TSlotWindow& w = Window(1, {54001, 7, 3, 99});
  EXPECT_FALSE(CardAfter(400));
  Wait(1);
  Frame();
  EXPECT_EQ(MenuHandler->Popup, ItemInfoForm);
  EXPECT_EQ(ItemInfoForm->ItemNumber, 54001);
  // The slot hands its entry's value to the card as the price.
  EXPECT_EQ(ItemInfoForm->Line(Tqo_ItemInfoForm::kPrice)->Caption, "价格 99 两");
  EXPECT_FALSE(w.Slot->Hovering);
  MenuHandler->SetPopup(nullptr);
  Wait(1000);
  Frame();
  EXPECT_EQ(MenuHandler->Popup, nullptr);  // once per rest
  EXPECT_TRUE(CardAfter(0) == false);
  MoveTo(5, 5);
  Frame();
  MoveTo(115, 115);
  Frame();
  Wait(401);
  Frame();
  EXPECT_EQ(MenuHandler->Popup, ItemInfoForm);  // resting again starts anew
  MoveTo(5, 5);
  Frame();
  EXPECT_EQ(MenuHandler->Popup, nullptr);
}

TEST_F(PetSlots, AKindTwoSlotLeavesPetItemsBlank) {
  Window(2, {52003, 0, 0, 5});
  EXPECT_FALSE(CardAfter(401));
  Window(2, {54001, 0, 0, 5});
  EXPECT_TRUE(CardAfter(401));
}

TEST_F(PetSlots, AKindThreeSlotShowsOnlyOfferedBagItems) {
  FillBag3({kFirstFood, kFirstFood});
  Role->Bags[3].Slots[1].State = Tqo_Role::kAuction;
  TSlotWindow& held = Window(3, {kFirstFood, 7, 3, 0, 3, 1});
  Frame();
  EXPECT_TRUE(held.Slot->Empty);
  testing_support::PressAt(115, 115);
  EXPECT_FALSE(held.Slot->Dragging);
  EXPECT_FALSE(CardAfter(401));
  TSlotWindow& free = Window(3, {kFirstFood, 7, 3, 0, 3, 0});
  Frame();
  EXPECT_FALSE(free.Slot->Empty);
  EXPECT_EQ(free.Slot->PictureValue, kFirstFood);
  testing_support::PressAt(115, 115);
  EXPECT_TRUE(free.Slot->Dragging);
}

TEST_F(PetSlots, ARightPressReleasesTheModalStateForEveryKind) {
  for (uint8_t kind = 0; kind < Tux_PetItemImage::kKinds; ++kind) {
    TSlotWindow& w = Window(kind, {kFirstFood, 0, 0, 0});
    MenuHandler->SetModal(true, &w);
    testing_support::PressAt(115, 115, platform::mbRight);
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr) << int(kind);
    EXPECT_EQ(w.RightPresses, kind == 1 || kind == 2 ? 1 : 0) << int(kind);
  }
}

// --- The pet status window ---------------------------------------------------------------------

TEST_F(PetWindows, FoodsFeedThePetsTheySuit) {
  GivePet(52009);
  FillBag3({54010, 54009, 54002, 54003, 54001, 30001});
  Tux_PetForm& w = Status();
  EXPECT_EQ(w.FeedCount, 5);
  struct Case {
    int32_t index;
    std::vector<std::string> requests;
    std::vector<std::string> notices;
  } cases[] = {{0, {Request("[97 0E]")}, {}},
               {1, {Request("[97 0F] + uint16 54009")}, {}},
               {2, {Request("[97 0D] + uint16 54002")}, {}},
               {3, {}, {"你喂错饲料啦...."}},
               {4, {Request("[97 0D] + uint16 54001")}, {}},
               {5, {}, {}},  // an empty entry
               {349, {}, {}}};
  for (const Case& c : cases) {
    w.FeedFromSlot(c.index);
    EXPECT_EQ(TakeRequests(), c.requests) << c.index;
    EXPECT_EQ(TakeNotices(), c.notices) << c.index;
  }
  testing_support::PressCentreOf(*w.Slots[0], platform::mbRight);  // the slot at entry 0
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 0E]")});
  testing_support::PressCentreOf(*w.Slots[11], platform::mbRight);  // an empty slot
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PetWindows, TheFeedListWalksBagThreeToItsMarkAndRowsFollowTheCount) {
  GivePet(52001);
  struct Case {
    size_t foods;
    int32_t rows;
  } cases[] = {{0, 2}, {6, 4}, {8, 4}, {9, 5}};
  for (const Case& c : cases) {
    FillBag3(std::vector<uint16_t>(c.foods, kFirstFood));
    Tux_PetForm& w = Status();
    EXPECT_EQ(w.RowCount, c.rows) << c.foods;
  }
  // A mark at the bag's size reads no slot past the bag.
  Role->Bags[3] = {};
  Role->Bags[3].Slots[514] = {kFirstFood, 0, 0, 1, 0, 0};
  Role->Bags[3].Length = 515;
  Tux_PetForm& w = Status();
  EXPECT_EQ(w.FeedCount, 1);
  // The list keeps 350 foods and logs the rest.
  FillBag3(std::vector<uint16_t>(360, kFirstFood));
  w.Refresh();
  EXPECT_EQ(w.FeedCount, 350);
  EXPECT_NE(logs_.ErrorText().find("350 foods"), std::string::npos);
  // Six foods scroll by one row.
  FillBag3(std::vector<uint16_t>(6, kFirstFood));
  w.Refresh();
  w.TopRow = 0;
  w.FeedScrollDown();
  w.FeedScrollDown();
  EXPECT_EQ(w.TopRow, 1);
  EXPECT_EQ(w.FeedThumb->Top, Tux_PetForm::kFeedThumbMax);
  w.FeedScrollUp();
  w.FeedScrollUp();
  EXPECT_EQ(w.TopRow, 0);
}

TEST_F(PetWindows, TheStatusWindowOpensWithAMoodWarningBelowFiftyPoints) {
  GivePet(52001);
  Role->SetPetMoodValue(49);
  Tux_PetForm& w = Status();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"Q宝心情不好，无法用心帮你做事"});
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  Role->SetPetMoodValue(50);
  w.Show();
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(w.Look, 20504);
  // The simplified pictures' skills and growth-points buttons stand two
  // pixels higher.
  EXPECT_EQ(w.SkillsButton->Top, 362);
  EXPECT_EQ(w.GrowthButton->Top, 362);
  EXPECT_EQ(w.ScoldButton->Top, 364);
}

TEST_F(PetWindows, RenamingChecksTheName) {
  GivePet(52001);
  Tux_PetForm& w = Status();
  w.Rename();
  EXPECT_EQ(TextInputForm->Prompt, "请输入新的名字");
  w.NameEntered(true, "abcdefghij");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 08]") + "abcdefghij"});
  w.NameEntered(true, "abcdefghijk");
  EXPECT_EQ(TextInputForm->Prompt, "名称最长五个中文字(十个英文字)!请输入新的名字");
  w.NameEntered(true, "");
  EXPECT_EQ(TextInputForm->Prompt, "名字不可为空白!请输入新的名字");
  w.NameEntered(false, "abc");
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PetWindows, TheValueLinesFollowTheirBands) {
  EXPECT_EQ(Tux_PetForm::MoodWord(1), "");
  EXPECT_EQ(Tux_PetForm::MoodWord(3), "愤怒");
  EXPECT_EQ(Tux_PetForm::MoodColour(4), 0xFFE0);
  struct Case {
    int32_t line, value;
    uint16_t colour;
  } cases[] = {{0, 40, 0xF800},  {0, 41, 0xFFE0},  {0, 51, 0xFFFF},  {0, 180, 0xFFFF}, {2, 30, 0xF800},
               {2, 50, 0xFFE0},  {2, 230, 0xFFFF}, {3, 120, 0xFFFF}, {3, 122, 0xFFE0}, {3, 182, 0xF800},
               {3, 250, 0xF800}, {1, 5, 0xFFFF}};
  for (const Case& c : cases) EXPECT_EQ(Tux_PetForm::ValueColour(c.line, c.value), c.colour) << c.line << " " << c.value;
}

TEST_F(PetWindows, WithOnePageBothPageButtonsLeavePageOne) {
  GivePet(52001);
  Tux_PetForm& w = Status();
  w.PageForward();
  EXPECT_EQ(w.Page, 1);
  w.PageBack();
  EXPECT_EQ(w.Page, 1);
  EXPECT_EQ(w.PageThumb->Left, Tux_PetForm::kPageThumbMin);
}

TEST_F(PetWindows, SickPetsIgnoreScoldingAndPunishment) {
  GivePet(52001);
  Tux_PetForm& w = Status();
  w.Scold();
  w.Punish();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[97 11]"), Request("[97 10]")}));
  Role->SetPetSick(1, 1);
  w.Scold();
  w.Punish();
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"生病的Q宝,对你的责骂毫无反应", "生病的Q宝,对你的处罚毫无反应"}));
  EXPECT_TRUE(TakeRequests().empty());
}

// The window stands at (135, 58); each press lands on the middle of a
// button as the layout places it (the simplified pictures' skills and
// growth buttons two pixels higher).
TEST_F(PetWindows, TheStatusButtonsAnswerPressesAtTheirScreenPoints) {
  GivePet(52001);
  FillBag3(std::vector<uint16_t>(6, kFirstFood));
  Tux_PetForm& w = Status();
  TakeNotices();
  struct Case {
    int32_t x, y;
    std::vector<std::string> requests;
  } cases[] = {{135 + 72 + 24, 58 + 364 + 10, {Request("[97 11]")}},   // scold
               {135 + 138 + 24, 58 + 364 + 10, {Request("[97 10]")}}};  // punish
  for (const Case& c : cases) {
    testing_support::ClickAt(c.x, c.y);
    EXPECT_EQ(TakeRequests(), c.requests) << c.x;
  }
  // The feed list's down arrow moves six foods by one row; a right press
  // on the second slot of the first row then feeds entry 5.
  testing_support::ClickAt(135 + 222 + 8, 58 + 323 + 10);
  EXPECT_EQ(w.TopRow, 1);
  Role->Bags[3].Slots[5].ItemId = 54013;
  w.Refresh();
  testing_support::PressAt(135 + 58 + 40 + 18, 58 + 225 + 18, platform::mbRight);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 0D] + uint16 54013")});
  testing_support::ClickAt(135 + 280 + 24, 58 + 364 + 10);  // rename
  EXPECT_EQ(TextInputForm->Prompt, "请输入新的名字");
  testing_support::AnswerTextInput(*TextInputForm, false, "");
  testing_support::ClickAt(135 + 351 + 24, 58 + 362 + 10);  // skills, none learnt
  EXPECT_EQ(MessageForm->Text, "Qbao未学会任何技能");
  MessageForm->Close();
  testing_support::ClickAt(135 + 314 + 24, 58 + 390 + 10);  // the errand hands the window over
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 23]")});
  EXPECT_EQ(PetForm, nullptr);
  Frame();
}

TEST_F(PetWindows, AbandoningAsksFirstAndRefusesWhileThePetCarriesMoney) {
  GivePet(52001);
  Role->Pets[1].Name = "x中文字体中";  // 11 bytes: the window keeps whole characters of the first 10
  Tux_PetForm& w = Status();
  Role->SetPetMoney(10);
  w.Abandon();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"目前Q宝还有金钱或物品,无法抛弃"});
  Role->SetPetMoney(0);
  w.Abandon();
  EXPECT_EQ(OKCancelForm->Prompt, "确定要抛弃x中文字体");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 0C 01]")});
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();
  EXPECT_FALSE(w.Visible);
}

TEST_F(PetWindows, TheSkillsButtonNeedsALearntSkillAndHandsTheWindowOver) {
  GivePet(52001, "abcdefghij");
  Tux_PetForm& w = Status();
  w.OpenSkills();
  EXPECT_EQ(MessageForm->Text, "abcdefghij未学会任何技能");
  EXPECT_EQ(PetForm, &w);
  Role->SetPetSkill(3, 1);
  w.OpenSkills();
  EXPECT_EQ(PetForm, nullptr);
  ASSERT_NE(PetSkillForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, PetSkillForm);
  EXPECT_FALSE(MenuHandler->HasWindow(&w));
  Frame();  // freed at the end of the frame
  EXPECT_EQ(Status().Look, 20504);  // the next command makes a new window
}

TEST_F(PetWindows, TheStorageButtonOpensTheStorageOnceAndHandsOver) {
  GivePet(52001);
  Tux_PetForm& w = Status();
  w.OpenPetStorage();
  ASSERT_NE(PetBankForm, nullptr);
  EXPECT_TRUE(PetBankForm->Visible);
  EXPECT_EQ(PetForm, nullptr);
  Frame();
  Tux_PetForm& again = Status();
  again.OpenPetStorage();  // the storage exists: nothing
  EXPECT_EQ(PetForm, &again);
}

TEST_F(PetWindows, TheSkillFreeErrandStartsAndHandsOver) {
  GivePet(52001);
  Tux_PetForm& w = Status();
  Wait(1234);
  Own().Pet->WorkDone = 50;
  w.StartFreeErrand();
  EXPECT_EQ(SceneCtrl->PetWorkStart, GameClockMs());
  EXPECT_TRUE(Own().Pet->Playing);
  EXPECT_EQ(Own().Pet->WorkDone, 0);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 23]")});
  EXPECT_EQ(PetForm, nullptr);
  Frame();
}

TEST_F(PetWindows, TheFigureStepsByMoodAndSickness) {
  struct Case {
    uint8_t sick, mood;
    uint16_t interval;
  } cases[] = {{1, 2, 400}, {0, 2, 100}, {0, 3, 50}, {0, 4, 300}, {0, 0, 150}, {0, 1, 150}};
  for (const Case& c : cases) EXPECT_EQ(Tux_PetForm::AnimationIntervalOf(c.sick, c.mood), c.interval);
  EXPECT_EQ(Tux_PetForm::FigureOffset(20511).Y, 163);
  EXPECT_EQ(Tux_PetForm::FigureOffset(1).X, 145);
}

// --- The growth points window ----------------------------------------------------------------

class GrowthPoints : public PetWindows {
 protected:
  Tux_PetPointForm& Open(uint8_t points) {
    GivePet(52001);
    Role->SetPetGrowthPoints(points);
    Role->SetPetLearning(198);
    Role->SetPetStamina(20);
    Role->SetPetSpeed(30);
    Tux_PetForm& w = Status();
    w.OpenGrowthPoints();
    return *PetPointForm;
  }
};

TEST_F(GrowthPoints, PointsRaiseUpTo200) {
  Tux_PetPointForm& w = Open(3);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  w.RaiseLearning();
  w.RaiseLearning();
  EXPECT_EQ(w.Target[Tux_PetPointForm::kLearning], 200);
  EXPECT_EQ(w.Points, 1);
  w.RaiseLearning();
  EXPECT_EQ(w.Target[Tux_PetPointForm::kLearning], 200);
  EXPECT_EQ(w.Points, 1);
}

TEST_F(GrowthPoints, WithoutPointsNothingRises) {
  Tux_PetPointForm& w = Open(0);
  w.RaiseLearning();
  w.RaiseStrength();
  w.RaiseStamina();
  w.RaiseSpeed();
  w.LowerStamina();
  EXPECT_EQ(w.Target, w.Start);
  EXPECT_EQ(w.Points, 0);
}

TEST_F(GrowthPoints, RaisingAndLoweringAgainSendsNothing) {
  Tux_PetPointForm& w = Open(3);
  w.RaiseLearning();
  w.LowerLearning();
  w.LowerLearning();
  EXPECT_EQ(w.Points, 3);
  w.Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Role->PetGrowthPoints(), 3);
}

TEST_F(GrowthPoints, CancelLeavesThePointsAsTheyWere) {
  Tux_PetPointForm& w = Open(3);
  w.RaiseSpeed();
  w.Cancel();
  EXPECT_EQ(Role->PetGrowthPoints(), 3);
  EXPECT_EQ(Role->PetSpeed(), 30);
  EXPECT_TRUE(TakeRequests().empty());
  Frame();
  EXPECT_FALSE(w.Visible);
}

TEST_F(GrowthPoints, ConfirmSendsTheIncreasesInCodeOrderAndKeepsThePointsLeft) {
  Tux_PetPointForm& w = Open(5);
  w.RaiseSpeed();
  w.RaiseStamina();
  w.Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 12 03 01 04 01]")});
  EXPECT_EQ(Role->PetGrowthPoints(), 3);
  EXPECT_EQ(Own().Pet->GrowthPoints, 3);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

// The whole way through the mouse: the status window's growth button opens
// the window, the plus buttons sit at the window's own offsets from its
// screen corner (250, 150), and OK sends the pairs in code order.
TEST_F(GrowthPoints, ScreenPressesRaiseAndOkSendsThePairs) {
  GivePet(52001);
  Role->SetPetGrowthPoints(4);
  Role->SetPetStrength(10);
  Tux_PetForm& status = Status();
  testing_support::ClickCentreOf(*status.GrowthButton);
  ASSERT_NE(PetPointForm, nullptr);
  ASSERT_TRUE(PetPointForm->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, PetPointForm);
  // A button counts one press per 250 ms.
  const auto click = [this](int32_t x, int32_t y) {
    testing_support::ClickAt(250 + x + 7, 150 + y + 7);
    Wait(300);
  };
  click(106, 65);   // plus strength
  click(106, 65);
  click(106, 105);  // plus speed
  click(106, 85);   // plus stamina ...
  click(126, 85);   // ... and minus stamina again
  click(126, 85);   // a minus below the start does nothing
  EXPECT_EQ(PetPointForm->Points, 1);
  click(70 + 24, 200 + 10);  // OK
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 12 02 02 04 01]")});
  EXPECT_EQ(Role->PetGrowthPoints(), 1);
  EXPECT_EQ(Role->PetStrength(), 10);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  testing_support::MoveMouseTo(0, 0);
  EXPECT_FALSE(PetPointForm->Visible);
}

// --- The boarding list -----------------------------------------------------------------------

class Boarding : public PetWindows {
 protected:
  static constexpr uint32_t Day(uint32_t year, uint32_t month, uint32_t day) {
    return year * 34560 + (month - 1) * 2880 + (day - 1) * 96;
  }
  void Foster(size_t place, int32_t kind, uint32_t time, uint8_t tameness = 10, uint8_t mood = 60) {
    TPetRecord& p = Role->Pets[place];
    p.Carried = 1;
    p.Kind = kind;
    p.Name = "pet" + std::to_string(place);
    p.FosterTime = time;
    p.Tameness = tameness;
    p.MoodValue = mood;
  }
  Tux_PetListForm& List() {
    OpenPetBoardingList();
    return *PetListForm;
  }
};

TEST_F(Boarding, DaysInCareCountThirtyDayMonths) {
  ClockSteps = static_cast<int32_t>(Day(3, 4, 9));
  EXPECT_EQ(Tux_PetListForm::ClaimFee(Day(3, 4, 5)), 40);
  EXPECT_EQ(Tux_PetListForm::TameGain(Day(3, 4, 5)), 4);
  ClockSteps = static_cast<int32_t>(Day(6, 1, 2));
  EXPECT_EQ(Tux_PetListForm::DaysInCare(Day(5, 12, 30)), 2);
  EXPECT_EQ(Tux_PetListForm::ClaimFee(Day(5, 12, 30)), 20);
  EXPECT_EQ(Tux_PetListForm::ClaimFee(Day(6, 1, 3)), -1);
  EXPECT_EQ(Tux_PetListForm::TameGain(Day(6, 1, 3)), -1);
  EXPECT_EQ(Tux_PetListForm::MoodGain(Day(5, 1, 2)), 65);
}

TEST_F(Boarding, ShownTamenessAndMoodHaveTheirCaps) {
  ClockSteps = static_cast<int32_t>(Day(2, 1, 1) + 80 * 96);
  TPetRecord pet;
  pet.FosterTime = Day(2, 1, 1);
  pet.Tameness = 10;
  EXPECT_EQ(Tux_PetListForm::ShownTameness(pet), 50);
  pet.Tameness = 60;
  EXPECT_EQ(Tux_PetListForm::ShownTameness(pet), 60);
  ClockSteps = static_cast<int32_t>(Day(2, 1, 4));
  pet.MoodValue = 20;
  EXPECT_EQ(Tux_PetListForm::ShownMood(pet), 23);
  EXPECT_EQ(Tux_PetForm::MoodWord(Tqo_Role::PetMoodOfValue(23)), "愤怒");
  ClockSteps = static_cast<int32_t>(Day(2, 2, 11));
  EXPECT_EQ(Tux_PetListForm::ShownMood(pet), 60);
  EXPECT_EQ(Tux_PetForm::MoodWord(Tqo_Role::PetMoodOfValue(60)), "正常");
}

TEST_F(Boarding, TheCounterStopsAtBothEnds) {
  Foster(1, 52001, 0);
  Foster(2, 52003, 0);
  Foster(3, 52019, 0);
  Tux_PetListForm& w = List();
  EXPECT_EQ(w.CounterText(), "1/3");
  EXPECT_EQ(w.PreviewLook, 20504);
  for (int i = 0; i < 3; ++i) w.Next();
  EXPECT_EQ(w.CounterText(), "3/3");
  EXPECT_EQ(w.PreviewLook, 20518);
  for (int i = 0; i < 3; ++i) w.Previous();
  EXPECT_EQ(w.CounterText(), "1/3");
  EXPECT_EQ(Tux_PetListForm::PreviewOffset(20513).Y, -12);
}

TEST_F(Boarding, ASickPetAnimatesEvery400Ms) {
  Foster(1, 52001, 0);
  Role->Pets[1].Sick = 1;
  Role->Pets[1].Mood = 3;
  Tux_PetListForm& w = List();
  Frame();
  Wait(400);
  Frame();
  EXPECT_EQ(w.Frame, 0);
  Wait(1);
  Frame();
  EXPECT_EQ(w.Frame, 1);
}

TEST_F(Boarding, ClaimingTestsTheCash) {
  ClockSteps = static_cast<int32_t>(Day(1, 1, 11));
  Foster(1, 52001, Day(1, 1, 1));
  Role->Money = 99;
  Tux_PetListForm& w = List();
  w.Claim();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"银两不足,无法领取Q宝"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();
  EXPECT_FALSE(w.Visible);
  Role->Money = 100;
  List().Claim();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 0B 01]")});
  // A foster day in the future sends without a cash test.
  Role->Money = 0;
  Role->Pets[1].FosterTime = Day(1, 2, 1);
  List().Claim();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 0B 01]")});
  // A place not in use sends nothing.
  Role->Pets[1].Carried = 0;
  List().Claim();
  EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace
