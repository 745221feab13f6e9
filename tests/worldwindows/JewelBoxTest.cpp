// The treasure box window: which bag-4 items its grid offers, the contents
// it loads (30 kinds at most, a short record dropped), the list's rows,
// scrolling and thumb, the deposit (the entry found or claimed, the full
// box and the full kind, the prompt's range, the pieces-held test, the
// request) and the withdrawal (the stored count, the weight of all stored
// pieces, the request), and the close box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagDialogWorld.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "session/TNoteLog.h"
#include "support/TextInputSteps.h"
#include "support/WindowFrame.h"
#include "testkit/RequestNotation.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/storage/Tmek_JewelBox.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/role/Tqo_Role.h"

namespace jewel_box_test {

using W = Tmek_JewelBox;

constexpr uint16_t kRuby = 59201, kJade = 59250, kLastGem = 59300, kFirstStone = 61766, kLastStone = 61810;
constexpr uint8_t kGemKind = 34;  // bag 4

class JewelBox : public window_test::BagDialogWindowWorld {
 protected:
  JewelBox() {
    Named({.id = kRuby, .kind = kGemKind, .weight = 10}, "红宝石");
    Named({.id = kJade, .kind = kGemKind, .weight = 4}, "翡翠");
    for (uint16_t id : {uint16_t{59200}, kLastGem, uint16_t{59301}, uint16_t{61765}, kFirstStone, kLastStone,
                        uint16_t{61811}})
      Item({.id = id, .kind = kGemKind, .weight = 1});
  }

  // The window as the box message makes it, opened with the records.
  W& Open(const std::string& records) {
    CreateGlobalWindow(mek_JewelBox, "mek_JewelBox", true)->Open(records);
    Frame();
    return *mek_JewelBox;
  }
  // `n` records of distinct gems, counts 1.
  static std::string Records(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += Record(static_cast<uint16_t>(59260 + i), 1);
    return out;
  }
  static std::string Record(uint16_t id, uint8_t count) {
    return {static_cast<char>(id & 0xFF), static_cast<char>(id >> 8), static_cast<char>(count)};
  }
  void ClickRow(int32_t row) { Click(W::kLeft + W::kRowX + 20, W::kTop + W::kRowY + W::kRowPitch * row + 5); }
  void RightClickGridCell(int32_t cell) {
    Click(W::kLeft + W::kGridX + TDru_Grid::kCellPitch * (cell % 5) + 10,
          W::kTop + W::kGridY + TDru_Grid::kCellPitch * (cell / 5) + 10, platform::mbRight);
  }
  static std::vector<uint16_t> GridItems() {
    std::vector<uint16_t> out;
    for (const TDru_GridCell& c : *mek_JewelBox->Grid->Tab(1))
      if (c.Occupied) out.push_back(c.ItemId);
    return out;
  }
  static void Answer(bool ok, const std::string& text) { testing_support::AnswerTextInput(*TextInputForm, ok, text); }
};

TEST_F(JewelBox, TheGridOffersTheStorableItemsOfTheFourthBagOnly) {
  for (uint16_t id : {uint16_t{59200}, kRuby, kLastGem, uint16_t{59301}, uint16_t{61765}, kFirstStone, kLastStone,
                      uint16_t{61811}})
    Hold(id);
  Open("");
  EXPECT_EQ(GridItems(), (std::vector<uint16_t>{kRuby, kLastGem, kFirstStone, kLastStone}));
  EXPECT_TRUE(W::IsStorable(59201) && W::IsStorable(61810));
  EXPECT_FALSE(W::IsStorable(59200) || W::IsStorable(61811) || W::IsStorable(60000));
}

TEST_F(JewelBox, TheContentsFillTheEntriesInOrderWithNameAndWeight) {
  W& w = Open(Record(kRuby, 3) + Record(kJade, 5) + "\x01");
  EXPECT_EQ(w.EntryCount, 2) << "the short record at the end is dropped";
  EXPECT_EQ(w.VisibleRows, 2);
  EXPECT_EQ(w.JewelBoxEntries[0].ItemId, kRuby);
  EXPECT_EQ(w.JewelBoxEntries[0].Count, 3);
  EXPECT_EQ(w.JewelBoxEntries[0].Name, "红宝石");
  EXPECT_EQ(w.JewelBoxEntries[0].UnitWeight, 10);
  EXPECT_EQ(w.JewelBoxEntries[1].ItemId, kJade);
  EXPECT_EQ(w.JewelBoxEntries[2].ItemId, 0);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  // More than 30 records: 30 entries, no entry index past 29.
  EXPECT_EQ(w.LoadContents(Records(31)), W::kEntries);
  EXPECT_EQ(w.JewelBoxEntries[29].ItemId, 59260 + 29);
  EXPECT_EQ(w.EntryAt(30), nullptr);
}

TEST_F(JewelBox, SevenEntriesShowSixRowsThatScrollByOne) {
  W& w = Open(Records(7));
  EXPECT_EQ(w.VisibleRows, 6);
  EXPECT_EQ(w.Thumb->Position(), W::kThumbMin);
  Click(w.DownButton->ScreenPos().X + 4, w.DownButton->ScreenPos().Y + 4);
  EXPECT_EQ(w.TopEntry, 1);
  EXPECT_EQ(w.Thumb->Position(), W::kThumbMax);
  w.ScrollDown();
  EXPECT_EQ(w.TopEntry, 1) << "the last row shows the last entry";
  w.ScrollUp();
  EXPECT_EQ(w.TopEntry, 0);
  w.ScrollUp();
  EXPECT_EQ(w.TopEntry, 0);
  // Rows show entries top + i.
  w.ScrollDown();
  ClickRow(5);
  EXPECT_EQ(w.ChosenEntry, 6);
  Answer(false, "");
}

TEST_F(JewelBox, FiveEntriesShowFiveRowsAndDoNotScroll) {
  W& w = Open(Records(5));
  EXPECT_EQ(w.VisibleRows, 5);
  w.ScrollDown();
  EXPECT_EQ(w.TopEntry, 0);
  EXPECT_EQ(w.Thumb->Position(), W::kThumbMin);
  ClickRow(5);
  EXPECT_EQ(w.ChosenEntry, -1) << "no sixth row";
}

TEST_F(JewelBox, TheDraggedThumbSetsTheTopEntry) {
  W& w = Open(Records(12));  // six entries past the first page
  const struct {
    int32_t place, top;
  } cases[] = {{280, 0}, {302, 1}, {346, 3}, {411, 5}, {412, 6}};
  for (const auto& c : cases) {
    w.Thumb->SetPosition(c.place);
    w.ThumbDragged();
    EXPECT_EQ(w.TopEntry, c.top) << c.place;
  }
  w.TopEntry = 3;
  w.PlaceThumb();
  EXPECT_EQ(w.Thumb->Position(), 280 + 132 * 3 / 6);
}

TEST_F(JewelBox, ARightClickOnAStoredKindOffersTheRestUpToFiveAndSendsWhatIsHeld) {
  for (int i = 0; i < 4; ++i) Hold(kRuby, 1, static_cast<uint8_t>(100 + i));
  Open(Record(kJade, 1) + Record(kRuby, 3));
  RightClickGridCell(0);
  EXPECT_EQ(TextInputForm->Prompt, "您将存入红宝石  请输入数量 1..2");
  EXPECT_EQ(mek_JewelBox->CurrentIndex, 1);
  // The client compares only with the pieces held: four of four go out.
  Answer(true, "4");
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Request("[9E 41] + uint16 59201 + [04]")});
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(MenuHandler->ModalWindow, mek_JewelBox);
}

TEST_F(JewelBox, ADepositNumberTheBagsDoNotHoldIsRefused) {
  for (int i = 0; i < 4; ++i) Hold(kRuby, 1, static_cast<uint8_t>(100 + i));
  W& w = Open("");
  const struct {
    bool ok;
    const char* text;
    const char* notice;  // nullptr: nothing sent and no notice
  } cases[] = {{true, "5", "输入数量不符"}, {true, "300", "输入数量不符"}, {true, "0", nullptr},
               {true, "", nullptr},         {false, "2", nullptr}};
  for (const auto& c : cases) {
    w.OnGridItemClick(kRuby);
    Answer(c.ok, c.text);
    EXPECT_TRUE(TakeQueued().empty()) << c.text;
    EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{}) << c.text;
  }
}

TEST_F(JewelBox, ANewKindClaimsTheFirstFreeEntryWithCountZero) {
  Hold(kRuby);
  W& w = Open(Record(kJade, 2));
  w.OnGridItemClick(kRuby);
  EXPECT_EQ(w.JewelBoxEntries[1].ItemId, kRuby);
  EXPECT_EQ(w.JewelBoxEntries[1].Count, 0);
  EXPECT_EQ(w.JewelBoxEntries[1].Name, "红宝石");
  EXPECT_EQ(TextInputForm->Prompt, "您将存入红宝石  请输入数量 1..5");
  Answer(false, "");
  // The claim stays until the next opening: a second click finds it.
  w.OnGridItemClick(kRuby);
  EXPECT_EQ(w.CurrentIndex, 1);
  EXPECT_EQ(w.JewelBoxEntries[2].ItemId, 0);
  Answer(false, "");
}

TEST_F(JewelBox, AFullBoxAndAFullKindRefuseTheDeposit) {
  Hold(kRuby);
  W& w = Open(Records(29) + Record(kJade, 5));
  TextInputForm->Prompt.clear();
  w.OnGridItemClick(kRuby);
  EXPECT_EQ(Notices(), std::vector<std::string>{"聚宝盒空间已满"});
  w.OnGridItemClick(kJade);
  EXPECT_EQ(Notices(), std::vector<std::string>{"已超过存放上限"});
  EXPECT_TRUE(TextInputForm->Prompt.empty()) << "no prompt either time";
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(JewelBox, AWithdrawalWeighsAllStoredPiecesOfTheEntry) {
  R().ArmStrength = 10;  // carrying capacity 50
  R().Constitution = 0;
  Hold(kJade);           // current load 4
  W& w = Open(Record(kJade, 1) + Record(kRuby, 5));
  ClickRow(1);
  EXPECT_EQ(w.ChosenEntry, 1);
  EXPECT_EQ(TextInputForm->Prompt, "您将存入红宝石  请输入数量 1..5");
  // 5 x 10 + 4 = 54 passes 50, though one piece (14) would not.
  Answer(true, "1");
  EXPECT_EQ(Notices(), std::vector<std::string>{"负重不足"});
  EXPECT_TRUE(TakeQueued().empty());
  R().ArmStrength = 11;  // 55
  w.ChooseRow(1);
  Answer(true, "6");
  EXPECT_EQ(Notices(), std::vector<std::string>{"输入数量不符"});
  w.ChooseRow(1);
  Answer(true, "2");
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Request("[9E 42] + uint16 59201 + [02]")});
  w.ChooseRow(1);
  Answer(false, "");
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(JewelBox, TheCloseBoxFreesTheWindow) {
  W& w = Open(Records(2));
  Click(w.CloseBox->ScreenPos().X + 4, w.CloseBox->ScreenPos().Y + 4);
  EXPECT_EQ(mek_JewelBox, nullptr);
  EXPECT_NE(MenuHandler->ModalWindow, &w);
}

}  // namespace jewel_box_test
