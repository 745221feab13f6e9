// The pet skill levels window, the pet errands window and the friend
// search pop-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "support/ScreenInput.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/pets/Tmek_PetSkillForm.h"
#include "windows/pets/Tmek_SearchFriPop.h"
#include "windows/pets/Trov_PetLifeSkillForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

namespace pet_errands_test {

using command_test::CommandWorld;
using W = Trov_PetLifeSkillForm;

constexpr uint16_t kSword = 11001, kSellable = 30001, kBound = 30002, kCheap = 12001;

class PetErrands : public CommandWorld {
 protected:
  PetErrands() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(kSword, "sword", 0, 10, 0, 0, 2);
    file += testkit::ItemFileRecord(kCheap, "cheap", 0, 5, 0, 0, 1);
    file += testkit::ItemFileRecord(kSellable, "stone", 0, 1000, 0, 0, 1);
    file += testkit::ItemFileRecord(kBound, "bound", 0, 1000, 0, 0, 1);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    SetTransferClass(kSword, 1);
    SetTransferClass(kCheap, 2);
    SetTransferClass(kSellable, 1);
    SetTransferClass(kBound, 3);
    CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
    Role->Pets[1].Carried = 1;
    Role->CurrentPet = 1;
    Role->SetPetKind(52001);
    Role->SetPetName("Qbao");
    Role->SetPetStrength(60);  // a capacity of 10
  }

  static void SetTransferClass(uint16_t id, uint8_t value) {
    ItemTable[ItemIndexOf(id)].Bytes[TItemRecord::kTransferClass] = value;
  }
  Tux_Pet& Pet() { return *Own().Pet; }
  // Life skills of kinds 1..6 (all learned by default).
  void Learn(std::vector<int32_t> values = {10, 10, 10, 10, 10, 10}) {
    for (size_t k = 0; k < values.size(); ++k) Role->SetPetSkill(static_cast<int32_t>(k) + 2, values[k]);
  }
  W& Errands(int32_t mode) {
    if (!PetLifeSkillForm) CreateGlobalWindow(PetLifeSkillForm, "PetLifeSkillForm", true);
    while (PetLifeSkillForm->Mode != mode) PetLifeSkillForm->NextMode();
    TakeNotices();
    return *PetLifeSkillForm;
  }
  Tmek_PetSkillForm& Skills() {
    if (!PetSkillForm) CreateGlobalWindow(PetSkillForm, "PetSkillForm", true);
    PetSkillForm->ShowSkills();
    return *PetSkillForm;
  }
  void PetCarries(const std::vector<uint16_t>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
      Rux_ItemType& e = Session->PetErrandItems[static_cast<size_t>(GridPlace(static_cast<int32_t>(i % 3), static_cast<int32_t>(i / 3), 34))];
      e.ItemNumber = items[i];
      e.Extra = 7;
      e.Key = 3;
    }
  }
};

// --- Skill levels ---------------------------------------------------------------------------

TEST_F(PetErrands, JobLevelIsTheRootOfAHundredAndFiftiethPlusOne) {
  const struct {
    int32_t proficiency, level;
  } cases[] = {{0, 0}, {-5, 0}, {1, 1}, {149, 1}, {150, 2}, {599, 2}, {600, 3}, {2147483647, 3784}};
  for (const auto& c : cases) EXPECT_EQ(Tqo_Role::PetJobSkillLevel(c.proficiency), c.level) << c.proficiency;
}

TEST_F(PetErrands, APetWithoutProficiencyShowsLevelZeroInEveryRowAndTheJobRow) {
  Tmek_PetSkillForm& w = Skills();
  EXPECT_EQ(w.JobLevel, 0);
  EXPECT_EQ(w.JobName, Tqo_Role::WorkProfessionName(Role->PetWorkProfession()));
  for (uint8_t level : w.LifeLevel) EXPECT_EQ(level, 0);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  Role->SetPetSkill(1, 600);
  Role->SetPetSkill(3, 15);
  Skills();
  EXPECT_EQ(w.JobLevel, 3);
  EXPECT_EQ(w.LifeLevel[1], Tqo_Role::PetSkillLevel(15));
}

TEST_F(PetErrands, PickingASkillThePetLacksNamesItAndKeepsTheWindow) {
  Learn({10, 10, 10, 10, 10, 0});
  Tmek_PetSkillForm& w = Skills();
  testing_support::PressAt(w.Left + 20, w.Top + Tmek_PetSkillForm::kRowTop + 5 * Tmek_PetSkillForm::kRowStep + 3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"Qbao没有寻人的生活技能"});
  EXPECT_EQ(PetSkillForm, &w);
  EXPECT_EQ(w.Chosen, -1);
  EXPECT_FALSE(Pet().WorkSkill[5]);
  EXPECT_EQ(PetLifeSkillForm, nullptr);
  EXPECT_EQ(w.RowAt(w.Left + 259, w.Top + 121), -1);  // right of the rows
}

TEST_F(PetErrands, PickingFindOpensTheErrandsWithTheFriendButtonAndSellWithout) {
  Learn();
  const struct {
    int32_t row;
    int32_t mode;
    bool friends;
  } cases[] = {{5, 5, true}, {0, 1, false}, {4, 4, true}};
  for (const auto& c : cases) {
    Pet().WorkSkill = {};
    Tmek_PetSkillForm& w = Skills();
    w.ChooseRow(c.row);
    EXPECT_EQ(PetSkillForm, nullptr) << c.row;  // freed at the end of the frame
    ASSERT_NE(PetLifeSkillForm, nullptr);
    EXPECT_TRUE(Pet().WorkSkill[static_cast<size_t>(c.row)]);
    EXPECT_EQ(PetLifeSkillForm->Mode, c.mode);
    EXPECT_EQ(PetLifeSkillForm->FriendButton->Enabled, c.friends) << c.row;
    EXPECT_EQ(PetLifeSkillForm->FriendButton->Visible, c.friends) << c.row;
    EXPECT_TRUE(PetLifeSkillForm->Visible);
    Frame();
    PetLifeSkillForm->Cancel();
    Frame();
    TakeNotices();
  }
}

TEST_F(PetErrands, PickingWhileTheErrandsAreOpenOnlySetsTheFlag) {
  Learn();
  W& open = Errands(0);
  Tmek_PetSkillForm& w = Skills();
  w.ChooseRow(2);
  EXPECT_TRUE(Pet().WorkSkill[2]);
  EXPECT_EQ(PetSkillForm, nullptr);
  EXPECT_EQ(PetLifeSkillForm, &open);
  EXPECT_EQ(open.Mode, 0);
  Frame();
}

// --- Errands --------------------------------------------------------------------------------

TEST_F(PetErrands, PricesRoundHalvesToEven) {
  const struct {
    int32_t price;
    int64_t cost, yield;
  } cases[] = {{10, 11, 7}, {5, 6, 4}, {15, 16, 10}, {0, 0, 0}, {-20, 0, 0}, {2147483647, 2362232012, 1503238553}};
  for (const auto& c : cases) {
    EXPECT_EQ(W::PurchaseCost(c.price), c.cost) << c.price;
    EXPECT_EQ(W::SaleYield(c.price), c.yield) << c.price;
  }
}

TEST_F(PetErrands, TheFirstPurchaseSpendsTheLastMoneyAndTheSecondIsRefused) {
  Learn();
  Role->SetPetMoney(11);
  W& w = Errands(0);
  ASSERT_EQ(w.Catalogue[0].ItemNumber, kSword);  // transfer class 1 and listed
  EXPECT_EQ(w.Catalogue[GridPlace(1, 0, W::kCatalogueRows)].ItemNumber, kCheap);
  EXPECT_EQ(w.CatalogueCount, 2);  // the stones are not catalogue numbers
  w.DropLeft(0, 0);
  EXPECT_EQ(w.Money, 0u);
  EXPECT_EQ(w.Total, 11u);
  EXPECT_EQ(w.ChosenCount, 1);
  EXPECT_EQ(w.ChosenList[0].ItemNumber, kSword);
  EXPECT_EQ(w.Catalogue[0].ItemNumber, kSword);  // the catalogue keeps its entry
  w.DropLeft(0, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"宠物身上无足够的金额"});
  EXPECT_EQ(w.ChosenCount, 1);
  w.DropRight(0, 0);
  EXPECT_EQ(w.Money, 11u);
  EXPECT_EQ(w.Total, 0u);
  EXPECT_EQ(w.ChosenCount, 0);
  w.DropRight(0, 0);  // an empty place
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(PetErrands, APurchaseBeyondTheCapacityIsRefused) {
  Learn();
  Role->SetPetMoney(1000);
  Role->SetPetStrength(6);  // capacity 1, the sword weighs 2
  W& w = Errands(0);
  w.DropLeft(0, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"欲购买物已超过宠物负重"});
  EXPECT_EQ(w.ChosenCount, 0);
}

TEST_F(PetErrands, SellingStopsBeforeThePetsMoneyPassesAMillion) {
  Learn();
  Role->SetPetMoney(998700);
  PetCarries({kSellable, kSellable, kBound});
  W& w = Errands(1);
  EXPECT_EQ(w.PetItemCount, 3);
  w.DropLeft(0, 0);  // 700
  EXPECT_EQ(w.Total, 700u);
  EXPECT_EQ(w.PetItemCount, 2);
  EXPECT_TRUE(w.PetList[0].Empty());
  w.DropLeft(1, 0);  // 998700 + 700 + 700 passes
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"宠物金额上限已满,请先提领出宠物身上金额"});
  w.DropLeft(2, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此物品不能贩卖"});
  EXPECT_EQ(w.ChosenCount, 1);
  w.DropRight(0, 0);  // back to the first free place of the left list
  EXPECT_EQ(w.Total, 0u);
  EXPECT_EQ(w.PetList[0].ItemNumber, kSellable);
  EXPECT_EQ(w.PetItemCount, 3);
}

TEST_F(PetErrands, TheArrowsWrapAroundTheSixErrands) {
  Learn();
  W& w = Errands(0);
  w.PrevMode();
  EXPECT_EQ(w.Mode, 5);
  w.NextMode();
  EXPECT_EQ(w.Mode, 0);
  w.NextMode();
  EXPECT_EQ(w.Mode, 1);
}

TEST_F(PetErrands, TheCatalogueHoldsTwoHundredAndThirtyEightEntries) {
  Learn({0, 0, 0, 0, 0, 0});
  W& w = Errands(0);
  for (int32_t i = 0; i < 245; ++i) w.AddCatalogueEntry(static_cast<uint16_t>(1000 + i), 1, 0, "x");
  EXPECT_EQ(w.CatalogueCount, W::kCatalogueLimit);
  EXPECT_EQ(w.Catalogue[GridPlace(0, 79, W::kCatalogueRows)].ItemNumber, 1000 + 237);
  EXPECT_TRUE(w.Catalogue[GridPlace(1, 79, W::kCatalogueRows)].Empty());
  EXPECT_TRUE(w.Catalogue[GridPlace(2, 79, W::kCatalogueRows)].Empty());
  EXPECT_EQ(w.Catalogue[GridPlace(2, 0, W::kCatalogueRows)].ItemNumber, 1002);  // reading order
  int listed = 0;
  for (uint32_t n = 0; n < 65536; ++n) listed += W::IsCatalogueNumber(static_cast<uint16_t>(n)) ? 1 : 0;
  EXPECT_EQ(listed, 243);
}

TEST_F(PetErrands, AnUnknownFriendIsRefusedAndTheEditorEmptied) {
  Learn();
  W& w = Errands(4);
  PetCarries({kSellable});
  w.LoadPetItems();
  w.DropLeft(0, 0);
  w.NameEditor->SetText("nobody");
  w.Confirm();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"名称输入错误，或此人不在线上，请重新输入！"});
  EXPECT_EQ(w.NameEditor->Text, "");
  EXPECT_EQ(PetLifeSkillForm, &w);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PetErrands, FindingAKnownFriendSendsTheIdAndStartsTheErrand) {
  Learn();
  AddMan(0x01020304, 300, 300, "friend");
  W& w = Errands(5);
  w.NameEditor->SetText("friend");
  Pet().WorkDone = 40;
  w.Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 1E 06 04 03 02 01]")});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"Q宝帮忙寻人中...."});
  EXPECT_TRUE(Pet().WorkSkill[5]);
  EXPECT_EQ(Pet().WorkDone, 0);
  EXPECT_EQ(PetLifeSkillForm, nullptr);
  EXPECT_EQ(Session->PetErrandText, "");
  Frame();
}

TEST_F(PetErrands, GivingSendsTheChosenItemsAndKeepsThemForTheReply) {
  Learn();
  AddMan(77, 300, 300, "friend");
  PetCarries({kSellable, kBound});
  W& w = Errands(4);
  w.NameEditor->SetText("friend");
  w.Confirm();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你没点选物品"});
  w.NameEditor->SetText("friend");
  w.DropLeft(1, 0);
  w.Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 1E 05 4D 00 00 00 32 75 07 00 03]")});
  EXPECT_EQ(Session->PetErrandText, std::string("\x32\x75\x07\x00\x03", 5));
  Frame();
}

TEST_F(PetErrands, TheFirstBusyFlagChoosesTheModeAndPaintKeepsOnlyIt) {
  Learn();
  Pet().WorkSkill[0] = true;  // kind 1
  Pet().WorkSkill[2] = true;  // kind 3
  W& w = *CreateGlobalWindow(PetLifeSkillForm, "PetLifeSkillForm", true);
  EXPECT_EQ(w.Mode, 1);
  EXPECT_TRUE(Pet().WorkSkill[2]);
  Frame();
  EXPECT_TRUE(Pet().WorkSkill[0]);
  EXPECT_FALSE(Pet().WorkSkill[2]);
}

TEST_F(PetErrands, CloseClearsTheBusyFlagsAndFreesTheWindowAndItsPopup) {
  Learn();
  GameSet->FriendNames = {"a", "b"};
  Pet().WorkSkill[4] = true;
  W& w = Errands(4);
  w.OpenFriendList();
  Tmek_SearchFriPop* pop = SearchFriPop;
  w.OpenFriendList();  // one pop-up however often
  EXPECT_EQ(SearchFriPop, pop);
  Frame();
  EXPECT_EQ(MenuHandler->Popup, pop);
  EXPECT_EQ(pop->Left, 405);
  w.Cancel();
  EXPECT_EQ(SearchFriPop, nullptr);
  EXPECT_EQ(PetLifeSkillForm, nullptr);
  EXPECT_FALSE(Pet().WorkSkill[4]);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();
  EXPECT_EQ(MenuHandler->Popup, nullptr);
}

TEST_F(PetErrands, OkWithNothingChosenSendsNothingAndCloses) {
  Learn();
  W& w = Errands(2);
  (void)w;
  PetLifeSkillForm->Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(PetLifeSkillForm, nullptr);
  Frame();
}

TEST_F(PetErrands, DepositSendsKindThreeInReadingOrder) {
  Learn();
  PetCarries({kSellable, kBound});
  W& w = Errands(2);
  EXPECT_EQ(w.ChosenWeight, 2);
  w.DropLeft(1, 0);
  w.DropLeft(0, 0);
  EXPECT_EQ(w.ChosenWeight, 0);
  w.Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 1E 03 32 75 07 00 03 31 75 07 00 03]")});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"Q宝帮忙寄放物品中....."});
  EXPECT_TRUE(Pet().WorkSkill[2]);
  Frame();
}

// --- Friend pop-up --------------------------------------------------------------------------

TEST_F(PetErrands, ThreeFriendsShowThreeRowsAndRowTwoPicksFriendTwo) {
  Learn();
  GameSet->FriendNames = {"aa", "bb", "cc"};
  W& w = Errands(5);
  w.OpenFriendList();
  Frame();  // opened at the end of the frame
  Frame();
  Tmek_SearchFriPop& pop = *SearchFriPop;
  EXPECT_GT(pop.PageSize, 3);
  EXPECT_EQ(pop.VisibleRows, 3);
  const auto rowLit = [&](int32_t row) {
    return LitPixels(pop.Left + 5, pop.Top + 22 + 20 * row, 120, 16);
  };
  EXPECT_GT(rowLit(0), 0);
  EXPECT_GT(rowLit(2), 0);
  EXPECT_EQ(rowLit(3), 0);
  testing_support::PressAt(pop.Left + 10, pop.Top + 22 + 20 * 2 + 4);
  EXPECT_EQ(w.NameEditor->Text, "cc");
  EXPECT_EQ(SearchFriPop, &pop);  // stays open
  pop.TopIndex = 8;
  EXPECT_EQ(pop.FriendOfRow(0), 8);
  Frame();
}

TEST_F(PetErrands, AnEmptyFriendListDrawsNoRowsAndPicksNothing) {
  Learn();
  GameSet->FriendNames.clear();
  W& w = Errands(5);
  w.NameEditor->SetText("kept");
  w.OpenFriendList();
  Frame();
  Frame();
  Tmek_SearchFriPop& pop = *SearchFriPop;
  EXPECT_TRUE(pop.Visible);
  EXPECT_EQ(pop.VisibleRows, 0);
  EXPECT_EQ(LitPixels(pop.Left + 5, pop.Top + 22, 120, 200 - 30), 0);
  testing_support::PressAt(pop.Left + 10, pop.Top + 26);
  EXPECT_EQ(w.NameEditor->Text, "kept");
  for (int32_t index : {-1, 0, 5}) w.SetFriendName(index);
  EXPECT_EQ(w.NameEditor->Text, "kept");
}

}  // namespace pet_errands_test
