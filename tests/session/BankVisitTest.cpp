// The bank visit over the game stage: the money prompts (free text, the
// remittance's name and amount), the deposit window's presses (collection
// with its insertion rule, the fee question for one unit or the count
// prompt, runs of equal keys, the refused items), the stored list's
// clicks and count prompt, the portable bank's item use before each money
// request and deposit (once a deposit) and its loss, and the closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "support/TextInputSteps.h"
#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/TestSupport.h"
#include "support/WindowFrame.h"
#include "media/Tqo_PlainPic.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/storage/LBW_BankCloseButton.h"
#include "windows/storage/LBW_BankForms.h"
#include "windows/storage/LBW_BankItemImage.h"
#include "windows/storage/LBW_BankListBox.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

namespace bank_visit_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr uint16_t kHerb = 30001;      // bag 3
constexpr uint16_t kPill = 30002;      // bag 3
constexpr uint16_t kBound = 30003;     // bag 3, transfer class 10
constexpr uint16_t kPortable = 48012;  // bag 3
constexpr uint16_t kSword = 1001;      // bag 1

class BankVisit : public ::testing::Test {
 protected:
  BankVisit() {
    testkit::WriteStartupTables(world.Data().Path());
    world.Data().Write("Dat\\Item4.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(kHerb, "草药", 20) +
                                              testkit::ItemFileRecord(kPill, "药丸", 20) +
                                              testkit::ItemFileRecord(kBound, "信物", 20) +
                                              testkit::ItemFileRecord(kPortable, "方便袋", 20) +
                                              testkit::ItemFileRecord(kSword, "长剑", 2));
    LoadItemTable(0);
    BuildItemIdIndex();
    ItemTable[ItemIndexOf(kBound)].Bytes[TItemRecord::kTransferClass] = 10;
    world.EnterGame();
    Role->Money = 1000;
    NoteLog->Notices.clear();
    world.TakeQueued();
  }

  void Hold(uint16_t id, int16_t extra, uint8_t key) { ASSERT_TRUE(Role->AddItem(id, extra, 0, key)); }
  void Receive(uint8_t opcode, const std::string& payload) { world.Stage().DispatchMessage(opcode, payload); }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const TNoteNotice& n : NoteLog->Notices) out.push_back(n.Text);
    NoteLog->Notices.clear();
    return out;
  }
  // The requests queued since the last call, each cut to its first `bytes`
  // bytes (leaving out the sequence number and check byte).
  std::vector<std::string> Heads(size_t bytes = 9) {
    std::vector<std::string> out;
    for (const std::string& r : world.TakeQueued()) out.push_back(testing_support::ToHex(r.substr(0, bytes)));
    return out;
  }
  static std::string Hex(const std::string& notation) { return session_test::ExpectedHex(notation).at(0); }
  static std::string Take(uint16_t item, uint16_t extra, uint8_t key, uint16_t count) {
    return Hex("[22 01] + uint16 " + std::to_string(item) + " + uint16 " + std::to_string(extra) + " + uint8 " +
               std::to_string(key) + " + uint16 " + std::to_string(count));
  }
  static std::string Deposit(uint16_t item, uint16_t extra, uint8_t key, uint16_t count) {
    return Hex("[22 00] + uint16 " + std::to_string(item) + " + uint16 " + std::to_string(extra) + " + uint8 " +
               std::to_string(key) + " + uint16 " + std::to_string(count));
  }
  static std::string Query(uint16_t item, uint16_t extra, uint8_t key) {
    return Hex("[71] + uint16 " + std::to_string(item) + " + uint16 " + std::to_string(extra) + " + uint8 " +
               std::to_string(key));
  }
  static std::string Money(uint8_t kind, uint32_t amount) {
    return Hex("[21] + uint8 " + std::to_string(kind) + " + uint32 " + std::to_string(amount));
  }

  // The deposit window on bag 3.
  LBW_BankItemForm& OpenDeposit() {
    GetBankHandle().OpenBankItemWindow();
    EXPECT_NE(BankItemForm, nullptr);
    BankItemForm->Tag = 3;
    BankItemForm->TabClick();
    return *BankItemForm;
  }
  void PressCell(int32_t column, int32_t row, bool left) {
    auto* cell = static_cast<LBW_BankItemImage*>(BankItemForm->Bag.Cells[static_cast<size_t>(row * 5 + column)]);
    testing_support::ClickCentreOf(*cell, left ? platform::mbLeft : platform::mbRight);

  }
  // The bank list message of these (item, extra, key, count) records.
  void BankList(uint32_t balance, const std::vector<std::array<uint16_t, 4>>& records) {
    std::string body = Le32(balance);
    for (const auto& r : records) body += Le16(r[0]) + Le16(r[1]) + Byte(static_cast<uint8_t>(r[2])) + Le16(r[3]);
    Receive(40, body);
  }
  // The stored-items window with the herb (2 units) and the pill (3 units).
  LBW_BankListBox& OpenStored() {
    GetBankHandle().Mode = 1;
    BankList(50, {{{kHerb, 0, 7, 2}}, {{kPill, 0, 9, 3}}});
    EXPECT_NE(BankReciveObjForm, nullptr);
    return *BankReciveObjForm->List;
  }
  TPoint LinePoint(const LBW_BankListBox& list, int32_t shown) const {
    const TPoint at = list.ScreenPos();
    return {at.X + 30, at.Y + shown * list.LineHeight() + 2};
  }

  SessionWorld world;
};

// --- Money ----------------------------------------------------------------------------------

TEST_F(BankVisit, MoneyPromptsTakeWholeNumbersOnlyAndTheirRefusalsEndTheVisit) {
  const struct {
    const char* text;
    bool sent;
    const char* notice;
  } cases[] = {
      {"300", true, nullptr},      {"0", true, nullptr},          {"1000", true, nullptr},
      {"1001", false, "您的钱不够喔"}, {"-5", false, nullptr},        {"12a", false, nullptr},
      {"", false, nullptr},        {" 5", false, nullptr},        {"4294967296", false, nullptr},
      {"99999999999", false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    GetBankHandle().AskDeposit();
    EXPECT_EQ(TextInputForm->Prompt, "请输入存款金额");
    testing_support::AnswerTextInput(*TextInputForm, true, c.text);
    const std::vector<std::string> sent = Heads(6);
    if (c.sent) {
      EXPECT_EQ(sent, std::vector<std::string>{Money(0, static_cast<uint32_t>(std::stoul(c.text)))});
      EXPECT_NE(BankHandle, nullptr) << "the bank result ends the visit";
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(BankHandle, nullptr);
    }
    EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    FreeBankHandle();
  }
  // Cancel changes nothing.
  GetBankHandle().AskDeposit();
  testing_support::AnswerTextInput(*TextInputForm, false, "5");
  EXPECT_TRUE(Heads().empty());
  EXPECT_NE(BankHandle, nullptr);
}

TEST_F(BankVisit, WithdrawingAsksTheBalanceAndAnEmptyBankAsksNothing) {
  GetBankHandle().Mode = 0;
  BankList(0, {});
  EXPECT_EQ(Notices(), std::vector<std::string>{"您在钱庄没有任何存款"});
  EXPECT_EQ(BankHandle, nullptr);
  EXPECT_FALSE(TextInputForm->Visible) << "no prompt";

  GetBankHandle().Mode = 0;
  BankList(500, {});
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入金额 1..500");
  testing_support::AnswerTextInput(*TextInputForm, true, "501");
  EXPECT_EQ(Notices(), std::vector<std::string>{"您的存款不足"});
  EXPECT_TRUE(Heads().empty());
  EXPECT_EQ(BankHandle, nullptr);

  GetBankHandle().Mode = 0;
  BankList(500, {});
  testing_support::AnswerTextInput(*TextInputForm, true, "x");
  EXPECT_TRUE(Heads().empty());
  EXPECT_EQ(BankHandle, nullptr);

  GetBankHandle().Mode = 0;
  BankList(500, {});
  testing_support::AnswerTextInput(*TextInputForm, true, "500");
  EXPECT_EQ(Heads(6), std::vector<std::string>{Money(1, 500)});
  Receive(38, Byte(1) + Le32(500) + Le32(1500));
  EXPECT_EQ(Role->Money, 1500);
  EXPECT_EQ(BankHandle, nullptr);
}

TEST_F(BankVisit, ARemittanceAsksAFriendNameThenTheAmountAndANegativeAmountSendsNothing) {
  GetBankHandle().AskRemittanceReceiver();
  ASSERT_NE(Dru_TextInputForm, nullptr);
  EXPECT_EQ(Dru_TextInputForm->Kind, TDru_TextInputForm::kFriends);
  EXPECT_EQ(Dru_TextInputForm->Prompt, "请输入对方姓名");
  Dru_TextInputForm->Confirm();  // empty
  EXPECT_EQ(Notices(), std::vector<std::string>{"姓名不可为空白"});
  EXPECT_FALSE(TextInputForm->Visible);

  const struct {
    int32_t amount;
    bool sent;
    const char* notice;
  } cases[] = {{-1, false, nullptr}, {1001, false, "您的钱不够喔"}, {1000, true, nullptr}, {0, true, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    GetBankHandle().RemitNameEntered(true, "Ann");
    EXPECT_EQ(TextInputForm->Prompt, "请输入汇款金额");
    testing_support::AnswerTextInput(*TextInputForm, true, c.amount == -1 ? "no number" : std::to_string(c.amount));
    const std::vector<std::string> sent = world.TakeQueuedHex();
    if (c.sent) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].substr(0, Money(2, 0).size()), Money(2, static_cast<uint32_t>(c.amount)));
      EXPECT_EQ(sent[0].substr(sent[0].size() - 8), "41 6E 6E") << "the name ends the request";
    } else {
      EXPECT_TRUE(sent.empty());
    }
    EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
  }
  // The amount editor takes digits only: a player typing "-70" remits 70.
  GetBankHandle().RemitNameEntered(true, "Ann");
  testing_support::AnswerTextInput(*TextInputForm, true, "-70");
  const std::vector<std::string> sent = world.TakeQueuedHex();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, Money(2, 0).size()), Money(2, 70));
}

// --- Depositing items ---------------------------------------------------------------------------

TEST_F(BankVisit, ARightPressCollectsEveryUnitOfTheItemAndAsksTheCount) {
  for (uint8_t key : {50, 20, 40, 20, 30}) Hold(kHerb, 3, key);
  Hold(kHerb, 4, 1);  // another extra value: not collected
  Hold(kPill, 3, 1);
  OpenDeposit();
  PressCell(2, 0, false);
  EXPECT_EQ(LBW_BankLeftPress, 0);
  ASSERT_NE(BankHandle, nullptr);
  // Insertion: the lowest key first, the others behind it in reverse.
  EXPECT_EQ(BankHandle->QueueKeys, (std::vector<uint8_t>{20, 30, 20, 40, 50}));
  EXPECT_EQ(BankHandle->QueueItems.size(), 5u);
  EXPECT_EQ(BankHandle->QueueExtras.size(), 5u);
  EXPECT_EQ(StorageAvailable, 5);
  // The query names the herb slot of the lowest key below 255 (any extra).
  EXPECT_EQ(Heads(), std::vector<std::string>{Query(kHerb, 4, 1)});
  Receive(136, Le16(kHerb) + Le16(4) + Byte(1) + Le32(10));
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "您将存入草药  请输入数量 1..5");
  testing_support::AnswerTextInput(*TextInputForm, true, "6");
  EXPECT_EQ(Notices(), std::vector<std::string>{"您没有那么多 草药 请重新输入"});
  EXPECT_TRUE(BankHandle->QueueItems.empty());
}

TEST_F(BankVisit, ALeftPressAsksTheFeeForOneUnitAndDepositsTheLowestKey) {
  for (uint8_t key : {60, 15, 40, 90, 70}) Hold(kHerb, 3, key);
  OpenDeposit();
  PressCell(3, 0, true);
  EXPECT_EQ(LBW_BankLeftPress, 1);
  EXPECT_EQ(Heads(), std::vector<std::string>{Query(kHerb, 3, 90)}) << "the pressed slot";
  Receive(136, Le16(kHerb) + Le16(3) + Byte(90) + Le32(10));
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->IntTag, 1);
  EXPECT_EQ(OKCancelForm->Prompt, "草药 此物品储存的费用共要10元请问您愿意储存吗");
  OKCancelForm->Confirm();
  EXPECT_EQ(Heads(), std::vector<std::string>{Deposit(kHerb, 3, 15, 1)});
  EXPECT_TRUE(BankHandle->QueueItems.empty());
  EXPECT_EQ(MenuHandler->ModalWindow, BankItemForm);
}

TEST_F(BankVisit, TheFirstCountEntriesGoOutAsRunsOfEqualKeys) {
  const struct {
    std::vector<uint8_t> keys;  // in bag order
    int32_t count;
    std::vector<std::string> sent;
  } cases[] = {
      {{3, 5}, 2, {Deposit(kHerb, 3, 3, 1), Deposit(kHerb, 3, 5, 1)}},
      {{4, 4, 4}, 3, {Deposit(kHerb, 3, 4, 3)}},
      {{4, 4, 4}, 2, {Deposit(kHerb, 3, 4, 2)}},
      {{4, 4, 4}, 9, {Deposit(kHerb, 3, 4, 3)}},  // never past the collected units
      {{2, 8, 8, 2}, 4, {Deposit(kHerb, 3, 2, 2), Deposit(kHerb, 3, 8, 2)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    Role->ClearBags();
    for (uint8_t key : c.keys) Hold(kHerb, 3, key);
    OpenDeposit();
    PressCell(0, 0, false);
    world.TakeQueued();
    StorageFee = 1;
    LBW_BankItemForm::ConfirmStore(true, c.count);
    EXPECT_EQ(Heads(), c.sent);
    EXPECT_TRUE(BankHandle->QueueKeys.empty());
  }
  // Not enough money for the fee: nothing goes.
  Role->ClearBags();
  Hold(kHerb, 3, 1);
  Hold(kHerb, 3, 1);
  PressCell(0, 0, false);
  world.TakeQueued();
  StorageFee = 600;
  LBW_BankItemForm::ConfirmStore(true, 2);
  EXPECT_EQ(Notices(), std::vector<std::string>{"您的钱不够喔"});
  EXPECT_TRUE(Heads().empty());
  EXPECT_TRUE(BankHandle->QueueKeys.empty());
  StorageFee = 0;
}

TEST_F(BankVisit, RefusedItemsAndKeyTwoFiftyFiveAskNothing) {
  Hold(kBound, 1, 9);
  Hold(kPill, 1, 255);
  Hold(kPill, 1, 255);
  OpenDeposit();
  PressCell(0, 0, true);
  EXPECT_EQ(Notices(), std::vector<std::string>{"此物品不可储存"});
  EXPECT_TRUE(BankHandle->QueueItems.empty());
  PressCell(1, 0, false);
  EXPECT_TRUE(Heads().empty()) << "only key 255: nothing asked";
  EXPECT_TRUE(BankHandle->QueueItems.empty());
  PressCell(4, 3, true);  // an empty cell
  EXPECT_TRUE(Heads().empty());
  EXPECT_TRUE(Notices().empty());
}

// --- Taking items out ------------------------------------------------------------------------------

TEST_F(BankVisit, ALeftClickTakesOneUnitAndAClickBesideTheLinesTakesOneMoreOfThatLine) {
  LBW_BankListBox& list = OpenStored();
  EXPECT_EQ(list.Lines, (std::vector<std::string>{"草药            X 2", "药丸            X 3"}));
  EXPECT_EQ(MenuHandler->ModalWindow, BankReciveObjForm);
  const TPoint second = LinePoint(list, 1), below = LinePoint(list, 10);
  testing_support::ClickAt(second.X, second.Y);
  EXPECT_TRUE(Heads().empty()) << "within a second of the opening";
  world.Advance(1000);
  testing_support::ClickAt(second.X, second.Y);
  EXPECT_EQ(Heads(), std::vector<std::string>{Take(kPill, 0, 9, 1)});
  world.Advance(999);
  testing_support::ClickAt(below.X, below.Y);
  EXPECT_TRUE(Heads().empty());
  world.Advance(1);
  testing_support::ClickAt(below.X, below.Y);
  EXPECT_EQ(Heads(), std::vector<std::string>{Take(kPill, 0, 9, 1)});
}

TEST_F(BankVisit, ARightClickAsksTheCountWhichMustFitSixteenBits) {
  LBW_BankListBox& list = OpenStored();
  const TPoint first = LinePoint(list, 0), below = LinePoint(list, 10);
  const struct {
    TPoint at;
    const char* typed;
    std::vector<std::string> sent;
  } cases[] = {
      {first, "2", {Take(kHerb, 0, 7, 2)}}, {first, "65535", {Take(kHerb, 0, 7, 65535)}},
      {first, "65536", {}},                 {first, "0", {}},
      {first, "x", {}},                     {below, "1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    testing_support::ClickAt(c.at.X, c.at.Y, platform::mbRight);
    EXPECT_FALSE(list.TooltipEnabled);
    EXPECT_EQ(TextInputForm->Prompt, "请输入欲提领之数量");
    testing_support::AnswerTextInput(*TextInputForm, true, c.typed);
    EXPECT_EQ(Heads(), c.sent);
    EXPECT_TRUE(list.TooltipEnabled);
    EXPECT_EQ(MenuHandler->ModalWindow, BankReciveObjForm);
  }
}

TEST_F(BankVisit, AnEmptyBankInTakeOutModeShowsNothing) {
  GetBankHandle().Mode = 1;
  BankList(0, {});
  EXPECT_EQ(Notices(), std::vector<std::string>{"您没有任何物品"});
  EXPECT_EQ(BankReciveObjForm, nullptr);
}

TEST_F(BankVisit, TheCloseButtonsEndTheVisit) {
  OpenStored();
  testing_support::ClickCentreOf(*BankReciveObjForm->CloseBox);
  EXPECT_EQ(BankHandle, nullptr);
  EXPECT_EQ(BankReciveObjForm, nullptr);
  RunDeferredFrees();
  OpenDeposit();
  testing_support::ClickCentreOf(*BankItemForm->CloseBox);
  EXPECT_EQ(BankItemForm, nullptr);
  EXPECT_EQ(BankHandle, nullptr);
  RunDeferredFrees();
}

// --- Portable bank ---------------------------------------------------------------------------------

TEST_F(BankVisit, InPortableModeEachMoneyRequestAndDepositUsesTheBagThreeItemOnce) {
  Hold(kPortable, 1, 100);
  Hold(kHerb, 3, 5);
  const int32_t slot = session_test::Bag3SlotOf(kPortable);
  Tqo_Man& own = *OwnMan();
  own.PortableBankOpen = 1;
  own.PortableBankSlot = slot;
  // The use request [0B] of the portable bank, cut as Heads cuts.
  const std::string used = Hex("[0B] + uint16 48012 + uint16 1 + uint8 100 + uint8 1");
  const auto use = [&used](size_t bytes) { return used.substr(0, std::min(used.size(), 3 * bytes - 1)); };
  GetBankHandle().AskDeposit();
  testing_support::AnswerTextInput(*TextInputForm, true, "10");
  EXPECT_EQ(Heads(6), (std::vector<std::string>{use(6), Money(0, 10)}));
  FreeBankHandle();
  EXPECT_EQ(own.PortableBankOpen, 0) << "the visit is over";

  own.PortableBankOpen = 1;
  OpenDeposit();
  PressCell(1, 0, true);
  EXPECT_EQ(Heads(6), (std::vector<std::string>{Query(kHerb, 3, 5)})) << "the fee question uses nothing";
  Receive(136, Le16(kHerb) + Le16(3) + Byte(5) + Le32(10));
  OKCancelForm->Confirm();
  const std::vector<std::string> sent = Heads();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].substr(0, used.size()), used);
  EXPECT_EQ(sent[1], Deposit(kHerb, 3, 5, 1));
  // A deposit of two runs (keys 5 and 6) uses the portable bank once, before its last run.
  Hold(kHerb, 3, 6);
  PressCell(1, 0, false);
  world.TakeQueued();
  StorageFee = 1;
  LBW_BankItemForm::ConfirmStore(true, 2);
  const std::vector<std::string> runs = Heads();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0], Deposit(kHerb, 3, 5, 1));
  EXPECT_EQ(runs[1].substr(0, used.size()), used);
  EXPECT_EQ(runs[2], Deposit(kHerb, 3, 6, 1));
  StorageFee = 0;

  // The portable bank is lost: the bank closes at the next frame.
  Role->ClearBags();
  Tqo_PlainPic frame(800, 600);
  testing_support::PaintWindowsOnto(frame);
  EXPECT_EQ(Notices(), std::vector<std::string>{"方便袋随身钱庄已损坏"});
  EXPECT_EQ(own.PortableBankOpen, 0);
  EXPECT_EQ(BankHandle, nullptr);
  EXPECT_EQ(BankItemForm, nullptr);
}

}  // namespace bank_visit_test
