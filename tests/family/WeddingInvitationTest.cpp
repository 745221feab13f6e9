// The wedding invitations: the mailer's typed name and its mailing to the
// friends list, the friends pop-up, the results list with its two batches
// and its scrolling, and the invitation card a guest reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "platform/Input.h"
#include "session/Tqo_GameSet.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/family/TDru_RcvInvit.h"
#include "windows/family/TDru_ReadInvit.h"
#include "windows/family/TDru_SendInvitation.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace wedding_invitation_test {

using Lines = std::vector<std::string>;
using testkit::Le16;
using testkit::Le32;

constexpr uint16_t kCard = 40386;

std::string Names(std::initializer_list<std::string> names) {
  std::string out;
  for (const std::string& n : names) out += static_cast<char>(n.size()) + n;
  return out;
}

class WeddingInvitation : public command_test::CommandWorld {
 protected:
  WeddingInvitation() {
    SetPlayerName(*Own().Player, "Me");
    Role->ClearBags();
    GameSet->FriendNames.clear();
    TakeRequests();
    TakeNotices();
  }
  ~WeddingInvitation() override {
    FreeGlobal(&Dru_SendInvitation);
    FreeGlobal(&Dru_RcvInvit);
    FreeGlobal(&Dru_ReadInvit);
  }
  void Cards(int n) {
    for (int i = 0; i < n; ++i) Role->Bags[3].Slots[static_cast<size_t>(i)].ItemId = kCard;
    Role->Bags[3].Length = n;
  }
  TDru_SendInvitation& Mailer() {
    CreateGlobalWindow(Dru_SendInvitation, "Dru_SendInvitation", false);
    Dru_SendInvitation->Show();
    return *Dru_SendInvitation;
  }
  TDru_RcvInvit& Results(const std::string& batch) {
    if (!Dru_RcvInvit) CreateGlobalWindow(Dru_RcvInvit, "Dru_RcvInvit", false);
    Dru_RcvInvit->ShowSucceeded(batch);
    return *Dru_RcvInvit;
  }
};

TEST_F(WeddingInvitation, ATypedNameIsSentAndClosesTheMailer) {
  TDru_SendInvitation& w = Mailer();
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(MenuHandler->FocusWidget, w.NameEditor);
  w.NameEditor->SetText("Friend");
  w.SendOne();
  EXPECT_EQ(TakeRequests(), Lines{Request("[8A 04] + str8 \"Friend\"")});
  EXPECT_EQ(Dru_SendInvitation, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(WeddingInvitation, ABlankOrTheOwnNameSendsNothingAndKeepsTheMailer) {
  TDru_SendInvitation& w = Mailer();
  w.NameEditor->SetText("   ");
  w.SendOne();
  EXPECT_EQ(TakeNotices(), Lines{"姓名不能空白"});
  w.NameEditor->SetText("Me");
  w.SendOne();
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Dru_SendInvitation, &w);
  EXPECT_TRUE(w.Visible);
}

TEST_F(WeddingInvitation, MailingTakesAsManyUsableFriendsAsTheThirdBagHasCards) {
  Cards(3);
  Role->Bags[2].Slots[0].ItemId = kCard;  // other bags do not count
  Role->Bags[2].Length = 1;
  GameSet->FriendNames = {"  ", "Seventeen-bytes-x", "Ann", "Bob", "Cid", "Dan"};
  TDru_SendInvitation& w = Mailer();
  Frame();
  // The link lies at x 43..158, y 70..86 of the window.
  testing_support::ClickAt(w.Left + 60, w.Top + 75);
  EXPECT_EQ(TakeRequests(), Lines{Request("[8A 04] + str8 \"Ann\" + str8 \"Bob\" + str8 \"Cid\"")});
  EXPECT_EQ(Dru_SendInvitation, nullptr);
}

TEST_F(WeddingInvitation, MailingStopsAtFiftyNamesAndGoesEvenWithNone) {
  Cards(60);
  for (int i = 0; i < 60; ++i) GameSet->FriendNames.push_back("F" + std::to_string(i));
  Mailer().MailFriends();
  const Lines sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  std::string notation = "[8A 04]";
  for (int i = 0; i < 50; ++i) notation += " + str8 \"F" + std::to_string(i) + "\"";
  EXPECT_EQ(sent[0], Request(notation));
  // No cards: the request without names.
  Role->ClearBags();
  Mailer().MailFriends();
  EXPECT_EQ(TakeRequests(), Lines{Request("[8A 04]")});
}

TEST_F(WeddingInvitation, TheDropListPutsAFriendIntoTheNameField) {
  GameSet->FriendNames = {"Ann", "Bob"};
  TDru_SendInvitation& w = Mailer();
  ASSERT_NE(w.Pop, nullptr);
  EXPECT_EQ(w.Pop->ItemCount, 2);
  w.DropFriends();
  Frame();
  EXPECT_EQ(MenuHandler->Popup, w.Pop);
  EXPECT_EQ(w.Pop->Left, w.Left + 50);
  EXPECT_EQ(w.Pop->Top, w.Top + 134);
  Frame();
  // Row 1 of the pop-up.
  const int32_t x = w.Pop->Left + 20, y = w.Pop->Top + 22 + 20 + 5;
  testing_support::ClickAt(x, y);
  EXPECT_EQ(w.NameEditor->Text, "Bob");
  w.PickFriend(7);  // outside the list: nothing
  EXPECT_EQ(w.NameEditor->Text, "Bob");
  w.Close();
  EXPECT_EQ(MenuHandler->Popup, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(WeddingInvitation, TypedNamesGoOutInBig5AndFriendsAreShownInGbUnderTheSimplifiedSetting) {
  const int32_t saved = ChineseType;
  const std::string gb = "\xD6\xD0\xCE\xC4", big5 = "\xA4\xA4\xA4\xE5";  // "中文"
  GameSet->FriendNames = {big5};
  for (const int32_t type : {0, 1}) {
    SCOPED_TRACE(type);
    ChineseType = type;
    TDru_SendInvitation& w = Mailer();
    w.PickFriend(0);
    EXPECT_EQ(w.NameEditor->Text, type == 0 ? gb : big5);
    w.NameEditor->SetText(gb);
    w.SendOne();
    EXPECT_EQ(TakeRequests(), Lines{Request("[8A 04] + uint8 4 + text [" + std::string(type == 0 ? "A4 A4 A4 E5" : "D6 D0 CE C4") + "]")});
  }
  // The mailing sends the friends' names as stored, in either setting.
  ChineseType = 0;
  Cards(1);
  Mailer().MailFriends();
  EXPECT_EQ(TakeRequests(), Lines{Request("[8A 04] + uint8 4 + text [A4 A4 A4 E5]")});
  ChineseType = saved;
}

TEST_F(WeddingInvitation, FailuresAreAppendedBelowTheSuccessfulNames) {
  TDru_RcvInvit& w = Results(Names({"Ann", "Bob"}));
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  w.AddFailed(Names({"Cid"}));
  EXPECT_EQ(w.Names, (Lines{"Ann", "Bob", "Cid"}));
  EXPECT_EQ(w.Results, (Lines{"成功", "成功", "失败"}));
  EXPECT_EQ(w.RowCount, 3);
  // A new first batch starts the list again.
  Results(Names({"Dan"}));
  EXPECT_EQ(w.Names, Lines{"Dan"});
  Frame();
}

TEST_F(WeddingInvitation, NamesAreReadWithBounds) {
  const std::string longName(20, 'x');
  std::string batch = Names({"Ann"}) + static_cast<char>(longName.size()) + longName;
  // A name cut on a double-byte character and one cut short by the end.
  const std::string wide = "\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0";  // 18 bytes
  batch += static_cast<char>(wide.size() - 1) + wide.substr(0, 17);
  batch += "\x09" "short";
  EXPECT_EQ(TDru_RcvInvit::ReadNames(batch), (Lines{"Ann", std::string(16, 'x'), wide.substr(0, 16)}));
  EXPECT_EQ(TDru_RcvInvit::ReadNames("\x05" "ab"), Lines{});
}

TEST_F(WeddingInvitation, ThirteenRowsScrollByOneAndNoFurther) {
  std::string batch;
  for (int i = 0; i < 13; ++i) batch += Names({"N" + std::to_string(i)});
  TDru_RcvInvit& w = Results(batch);
  EXPECT_EQ(w.VisibleRows(), 12);
  EXPECT_EQ(w.Thumb->Top, 78);
  w.ScrollDown();
  EXPECT_EQ(w.TopRow, 1);
  EXPECT_EQ(w.Thumb->Top, 350 - 50);
  w.ScrollDown();
  EXPECT_EQ(w.TopRow, 1);
  w.ScrollUp();
  w.ScrollUp();
  EXPECT_EQ(w.TopRow, 0);
  EXPECT_EQ(w.Thumb->Top, 78);
  // A click on the third visible row selects it.
  w.ScrollDown();
  testing_support::ClickAt(w.Left + 20, w.Top + 80 + 21 * 2 + 3);
  EXPECT_EQ(w.SelectedRow, 3);
  Frame();
  w.Close();
  EXPECT_EQ(Dru_RcvInvit, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

class InvitationCard : public WeddingInvitation {
 protected:
  InvitationCard() {
    data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(11001, "长剑") +
                                      testkit::ItemFileRecord(20001, "草药"));
    LoadItemTable(0);
    BuildItemIdIndex();
  }
  static std::string Record(uint32_t time, const std::string& name, uint16_t a, uint16_t b, uint16_t c) {
    std::string out = Le32(static_cast<int32_t>(time)) + static_cast<char>(name.size()) + name + std::string(16 - name.size(), '\0');
    for (uint16_t id : {a, b, c}) out += Le16(id) + Le16(1) + std::string(1, '\0');
    return out;
  }
  TDru_ReadInvit* Read(const std::string& record) {
    CreateGlobalWindow(Dru_ReadInvit, "Dru_ReadInvit", false);
    Dru_ReadInvit->Open(record);
    return Dru_ReadInvit;
  }
};

TEST_F(InvitationCard, ShowsTheDateTheSlotsDoubleHoursAndTheGifts) {
  // Month 3, day 5, slot 3 (quarters 72..95 of the day).
  const uint32_t time = 2 * 2880 + 4 * 96 + 80;
  TDru_ReadInvit* w = Read(Record(time, "Host01", 11001, 0, 20001));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->MonthText, "3");
  EXPECT_EQ(w->DayText, "5");
  EXPECT_EQ(w->FirstShichen, "酉");
  EXPECT_EQ(w->LastShichen, "亥");
  EXPECT_EQ(w->HostName, "Host01");
  EXPECT_EQ(w->NameOffset, 40);
  EXPECT_EQ(w->GiftNames, (std::array<std::string, 3>{"长剑", "", "草药"}));
  EXPECT_EQ(MenuHandler->ModalWindow, w);
  Frame();
  testing_support::ClickAt(w->Left + 5, w->Top + 5);

  EXPECT_EQ(Dru_ReadInvit, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(InvitationCard, AnEmptyCardIsOnlyTheNoticeAndLargeTimesStayInTheCalendar) {
  EXPECT_EQ(Read(Record(0, "", 0, 0, 0)), nullptr);
  EXPECT_EQ(TakeNotices(), Lines{"婚礼已经结束"});
  // Past 2^31 the count is still a count: a double-hour of the day.
  TDru_ReadInvit* w = Read(Record(0xFFFFFFFFu, "H", 0, 0, 0));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->MonthText, std::to_string((0xFFFFFFFFu % 34560) / 2880 + 1));
  EXPECT_EQ(w->DayText, std::to_string((0xFFFFFFFFu % 2880) / 96 + 1));
  EXPECT_EQ(w->FirstShichen, "午");  // quarter 63 of the day: slot 2
  FreeGlobal(&Dru_ReadInvit);
  // A name length beyond 16 is held to the record's 16 bytes.
  std::string record = Record(96, std::string(16, 'n'), 0, 0, 0);
  record[4] = static_cast<char>(200);
  w = Read(record);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->HostName, std::string(16, 'n'));
  EXPECT_EQ(w->NameOffset, 0);
}

}  // namespace wedding_invitation_test
