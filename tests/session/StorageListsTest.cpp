// The item storage lists in the list dialog: the medicine box, the sect
// warehouse, the bank's withdrawal list, the logistics lists, the
// authorising players and the porter's choice.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>

#include "SessionTestSupport.h"
#include "session/StageStorage.h"
#include "session/TNoteLog.h"
#include "support/TextInputSteps.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/storage/Tmek_ApplyStrongBox.h"
#include "windows/services/ServiceWindows.h"
#include "windows/storage/StorageLists.h"
#include "windows/storage/Tmek_SaveStuffForm.h"
#include "windows/organisations/TDru_ItemForm.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/lists/FillListWindow.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

namespace {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr uint16_t kHerb = 30001;
constexpr uint16_t kRoot = 30002;
constexpr uint16_t kBlade = 1001;

class StorageLists : public ::testing::Test {
 protected:
  StorageLists() {
    testkit::WriteStartupTables(world.Data().Path());
    LoadItemTable(0);
    BuildItemIdIndex();
    Item(kHerb, "草药", 9);
    Item(kRoot, "人参", 0);
    world.EnterGame();
    StageStorage = {};
    NoteLog->Notices.clear();
    world.TakeQueued();
  }
  ~StorageLists() override { StageStorage = {}; }

  void Item(uint16_t id, const std::string& name, uint8_t transfer) {
    uint16_t index = ItemIndexOf(id);
    if (index == 0) {
      index = static_cast<uint16_t>(ItemCount + 1);
      ItemCount = index;
      ItemIdIndex[id] = index;
    }
    TItemRecord& r = ItemTable[index];
    std::memset(r.Bytes, 0, sizeof r.Bytes);
    r.Bytes[TItemRecord::kName] = static_cast<uint8_t>(name.size());
    std::memcpy(r.Bytes + 1, name.data(), name.size());
    std::memcpy(r.Bytes + TItemRecord::kId, &id, 2);
    r.Bytes[TItemRecord::kMaxDurability] = 7;
    r.Bytes[TItemRecord::kTransferClass] = transfer;
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const TNoteNotice& n : NoteLog->Notices) out.push_back(n.Text);
    NoteLog->Notices.clear();
    return out;
  }
  static std::string Padded(const std::string& name, size_t width) {
    return name + std::string(name.size() < width ? width - name.size() : 0, ' ');
  }
  // The player's typed answer to the number question.
  static void Type(bool ok, const std::string& text) { testing_support::AnswerTextInput(*TextInputForm, ok, text); }
  bool ListModal() const { return MenuHandler->ModalWindow == Dru_Form; }
  // The server's sect warehouse list (kind 191/17) of the records, after
  // the own character has become its sect's leader (`rights`) or a plain
  // member.
  void ShowSectWarehouse(const std::vector<TSectWarehouseEntry>& entries, bool rights) {
    constexpr uint16_t kSect = 120;
    while (FactionManager->IndexOfId(kSect) >= 0) FactionManager->RemoveFaction(kSect);
    FactionManager->SetFaction(rights ? Role->RoleId : Role->RoleId + 1, kSect, "剑宗");
    if (!PlayerManager->PlayerOfId(Role->RoleId)) PlayerManager->AddPlayer(Role->RoleId);
    PlayerManager->PlayerOfId(Role->RoleId)->SectId = kSect;
    std::string payload = Le16(static_cast<uint16_t>(entries.size()));
    for (const TSectWarehouseEntry& e : entries) payload += Le16(e.ItemId) + Le16(e.Serial) + Byte(e.Flags) + Le16(e.Count);
    Dru_Form->Close();
    FillListWindow(191, 17, payload);
  }

  SessionWorld world;
};

// --- Medicine box ------------------------------------------------------------------

TEST_F(StorageLists, TheMedicineBoxListsItsKindsOrSaysItIsEmpty) {
  OnMedicineBoxChoice(2);
  EXPECT_EQ(Notices(), std::vector<std::string>{"药箱是空的"});
  EXPECT_FALSE(Dru_Form->Shown);

  Role->ExchangeAdd(kHerb, 3);
  Role->ExchangeAdd(kRoot, 1);
  OnMedicineBoxChoice(2);
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{Padded("草药", 12) + "x 3", Padded("人参", 12) + "x 1"}));
  EXPECT_EQ(Dru_Form->Tags1, (std::vector<int32_t>{kHerb, kRoot}));
  EXPECT_FALSE(Dru_Form->CloseOnClick);

  // Line 1 of the menu opens the goods window on the medicine box page.
  Dru_Form->Close();
  OnMedicineBoxChoice(1);
  ASSERT_NE(Dru_ItemForm, nullptr);
  EXPECT_EQ(Dru_ItemForm->Kind, 3);
  EXPECT_TRUE(Dru_ItemForm->Visible);
}

TEST_F(StorageLists, TakingOneLowersTheLineAndTheLastPieceRemovesIt) {
  Role->ExchangeAdd(kHerb, 3);
  Role->ExchangeAdd(kRoot, 1);
  OnMedicineBoxChoice(2);
  Dru_Form->TakeOneMedicine(1);
  EXPECT_EQ(Dru_Form->Lines[0], Padded("草药", 12) + "x 2");
  EXPECT_EQ(world.TakeQueued(), std::vector<std::string>{"\x98\x99" + Le16(kHerb) + Le16(1)});
  // The box keeps its count until the server's answer.
  EXPECT_EQ(Role->ExchangeAmount(kHerb), 3);

  Dru_Form->TakeOneMedicine(2);
  EXPECT_EQ(Dru_Form->Lines.size(), 1u);
  EXPECT_EQ(Dru_Form->Tags1, std::vector<int32_t>{kHerb});
  EXPECT_EQ(world.TakeQueued(), std::vector<std::string>{"\x98\x99" + Le16(kRoot) + Le16(1)});
  // A line past the list does nothing.
  Dru_Form->TakeOneMedicine(5);
  EXPECT_TRUE(world.TakeQueued().empty());
}

TEST_F(StorageLists, TheBoxQuantityIsCutToTheCountAndMarksAPartialTake) {
  struct Case {
    const char* typed;
    bool ok;
    std::vector<std::string> lines;  // the herb line after the answer (none: removed)
    std::vector<std::string> sent;
  } cases[] = {
      {"2", true, {Padded("草药", 12) + "X1"}, {"\x98\x99" + Le16(kHerb) + Le16(2)}},
      {"9", true, {}, {"\x98\x99" + Le16(kHerb) + Le16(3)}},
      {"3", true, {}, {"\x98\x99" + Le16(kHerb) + Le16(3)}},
      {"0", true, {Padded("草药", 12) + "x 3"}, {}},
      {"abc", true, {Padded("草药", 12) + "x 3"}, {}},
      {"2", false, {Padded("草药", 12) + "x 3"}, {}},
  };
  Role->ExchangeAdd(kHerb, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.ok ? " ok" : " cancel"));
    Dru_Form->Close();
    OnMedicineBoxChoice(2);
    Dru_Form->ClickedLine = 1;
    Dru_Form->AskMedicineCount(1);
    EXPECT_EQ(TextInputForm->Question, "请输入要提领「草药」的数量(1..3)");
    EXPECT_FALSE(Dru_Form->HoverHighlight);
    Type(c.ok, c.typed);
    EXPECT_EQ(Dru_Form->Lines, c.lines);
    EXPECT_EQ(world.TakeQueued(), c.sent);
    EXPECT_TRUE(Dru_Form->HoverHighlight);
    EXPECT_TRUE(ListModal());
  }
}

TEST_F(StorageLists, AHoveredBoxLineShowsItsTooltipBesideTheList) {
  Role->ExchangeAdd(kHerb, 3);
  OnMedicineBoxChoice(2);
  Dru_Form->ShowMedicineInfo(0);
  EXPECT_EQ(ItemInfoForm->ItemNumber, kHerb);
  EXPECT_EQ(ItemInfoForm->ConditionByte, 7);
  // The card is centred on the point beside the list, kept on the screen.
  EXPECT_EQ(ItemInfoForm->Left, std::clamp(Dru_Form->Left + 440 - Tqo_ItemInfoForm::kWidth / 2, 20, 464));
  EXPECT_EQ(ItemInfoForm->Top, std::clamp(Dru_Form->Top + 200 - Tqo_ItemInfoForm::kHeight / 2, 20, 292));
}

// --- Sect warehouse -------------------------------------------------------------------

TEST_F(StorageLists, TheSectWarehouseTakesPiecesAndKeepsItsOwnCounts) {
  ShowSectWarehouse({{kHerb, 70, 3, 2}, {kRoot, 9, 1, 1}}, true);
  ASSERT_EQ(Dru_Form->Lines.size(), 2u);
  EXPECT_EQ(Dru_Form->Lines[0], Padded("草药", 20) + "X 2");
  EXPECT_EQ(Dru_Form->LineData, (std::vector<std::string>{"30001@70@3", "30002@9@1"}));

  Dru_Form->TakeOneSectGoods(1);
  EXPECT_EQ(Dru_Form->Lines[0], Padded("草药", 20) + "x 1");
  EXPECT_EQ(Dru_Form->Tags1[0], 1);
  EXPECT_EQ(world.TakeQueued(), std::vector<std::string>{"\xA1\x12" + Le16(kHerb) + Le16(70) + Byte(3) + Le16(1)});
  // The last piece takes the line, its count and its data text.
  Dru_Form->TakeOneSectGoods(2);
  EXPECT_EQ(Dru_Form->Lines.size(), 1u);
  EXPECT_EQ(Dru_Form->LineData, std::vector<std::string>{"30001@70@3"});
  world.TakeQueued();

  // A partial quantity: name + "X" + rest.
  Dru_Form->Close();
  ShowSectWarehouse({{kHerb, 70, 3, 5}}, true);
  Dru_Form->ClickedLine = 1;
  Dru_Form->AskSectGoodsCount(1);
  EXPECT_EQ(TextInputForm->Question, "请输入要提领「草药」的数量(1..5)");
  Type(true, "2");
  EXPECT_EQ(Dru_Form->Lines[0], Padded("草药", 20) + "X3");
  EXPECT_EQ(Dru_Form->Tags1[0], 3);
  EXPECT_EQ(world.TakeQueued(), std::vector<std::string>{"\xA1\x12" + Le16(kHerb) + Le16(70) + Byte(3) + Le16(2)});
  EXPECT_TRUE(ListModal());
}

TEST_F(StorageLists, ASectLineOutOfRangeDoesNothing) {
  for (const char* data : {"30001@65536@3", "30001@70@256", "30001@70", "30001@70@3x", "-1@70@3", "70000@1@1"}) {
    SCOPED_TRACE(data);
    Dru_Form->Close();
    ShowSectWarehouse({{kHerb, 70, 3, 2}}, true);
    Dru_Form->LineData[0] = data;
    Dru_Form->TakeOneSectGoods(1);
    Dru_Form->ClickedLine = 1;
    Dru_Form->OnSectGoodsCount(true, 1);
    EXPECT_EQ(Dru_Form->Lines[0], Padded("草药", 20) + "X 2");
    EXPECT_TRUE(world.TakeQueued().empty());
  }
}

TEST_F(StorageLists, WithoutRightsTheWarehouseOnlyShows) {
  ShowSectWarehouse({{kHerb, 70, 3, 2}}, false);
  EXPECT_FALSE(Dru_Form->OnLineClick);
  EXPECT_FALSE(Dru_Form->OnLineRightClick);
  ASSERT_TRUE(Dru_Form->OnLineHover);
  Dru_Form->ShowListedItemInfo(0);
  EXPECT_EQ(ItemInfoForm->ItemNumber, kHerb);
  EXPECT_EQ(ItemInfoForm->ValueWord, 70);
  EXPECT_EQ(ItemInfoForm->ConditionByte, 3);
  // The menu's line 2 asks the server for the list.
  OnSectGoodsChoice(2);
  EXPECT_EQ(world.TakeQueued(), std::vector<std::string>{"\xA1\x13"});
}

TEST_F(StorageLists, OnlyTheLeaderAndTheRankFourOfficersTakeFromTheWarehouse) {
  constexpr uint16_t kSect = 120;
  if (!PlayerManager->PlayerOfId(Role->RoleId)) PlayerManager->AddPlayer(Role->RoleId);
  Tqo_Player& own = *PlayerManager->PlayerOfId(Role->RoleId);
  own.SectId = kSect;
  FactionManager->SetFaction(99, kSect, "剑宗");
  EXPECT_FALSE(HasSectWarehouseRights());
  FactionManager->SetOfficer(1, Role->RoleId);  // pair 1
  EXPECT_FALSE(HasSectWarehouseRights());
  FactionManager->SetOfficer(8, Role->RoleId);  // pair 4
  EXPECT_TRUE(HasSectWarehouseRights());
  // The leader of another sect.
  own.SectId = kSect + 1;
  EXPECT_FALSE(HasSectWarehouseRights());
  FactionManager->SetFaction(Role->RoleId, kSect + 1, "刀宗");
  EXPECT_TRUE(HasSectWarehouseRights());
}

// --- Bank -------------------------------------------------------------------------------

TEST_F(StorageLists, TheBankListSkipsEmptyRecordsAndHandsOverTheShownRecord) {
  StageStorage.BankRecords = {{kHerb, 4, 1, 2, "草药"}, {kRoot, 0, 0, 0, "人参"}, {kBlade, 9, 5, 6, "木剑"}};
  ShowBankWithdrawalList();
  ASSERT_EQ(Dru_Form->Lines.size(), 2u);
  EXPECT_EQ(Dru_Form->Lines[1], Padded("木剑", 24) + "x 6");
  // The safe box's frame: not the logistics lists' narrow one.
  EXPECT_EQ(Dru_Form->Left, 280);
  EXPECT_EQ(Dru_Form->Top, 85);
  EXPECT_EQ(Dru_Form->Width, 382);
  EXPECT_EQ(Dru_Form->Height, 324);
  EXPECT_EQ(Dru_Form->BackPicture, "get003");
  EXPECT_EQ(Dru_Form->Title, "请选择欲提领物品");
  EXPECT_EQ(Dru_Form->TitleColor, 1397);
  EXPECT_EQ(Dru_Form->LineHeight, 18);
  EXPECT_EQ(Dru_Form->Mode, 2);
  // Line 2 shows record 3: that record goes to the strong box.
  Dru_Form->WithdrawToStrongBox(2);
  EXPECT_EQ(StageStorage.ChosenEntry, 3);
  ASSERT_NE(ApplyStrongBox, nullptr);
  EXPECT_EQ(ApplyStrongBox->LastCall(), "Show 1");
  EXPECT_FALSE(Dru_Form->HoverHighlight);
}

TEST_F(StorageLists, ABankQuantityUpToTheCountOpensTheStrongBox) {
  StageStorage.BankRecords = {{kRoot, 0, 0, 0, "人参"}, {kBlade, 9, 5, 6, "木剑"}};
  ShowBankWithdrawalList();
  Dru_Form->AskBankQuantity(1);
  EXPECT_EQ(TextInputForm->Question, "您将提领木剑  请输入数量 1..6");
  EXPECT_EQ(StageStorage.ChosenEntry, 2);
  Type(true, "7");
  EXPECT_EQ(Notices(), std::vector<std::string>{"您没有那么多 木剑 请重新输入"});
  EXPECT_EQ(ApplyStrongBox, nullptr);
  EXPECT_TRUE(ListModal());

  Dru_Form->AskBankQuantity(1);
  Type(true, "0");
  EXPECT_EQ(ApplyStrongBox, nullptr);
  EXPECT_TRUE(Dru_Form->HoverHighlight);

  Dru_Form->AskBankQuantity(1);
  Type(true, "6");
  EXPECT_EQ(StageStorage.ChosenCount, 6);
  ASSERT_NE(ApplyStrongBox, nullptr);
  EXPECT_EQ(ApplyStrongBox->LastCall(), "Show 2");
}

TEST_F(StorageLists, TheBankTooltipReadsTheRecordOfTheLine) {
  StageStorage.BankRecords = {{kRoot, 0, 0, 0, "人参"}, {kBlade, 9, 5, 6, "木剑"}};
  ShowBankWithdrawalList();
  Dru_Form->Title = "钱庄物品";  // not one of the logistics titles
  Dru_Form->LogisticsItemHover(0);
  EXPECT_EQ(ItemInfoForm->ItemNumber, kBlade);
  EXPECT_EQ(ItemInfoForm->ValueWord, 9);
  EXPECT_EQ(ItemInfoForm->ConditionByte, 5);
  EXPECT_EQ(ItemInfoForm->Left, std::clamp(Dru_Form->Left - 100 - Tqo_ItemInfoForm::kWidth / 2, 20, 464));
}

// --- Logistics and porter ---------------------------------------------------------------

TEST_F(StorageLists, LogisticsDepositsRefuseTransferClassesAndAskTheRest) {
  mek_HighLevelSkill->DepositCandidates = {{kHerb, 4, "草药"}, {kRoot, 5, "人参", 0x00050A0B}};
  Dru_Form->AskLogisticsDeposit(1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"此物品不能放入物流中心"});
  Dru_Form->AskLogisticsDeposit(2);
  EXPECT_EQ(TextInputForm->Question, "您将存入人参  请输入数量 1..5");
  EXPECT_EQ(StageStorage.ChosenEntry, 2);
  Type(true, "6");
  EXPECT_EQ(Notices(), std::vector<std::string>{"您没有那么多 人参 请重新输入"});
  EXPECT_TRUE(ListModal()) << "the list is usable again";
  Role->Money = 10000;
  Dru_Form->AskLogisticsDeposit(2);
  Type(true, "5");
  EXPECT_EQ(OKCancelForm->Prompt, "人参请问您愿意储存吗");
  OKCancelForm->Confirm();
  EXPECT_EQ(world.TakeQueued(), std::vector<std::string>{"\x9E\x29" + Le32(0x00050A0B) + Le16(5)});
  EXPECT_TRUE(ListModal());
}

TEST_F(StorageLists, ATransferNeedsMoreThan9999AndANoKeepsTheList) {
  mek_HighLevelSkill->DepositCandidates = {{kRoot, 5, "人参", 0x01020304}};
  mek_HighLevelSkill->OtherLogistics = {{0, 3, "人参", 0x0A0B0C0D}};
  mek_HighLevelSkill->WithdrawalOwner = 70001;
  struct Case {
    uint32_t money;
    bool yes;
    bool withdraw;
    std::vector<std::string> sent;
    std::vector<std::string> notices;
  };
  const std::vector<Case> cases = {
      {9999, true, false, {}, {"金钱不够 交易失败"}},
      {10000, true, false, {"\x9E\x29" + Le32(0x01020304) + Le16(5)}, {}},
      {10000, false, false, {}, {}},
      {9999, true, true, {}, {"金钱不够 交易失败"}},
      {10000, true, true, {"\x9E\x2E" + Le32(70001) + Le32(0x0A0B0C0D) + Le16(3)}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.money) + (c.withdraw ? " withdraw" : " deposit") + (c.yes ? " yes" : " no"));
    Role->Money = c.money;
    if (c.withdraw) Dru_Form->AskOtherLogisticsQuantity(1);
    else Dru_Form->AskLogisticsDeposit(1);
    Type(true, c.withdraw ? "3" : "5");
    if (c.yes) OKCancelForm->Confirm();
    else OKCancelForm->Cancel();
    EXPECT_EQ(world.TakeQueued(), c.sent);
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_TRUE(ListModal());
  }
}

TEST_F(StorageLists, TheOwnNameIsNotAuthorisedAndAnUnknownNameIsSentUnchecked) {
  if (!PlayerManager->PlayerOfId(Role->RoleId)) PlayerManager->AddPlayer(Role->RoleId);
  SetPlayerName(*PlayerManager->PlayerOfId(Role->RoleId), "Hero");
  mek_HighLevelSkill->AuthoriseNameEntered(true, "hERO");
  EXPECT_EQ(Notices(), std::vector<std::string>{"不能授权给自己"});
  EXPECT_TRUE(world.TakeQueued().empty());
  EXPECT_EQ(mek_HighLevelSkill->ExpressKind, 0);

  mek_HighLevelSkill->AuthoriseNameEntered(false, "Nobody");
  EXPECT_TRUE(world.TakeQueued().empty());
  mek_HighLevelSkill->AuthoriseNameEntered(true, "Nobody");
  EXPECT_EQ(world.TakeQueued(), std::vector<std::string>{"\x9E\x2B\x01Nobody"});
  EXPECT_EQ(mek_HighLevelSkill->ExpressKind, 1);
  mek_HighLevelSkill->RevokeNameEntered(true, "Nobody");
  EXPECT_EQ(world.TakeQueued(), std::vector<std::string>{"\x9E\x2B\x02Nobody"});
  EXPECT_EQ(mek_HighLevelSkill->ExpressKind, 2);
  mek_HighLevelSkill->RevokeNameEntered(true, "HERO");
  EXPECT_EQ(Notices(), std::vector<std::string>{"不能授权给自己"});
  EXPECT_TRUE(world.TakeQueued().empty());
}

TEST_F(StorageLists, AnAuthoriserIsChosenAndThenCollectedOrRemoved) {
  mek_HighLevelSkill->Authorisers = {"Ann", "Bob"};
  Dru_Form->ChooseAuthoriser(2);
  EXPECT_EQ(Dru_Form->UserValue3, 2);
  EXPECT_EQ(Dru_Form->Title, "请选择");
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"领取物品", "删除授权人"}));
  EXPECT_EQ(Dru_Form->LineHeight, 26);
  EXPECT_EQ(Dru_Form->TextTop, 66);
  Dru_Form->AuthoriserAction(1);
  Dru_Form->AuthoriserAction(2);
  EXPECT_EQ(world.TakeQueued(), (std::vector<std::string>{"\x9E\x2D" "Bob", "\x9E\x49" "Bob"}));
}

TEST_F(StorageLists, ThePorterTakesTheStrongBoxOnlyWhenOneIsOwned) {
  ShowPorterStorageChoice();
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"1.存放钱庄", "2.存放保险箱"}));
  mek_HighLevelSkill->PorterStorage = 1;
  PorterStorageChoice(2);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你没有保险箱"});
  EXPECT_EQ(mek_HighLevelSkill->PorterStorage, 1);
  EXPECT_EQ(SaveStuffForm, nullptr);
  mek_HighLevelSkill->HasStrongBox = true;
  PorterStorageChoice(2);
  EXPECT_EQ(mek_HighLevelSkill->PorterStorage, 2);
  ASSERT_NE(SaveStuffForm, nullptr);
  EXPECT_EQ(SaveStuffForm->LastCall(), "Show 1");
}

TEST_F(StorageLists, ThePocketBagRemembersTheWayAndAsks) {
  Dru_Form->OnStorageBagChoice(2);
  EXPECT_EQ(Dru_Form->UserValue1, 2);
  EXPECT_EQ(world.TakeQueued(), std::vector<std::string>{"\x98\xAF"});
}

}  // namespace
