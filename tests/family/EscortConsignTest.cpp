// The escort agency's consignment, collection and job steps: the count
// prompt capped at 255, the runs of equal keys, the fee against one item,
// the receiver's name, the collection's "get002", the job lines, the grid's
// scroll range and Finish closing every escort window whatever the mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "session/TCommandPanelState.h"
#include "support/TextInputSteps.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/LBW_BodyGaurdItemForm.h"
#include "windows/services/LBW_BodyGaurdListBox.h"
#include "windows/services/LBW_BodyGaurdListCanSendForm.h"
#include "windows/services/LBW_BodyGaurdReciveObjForm.h"
#include "windows/services/LBW_EscortSessions.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/RecordFields.h"
#include "world/role/Tqo_Role.h"

namespace escort_consign_test {

constexpr uint16_t kHerb = 12020;

class EscortConsign : public command_test::CommandWorld {
 protected:
  EscortConsign() {
    if (!TalkForm) ownTalk_ = CreateGlobalWindow(TalkForm, "TalkForm", false) != nullptr;
    if (!TextInputForm) ownInput_ = CreateGlobalWindow(TextInputForm, "TextInputForm", false) != nullptr;
    Role->Money = 1000000;
    TakeNotices();
  }
  ~EscortConsign() override {
    FreeGlobal(&BodyGaurdHandle);
    FreeGlobal(&BodyGaurdItemForm);
    FreeGlobal(&BodyGaurdReciveObjForm);
    FreeGlobal(&BodyGaurdListCanSendForm);
    FreeGlobal(&Dru_TextInputForm);
    if (ownInput_) FreeGlobal(&TextInputForm);
    if (ownTalk_) FreeGlobal(&TalkForm);
  }
  void Put(int32_t bag, int32_t slot, uint16_t id, uint8_t key) {
    TBagSlot& s = Role->Bags[bag].Slots[slot];
    s.ItemId = id;
    s.Key = key;
    s.Count = 1;
    Role->Bags[bag].Length = std::max(Role->Bags[bag].Length, slot + 1);
  }
  LBW_BodyGaurdHandle& OpenConsign() {
    LBW_BodyGaurdHandle& h = EscortHandleFor(LBW_BodyGaurdHandle::kConsign);
    h.OpenConsignWindow();
    return h;
  }
  // The fee question answered "是" and the receiver named.
  void AnswerFeeAndName(const std::string& name) {
    ASSERT_NE(BodyGaurdHandle, nullptr);
    BodyGaurdHandle->OnFeeAnswer(0);
    ASSERT_NE(Dru_TextInputForm, nullptr);
    ASSERT_NE(BodyGaurdHandle, nullptr);
    BodyGaurdHandle->OnReceiverEntered(true, name);
  }
  bool ownTalk_ = false;
  bool ownInput_ = false;
};

TEST_F(EscortConsign, ThreeHundredMatchingSlotsOfferAtMost255) {
  for (int32_t s = 0; s < 300; ++s) Put(1, s, kHerb, static_cast<uint8_t>(s % 2));
  LBW_BodyGaurdHandle& h = OpenConsign();
  h.ClickKind = LBW_BodyGaurdHandle::kRightClick;
  h.PickItem(1, kHerb, 0, 0);
  EXPECT_EQ(h.PickCount, 255);
  EXPECT_NE(TextInputForm->Prompt.find("1-255"), std::string::npos) << TextInputForm->Prompt;
  testing_support::AnswerTextInput(*TextInputForm, true, "300");
  EXPECT_EQ(h.PickCount, 255);
  AnswerFeeAndName("林月如");
  int32_t total = 0;
  for (const std::string& r : TakeRequests()) {
    ASSERT_EQ(static_cast<uint8_t>(r[0]), 0x3D);
    total += static_cast<uint8_t>(r.back());
  }
  EXPECT_EQ(total, 255);
  EXPECT_EQ(BodyGaurdHandle, nullptr);
  EXPECT_EQ(BodyGaurdItemForm, nullptr);
}

TEST_F(EscortConsign, TwoOfThreeSendOnlyTheFirstTwoListEntries) {
  // Keys 5, 7, 5 in bag order are listed 5, 5, 7.
  Put(2, 0, kHerb, 5);
  Put(2, 1, kHerb, 7);
  Put(2, 2, kHerb, 5);
  LBW_BodyGaurdHandle& h = OpenConsign();
  h.ClickKind = LBW_BodyGaurdHandle::kRightClick;
  h.PickItem(2, kHerb, 5, 0);
  EXPECT_EQ(h.Picks.Keys, (std::vector<uint8_t>{5, 5, 7}));
  testing_support::AnswerTextInput(*TextInputForm, true, "2");
  AnswerFeeAndName("林月如");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[3D] + str8 \"林月如\" + uint16 12020 + uint16 0 + uint8 5 + uint8 2")});
}

TEST_F(EscortConsign, MoneyEqualToOneFeeAsksTheQuestion) {
  for (int32_t s = 0; s < 3; ++s) Put(1, s, kHerb, 1);
  Role->Money = 100;  // the minimum fee of one item; three cost 300
  LBW_BodyGaurdHandle& h = OpenConsign();
  h.ClickKind = LBW_BodyGaurdHandle::kRightClick;
  h.PickItem(1, kHerb, 1, 0);
  testing_support::AnswerTextInput(*TextInputForm, true, "3");
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(TalkForm->SpeakerName, "镖局老板");
  EXPECT_EQ(TalkForm->Pages[0], "总共要300元请问您愿意托镖吗?");
  EXPECT_EQ(BodyGaurdItemForm, nullptr);
  Role->Money = 99;
  FreeGlobal(&BodyGaurdHandle);
  LBW_BodyGaurdHandle& again = OpenConsign();
  again.PickItem(1, kHerb, 1, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"您的钱不够喔"});
  EXPECT_NE(BodyGaurdItemForm, nullptr);
}

TEST_F(EscortConsign, AnEmptyNameFreesTheHandleAndSendsNothing) {
  Put(1, 0, kHerb, 1);
  LBW_BodyGaurdHandle& h = OpenConsign();
  h.PickItem(1, kHerb, 1, 0);
  AnswerFeeAndName("");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"姓名不可为空白"});
  EXPECT_EQ(BodyGaurdHandle, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(EscortConsign, Get002WithoutASelectionSendsNothing) {
  LBW_BodyGaurdHandle& h = EscortHandleFor(LBW_BodyGaurdHandle::kReceive);
  h.Consignments.resize(3);
  CreateGlobalWindow(BodyGaurdReciveObjForm, "BodyGaurdReciveObjForm", true);
  for (const char* line : {"a", "b", "c"}) BodyGaurdReciveObjForm->List->AddLine(line);
  BodyGaurdReciveObjForm->ReceiveSelected();
  EXPECT_TRUE(TakeRequests().empty());
  ASSERT_NE(BodyGaurdReciveObjForm, nullptr);
  EXPECT_TRUE(BodyGaurdReciveObjForm->Visible);
  BodyGaurdReciveObjForm->List->ClickLine(0, 0);
  BodyGaurdReciveObjForm->List->ClickLine(1, platform::ssShift);
  BodyGaurdReciveObjForm->ReceiveSelected();
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(sent[0].size() - 2), std::string("\x01\x02"));
  EXPECT_EQ(BodyGaurdHandle, nullptr);
}

TEST_F(EscortConsign, JobLinesAndTheirBlank) {
  EXPECT_EQ(JobRewardLine(1000), "报酬 1000 元的工作");
  EXPECT_EQ(JobRewardLine(1001), "报酬1001 元的工作");
  LBW_BodyGaurdHandle& h = EscortHandleFor(LBW_BodyGaurdHandle::kJobs);
  h.RequestJobs(LBW_BodyGaurdHandle::kParcel);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[40 02]")});
  h.Jobs = {0, 1500};
  h.ShowJobList();
  ASSERT_NE(BodyGaurdListCanSendForm, nullptr);
  EXPECT_EQ(BodyGaurdListCanSendForm->List->Lines.size(), 2u);
  AcceptSelectedJob(0);  // pays nothing
  EXPECT_TRUE(TakeRequests().empty());
  AcceptSelectedJob(1);
  EXPECT_EQ(TakeRequests().size(), 1u);
  EXPECT_EQ(BodyGaurdHandle, nullptr);
  EXPECT_EQ(BodyGaurdListCanSendForm, nullptr);
}

TEST_F(EscortConsign, ScrollRangeOfTheGrid) {
  LBW_BodyGaurdHandle& h = OpenConsign();
  (void)h;
  Role->Bags[1].Length = 0;
  Role->Bags[2].Length = 21;
  BodyGaurdItemForm->UpdateScrollRanges();
  EXPECT_EQ(BodyGaurdItemForm->Bag.MaxRow[1], 0);
  EXPECT_EQ(BodyGaurdItemForm->Bag.MaxRow[2], 4);
}

// A handle reused with another mode must not leave another escort window
// open and modal: Finish closes them all.
TEST_F(EscortConsign, FinishClosesEveryEscortWindowWhateverTheMode) {
  LBW_BodyGaurdHandle& h = OpenConsign();
  CreateGlobalWindow(BodyGaurdReciveObjForm, "BodyGaurdReciveObjForm", true);
  CreateGlobalWindow(BodyGaurdListCanSendForm, "BodyGaurdListCanSendForm", true);
  h.Mode = LBW_BodyGaurdHandle::kJobs;
  if (CommandPanelState) CommandPanelState->WaitingFlag = 0;
  h.Finish();
  EXPECT_EQ(BodyGaurdItemForm, nullptr);
  EXPECT_EQ(BodyGaurdReciveObjForm, nullptr);
  EXPECT_EQ(BodyGaurdListCanSendForm, nullptr);
  EXPECT_EQ(BodyGaurdHandle, nullptr);
  if (CommandPanelState) EXPECT_EQ(CommandPanelState->WaitingFlag, 1);
  // Without a handle the close box still closes its window.
  CreateGlobalWindow(BodyGaurdListCanSendForm, "BodyGaurdListCanSendForm", true);
  FinishEscort();
  EXPECT_EQ(BodyGaurdListCanSendForm, nullptr);
}

// Items of the transfer classes that may not be handed over are refused
// with a notice; nothing is picked and the consign window stays open.
TEST_F(EscortConsign, ARefusedItemLeavesTheWindowOpen) {
  constexpr uint16_t kBound = 12021;
  const bool ownTable = ItemTable == nullptr;
  if (ownTable) LoadItemTable();
  TItemRecord& record = ItemTable[++ItemCount];
  PutU16(record.Bytes + TItemRecord::kId, kBound);
  BuildItemIdIndex();
  Put(1, 0, kBound, 1);
  for (const uint8_t transferClass : {4, 5, 8, 9, 12}) {
    record.Bytes[TItemRecord::kTransferClass] = transferClass;
    LBW_BodyGaurdHandle& h = OpenConsign();
    h.PickItem(1, kBound, 1, 0);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此物品不可托送"}) << int(transferClass);
    EXPECT_EQ(h.Picks.Size(), 0u) << int(transferClass);
    EXPECT_EQ(h.PickedItem.ItemId, 0) << int(transferClass);
    ASSERT_NE(BodyGaurdItemForm, nullptr);
    EXPECT_TRUE(BodyGaurdItemForm->Visible);
    EXPECT_FALSE(TalkForm->Visible);
    EXPECT_TRUE(TakeRequests().empty());
    FreeGlobal(&BodyGaurdHandle);
    FreeGlobal(&BodyGaurdItemForm);
  }
  // The same item of an ordinary class is asked about.
  record.Bytes[TItemRecord::kTransferClass] = 1;
  OpenConsign().PickItem(1, kBound, 1, 0);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(TalkForm->SpeakerName, "镖局老板");
  FreeGlobal(&BodyGaurdHandle);
  if (ownTable) {
    FreeGlobal(&ItemIdIndex);
    FreeGlobal(&ItemTable);
  } else {
    --ItemCount;
    BuildItemIdIndex();
  }
}

}  // namespace escort_consign_test
