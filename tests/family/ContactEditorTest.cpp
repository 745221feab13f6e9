// The contact list editor: the ignore and friends lists read from their
// files (and their older text forms) and written back on closing, the name
// question, the map pick, the tag column, the removal question, the refuse
// list of the server with its requests and results, the scrolling and the
// commands that open the window while one is open.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/MapMouse.h"
#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "session/ChatPermission.h"
#include "session/ContactFiles.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "support/TextInputSteps.h"
#include "text/DGL_DirtyWord.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/social/TDru_StopListen.h"
#include "windows/controlbar/Tqo_DlgButton.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"

namespace contact_editor_test {

using command_test::kOwnId;
using W = TDru_StopListen;

const std::string kIgnoreFile = "prlfile/qv0000005000.stp";
const std::string kOldIgnoreFile = "prlfile/qv0000005000.txt";
const std::string kFriendFile = "prlfile/qv00000005000.frd";
const std::string kOldFriendFile = "prlfile/qv00000005000.txt";

std::string FriendRecord(const std::string& tag, const std::string& name, int32_t id, uint8_t nameLength) {
  std::string r(45, '\0');
  r[0] = static_cast<char>(tag.size());
  r.replace(1, tag.size(), tag);
  r[3] = static_cast<char>(nameLength);
  r.replace(4, std::min<size_t>(name.size(), 16), name.substr(0, 16));
  r.replace(20, 4, Int32ToBytes(static_cast<uint32_t>(id)));
  return r;
}
std::string Count16(size_t n) { return std::string{static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)}; }

// The refuse list as 190/4 carries it.
std::string RefusePayload(const std::vector<std::string>& names) {
  std::string p;
  for (const std::string& n : names) p += static_cast<char>(n.size()) + n;
  return p;
}

class ContactEditor : public command_test::CommandWorld {
 protected:
  ContactEditor()
      // The characters stand left and right of the window, where the map
      // takes the mouse.
      : zhao_(&AddMan(10003, 60, 300, "赵灵儿")),
        ann_(&AddMan(777, 130, 300, "Ann")),
        staff_(&AddMan(250, 200, 300, "Staff")) {}  // one of the game's own ids
  ~ContactEditor() override { platform::SetFileFaultHook(nullptr); }

  W& Window() { return *Dru_StopListen; }
  // A press at a point of the window.
  void Press(int32_t x, int32_t y) { testing_support::ClickAt(Window().Left + x, Window().Top + y); }

  void PressFirstAction() { Press(60, 55); }
  void PressSecondAction() { Press(150, 55); }
  // A press on the name of visible row i, and on its tag column.
  void PressRow(int32_t i) { Press(100, 85 + 21 * i); }
  void PressTag(int32_t i) { Press(10, 85 + 21 * i); }
  void Type(const std::string& text) { testing_support::AnswerTextInput(*TextInputForm, true, text); }
  void OpenRefuseList(const std::vector<std::string>& names) {
    CreateGlobalWindow(Dru_StopListen, "Dru_StopListen", false);
    Window().Open(W::kRefuseKind, RefusePayload(names));
  }
  // A map click on a character (nullptr: on bare ground), the character
  // found under the mouse by a drawn frame.
  void Pick(Tqo_Man* man) {
    if (!mouse_) mouse_.emplace(data_.Path());
    if (!man) {
      mouse_->ClickMapPoint(740, 60);
      EXPECT_EQ(MenuHandler->HoverObject, nullptr);
      return;
    }
    testing_support::MapMouse::GiveFigure(*man);
    mouse_->FrameOn(*man);
    EXPECT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(man));
    mouse_->ClickOn(*man);
  }
  // The game's own ids draw a look the sample sprites lack: the mouse on
  // the character's place, the hover given, the press as above.
  void PickUndrawn(Tqo_Man* man) {
    if (!mouse_) mouse_.emplace(data_.Path());
    const TPoint at = testing_support::MapMouse::FigurePoint(*man);
    mouse_->FrameAt(at.X, at.Y);
    MenuHandler->HoverObject = man;
    mouse_->ClickAt(at.X, at.Y);
  }
  std::vector<TFriendRecord> FriendFile() {
    std::vector<TFriendRecord> records;
    EXPECT_TRUE(DecodeFriendFile(data_.Read(kFriendFile), records));
    return records;
  }
  bool Exists(const std::string& name) const { return platform::FileExists(data_.File(name)); }

  Tqo_Man* zhao_;
  Tqo_Man* ann_;
  Tqo_Man* staff_;
  std::optional<testing_support::MapMouse> mouse_;
};

// --- The ignore list ------------------------------------------------------------------

TEST_F(ContactEditor, ClosingTheIgnoreListAfterTheOlderTextWritesTheSameEntriesAndDropsTheText) {
  data_.Write(kOldIgnoreFile, "777*Ann\r\n\r\n10003*赵灵儿\r\nno id here\r\n");
  OpenStopListen(W::kIgnoreKind);
  ASSERT_NE(Dru_StopListen, nullptr);
  EXPECT_EQ(Window().IgnoreNames, (std::vector<std::string>{"Ann", "赵灵儿"}));
  EXPECT_EQ(Window().IgnoreIds, (std::vector<std::string>{"777", "10003"}));
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_StopListen);
  Window().Close();
  EXPECT_EQ(Dru_StopListen, nullptr);
  EXPECT_FALSE(MenuHandler->ModalOn);
  EXPECT_FALSE(Exists(kOldIgnoreFile));
  std::vector<TIgnoreRecord> records;
  ASSERT_TRUE(DecodeIgnoreFile(data_.Read(kIgnoreFile), records));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Id, 777);
  EXPECT_EQ(records[0].Name, "Ann");
  EXPECT_EQ(records[1].Id, 10003);
  EXPECT_EQ(records[1].Name, "赵灵儿");
  EXPECT_EQ(GameSet->IgnoreIds, (std::vector<std::string>{"777", "10003"}));
  Frame();
}

TEST_F(ContactEditor, TypedIgnoredNamesAreCheckedAgainstTheListAndTheDirectory) {
  OpenStopListen(W::kIgnoreKind);
  PressFirstAction();
  EXPECT_EQ(TextInputForm->Question, "请输入拒听者名字");
  Type("  Ann  ");
  EXPECT_EQ(Window().IgnoreIds, (std::vector<std::string>{"777"}));
  EXPECT_EQ(GameSet->IgnoreIds, (std::vector<std::string>{"777"}));  // at once
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_StopListen);
  struct Case {
    const char* typed;
    const char* notice;
  };
  for (const Case& c : {Case{"Ann ", "已经设定过"}, Case{"Nobody", "此人目前不在线上"}, Case{"   ", "姓名不能空白"}}) {
    SCOPED_TRACE(c.typed);
    PressFirstAction();
    Type(c.typed);
    EXPECT_EQ(TakeNotices(), (std::vector<std::string>{c.notice}));
    EXPECT_EQ(Window().IgnoreNames.size(), 1u);
    EXPECT_EQ(MenuHandler->ModalWindow, Dru_StopListen);
  }
  Window().Close();
}

TEST_F(ContactEditor, AnOlderTextReadInPartIsMovedAsideNotDeleted) {
  data_.Write(kOldIgnoreFile, "777*Ann\r\n");
  const std::string txt = data_.File(kOldIgnoreFile);
  platform::SetFileFaultHook([](const char* step, const std::string& path) {
    return std::string(step) != "read" || path.find(".txt") == std::string::npos;
  });
  OpenStopListen(W::kIgnoreKind);
  platform::SetFileFaultHook(nullptr);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"读档不完整"}));
  Window().Close();
  EXPECT_FALSE(Exists(kOldIgnoreFile));
  EXPECT_EQ(data_.Read(kOldIgnoreFile + ".unread"), "777*Ann\r\n");
  EXPECT_TRUE(Exists(kIgnoreFile));
}

TEST_F(ContactEditor, AFailedWriteKeepsTheOldFilesAndTheText) {
  data_.Write(kOldIgnoreFile, "777*Ann\r\n");
  OpenStopListen(W::kIgnoreKind);
  platform::SetFileFaultHook([](const char* step, const std::string&) { return std::string(step) != "rename"; });
  Window().Close();
  platform::SetFileFaultHook(nullptr);
  EXPECT_FALSE(Exists(kIgnoreFile));
  EXPECT_EQ(data_.Read(kOldIgnoreFile), "777*Ann\r\n");
  EXPECT_NE(logs_.ErrorText().find("could not be written"), std::string::npos);
}

TEST_F(ContactEditor, ARecordFileThatCannotBeReadIsNotOverwritten) {
  const std::string file = Count16(1) + FriendRecord("__", "Ann", 777, 3);
  data_.Write(kFriendFile, file);
  platform::SetFileFaultHook([](const char* step, const std::string& path) {
    return std::string(step) != "read" || path.find(".frd") == std::string::npos;
  });
  OpenStopListen(W::kFriendKind);
  platform::SetFileFaultHook(nullptr);
  EXPECT_TRUE(Window().FriendNames.empty());
  GameSet->FriendNames = {"Ann"};
  Window().Close();
  EXPECT_EQ(data_.Read(kFriendFile), file);
  EXPECT_EQ(GameSet->FriendNames, (std::vector<std::string>{"Ann"}));  // the options keep theirs
}

// --- The friends list -----------------------------------------------------------------

TEST_F(ContactEditor, FriendRecordsWithOverlongNamesOrReservedIdsAreDroppedAndGoAtTheNextClose) {
  data_.Write(kFriendFile, Count16(4) + FriendRecord("__", "Ann", 777, 3) +
                               FriendRecord("“", "ABCDEFGHIJKLMNOPQ", 0, 17) + FriendRecord("__", "Staff", 250, 5) +
                               FriendRecord("“", "Gone", 0, 4));
  OpenStopListen(W::kFriendKind);
  EXPECT_EQ(Window().FriendNames, (std::vector<std::string>{"Ann", "Gone"}));
  EXPECT_EQ(Window().FriendTags, (std::vector<std::string>{"__", "“"}));
  EXPECT_EQ(Window().FriendIds, (std::vector<std::string>{"777", "0"}));
  EXPECT_EQ(GameSet->FriendNames, Window().FriendNames);
  Window().Close();
  const std::vector<TFriendRecord> records = FriendFile();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].Name, "Gone");
  EXPECT_EQ(records[1].Tag, "“");
}

TEST_F(ContactEditor, TypedFriendsFollowTheDirectory) {
  data_.Write(kOldFriendFile, "Ann\r\n");
  OpenStopListen(W::kFriendKind);
  EXPECT_EQ(Window().FriendIds, (std::vector<std::string>{"777"}));
  PressFirstAction();
  EXPECT_EQ(TextInputForm->Question, "请输入好友名字");
  Type("Ann   ");  // listed, with trailing blanks
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"已经设定过"}));
  PressFirstAction();
  Type("Staff");  // a directory id of 300 or less: nothing
  PressFirstAction();
  Type("Zed");  // not in the directory: id 0
  PressFirstAction();
  Type("赵灵儿");
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Window().FriendNames, (std::vector<std::string>{"Ann", "Zed", "赵灵儿"}));
  EXPECT_EQ(Window().FriendIds, (std::vector<std::string>{"777", "0", "10003"}));
  EXPECT_EQ(Window().FriendTags, (std::vector<std::string>{"__", "__", "__"}));
  EXPECT_EQ(Window().RowCount, 3);
  Window().Close();
  EXPECT_FALSE(Exists(kOldFriendFile));
  EXPECT_EQ(FriendFile().size(), 3u);
}

TEST_F(ContactEditor, MapPicksAddPlayersAboveTheReservedIdsOnceAndNeverTheOwnCharacter) {
  OpenStopListen(W::kFriendKind);
  PressSecondAction();
  EXPECT_EQ(Cursor->Kind, W::kPickCursor);
  EXPECT_TRUE(Cursor->ClickHandlerArmed());
  EXPECT_FALSE(MenuHandler->ModalOn);  // the map takes the click
  Pick(nullptr);  // nothing under the mouse
  EXPECT_TRUE(Window().FriendNames.empty());
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_StopListen);
  EXPECT_EQ(Cursor->Kind, 0);
  PlayerManager->AddPlayer(kOwnId);
  Tqo_Man* blank = &AddMan(10010, 600, 300, "  ");  // a name of blanks cannot be listed
  Own().PlaceAt(670, 300, 4);
  for (Tqo_Man* man : {staff_, &Own(), blank, zhao_}) {
    PressSecondAction();
    if (man == staff_) PickUndrawn(man);
    else Pick(man);
  }
  EXPECT_EQ(Window().FriendNames, (std::vector<std::string>{"赵灵儿"}));
  EXPECT_EQ(Window().FriendIds, (std::vector<std::string>{"10003"}));
  PressSecondAction();
  Pick(zhao_);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"已经设定过"}));
  Window().Close();
}

TEST_F(ContactEditor, ATaggedFriendLetsTheFriendsChannelSendOnceTheWindowIsClosed) {
  CreateGlobal(ProgramLifetime(), Session, "Session");
  CreateGlobal(ProgramLifetime(), DirtyWords, "DirtyWords");
  PublicChatAllowed = 1;
  ChatAllowed = 1;
  data_.Write(kOldFriendFile, "赵灵儿\r\nAnn\r\n");
  OpenStopListen(W::kFriendKind);
  PressTag(0);
  EXPECT_EQ(Window().FriendTags, (std::vector<std::string>{"“", "__"}));
  PressTag(0);
  PressTag(0);
  Window().Close();
  Frame();
  EXPECT_EQ(FriendFile()[0].Tag, "“");
  ControlForm->ChannelButton->ChannelIndex = Tqo_ControlForm::kFriends;
  ControlForm->ChatEditor->SetText("hi");
  Wait(Tqo_ControlForm::kChatIntervalMs + 1);
  TakeRequests();
  ControlForm->SendChatInput();
  const std::vector<std::string> sent = TakeRequests();
  PublicChatAllowed = 0;
  ChatAllowed = 0;
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(Int32ToBytes(10003)), std::string::npos);  // the partner's id
}

TEST_F(ContactEditor, ARemovalIsAskedAndDeletesTheRow) {
  data_.Write(kOldFriendFile, "Ann\r\n赵灵儿\r\n");
  OpenStopListen(W::kFriendKind);
  PressRow(1);
  EXPECT_EQ(Window().SelectedRow, 1);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要移除「赵灵儿」");
  OKCancelForm->Cancel();
  EXPECT_EQ(Window().FriendNames.size(), 2u);
  PressRow(1);
  OKCancelForm->Confirm();
  EXPECT_EQ(Window().FriendNames, (std::vector<std::string>{"Ann"}));
  EXPECT_EQ(Window().FriendIds, (std::vector<std::string>{"777"}));
  EXPECT_EQ(GameSet->FriendNames, (std::vector<std::string>{"Ann"}));
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_StopListen);
  Window().Close();
}

TEST_F(ContactEditor, ACommandWhileAListIsOpenClosesItFirstSoItsFileIsSaved) {
  // The name dialog's hidden kind-2 window: not shown, not modal.
  data_.Write(kOldFriendFile, "Ann\r\n");
  GameSet->FriendNames.clear();
  OpenStopListenHidden(W::kFriendKind);
  ASSERT_NE(Dru_StopListen, nullptr);
  EXPECT_FALSE(Window().Visible);
  EXPECT_FALSE(MenuHandler->ModalOn);
  EXPECT_EQ(GameSet->FriendNames, (std::vector<std::string>{"Ann"}));  // loaded for the name dialog
  Window().OnNameEntered(true, "Zed");
  EXPECT_FALSE(MenuHandler->ModalOn);  // a hidden window is never made modal
  Wait(1001);
  CommandForm->ExecuteCommand(1008);
  ASSERT_NE(Dru_StopListen, nullptr);
  EXPECT_EQ(Window().FriendNames, (std::vector<std::string>{"Ann", "Zed"}));  // read back from the saved file
  EXPECT_FALSE(Exists(kOldFriendFile));
  EXPECT_TRUE(Window().Visible);
  Window().Close();
  Frame();
}

// --- The refuse list --------------------------------------------------------------------

TEST_F(ContactEditor, AFullRefuseListRefusesBothActionsAndSendsNothing) {
  std::vector<std::string> names;
  for (int i = 0; i < 30; ++i) names.push_back("p" + std::to_string(i));
  OpenRefuseList(names);
  EXPECT_EQ(Window().RowCount, 30);
  EXPECT_EQ(Window().ShownCount, 12);
  PressFirstAction();
  PressSecondAction();
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"设定人数已满", "设定人数已满"}));
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
  EXPECT_TRUE(TakeRequests().empty());
  Window().Close();
}

TEST_F(ContactEditor, ARefuseListEndingInsideANameKeepsTheNamesBefore) {
  CreateGlobalWindow(Dru_StopListen, "Dru_StopListen", false);
  Window().Open(W::kRefuseKind, RefusePayload({"Ann", "Bob"}) + "\x09" "abc");
  EXPECT_EQ(Window().IgnoreNames, (std::vector<std::string>{"Ann", "Bob"}));
  Window().Close();
}

TEST_F(ContactEditor, AnAdditionIsSentAndAppendedWhenTheServerAgrees) {
  std::vector<std::string> names;
  for (int i = 0; i < 14; ++i) names.push_back("p" + std::to_string(i));
  OpenRefuseList(names);
  PressFirstAction();
  EXPECT_EQ(TextInputForm->Question, "请输入拒收者名字");
  // The editor keeps the first 16 bytes typed, the leading blank among
  // them; the name goes without it.
  Type(" ABCDEFGHIJKLMNOPQRS ");
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[A3 04] + text \"ABCDEFGHIJKLMNO\"")}));
  EXPECT_EQ(CommandForm->PendingRefuseName, "ABCDEFGHIJKLMNO");
  EXPECT_EQ(Window().RowCount, 14);  // not before the result
  Window().OnRefuseResult(std::string("\x01\x01", 2));
  EXPECT_EQ(Window().IgnoreNames.back(), "ABCDEFGHIJKLMNO");
  EXPECT_EQ(Window().RowCount, 15);
  EXPECT_EQ(Window().TopRow, 3);  // the last row shows
  EXPECT_EQ(Window().Thumb->Top, W::kThumbMax);
  EXPECT_TRUE(CommandForm->PendingRefuseName.empty());
  // A second result without a pending addition adds nothing.
  Window().OnRefuseResult(std::string("\x01\x01", 2));
  EXPECT_EQ(Window().RowCount, 15);
  // A refused addition.
  PressSecondAction();
  Pick(zhao_);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[A3 04] + text \"赵灵儿\"")}));
  Window().OnRefuseResult(std::string("\x01\x02", 2));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"新增失败"}));
  EXPECT_EQ(Window().RowCount, 15);
  Window().Close();
  EXPECT_TRUE(CommandForm->PendingRefuseName.empty());
  EXPECT_EQ(CommandForm->PendingRefuseRow, -1);
}

TEST_F(ContactEditor, ARemovalSendsTheStoredNameAndDeletesTheRowWhenTheServerAgrees) {
  OpenRefuseList({"Ann", "Bob", "Cid"});
  PressRow(1);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[A3 05] + text \"Bob\"")}));
  EXPECT_EQ(CommandForm->PendingRefuseRow, 1);
  Window().OnRefuseResult(std::string("\x02\x02", 2));  // refused: the row stays
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"新增失败"}));
  EXPECT_EQ(Window().IgnoreNames.size(), 3u);
  PressRow(1);
  OKCancelForm->Confirm();
  TakeRequests();
  Window().OnRefuseResult(std::string("\x02\x01", 2));
  EXPECT_EQ(Window().IgnoreNames, (std::vector<std::string>{"Ann", "Cid"}));
  // A pending row the list no longer holds deletes nothing.
  CommandForm->PendingRefuseRow = 5;
  Window().OnRefuseResult(std::string("\x02\x01", 2));
  EXPECT_EQ(Window().IgnoreNames.size(), 2u);
  // Cut short or of another operation: dropped.
  Window().OnRefuseResult(std::string("\x01", 1));
  Window().OnRefuseResult(std::string("\x07\x01", 2));
  EXPECT_EQ(Window().IgnoreNames.size(), 2u);
  EXPECT_TRUE(TakeNotices().empty());
  Window().Close();
}

// --- Scrolling ------------------------------------------------------------------------

TEST_F(ContactEditor, TheArrowsAndTheThumbScrollTwelveRowsAPage) {
  std::vector<std::string> names;
  for (int i = 0; i < 20; ++i) names.push_back("p" + std::to_string(i));
  OpenRefuseList(names);
  Window().ScrollUp();
  EXPECT_EQ(Window().TopRow, 0);
  for (int i = 0; i < 10; ++i) Window().ScrollDown();
  EXPECT_EQ(Window().TopRow, 8);
  EXPECT_EQ(Window().Thumb->Top, W::kThumbMax);
  Window().Thumb->Top = W::kThumbMin + (W::kThumbMax - W::kThumbMin) / 2;
  Window().OnThumbMoved();
  EXPECT_EQ(Window().TopRow, 4);
  // Row 0 on the page is list row 4.
  PressRow(0);
  EXPECT_EQ(Window().SelectedRow, 4);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要移除「p4」");
  OKCancelForm->Cancel();
  Window().Close();
}

}  // namespace contact_editor_test
