// The organisation, guardian, merchant, gift and pet rows of the bag press:
// the organisation materials, the guardian gods and their offering times,
// the graduation tokens of the gate, the gift, lantern, face and card
// windows, the portable menus, the merchants' items with their in-use flag,
// the slot list of 63036, the costume lists, the pet item and the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagUseTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/BagItemUse.h"
#include "windows/lists/FeatureListWindow.h"
#include "ui/Tux_Memo.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/services/Tmek_VIBank.h"
#include "windows/services/Tmek_VIBodyGuard.h"
#include "windows/services/Tmek_VIExpress.h"
#include "windows/social/Tux_AirLightForm.h"
#include "windows/social/Tux_GiveFlowerForm.h"
#include "windows/arts/TRov_God_Angel.h"
#include "windows/services/ServiceWindows.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/events/TRov_ReadBeatifyCard.h"
#include "windows/character/Tmek_CutBBInfoForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/character/Tux_FaceOffForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace bag_organisation_rows_test {

using bag_use_test::BagUseWorld;
using bag_use_test::TItemSpec;

constexpr uint8_t kPlainCategory = 26;  // bag 3, nothing at the category stage
constexpr uint8_t kMerchantLook = 12;    // a status byte of the merchants
// A use kind 1 record of value 0 is used plainly at the last stage: a row
// that goes on shows itself by that request.
constexpr uint8_t kChoiceUseKind = 1;

const std::string kGuardianSummon("\x31\x8C", 2);

class BagOrganisationRows : public BagUseWorld {
 protected:
  BagOrganisationRows() {
    std::vector<TItemSpec> items;
    for (uint16_t item : {37152, 37155, 37162, 37125, 40304, 40305, 40498, 40759, 40785, 48012, 48015, 48018, 58014,
                          58423, 58509, 58518, 58519, 58593, 58638, 58641, 58642, 63023, 63036, 63065, 63522, 63533,
                          63584, 33719, 63589, 37284, 37338})
      items.push_back({item, kPlainCategory});
    for (uint16_t item : {37163, 37186, 37188, 37189, 29017}) items.push_back({item, kPlainCategory, kChoiceUseKind});
    LoadItems(items);
    Session->Guardians = {};
    Session->CurrentGuardian = 0;
    Role->SetOrgId(0);
    Role->SetProfession(0);
    Role->ItemEffectInUse = 0;
    Role->MoneyLocked = false;
    Role->CurrentPet = 0;
    Role->Sex = 0;
    Merchant(0, 0);
  }

  // The own player's first and second status bytes.
  void Merchant(uint8_t first, uint8_t second) {
    Own().SetPlayerLook(first);
    Own().SetPlayerBattleLook(second);
  }
  // The requests since the last look, empty when none.
  bool Used(uint16_t item, uint16_t second = 7, uint8_t third = 100) {
    const std::vector<std::string> requests = TakeRequests();
    return requests.size() == 1 && requests[0].rfind(ItemBytes(item, second, third), 0) == 0;
  }
  void ClearHide() {
    if (MenuHandler) MenuHandler->CancelHideLater(ItemForm);
  }
  static void Guardian(size_t slot, uint8_t kind, double offeringTime = 0) {
    Session->Guardians[slot].Kind = kind;
    Session->Guardians[slot].OfferingTime = offeringTime;
  }
};

const std::vector<std::string> kNone;

TEST_F(BagOrganisationRows, TheTableIsSoundAndEveryNumberFindsItsRowAtItsStage) {
  EXPECT_TRUE(BagRowTablesSound());
  const auto rows = OrganisationBagRows();
  ASSERT_FALSE(rows.empty());
  for (const TBagRow& row : rows) {
    for (uint32_t item = row.First; item <= row.Last; ++item) {
      const TBagRow* found = FindBagRow(row.Stage, static_cast<uint16_t>(item));
      ASSERT_NE(found, nullptr) << item;
      EXPECT_EQ(found->Run, row.Run) << item;
    }
  }
  struct TStageOf {
    uint16_t first, last;
    uint8_t stage;
  } numbers[] = {
      {37152, 37155, 4}, {37162, 37163, 4}, {37186, 37191, 4}, {37284, 37284, 4}, {37338, 37338, 4},
      {63065, 63065, 5}, {29017, 29017, 6}, {37125, 37125, 7}, {40304, 40306, 7}, {40497, 40499, 7},
      {40759, 40759, 7}, {48012, 48012, 7}, {48015, 48015, 7}, {48018, 48018, 7}, {58012, 58016, 7},
      {58423, 58423, 7}, {58509, 58512, 7}, {58518, 58519, 7}, {58593, 58593, 7}, {58638, 58642, 7},
      {63023, 63023, 7}, {63036, 63036, 7}, {63522, 63522, 7}, {63533, 63533, 7}, {63583, 63584, 7},
  };
  size_t count = 0;
  for (const TStageOf& n : numbers)
    for (uint32_t item = n.first; item <= n.last; ++item) {
      ++count;
      const TBagRow* found = FindBagRow(n.stage, static_cast<uint16_t>(item));
      ASSERT_NE(found, nullptr) << item;
      bool ours = false;
      for (const TBagRow& row : rows) ours = ours || (row.Run == found->Run && row.First <= item && item <= row.Last);
      EXPECT_TRUE(ours) << item;
    }
  size_t named = 0;
  for (const TBagRow& row : rows) named += row.Last - row.First + 1u;
  EXPECT_EQ(named, count) << "the table names exactly the numbers of the family";
  // Beside the ranges: 37185 (the guardians' flower), 63024 (an effect
  // item), the gate's tokens and the neighbours of the costume items.
  for (uint16_t other : {37185, 63024, 33719, 63589, 58011, 58017})
    for (const TBagRow& row : rows) EXPECT_FALSE(row.First <= other && other <= row.Last) << other;
}

TEST_F(BagOrganisationRows, OrganisationMaterialsNeedAnOrganisation) {
  EXPECT_EQ(Use(37152), std::vector<std::string>{"你不属于任何组织,无法使用此功能"});
  EXPECT_TRUE(HideQueued());
  EXPECT_TRUE(TakeRequests().empty());
  Role->SetOrgId(12);
  ClearHide();
  EXPECT_EQ(Use(37155), kNone);
  EXPECT_TRUE(Used(37155));
  EXPECT_TRUE(HideQueued());
}

TEST_F(BagOrganisationRows, AGuardianAwayAtAnOfferingIsNotShown) {
  Guardian(2, 3, 45123.5);
  EXPECT_EQ(Use(37188), std::vector<std::string>{"守护神寄祀中..."});
  EXPECT_TRUE(HideQueued());
  EXPECT_EQ(Rov_God_Angel, nullptr);
  EXPECT_EQ(Session->CurrentGuardian, 0);
  EXPECT_TRUE(TakeRequests().empty()) << "the token goes no further";
}

TEST_F(BagOrganisationRows, AGuardianTokenSelectsItsSlotAndShowsTheGuardianWindow) {
  Guardian(1, 1);
  Guardian(2, 3);
  EXPECT_EQ(Use(37188), kNone);
  EXPECT_EQ(Session->CurrentGuardian, 2);
  ASSERT_NE(Rov_God_Angel, nullptr);
  EXPECT_TRUE(Rov_God_Angel->Visible);
  EXPECT_EQ(MenuHandler->FocusWidget, Rov_God_Angel);
  EXPECT_EQ(MenuHandler->ModalWindow, Rov_God_Angel) << "the window is modal while shown";
  EXPECT_TRUE(HideQueued());
  EXPECT_TRUE(TakeRequests().empty());
  // Slot 1 first (the modal window is closed before the next press).
  ClickOn(*Rov_God_Angel->CloseBox);
  ASSERT_EQ(Rov_God_Angel, nullptr);
  Guardian(2, 1);
  EXPECT_EQ(Use(37186), kNone);
  EXPECT_EQ(Session->CurrentGuardian, 1);
  EXPECT_NE(Rov_God_Angel, nullptr);
}

TEST_F(BagOrganisationRows, AGuardianTokenOfNoOwnedGuardianGoesOnAndABattleRefusesIt) {
  Guardian(1, 2);
  EXPECT_EQ(Use(37189), kNone);
  EXPECT_TRUE(Used(37189)) << "no row stops it: the use kind's plain use";
  EXPECT_FALSE(HideQueued());
  EXPECT_EQ(Rov_God_Angel, nullptr);
  StartBattle();
  Guardian(1, 4);
  EXPECT_EQ(Use(37189), std::vector<std::string>{"战斗中不能使用此物品"});
  EXPECT_FALSE(HideQueued());
  EXPECT_EQ(Session->CurrentGuardian, 0);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BagOrganisationRows, SummoningAGuardianNeedsAFreeSlot) {
  Guardian(1, 1);
  Guardian(2, 5);
  EXPECT_EQ(Use(37162), std::vector<std::string>{"守护神数量已达上限"});
  EXPECT_TRUE(HideQueued());
  EXPECT_TRUE(TakeRequests().empty());
  Guardian(1, 0);
  ClearHide();
  EXPECT_EQ(Use(37162), kNone);
  const std::vector<std::string> requests = TakeRequests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].rfind(ItemBytes(37162), 0), 0u) << "the use first";
  EXPECT_EQ(requests[1], kGuardianSummon);
  EXPECT_TRUE(HideQueued());
}

TEST_F(BagOrganisationRows, SendingAGuardianAwayListsThemOnlyWhenOneIsOwned) {
  EXPECT_EQ(Use(37163), kNone);
  EXPECT_FALSE(Dru_Form->Shown);
  EXPECT_TRUE(Used(37163)) << "without a guardian the press goes on";
  EXPECT_FALSE(HideQueued());
  Guardian(2, 6);
  EXPECT_EQ(Use(37163), kNone);
  EXPECT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "确定要送走守护神？");
  EXPECT_EQ(Dru_Form->Tags1, std::vector<int32_t>{2});
  Dru_Form->Close();
  EXPECT_TRUE(HideQueued());
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BagOrganisationRows, TheGuardianListsShowTheOwnedGuardians) {
  Guardian(2, 3);
  Session->Guardians[2].Level = 7;
  Session->Guardians[2].Devotion = 30;
  ASSERT_NE(Dru_Form, nullptr);
  EXPECT_EQ(Use(37338), kNone);
  EXPECT_EQ(Dru_Form->Lines, std::vector<std::string>{"哪  咤    7/10"});
  EXPECT_TRUE(HideQueued());
  Dru_Form->Close();
  ClearHide();
  EXPECT_EQ(Use(37284), kNone);
  EXPECT_EQ(Dru_Form->Lines, std::vector<std::string>{"哪  咤    30/100"});
  EXPECT_TRUE(HideQueued());
  Dru_Form->Close();
}

TEST_F(BagOrganisationRows, GraduationTokensServeTheirSectTypes) {
  struct TCase {
    const char* name;
    uint16_t item;
    uint16_t sect;
    uint8_t firstByte;
    const char* refusal;  // nullptr: the question is asked
  } cases[] = {
      {"33719, type 99", 33719, 99, 0, nullptr},
      {"33719, type 100", 33719, 100, 0, nullptr},
      {"33719, type 101", 33719, 101, 0, "您是玩家门派,不可使用此物品"},
      {"33719, type 150", 33719, 150, 0, "您是玩家门派,不可使用此物品"},
      {"63589, type 99", 63589, 99, 0, "您是NPC终身门派,不可使用此物品"},
      {"63589, type 100", 63589, 100, 0, nullptr},
      {"63589, type 101", 63589, 101, 0, nullptr},
      {"63589, type 150", 63589, 150, 0, nullptr},
      {"33719, no sect", 33719, 0, 0, "你没有门派 无法使用此指令"},
      {"63589, no sect", 63589, 0, 0, "你没有门派 无法使用此指令"},
      {"33719, a merchant", 33719, 99, kMerchantLook, "商人,不能使用此指令"},
      {"63589, a merchant", 63589, 150, 140, "商人,不能使用此指令"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Role->SetProfession(c.sect);
    Merchant(c.firstByte, 0);
    // The question of the case before lies over the inventory: the player
    // answers no first.
    if (OKCancelForm->Visible) ClickModalButton(*OKCancelForm->CancelButton);
    ASSERT_FALSE(OKCancelForm->Visible);
    OKCancelForm->Prompt.clear();
    CommandPanelState->RememberedBag3Slot = -1;
    ClearHide();
    Put(c.item, 7);
    Press(3, 7);
    const std::vector<std::string> notices = TakeNotices();
    if (c.refusal) {
      EXPECT_EQ(notices, std::vector<std::string>{c.refusal});
      EXPECT_EQ(OKCancelForm->Prompt, "") << "no question";
      EXPECT_FALSE(HideQueued());
      EXPECT_EQ(CommandPanelState->RememberedBag3Slot, -1);
    } else {
      EXPECT_EQ(notices, kNone);
      ASSERT_TRUE(OKCancelForm->Visible);
      EXPECT_EQ(OKCancelForm->Prompt, "确定使用毕业令吗？");
      EXPECT_EQ(CommandPanelState->RememberedBag3Slot, 7);
      EXPECT_TRUE(HideQueued());
    }
    EXPECT_TRUE(TakeRequests().empty()) << "nothing is used before the answer";
  }
  // Yes uses the remembered slot.
  Role->SetProfession(100);
  Merchant(0, 0);
  Put(33719, 7);
  Press(3, 7);
  ASSERT_TRUE(OKCancelForm->Visible);
  ClickModalButton(*OKCancelForm->OkButton);
  EXPECT_TRUE(Used(33719));
  EXPECT_FALSE(OKCancelForm->Visible);
}

TEST_F(BagOrganisationRows, FlowersOpenTheGiftWindowOnlyFromAnIdleSlot) {
  EXPECT_EQ(Use(40305, 7, 100, 2), kNone) << "a locked slot stops at the entry checks";
  EXPECT_EQ(GiveFlowerForm, nullptr);
  EXPECT_FALSE(HideQueued());
  EXPECT_EQ(Use(40305, 7, 100, 4), kNone) << "a slot at work stops at the row";
  EXPECT_EQ(GiveFlowerForm, nullptr);
  EXPECT_FALSE(HideQueued());
  EXPECT_EQ(Use(40305), kNone);
  ASSERT_NE(GiveFlowerForm, nullptr);
  EXPECT_EQ(GiveFlowerForm->ItemNumber, 40305);
  EXPECT_TRUE(MenuHandler->HasWindow(GiveFlowerForm));
  EXPECT_TRUE(HideQueued());
  Frame();
  EXPECT_TRUE(GiveFlowerForm->Visible) << "Reset shows the window at the end of the frame";
  EXPECT_EQ(MenuHandler->FocusWidget, GiveFlowerForm->Memo) << "focused on the memo";
  GiveFlowerForm->Memo->SetText("old words");
  // The window lies over the inventory: the player chooses to click the
  // receiver, which hides it with the words kept.
  ClickOn(*GiveFlowerForm->ClickButton);
  ASSERT_NE(GiveFlowerForm, nullptr);
  EXPECT_FALSE(GiveFlowerForm->Visible);
  EXPECT_EQ(GiveFlowerForm->Memo->Text(), "old words");
  EXPECT_EQ(Use(58509), kNone);
  Frame();
  EXPECT_TRUE(GiveFlowerForm->Visible) << "shown again";
  EXPECT_EQ(GiveFlowerForm->ItemNumber, 58509);
  EXPECT_EQ(GiveFlowerForm->Memo->Text(), "") << "the next use resets the window";
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BagOrganisationRows, LanternsAreResetThenShownWithTheirItem) {
  EXPECT_EQ(Use(40498, 7, 100, 4), kNone);
  EXPECT_EQ(AirLightForm, nullptr);
  EXPECT_EQ(Use(40498), kNone);
  ASSERT_NE(AirLightForm, nullptr);
  EXPECT_EQ(AirLightForm->ItemNumber, 40498) << "the item is set after the reset, which clears it";
  EXPECT_TRUE(AirLightForm->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, AirLightForm);
  EXPECT_TRUE(HideQueued());
}

TEST_F(BagOrganisationRows, TheFaceChangeWaitsForTheLeaderTokenToBeTakenOff) {
  Put(40785, 3);
  EXPECT_EQ(Use(40759), std::vector<std::string>{"请先卸下盟主令牌"});
  EXPECT_EQ(FaceOffForm, nullptr);
  EXPECT_FALSE(HideQueued());
  ASSERT_TRUE(Role->RemoveItem(40785, 7, 0, 100));
  Merchant(129, 7);
  EXPECT_EQ(Use(40759, 7, 100, 4), kNone);
  EXPECT_EQ(FaceOffForm, nullptr);
  EXPECT_EQ(Use(40759), kNone);
  ASSERT_NE(FaceOffForm, nullptr);
  EXPECT_EQ(FaceOffForm->Portrait, 129);
  EXPECT_EQ(FaceOffForm->Figure, 7);
  EXPECT_EQ(FaceOffForm->Kind, 1);
  EXPECT_TRUE(HideQueued());
}

TEST_F(BagOrganisationRows, CardsAreReadOneAtATimeAndNotInABattle) {
  StartBattle();
  EXPECT_EQ(Use(37125), std::vector<std::string>{"战斗中不能使用"});
  EXPECT_EQ(ReadBeatifyCard, nullptr);
  EndBattle();
  EXPECT_EQ(Use(37125), kNone);
  ASSERT_NE(ReadBeatifyCard, nullptr);
  EXPECT_TRUE(ReadBeatifyCard->Visible);
  EXPECT_TRUE(Used(37125));
  EXPECT_TRUE(HideQueued());
  EXPECT_EQ(MenuHandler->ModalWindow, ReadBeatifyCard);
  ClearHide();
  // While the card is shown it takes every press: the next card is not read.
  EXPECT_EQ(Use(58423), kNone);
  EXPECT_TRUE(TakeRequests().empty()) << "a card is open";
  EXPECT_FALSE(HideQueued());
  // A click on the card closes it; then the next card is read.
  ClickOn(*ReadBeatifyCard);
  ASSERT_EQ(ReadBeatifyCard, nullptr);
  EXPECT_EQ(Use(58423), kNone);
  EXPECT_TRUE(Used(58423));
  ASSERT_NE(ReadBeatifyCard, nullptr);
  EXPECT_TRUE(ReadBeatifyCard->Visible);
}

TEST_F(BagOrganisationRows, TheEscortAndLogisticsMenusAreRefusedInABattle) {
  StartBattle();
  EXPECT_EQ(Use(58518), std::vector<std::string>{"战斗中不能使用此物品"});
  EXPECT_EQ(Use(58519), std::vector<std::string>{"战斗中不能使用此物品"});
  EXPECT_EQ(mek_VIBodyGuard, nullptr);
  EXPECT_EQ(mek_VIExpress, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
  EndBattle();
  EXPECT_EQ(Use(58518), kNone);
  ASSERT_NE(mek_VIBodyGuard, nullptr);
  EXPECT_TRUE(mek_VIBodyGuard->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, mek_VIBodyGuard);
  EXPECT_TRUE(Used(58518));
  EXPECT_TRUE(HideQueued());
  // The menu is modal: the player leaves it by its last entry first.
  ClickOn(*mek_VIBodyGuard, TPortableMenu::kEntryLeft + 5, TPortableMenu::kEntryTop + 2 * TPortableMenu::kEntryStep + 5);
  ASSERT_EQ(mek_VIBodyGuard, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Use(58519), kNone);
  ASSERT_NE(mek_VIExpress, nullptr);
  EXPECT_TRUE(mek_VIExpress->Visible);
  EXPECT_TRUE(Used(58519));
  EXPECT_TRUE(HideQueued());
}

TEST_F(BagOrganisationRows, ThePortableBankRemembersItsSlot) {
  Role->MoneyLocked = true;
  EXPECT_EQ(Use(48012), std::vector<std::string>{"钱装上锁，请开通手机锁"});
  Role->MoneyLocked = false;
  ASSERT_NE(SceneCtrl, nullptr);
  const uint16_t map = SceneCtrl->MapNumber;
  SceneCtrl->MapNumber = 1755;
  EXPECT_EQ(Use(48015), std::vector<std::string>{"特殊场景不能使用此物品"});
  SceneCtrl->MapNumber = map;
  StartBattle();
  EXPECT_EQ(Use(48012), kNone);
  EndBattle();
  EXPECT_EQ(mek_VIBank, nullptr);
  EXPECT_EQ(Own().PortableBankOpen, 0);
  EXPECT_FALSE(HideQueued());
  Put(48015, 9);
  Press(3, 9);
  EXPECT_EQ(TakeNotices(), kNone);
  EXPECT_EQ(Own().PortableBankOpen, 1);
  EXPECT_EQ(Own().PortableBankSlot, 9);
  ASSERT_NE(mek_VIBank, nullptr);
  EXPECT_TRUE(mek_VIBank->Visible);
  EXPECT_TRUE(HideQueued());
  EXPECT_TRUE(TakeRequests().empty()) << "the bank uses the item at each step";
}

TEST_F(BagOrganisationRows, TheMerchantItem58641IsInUseAfterItsFirstUse) {
  Merchant(0, kMerchantLook);
  EXPECT_EQ(Use(58641), kNone);
  EXPECT_TRUE(Used(58641));
  EXPECT_EQ(Role->ItemEffectInUse, 1);
  EXPECT_FALSE(HideQueued());
  EXPECT_EQ(Use(58641), std::vector<std::string>{"已经在使用中..."});
  EXPECT_TRUE(TakeRequests().empty());
  Role->ItemEffectInUse = 0;
  Merchant(kMerchantLook, 0);
  EXPECT_EQ(Use(58641), std::vector<std::string>{"此角色无法使用..."}) << "the second status byte counts";
  EXPECT_EQ(Role->ItemEffectInUse, 0);
}

TEST_F(BagOrganisationRows, TheMerchantItem58593NeedsAFreeFlagAndAMerchant) {
  struct TCase {
    const char* name;
    uint8_t flag, first, second;
    std::vector<std::string> notices;
    bool used;
  } cases[] = {
      {"in use", 1, 0, kMerchantLook, {"已经在使用中..."}, false},
      {"a merchant", 0, 0, 145, {}, true},
      {"first byte only", 0, kMerchantLook, 0, {"非商人不能用..."}, false},
      {"no merchant", 0, 0, 19, {"非商人不能用..."}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Role->ItemEffectInUse = c.flag;
    Merchant(c.first, c.second);
    ClearHide();
    EXPECT_EQ(Use(58593), c.notices);
    EXPECT_EQ(Used(58593), c.used);
    EXPECT_EQ(HideQueued(), c.used);
    EXPECT_EQ(Role->ItemEffectInUse, c.flag) << "this item leaves the flag";
  }
}

TEST_F(BagOrganisationRows, TheMerchantItem63065LooksAtTheWornToolAndTheFirstByte) {
  struct TCase {
    const char* name;
    uint8_t flag;
    int16_t worn;
    uint8_t first, second;
    std::vector<std::string> notices;
    bool used;
  } cases[] = {
      {"in use", 1, 0, kMerchantLook, 0, {"已经在使用中..."}, false},
      {"tool worn", 0, 23062, kMerchantLook, 0, {"已经在使用中..."}, false},
      {"a merchant", 0, 23061, 138, 0, {}, true},
      {"second byte only", 0, 0, 0, kMerchantLook, {"非商人不能用..."}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Role->ItemEffectInUse = c.flag;
    Role->Equipment[8].ItemId = c.worn;
    Merchant(c.first, c.second);
    ClearHide();
    EXPECT_EQ(Use(63065), c.notices);
    EXPECT_EQ(Used(63065), c.used);
    EXPECT_EQ(HideQueued(), c.used);
  }
  Role->Equipment[8].ItemId = 0;
}

TEST_F(BagOrganisationRows, ItemsNotForMerchantsAreUsedByOthers) {
  for (uint16_t item : {58638, 58642, 63023, 63522, 63533, 63584}) {
    SCOPED_TRACE(item);
    Merchant(0, kMerchantLook);
    EXPECT_EQ(Use(item), std::vector<std::string>{"此角色无法使用..."});
    EXPECT_TRUE(TakeRequests().empty());
    Merchant(kMerchantLook, 0);
    EXPECT_EQ(Use(item), kNone);
    EXPECT_TRUE(Used(item));
    EXPECT_FALSE(HideQueued());
  }
}

TEST_F(BagOrganisationRows, Item63036ListsItsThirdByteAndSlot) {
  Put(63036, 12, 7, 7);
  Press(3, 12);
  EXPECT_EQ(TakeNotices(), kNone);
  // The call scroll's list: the uses in its note, the slot as its tag.
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "Ｑ宝商人呼叫卷");
  EXPECT_EQ(Dru_Form->SubTitle, "剩余使用次数:7");
  EXPECT_EQ(Dru_Form->UserValue1, 12);
  EXPECT_EQ(Dru_Form->Lines.size(), 6u);
  EXPECT_TRUE(HideQueued());
  EXPECT_TRUE(TakeRequests().empty());
  Dru_Form->Close();
  Put(63036, 301, 7, 255);
  Press(3, 301);
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->SubTitle, "剩余使用次数:255");
  EXPECT_EQ(Dru_Form->UserValue1, 301);
  Dru_Form->Close();
}

TEST_F(BagOrganisationRows, CostumeItemsShowTheirListWithTheKeyByteKept) {
  struct TCase {
    const char* name;
    uint16_t item;
    uint8_t sex;
    uint8_t list;
  } cases[] = {
      {"48018, a man", 48018, 0, 6},
      {"48018, a woman", 48018, 1, 7},
      {"58014", 58014, 1, 3},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Role->Sex = c.sex;
    ClearHide();
    EXPECT_EQ(Use(c.item, 7, 42), kNone);
    EXPECT_EQ(CommandPanelState->UsedItemQuality, 42);
    ASSERT_NE(CutBBInfoForm, nullptr);
    EXPECT_EQ(CutBBInfoForm->ListNumber, c.list);
    EXPECT_EQ(CutBBInfoForm->Target, Tmek_CutBBInfoForm::kOwnCharacter);
    EXPECT_EQ(MenuHandler->ModalWindow, CutBBInfoForm);
    EXPECT_TRUE(HideQueued());
    EXPECT_TRUE(TakeRequests().empty()) << "the list sends the choice";
    CutBBInfoForm->Close();
  }
}

TEST_F(BagOrganisationRows, ThePetItemGoesOnOnlyWithAPetOut) {
  EXPECT_EQ(Use(29017), kNone);
  EXPECT_TRUE(TakeRequests().empty());
  Role->CurrentPet = 1;
  EXPECT_EQ(Use(29017), kNone);
  EXPECT_TRUE(Used(29017));
}

}  // namespace bag_organisation_rows_test
