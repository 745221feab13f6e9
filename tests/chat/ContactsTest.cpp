// The sender pop-up's lists and invitation: the ignore file with its older
// text form, the friend file, friends' online notices and the sparring
// invitation with its map refusals and countdown.
#include "ChatTestSupport.h"
#include "core/NetCommon.h"
#include "games/windows/TableGameWindows.h"
#include "platform/Files.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "support/ScreenInput.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/chat/TDru_NotePop.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/chat/TDru_SetNoteColor.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

using namespace chat_test;
using testing_support::ToHex;

namespace {

const std::string kIgnoreFile = "prlfile/qv0000005000.stp";
const std::string kOldIgnoreFile = "prlfile/qv0000005000.txt";
const std::string kFriendFile = "prlfile/qv00000005000.frd";
const std::string kOldFriendFile = "prlfile/qv00000005000.txt";

std::string Count16(size_t n) { return std::string{static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)}; }

std::string IgnoreRecord(int32_t id, const std::string& name) {
  std::string field = name.substr(0, 16);
  return Int32ToBytes(static_cast<uint32_t>(id)) + static_cast<char>(field.size()) + field +
         std::string(16 - field.size(), '\0');
}

class Contacts : public ChatWorld {
 protected:
  Contacts() {
    AddPlayer(777, "Ann");
    AddPlayer(250, "Staff");
    AddPlayer(888, "ABCDEFGHIJKLMNOPQRST");  // 20 bytes
    AddPlayer(901, "Bob");
    AddPlayer(902, "Cid");
  }
  bool Exists(const std::string& name) const { return platform::FileExists(data_.File(name)); }
  void Choose(int32_t sender, int32_t entry) {
    Log().SelectedSender = sender;
    Log().Popup->Choose(entry);
  }
};

}  // namespace

TEST_F(Contacts, TheFirstIgnoredPlayerWritesOneRecordAndRemovesTheTextForm) {
  data_.Write(kOldIgnoreFile, "  \r\n\r\n");
  Choose(777, 1);
  EXPECT_EQ(ToHex(data_.Read(kIgnoreFile)), ToHex(Count16(1) + IgnoreRecord(777, "Ann")));
  EXPECT_EQ(data_.Read(kIgnoreFile).size(), 23u);
  EXPECT_FALSE(Exists(kOldIgnoreFile));
  EXPECT_EQ(GameSet->IgnoreIds, (std::vector<std::string>{"777"}));

  // Again: "已经设定过", and the file stays byte for byte.
  const std::string before = data_.Read(kIgnoreFile);
  Choose(777, 1);
  EXPECT_EQ(Notices(Notes()), (std::vector<std::string>{"已经设定过"}));
  EXPECT_EQ(data_.Read(kIgnoreFile), before);

  // A name of 20 bytes is cut to 16; the list grows.
  Choose(888, 1);
  EXPECT_EQ(ToHex(data_.Read(kIgnoreFile)),
            ToHex(Count16(2) + IgnoreRecord(777, "Ann") + IgnoreRecord(888, "ABCDEFGHIJKLMNOP")));
  // A sender not in the players directory, or none: nothing.
  Choose(4444, 1);
  Choose(0, 1);
  EXPECT_EQ(data_.Read(kIgnoreFile).size(), 2u + 2 * 21);
}

TEST_F(Contacts, TheOldTextFormGivesItsEntriesAndLinesWithoutAnIdGiveNone) {
  data_.Write(kOldIgnoreFile, "123*Zed\r\nnostar\r\n*onlyname\r\n abc*x\r\n  45 * Eve \r\n");
  Choose(777, 1);
  EXPECT_EQ(ToHex(data_.Read(kIgnoreFile)), ToHex(Count16(3) + IgnoreRecord(123, "Zed") + IgnoreRecord(45, " Eve") +
                                                  IgnoreRecord(777, "Ann")));
  EXPECT_FALSE(Exists(kOldIgnoreFile));
  EXPECT_NE(ErrorLog().find("without an id"), std::string::npos);
}

TEST_F(Contacts, ATextFormReadInPartIsKeptAsideUntilItCanBeRecovered) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += std::to_string(1000 + i) + "*n" + std::to_string(i) + "\r\n";
  ASSERT_GT(text.size(), 1024u);
  data_.Write(kOldIgnoreFile, text);
  int reads = 0;
  platform::SetFileFaultHook([&](const char* step, const std::string&) {
    return std::string(step) != "read" || ++reads < 2;  // the second piece fails
  });
  Choose(777, 1);
  platform::SetFileFaultHook(nullptr);
  EXPECT_EQ(Notices(Notes()), (std::vector<std::string>{"读档不完整"}));
  // The whole lines of the first 1024 bytes, then the new entry.
  const std::string stp = data_.Read(kIgnoreFile);
  const size_t wholeLines = text.substr(0, 1024).rfind('\n') + 1;
  const size_t entries = static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(wholeLines), '\n'));
  ASSERT_EQ(stp.size(), 2 + (entries + 1) * 21);
  EXPECT_EQ(stp.substr(2, 21), IgnoreRecord(1000, "n0"));
  EXPECT_EQ(stp.substr(2 + entries * 21), IgnoreRecord(777, "Ann"));
  // The text form moved aside whole, never deleted.
  EXPECT_FALSE(Exists(kOldIgnoreFile));
  EXPECT_EQ(data_.Read(kOldIgnoreFile + ".unread"), text);
  EXPECT_NE(ErrorLog().find(".unread"), std::string::npos);
}

TEST_F(Contacts, TheTextFormStaysWhenTheRecordFileCannotBeWritten) {
  data_.Write(kOldIgnoreFile, "123*Zed\r\n");
  platform::SetFileFaultHook([](const char* step, const std::string&) { return std::string(step) != "rename"; });
  EXPECT_FALSE(Log().AddIgnoredPlayer(777, "Ann"));
  platform::SetFileFaultHook(nullptr);
  EXPECT_FALSE(Exists(kIgnoreFile));
  EXPECT_EQ(data_.Read(kOldIgnoreFile), "123*Zed\r\n");
}

TEST_F(Contacts, FriendsGetTheTagAndAFileOf45ByteRecords) {
  data_.Write(kOldFriendFile, "Old\r\n");
  Choose(777, 2);
  EXPECT_EQ(GameSet->FriendTags, (std::vector<std::string>{"__"}));
  EXPECT_EQ(GameSet->FriendIds, (std::vector<std::string>{"777"}));
  EXPECT_FALSE(Exists(kOldFriendFile));
  Choose(250, 2);  // an id of 300 or lower: refused quietly
  Choose(777, 2);  // again: "已经设定过"
  Choose(888, 2);
  Choose(901, 2);
  EXPECT_EQ(Notices(Notes()), (std::vector<std::string>{"已经设定过"}));
  const std::string frd = data_.Read(kFriendFile);
  ASSERT_EQ(frd.size(), 2u + 3 * 45);
  EXPECT_EQ(frd.substr(0, 2), Count16(3));
  const std::string second = frd.substr(2 + 45, 45);
  EXPECT_EQ(second.substr(0, 3), std::string("\x02__", 3));
  EXPECT_EQ(second.substr(3, 17), "\x10" "ABCDEFGHIJKLMNOP");  // cut to 16
  EXPECT_EQ(second.substr(20, 4), Int32ToBytes(888));
  EXPECT_EQ(second.substr(24), std::string(21, '\0'));
}

TEST_F(Contacts, FriendsComingAndGoingAreAnnounced) {
  GameSet->FriendNames = {"Ann", "Staff"};
  GameSet->FriendTags = {"__", "__"};
  GameSet->FriendIds = {"777", "250"};
  TNoteLog& notes = Notes();
  notes.NotifyFriendOnline(777, 1);
  notes.NotifyFriendOnline(777, 2);
  notes.NotifyFriendOnline(250, 1);  // ids 100-300: nothing
  notes.NotifyFriendOnline(901, 1);  // not a friend
  notes.NotifyFriendOnline(5555, 1);  // not known
  PlayerManager->RemovePlayer(777);
  EXPECT_EQ(Notices(notes), (std::vector<std::string>{"好友：Ann  上线罗！", "好友：Ann  下线罗！", "好友：Ann  下线罗！"}));
  EXPECT_EQ(PlayerManager->IndexOfId(777), -1);
}

TEST_F(Contacts, TheSparringInvitationSendsItsRequestAndWaitsWithACountdown) {
  SceneCtrl->MapNumber = 1001;
  Choose(777, 4);
  EXPECT_EQ(TakeQueuedHex(), (std::vector<std::string>{"9B 14 09 03 00 00"}));
  TDru_OKCancelForm& wait = *Dru_OKCancelForm;
  EXPECT_TRUE(wait.Visible);
  EXPECT_EQ(wait.Prompt, "等待对方回应中");
  EXPECT_EQ(wait.RemainingSeconds, 60);
  EXPECT_EQ(wait.Counting, 1);
  EXPECT_FALSE(wait.OkButton->Visible);
  EXPECT_EQ(wait.CancelButton->Left, 70);
  // Cancel withdraws the invitation ([9B 16]); the next ask puts the
  // buttons back.
  testing_support::PressCentreOf(*wait.CancelButton);
  EXPECT_EQ(TakeQueuedHex(), (std::vector<std::string>{"9B 16"}));
  wait.AskWithCountdown(0, "other", 10, nullptr, nullptr);
  EXPECT_TRUE(wait.OkButton->Visible);
  EXPECT_EQ(wait.CancelButton->Left, 107);

  struct Case {
    uint16_t map;
    const char* notice;
  } refused[] = {{1741, "特殊场景不能使用此指令"}, {6457, "特殊场景不能使用此指令"},
                 {2206, "此场景不能使用此指令"},   {17108, "此场景不能使用此指令"}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.map);
    Notes().Notices.clear();
    SceneCtrl->MapNumber = c.map;
    Choose(777, 4);
    EXPECT_TRUE(TakeQueuedHex().empty());
    EXPECT_EQ(Notices(Notes()), (std::vector<std::string>{c.notice}));
  }

  // On map 2807 without a team the ticket is named.
  SceneCtrl->MapNumber = 2807;
  Choose(777, 4);
  EXPECT_EQ(wait.Prompt, "等待对方回应中，需扣除一张生死帖");
  EXPECT_EQ(TakeQueuedHex().size(), 1u);
  // No sender: nothing.
  Choose(0, 4);
  EXPECT_TRUE(TakeQueuedHex().empty());
}

TEST_F(Contacts, NoSparringInvitationFromTheGameTablesOrTheSharkRaceRoom) {
  SceneCtrl->MapNumber = 1001;
  TDru_Casino casino;
  TFal_SharkRaceMenu room;
  TFal_SmallMenu members;
  struct Case {
    bool lobby, room, roomVisible, membersVisible, invites;
  } cases[] = {{true, false, false, false, false}, {false, true, true, false, false},
               {false, true, false, true, false},  {false, true, false, false, true},
               {false, false, false, true, true},  {false, false, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lobby << c.room << c.roomVisible << c.membersVisible);
    Dru_Casino = c.lobby ? &casino : nullptr;
    SharkRaceMenu = c.room ? &room : nullptr;
    SmallMenu = &members;
    room.Visible = c.roomVisible;
    members.Visible = c.membersVisible;
    Choose(777, 4);
    EXPECT_EQ(TakeQueuedHex().size(), c.invites ? 1u : 0u);
  }
  Dru_Casino = nullptr;
  SharkRaceMenu = nullptr;
  SmallMenu = nullptr;
}

TEST_F(Contacts, InATeamOnlyTheLeaderInvitesAndNeverAMerchant) {
  SceneCtrl->MapNumber = 1001;
  Role->Team = {true, 1, 0};
  Choose(777, 4);
  EXPECT_EQ(Notices(Notes()), (std::vector<std::string>{"你不是队长"}));
  Role->Team = {true, kOwnId, 0};
  qo_Mans->AddMan(777);
  qo_Mans->ManAt(qo_Mans->IndexOfId(777))->SetPlayerLook(140);
  Choose(777, 4);
  EXPECT_EQ(Notices(Notes()).back(), "无法与商人进行切磋");
  EXPECT_TRUE(TakeQueuedHex().empty());
  qo_Mans->ManAt(qo_Mans->IndexOfId(777))->SetPlayerLook(0);
  Role->Team = {true, kOwnId, 2};
  Choose(777, 4);
  EXPECT_EQ(CommandForm->SparInvitedName, "Ann");
  EXPECT_EQ(TakeQueuedHex(), (std::vector<std::string>{"9B 17 09 03 00 00"}));  // the team invitation
  // A leader without members invites alone.
  Role->Team = {true, kOwnId, 0};
  Choose(777, 4);
  EXPECT_EQ(TakeQueuedHex(), (std::vector<std::string>{"9B 14 09 03 00 00"}));
}

TEST_F(Contacts, TheColourEntryOpensTheColourWindowModally) {
  Choose(777, 3);
  ASSERT_NE(Dru_SetNoteColor, nullptr);
  EXPECT_TRUE(Dru_SetNoteColor->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_SetNoteColor);
  // Its close box frees it and ends the modal state.
  testing_support::PressCentreOf(*Dru_SetNoteColor->CloseButton);
  EXPECT_EQ(Dru_SetNoteColor, nullptr);
  EXPECT_FALSE(MenuHandler->ModalOn);
  Wait(300);
  Frame();
  EXPECT_EQ(Dru_SetNoteColor, nullptr);
}
