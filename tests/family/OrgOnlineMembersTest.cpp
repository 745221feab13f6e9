// The organisation's online members: the payload read with bounds, pages
// of nine with their buttons, the columns cut to their widths, the hovered
// row, the click that picks the whisper target (control bar or ship panel)
// and the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "testkit/LittleEndian.h"
#include "testkit/OrgScript.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/organisations/Tqo_OrgManOnLine.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"

namespace org_online_members_test {

using W = Tqo_OrgManOnLine;
using testkit::Byte;
using testkit::OnlineMember;

constexpr int32_t kFriendId = 10004;
constexpr uint16_t kRed = 0xF800;

class OrgOnlineMembers : public command_test::CommandWorld {
 protected:
  OrgOnlineMembers() {
    SetPlayerName(*Own().Player, "Me");
    AddMan(kFriendId, 40, 40, "林月如");
  }
  // Members "m0", "m1", ... of rank i % 15 + 1.
  static std::vector<OnlineMember> Numbered(int count) {
    std::vector<OnlineMember> members;
    for (int i = 0; i < count; ++i)
      members.push_back({"m" + std::to_string(i), static_cast<uint8_t>(i % 15 + 1), "t" + std::to_string(i)});
    return members;
  }
  static void Open(const std::string& payload) {
    CreateGlobalWindow(OrgManOnLine, "OrgManOnLine", false);
    OrgManOnLine->ShowMembers(payload);
  }
  void Click(int32_t x, int32_t y) {
    MoveTo(x, y);
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    Frame();
  }
  // The screen point inside row j (1..9) of the page.
  static TPoint RowPoint(int32_t row) { return {W::kLeft + W::kNameX + 4, W::kTop + W::kHeadY + 20 * row + 4}; }
  void ClickRow(int32_t row) { Click(RowPoint(row).X, RowPoint(row).Y); }
  int RedPixels(int32_t left, int32_t top, int32_t width, int32_t height) const {
    int red = 0;
    for (int32_t y = top; y < top + height; ++y)
      for (int32_t x = left; x < left + width; ++x) red += frame_.Pixel(x, y) == kRed;
    return red;
  }
};

TEST_F(OrgOnlineMembers, PagesOfNineWithTheirButtons) {
  const struct {
    int count;
    int32_t pages;
    int32_t last;  // last shown on page 0
    bool next;     // the next-page button on page 0
  } cases[] = {{0, 0, -1, false}, {1, 1, 0, false}, {9, 1, 8, false}, {10, 2, 8, true}, {18, 2, 8, true}};
  for (const auto& c : cases) {
    Open(testkit::OnlineMembersPayload(Numbered(c.count)));
    const W& w = *OrgManOnLine;
    EXPECT_EQ(w.Names.size(), static_cast<size_t>(c.count));
    EXPECT_EQ(w.PageCount, c.pages) << c.count;
    EXPECT_EQ(w.Page, 0);
    EXPECT_EQ(w.FirstShown, 0);
    EXPECT_EQ(w.LastShown, c.last) << c.count;
    EXPECT_FALSE(w.PreviousButton->Visible) << c.count;
    EXPECT_EQ(w.NextButton->Visible, c.next) << c.count;
    EXPECT_TRUE(w.Visible);
    EXPECT_EQ(MenuHandler->ModalWindow, OrgManOnLine);
    FreeGlobal(&OrgManOnLine);
  }
}

TEST_F(OrgOnlineMembers, EighteenMembersMakeTwoFullPages) {
  Open(testkit::OnlineMembersPayload(Numbered(18)));
  W& w = *OrgManOnLine;
  ControlForm->SetVisible(false);
  NoteForm->SetVisible(false);
  Frame();
  const TPoint next = w.NextButton->ScreenPos();
  Click(next.X + 5, next.Y + 5);
  EXPECT_EQ(w.Page, 1);
  EXPECT_EQ(w.FirstShown, 9);
  EXPECT_EQ(w.LastShown, 17);
  EXPECT_TRUE(w.PreviousButton->Visible);
  EXPECT_FALSE(w.NextButton->Visible);
  // A hidden button takes no press, and the step past the last page does
  // nothing.
  Wait(300);
  Click(next.X + 5, next.Y + 5);
  w.NextPage();
  EXPECT_EQ(w.Page, 1);
  EXPECT_EQ(w.MemberAt(RowPoint(1).X, RowPoint(1).Y), 9);
  EXPECT_EQ(w.MemberAt(RowPoint(9).X, RowPoint(9).Y), 17);

  Wait(300);
  const TPoint previous = w.PreviousButton->ScreenPos();
  Click(previous.X + 5, previous.Y + 5);
  EXPECT_EQ(w.Page, 0);
  EXPECT_EQ(w.FirstShown, 0);
  EXPECT_EQ(w.LastShown, 8);
  EXPECT_FALSE(w.PreviousButton->Visible);
  EXPECT_TRUE(w.NextButton->Visible);
  w.PreviousPage();
  EXPECT_EQ(w.Page, 0);
}

TEST_F(OrgOnlineMembers, TheLastPageShowsWhatRemains) {
  Open(testkit::OnlineMembersPayload(Numbered(10)));
  W& w = *OrgManOnLine;
  w.NextPage();
  EXPECT_EQ(w.FirstShown, 9);
  EXPECT_EQ(w.LastShown, 9);
  EXPECT_EQ(w.MemberAt(RowPoint(1).X, RowPoint(1).Y), 9);
  EXPECT_EQ(w.MemberAt(RowPoint(2).X, RowPoint(2).Y), -1);
}

TEST_F(OrgOnlineMembers, AnEntryRunningPastThePayloadEndsTheList) {
  const std::string two = testkit::OnlineMembersPayload({{"Ann", 2, "甲"}, {"Bob", 15, ""}});
  const struct {
    const char* what;
    std::string tail;
  } cases[] = {
      {"name past the end", Byte(9) + "Cid"},
      {"no rank", Byte(3) + "Cid"},
      {"no title length", Byte(3) + "Cid" + Byte(4)},
      {"title past the end", Byte(3) + "Cid" + Byte(4) + Byte(5) + "ab"},
  };
  for (const auto& c : cases) {
    Open(two + c.tail);
    EXPECT_EQ(OrgManOnLine->Names, (std::vector<std::string>{"Ann", "Bob"})) << c.what;
    EXPECT_EQ(OrgManOnLine->Ranks, (std::vector<std::string>{"2", "15"})) << c.what;
    EXPECT_EQ(OrgManOnLine->Titles, (std::vector<std::string>{"甲", ""})) << c.what;
    FreeGlobal(&OrgManOnLine);
  }
  // Empty names and titles are entries too.
  Open(Byte(0) + Byte(255) + Byte(0));
  EXPECT_EQ(OrgManOnLine->Names, std::vector<std::string>{""});
  EXPECT_EQ(OrgManOnLine->Ranks, std::vector<std::string>{"255"});
}

TEST_F(OrgOnlineMembers, ColumnsCutOnCharacterBoundaries) {
  EXPECT_EQ(W::ColumnText("一二三四五六七八九十", W::kNameWidth), "一二三四五六七八九");
  EXPECT_EQ(W::ColumnText("abcdefghijk", W::kTitleWidth), "abcdefghij");
  EXPECT_EQ(W::ColumnText("a一二三四五", W::kTitleWidth), "a一二三四");
  EXPECT_EQ(W::ColumnText("短", W::kTitleWidth), "短");

  // A long name keeps to its row: nothing of it reaches the next row.
  Open(testkit::OnlineMembersPayload({{"一二三四五六七八九十", 1, ""}}));
  ControlForm->SetVisible(false);
  NoteForm->SetVisible(false);
  MoveTo(0, 0);
  const int32_t row1 = W::kTop + W::kHeadY + 20;
  EXPECT_GT(LitPixels(W::kLeft + W::kNameX, row1, 144, 15), 0);
  EXPECT_EQ(LitPixels(W::kLeft + W::kNameX, row1 + 16, 144, 24), 0);
}

TEST_F(OrgOnlineMembers, TheRowUnderTheMouseIsDrawnOnRed) {
  Open(testkit::OnlineMembersPayload(Numbered(3)));
  ControlForm->SetVisible(false);
  NoteForm->SetVisible(false);
  MoveTo(0, 0);
  EXPECT_EQ(RedPixels(W::kLeft, W::kTop, W::kWidth, W::kHeight), 0);
  MoveTo(RowPoint(2).X, RowPoint(2).Y);
  const int32_t row2 = W::kTop + W::kHeadY + 40;
  EXPECT_GT(RedPixels(W::kLeft + W::kNameX, row2, 340, 16), 0);
  EXPECT_EQ(RedPixels(W::kLeft, W::kTop, W::kWidth, row2 - W::kTop), 0);
  EXPECT_EQ(RedPixels(W::kLeft, row2 + 16, W::kWidth, 40), 0);
  // Beside the rows' rectangle nothing is hovered.
  MoveTo(W::kLeft + W::kRowRight + 2, RowPoint(2).Y);
  EXPECT_EQ(RedPixels(W::kLeft, W::kTop, W::kWidth, W::kHeight), 0);
}

TEST_F(OrgOnlineMembers, AClickMakesAKnownMemberTheWhisperTarget) {
  Open(testkit::OnlineMembersPayload({{"Me", 1, ""}, {"无名", 2, ""}, {"林月如", 3, "女侠"}}));
  // The own name and a name the directory does not know change nothing.
  ClickRow(1);
  ClickRow(2);
  ASSERT_NE(OrgManOnLine, nullptr);
  EXPECT_TRUE(OrgManOnLine->Visible);
  EXPECT_EQ(ControlForm->WhisperTargetId, 0);
  ClickRow(3);
  EXPECT_EQ(OrgManOnLine, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_EQ(ControlForm->WhisperTargetId, kFriendId);
  Frame();
}

TEST_F(OrgOnlineMembers, OnTheShipThePanelTakesTheTarget) {
  CreateGlobal(StageLifetime(), Dru_CtrlBoat, "Dru_CtrlBoat");
  Dru_CtrlBoat->PanelVisible = true;
  Open(testkit::OnlineMembersPayload({{"林月如", 3, ""}}));
  ClickRow(1);
  EXPECT_EQ(OrgManOnLine, nullptr);
  EXPECT_EQ(Dru_CtrlBoat->TalkTarget, kFriendId);
  EXPECT_EQ(ControlForm->WhisperTargetId, 0);

  // A hidden panel leaves it to the control bar; a hidden bar to nobody,
  // and the list still closes.
  Dru_CtrlBoat->PanelVisible = false;
  Dru_CtrlBoat->TalkTarget = 0;
  Open(testkit::OnlineMembersPayload({{"林月如", 3, ""}}));
  ClickRow(1);
  EXPECT_EQ(ControlForm->WhisperTargetId, kFriendId);
  ControlForm->WhisperTargetId = 0;
  ControlForm->SetVisible(false);
  Open(testkit::OnlineMembersPayload({{"林月如", 3, ""}}));
  ClickRow(1);
  EXPECT_EQ(OrgManOnLine, nullptr);
  EXPECT_EQ(ControlForm->WhisperTargetId, 0);
  EXPECT_EQ(Dru_CtrlBoat->TalkTarget, 0);
}

TEST_F(OrgOnlineMembers, TheCloseBoxClosesTheList) {
  Open(testkit::OnlineMembersPayload(Numbered(4)));
  const TPoint box = OrgManOnLine->CloseBox->ScreenPos();
  Click(box.X + 4, box.Y + 4);
  EXPECT_EQ(OrgManOnLine, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Wait(300);
  Frame();
}

}  // namespace org_online_members_test
