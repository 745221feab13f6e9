// The strong box's code window and deposit window, the porter's use of the
// deposit window and the storage boxes' deposit window: the requests of
// each mode, the fee and count questions, the stacks grouped by key, the
// bag ranges, the money tests, the refusals and the porter's three items,
// first batch and close.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "session/StageStorage.h"
#include "support/TextInputSteps.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Image.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/storage/StorageLists.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/storage/Tmek_ApplyStrongBox.h"
#include "windows/storage/Tmek_SaveStuffForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/storage/Trov_SaveStuffForm.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace strong_box_deposit_test {

using command_test::CommandWorld;
using Requests = std::vector<std::string>;
using Notices = std::vector<std::string>;

constexpr uint8_t kBag1Kind = 5, kBag3Kind = 20;
constexpr uint16_t kCloth = 12020, kRobe = 12021;  // bag 1
constexpr uint16_t kHerb = 30001, kOre = 30002;    // bag 3
constexpr uint16_t kSealed = 30003;                // transfer class 10
constexpr uint16_t kBound = 30004;                 // transfer class 4: refused by the rules
constexpr uint16_t kWaistBag = 40943;
constexpr uint16_t kActivatable = 26098;  // activated unless its extra is 1000

class StrongBoxDeposit : public CommandWorld {
 protected:
  StrongBoxDeposit() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(kCloth, "布衣", kBag1Kind);
    file += testkit::ItemFileRecord(kRobe, "长袍", kBag1Kind);
    file += testkit::ItemFileRecord(kHerb, "药草", kBag3Kind);
    file += testkit::ItemFileRecord(kOre, "矿石", kBag3Kind);
    file += testkit::ItemFileRecord(kSealed, "封印", kBag3Kind);
    file += testkit::ItemFileRecord(kBound, "信物", kBag3Kind);
    file += testkit::ItemFileRecord(kWaistBag, "霹雳腰包", kBag3Kind);
    file += testkit::ItemFileRecord(kActivatable, "机关", kBag3Kind);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    ItemTable[ItemIndexOf(kSealed)].Bytes[TItemRecord::kTransferClass] = 10;
    ItemTable[ItemIndexOf(kBound)].Bytes[TItemRecord::kTransferClass] = 4;
    Role->ClearBags();
    Role->Money = 100000;
    if (!mek_HighLevelSkill) CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    StoreSingleItem = 0;
    StageStorage = TStageStorage{};
    TakeRequests();
    TakeNotices();
  }
  ~StrongBoxDeposit() override {
    if (Dru_Form && Dru_Form->Shown) Dru_Form->Close();
    FreeGlobal(&ApplyStrongBox);
    FreeGlobal(&SaveStuffForm);
    FreeGlobal(&Rov_SaveStuffForm);
    StageStorage = TStageStorage{};
  }

  // Pieces in slot order of the item's bag.
  static void Hold(uint16_t item, int32_t pieces, uint8_t key = 200, int16_t extra = 0, uint8_t state = 0) {
    for (int32_t i = 0; i < pieces; ++i) ASSERT_TRUE(Role->AddItem(item, extra, state, key)) << item;
  }
  static Tmek_SaveStuffForm& Deposit(int32_t porterFlag = 0) {
    GlobalWindowOnce(SaveStuffForm, "SaveStuffForm").Show(porterFlag);
    return *SaveStuffForm;
  }
  static Trov_SaveStuffForm& BoxDeposit() {
    GlobalWindowOnce(Rov_SaveStuffForm, "Rov_SaveStuffForm").Show(0);
    return *Rov_SaveStuffForm;
  }
  static Tqo_Image& Cell(TStuffDepositForm& w, int32_t slot) {
    return *w.Bag.Cells[static_cast<size_t>(slot)];
  }
  static void LeftClick(TStuffDepositForm& w, int32_t slot) {
    testing_support::ClickIn(Cell(w, slot), 5, 5);
  }
  static void RightClick(TStuffDepositForm& w, int32_t slot) {
    testing_support::ClickIn(Cell(w, slot), 5, 5, platform::mbRight);

  }
  static void Tab(TStuffDepositForm& w, int32_t bag) {
    w.Tag = bag;
    w.SelectBag();
  }
  static void Yes() { OKCancelForm->Confirm(); }
  static void No() { OKCancelForm->Cancel(); }
  static void Enter(const std::string& text) { testing_support::AnswerTextInput(*TextInputForm, true, text); }
  static std::string Element(uint16_t item, uint16_t extra, uint8_t key, int32_t count) {
    return " + uint16 " + std::to_string(item) + " + uint16 " + std::to_string(extra) + " + uint8 " +
           std::to_string(key) + " + uint8 " + std::to_string(count);
  }
  static std::string Query(uint16_t item, uint16_t extra, uint8_t key) {
    return Request("[99 27]" + std::string(" + uint16 ") + std::to_string(item) + " + uint16 " + std::to_string(extra) +
                   " + uint8 " + std::to_string(key));
  }
  void Porter(uint8_t way) {
    mek_HighLevelSkill->PorterStorage = way;
    mek_HighLevelSkill->PorterEntries = {};
    mek_HighLevelSkill->PorterValue = 0;
  }
};

// --- The code window ------------------------------------------------------------------------

TEST_F(StrongBoxDeposit, EachModeSendsItsRequestWithTheCodesLengthAndCloses) {
  StageStorage.BankRecords = {{kHerb, 3, 7, 9, "药草"}, {kOre, 1, 200, 12, "矿石"}};
  struct {
    int32_t mode;
    const char* code;
    int32_t count;
    const char* request;
  } const cases[] = {
      {0, "", 0, "[99 24 00]"},
      {0, "abc", 0, "[99 24] + str8 \"abc\""},
      {3, "0123456789", 0, "[99 2C] + str8 \"0123456789\""},
      {1, "xy", 0, "[99 26] + str8 \"xy\" + uint16 30002 + uint16 1 + uint8 200 + [01]"},
      {2, "xy", 7, "[99 26] + str8 \"xy\" + uint16 30002 + uint16 1 + uint8 200 + [07]"},
      {2, "", 255, "[99 26 00] + uint16 30002 + uint16 1 + uint8 200 + [FF]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    StageStorage.ChosenEntry = 2;
    StageStorage.ChosenCount = c.count;
    GlobalWindowOnce(ApplyStrongBox, "ApplyStrongBox").Show(c.mode);
    EXPECT_EQ(ApplyStrongBox->Mode, c.mode);
    EXPECT_EQ(MenuHandler->ModalWindow, ApplyStrongBox);
    ApplyStrongBox->Editor->SetText(c.code);
    ApplyStrongBox->Confirm();
    EXPECT_EQ(TakeRequests(), Requests{Request(c.request)});
    EXPECT_EQ(ApplyStrongBox, nullptr);
    EXPECT_EQ(TakeNotices(), c.mode == 1 ? Notices{"已成功提领出:矿石"} : Notices{});
    MenuHandler->ProcessDeferred();
  }
}

TEST_F(StrongBoxDeposit, TheCodeEditorTakesTenBytesAndMasksThem) {
  GlobalWindowOnce(ApplyStrongBox, "ApplyStrongBox").Show(0);
  EXPECT_EQ(ApplyStrongBox->Editor->MaxLength, Tmek_ApplyStrongBox::kCodeBytes);
  EXPECT_EQ(Tmek_ApplyStrongBox::PromptOf(0), "申请保险箱需要300万 月租费1万 每次使用还要收手续费 若要申请请输入暗码");
  EXPECT_EQ(Tmek_ApplyStrongBox::PromptOf(2), "提领物品请输入暗码");
  EXPECT_EQ(Tmek_ApplyStrongBox::PromptOf(3), "不续租保险箱,请输入保险箱暗码");
  Frame();
}

TEST_F(StrongBoxDeposit, ClosingAfterOneWithdrawalReturnsToTheListAndAWithdrawalWithoutARecordSendsNothing) {
  StageStorage.BankRecords = {{kHerb, 3, 7, 9, "药草"}};
  StageStorage.ChosenEntry = 1;
  ShowBankWithdrawalList();
  ASSERT_TRUE(Dru_Form->Shown);
  GlobalWindowOnce(ApplyStrongBox, "ApplyStrongBox").Show(1);
  EXPECT_EQ(MenuHandler->ModalWindow, ApplyStrongBox);
  ApplyStrongBox->Close();
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_Form);
  EXPECT_TRUE(TakeRequests().empty());
  MenuHandler->ProcessDeferred();

  StageStorage.ChosenEntry = 5;
  GlobalWindowOnce(ApplyStrongBox, "ApplyStrongBox").Show(2);
  StageStorage.ChosenCount = 1;
  ApplyStrongBox->Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(ApplyStrongBox, nullptr);
}

// A number above 255 would travel as its remainder: the list takes it back
// without asking for the code.
TEST_F(StrongBoxDeposit, AWithdrawalNumberAbove255ReturnsToTheListWithoutTheCodeWindow) {
  StageStorage.BankRecords = {{kHerb, 3, 7, 400, "药草"}};
  StageStorage.ChosenEntry = 1;
  BankQuantityAnswer(true, 256);
  EXPECT_EQ(ApplyStrongBox, nullptr);
  BankQuantityAnswer(true, 255);
  ASSERT_NE(ApplyStrongBox, nullptr);
  EXPECT_EQ(ApplyStrongBox->Mode, 2);
  StageStorage.ChosenCount = 300;
  ApplyStrongBox->Confirm();
  EXPECT_TRUE(TakeRequests().empty());
}

// --- Strong-box deposit -----------------------------------------------------------------------

TEST_F(StrongBoxDeposit, ALeftClickAsksTheFeeOfTheSlotAndYesStoresOnePiece) {
  Hold(kHerb, 1, 7, 3);
  Tmek_SaveStuffForm& w = Deposit();
  Tab(w, 3);
  LeftClick(w, 0);
  EXPECT_EQ(StoreSingleItem, 1);
  EXPECT_EQ(TakeRequests(), Requests{Query(kHerb, 3, 7)});
  w.FeeReply(kHerb, 120);
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "药草 此物品储存的费用共要120元请问您愿意储存吗");
  EXPECT_EQ(OKCancelForm->IntTag, 1);
  Yes();
  EXPECT_EQ(TakeRequests(), Requests{Request("[99 25]" + Element(kHerb, 3, 7, 1))});
  EXPECT_EQ(SaveStuffForm, &w);  // stays open
}

// Slots with keys 5, 5 and 7 make two records; the fee is asked with the
// smallest key; 2 pieces take the first record, 3 both.
TEST_F(StrongBoxDeposit, ARightClickGroupsTheSlotsByKeyAndStoresTheNumberEntered) {
  Hold(kHerb, 2, 5, 1);
  Hold(kHerb, 1, 7, 1);
  Hold(kOre, 1, 3);
  for (const auto& [entered, elements] :
       std::vector<std::pair<int32_t, std::string>>{{2, Element(kHerb, 1, 5, 2)},
                                                     {3, Element(kHerb, 1, 5, 2) + Element(kHerb, 1, 7, 1)}}) {
    SCOPED_TRACE(entered);
    Tmek_SaveStuffForm& w = Deposit();
    Tab(w, 3);
    RightClick(w, 2);
    EXPECT_EQ(StoreSingleItem, 0);
    EXPECT_EQ(w.Total, 3);
    EXPECT_EQ(w.QueryByte, 5);
    ASSERT_EQ(w.Records.size(), 2u);
    EXPECT_EQ(w.Records[0].Count, 2);
    EXPECT_EQ(w.Records[1].Count, 1);
    EXPECT_EQ(TakeRequests(), Requests{Query(kHerb, 1, 5)});
    w.FeeReply(kHerb, 10);
    ASSERT_TRUE(TextInputForm->Visible);
    EXPECT_EQ(TextInputForm->Prompt, "您将存入药草  请输入数量 1..3");
    Enter(std::to_string(entered));
    EXPECT_EQ(OKCancelForm->Prompt, "药草 此物品储存的费用共要" + std::to_string(10 * entered) + "元请问您愿意储存吗");
    Yes();
    EXPECT_EQ(TakeRequests(), Requests{Request("[99 25]" + elements)});
  }
}

TEST_F(StrongBoxDeposit, ASecondRightClickStartsFromFreeRecordsAndQueryByte200) {
  Hold(kHerb, 2, 5);
  Hold(kOre, 2, 200);
  Tmek_SaveStuffForm& w = Deposit();
  Tab(w, 3);
  RightClick(w, 0);
  EXPECT_EQ(w.QueryByte, 5);
  RightClick(w, 2);
  EXPECT_EQ(w.QueryByte, 200);
  ASSERT_EQ(w.Records.size(), 1u);
  EXPECT_EQ(w.Records[0].ItemId, kOre);
  EXPECT_EQ(w.Records[0].Count, 2);
  EXPECT_EQ(w.Total, 2);
  EXPECT_EQ(TakeRequests(), (Requests{Query(kHerb, 0, 5), Query(kOre, 0, 200)}));
}

TEST_F(StrongBoxDeposit, EachBagsLastTopRowFollowsItsSlotsInUse) {
  for (const auto& [pieces, last] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 0}, {5, 0}, {6, 1}, {20, 3}, {21, 4}}) {
    SCOPED_TRACE(pieces);
    Role->ClearBags();
    Hold(kCloth, pieces);
    Tmek_SaveStuffForm& w = Deposit();
    w.UpdateRanges();
    EXPECT_EQ(w.Bag.MaxRow[1], last);
    EXPECT_EQ(w.Bag.MaxRow[3], 0);
    w.CloseForm();
    MenuHandler->ProcessDeferred();
  }
}

TEST_F(StrongBoxDeposit, MoneyBelowTheFeeFreesTheWindowAndDismissesThePorter) {
  Hold(kHerb, 3, 5);
  Role->Money = 29;
  Tmek_SaveStuffForm& w = Deposit();
  Tab(w, 3);
  RightClick(w, 0);
  w.FeeReply(kHerb, 10);
  Enter("3");
  TakeRequests();
  Yes();
  EXPECT_EQ(SaveStuffForm, nullptr);
  EXPECT_EQ(TakeNotices(), (Notices{"您的钱不够喔", "脚夫功能已取消"}));
  EXPECT_EQ(TakeRequests(), Requests{Request("[9E 26]")});
}

// n x fee is an unsigned 64-bit product: a fee near 2^32 never wraps into
// an affordable amount.
TEST_F(StrongBoxDeposit, AHugeFeeTimesTheNumberIsNeverAffordable) {
  Hold(kHerb, 3, 5);
  Role->Money = 0xFFFFFFFFu;
  Tmek_SaveStuffForm& w = Deposit();
  Tab(w, 3);
  RightClick(w, 0);
  w.FeeReply(kHerb, 0x80000000u);
  Enter("2");
  EXPECT_EQ(OKCancelForm->Prompt, "药草 此物品储存的费用共要4294967296元请问您愿意储存吗");
  TakeRequests();
  Yes();
  EXPECT_EQ(SaveStuffForm, nullptr);
  EXPECT_EQ(TakeRequests(), Requests{Request("[9E 26]")});
}

TEST_F(StrongBoxDeposit, MoreThan255PiecesOfOneKeyGoOutAsSeveralElements) {
  Role->Money = 1000000;
  Hold(kHerb, 300, 9);
  Tmek_SaveStuffForm& w = Deposit();
  Tab(w, 3);
  RightClick(w, 0);
  EXPECT_EQ(w.Total, 300);
  w.FeeReply(kHerb, 1);
  Enter("300");
  TakeRequests();
  Yes();
  EXPECT_EQ(TakeRequests(), Requests{Request("[99 25]" + Element(kHerb, 0, 9, 255) + Element(kHerb, 0, 9, 45))});
}

TEST_F(StrongBoxDeposit, TheCountPromptRefusesMoreThanHeldAndEndsSilentlyOnZeroOrCancel) {
  Hold(kHerb, 2, 5);
  Tmek_SaveStuffForm& w = Deposit();
  Tab(w, 3);
  struct {
    bool ok;
    const char* text;
    Notices notices;
  } const cases[] = {{true, "3", {"您没有那么多 药草 请重新输入"}}, {true, "0", {}}, {true, "x", {}}, {false, "2", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    RightClick(w, 0);
    w.FeeReply(kHerb, 1);
    testing_support::AnswerTextInput(*TextInputForm, c.ok, c.text);
    EXPECT_EQ(TakeNotices(), c.notices);
    EXPECT_FALSE(OKCancelForm->Visible);
    EXPECT_EQ(MenuHandler->ModalWindow, &w);
  }
  TakeRequests();
  EXPECT_EQ(SaveStuffForm, &w);
}

TEST_F(StrongBoxDeposit, NoFreesTheWindowAndSendsNothing) {
  Hold(kHerb, 1, 5);
  Tmek_SaveStuffForm& w = Deposit();
  Tab(w, 3);
  LeftClick(w, 0);
  w.FeeReply(kHerb, 1);
  TakeRequests();
  No();
  EXPECT_EQ(SaveStuffForm, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(StoreSingleItem, 0);
}

TEST_F(StrongBoxDeposit, ItemsNoStorageTakesAreRefusedWithTheirNotices) {
  Hold(kSealed, 1);
  Hold(kBound, 1);
  Hold(kWaistBag, 1);
  Hold(kActivatable, 1, 100, 5);
  Hold(kHerb, 1, 100, 0, Tqo_Role::kOnShortcut);
  Role->Storage[1].ItemId = kHerb;  // the waist bag holds something
  Tmek_SaveStuffForm& w = Deposit();
  Tab(w, 3);
  struct {
    int32_t slot;
    bool left;
    Notices notices;
    bool asks;
  } const cases[] = {
      {0, true, {"此物品不可储存"}, false},         {1, false, {"此物品不可储存"}, false},
      {2, true, {"请先卸下霹雳腰包上的东西"}, false}, {3, true, {"该物品已启用，无法执行此动作"}, false},
      {3, false, {}, true},                      // no activation test on a right click
      {4, true, {}, false},                      // on a shortcut
      {4, false, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    if (c.left) LeftClick(w, c.slot);
    else RightClick(w, c.slot);
    EXPECT_EQ(TakeNotices(), c.notices);
    EXPECT_EQ(TakeRequests().size(), c.asks ? 1u : 0u);
  }
  Role->Storage[1].ItemId = 0;
}

// --- Porter -------------------------------------------------------------------------------------

TEST_F(StrongBoxDeposit, ThePorterTakesAThirdItemAndRefusesAFourth) {
  Porter(2);
  Hold(kCloth, 1);
  Hold(kRobe, 1);
  mek_HighLevelSkill->PorterEntries[0] = {kHerb, 0, 1};
  mek_HighLevelSkill->PorterEntries[1] = {kOre, 0, 1};
  Tmek_SaveStuffForm& w = Deposit(1);
  ASSERT_TRUE(w.PorterMode());
  LeftClick(w, 0);
  EXPECT_EQ(TakeRequests(), Requests{Query(kCloth, 0, 200)});
  w.FeeReply(kCloth, 1);
  EXPECT_EQ(OKCancelForm->Prompt, "布衣请问您愿意储存吗");
  EXPECT_EQ(OKCancelForm->IntTag, 1);
  Yes();
  EXPECT_EQ(mek_HighLevelSkill->PorterEntries[2].ItemId, kCloth);
  EXPECT_NE(mek_HighLevelSkill->PorterValue, 0);
  LeftClick(w, 1);
  EXPECT_EQ(TakeNotices(), Notices{"脚夫要送物品已超过上限3个物品"});
  EXPECT_TRUE(TakeRequests().empty());
  RightClick(w, 1);  // nothing in porter mode
  EXPECT_TRUE(TakeRequests().empty());
}

// The porter's total is the pieces held: 49 wait for the cycle, which
// sends its first batch once 50 are held; 120 go at once as 100.
TEST_F(StrongBoxDeposit, ThePorterSendsNothingFor49AndTheCycleSendsOnceThereAre50) {
  Porter(2);
  Hold(kHerb, 49, 8);
  Tmek_SaveStuffForm& w = Deposit(1);
  Tab(w, 3);
  LeftClick(w, 0);
  EXPECT_EQ(w.Total, 49);
  TakeRequests();
  w.FeeReply(kHerb, 1);
  EXPECT_EQ(OKCancelForm->IntTag, 49);
  Yes();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
  Wait(5001);
  mek_HighLevelSkill->Tick();
  EXPECT_TRUE(TakeRequests().empty());
  Hold(kHerb, 1, 8);
  Wait(5001);
  mek_HighLevelSkill->Tick();
  EXPECT_EQ(TakeRequests(), Requests{Request("[99 25] + uint16 30001 + uint16 0 + uint8 8 + uint16 50")});
  EXPECT_EQ(TakeNotices(), Notices{"脚夫正在帮你存放东西"});
}

TEST_F(StrongBoxDeposit, ThePorterSendsAFirstBatchOfWholeFiftiesAtOnce) {
  for (const auto& [way, request] : std::vector<std::pair<uint8_t, std::string>>{
           {2, "[99 25] + uint16 30001 + uint16 0 + uint8 8 + uint16 100"}, {1, "[22 00] + uint16 30001 + uint16 0 + uint8 8 + uint16 100"}}) {
    SCOPED_TRACE(static_cast<int>(way));
    Role->ClearBags();
    Porter(way);
    Hold(kHerb, 120, 8);
    Tmek_SaveStuffForm& w = Deposit(1);
    Tab(w, 3);
    LeftClick(w, 0);
    EXPECT_EQ(w.Total, 100);
    TakeRequests();
    w.FeeReply(kHerb, 2);
    Yes();
    // The bank's storage request ends with the sequence number and check.
    const Requests sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].substr(0, Request(request).size()), Request(request));
    EXPECT_EQ(TakeNotices(), Notices{"脚夫正在帮你存放东西"});
    w.CloseForm();
    MenuHandler->ProcessDeferred();
    TakeNotices();
  }
}

TEST_F(StrongBoxDeposit, ThePorterStopsWhenLessThan1000WouldBeLeftAndKeepsTheWindow) {
  Porter(1);
  Hold(kHerb, 50, 8);
  Role->Money = 1099;
  Tmek_SaveStuffForm& w = Deposit(1);
  Tab(w, 3);
  LeftClick(w, 0);
  TakeRequests();
  w.FeeReply(kHerb, 2);
  Yes();
  EXPECT_EQ(SaveStuffForm, &w);
  EXPECT_EQ(mek_HighLevelSkill->PorterStorage, 0);
  EXPECT_EQ(TakeNotices(), (Notices{"您的钱不够喔", "脚夫功能已取消"}));
  EXPECT_EQ(TakeRequests(), Requests{Request("[9E 26]")});
}

TEST_F(StrongBoxDeposit, ClosingThePorterWindowWithoutAnItemDismissesItAndWithOneConfirms) {
  Porter(1);
  Deposit(1).CloseForm();
  EXPECT_EQ(SaveStuffForm, nullptr);
  EXPECT_EQ(mek_HighLevelSkill->PorterStorage, 0);
  EXPECT_EQ(TakeNotices(), (Notices{"脚夫功能已取消", "脚夫运送物品尚未设定完成 雇用失败"}));
  EXPECT_EQ(TakeRequests(), Requests{Request("[9E 26]")});
  MenuHandler->ProcessDeferred();

  Porter(1);
  mek_HighLevelSkill->PorterEntries[0] = {kHerb, 0, 1};
  Deposit(1).CloseForm();
  EXPECT_EQ(TakeNotices(), Notices{"脚夫运送物品设定完成 雇用成功"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(mek_HighLevelSkill->PorterStorage, 1);
}

TEST_F(StrongBoxDeposit, NoToThePorterWithoutAnItemDropsItAndWithOneKeepsIt) {
  Porter(2);
  mek_HighLevelSkill->PorterHired = 1;
  Hold(kCloth, 1);
  Tmek_SaveStuffForm& w = Deposit(1);
  LeftClick(w, 0);
  w.FeeReply(kCloth, 1);
  TakeRequests();
  No();
  EXPECT_EQ(SaveStuffForm, nullptr);
  EXPECT_EQ(mek_HighLevelSkill->PorterStorage, 0);
  EXPECT_EQ(TakeRequests(), Requests{Request("[9E 26]")});
  MenuHandler->ProcessDeferred();

  Porter(2);
  mek_HighLevelSkill->PorterEntries[0] = {kHerb, 0, 1};
  Tmek_SaveStuffForm& again = Deposit(1);
  LeftClick(again, 0);
  again.FeeReply(kCloth, 1);
  TakeRequests();
  No();
  EXPECT_EQ(SaveStuffForm, &again);
  EXPECT_EQ(mek_HighLevelSkill->PorterStorage, 2);
  EXPECT_TRUE(TakeRequests().empty());
  mek_HighLevelSkill->PorterHired = 0;
}

// --- Storage boxes --------------------------------------------------------------------------------

TEST_F(StrongBoxDeposit, AStorageBoxStoresOneSlotWithoutAFee) {
  StorageBoxIndex = 2;
  Hold(kHerb, 1, 4, 6);
  Trov_SaveStuffForm& w = BoxDeposit();
  Tab(w, 3);
  LeftClick(w, 0);
  EXPECT_TRUE(TakeRequests().empty());
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "药草请问您愿意储存吗");
  Yes();
  EXPECT_EQ(TakeRequests(), Requests{Request("[31 79 02] + uint16 30001 + uint16 6 + uint8 4 + uint16 1")});
  EXPECT_EQ(Rov_SaveStuffForm, &w);
  LeftClick(w, 0);
  No();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Rov_SaveStuffForm, &w);
  w.CloseForm();
  EXPECT_EQ(Rov_SaveStuffForm, nullptr);
}

// Keys 1, 1 and 2 with 2 entered: one element of the first key.
TEST_F(StrongBoxDeposit, AStorageBoxStoresTheNumberEnteredFromTheGroupedSlots) {
  StorageBoxIndex = 1;
  Hold(kHerb, 2, 1);
  Hold(kHerb, 1, 2);
  Trov_SaveStuffForm& w = BoxDeposit();
  Tab(w, 3);
  RightClick(w, 0);
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "您将存入药草  请输入数量 1..3");
  Enter("4");
  EXPECT_EQ(TakeNotices(), Notices{"您没有那么多 药草 请重新输入"});
  RightClick(w, 0);
  Enter("2");
  EXPECT_EQ(OKCancelForm->Prompt, "药草 请问您愿意储存吗");
  EXPECT_EQ(OKCancelForm->IntTag, 2);
  Yes();
  EXPECT_EQ(TakeRequests(), Requests{Request("[31 79 01] + uint16 30001 + uint16 0 + uint8 1 + uint16 2")});
}

TEST_F(StrongBoxDeposit, AStorageBoxIgnoresRightClicksWhileThePorterChooses) {
  Hold(kHerb, 2, 1);
  Porter(1);
  Deposit(1);
  Trov_SaveStuffForm& w = BoxDeposit();
  Tab(w, 3);
  RightClick(w, 0);
  EXPECT_FALSE(TextInputForm->Visible);
  mek_HighLevelSkill->PorterStorage = 0;
  RightClick(w, 0);
  EXPECT_TRUE(TextInputForm->Visible);
  testing_support::AnswerTextInput(*TextInputForm, false, "");
}

}  // namespace strong_box_deposit_test
