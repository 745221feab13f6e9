// The ancient-weapon attribute upgrade window: the item grid's pages by
// the headquarters map, the weapon cell's tests against the announced
// weapons, the crystal cell, the pieces taken back, the request and the
// close in every case.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "session/TGameSession.h"
#include "support/GridDrags.h"
#include "support/ScreenInput.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/headquarters/Trov_WeapPowerAdd.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace weapon_upgrade_test {

using W = Trov_WeapPowerAdd;

// Place 2 of each group belongs to map 9606.
constexpr uint16_t kPlace2Weapons[] = {11182, 12183, 13107, 14097, 15121, 18122};
constexpr uint16_t kCrystal = 44080;

class WeaponUpgrade : public command_test::CommandWorld {
 protected:
  WeaponUpgrade() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    Session->AncientWeapons = {};
    Own().SetMapNo(9606);
    AddPictures({{"famark24", 210, 30, 0x5A21}, {"advskl01", 210, 30, 0x5A22}});
  }
  static void Carry(int32_t bag, uint16_t item, uint16_t extra = 0, uint8_t key = 200, uint8_t state = 0) {
    Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    b.Slots[static_cast<size_t>(b.Length++)] = {item, static_cast<int16_t>(extra), key, 1, state, 0};
  }
  static void Announce(size_t entry, uint16_t item, uint16_t extra) {
    Session->AncientWeapons[entry].ItemId = item;
    Session->AncientWeapons[entry].Serial = extra;
  }
  static W& Open() {
    CreateGlobalWindow(rov_WeapPowerAdd, "rov_WeapPowerAdd", true)->Show();
    return *rov_WeapPowerAdd;
  }
  static std::vector<uint16_t> Page(const W& w, int32_t page) {
    std::vector<uint16_t> out;
    for (const TDru_GridCell& c : w.ItemGrid->Tabs[static_cast<size_t>(page - 1)])
      if (c.Occupied) out.push_back(c.ItemId);
    return out;
  }
  // The page's tab clicked, the first cell holding the item dragged onto
  // the grid: whether it moved there.
  static bool Drag(W& w, int32_t page, uint16_t item, TDru_Grid* to) {
    const std::vector<TDru_GridCell>& cells = w.ItemGrid->Tabs[static_cast<size_t>(page - 1)];
    for (size_t c = 0; c < cells.size(); ++c)
      if (cells[c].Occupied && cells[c].ItemId == item)
        return testing_support::DragCell(*w.ItemGrid, page - 1, static_cast<int32_t>(c), *to);
    return false;
  }
  // The page's tab clicked, the cell's piece dragged back onto it.
  static bool DragBack(W& w, TDru_Grid* from, int32_t page) {
    testing_support::ChooseTab(*w.ItemGrid, page - 1);
    return testing_support::DragCell(*from, 0, 0, *w.ItemGrid);
  }
};

TEST_F(WeaponUpgrade, TheWeaponMapsOfTheSixGroups) {
  const int32_t maps[] = {9607, 9608, 9606, 9610, 9609};
  for (uint16_t first : {11180, 12181, 13105, 14095, 15119, 18120})
    for (int32_t place = 0; place < 5; ++place)
      EXPECT_EQ(W::AncientWeaponMap(static_cast<uint16_t>(first + place)), maps[place]) << first + place;
  for (uint16_t other : {11179, 11185, 12180, 18125, 0, 44076}) EXPECT_EQ(W::AncientWeaponMap(other), 0) << other;
  EXPECT_TRUE(W::IsCrystal(44076));
  EXPECT_TRUE(W::IsCrystal(44086));
  EXPECT_FALSE(W::IsCrystal(44087));
  EXPECT_FALSE(W::IsCrystal(44075));
}

TEST_F(WeaponUpgrade, OnMap9606OnlyThePlaceTwoWeaponsAndTheCrystalsAreListed) {
  for (uint16_t first : {11180, 12181, 13105, 14095, 15119, 18120})
    for (int32_t place = 0; place < 5; ++place) Carry(1, static_cast<uint16_t>(first + place));
  Carry(1, 1001);
  Carry(4, 44076);
  Carry(4, 30000);
  Carry(4, 44086);
  W& w = Open();
  EXPECT_EQ(Page(w, 1), std::vector<uint16_t>(std::begin(kPlace2Weapons), std::end(kPlace2Weapons)));
  EXPECT_TRUE(Page(w, 2).empty());
  EXPECT_TRUE(Page(w, 3).empty());
  EXPECT_EQ(Page(w, 4), (std::vector<uint16_t>{44076, 44086}));
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(MenuHandler->FocusWidget, &w);
}

TEST_F(WeaponUpgrade, AnAnnouncedWeaponAndACrystalSendTheRequestAndClose) {
  Carry(1, 11182, 513, 9);
  Carry(4, kCrystal, 0, 200);
  Announce(40, 11182, 513);
  W& w = Open();
  ASSERT_TRUE(Drag(w, 1, 11182, w.WeaponCell));
  ASSERT_TRUE(Drag(w, 4, kCrystal, w.CrystalCell));
  EXPECT_TRUE(w.Weapon.Chosen);
  EXPECT_EQ(w.Weapon.Key, 9);
  ASSERT_NE(w.ConfirmButton, nullptr);
  testing_support::ClickCentreOf(*w.ConfirmButton);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 72] + uint16 513 + uint16 44080")});
  EXPECT_EQ(rov_WeapPowerAdd, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(WeaponUpgrade, OnlyAWeaponPlacedSendsNothingAndStillCloses) {
  Carry(1, 11182, 5);
  Announce(1, 11182, 5);
  W& w = Open();
  ASSERT_TRUE(Drag(w, 1, 11182, w.WeaponCell));
  w.Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(rov_WeapPowerAdd, nullptr);
}

TEST_F(WeaponUpgrade, ACrystalOnTheWeaponCellAsksForAWeapon) {
  Carry(4, kCrystal);
  W& w = Open();
  EXPECT_FALSE(Drag(w, 4, kCrystal, w.WeaponCell));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请挑选上古武器"});
  EXPECT_FALSE(w.Weapon.Chosen);
}

TEST_F(WeaponUpgrade, AWeaponMissingFromTheAnnouncedOnesIsRefusedWithoutANotice) {
  Carry(1, 11182, 5);
  Announce(1, 11182, 6);
  Announce(2, 12183, 5);
  W& w = Open();
  EXPECT_FALSE(Drag(w, 1, 11182, w.WeaponCell));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_FALSE(w.Weapon.Chosen);
}

TEST_F(WeaponUpgrade, AWeaponFromAnotherPageIsAskedForAgain) {
  W& w = Open();
  Announce(3, 11182, 0);
  testing_support::ChooseTab(*w.ItemGrid, 1);
  EXPECT_FALSE(w.AcceptWeapon(TDru_GridCell{11182, 0, 200, 0, 1, 1, 1}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请挑选上古武器"});
  testing_support::ChooseTab(*w.ItemGrid, 0);
  EXPECT_TRUE(w.AcceptWeapon(TDru_GridCell{11182, 0, 200, 0, 1, 1, 1}));
}

TEST_F(WeaponUpgrade, TheCrystalCellTakesCrystalsOnly) {
  Carry(1, 11182);
  W& w = Open();
  EXPECT_FALSE(Drag(w, 1, 11182, w.CrystalCell));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请放入属性水晶"});
  EXPECT_TRUE(w.AcceptCrystal(TDru_GridCell{44076, 2, 200, 0, 1, 1, 1}));
  EXPECT_TRUE(w.Crystal.Chosen);
  EXPECT_EQ(w.Crystal.Extra, 2);
}

TEST_F(WeaponUpgrade, PiecesTakenBackClearTheirChoice) {
  Carry(1, 11182, 5);
  Carry(4, kCrystal);
  Announce(7, 11182, 5);
  W& w = Open();
  ASSERT_TRUE(Drag(w, 1, 11182, w.WeaponCell));
  ASSERT_TRUE(Drag(w, 4, kCrystal, w.CrystalCell));
  EXPECT_TRUE(DragBack(w, w.WeaponCell, 1));
  EXPECT_FALSE(w.Weapon.Chosen);
  EXPECT_TRUE(w.Crystal.Chosen);
  EXPECT_FALSE(w.WeaponCell->Tabs[0][0].Occupied);
  Wait(Tqo_Button::kPressedMs + 1);  // the crystal page's tab takes a new press
  EXPECT_TRUE(DragBack(w, w.CrystalCell, 4));
  EXPECT_FALSE(w.Crystal.Chosen);
  EXPECT_TRUE(w.ItemReturned(TDru_GridCell{1001, 0, 0, 0, 1, 1, 1}));
  w.Confirm();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(WeaponUpgrade, TheCloseButtonClosesWithoutARequest) {
  W& w = Open();
  ASSERT_NE(w.CloseButton, nullptr);
  testing_support::ClickCentreOf(*w.CloseButton);
  EXPECT_EQ(rov_WeapPowerAdd, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace weapon_upgrade_test
