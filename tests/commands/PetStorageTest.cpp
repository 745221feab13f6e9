// The pet backpack storage and the money transfer: bag ranges, the deposit
// tests, withdrawals, pairing, OK and cancel (the bags as before the
// window), the backpack rules, the deferred free, and the money limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/Lifetime.h"
#include "session/TGameSession.h"
#include "support/ScreenInput.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Button.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/pets/Trov_InputEditForm.h"
#include "windows/pets/Trov_PetBankForm.h"
#include "world/items/ItemTable.h"
#include "world/pets/PetStorageHooks.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

namespace pet_storage_test {

using command_test::CommandWorld;

constexpr uint16_t kStone = 30001, kOre = 30002, kHeavy = 30003, kBackpack = 58205;

struct BagItem {
  uint16_t Item;
  int16_t Extra;
  uint8_t Key;
};

class PetStorage : public CommandWorld {
 protected:
  PetStorage() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(52001, "pet", 0);
    for (uint16_t id : {kStone, kOre, kBackpack, uint16_t{48012}, uint16_t{57100}, uint16_t{30004}})
      file += testkit::ItemFileRecord(id, "item", 20, 0, 0, 0, 2);
    file += testkit::ItemFileRecord(kHeavy, "heavy", 20, 0, 0, 0, 200);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    InstallPetBankHooks();
    Role->Pets[1].Carried = 1;
    Role->CurrentPet = 1;
    Role->SetPetKind(52001);
    Role->SetPetName("Qbao");
    Role->SetPetMoodValue(80);
    Role->Pets[1].Strength = 60;
    Role->Pets[1].Stamina = 60;  // capacity 20
    Role->Load = 1000;
  }

  // Bag 3 holds the items from slot 0 on.
  void Hold(const std::vector<BagItem>& items) {
    for (const BagItem& i : items) ASSERT_TRUE(Role->AddItem(i.Item, i.Extra, 0, i.Key)) << i.Item;
  }
  // The pet carries the items (the session's first copy, reading order).
  void OnPet(const std::vector<BagItem>& items) {
    for (const BagItem& i : items) {
      const int32_t place = FirstEmptyGridPlace(Session->PetStorage, 4, 25);
      ASSERT_GE(place, 0);
      Rux_ItemType& entry = Session->PetStorage[static_cast<size_t>(place)];
      entry = Rux_ItemType{};
      entry.ItemNumber = i.Item;
      entry.Extra = static_cast<uint16_t>(i.Extra);
      entry.Key = i.Key;
    }
  }
  Trov_PetBankForm& Open() {
    CreateGlobalWindow(PetBankForm, "PetBankForm", true);
    PetBankForm->Tag = 3;
    PetBankForm->ShowTab();
    return *PetBankForm;
  }
  // The bag-3 items as (item, extra, key) in slot order.
  std::vector<std::string> Bag3() const {
    std::vector<std::string> out;
    const Tqo_Role::TBag& bag = Role->Bags[3];
    for (int32_t i = 0; i < bag.Length; ++i)
      if (bag.Slots[static_cast<size_t>(i)].ItemId != 0)
        out.push_back(std::to_string(bag.Slots[static_cast<size_t>(i)].ItemId) + "/" +
                      std::to_string(bag.Slots[static_cast<size_t>(i)].Extra) + "/" +
                      std::to_string(bag.Slots[static_cast<size_t>(i)].Key));
    std::sort(out.begin(), out.end());
    return out;
  }
  int32_t SlotOf(uint16_t item) const {
    for (int32_t i = 0; i < Role->Bags[3].Length; ++i)
      if (Role->Bags[3].Slots[static_cast<size_t>(i)].ItemId == item) return i;
    return -1;
  }
};

TEST_F(PetStorage, BagRangesFollowTheUsedSlots) {
  const struct {
    int32_t used;
    int32_t maxRow;
  } rows[] = {{0, 0}, {1, 0}, {5, 0}, {6, 1}, {10, 1}, {11, 2}};
  for (const auto& row : rows) {
    Role->Bags[3] = {};
    for (int32_t i = 0; i < row.used; ++i) Role->Bags[3].Slots[static_cast<size_t>(i)] = {kStone, 1, 1, 1, 0, 0};
    Role->Bags[3].ItemCount = Role->Bags[3].Length = row.used;
    Trov_PetBankForm& w = Open();
    EXPECT_EQ(w.BagMaxRow[3], row.maxRow) << row.used;
    EXPECT_EQ(w.BagMaxRow[1], 0);
    w.Close();
    Frame();
  }
}

TEST_F(PetStorage, DepositAndTakingTheSameInstanceBackSendsNothing) {
  Hold({{kStone, 7, 3}});
  Trov_PetBankForm& w = Open();
  ASSERT_TRUE(w.Deposit(3, SlotOf(kStone)));
  EXPECT_TRUE(Bag3().empty());
  EXPECT_EQ(w.PetGrid[0].ItemNumber, kStone);
  ASSERT_TRUE(w.Withdraw(0, 0));
  EXPECT_EQ(Bag3(), std::vector<std::string>{"30001/7/3"});
  w.Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(PetBankForm, nullptr);
}

TEST_F(PetStorage, PairingComparesExtraWordAndKeyByte) {
  // The same item number, another instance: both moves are real.
  Hold({{kStone, 7, 3}});
  OnPet({{kStone, 8, 3}});
  Trov_PetBankForm& w = Open();
  ASSERT_TRUE(w.Deposit(3, SlotOf(kStone)));
  ASSERT_TRUE(w.Withdraw(0, 0));  // the pet's own stone (place 0)
  w.Confirm();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[97 1D] + uint16 30001 + uint16 8 + uint8 3"),
                                                      Request("[97 1C] + uint16 30001 + uint16 7 + uint8 3")}));
  EXPECT_EQ(Session->PetBankTakeText.size(), 5u);
  EXPECT_EQ(Session->PetBankPutText.size(), 5u);
}

TEST_F(PetStorage, CancelPutsTheBagsBackAsBeforeTheWindow) {
  const struct {
    const char* name;
    bool deposit, withdraw;
  } rows[] = {{"deposit only", true, false}, {"withdraw only", false, true}, {"both", true, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Role->Bags = {};
    Role->TotalItemCount = 0;
    Session->PetStorage = {};
    Hold({{kStone, 1, 1}, {kOre, 2, 2}});
    OnPet({{kOre, 5, 5}});
    const std::vector<std::string> before = Bag3();
    Trov_PetBankForm& w = Open();
    if (row.deposit) { ASSERT_TRUE(w.Deposit(3, SlotOf(kStone))); }
    if (row.withdraw) { ASSERT_TRUE(w.Withdraw(0, 0)); }
    w.CancelPressed();
    EXPECT_EQ(Bag3(), before);
    EXPECT_EQ(Session->PetStorage[0].ItemNumber, kOre);  // B stays on the pet
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(PetBankForm, nullptr);
    Frame();
  }
}

TEST_F(PetStorage, TheBackpackComesOffOnlyWhenItIsAlone) {
  OnPet({{kBackpack, 0, 0}});
  Trov_PetBankForm& alone = Open();
  EXPECT_TRUE(PetBankHasBackpack());
  EXPECT_EQ(Role->PetCarryCapacity(), 40);
  ASSERT_TRUE(alone.Withdraw(0, 0));
  EXPECT_FALSE(PetBankHasBackpack());
  alone.CancelPressed();
  Frame();
  EXPECT_FALSE(PetBankHasBackpack());  // no window

  OnPet({{kStone, 1, 1}});
  Hold({{kOre, 1, 1}});
  const std::vector<std::string> before = Bag3();
  Trov_PetBankForm& w = Open();
  ASSERT_TRUE(w.Deposit(3, SlotOf(kOre)));
  TakeNotices();
  EXPECT_FALSE(w.Withdraw(0, 0));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"取下宠物背包失败,请先清空宠物身上其他物品"});
  EXPECT_EQ(PetBankForm, nullptr);  // undone and closed
  EXPECT_EQ(Bag3(), before);
}

TEST_F(PetStorage, TheBackpackIsFoundInAnyOfTheFourPetsTwentyFivePlaces) {
  for (size_t place : {size_t{0}, size_t{24}, size_t{25}, size_t{74}, size_t{99}}) {
    SCOPED_TRACE(place);
    Session->PetStorage = {};
    Session->PetStorage[place].ItemNumber = kBackpack;
    Trov_PetBankForm& w = Open();
    EXPECT_TRUE(PetBankHasBackpack());
    w.CancelPressed();
    Frame();
  }
  Session->PetStorage = {};
  Session->PetStorage[99].ItemNumber = kOre;
  Trov_PetBankForm& w = Open();
  EXPECT_FALSE(PetBankHasBackpack());
  w.CancelPressed();
  Frame();
}

TEST_F(PetStorage, DepositRefusalsInOrder) {
  const struct {
    const char* name;
    uint16_t item;
    void (*setUp)(PetStorage&);
    const char* notice;
  } rows[] = {
      {"sick", kStone, [](PetStorage&) { Role->Pets[1].Sick = 1; }, "宠物生病了无法帮你背负物品！"},
      {"tired", kStone, [](PetStorage&) { Role->Pets[1].Fatigue = 201; }, "宠物太累了无法帮你背负物品！"},
      {"full load first", 48012, [](PetStorage&) { Role->Pets[1].Strength = Role->Pets[1].Stamina = 0; }, "宠物无足够负重！"},
      {"tab 3 refusal", 48012, nullptr, "此物品不可存放"},
      {"not transferable", 30004,
       [](PetStorage&) { ItemTable[ItemIndexOf(30004)].Bytes[TItemRecord::kTransferClass] = 9; }, "此物品不可存放"},
      {"class 10", 30004,
       [](PetStorage&) { ItemTable[ItemIndexOf(30004)].Bytes[TItemRecord::kTransferClass] = 10; }, "此物品不可储存"},
      {"manual", 57100, nullptr, "秘笈手札只能存放于书柜"},
      {"too heavy", kHeavy, nullptr, "宠物负重量不足"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Role->Bags = {};
    Role->TotalItemCount = 0;
    Role->Pets[1].Sick = 0;
    Role->Pets[1].Fatigue = 0;
    Role->Pets[1].Strength = Role->Pets[1].Stamina = 60;
    ItemTable[ItemIndexOf(30004)].Bytes[TItemRecord::kTransferClass] = 0;
    Hold({{row.item, 1, 1}});
    if (row.setUp) row.setUp(*this);
    Trov_PetBankForm& w = Open();
    TakeNotices();
    EXPECT_FALSE(w.Deposit(3, SlotOf(row.item)));
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{row.notice});
    EXPECT_EQ(w.PetItemCount, 0);
    EXPECT_NE(SlotOf(row.item), -1);
    w.CancelPressed();
    Frame();
  }
}

TEST_F(PetStorage, TheHundredAndFirstDepositDoesNothing) {
  std::vector<BagItem> full;
  for (int i = 0; i < 100; ++i) full.push_back({kOre, static_cast<int16_t>(i), 0});
  OnPet(full);
  Role->Pets[1].Strength = Role->Pets[1].Stamina = 255;
  Role->Pets[1].Strength = 255;
  Hold({{kStone, 1, 1}});
  Trov_PetBankForm& w = Open();
  w.PetLoad = 0;
  TakeNotices();
  EXPECT_FALSE(w.Deposit(3, SlotOf(kStone)));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(PetStorage, OkWithoutMovesSendsNothingAndOneDepositSendsItsFiveBytes) {
  Trov_PetBankForm& idle = Open();
  idle.Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(PetBankForm, nullptr);
  EXPECT_FALSE(MenuHandler->HasWindow(&idle));
  Frame();  // freed here

  Hold({{kStone, 0x0102, 9}});
  Trov_PetBankForm& w = Open();
  ASSERT_TRUE(w.Deposit(3, SlotOf(kStone)));
  w.Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 1C] + uint16 30001 + uint16 258 + uint8 9")});
}

TEST_F(PetStorage, GivingTheBackpackSetsTheFlagAndTakingItClearsIt) {
  Tqo_Man& own = Own();
  own.AttachPet(52001, "Qbao");
  Hold({{kBackpack, 0, 0}});
  Trov_PetBankForm& w = Open();
  ASSERT_TRUE(w.Deposit(3, SlotOf(kBackpack)));
  w.Confirm();
  EXPECT_EQ(own.Pet->Backpack, 1);
  Frame();
  OnPet({{kBackpack, 0, 0}});
  Trov_PetBankForm& again = Open();
  ASSERT_TRUE(again.Withdraw(0, 0));
  again.Confirm();
  EXPECT_EQ(own.Pet->Backpack, 0);
}

TEST(PetStorageFigure, IntervalsAndDirectionTurn) {
  EXPECT_EQ(Trov_PetBankForm::FigureInterval(1, 2), 400);
  EXPECT_EQ(Trov_PetBankForm::FigureInterval(0, 2), 100);
  EXPECT_EQ(Trov_PetBankForm::FigureInterval(0, 3), 50);
  EXPECT_EQ(Trov_PetBankForm::FigureInterval(0, 4), 300);
  EXPECT_EQ(Trov_PetBankForm::FigureInterval(0, 0), 150);
  EXPECT_EQ(Trov_PetBankForm::FigureOffset(20516), (TPoint{42, -42}));
  EXPECT_EQ(Trov_PetBankForm::FigureOffset(1), (TPoint{0, 0}));
}

TEST_F(PetStorage, TheFigureTurnsAfterFrameSeven) {
  Trov_PetBankForm& w = Open();
  w.FigureDirection = 7;
  w.FigureFrame = 7;
  Wait(200);
  w.StepFigure();
  EXPECT_EQ(w.FigureFrame, 0);
  EXPECT_EQ(w.FigureDirection, 0);
}

// --- Money ---------------------------------------------------------------------

class PetMoney : public PetStorage {
 protected:
  Trov_InputEditForm& OpenMoney(bool withdraw) {
    Open();
    CreateGlobalWindow(PetInputEditForm, "PetInputEditForm", true);
    PetInputEditForm->Show();
    if (withdraw) PetInputEditForm->ChooseWithdraw();
    return *PetInputEditForm;
  }
};

TEST_F(PetMoney, LimitsOfBothDirections) {
  const struct {
    bool withdraw;
    uint32_t cash;
    int32_t petMoney;
    const char* amount;
    const char* request;  // nullptr: none
    const char* notice;   // nullptr: none
    bool closes;
  } rows[] = {
      {true, 5999000, 5000, "1000", "[97 20] + uint32 1000", nullptr, true},
      {true, 5999000, 5000, "1001", nullptr, "玩家金额上限已满", false},
      {true, 0, 10, "11", nullptr, "宠物身上无那么多金额！", false},
      {true, 100, 100, "0", nullptr, nullptr, true},
      {false, 100, 999900, "100", "[97 1F] + uint32 100", nullptr, true},
      {false, 101, 999900, "101", nullptr, "宠物金额上限已满", false},
      {false, 99, 0, "100", nullptr, "玩家身上无足够金额！", false},
      {false, 100, 0, "0", nullptr, nullptr, true},
      {false, 100, 0, "", nullptr, "请输入正确数字", false},
      {false, 100, 0, "12a", nullptr, nullptr, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.amount);
    Role->Money = row.cash;
    Role->SetPetMoney(row.petMoney);
    Trov_InputEditForm& w = OpenMoney(row.withdraw);
    w.AmountEditor->SetText(row.amount);
    TakeNotices();
    w.Confirm();
    const std::vector<std::string> sent = TakeRequests();
    if (row.request) EXPECT_EQ(sent, std::vector<std::string>{Request(row.request)});
    else EXPECT_TRUE(sent.empty());
    const std::vector<std::string> notices = TakeNotices();
    if (row.notice) EXPECT_EQ(notices, std::vector<std::string>{row.notice});
    else EXPECT_TRUE(notices.empty());
    EXPECT_EQ(PetInputEditForm == nullptr, row.closes);
    if (!row.closes) {
      if (std::string(row.amount).empty()) EXPECT_TRUE(w.AmountEditor->Text.empty());
      else EXPECT_TRUE(w.AmountEditor->Text.empty());
      EXPECT_EQ(MenuHandler->ModalWindow, &w);
      w.Close();
    } else {
      EXPECT_EQ(MenuHandler->ModalWindow, PetBankForm);  // the storage is modal again
    }
    PetBankForm->Close();
    Frame();
  }
}

TEST_F(PetMoney, TheBoxesSwitchTheDirectionAndTheMarks) {
  Trov_InputEditForm& w = OpenMoney(false);
  EXPECT_EQ(PetBankForm->MoneyDeposit, 1);
  testing_support::PressAt(335, 295);
  EXPECT_EQ(PetBankForm->MoneyWithdraw, 1);
  EXPECT_EQ(PetBankForm->MoneyDeposit, 0);
  EXPECT_EQ(w.ChosenX, 330);
  testing_support::PressAt(425, 295);
  EXPECT_EQ(PetBankForm->MoneyDeposit, 1);
  EXPECT_EQ(w.ChosenX, 420);
  EXPECT_TRUE(Trov_InputEditForm::IsDigits(""));
  EXPECT_FALSE(Trov_InputEditForm::IsDigits("1 2"));
}

TEST_F(PetMoney, TheMoneyIconOpensTheTransferOnce) {
  Trov_PetBankForm& w = Open();
  testing_support::PressAt(420, 80);
  ASSERT_NE(PetInputEditForm, nullptr);
  Trov_InputEditForm* first = PetInputEditForm;
  testing_support::PressAt(420, 80);
  EXPECT_EQ(PetInputEditForm, first);
  EXPECT_EQ(MenuHandler->ModalWindow, first);
}

TEST_F(PetMoney, AMerchantsCashLimitFollowsTheTradeSkill) {
  EXPECT_EQ(Trov_InputEditForm::CashLimit(), 6000000);
  Role->TradeLevel = 250;
  EXPECT_EQ(Trov_InputEditForm::CashLimit(), 6000000);  // not a merchant
}

// The raised limit belongs to a merchant by the second status byte; the
// first one does not raise it. Typed and confirmed through the window.
TEST_F(PetMoney, TheRaisedCashLimitReadsTheSecondStatusByte) {
  const struct {
    uint8_t first, second;
    bool sent;
  } rows[] = {{0, 12, true}, {12, 0, false}, {0, 140, true}, {0, 0, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.first) + "/" + std::to_string(row.second));
    Role->Money = 6000000;
    Role->SetPetMoney(100);
    Role->TradeLevel = 25;
    Own().SetPlayerLook(row.first);
    Own().SetPlayerBattleLook(row.second);
    Open();
    testing_support::PressAt(420, 80);  // the money icon
    ASSERT_NE(PetInputEditForm, nullptr);
    testing_support::PressAt(335, 295);  // the take-from-pet box
    for (const char* digit : {"1", "0", "0"}) MenuHandler->KeyPress(digit);
    TakeNotices();
    testing_support::ClickCentreOf(*PetInputEditForm->OkButton);
    const std::vector<std::string> sent = TakeRequests();
    if (row.sent) {
      EXPECT_EQ(sent, std::vector<std::string>{Request("[97 20] + uint32 100")});
      EXPECT_TRUE(TakeNotices().empty());
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{"玩家金额上限已满"});
      PetInputEditForm->Close();
    }
    PetBankForm->Close();
    Frame();
  }
}

}  // namespace pet_storage_test
