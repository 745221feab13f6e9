// The wedding calendar: the column headers from the base date, the
// booking records placed into their cells (names split for display, the
// gifts' names), the own booking found in the calendar and the command
// panel's flag, the booking and cancelling rules against the double hour
// of the game clock, the questions' answers, OK's request, the viewing
// mode and the hover drawing.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/family/TDru_BookWedding.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"

namespace book_wedding_test {

using Lines = std::vector<std::string>;
using W = TDru_BookWedding;
using testkit::Le16;
using testkit::Le32;

constexpr const char* kOwnName = "侠客";
constexpr uint16_t kRing = 21001, kFan = 21002, kVase = 21003;
// Day 16 of month 1 of year 1 (the test server's world clock).
constexpr uint32_t kBase = 36000;

struct Gift {
  uint16_t id = 0, count = 0;
  uint8_t flags = 0;
};

// A booking record: the slot number, then the 36-byte wedding record.
std::string Booking(int slot, const std::string& name, std::array<Gift, 3> gifts = {}, int nameLength = -1) {
  std::string out(1, static_cast<char>(slot));
  out += Le32(static_cast<int32_t>(kBase));
  const int length = nameLength < 0 ? static_cast<int>(name.size()) : nameLength;
  out += std::string(1, static_cast<char>(length)) + name + std::string(16 - name.size(), '\0');
  for (const Gift& g : gifts) out += Le16(g.id) + Le16(g.count) + std::string(1, static_cast<char>(g.flags));
  return out;
}
std::string Calendar(uint32_t base, const std::string& records = {}) {
  return Le32(static_cast<int32_t>(base)) + records;
}

class BookWedding : public command_test::CommandWorld {
 protected:
  BookWedding() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(kRing, "戒指");
    file += testkit::ItemFileRecord(kFan, "扇子");
    file += testkit::ItemFileRecord(kVase, "花瓶");
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    Own().SetPlayerName(kOwnName);
    SceneCtrl->Shichen = 0;
    TakeRequests();
    TakeNotices();
  }
  W& Open(const std::string& payload, uint8_t mode = W::kBookingMode) {
    CreateGlobalWindow(Dru_BookWedding, "Dru_BookWedding", false);
    Dru_BookWedding->Open(mode, payload);
    return *Dru_BookWedding;
  }
  static void Click(int column, int row) {
    W& w = *Dru_BookWedding;
    testing_support::ClickAt(w.Left + W::kCellLeft + W::kColumnPitch * column + 10,
                             w.Top + W::kCellTop + W::kRowPitch * row + 10);
  }
  // A question of the yes/no dialog waits for its answer.
  static bool Questioned() { return static_cast<bool>(OKCancelForm->AnswerCallback); }
  // ... with this prompt.
  static bool Asked(const char* prompt) { return Questioned() && OKCancelForm->Prompt == prompt; }
  // Clicks a free cell and books it.
  static void Book(int column, int row) {
    Click(column, row);
    ASSERT_TRUE(Asked("预约金2000两，确定要预约吗？"));
    OKCancelForm->Confirm();
  }
};

TEST_F(BookWedding, TheHeadersCountEightDaysFromTheBaseDateAcrossTheMonthsEnd) {
  struct Case {
    uint32_t base;
    std::array<const char*, 8> months, days;
  };
  const Case cases[] = {
      // Day 28 of month 12: the next month is written "1" without a blank.
      {3 * 34560 + 11 * 2880 + 27 * 96 + 50,
       {"12", "12", "12", "1", "1", "1", "1", "1"},
       {"28", "29", "30", " 1", " 2", " 3", " 4", " 5"}},
      {4 * 2880 + 2 * 96, {" 5", " 5", " 5", " 5", " 5", " 5", " 5", " 5"}, {" 3", " 4", " 5", " 6", " 7", " 8", " 9", "10"}},
      {10 * 2880 + 25 * 96, {"11", "11", "11", "11", "11", "12", "12", "12"}, {"26", "27", "28", "29", "30", " 1", " 2", " 3"}},
      {8 * 2880 + 29 * 96, {" 9", "10", "10", "10", "10", "10", "10", "10"}, {"30", " 1", " 2", " 3", " 4", " 5", " 6", " 7"}},
      // The largest date code is unsigned: day 3 of month 9, no negative header.
      {0xFFFFFFFFu, {" 9", " 9", " 9", " 9", " 9", " 9", " 9", " 9"}, {" 3", " 4", " 5", " 6", " 7", " 8", " 9", "10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    W& w = Open(Calendar(c.base));
    EXPECT_EQ(w.BaseDate, c.base);
    for (int col = 0; col < 8; ++col) {
      EXPECT_EQ(w.HeaderMonth[col], c.months[col]) << col;
      EXPECT_EQ(w.HeaderDay[col], c.days[col]) << col;
    }
    FreeGlobal(&Dru_BookWedding);
  }
}

TEST_F(BookWedding, RecordsLandInTheirSlotsCellsAndBrokenOnesAreLeftOut) {
  const std::string records = Booking(4, "Mei", {{{kRing, 1, 0}, {0, 0, 0}, {kVase, 2, 0}}}) +
                              Booking(5, "Bo", {{{kFan, 1, 0}, {kRing, 1, 0}, {kVase, 1, 0}}}) +
                              Booking(32, "Lan", {{{9999, 1, 0}, {kFan, 1, 0}, {0, 0, 0}}}) + Booking(0, "Zero") +
                              Booking(33, "Far") + Booking(9, "abcdefghijklmnop", {}, 200) +
                              Booking(10, "Cut").substr(0, 36);  // a record cut short at the end
  W& w = Open(Calendar(kBase, records));
  EXPECT_EQ(w.CellName[0][3], "Mei");
  EXPECT_EQ(w.CellGifts[0][3], "戒指__花瓶");
  EXPECT_EQ(w.CellName[1][0], "Bo");
  EXPECT_EQ(w.CellGifts[1][0], "扇子_戒指_花瓶");
  EXPECT_EQ(w.CellName[7][3], "Lan");
  EXPECT_EQ(w.CellGifts[7][3], "_扇子_");
  // A length byte past the name's 16 bytes reads the 16.
  EXPECT_EQ(w.CellName[2][0], "abcdefghijklmnop");
  EXPECT_EQ(w.CellLine1[2][0], "abcdefg");
  EXPECT_EQ(w.CellLine2[2][0], "hijklmn");
  EXPECT_EQ(w.CellName[2][1], "");  // the cut record
  int booked = 0;
  for (const auto& column : w.CellName)
    for (const std::string& name : column) booked += name.empty() ? 0 : 1;
  EXPECT_EQ(booked, 4);
  EXPECT_FALSE(w.AlreadyBooked);
}

TEST_F(BookWedding, NamesSplitIntoTwoLinesOnCharacterBoundaries) {
  struct Case {
    std::string name, line1, line2;
  };
  const Case cases[] = {
      {"侠客", "侠客", ""},
      {"abcdefgh", "abcdefgh", ""},
      {"赵灵儿林月", "赵灵儿林", "月"},         // five double-byte characters: 8 + 2
      {"abcdefghij", "abcdefg", "hij"},        // ten letters: 7 + 3
      {"a赵灵儿林", "a赵灵儿", "林"},           // the fourth character starts at the eighth byte
      {"ab赵灵儿林月", "ab赵灵儿", "林月"},
      {"abcdefghijklmnop", "abcdefg", "hijklmn"},  // the second line cut as well
      {"abcdefg\xD5", "abcdefg\xD5", ""},
      {"abcdef\xD5", "abcdef\xD5", ""},
  };
  for (const Case& c : cases) {
    std::string line1 = "x", line2 = "y";
    W::SplitName(c.name, line1, line2);
    EXPECT_EQ(line1, c.line1) << c.name;
    EXPECT_EQ(line2, c.line2) << c.name;
  }
  // A lead byte at the seventh byte takes the eighth with it, whatever it is.
  std::string line1, line2;
  W::SplitName("abcdef\xD5\xD5\xD5", line1, line2);
  EXPECT_EQ(line1, "abcdef\xD5\xD5");
  EXPECT_EQ(line2, "\xD5");
}

TEST_F(BookWedding, TheOwnNameInTheCalendarSetsTheFlagAndTheChosenCell) {
  CommandForm->WeddingBookingFlag = 1;
  W& w = Open(Calendar(kBase, Booking(4, "Mei")));
  EXPECT_FALSE(w.AlreadyBooked);
  EXPECT_EQ(CommandForm->WeddingBookingFlag, 0);
  EXPECT_EQ(w.ChosenColumn, W::kNoCell);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  FreeGlobal(&Dru_BookWedding);
  W& again = Open(Calendar(kBase, Booking(4, "Mei") + Booking(14, kOwnName)));
  EXPECT_TRUE(again.AlreadyBooked);
  EXPECT_EQ(CommandForm->WeddingBookingFlag, 1);
  EXPECT_EQ(again.ChosenColumn, 3);
  EXPECT_EQ(again.ChosenRow, 1);
}

TEST_F(BookWedding, AFreeSlotCanBeBookedOnlyFourDoubleHoursAhead) {
  struct Case {
    int hour, column, row;
    bool allowed;
  };
  const Case cases[] = {
      {0, 0, 0, false}, {0, 0, 1, false}, {11, 0, 1, false}, {2, 0, 2, true}, {3, 0, 2, false}, {5, 0, 3, true},
      {6, 0, 3, false}, {8, 1, 0, true},  {9, 1, 0, false},  {11, 1, 1, true}, {11, 2, 0, true}, {11, 7, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("shichen " + std::to_string(c.hour) + ", cell " + std::to_string(c.column) + "," + std::to_string(c.row));
    SceneCtrl->Shichen = static_cast<uint8_t>(c.hour);
    W& w = Open(Calendar(kBase));
    Click(c.column, c.row);
    EXPECT_EQ(w.ClickedColumn, c.column);
    EXPECT_EQ(w.ClickedRow, c.row);
    EXPECT_EQ(Asked("预约金2000两，确定要预约吗？"), c.allowed);
    EXPECT_EQ(TakeNotices(), c.allowed ? Lines{} : Lines{"预约时间已过"});
    if (c.allowed) OKCancelForm->Cancel();
    EXPECT_EQ(w.CellName[c.column][c.row], "");
    FreeGlobal(&Dru_BookWedding);
  }
}

TEST_F(BookWedding, AChosenSlotIsSentWithOkAndCanBeGivenUpAgainBeforeIt) {
  W& w = Open(Calendar(kBase, Booking(1, "Mei")));
  Book(3, 2);
  EXPECT_EQ(w.CellName[3][2], kOwnName);
  EXPECT_EQ(w.CellLine1[3][2], kOwnName);
  EXPECT_EQ(w.ChosenColumn, 3);
  EXPECT_EQ(w.ChosenRow, 2);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);  // modal again after the answer
  // One booking within the eight days.
  Click(4, 0);
  EXPECT_FALSE(Questioned());
  EXPECT_EQ(TakeNotices(), Lines{"这八天内不能重复预约"});
  // A slot of somebody else: nothing.
  Click(0, 0);
  EXPECT_FALSE(Questioned());
  EXPECT_TRUE(TakeNotices().empty());
  // The own choice: the cancel question; no keeps it, yes gives it up.
  Click(3, 2);
  ASSERT_TRUE(Asked("确定要取消预约吗？"));
  OKCancelForm->Cancel();
  EXPECT_EQ(w.CellName[3][2], kOwnName);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  Click(3, 2);
  ASSERT_TRUE(Asked("确定要取消预约吗？"));
  OKCancelForm->Confirm();
  EXPECT_EQ(w.CellName[3][2], "");
  EXPECT_EQ(w.CellLine1[3][2], "");
  EXPECT_EQ(w.ChosenColumn, W::kNoCell);
  EXPECT_EQ(w.ClickedColumn, W::kNoCell);
  // Chosen again, OK sends the slot's start.
  Book(3, 2);
  w.ConfirmButton();
  EXPECT_EQ(TakeRequests(), Lines{Request("[8A 02] + uint32 " + std::to_string(kBase + 288 + 48))});
  EXPECT_EQ(Dru_BookWedding, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();
}

TEST_F(BookWedding, NoToTheBookingQuestionLeavesTheSlotFreeAndOkSendsNothing) {
  W& w = Open(Calendar(kBase));
  Click(2, 0);
  ASSERT_TRUE(Asked("预约金2000两，确定要预约吗？"));
  OKCancelForm->Cancel();
  EXPECT_EQ(w.CellName[2][0], "");
  EXPECT_EQ(w.ChosenColumn, W::kNoCell);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  w.ConfirmButton();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Dru_BookWedding, nullptr);
  Frame();
}

TEST_F(BookWedding, CancellingTheOwnChoiceNeedsTwoDoubleHoursAhead) {
  SceneCtrl->Shichen = 8;
  W& w = Open(Calendar(kBase));
  Book(1, 0);
  SceneCtrl->Shichen = 11;
  Click(1, 0);
  EXPECT_FALSE(Questioned());
  EXPECT_TRUE(TakeNotices().empty());
  SceneCtrl->Shichen = 10;
  Click(1, 0);
  EXPECT_TRUE(Asked("确定要取消预约吗？"));
  OKCancelForm->Cancel();
  EXPECT_EQ(w.CellName[1][0], kOwnName);
}

TEST_F(BookWedding, ABookingThatCameWithTheCalendarCannotBeChangedAndOkSendsNothing) {
  W& w = Open(Calendar(kBase, Booking(14, kOwnName)));
  Click(3, 1);
  EXPECT_FALSE(Questioned());
  EXPECT_TRUE(TakeNotices().empty());
  for (int column = 2; column < 8; ++column)
    for (int row = 0; row < 4; ++row) {
      if (column == 3 && row == 1) continue;
      Click(column, row);
      EXPECT_EQ(TakeNotices(), Lines{"这八天内不能重复预约"}) << column << "," << row;
    }
  EXPECT_FALSE(Questioned());
  w.ConfirmButton();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Dru_BookWedding, nullptr);
  Frame();
}

TEST_F(BookWedding, TheViewingModeOnlyShows) {
  CommandForm->WeddingBookingFlag = 0;
  W& w = Open(Calendar(kBase, Booking(5, "Bo")), W::kViewingMode);
  Click(4, 0);
  Click(1, 0);
  EXPECT_FALSE(Questioned());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(w.ClickedColumn, W::kNoCell);
  w.ConfirmButton();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Dru_BookWedding, nullptr);
  Frame();
}

TEST_F(BookWedding, APressOutsideTheCellsClicksNothingAndCancelClosesWithoutARequest) {
  W& w = Open(Calendar(kBase));
  Book(5, 1);
  testing_support::ClickAt(w.Left + 10, w.Top + 10);

  EXPECT_EQ(w.ClickedColumn, W::kOutsideCells);
  EXPECT_EQ(w.ClickedRow, W::kOutsideCells);
  EXPECT_FALSE(Questioned());
  w.Close();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Dru_BookWedding, nullptr);
  Frame();
}

TEST_F(BookWedding, TheCellUnderTheMouseIsDrawnOnBlueWithItsGiftHint) {
  W& w = Open(Calendar(kBase, Booking(1, "Mei", {{{kRing, 1, 0}, {kFan, 1, 0}, {kVase, 1, 0}}})));
  const int32_t cellX = w.Left + W::kCellLeft, cellY = w.Top + W::kCellTop;
  const int32_t area = (W::kCellWidth + 1) * (W::kCellHeight + 1);
  MoveTo(0, 0);
  const int32_t quiet = LitPixels(cellX, cellY, W::kCellWidth + 1, W::kCellHeight + 1);
  EXPECT_GT(quiet, 0);  // the name
  EXPECT_LT(quiet, area);
  const int32_t aboveQuiet = LitPixels(cellX + 20, cellY - 10, 300, 10);
  MoveTo(cellX + 20, cellY + 30);
  EXPECT_EQ(LitPixels(cellX, cellY, W::kCellWidth + 1, W::kCellHeight + 1), area);
  // The hint 16 pixels above the mouse.
  EXPECT_GT(LitPixels(cellX + 20, cellY + 14, 300, 15), 0);
  EXPECT_GE(LitPixels(cellX + 20, cellY - 10, 300, 10), aboveQuiet);
  // A free cell under the mouse: blue as well, no hint.
  const int32_t freeX = cellX + W::kColumnPitch * 2;
  MoveTo(freeX + 20, cellY + 30);
  EXPECT_EQ(LitPixels(freeX, cellY, W::kCellWidth + 1, W::kCellHeight + 1), area);
}

TEST_F(BookWedding, AGiftHintThatWouldPassTheRightEdgeStartsLeftOfTheMouse) {
  W& w = Open(Calendar(kBase, Booking(29, "Mei", {{{kRing, 1, 0}, {kFan, 1, 0}, {kVase, 1, 0}}})));
  const int32_t cellY = w.Top + W::kCellTop;
  // "戒指_扇子_花瓶" is 14 bytes: 650 + 8 x 14 passes 750.
  const int32_t mouseX = 650;
  ASSERT_GE(mouseX, w.Left + W::kCellLeft + 7 * W::kColumnPitch);
  MoveTo(mouseX, cellY + 30);
  // The hint's band (16 pixels above the mouse) left of the mouse, over the
  // free cell of column 6 below its text.
  EXPECT_GT(LitPixels(mouseX - 60, cellY + 17, 40, 10), 0);
  MoveTo(0, 0);
  EXPECT_EQ(LitPixels(mouseX - 60, cellY + 17, 40, 10), 0);
}

}  // namespace book_wedding_test
