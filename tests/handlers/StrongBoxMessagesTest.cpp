// Message 185's strong-box and porter-storage rows (sub-codes 34-40): the
// apply threshold, the stored and withdrawn pieces leaving and joining the
// bags, the contents list, the fee handed to the deposit window, the rent
// question and its answer, the deposit window, and short or ragged bodies.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/WorldMessages.h"
#include "handlers/services/StrongBoxMessages.h"
#include "session/StageStorage.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/storage/Tmek_ApplyStrongBox.h"
#include "windows/storage/Tmek_SaveStuffForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace strong_box_messages_test {

using Notices = std::vector<std::string>;
using Requests = std::vector<std::string>;

constexpr uint16_t kHerb = 30001, kOre = 30002;

std::string Le16(uint32_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
std::string Le32(uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }
std::string Record(uint16_t item, uint16_t extra, uint8_t key, uint16_t count) {
  return Le16(item) + Le16(extra) + std::string(1, static_cast<char>(key)) + Le16(count);
}
std::string Message(uint8_t sub, const std::string& body = {}) { return std::string(1, static_cast<char>(sub)) + body; }

class StrongBoxMessages : public command_test::CommandWorld {
 protected:
  StrongBoxMessages() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(kHerb, "药草", 20);
    file += testkit::ItemFileRecord(kOre, "矿石", 20);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    Role->ClearBags();
    StageStorage = TStageStorage{};
    TakeNotices();
    TakeRequests();
  }
  ~StrongBoxMessages() override {
    if (Dru_Form && Dru_Form->Shown) Dru_Form->Close();
    FreeGlobal(&ApplyStrongBox);
    FreeGlobal(&SaveStuffForm);
    StageStorage = TStageStorage{};
  }
  static void Receive(const std::string& payload) { OnCartAndMentor(payload); }
};

TEST_F(StrongBoxMessages, ApplyingNeedsThreeMillion) {
  Role->Money = 2999999;
  Receive(Message(34));
  EXPECT_EQ(ApplyStrongBox, nullptr);
  EXPECT_EQ(TakeNotices(), Notices{"你的金钱不足 申请保险箱需要300万"});
  Role->Money = 3000000;
  Receive(Message(34));
  ASSERT_NE(ApplyStrongBox, nullptr);
  EXPECT_EQ(ApplyStrongBox->Mode, 0);
  EXPECT_EQ(MenuHandler->ModalWindow, ApplyStrongBox);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(StrongBoxMessages, StoredPiecesLeaveTheBagsAndTheMoneyIsSet) {
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Role->AddItem(kHerb, 1, 0, 5));
  ASSERT_TRUE(Role->AddItem(kHerb, 1, 0, 7));
  Receive(Message(35, Le32(12345) + Record(kHerb, 1, 5, 2)));
  EXPECT_EQ(Role->Money, 12345u);
  EXPECT_EQ(Role->SlotCountOfItemKey(kHerb, 1, 5), 1);
  EXPECT_EQ(Role->SlotCountOfItemKey(kHerb, 1, 7), 1);
  // A ragged tail is dropped; the whole records before it count.
  Receive(Message(35, Le32(10) + Record(kHerb, 1, 7, 1) + "\x01\x02"));
  EXPECT_EQ(Role->SlotCountOfItemKey(kHerb, 1, 7), 0);
  EXPECT_THROW(Receive(Message(35, "\x01\x02")), TProtocolError);
}

TEST_F(StrongBoxMessages, TheListShowsTheRecordsWithPiecesAndAWithdrawalUpdatesIt) {
  Receive(Message(36, Record(kHerb, 1, 5, 4) + Record(kOre, 0, 200, 0) + Record(kOre, 2, 9, 3)));
  ASSERT_EQ(StageStorage.BankRecords.size(), 3u);
  EXPECT_EQ(StageStorage.BankRecords[0].Name, "药草");
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "请选择欲提领物品");
  const std::string herbLine = "药草" + std::string(20, ' ') + "x 4";
  const std::string oreLine = "矿石" + std::string(20, ' ') + "x 3";
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{herbLine, oreLine}));
  StageStorage.ChosenEntry = 3;
  Receive(Message(38, Record(kOre, 2, 9, 2)));
  EXPECT_EQ(Role->SlotCountOfItemKey(kOre, 2, 9), 2);
  EXPECT_EQ(StageStorage.BankRecords[2].Count, 1);
  EXPECT_FALSE(Dru_Form->Shown);

  Receive(Message(36, Record(kHerb, 1, 5, 4)));
  StageStorage.ChosenEntry = 1;
  Receive(Message(38, Record(kHerb, 1, 5, 4)));
  EXPECT_EQ(StageStorage.BankRecords[0].ItemId, 0);
  EXPECT_EQ(StageStorage.BankRecords[0].Count, 0);
  EXPECT_FALSE(Dru_Form->Shown);
}

TEST_F(StrongBoxMessages, TheFeeGoesToTheDepositWindowAndIsDroppedWithoutIt) {
  Receive(Message(37, Le16(kHerb) + Le32(50)));
  EXPECT_FALSE(OKCancelForm->Visible);
  Receive(Message(40));
  ASSERT_NE(SaveStuffForm, nullptr);
  EXPECT_EQ(SaveStuffForm->PorterFlag, 0);
  EXPECT_EQ(MenuHandler->ModalWindow, SaveStuffForm);
  StoreSingleItem = 1;
  Receive(Message(37, Le16(kHerb) + Le32(50)));
  EXPECT_EQ(SaveStuffForm->Fee, 50u);
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "药草 此物品储存的费用共要50元请问您愿意储存吗");
  OKCancelForm->Cancel();
  EXPECT_THROW(Receive(Message(37, Le16(kHerb))), TProtocolError);
}

TEST_F(StrongBoxMessages, TheRentReminderRenewsWhenTheMoneyCoversIt) {
  Role->Money = 10000;
  Receive(Message(39, Le32(10000)));
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "保险箱的月租费将到期 你是否要续缴月租费10000元");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), Requests{Request("[99 28 01]")});
  // A rent above 2^31 reads negative and is renewed whatever the money.
  Role->Money = 0;
  Receive(Message(39, Le32(0x80000000u)));
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), Requests{Request("[99 28 01]")});
  Role->Money = 9999;
  Receive(Message(39, Le32(10000)));
  OKCancelForm->Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(TakeNotices(), Notices{"你的金钱不足 缴月租费失败"});
  Receive(Message(39, Le32(10000)));
  OKCancelForm->Cancel();
  EXPECT_TRUE(TakeNotices().empty());
}

}  // namespace strong_box_messages_test
