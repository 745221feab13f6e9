// The pop-up list: its four layouts, scrolling and the thumb, the hit
// rows, the member layout's close box and the member list's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "SocialWorld.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/social/Tux_AirLightList.h"
#include "windows/organisations/Tux_OrgMemberForm.h"

namespace social_test {
namespace {

struct LayoutCase {
  const char* name;
  int32_t width, height, thumbMin, thumbMax, rowX, rowY, upX, upY;
  bool closeBox;
};

class ListLayouts : public SocialWorld, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ListLayouts, TakeTheirSizeButtonsThumbAndRowsFromTheTable) {
  const LayoutCase& c = GetParam();
  Tux_AirLightList list(c.name);
  EXPECT_EQ(list.Width, c.width);
  EXPECT_EQ(list.Height, c.height);
  EXPECT_EQ(list.Thumb->MinPos, c.thumbMin);
  EXPECT_EQ(list.Thumb->MaxPos, c.thumbMax);
  EXPECT_EQ(list.UpButton->Left, c.upX);
  EXPECT_EQ(list.UpButton->Top, c.upY);
  EXPECT_EQ(list.CloseBox != nullptr, c.closeBox);
  for (int i = 0; i < 20; ++i) list.Items.push_back("row" + std::to_string(i));
  list.RowsToShow = 6;
  list.ShowMode(Tux_AirLightList::kMemberKind);
  EXPECT_EQ(list.RowAt(list.Left + c.rowX + 1, list.Top + c.rowY + 1), 0);
  EXPECT_EQ(list.RowAt(list.Left + c.rowX + 1, list.Top + c.rowY + 17 * 5 + 15), 5);
  EXPECT_EQ(list.RowAt(list.Left + c.rowX + 1, list.Top + c.rowY + 16), -1) << "between two rows";
  EXPECT_EQ(list.RowAt(list.Left + c.rowX + 1, list.Top + c.rowY + 17 * 6 + 1), -1) << "past the shown rows";
  EXPECT_EQ(list.RowAt(list.Left + c.rowX - 1, list.Top + c.rowY + 1), -1);
  if (MenuHandler->HasWindow(&list)) MenuHandler->RemoveWindow(&list);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ListLayouts,
                         ::testing::Values(LayoutCase{"tnd005", 86, 107, 17, 81, 5, 5, 70, 6, false},
                                           LayoutCase{"tnd006", 474, 107, 13, 83, 5, 5, 458, 3, false},
                                           LayoutCase{"add007", 254, 300, 23, 266, 15, 15, 230, 13, false},
                                           LayoutCase{"alf001", 599, 422, 98, 304, 75, 90, 518, 87, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class PopupList : public SocialWorld {};

TEST_F(PopupList, ScrollsBetweenTheTopAndTheLastPageWithItsThumb) {
  Tux_AirLightList list("add007");
  for (int i = 0; i < 30; ++i) list.Items.push_back("r" + std::to_string(i));
  list.RowsToShow = 6;
  list.ShowMode(Tux_AirLightList::kNameKind);
  EXPECT_EQ(list.ShownRows, 6);
  list.ScrollUp();
  EXPECT_EQ(list.FirstRow, 0);
  EXPECT_EQ(list.Thumb->Position(), 23);
  for (int i = 0; i < 40; ++i) list.ScrollDown();
  EXPECT_EQ(list.FirstRow, 24);
  EXPECT_EQ(list.Thumb->Position(), 266);
  list.ScrollUp();
  EXPECT_EQ(list.Thumb->Position(), 23 + (266 - 23) * 23 / 24);
  list.Thumb->SetPosition(100);
  list.ThumbDragged();
  EXPECT_EQ(list.FirstRow, (100 - 23) * 24 / (266 - 23));
  // All rows fitting: the thumb stays at its minimum and a drag scrolls nothing.
  Tux_AirLightList small("tnd005");
  small.Items = {"a", "b"};
  small.RowsToShow = 6;
  small.ShowMode(Tux_AirLightList::kSubjectKind);
  EXPECT_EQ(small.ShownRows, 2);
  small.ScrollDown();
  EXPECT_EQ(small.FirstRow, 0);
  small.Thumb->SetPosition(60);
  small.ThumbDragged();
  EXPECT_EQ(small.FirstRow, 0);
  EXPECT_EQ(small.RowAt(small.Left + 6, small.Top + 5 + 17 * 2 + 1), -1) << "no third row";
}

TEST_F(PopupList, TheMemberListMarksAChoiceAndItsCloseBoxScrollsBackAndHides) {
  std::string body;
  for (int rank = 1; rank <= 20; ++rank) body += std::string(1, static_cast<char>(rank)) + "\x01" + "m";
  ASSERT_TRUE(ShowOrgMemberList(body));
  ASSERT_NE(Ux_OrgMemberForm, nullptr);
  Tux_OrgMemberForm& form = *Ux_OrgMemberForm;
  Frame();
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(form.ShownRows, 14);
  EXPECT_EQ(form.Items.front(), "第1位阶  m");
  form.ScrollDown();
  testing_support::ClickAt(form.Left + 80, form.Top + 90 + 17 + 3);

  EXPECT_EQ(form.ChosenRow, 2);
  form.CloseList();
  Frame();
  EXPECT_EQ(form.FirstRow, 0);
  EXPECT_FALSE(form.Visible);
  EXPECT_NE(Ux_OrgMemberForm, nullptr) << "kept for the next list";
}

TEST_F(PopupList, MemberRowsAreOrderedByTheRanksFirstDigitAndACutRecordEndsTheList) {
  auto record = [](uint8_t rank, const std::string& name) {
    return std::string(1, static_cast<char>(rank)) + std::string(1, static_cast<char>(name.size())) + name;
  };
  ASSERT_TRUE(ShowOrgMemberList(record(1, "A") + record(3, "C") + record(2, "B")));
  EXPECT_EQ(Ux_OrgMemberForm->Items, (std::vector<std::string>{"第1位阶  A", "第2位阶  B", "第3位阶  C"}));
  ASSERT_TRUE(ShowOrgMemberList(record(10, "T") + record(2, "B")));
  EXPECT_EQ(Ux_OrgMemberForm->Items, (std::vector<std::string>{"第10位阶  T", "第2位阶  B"}))
      << "10 goes before 2 by its first digit";
  EXPECT_FALSE(ShowOrgMemberList(record(4, "D") + std::string("\x05\x09", 2) + "short"));
  EXPECT_EQ(Ux_OrgMemberForm->Items, std::vector<std::string>{"第4位阶  D"});
  EXPECT_FALSE(ShowOrgMemberList(record(4, "D") + std::string("\x05", 1)));
  EXPECT_EQ(Ux_OrgMemberForm->Items, std::vector<std::string>{"第4位阶  D"});
  EXPECT_TRUE(ShowOrgMemberList(""));
  EXPECT_TRUE(Ux_OrgMemberForm->Items.empty());
}

}  // namespace
}  // namespace social_test
