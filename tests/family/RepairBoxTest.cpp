// The repair box window: the boxes' class codes and titles, the quality
// and its rating, the items a box lists and in which order, the pages, the
// ticks with their two refusals, the repair request and the close, and the
// painted rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GearWorld.h"
#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lifeskills/Trov_RepairBox.h"
#include "world/role/Tqo_Role.h"

namespace repair_box_test {

using namespace gear_world;
using R = Trov_RepairBox;
using Lines = std::vector<std::string>;

constexpr const char* kTooMany = "修复数量已达上限";
constexpr const char* kWhole = "此物品良率完整,无须修复";

class RepairBox : public GearWorld {
 protected:
  ~RepairBox() override { FreeGlobal(&rov_RepairBox); }

  // The window as using a box opens it.
  R& Open(uint16_t box, int32_t uses) {
    R& w = GlobalWindowOnce(rov_RepairBox, "rov_RepairBox");
    w.SetBox(box, uses);
    w.FillItems();
    Frame();
    return w;
  }
  // A press on row 1..10.
  void ClickRow(int32_t row) { ClickAt(R::kLeft + 200, R::kTop + R::kRowTop + R::kRowPitch * (row - 1) + 10); }
  static Lines Names() {
    Lines out;
    for (const RepairBoxEntry& e : rov_RepairBox->Entries) out.push_back(e.Name);
    return out;
  }
  static std::vector<int32_t> Ticked() {
    std::vector<int32_t> out;
    for (size_t i = 0; i < rov_RepairBox->Entries.size(); ++i)
      if (rov_RepairBox->Entries[i].Selected) out.push_back(static_cast<int32_t>(i + 1));
    return out;
  }
  // `count` sun armours of quality 50 in bag 1.
  static void CarrySunArmours(int32_t count) {
    for (int32_t i = 0; i < count; ++i) Carry(1, static_cast<uint16_t>(kSunArmour + i), static_cast<uint16_t>(i), 50);
  }
};

// --- Boxes, quality and rating ---------------------------------------------------------------

TEST(RepairBoxKinds, EachBoxHasItsClassCodeTitleAndColour) {
  const struct Case {
    uint16_t box;
    int32_t code;
    const char* title;
    int32_t x;
    uint16_t colour;
  } cases[] = {{48030, 2101, "日 光 宝 盒", 250, 0xFC00},    {48031, 2201, "月 光 宝 盒", 250, 0xFFFF},
               {48032, 2301, "星 光 宝 盒", 250, 0xFF00},    {48041, 2501, "冰 系 修 复 盒", 210, 0xFFFF},
               {58536, 2101, "日 光 修 复 包", 210, 0xFC00}, {58537, 2201, "月 影 修 复 包", 210, 0xFFFF},
               {58538, 2301, "星 河 修 复 包", 210, 0xFF00}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    EXPECT_EQ(R::ClassCodeOf(c.box), c.code);
    EXPECT_EQ(R::TitleOf(c.box), c.title);
    EXPECT_EQ(R::TitleXOf(c.box), c.x);
    EXPECT_EQ(R::TitleColourOf(c.box), c.colour);
  }
  // The codes follow the boxes' ids.
  for (uint16_t box = 48030; box <= 48032; ++box) EXPECT_EQ(R::ClassCodeOf(box), box * 100 - 4800899);
  for (uint16_t box = 58536; box <= 58538; ++box) EXPECT_EQ(R::ClassCodeOf(box), box * 100 - 5851499);
  EXPECT_EQ(R::ClassCodeOf(48033), 0);
  EXPECT_EQ(R::TitleOf(48033), "");
}

TEST(RepairBoxKinds, TheQualityAndItsRating) {
  const struct Case {
    int32_t key, full;
    int32_t percent;
    const char* rating;
    uint16_t colour;
  } cases[] = {{100, 100, 100, "极佳", 2047},  {80, 100, 80, "佳", 2047},     {99, 100, 99, "佳", 2047},
               {60, 100, 60, "良好", 2016},    {79, 100, 79, "良好", 2016},   {40, 100, 40, "普通", 0xFFFF},
               {30, 100, 30, "不佳", 0xFFE0},  {20, 100, 20, "不佳", 0xFFE0}, {19, 100, 19, "快坏了", 0xF800},
               {15, 100, 15, "快坏了", 0xF800}, {0, 100, 0, "快坏了", 0xF800}, {30, 40, 75, "良好", 2016},
               {1, 3, 33, "不佳", 0xFFE0},     {0, 0, 100, "极佳", 2047},     {5, 0, 100, "佳", 2047}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.key) + "/" + std::to_string(c.full));
    EXPECT_EQ(R::QualityPercent(c.key, c.full), c.percent);
    EXPECT_EQ(R::RatingText(c.key, c.full), c.rating);
    EXPECT_EQ(R::RatingColour(c.key, c.full), c.colour);
  }
}

// --- The list --------------------------------------------------------------------------------

TEST_F(RepairBox, ASunBoxListsTheSunItemsOfBag1ThenThoseOfBag2) {
  Carry(2, kSunRing, 4, 30);
  Carry(1, kSunArmour, 1, 55);
  Carry(1, kMoonArmour, 2, 10);
  Carry(1, kIceArmour, 3, 10);
  Carry(1, static_cast<uint16_t>(kSunArmour + 1), 5, 100);
  Carry(3, kSunArmour, 6, 10);  // bag 3 is not searched
  R& w = Open(48030, 4);
  EXPECT_EQ(w.ClassCode, 2101);
  EXPECT_EQ(Names(), Lines({"日甲0", "日甲1", "日戒"}));
  ASSERT_EQ(w.Entries.size(), 3u);
  EXPECT_EQ(w.Entries[0].ItemId, kSunArmour);
  EXPECT_EQ(w.Entries[0].Extra, 1);
  EXPECT_EQ(w.Entries[0].Key, 55);
  EXPECT_EQ(w.Entries[0].Quality, "55％");
  EXPECT_EQ(w.Entries[1].Quality, "100％");
  EXPECT_EQ(w.Entries[2].Quality, "30％");
  EXPECT_EQ(w.Page, 1);
  EXPECT_EQ(w.PageCount, 1);
  EXPECT_EQ(w.Rows[0], 1);
  EXPECT_EQ(w.Rows[2], 3);
  EXPECT_EQ(w.Rows[3], 0);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(MenuHandler->FocusWidget, &w);
}

TEST_F(RepairBox, EachSeriesListsItsOwnItems) {
  Carry(1, kSunArmour, 0, 10);
  Carry(1, kMoonArmour, 0, 10);
  Carry(1, kIceArmour, 0, 10);
  const struct Case {
    uint16_t box;
    Lines names;
  } cases[] = {{58536, {"日甲0"}}, {48031, {"月甲"}}, {58537, {"月甲"}}, {48041, {"冰甲"}}, {48032, {}}, {48033, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    Open(c.box, 1);
    EXPECT_EQ(Names(), c.names);
    FreeGlobal(&rov_RepairBox);
  }
}

TEST_F(RepairBox, ListsOfTenPerPage) {
  const struct Case {
    int32_t items, pages, lastRows;
  } cases[] = {{0, 1, 0}, {1, 1, 1}, {10, 1, 10}, {11, 2, 1}, {20, 2, 10}, {21, 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    Role->Bags[1] = {};
    CarrySunArmours(c.items);
    R& w = Open(48030, 3);
    EXPECT_EQ(w.PageCount, c.pages);
    for (int32_t p = 1; p < c.pages; ++p) w.NextPage();
    EXPECT_EQ(w.Page, c.pages);
    int32_t rows = 0;
    for (int32_t r : w.Rows) rows += r != 0 ? 1 : 0;
    EXPECT_EQ(rows, c.lastRows);
    if (c.lastRows > 0) EXPECT_EQ(w.Rows[0], (c.pages - 1) * 10 + 1);
    w.NextPage();
    EXPECT_EQ(w.Page, c.pages);
    FreeGlobal(&rov_RepairBox);
  }
}

TEST_F(RepairBox, ThePageButtonsTurnThePages) {
  CarrySunArmours(21);
  R& w = Open(48030, 3);
  const auto press = [&](int32_t y) {
    ClickAt(R::kLeft + 405, R::kTop + y + 5);
    Wait(300);
    Frame();
  };
  press(352);
  EXPECT_EQ(w.Page, 2);
  EXPECT_EQ(w.Rows[0], 11);
  press(352);
  press(352);
  EXPECT_EQ(w.Page, 3);
  press(105);
  EXPECT_EQ(w.Page, 2);
  press(105);
  press(105);
  EXPECT_EQ(w.Page, 1);
  EXPECT_EQ(w.Rows[0], 1);
}

// --- Ticks ---------------------------------------------------------------------------------

TEST_F(RepairBox, ABoxWithTwoUsesRefusesAThirdTickAndUntickingAlwaysWorks) {
  CarrySunArmours(3);
  R& w = Open(48030, 2);
  ClickRow(1);
  ClickRow(3);
  EXPECT_EQ(Ticked(), std::vector<int32_t>({1, 3}));
  EXPECT_EQ(w.SelectedCount, 2);
  EXPECT_TRUE(Notices().empty());
  ClickRow(2);
  EXPECT_EQ(Notices(), Lines{kTooMany});
  EXPECT_EQ(Ticked(), std::vector<int32_t>({1, 3}));
  ClickRow(3);
  EXPECT_EQ(Ticked(), std::vector<int32_t>({1}));
  EXPECT_EQ(w.SelectedCount, 1);
  ClickRow(2);
  EXPECT_EQ(Ticked(), std::vector<int32_t>({1, 2}));
  EXPECT_TRUE(Notices().empty());
  // Rows without an entry and places beside the rows do nothing.
  ClickRow(7);
  ClickAt(R::kLeft + 395, R::kTop + R::kRowTop + 10);
  EXPECT_EQ(Ticked(), std::vector<int32_t>({1, 2}));
}

TEST_F(RepairBox, AWholeItemCannotBeTicked) {
  Carry(1, kSunArmour, 0, kFullQuality);
  Carry(1, kUnwornSun, 0, 200);  // an item without a full quality
  Carry(1, static_cast<uint16_t>(kSunArmour + 1), 0, 99);
  R& w = Open(48030, 5);
  ASSERT_EQ(w.Entries.size(), 3u);
  EXPECT_EQ(w.Entries[1].Quality, "100％");
  ClickRow(1);
  EXPECT_EQ(Notices(), Lines{kWhole});
  ClickRow(2);
  EXPECT_EQ(Notices(), Lines{kWhole});
  ClickRow(3);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(Ticked(), std::vector<int32_t>({3}));
}

TEST_F(RepairBox, TicksOnLaterPagesCountForTheWholeList) {
  CarrySunArmours(12);
  R& w = Open(48030, 2);
  ClickRow(1);
  w.NextPage();
  EXPECT_EQ(w.SelectedCount, 1);
  ClickRow(2);
  EXPECT_EQ(Ticked(), std::vector<int32_t>({1, 12}));
  ClickRow(1);
  EXPECT_EQ(Notices(), Lines{kTooMany});
}

// --- The request ---------------------------------------------------------------------------

TEST_F(RepairBox, RepairSendsTheTickedItemsInListOrderAndCloses) {
  Carry(2, kSunRing, 0x0203, 30);
  CarrySunArmours(2);
  R& w = Open(48030, 3);
  ClickRow(3);
  ClickRow(1);
  (void)w;
  ClickAt(R::kLeft + 475 + 10, R::kTop + 350 + 10);
  Frame();
  EXPECT_EQ(Sent(), Lines{Request("[9B 1D] + uint16 48030 + uint16 0 + uint8 3 + uint16 21001 + uint16 0 + uint8 50 + "
                                  "uint16 21101 + uint16 515 + uint8 30")});
  EXPECT_EQ(rov_RepairBox, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(RepairBox, RepairWithoutATickDoesNothing) {
  CarrySunArmours(2);
  R& w = Open(48030, 3);
  ClickAt(R::kLeft + 475 + 10, R::kTop + 350 + 10);
  Frame();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(rov_RepairBox, &w);
}

TEST_F(RepairBox, TheOneUseBoxesCarryOneUseWhateverTheirKeyByte) {
  Carry(1, kMoonArmour, 0, 10);
  R& w = Open(58537, 9);
  EXPECT_EQ(w.Uses, 1);
  ClickRow(1);
  ClickAt(R::kLeft + 475 + 10, R::kTop + 350 + 10);
  Frame();
  EXPECT_EQ(Sent(), Lines{Request("[9B 1D] + uint16 58537 + uint16 0 + uint8 1 + uint16 22001 + uint16 0 + uint8 10")});
}

TEST_F(RepairBox, TheCloseBoxSendsNothing) {
  CarrySunArmours(1);
  Open(48030, 3);
  ClickRow(1);
  ClickAt(R::kLeft + 600 + 5, R::kTop + 20 + 5);
  Frame();
  EXPECT_EQ(rov_RepairBox, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_TRUE(Sent().empty());
}

// --- Drawing -------------------------------------------------------------------------------

TEST_F(RepairBox, TheRowsShowNameQualityAndRatingAndTheTick) {
  Carry(1, kSunArmour, 0, kFullQuality);
  Carry(1, static_cast<uint16_t>(kSunArmour + 1), 0, 15);
  R& w = Open(48030, 2);
  ClickRow(2);
  Frame();
  const int32_t x = R::kLeft, y = R::kTop;
  EXPECT_TRUE(TextShown(x + 250, y + 40, "日 光 宝 盒", 0xFC00, 24, 400, 0, 0, true));
  EXPECT_TRUE(TextShown(x + 400, y + 50, "剩余使用次数:2", 2016, 12, 200));
  EXPECT_TRUE(TextShown(x + 135, y + 108, "日甲0", 0xFFFF, 12, 200));
  EXPECT_TRUE(TextShown(x + 288, y + 108, "100％", 0xFFFF, 12, 200));
  EXPECT_TRUE(TextShown(x + 332, y + 108, "极佳", 2047, 12, 200));
  EXPECT_TRUE(TextShown(x + 288, y + 135, "15％", 0xFFFF, 12, 200));
  EXPECT_TRUE(TextShown(x + 332, y + 135, "快坏了", 0xF800, 12, 200));
  EXPECT_TRUE(TextShown(x + 165, y + 80, "物品", 0xF800, 12, 200));
  // The tick of row 2 only.
  EXPECT_EQ(PixelAt(x + 105 + 2, y + 135 + 2), kTickColour);
  EXPECT_NE(PixelAt(x + 105 + 2, y + 108 + 2), kTickColour);
  EXPECT_EQ(w.SelectedCount, 1);
}

TEST_F(RepairBox, ItStaysModalWhileOpen) {
  CarrySunArmours(1);
  R& w = Open(58536, 1);
  MenuHandler->SetModal(false, &w);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
}

}  // namespace repair_box_test
