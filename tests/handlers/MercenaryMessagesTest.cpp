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
#include "handlers/pets/MercenaryMessages.h"
#include "scene/TZil_Effect.h"
#include "scene/Tqo_SceneCtrl.h"
#include "text/MercenaryTables.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/social/Tux_ListForm.h"
#include "windows/social/Tux_MercenaryForm.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/characters/Tqo_Car.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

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

TEST_F(MercenaryMessages, SubCodesOutsideTheIndexAreIgnored) {
  for (uint8_t sub : {0, 56, 99, 200, 255}) OnMercenary(Sub(sub, "\x01\x01"));
  OnMercenary(std::string());
  EXPECT_EQ(Tux_MercenaryFormWindow, nullptr);
  EXPECT_EQ(MessageForm->ShownCount, 0);
  // A hire result cut before its money is a protocol error.
  EXPECT_THROW(OnMercenary(Sub(1, "\x01\x01")), TProtocolError);
  EXPECT_EQ(MessageForm->ShownCount, 0);
}

// The role's four records with the given names (empty: free).
void Records(const std::vector<std::string>& names) {
  for (size_t i = 1; i <= 4; ++i) {
    Role->Mercenaries[i] = {};
    if (i <= names.size() && !names[i - 1].empty()) {
      Role->Mercenaries[i].Name = names[i - 1];
      Role->Mercenaries[i].Kind = static_cast<int32_t>(43000 + i);
      Role->Mercenaries[i].Used = 1;
    }
  }
}

TEST_F(MercenaryMessages, AHireSetsTheMoneyAndTakesTheFirstFreeRecord) {
  Records({"A", "", "C", ""});
  OnMercenary(Sub(1, std::string("\x00\x01", 2) + Int32(700) + "Tom"));
  EXPECT_EQ(Role->Money, 700u);
  EXPECT_EQ(Role->Mercenaries[2].Used, 1);
  EXPECT_EQ(Role->Mercenaries[4].Used, 0);
  EXPECT_EQ(MessageForm->Text, "雇用佣兵Tom成功,欲使用佣兵请至佣兵商人处领取");
  // All four taken: the money changes, no record is marked.
  Records({"A", "B", "C", "D"});
  OnMercenary(Sub(1, std::string("\x00\x01", 2) + Int32(650) + "Tom"));
  EXPECT_EQ(Role->Money, 650u);
  OnMercenary(Sub(1, std::string("\x00\x02", 2) + Int32(600) + "Tom"));
  EXPECT_EQ(Role->Money, 600u);
  EXPECT_EQ(MessageForm->Text, "雇用佣兵Tom失败!");
  // Another result leaves the money and shows an empty box.
  const int shown = MessageForm->ShownCount;
  OnMercenary(Sub(1, std::string("\x00\x03", 2) + Int32(1) + "Tom"));
  EXPECT_EQ(Role->Money, 600u);
  EXPECT_EQ(MessageForm->Text, "");
  EXPECT_EQ(MessageForm->ShownCount, shown + 1);
  // A negative amount ends the message before anything changes.
  EXPECT_THROW(OnMercenary(Sub(1, std::string("\x00\x01", 2) + Int32(-5) + "Tom")), TProtocolError);
  EXPECT_EQ(Role->Money, 600u);
}

TEST_F(MercenaryMessages, AStoreEndsTheSceneEffectEitherWay) {
  Role->CurrentMercenary = 2;
  Effect();
  OnMercenary(Sub(2, "\x02"));
  EXPECT_TRUE(Popped());
  EXPECT_EQ(MessageForm->Text, "存放佣兵失败");
  EXPECT_EQ(Role->CurrentMercenary, 2);
  Effect();
  OnMercenary(Sub(2, "\x01"));
  EXPECT_TRUE(Popped());
  EXPECT_EQ(Role->CurrentMercenary, 0);
}

TEST_F(MercenaryMessages, TheEmptyListInDismissModeAndTheHiddenEmptyList) {
  Tux_MercenaryForm::Open().RequestedMode = Tux_MercenaryForm::kDismissMode;
  Effect();
  OnMercenary(Sub(3, List({})));
  EXPECT_TRUE(Popped());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"目前无佣兵可解雇"});
  Records({"A", "B", "", ""});
  Effect();
  OnMercenary(Sub(7, List({})));
  EXPECT_FALSE(Popped());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Role->Mercenaries[1].Name, "A");
  EXPECT_EQ(Role->Mercenaries[2].Used, 1);
  EXPECT_FALSE(Tux_MercenaryFormWindow->Visible);
}

TEST_F(MercenaryMessages, ACutListLeavesTheUnreadEntriesEmpty) {
  Tux_MercenaryForm& form = Tux_MercenaryForm::Open();
  OnMercenary(Sub(7, List({Record(1, "Old1", 1, 1, 1, 1, 0), Record(2, "Old2", 1, 1, 1, 1, 0),
                           Record(3, "Old3", 1, 1, 1, 1, 0)})));
  ASSERT_EQ(form.Entries.size(), 3u);
  std::string cut(1, '\x03');
  cut += Record(4, "New1", 2, 2, 2, 2, 0);
  EXPECT_THROW(OnMercenary(Sub(7, cut)), TProtocolError);
  ASSERT_EQ(form.Entries.size(), 3u);
  EXPECT_EQ(form.Entries[0].Name, "New1");
  EXPECT_EQ(form.Entries[1].Name, "");
  EXPECT_EQ(form.Entries[2].Name, "");
  EXPECT_EQ(form.Entries[2].Kind, 0);
}

TEST_F(MercenaryMessages, TheCurrentNumberMustFitTheRecords) {
  OnMercenary(Sub(4, "\x03"));
  EXPECT_EQ(Role->CurrentMercenary, 3);
  EXPECT_THROW(OnMercenary(Sub(4, "\x05")), TProtocolError);
  EXPECT_EQ(Role->CurrentMercenary, 3);
  OnMercenary(Sub(4, std::string("\x00", 1)));
  EXPECT_EQ(Role->CurrentMercenary, 0);
}

TEST_F(MercenaryMessages, ADismissalMovesTheRecordsAboveDownAndFollowsTheCurrentNumber) {
  struct Case {
    uint8_t dismissed, current, currentAfter;
    std::vector<std::string> namesAfter;  // records 1..4, "" free
  } cases[] = {
      {2, 3, 2, {"A", "C", "D", ""}},
      {4, 4, 0, {"A", "B", "C", ""}},
      {1, 1, 0, {"B", "C", "D", ""}},
      {3, 1, 1, {"A", "B", "D", ""}},
  };
  for (const Case& c : cases) {
    Records({"A", "B", "C", "D"});
    Role->CurrentMercenary = c.current;
    OnMercenary(Sub(5, std::string(1, static_cast<char>(c.dismissed)) + "\x01"));
    EXPECT_EQ(MessageForm->Text, "解雇佣兵成功");
    EXPECT_EQ(Role->CurrentMercenary, c.currentAfter) << int(c.dismissed);
    for (size_t i = 1; i <= 4; ++i) {
      const std::string& name = c.namesAfter[i - 1];
      EXPECT_EQ(Role->Mercenaries[i].Used, name.empty() ? 0 : 1) << int(c.dismissed) << " " << i;
      if (!name.empty()) EXPECT_EQ(Role->Mercenaries[i].Name, name) << int(c.dismissed) << " " << i;
    }
  }
  // Record 4 freed only: its other fields stay.
  Records({"A", "B", "C", "D"});
  Role->CurrentMercenary = 4;
  OnMercenary(Sub(5, "\x04\x01"));
  EXPECT_EQ(Role->Mercenaries[4].Name, "D");
  EXPECT_EQ(Role->Mercenaries[3].Name, "C");
  // Failure, another result, and a record number outside 1..4.
  OnMercenary(Sub(5, "\x02\x02"));
  EXPECT_EQ(MessageForm->Text, "解雇佣兵失败");
  OnMercenary(Sub(5, "\x09\x07"));
  EXPECT_EQ(MessageForm->Text, "");
  Records({"A", "B", "C", "D"});
  for (uint8_t bad : {0, 5, 200}) {
    EXPECT_THROW(OnMercenary(Sub(5, std::string(1, static_cast<char>(bad)) + "\x01")), TProtocolError) << int(bad);
    EXPECT_EQ(Role->Mercenaries[4].Used, 1);
  }
}

TEST_F(MercenaryMessages, TheAttributeAndTheValuesGoToTheCurrentMercenary) {
  Records({"A", "B", "", ""});
  Role->CurrentMercenary = 2;
  OnMercenary(Sub(6, "\x05\x01"));
  EXPECT_EQ(MessageForm->Text, "更改佣兵属性成功");
  EXPECT_EQ(Role->Mercenaries[2].State, 5);
  OnMercenary(Sub(6, "\x06\x02"));
  EXPECT_EQ(MessageForm->Text, "更改佣兵属性失败");
  EXPECT_EQ(Role->Mercenaries[2].State, 5);
  OnMercenary(Sub(6, "\x06\x03"));
  EXPECT_EQ(MessageForm->Text, "");
  EXPECT_EQ(Role->Mercenaries[2].State, 5);

  Tux_MercenaryForm& form = Tux_MercenaryForm::Open();
  OnMercenary(Sub(7, List({Record(1, "A", 1, 1, 1, 1, 0)})));
  OnMercenary(Sub(8, "\x0C" + Int32(900) + Int32(120) + Int32(400)));
  EXPECT_EQ(Role->MercenaryLevel(), 12);
  EXPECT_EQ(Role->MercenaryExp(), 900);
  EXPECT_EQ(Role->MercenaryHp(), 120);
  EXPECT_EQ(Role->MercenaryMaxHp(), 400);
  EXPECT_EQ(form.Entries[0].Level, 12);
  EXPECT_EQ(form.Entries[0].MaxHp, 400);
  OnMercenary(Sub(8));  // empty: nothing
  EXPECT_THROW(OnMercenary(Sub(8, "\x0D" + Int32(-1) + Int32(1) + Int32(1))), TProtocolError);
  EXPECT_EQ(Role->MercenaryLevel(), 12);
}

TEST_F(MercenaryMessages, FollowersAreAttachedAndRemovedOnTheMap) {
  Tqo_Man& other = AddMan(7001, 300, 300);
  std::string name = "Wolf";
  name.resize(10, '\0');
  // Kind 0 for a character without a follower, and an id off the map.
  OnMercenary(Sub(9, Int32(7001) + std::string(2, '\0') + name + Int32(9999) + std::string("\x05\x00", 2) + name));
  EXPECT_EQ(other.SecondCar, nullptr);
  OnMercenary(Sub(9, Int32(7001) + std::string("\x05\x00", 2) + name));
  ASSERT_NE(other.SecondCar, nullptr);
  OnMercenary(Sub(9, Int32(7001) + std::string(2, '\0') + name));
  EXPECT_EQ(other.SecondCar, nullptr);
  // A cut record ends the message; the records before it stay.
  EXPECT_THROW(OnMercenary(Sub(9, Int32(7001) + std::string("\x05\x00", 2) + name + Int32(7001) + "\x05")), TProtocolError);
  EXPECT_NE(other.SecondCar, nullptr);
}

}  // namespace
}  // namespace mercenary_messages_test
