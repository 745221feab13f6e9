// The panel's group-8 commands and the name answers it gives other windows.
#include <cstring>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/Timers.h"
#include "media/CharacterSet.h"
#include "net/Tqo_Commute.h"
#include "session/StageFeatureRecords.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "scene/TFlashPicManager.h"
#include "scene/TSingleFlashPicDraw.h"
#include "support/TextInputSteps.h"
#include "testkit/FlashPicWriter.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/WorldTableWriters.h"
#include "windows/trade/LBW_SellsHandle.h"
#include "windows/commands/PanelInfoLists.h"
#include "windows/events/TN_SetBackMusicForm.h"
#include "windows/events/Trov_Inquire_QA.h"
#include "windows/family/TDru_SendInvitation.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "windows/crafting/TFal_NormalForm.h"
#include "windows/shops/TFal_store.h"
#include "windows/services/TZil_EditMailForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_DeleteRoleForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/role/TEffectManager.h"
#include "world/role/TEffectTBManager.h"
#include "world/role/TRole_SyncInfo.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

using namespace command_test;

namespace {

// Panel codes of tab 6 by their command: position p runs the command of
// the system table.
constexpr int32_t kCorpseRight = 8005;
constexpr int32_t kQuiz = 8019;        // command 8021
constexpr int32_t kExchange = 8015;    // command 8022
constexpr int32_t kMall = 8014;        // command 8023
constexpr int32_t kCharacterSet = 8020;  // command 8033
constexpr int32_t kAuctionSearch = 8011;  // command 8017
constexpr int32_t kDeleteRole = 8003;
constexpr int32_t kInvitation = 8009;   // command 8014
constexpr int32_t kServiceMail = 8012;  // command 8019
constexpr int32_t kTips = 8018;         // command 8032
constexpr int32_t kLightEffects = 8021;  // command 8034
constexpr int32_t kMedicine = 8024;     // command 8037

// A short string of the tips file: the length byte, the text, zeros to the
// field's room.
std::string TipField(const std::string& text, size_t room, int lengthByte = -1) {
  std::string field(1, static_cast<char>(lengthByte >= 0 ? lengthByte : static_cast<int>(text.size())));
  field += text;
  field.resize(room + 1, '\0');
  return field;
}

std::string TipRecord(const std::string& number, const std::string& title, const std::string& text) {
  std::string record = TipField(number, 5) + TipField(title, 40) + TipField(text, 255);
  record.resize(559, 'x');  // the tail the client does not read
  return record;
}

class ServiceCommands : public CommandWorld {
 protected:
  // The nickname goes out through the session, which the stage makes.
  ServiceCommands() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
  }
  void Run(int32_t code) {
    Wait(1001);  // past the action limiter
    CommandForm->ExecuteCommand(code);
  }
};

}  // namespace

TEST_F(ServiceCommands, TheCorpseRightNamesAPlayerOrCancelsWithTheOwnName) {
  AddMan(7001, 10, 10, "Ann");
  ASSERT_NE(Own().Player, nullptr);
  SetPlayerName(*Own().Player, "Me");
  ASSERT_EQ(Role->Name(), "Me");
  Run(kCorpseRight);
  EXPECT_EQ(TextInputForm->Prompt, "请输入授权捡自己尸体的人姓名(取消授权请输入自己名字)");
  testing_support::AnswerTextInput(*TextInputForm, true, Role->Name());
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[25 00 00 00 00]")});
  struct Case {
    std::string name;
    std::vector<std::string> requests;
    std::vector<std::string> notices;
  } cases[] = {{" Ann ", {Request("[25 59 1B 00 00]")}, {}},
               {"   ", {}, {"姓名不能空白"}},
               {"Nobody", {}, {"此人目前不在线上"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandForm->CorpseRightAnswer(true, c.name);
    EXPECT_EQ(TakeRequests(), c.requests);
    EXPECT_EQ(TakeNotices(), c.notices);
  }
}

TEST_F(ServiceCommands, TheCharacterSetSwitchTogglesAndSaysSoEachTime) {
  const int32_t before = ChineseType;
  const size_t lines = NoteLog->ChatLines.size();
  Run(kCharacterSet);
  EXPECT_NE(ChineseType, before);
  Run(kCharacterSet);
  EXPECT_EQ(ChineseType, before);
  ASSERT_EQ(NoteLog->ChatLines.size(), lines + 2);
  const std::string traditional = "系统讯息: 已转化为繁体汉字,部分功能需要重启后游戏后才能生效！";
  const std::string simplified = "系统讯息: 已转化为简体汉字,部分功能需要重启后游戏后才能生效！";
  EXPECT_EQ(NoteLog->ChatLines[lines].Text, before == 0 ? traditional : simplified);
  EXPECT_EQ(NoteLog->ChatLines[lines + 1].Text, before == 0 ? simplified : traditional);
  EXPECT_EQ(NoteLog->ChatLines[lines].Kind, 12);
}

TEST_F(ServiceCommands, QuizExchangeAndMallDoNothingOnTheAlternateConnection) {
  Commute->UseAlternate = true;
  Commute->AlternateAnswered = true;
  for (int32_t code : {kQuiz, kExchange, kMall}) {
    SCOPED_TRACE(code);
    Run(code);
    EXPECT_TRUE(TakeRequests().empty());
  }
  EXPECT_EQ(Inquire_QA, nullptr);
  EXPECT_EQ(Fal_store, nullptr);
  // On the main connection the exchange and the mall ask for their data.
  Commute->UseAlternate = false;
  Run(kExchange);
  Run(kMall);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[C1 06 01]"), Request("[C1 06 02]")}));
  Run(kQuiz);
  EXPECT_NE(Inquire_QA, nullptr);
}

TEST_F(ServiceCommands, TheAuctionSearchCostsTenThousand) {
  Role->Money = 9999;
  Run(kAuctionSearch);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"钱不够"});
  EXPECT_EQ(Dru_TextInputForm, nullptr);
  Role->Money = 10000;
  Run(kAuctionSearch);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_NE(Dru_TextInputForm, nullptr);
}

TEST_F(ServiceCommands, DeletingTheCharacterAsksInModeOne) {
  Run(kDeleteRole);
  ASSERT_NE(DeleteRoleForm, nullptr);
  EXPECT_EQ(DeleteRoleForm->Mode, 1);
}

TEST_F(ServiceCommands, NamesAreCheckedBeforeTheyAreSent) {
  CommandForm->NicknameAnswer(true, "a b");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"不正确的新外号"});
  CommandForm->NicknameAnswer(true, "\xB0\x20x");  // a blank as a second byte is part of its character
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[13] + text \"\xB0\x20x\"")});
  CommandForm->RenameAnswer(true, "");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"不正确的新名称"});
  CommandForm->RenameAnswer(true, "Bo");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 3B 76 93] + text \"Bo\"")});
}

TEST_F(ServiceCommands, TheTipsListNumbersEachTipAndItsChoiceShowsTheText) {
  // The count says three, the file holds two whole records and a torn one.
  std::string file{"\x07\x00\x03\x00", 4};
  file += TipRecord("1", "First", "Walk with the mouse.");
  file += TipRecord("12", "Empty", "");
  file += std::string(100, 'z');
  data_.Write("dat\\tip.dat", file);
  Run(kTips);
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"1.First" + std::string(30, ' '), "12.Empty" + std::string(30, ' ')}));
  EXPECT_EQ(Dru_Form->Mode, 2);
  EXPECT_EQ(Dru_Form->TitleColor, 0x0841);
  EXPECT_EQ(Dru_Form->LineColor, 0x0841);
  EXPECT_EQ((std::vector<int32_t>{Dru_Form->CloseBox->Left, Dru_Form->CloseBox->Top, Dru_Form->CloseBox->Width,
                                  Dru_Form->CloseBox->Height}),
            (std::vector<int32_t>{315, 20, 16, 16}));
  ASSERT_TRUE(Dru_Form->OnLineClick);
  Dru_Form->OnLineClick(1);
  ASSERT_NE(Fal_NormalForm, nullptr);
  EXPECT_EQ(Fal_NormalForm->Kind, 0);
  EXPECT_EQ(Fal_NormalForm->NoteText, "Walk with the mouse.");
  EXPECT_EQ(Fal_NormalForm->NoteColour, 0xFFE0);
  EXPECT_EQ((std::vector<int32_t>{Fal_NormalForm->Left, Fal_NormalForm->Top, Fal_NormalForm->Width,
                                  Fal_NormalForm->Height, Fal_NormalForm->CloseBox->Left, Fal_NormalForm->CloseBox->Top}),
            (std::vector<int32_t>{280, 112, 316, 288, 292, 8}));
  // A tip without text, and a line past the tips, close the note and show none.
  for (int32_t line : {2, 3}) {
    SCOPED_TRACE(line);
    Dru_Form->OnLineClick(1);
    ASSERT_NE(Fal_NormalForm, nullptr);
    Dru_Form->OnLineClick(line);
    EXPECT_EQ(Fal_NormalForm, nullptr);
  }
  // The file is read once: the tips held stay when it changes.
  data_.Write("dat\\tip.dat", std::string{"\0\0\0\0", 4});
  EXPECT_EQ(CommandForm->LoadTips(), 2);
}

TEST_F(ServiceCommands, ATipsFileWithoutItsCountOrATooLongStringIsReadSafely) {
  EXPECT_EQ(CommandForm->LoadTips(), 0);  // no file
  data_.Write("dat\\tip.dat", "\x01");
  EXPECT_EQ(CommandForm->LoadTips(), 0);
  // A length byte past its field's room reads the room only.
  std::string record = TipField("123456", 5, 200) + TipField("T", 40) + TipField("Text", 255);
  record.resize(559, '\0');
  data_.Write("dat\\tip.dat", std::string{"\0\0\x01\x00", 4} + record);
  ASSERT_EQ(CommandForm->LoadTips(), 1);
  EXPECT_EQ(CommandForm->Tips[0].Number, "12345");
  EXPECT_EQ(CommandForm->Tips[0].Title, "T");
}

TEST_F(ServiceCommands, MailToCustomerServiceFixesTheRecipientAndDisablesThePickers) {
  CreateGlobalWindow(Zil_EditMailForm, "Zil_EditMailForm", false);
  Zil_EditMailForm->TitleEditor->SetText("old title");
  Run(kServiceMail);
  ASSERT_NE(Zil_EditMailForm, nullptr);
  EXPECT_TRUE(CommandForm->CustomerServiceMail);
  EXPECT_EQ(Zil_EditMailForm->RecipientEditor->Text, "客服中心");
  EXPECT_FALSE(Zil_EditMailForm->RecipientEditor->Enabled);
  EXPECT_FALSE(Zil_EditMailForm->FriendButton->Enabled);
  EXPECT_FALSE(Zil_EditMailForm->ArchiveButton->Enabled);
  EXPECT_EQ(Zil_EditMailForm->TitleEditor->Text, "");
  EXPECT_EQ(MenuHandler->FocusWidget, Zil_EditMailForm->TitleEditor);
}

TEST_F(ServiceCommands, WeddingInvitationsNeedTheCardInAnyBag) {
  Run(kInvitation);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"身上没有喜帖"});
  EXPECT_EQ(Dru_SendInvitation, nullptr);
  Role->Bags[2].Slots[3].ItemId = 40386;
  Role->Bags[2].Length = 4;
  Run(kInvitation);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_NE(Dru_SendInvitation, nullptr);
}

TEST_F(ServiceCommands, TheAuctionLookUpSendsASellableItemAndKeepsItsNameFirstInTheHistory) {
  std::string file = testkit::ItemFileHeader();
  file += testkit::ItemFileRecord(30001, "Sword", 1);
  file += testkit::ItemFileRecord(30002, "Gem", 1);
  file += testkit::ItemFileRecord(30003, "Sword", 1);  // a later record of the same name
  file += testkit::ItemFileRecord(30004, "old", 1);
  data_.Write("Dat\\Item3.dat", file);
  LoadItemTable(0);
  BuildItemIdIndex();
  ItemTable[FirstItemIndexByName("Gem")].Bytes[TItemRecord::kTransferClass] = 9;
  const std::string history = "prlfile\\LookUpItem.txt";
  data_.Write(history, "Old\r\n");
  struct Case {
    std::string text;
    std::vector<std::string> requests;
    std::vector<std::string> notices;
    std::string history;
  } cases[] = {
      {" 0 ", {Request("[94 11 00 00]")}, {}, "Old\r\n"},
      {"Sword ", {}, {"无此物品"}, "Old\r\n"},
      {"Gem", {}, {"所查询的物品是不可拍卖的"}, "Old\r\n"},
      {"Sword", {Request("[94 11 31 75]")}, {}, "Sword\r\nOld\r\n"},
      {"old", {Request("[94 11 34 75]")}, {}, "Sword\r\nOld\r\n"},
      {"Sword", {Request("[94 11 31 75]")}, {}, "Sword\r\nOld\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CommandForm->OnAuctionLookUpName(true, c.text);
    EXPECT_EQ(TakeRequests(), c.requests);
    EXPECT_EQ(TakeNotices(), c.notices);
    EXPECT_EQ(data_.Read(history), c.history);
  }
  EXPECT_EQ(CommandForm->LookUpName, "Sword");
  CommandForm->OnAuctionLookUpName(false, "Sword");
  CommandForm->OnAuctionLookUpName(true, "");
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ServiceCommands, TheMedicineTimersListThePillsStillWorkingAndTheRunningEffects) {
  if (!EffectManager) CreateGlobal(ProgramLifetime(), EffectManager, "EffectManager");
  EffectManager->Clear();
  auto record = [](const std::string& name) {
    TEffectRecord r{};
    r.Bytes[TEffectRecord::kEffectName] = static_cast<uint8_t>(name.size());
    std::memcpy(&r.Bytes[TEffectRecord::kEffectName + 1], name.data(), name.size());
    return r;
  };
  const TEffectRecord haste = record("Haste"), longName = record("A name of twenty-one!");
  EffectManager->AddOrReplace(7, 0, 65000, 0, 0, 0, 0, 0, &haste);
  EffectManager->AddOrReplace(8, 0, 65000, 0, 0, 0, 0, 0, &longName);
  Role->KillingSpiritPill = {true, NowMs64() - 1200 * 1000, 1200};  // run out
  Role->TrainingPillTimer = {true, NowMs64() - 100 * 1000, 7200};  // 101 s past once the command runs
  Role->InnerTrainingPillTimer = {};
  Run(kMedicine);
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{
                                 std::string("练功丹") + std::string(10, ' ') + LbwTime_New::FormatDuration(7099 * 1000),
                                 "Haste" + std::string(11, ' ') + LbwTime_New::FormatDuration(65000)}));
  EXPECT_EQ(Dru_Form->Title, "效果");
  EffectManager->Clear();
}

TEST_F(ServiceCommands, TheLightEffectsListTheOwnFlashingPicturesAndAChoiceDeletesOne) {
  testkit::MrgWriter archive;
  archive.Add("wide", testkit::EncodeMem8bit(480, 60, 60, 60, std::vector<uint16_t>(480 * 60, 0x0841)));
  ASSERT_TRUE(archive.Write(data_.File("pic/flash.mrg")));
  std::vector<testkit::FlashPicDefinition> defs;
  for (int32_t id : {1, 2}) {
    testkit::FlashPicDefinition d;
    d.Id = id;
    d.Archive = "pic\\flash.mrg";
    d.PictureName = "wide";
    d.FrameWidth = 60;
    d.FrameHeight = 60;
    d.Interval = 100;
    d.Name = "light" + std::to_string(id);
    defs.push_back(d);
  }
  data_.Write("dat/SingleFlashPic.dat", testkit::EncodeFlashPicDefinitions(defs));
  CreateGlobal(StageLifetime(), FlashPicManager, "FlashPicManager");
  FlashPicManager->Load();
  ASSERT_TRUE(Own().FlashPictures[0]->Start(1, 3600));
  ASSERT_TRUE(Own().FlashPictures[2]->Start(2, 0));
  Run(kLightEffects);
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"light1  " + Own().FlashPictures[0]->RemainingText(),
                                                       "light2  " + Own().FlashPictures[2]->RemainingText()}));
  ASSERT_TRUE(Dru_Form->OnLineClick);
  OKCancelForm->Prompt.clear();
  Dru_Form->OnLineClick(3);  // no third line
  EXPECT_EQ(OKCancelForm->Prompt, "");
  Dru_Form->OnLineClick(2);
  EXPECT_EQ(OKCancelForm->Prompt, "是否要删除光影[light2]");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9F 3A 03 02 00]")});
  EXPECT_FALSE(Dru_Form->Shown);
  // A picture that stopped playing is not offered for deletion any more.
  Run(kLightEffects);
  ASSERT_TRUE(Dru_Form->Shown);
  Own().FlashPictures[0]->Stop();
  OKCancelForm->Prompt.clear();
  Dru_Form->OnLineClick(1);
  EXPECT_EQ(OKCancelForm->Prompt, "");
  FreeGlobal(&FlashPicManager);
}

TEST_F(ServiceCommands, TheExchangeListAlignsTheCostsUnderTheHeaderAndAChoiceAsksTheQuantity) {
  std::string file = testkit::ItemFileHeader();
  file += testkit::ItemFileRecord(30001, "Sword", 1);
  file += testkit::ItemFileRecord(30002, "A prize named far too long", 1);
  data_.Write("Dat\\Item3.dat", file);
  LoadItemTable(0);
  BuildItemIdIndex();
  ExchangeList = {{30001, 300}, {30002, 7}};
  Role->SyncInfo->ExchangeReady = 1;
  StageFeatureRecords.TrainingPoints = 1000;
  Run(kExchange);
  EXPECT_TRUE(TakeRequests().empty());
  TDru_Form& d = *Dru_Form;
  ASSERT_TRUE(d.Shown);
  const std::string header = std::string("奖品") + std::string(12, ' ') + "所需点数";
  ASSERT_EQ(header.size(), 24u);  // GBK bytes
  EXPECT_EQ(d.Lines, (std::vector<std::string>{"Sword" + std::string(16, ' ') + "300", "A prize named far too long7"}));
  EXPECT_EQ(d.Title, "娱乐币兑换");
  EXPECT_EQ(d.TitleColor, 0x0575);
  EXPECT_EQ(d.SubTitle, header);
  EXPECT_EQ((std::vector<int32_t>{d.SubTitleLeft, d.SubTitleColor, d.LineLeft, d.LineColor, d.Mode, d.LineHeight}),
            (std::vector<int32_t>{32, 0x001F, 32, 0x001F, 2, 21}));
  EXPECT_EQ((std::vector<int32_t>{d.Left, d.Top, d.Width, d.Height}), (std::vector<int32_t>{250, 80, 263, 312}));
  EXPECT_EQ(d.BackPicture, "lote02");
  ASSERT_TRUE(d.OnLineClick);
  d.OnLineClick(1);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要兑换的数量1..3");  // 1000 points / 300
  EXPECT_EQ(TextInputForm->Tag, 1);
  ExchangeList.clear();
  StageFeatureRecords = {};
}

TEST_F(ServiceCommands, TimedLinesPadShortNamesAndLeaveOutLongOnes) {
  Dru_Form->SetBounds(0, 0, 300, 300);
  const std::string time = LbwTime_New::FormatDuration(61000);
  struct Case {
    size_t bytes;
    bool listed;
    size_t nameColumn;
  } cases[] = {{14, true, 16}, {15, true, 15}, {20, true, 20}, {21, false, 0}, {0, true, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    Dru_Form->ClearLines();
    EXPECT_EQ(AddTimedLine(std::string(c.bytes, 'n'), 61000, *Dru_Form), c.listed);
    if (!c.listed) {
      EXPECT_TRUE(Dru_Form->Lines.empty());
      continue;
    }
    ASSERT_EQ(Dru_Form->Lines.size(), 1u);
    EXPECT_EQ(Dru_Form->Lines[0], std::string(c.bytes, 'n') + std::string(c.nameColumn - c.bytes, ' ') + time);
  }
}
