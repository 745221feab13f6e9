// The jail list window: the release text, its layout, the list shown in
// its mode, scrolling by row and by thumb, the own entry's mark in the
// viewing mode, the rescue question and its answer (also after the list
// was refreshed or the jail changed), the close box and the scene entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocialWorld.h"
#include "support/ScreenInput.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/social/HideSocialWindows.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/social/Tux_PureListForm.h"

namespace social_test {
namespace jail_list {
namespace {

using W = Tux_PureListForm;
constexpr int32_t kJail = 2446;

class JailList : public SocialWorld {
 protected:
  JailList() {
    JailListWindow().JailScene = kJail;
    Frame();
  }
  W& Form() { return *PureListForm; }
  // `count` prisoners with ids 7000, 7001, ...; the own character at
  // `ownAt` (-1 none).
  void Fill(int32_t count, int32_t ownAt = -1) {
    Form().Records.clear();
    for (int32_t i = 0; i < count; ++i) {
      const int32_t id = i == ownAt ? kOwnId : 7000 + i;
      Form().Records.push_back({id, "p" + std::to_string(i), static_cast<uint32_t>(96 * i)});
    }
  }
  // A left press on shown row `row`'s name.
  void PressRow(int32_t row) {
    testing_support::ClickIn(Form(), 20, W::kRowTop + W::kRowPitch * row + 5);
  }
  static std::string Rescue(int32_t jail, int32_t id) {
    return Request("[8B 02] + uint16 " + std::to_string(jail) + " + uint32 " + std::to_string(id));
  }
};

TEST(JailReleaseText, MonthDayDoubleHourAndQuarter) {
  struct Case {
    uint32_t time;
    const char* text;
  };
  const Case cases[] = {
      {0, " 1月 1日子时0刻"},
      {2880 + 96 * 9 + 8 * 3 + 5, " 2月10日卯时5刻"},
      {34560 + 2880 * 11 + 96 * 29 + 95, "12月30日亥时7刻"},
      {4294967295u, " 9月 3日未时7刻"},  // 4294967295 mod 34560 = 23295
  };
  for (const Case& c : cases) EXPECT_EQ(W::FormatReleaseTime(c.time), c.text) << c.time;
}

TEST_F(JailList, IsMadeHiddenWithItsControlsInPlace) {
  EXPECT_FALSE(Form().Visible);
  EXPECT_EQ(Form().Title, "狱中玩家名单");
  EXPECT_EQ(Form().Mode, W::kPayingMode);
  EXPECT_EQ(Form().SelectedRow, -1);
  EXPECT_EQ(Form().Left, 290);
  EXPECT_EQ(Form().Top, 85);
  EXPECT_EQ(Form().Width, 260);
  EXPECT_EQ(Form().Height, 300);
  EXPECT_EQ(Form().UpButton->Left, 260);
  EXPECT_EQ(Form().DownButton->Top, 300 - 32);
  EXPECT_EQ(Form().Thumb->MinPos, 78);
  EXPECT_EQ(Form().Thumb->MaxPos, 250);
  EXPECT_EQ(Form().CloseBox->Left, 253);
}

TEST_F(JailList, TenOrFewerPrisonersDoNotScroll) {
  for (int32_t count : {1, 10}) {
    Fill(count);
    Form().ShowMode(W::kPayingMode);
    EXPECT_TRUE(Form().Visible);
    EXPECT_EQ(MenuHandler->ModalWindow, PureListForm);
    EXPECT_EQ(Form().RowCount, count);
    EXPECT_EQ(Form().ShownCount, count);
    ASSERT_EQ(Form().ReleaseTexts.size(), static_cast<size_t>(count));
    EXPECT_EQ(Form().Names.back(), "p" + std::to_string(count - 1));
    Form().ScrollDown();
    EXPECT_EQ(Form().TopRow, 0);
    Form().Thumb->SetPosition(200);
    Form().ThumbDragged();
    EXPECT_EQ(Form().TopRow, 0);
    Form().PlaceThumb();
    EXPECT_EQ(Form().Thumb->Top, W::kThumbMin) << count;
  }
}

TEST_F(JailList, ElevenPrisonersScrollOneRowAndTheThumbFollows) {
  Fill(11);
  Form().ShowMode(W::kPayingMode);
  EXPECT_EQ(Form().ShownCount, 10);
  Form().ScrollDown();
  EXPECT_EQ(Form().TopRow, 1);
  EXPECT_EQ(Form().Thumb->Top, W::kThumbMax);
  Form().ScrollDown();
  EXPECT_EQ(Form().TopRow, 1);
  Form().ScrollUp();
  Form().ScrollUp();
  EXPECT_EQ(Form().TopRow, 0);
  EXPECT_EQ(Form().Thumb->Top, W::kThumbMin);
}

TEST_F(JailList, TheThumbSetsTheFirstRow) {
  Fill(25);
  Form().ShowMode(W::kPayingMode);
  // (thumb - 78) x 15 / 172.
  for (auto [thumb, row] : {std::pair{78, 0}, std::pair{164, 7}, std::pair{249, 14}, std::pair{250, 15}}) {
    Form().Thumb->SetPosition(thumb);
    Form().ThumbDragged();
    EXPECT_EQ(Form().TopRow, row) << thumb;
  }
  // A shorter list keeps its last page in view.
  Fill(12);
  Form().ShowMode(W::kPayingMode);
  EXPECT_EQ(Form().TopRow, 2);
  EXPECT_EQ(Form().Thumb->Top, W::kThumbMax);
}

TEST_F(JailList, TheViewingModeMarksTheOwnEntryWhereverItIsShown) {
  Fill(14, 12);
  Form().ShowMode(W::kViewingMode);
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(Form().LookOfRow(i, -1), W::TRowLook::Plain) << i;
  for (int32_t step = 0; step < 3; ++step) Form().ScrollDown();
  ASSERT_EQ(Form().TopRow, 3);
  EXPECT_EQ(Form().LookOfRow(9, -1), W::TRowLook::Own);
  EXPECT_EQ(Form().LookOfRow(8, -1), W::TRowLook::Plain);
  // The mouse wins over the mark.
  EXPECT_EQ(Form().LookOfRow(9, 9), W::TRowLook::Hovered);
  // The paying mode marks nothing.
  Form().ShowMode(W::kPayingMode);
  EXPECT_EQ(Form().LookOfRow(9, -1), W::TRowLook::Plain);
  // A drawn frame with the mouse on a row.
  MoveTo(Form().Left + 20, Form().Top + W::kRowTop + 5);
  Frame();
  EXPECT_GT(LitPixels(Form().Left, Form().Top, Form().Width, Form().Height), 0);
}

TEST_F(JailList, TheFramesTextsAndTheirColours) {
  Fill(12, 11);
  Form().ShowMode(W::kPayingMode);
  std::vector<TDrawnText> head = Form().HeaderTexts();
  ASSERT_EQ(head.size(), 4u);
  EXPECT_EQ(head[0].Text, "狱中玩家名单");
  EXPECT_TRUE(head[0].Large);
  EXPECT_EQ(head[0].Colour, 0x07FF);
  // Twelve bytes at 10 pixels each, centred in 260.
  EXPECT_EQ(head[0].X, 290 + 70);
  EXPECT_EQ(head[0].Y, 85 + 15);
  EXPECT_EQ(head[1].Text, "救人请点选下列狱中玩家姓名");
  EXPECT_EQ(head[1].Colour, 0x07E0);
  EXPECT_EQ(head[1].X, 290 + 38);
  EXPECT_EQ(head[3].Text, "出狱时间");
  EXPECT_EQ(head[3].X, 290 + 177);
  EXPECT_EQ(head[3].Colour, 0xFFE0);
  Form().ShowMode(W::kViewingMode);
  head = Form().HeaderTexts();
  ASSERT_EQ(head.size(), 3u);
  EXPECT_EQ(head[1].Text, "玩家姓名");

  Form().ScrollDown();
  Form().ScrollDown();
  Form().SelectedRow = 4;
  // Row 2 under the mouse; record 4 chosen; record 11, the own, last shown.
  const std::vector<TDrawnText> rows = Form().RowTexts(2);
  ASSERT_EQ(rows.size(), 2u * 10 + 2);
  const TDrawnText* first = FindDrawnText(rows, "p2");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->X, 290 + 10);
  EXPECT_EQ(first->Y, 85 + 80);
  EXPECT_EQ(first->Colour, 0xFFFF);
  EXPECT_EQ(first->Back, 0);
  EXPECT_EQ(first->Width, 128);
  const TDrawnText* hovered = FindDrawnText(rows, "p4");
  ASSERT_NE(hovered, nullptr);
  EXPECT_EQ(hovered->Colour, 0xFFE0);
  EXPECT_EQ(hovered->Back, 0xF800);
  EXPECT_TRUE(hovered->Outlined);
  EXPECT_EQ(hovered->Width, 144);
  EXPECT_EQ(rows[5].Text, Form().ReleaseTexts[4]);  // its release text, then the chosen row again
  EXPECT_EQ(rows[5].X, 290 + 146);
  EXPECT_EQ(rows[6].Text, "p4");
  EXPECT_EQ(rows[6].Back, 0);
  EXPECT_EQ(rows[6].Colour, 0xFFE0);
  const TDrawnText& own = rows[rows.size() - 2];
  EXPECT_EQ(own.Text, "p11");
  EXPECT_EQ(own.Y, 85 + 80 + 21 * 9);
  EXPECT_EQ(own.Colour, 0xFFFF);
  EXPECT_EQ(own.Back, 0xF800);
  EXPECT_TRUE(own.Outlined);
}

TEST_F(JailList, TheRescueQuestionNamesTheRowAndSendsTheRecordsId) {
  Fill(12);
  Form().ShowMode(W::kPayingMode);
  Form().ScrollDown();
  PressRow(2);  // record 3, id 7003
  EXPECT_EQ(Form().SelectedRow, 3);
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "是否花费十万银两救出p3");
  Press(OKCancelForm->CancelButton);  // the question goes 250 ms after the press
  EXPECT_FALSE(OKCancelForm->Visible);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(MenuHandler->ModalWindow, PureListForm);
  PressRow(2);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Rescue(kJail, 7003)});
  EXPECT_EQ(Form().RescuedName, "p3");
  EXPECT_EQ(MenuHandler->ModalWindow, PureListForm);
  // An answer without a question sends nothing.
  Form().OnRescueConfirmed(true);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(JailList, TheAnswerFreesTheAskedPrisonerAfterARefresh) {
  Fill(3);
  Form().ShowMode(W::kPayingMode);
  PressRow(1);  // id 7001
  // The list refreshed under the question: row 1 now holds another prisoner.
  Form().Records = {{8000, "q0", 0}, {8001, "q1", 0}};
  Form().ShowMode(W::kPayingMode);
  EXPECT_EQ(Form().SelectedRow, 1);
  // The question stays in front.
  EXPECT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, OKCancelForm);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Rescue(kJail, 7001)});
  EXPECT_EQ(Form().RescuedName, "p1");
  // The window opened for another jail meanwhile: nothing goes out.
  PressRow(0);
  Form().JailScene = 2505;
  OKCancelForm->Confirm();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(JailList, AJailLessTownGoesOutAsAllBitsSet) {
  Form().JailScene = -1;
  Fill(1);
  Form().ShowMode(W::kPayingMode);
  PressRow(0);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Rescue(0xFFFF, 7000)});
}

TEST_F(JailList, TheViewingModeAndClicksBesideTheRowsAskNothing) {
  Fill(3);
  Form().ShowMode(W::kViewingMode);
  PressRow(2);
  EXPECT_EQ(Form().SelectedRow, 2);
  EXPECT_FALSE(OKCancelForm->Visible);
  Form().OnRescueConfirmed(true);
  EXPECT_TRUE(TakeRequests().empty());
  Form().ShowMode(W::kPayingMode);
  PressRow(5);  // below the last record
  testing_support::ClickIn(Form(), 240, W::kRowTop + 5);  // right of the rows
  EXPECT_FALSE(OKCancelForm->Visible);
  EXPECT_EQ(Form().SelectedRow, 2);
}

TEST_F(JailList, TheCloseBoxAndASceneEntryHideIt) {
  Fill(2);
  Form().ShowMode(W::kPayingMode);
  Press(Form().CloseBox);
  EXPECT_NE(PureListForm, nullptr);
  EXPECT_FALSE(Form().Visible);
  EXPECT_NE(MenuHandler->ModalWindow, PureListForm);
  Form().ShowMode(W::kViewingMode);
  EXPECT_TRUE(Form().Visible);
  HideSocialWindowsOnSceneEnter();
  EXPECT_FALSE(Form().Visible);
  EXPECT_NE(MenuHandler->ModalWindow, PureListForm);
}

}  // namespace
}  // namespace jail_list
}  // namespace social_test
