// Message 183's mercenary lists (3 shown, 7 hidden) written record by
// record into the role and the mercenary window, their faults, the empty
// list's notice and the routes of the other sub-codes; and the openers the
// merchant's services and command 2019 reach the window by.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/NetCommon.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/MercenaryMessages.h"
#include "scene/TZil_Effect.h"
#include "scene/Tqo_SceneCtrl.h"
#include "text/MercenaryTables.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/Tqo_CommandForm.h"
#include "windows/Tqo_OKCancelForm.h"
#include "windows/Tux_ListForm.h"
#include "windows/Tux_MercenaryForm.h"
#include "world/Tmek_homeHandle.h"
#include "world/Tqo_Role.h"

namespace mercenary_messages_test {
namespace {

std::string Sub(uint8_t code, const std::string& rest = {}) { return std::string(1, static_cast<char>(code)) + rest; }
std::string Int32(int32_t v) { return Int32ToBytes(static_cast<uint32_t>(v)); }
std::string Record(uint8_t kind, const std::string& name, uint8_t level, int32_t exp, int32_t hp, int32_t max,
                   uint8_t mode) {
  return std::string(1, static_cast<char>(kind)) + std::string(1, static_cast<char>(name.size())) + name +
         std::string(1, static_cast<char>(level)) + Int32(exp) + Int32(hp) + Int32(max) +
         std::string(1, static_cast<char>(mode));
}
std::string List(const std::vector<std::string>& records) {
  std::string body(1, static_cast<char>(records.size()));
  for (const std::string& r : records) body += r;
  return body;
}

class MercenaryMessages : public command_test::CommandWorld {
 protected:
  MercenaryMessages() {
    InstallMercenaryWindowHooks();
    if (!mek_homeHandle) CreateGlobal(StageLifetime(), mek_homeHandle, "mek_homeHandle");
    TakeRequests();
    TakeNotices();
  }
  void Run(uint8_t type, int32_t code) {
    SceneCtrl->ClearEffects();
    TZil_Effect* e = SceneCtrl->AddEffect(nullptr);
    e->EffType = type;
    e->CodeArg = code;
    SceneCtrl->RunEffect();
  }
  void Effect() {
    SceneCtrl->ClearEffects();
    SceneCtrl->AddEffect(nullptr);
  }
  bool Popped() const { return SceneCtrl->EffectCount == 0; }
};

TEST_F(MercenaryMessages, TheCollectListIsWrittenIntoTheRoleAndShownInTheRequestedMode) {
  Run(19, 24);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 03]")});
  ASSERT_NE(Tux_MercenaryFormWindow, nullptr);
  EXPECT_EQ(Tux_MercenaryFormWindow->RequestedMode, 2);
  Frame();
  EXPECT_FALSE(Tux_MercenaryFormWindow->Visible);
  OnMercenary(Sub(3, List({Record(2, "Ann", 4, 320, 250, 300, 1), Record(10, "ABCDEFGHIJKL", 27, 81648, 1450, 1450, 7)})));
  Tux_MercenaryForm& form = *Tux_MercenaryFormWindow;
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(form.Mode, 2);
  ASSERT_EQ(form.Entries.size(), 2u);
  EXPECT_EQ(form.Entries[1].Kind, 43010);
  EXPECT_EQ(form.Entries[1].Name, "ABCDEFGHIJ");
  const TMercenaryRecord& first = Role->Mercenaries[1];
  EXPECT_EQ(first.Kind, 43002);
  EXPECT_EQ(first.Name, "Ann");
  EXPECT_EQ(first.Level, 4);
  EXPECT_EQ(first.Exp, 320);
  EXPECT_EQ(first.Hp, 250);
  EXPECT_EQ(first.MaxHp, 300);
  EXPECT_EQ(first.State, 1);
  EXPECT_EQ(first.Used, 1);
  EXPECT_EQ(Role->Mercenaries[2].Name, "ABCDEFGHIJ");
  EXPECT_EQ(Role->Mercenaries[2].State, 7);
  // Collecting the second one.
  form.Next();
  form.Confirm();
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 04 02]")});
  // Sub-code 7 writes the list and hides the window.
  OnMercenary(Sub(3, List({Record(1, "Bo", 2, 48, 200, 200, 0)})));
  EXPECT_TRUE(form.Visible);
  OnMercenary(Sub(7, List({Record(3, "Cy", 5, 600, 350, 350, 2)})));
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(Role->Mercenaries[1].Name, "Cy");
}

TEST_F(MercenaryMessages, AnEmptyListEndsTheEffectWithTheCollectNoticeAndSubCodeSevenDoesNothing) {
  Run(19, 24);
  TakeRequests();
  for (const std::string& body : {std::string(), List({})}) {
    Effect();
    OnMercenary(Sub(3, body));
    EXPECT_TRUE(Popped());
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"目前无多余佣兵可供领取..."});
    Effect();
    OnMercenary(Sub(7, body));
    EXPECT_FALSE(Popped());
    EXPECT_TRUE(TakeNotices().empty());
  }
  // In another requested mode the effect ends without a notice.
  Tux_MercenaryFormWindow->RequestedMode = 1;
  Effect();
  OnMercenary(Sub(3, List({})));
  EXPECT_TRUE(Popped());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(MercenaryMessages, AFaultyRecordEndsTheMessageKeepingTheRecordsBeforeItAndShowsNothing) {
  struct Case {
    const char* what;
    std::string second;
  };
  const std::string good = Record(1, "Ann", 2, 48, 200, 200, 0);
  const Case cases[] = {
      {"kind 11", Record(11, "Bad", 1, 1, 1, 1, 0)},
      {"kind 0", Record(0, "Bad", 1, 1, 1, 1, 0)},
      {"negative experience", Record(2, "Bad", 1, -1, 1, 1, 0)},
      {"negative hit points", Record(2, "Bad", 1, 1, -5, 1, 0)},
      {"negative maximum", Record(2, "Bad", 1, 1, 1, -5, 0)},
      {"cut record", Record(2, "Bad", 1, 1, 1, 1, 0).substr(0, 9)},
  };
  for (const Case& c : cases) {
    Role->Mercenaries = {};
    Tux_MercenaryForm::Open();
    MenuHandler->SetWindowVisible(Tux_MercenaryFormWindow, false);
    EXPECT_THROW(OnMercenary(Sub(3, List({good, c.second}))), TProtocolError) << c.what;
    EXPECT_EQ(Role->Mercenaries[1].Name, "Ann") << c.what;
    EXPECT_EQ(Role->Mercenaries[2].Used, 0) << c.what;
    EXPECT_FALSE(Tux_MercenaryFormWindow->Visible) << c.what;
  }
  // Five records: four are written, then the message ends.
  Role->Mercenaries = {};
  std::vector<std::string> five;
  for (uint8_t k = 1; k <= 5; ++k) five.push_back(Record(k, "M" + std::to_string(k), k, 1, 1, 1, 0));
  EXPECT_THROW(OnMercenary(Sub(3, List(five))), TProtocolError);
  EXPECT_EQ(Role->Mercenaries[4].Name, "M4");
  EXPECT_EQ(Role->Mercenaries[4].Kind, 43004);
  EXPECT_FALSE(Tux_MercenaryFormWindow->Visible);
}

TEST_F(MercenaryMessages, TheFollowingMercenarysListRefreshesTheAttributesWithoutTakingTheBattleList) {
  Role->CurrentMercenary = 1;
  Role->Mercenaries[1].Kind = 43001;
  Role->Mercenaries[1].Used = 1;
  Role->Mercenaries[1].State = 2;
  Tux_MercenaryForm::Open().OpenAttributes({}, true);
  EXPECT_TRUE(Tux_MercenaryFormWindow->ListShown());
  OnMercenary(Sub(3, List({Record(1, "Ann", 3, 60, 150, 200, 6)})));
  EXPECT_FALSE(Tux_MercenaryFormWindow->Visible) << "the list stays the modal window";
  EXPECT_EQ(Tux_MercenaryFormWindow->List->Highlighted, 6);
  MenuHandler->SetWindowVisible(Tux_MercenaryFormWindow->List, false);
  Tux_MercenaryFormWindow->OpenAttributes({}, false);
  OnMercenary(Sub(3, List({Record(1, "Ann", 3, 60, 150, 200, 4)})));
  EXPECT_TRUE(Tux_MercenaryFormWindow->Visible);
  EXPECT_EQ(Tux_MercenaryFormWindow->Mode, 0);
  EXPECT_EQ(Tux_MercenaryFormWindow->Shown.Level, 3);
}

TEST_F(MercenaryMessages, TheMerchantOffersTheTenKindsUnlessAllPlacesAreTaken) {
  Run(27, 1);
  ASSERT_NE(Tux_MercenaryFormWindow, nullptr);
  Tux_MercenaryForm& form = *Tux_MercenaryFormWindow;
  EXPECT_EQ(form.Mode, 1);
  ASSERT_EQ(form.Entries.size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(form.Entries[i].Kind, MercenaryKinds[i].Id);
    EXPECT_EQ(form.Entries[i].Price, MercenaryKinds[i].Price);
    EXPECT_EQ(form.Entries[i].MaxHp, MercenaryKinds[i].Hp);
  }
  MenuHandler->SetWindowVisible(&form, false);
  for (size_t i = 1; i <= 4; ++i) Role->Mercenaries[i].Used = 1;
  Run(27, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你目前拥有的佣兵人数已达最大数量,无法再雇用佣兵!"});
  EXPECT_FALSE(form.Visible);
}

TEST_F(MercenaryMessages, TheHousingControllersOfferOpensTheFirstStyleOfThePlotsGroup) {
  mek_homeHandle->SelectedTable = 200;  // group 4
  MercenaryWindowHooks.OfferHousePurchase();
  ASSERT_NE(Tux_MercenaryFormWindow, nullptr);
  EXPECT_EQ(Tux_MercenaryFormWindow->Mode, 6);
  EXPECT_EQ(Tux_MercenaryFormWindow->Current, 17);
  EXPECT_EQ(Tux_MercenaryFormWindow->HouseName, "城镇大房子");
}

TEST_F(MercenaryMessages, CommandTwentyNineteenNeedsAFollowingMercenary) {
  CommandForm->ExecuteCommand(2019);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"目前无佣兵跟随,无法使用此指令"});
  EXPECT_EQ(Tux_MercenaryFormWindow, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
  Role->CurrentMercenary = 3;
  Role->Mercenaries[3] = {};
  Role->Mercenaries[3].Name = "Wolf";
  Role->Mercenaries[3].Kind = 43006;
  Role->Mercenaries[3].Used = 1;
  CommandForm->ExecuteCommand(2019);
  ASSERT_NE(Tux_MercenaryFormWindow, nullptr);
  EXPECT_TRUE(Tux_MercenaryFormWindow->Visible);
  EXPECT_EQ(Tux_MercenaryFormWindow->Mode, 0);
  EXPECT_EQ(Tux_MercenaryFormWindow->Shown.Name, "Wolf");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 1A]")});
}

TEST_F(MercenaryMessages, OtherSubCodesAreNotTheMercenaryLists) {
  OnMercenary(Sub(1, "\x01\x01"));
  OnMercenary(Sub(200));
  OnMercenary(std::string());
  EXPECT_EQ(Tux_MercenaryFormWindow, nullptr);
}

}  // namespace
}  // namespace mercenary_messages_test
