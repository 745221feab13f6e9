// The top-ten chooser (its three kinds, their board codes, the two-column
// layout and its hit rectangles, the request and the close) and the result
// window (titles by code, the labels and their hints, the close).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "media/TRect.h"
#include "platform/Input.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Label.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/social/TDru_TenBoard.h"
#include "windows/social/TDru_billboard.h"

namespace top_ten_board_test {

using B = TDru_billboard;
using T = TDru_TenBoard;

class TopTenBoard : public command_test::CommandWorld {
 protected:
  static B& OpenChooser(int32_t kind) {
    CreateGlobalWindow(Dru_billboard, "Dru_billboard", false);
    Dru_billboard->Open(kind);
    return *Dru_billboard;
  }
  static T& OpenResult(uint8_t code) {
    CreateGlobalWindow(Dru_TenBoard, "Dru_TenBoard", false, code);
    Dru_TenBoard->Show();
    return *Dru_TenBoard;
  }
  static void Click(int32_t x, int32_t y) { testing_support::ClickAt(x, y); }

  static std::string Board(int32_t code) { return Request("[56] + uint8 " + std::to_string(code)); }
};

// --- The chooser's kinds --------------------------------------------------------------------------

TEST(TopTenBoardTables, EachKindListsItsEntriesWithTheirCodes) {
  struct Case {
    int32_t kind;
    size_t count;
    std::string first, last;
    std::vector<int32_t> codes;
  };
  const Case cases[] = {
      {1, 10, "十大恶人", "十大名官", {2, 3, 4, 5, 6, 7, 8, 10, 40, 41}},
      {2, 11, "十大伐木", "十大厨师", {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
      {3, 17, "少 林 派", "无 门 派", {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::vector<std::string> names = B::EntryNames(c.kind);
    ASSERT_EQ(names.size(), c.count);
    EXPECT_EQ(names.front(), c.first);
    EXPECT_EQ(names.back(), c.last);
    std::vector<int32_t> codes;
    for (int32_t e = 0; e < static_cast<int32_t>(c.count); ++e) codes.push_back(B::BoardCode(c.kind, e));
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(B::BoardCode(c.kind, static_cast<int32_t>(c.count)), 0);
    EXPECT_EQ(B::BoardCode(c.kind, -1), 0);
  }
  EXPECT_EQ(B::EntryNames(1)[7], "十大历练");
  EXPECT_EQ(B::EntryNames(1)[8], "十大金头脑");
  EXPECT_TRUE(B::EntryNames(0).empty());
  EXPECT_TRUE(B::EntryNames(4).empty());
  EXPECT_EQ(B::TitleOfKind(1), "观看十大金榜");
  EXPECT_EQ(B::TitleOfKind(2), "观看十大技能");
  EXPECT_EQ(B::TitleOfKind(3), "各大门派十大高手");
  EXPECT_EQ(B::TitleOfKind(7), "");
}

TEST_F(TopTenBoard, OpenFocusesTheModalChooserAtItsPlace) {
  B& b = OpenChooser(2);
  EXPECT_EQ(b.Kind, 2);
  EXPECT_EQ(b.ShownCount, 11);
  EXPECT_EQ(b.SelectedEntry, -1);
  EXPECT_TRUE(b.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &b);
  EXPECT_EQ(b.Left, 290);
  EXPECT_EQ(b.Top, 85);
  EXPECT_EQ(b.Width, 260);
  EXPECT_EQ(b.Height, 350);
  EXPECT_EQ(b.BorderWidth, 8);
  EXPECT_EQ(b.BorderSet(), 2);
  // The title in the large font at (left + 48, top + 15).
  Frame();
  EXPECT_GT(LitPixels(290 + 48, 85 + 15, 12 * 12, 24), 0);
  EXPECT_EQ(LitPixels(290 + 20, 85 + 15, 28, 24), 0);
  ASSERT_NE(b.CloseButton, nullptr);
  EXPECT_EQ(b.CloseButton->Left, 223);
  EXPECT_EQ(b.CloseButton->Top, 5);
  FreeGlobal(&Dru_billboard);
}

// --- Layout and clicks ---------------------------------------------------------------------------

TEST_F(TopTenBoard, KindThreeShowsSeventeenEntriesInTwoColumns) {
  B& b = OpenChooser(3);
  ASSERT_EQ(b.ShownCount, 17);
  int firstColumn = 0, secondColumn = 0;
  for (int32_t i = 0; i < b.ShownCount; ++i) {
    const TRect r = b.EntryRect(i);
    const int32_t length = static_cast<int32_t>(b.Entries[static_cast<size_t>(i)].size());
    EXPECT_EQ(r.Width(), 9 * length);
    EXPECT_EQ(r.Height(), 16);
    EXPECT_EQ(r.Top, 85 + 55 + 22 * (i % 9)) << i;
    // Centred on left + 65 + 130 x column.
    const int32_t centre = (r.Left + r.Right) - 2 * 290;
    if (centre / 2 < 130) {
      ++firstColumn;
      EXPECT_NEAR(centre, 2 * 65, 1) << i;
    } else {
      ++secondColumn;
      EXPECT_NEAR(centre, 2 * 195, 1) << i;
    }
  }
  EXPECT_EQ(firstColumn, 9);
  EXPECT_EQ(secondColumn, 8);
  EXPECT_EQ(b.EntryRect(17), TRect{});
  FreeGlobal(&Dru_billboard);
}

TEST_F(TopTenBoard, TheNinthEntryIsHitOnlyOverItsOwnText) {
  B& b = OpenChooser(3);
  const TRect r = b.EntryRect(8);
  EXPECT_EQ(b.EntryAt(r.Left, r.Top), 8);
  EXPECT_EQ(b.EntryAt(r.Right - 1, r.Bottom - 1), 8);
  EXPECT_EQ(b.EntryAt(r.Right, r.Top + 5), -1);
  EXPECT_EQ(b.EntryAt(r.Left - 1, r.Top + 5), -1);
  EXPECT_EQ(b.EntryAt(r.Left + 2, r.Bottom), -1);
  // Where a tenth row of the first column would lie there is nothing.
  EXPECT_EQ(b.EntryAt(r.Left + 2, r.Top + 22), -1);
  // Beside the text, a click does nothing and the chooser stays.
  Click(r.Right + 1, r.Top + 5);
  Frame();
  EXPECT_TRUE(TakeRequests().empty());
  ASSERT_EQ(Dru_billboard, &b);
  EXPECT_EQ(MenuHandler->ModalWindow, &b);
  // Over it, the sect board of entry 8 (code 31) is asked for.
  Click(r.Left + 1, r.Top + 1);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Board(31)}));
}

TEST_F(TopTenBoard, AClickSendsTheEntrysCodeAndTheChooserGoes) {
  struct Case {
    int32_t kind, entry, code;
  };
  for (const Case c : {Case{1, 7, 10}, Case{1, 8, 40}, Case{1, 0, 2}, Case{2, 10, 22}, Case{3, 16, 39}}) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.entry));
    B& b = OpenChooser(c.kind);
    const TRect r = b.EntryRect(c.entry);
    Click(r.Left + 3, r.Top + 8);
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Board(c.code)}));
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
    EXPECT_FALSE(MenuHandler->HasWindow(&b));
    Frame();
    EXPECT_EQ(Dru_billboard, nullptr);
  }
}

TEST_F(TopTenBoard, TheMouseOverAnEntryHighlightsIt) {
  B& b = OpenChooser(1);
  const TRect r = b.EntryRect(4);
  MoveTo(r.Left + 2, r.Top + 2);
  EXPECT_EQ(b.SelectedEntry, 4);
  // The highlight fills the entry's cells with red.
  int red = 0;
  for (int32_t y = r.Top; y < r.Bottom; ++y)
    for (int32_t x = r.Left; x < r.Right; ++x) red += frame_.Pixel(x, y) == 0xF800;
  EXPECT_GT(red, 0);
  MoveTo(r.Right + 3, r.Top + 2);
  EXPECT_EQ(b.SelectedEntry, -1);
  red = 0;
  for (int32_t y = r.Top; y < r.Bottom; ++y)
    for (int32_t x = r.Left; x < r.Right; ++x) red += frame_.Pixel(x, y) == 0xF800;
  EXPECT_EQ(red, 0);
  FreeGlobal(&Dru_billboard);
}

TEST_F(TopTenBoard, TheCloseBoxClosesTheChooserWithoutARequest) {
  B& b = OpenChooser(1);
  b.Close();
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();
  EXPECT_EQ(Dru_billboard, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
}

// --- The result window ----------------------------------------------------------------------------

TEST(TopTenBoardTables, TheTitleFollowsTheBoardCode) {
  const std::pair<int32_t, std::string> cases[] = {
      {1, "十大恶人"},   {8, "十大历练"},  {10, "十大伐木"}, {20, "十大厨师"}, {21, "少 林 派"},
      {36, "逍遥派"},    {37, "无 门 派"}, {38, ""},         {39, "十大金头脑"}, {40, "十大名官"},
      {0, ""},           {41, ""},         {255, ""},
  };
  for (const auto& [code, title] : cases) {
    EXPECT_EQ(T::TitleOfCode(code), title) << code;
    EXPECT_EQ(T::HasTitle(code), !title.empty()) << code;
  }
  // (167 - 8 x bytes) / 2, truncated toward zero for a long title.
  EXPECT_EQ(T::TitleX(220, "十大恶人"), 220 + 170 + 51);
  EXPECT_EQ(T::TitleX(220, std::string(24, 'a')), 220 + 170 - 12);
}

TEST_F(TopTenBoard, TheLabelsShowNamesAndValuesAsHints) {
  T& t = OpenResult(3);
  EXPECT_EQ(t.Title, "十大首富");
  EXPECT_EQ(MenuHandler->ModalWindow, &t);
  EXPECT_EQ(t.Left, 220);
  EXPECT_EQ(t.Width, 735);
  ASSERT_NE(t.CloseButton, nullptr);
  EXPECT_EQ(t.CloseButton->Left, 446);
  EXPECT_EQ(t.CloseButton->Top, 29);
  for (int32_t i = 0; i < T::kEntries; ++i) {
    const TDru_Label* label = t.Labels[static_cast<size_t>(i)];
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Left, i < 5 ? 77 : 297) << i;
    EXPECT_EQ(label->Top, 132 + 28 * (i % 5)) << i;
    EXPECT_EQ(label->Width, 144);
    EXPECT_EQ(label->Height, 20);
  }
  // The title in white in the small font, centred over its place.
  Frame();
  const int32_t titleX = T::TitleX(220, t.Title);
  EXPECT_GT(LitPixels(titleX, 85 + 90, 8 * static_cast<int32_t>(t.Title.size()), 15), 0);
  EXPECT_EQ(LitPixels(titleX - 20, 85 + 90, 20, 15), 0);
  t.Entries[0] = {"林月如", 0};
  t.Entries[1] = {"李逍遥", 3000000000LL};
  t.Entries[2] = {"赵灵儿", -7};
  t.Entries[9] = {"阿奴", 9000000000000000000LL};
  Frame();
  EXPECT_EQ(t.Labels[0]->Caption, "林月如");
  EXPECT_FALSE(t.Labels[0]->HasHint);
  EXPECT_EQ(t.Labels[1]->Caption, "李逍遥");
  EXPECT_TRUE(t.Labels[1]->HasHint);
  EXPECT_EQ(t.Labels[1]->Hint, "3000000000");
  EXPECT_EQ(t.Labels[2]->Hint, "-7");
  EXPECT_EQ(t.Labels[9]->Hint, "9000000000000000000");
  EXPECT_EQ(t.Labels[5]->Caption, "");
  EXPECT_FALSE(t.Labels[5]->HasHint);
  t.Close();
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();
  EXPECT_EQ(Dru_TenBoard, nullptr);
}

}  // namespace top_ten_board_test
