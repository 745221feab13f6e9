// The pet trade's sub-codes of message 183 (27-31) and the purchase and
// abandon answers that report a trade: the window each side gets, the
// offered items leaving and returning to the partner's bags, the statuses'
// effects and notices, and the messages that reach no window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "platform/Files.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/TextInputSteps.h"
#include "testkit/LittleEndian.h"
#include "testkit/PetTables.h"
#include "testkit/RequestNotation.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/pets/Tux_ItemSelectForm.h"
#include "windows/pets/Tux_PetTradeForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace pet_trade_messages_test {

using session_test::SessionWorld;
using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr uint16_t kPet = 52011, kFood1 = 54001, kFood2 = 54002;
constexpr uint8_t kKey = 200;
constexpr uint32_t kOther = 10003;

std::string Entry(uint16_t item, uint16_t extra, uint8_t key) { return Le16(item) + Le16(extra) + Byte(key) + Byte(1); }

class QPetTrade : public ::testing::Test {
 protected:
  QPetTrade() {
    testkit::WriteStartupTables(world.Data().Path());
    platform::WriteFileAtomic(world.Data().Path() + "/Dat/Item4.dat", testkit::PetDemoItemFile());
    LoadItemTable(0);
    BuildItemIdIndex();
    world.EnterGame();
    GameSet->OptionSwitches[Tqo_GameSet::kPetTradeSwitch - 1] = 1;
    NoteLog->Notices.clear();
    world.TakeQueued();
  }
  void Receive(const std::string& payload) { world.Stage().DispatchMessage(183, payload); }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const TNoteNotice& n : NoteLog->Notices) out.push_back(n.Text);
    NoteLog->Notices.clear();
    return out;
  }
  static std::string Request(const std::string& notation) {
    testkit::NotationContext context;
    return testkit::EncodeRequest(notation, context);
  }
  uint32_t Own() const { return static_cast<uint32_t>(Session->OwnId); }
  // Sub-code 27: the trade of pet kPet between owner and partner.
  void Opened(uint32_t owner, uint32_t partner) {
    Receive(Byte(27) + Le32(owner) + Le32(partner) + Byte(40) + Le32(900) + Byte(50) + Byte(10) + Byte(20) + Byte(21) +
            Byte(22) + Byte(23) + Byte(80) + Byte(0) + Byte(3) + Le16(kPet));
  }
  void Offered(uint32_t player, uint8_t operation, const std::string& entries) {
    Receive(Byte(28) + Le32(player) + Byte(operation) + entries);
  }
  // The partner side with both foods offered (out of its bags).
  Tux_PetTradeForm& PartnerWithTwoFoods() {
    EXPECT_TRUE(Role->AddItem(kFood1, 0, 0, kKey));
    EXPECT_TRUE(Role->AddItem(kFood2, 0, 0, kKey));
    Opened(kOther, Own());
    Offered(Own(), 1, Entry(kFood1, 0, kKey) + Entry(kFood2, 0, kKey));
    EXPECT_EQ(Foods(), 0);
    return *PetTradeForm;
  }
  int32_t Foods() const {
    int32_t n = 0;
    for (int32_t i = 0; i < Role->Bags[3].Length; ++i) {
      const uint16_t id = Role->Bags[3].Slots[static_cast<size_t>(i)].ItemId;
      n += id == kFood1 || id == kFood2;
    }
    return n;
  }
  void EndFrame() {
    if (MenuHandler) MenuHandler->ProcessDeferred();
  }

  SessionWorld world;
};

TEST_F(QPetTrade, TheOwnerOffersItsPetAtOnce) {
  Role->Pets[1].Carried = 1;
  Role->CurrentPet = 1;
  Role->SetPetKind(kPet);
  Opened(Own(), kOther);
  ASSERT_NE(PetTradeForm, nullptr);
  EXPECT_EQ(PetTradeForm->Mode, Tux_PetTradeForm::kModeOwner);
  EXPECT_TRUE(PetTradeForm->Visible);
  EXPECT_EQ(PetTradeForm->Pet.Kind, kPet);
  EXPECT_EQ(PetTradeForm->Pet.Growth, 900);
  EXPECT_EQ(PetTradeForm->Look, Tqo_Role::PetIconOfKind(kPet));
  const TItemRecord& record = ItemRecord(kPet);
  EXPECT_EQ(world.TakeQueued(),
            std::vector<std::string>{Request("[97 17 01] + uint16 52011 + uint16 0 + uint8 " +
                                             std::to_string(record.MaxDurability()) + " + uint8 1")});
}

TEST_F(QPetTrade, ThePartnerOffersNothingOnOpening) {
  Opened(kOther, Own());
  ASSERT_NE(PetTradeForm, nullptr);
  EXPECT_EQ(PetTradeForm->Mode, Tux_PetTradeForm::kModePartner);
  EXPECT_TRUE(world.TakeQueued().empty());
}

TEST_F(QPetTrade, TheTradeIsIgnoredWhileTheOptionIsOff) {
  GameSet->OptionSwitches[Tqo_GameSet::kPetTradeSwitch - 1] = 0;
  Role->Pets[1].Carried = 1;
  Role->CurrentPet = 1;
  Role->SetPetKind(kPet);
  Opened(Own(), kOther);
  Opened(kOther, Own());
  EXPECT_EQ(PetTradeForm, nullptr);
  EXPECT_TRUE(world.TakeQueued().empty());
}

TEST_F(QPetTrade, ANegativeOwnerPartnerOrGrowthEndsTheOffer) {
  const uint64_t failed = StageCtrl->FailedMessages;
  Opened(0xFFFFFFFFu, Own());
  Opened(kOther, 0x80000000u);
  Receive(Byte(27) + Le32(kOther) + Le32(Own()) + Byte(40) + Le32(0xFFFFFFFFu) + std::string(9, '\x01') + Le16(kPet));
  EXPECT_EQ(StageCtrl->FailedMessages, failed + 3);
  EXPECT_EQ(PetTradeForm, nullptr);
}

struct CancelCase {
  const char* name;
  bool partner;
  int32_t foodsAfter;
};

class QPetTradeCancel : public QPetTrade, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(QPetTradeCancel, ACancelledTradeReturnsOnlyThePartnersItems) {
  const CancelCase& c = GetParam();
  if (c.partner) {
    PartnerWithTwoFoods();
  } else {
    ASSERT_TRUE(Role->AddItem(kFood1, 0, 0, kKey));
    Opened(Own(), kOther);
    Offered(kOther, 1, Entry(kFood2, 0, kKey));
  }
  Notices();
  Receive(Byte(31) + Byte(0) + Le32(kOther));
  EndFrame();
  EXPECT_EQ(Foods(), c.foodsAfter) << c.name;
  EXPECT_FALSE(PetTradeForm->Visible) << c.name;
  EXPECT_EQ(PetTradeForm->ResultFlag, 0) << c.name;
  EXPECT_EQ(Notices(), std::vector<std::string>{"交易取消"}) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, QPetTradeCancel,
                         ::testing::Values(CancelCase{"partner", true, 2}, CancelCase{"owner", false, 1}));

TEST_F(QPetTrade, AfterThePartnersConfirmationTheOfferIsLockedUntilARevocation) {
  Tux_PetTradeForm& w = PartnerWithTwoFoods();
  Receive(Byte(31) + Byte(1) + Le32(Own()));  // the own confirmation: nothing
  EXPECT_EQ(w.Editable, 1);
  EXPECT_EQ(w.PartnerConfirmed, 0);
  Receive(Byte(31) + Byte(1) + Le32(kOther));
  EXPECT_EQ(w.Editable, 0);
  EXPECT_EQ(w.PartnerConfirmed, 1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"已经确认交易"});  // 10003 is not in the directory
  TextInputForm->Prompt.clear();
  w.MoneyClicked();
  w.ItemsClicked();
  EXPECT_TRUE(TextInputForm->Prompt.empty());
  EXPECT_EQ(ItemSelectForm, nullptr);
  EXPECT_TRUE(world.TakeQueued().empty());

  Receive(Byte(31) + Byte(3) + Le32(kOther));
  EXPECT_EQ(w.Editable, 1);
  EXPECT_EQ(w.PartnerConfirmed, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"已经取消交易"});
  w.MoneyClicked();
  EXPECT_EQ(TextInputForm->Prompt, "请输入交易金额");
  testing_support::AnswerTextInput(*TextInputForm, true, "abc");
  EXPECT_TRUE(world.TakeQueued().empty());
}

TEST_F(QPetTrade, AServerCancellationResetsAndKeepsTheWindow) {
  Tux_PetTradeForm& w = PartnerWithTwoFoods();
  Notices();
  Receive(Byte(31) + Byte(2) + Le32(kOther));
  EndFrame();
  EXPECT_EQ(Foods(), 2);
  EXPECT_EQ(w.PartnerCount, 0);
  EXPECT_EQ(w.ResultFlag, 0);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(Notices(), std::vector<std::string>{"Server取消交易"});
}

TEST_F(QPetTrade, AFullPartnerIsReportedWithOrWithoutAWindow) {
  Receive(Byte(31) + Byte(4));
  EXPECT_EQ(Notices(), std::vector<std::string>{"对方可拥有的Q宝数量已满,无法进行Q宝交易"});
  Opened(kOther, Own());
  Notices();
  Receive(Byte(31) + Byte(4));
  EXPECT_EQ(Notices(), std::vector<std::string>{"对方可拥有的Q宝数量已满,无法进行Q宝交易"});
  EXPECT_TRUE(PetTradeForm->Visible);
}

TEST_F(QPetTrade, MoneyAndEntriesReachTheWindow) {
  Opened(Own(), kOther);
  Receive(Byte(29) + Le32(kOther) + Le32(0x7FFFFFF0u));
  EXPECT_EQ(PetTradeForm->Money, 0x7FFFFFF0u);
  EXPECT_EQ(PetTradeForm->MoneyLabel->Caption, "2147483632");
  // A negative amount or player ends the message.
  const uint64_t failed = StageCtrl->FailedMessages;
  Receive(Byte(29) + Le32(kOther) + Le32(0xFFFFFFF0u));
  Receive(Byte(29) + Le32(0xFFFFFFFFu) + Le32(5));
  EXPECT_EQ(PetTradeForm->Money, 0x7FFFFFF0u);
  EXPECT_EQ(StageCtrl->FailedMessages, failed + 2);
  Offered(kOther, 1, Entry(kFood1, 0, kKey) + Entry(kFood2, 0, kKey) + "\x01\x02");  // a cut third entry
  EXPECT_EQ(PetTradeForm->PartnerCount, 2);
  Offered(kOther, 2, Entry(kFood1, 0, kKey));
  EXPECT_EQ(PetTradeForm->PartnerCount, 1);
  EXPECT_EQ(PetTradeForm->PartnerList[0].ItemNumber, 0);
  Offered(kOther, 3, Entry(kFood2, 0, kKey));  // an unknown operation
  EXPECT_EQ(PetTradeForm->PartnerCount, 1);
}

TEST_F(QPetTrade, TheCompletedTradeIsReportedByThePurchaseAnswerOnce) {
  Tux_PetTradeForm& w = PartnerWithTwoFoods();
  Receive(Byte(29) + Le32(Own()) + Le32(300));
  Offered(kOther, 1, Entry(kPet, 0, 0));
  Role->Money = 1000;
  Notices();
  Receive(Byte(30));
  EndFrame();
  EXPECT_EQ(Role->Money, 700u);
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(Foods(), 0);  // they went to the owner
  EXPECT_EQ(Notices(), std::vector<std::string>{"完成Q宝交易!"});
  Receive(Byte(10) + Byte(0) + Byte(1) + Le32(700));
  EXPECT_EQ(Notices(), std::vector<std::string>{"完成Q宝交易!"});
  EXPECT_EQ(w.ResultFlag, 0);
  Receive(Byte(10) + Byte(0) + Byte(1) + Le32(400));
  EXPECT_EQ(Notices(), std::vector<std::string>{"购买Q宝成功!"});
}

TEST_F(QPetTrade, AFailedTradeIsReportedByTheAnswers) {
  Opened(kOther, Own());
  Notices();
  Receive(Byte(10) + Byte(0) + Byte(2) + Le32(700));
  EXPECT_EQ(Notices(), std::vector<std::string>{"Q宝交易失败!"});
  Receive(Byte(10) + Byte(0) + Byte(2) + Le32(700));
  EXPECT_EQ(Notices(), std::vector<std::string>{"购买Q宝失败!"});
}

TEST_F(QPetTrade, MessagesWithoutAWindowOrCutShort) {
  const uint64_t failed = StageCtrl->FailedMessages;
  Offered(kOther, 1, Entry(kFood1, 0, kKey));
  Receive(Byte(29) + Le32(kOther) + Le32(300));
  Receive(Byte(30));
  Receive(Byte(31) + Byte(0) + Le32(kOther));
  Receive(Byte(31) + Byte(1) + Le32(kOther));
  Receive(Byte(31) + Byte(3) + Le32(kOther));
  Receive(Byte(31) + Byte(9));
  EXPECT_EQ(PetTradeForm, nullptr);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"完成Q宝交易!", "交易取消"}));
  EXPECT_EQ(StageCtrl->FailedMessages, failed);
  // Cut payloads are dropped whole.
  Receive(Byte(27) + Le32(kOther));
  Receive(Byte(28) + Le32(kOther));
  Receive(Byte(29) + Le32(kOther));
  Receive(Byte(31) + Byte(1));
  Receive(Byte(31));
  EXPECT_EQ(PetTradeForm, nullptr);
  EXPECT_EQ(StageCtrl->FailedMessages, failed + 5);
}

}  // namespace pet_trade_messages_test
