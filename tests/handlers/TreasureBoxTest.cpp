// The treasure boxes and their ranking: the cells message and its shuffled
// layout, the buttons and their refusals, the automatic mode's chained
// requests until keys or boxes run out, the box item's drawn prizes and
// closing; the ranking message, its table and the window's scrolling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/BagUseTestSupport.h"
#include "core/ProgramRandom.h"
#include "handlers/MessageRoutines.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "core/ProtocolError.h"
#include "support/ScreenInput.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/rewards/TZUB_KeyKing.h"
#include "windows/rewards/TZUB_Laba.h"
#include "world/role/Tqo_Role.h"
#include "testkit/NoteLogReset.h"

namespace treasure_box_test {

using W = TZUB_Laba;

constexpr uint8_t kPlain = 26;
constexpr uint16_t kPrizeName = 37505;

std::string Le16(uint32_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; }
std::string Cell(uint8_t key, uint16_t item, uint8_t count) {
  return std::string(1, static_cast<char>(key)) + Le16(item) + std::string(1, static_cast<char>(count));
}
std::string Sub(uint8_t code) { return std::string(1, static_cast<char>(code)); }

class TreasureBox : public bag_use_test::BagUseWorld {
 protected:
  TreasureBox() {
    LoadItems({{W::kSilverKey, kPlain, 0, 0, 0, "究极银钥"},
               {W::kGoldKey, kPlain, 0, 0, 0, "究极金钥"},
               {W::kGoldenKey, kPlain, 0, 0, 0, "黄金钥匙"},
               {W::kBox, kPlain, 0, 0, 0, "究极宝盒"},
               {W::kBoxItemMode, kPlain, 0, 0, 0, "宝盒"},
               {kPrizeName, kPlain, 0, 0, 0, "元宝"},
               {1001, kPlain, 0, 0, 0, "金疮药"},
               {37269, kPlain, 0, 0, 0, "甲"},
               {37271, kPlain, 0, 0, 0, "乙"},
               {37511, kPlain, 0, 0, 0, "丙"}});
    Role->ClearBags();
    Role->ChestKeyItem = 0;
    SetProgramRandomHook([](int32_t) { return 0; });  // the cells in the order sent
    TakeRequests();
    TakeNotices();
  }
  void TearDown() override {
    SetProgramRandomHook(nullptr);
    if (ZUB_Laba) FreeGlobal(&ZUB_Laba);
    if (ZUB_KeyKing) FreeGlobal(&ZUB_KeyKing);
    if (Role) Role->ChestKeyItem = 0;
  }
  // 18 cells: cell n holds item 1001 with key 0 and count n.
  static std::string Cells(int32_t n = 18) {
    std::string s;
    for (int32_t i = 1; i <= n; ++i) s += Cell(0, 1001, static_cast<uint8_t>(i));
    return s;
  }
  void Load(const std::string& cells = Cells()) {
    HandleActivityMessage(Sub(115) + cells);
    ASSERT_NE(ZUB_Laba, nullptr);
  }
  void Prize(uint8_t key, uint16_t item, uint8_t count) {
    HandleActivityMessage(Sub(116) + std::string(1, static_cast<char>(key)) + Le16(item) +
                          std::string(1, static_cast<char>(count)));
  }
  void SpinToStop() {
    for (int i = 0; i < 2000 && ZUB_Laba && ZUB_Laba->State == W::kSpinning; ++i) {
      Wait(10);
      Frame();
    }
    ASSERT_NE(ZUB_Laba, nullptr);
    ASSERT_EQ(ZUB_Laba->State, W::kStopped);
  }
  // A click on the button whose top-left is (x, y) on the screen.
  void Click(int32_t x, int32_t y) {
    ASSERT_NE(ZUB_Laba, nullptr);
    testing_support::PressAt(x + 5, y + 5);
  }
  void Keys(int32_t silver, int32_t gold, int32_t boxes) {
    int32_t slot = 10;
    for (int32_t i = 0; i < silver; ++i) Put(W::kSilverKey, slot++);
    for (int32_t i = 0; i < gold; ++i) Put(W::kGoldKey, slot++);
    for (int32_t i = 0; i < boxes; ++i) Put(W::kBox, slot++);
  }
  // Exactly one request, the use of that item's instance.
  static bool OneUseOf(const std::vector<std::string>& requests, uint16_t item) {
    return requests.size() == 1 && requests[0].rfind(ItemBytes(item), 0) == 0;
  }
  // Normal layout: open, raise, collect, auto.
  void Open() { Click(165, 343); }
  void Raise() { Click(165, 390); }
  void Collect() { Click(306, 390); }
  void Auto() { Click(445, 390); }
};

TEST_F(TreasureBox, MoreThan18CellsKeepTheFirst18InTheShuffledOrder) {
  struct TCase {
    bool reversed;
    uint8_t firstCount, lastCount;
  };
  for (const TCase c : {TCase{false, 1, 18}, TCase{true, 18, 1}}) {
    if (c.reversed) SetProgramRandomHook([](int32_t range) { return range - 1; });
    Role->BoxCells[5] = TOnlineSlotCell{9, 9, 9};
    Load(Cells(19));
    EXPECT_EQ(Role->BoxCells[1].B, c.firstCount);
    EXPECT_EQ(Role->BoxCells[18].B, c.lastCount);
    for (int32_t cell = 1; cell <= 18; ++cell) {
      EXPECT_EQ(Role->BoxCells[static_cast<size_t>(cell)].ItemId, 1001);
      EXPECT_NE(Role->BoxCells[static_cast<size_t>(cell)].B, 19);
    }
    EXPECT_TRUE(ZUB_Laba->Visible);
    EXPECT_EQ(ZUB_Laba->State, W::kIdle);
    EXPECT_EQ(ZUB_Laba->Light.TargetCell, 0);
    EXPECT_NE(ZUB_Laba->HoverCallback, nullptr);
  }
}

TEST_F(TreasureBox, FewerCellsLeaveTheRestEmptyAndAPartialRecordIsDropped) {
  Load(Cells(2) + std::string("\x01\x02", 2));
  EXPECT_EQ(Role->BoxCells[1].B, 1);
  EXPECT_EQ(Role->BoxCells[2].B, 2);
  for (int32_t cell = 3; cell <= 18; ++cell) EXPECT_EQ(Role->BoxCells[static_cast<size_t>(cell)].ItemId, 0);
}

TEST_F(TreasureBox, OpenTwiceSendsOneRequestAndTheResultRunsTheLightToItsCell) {
  Keys(2, 1, 0);
  Load();
  EXPECT_EQ(ZUB_Laba->SilverKeys, 2);
  EXPECT_EQ(ZUB_Laba->GoldKeys, 1);
  Open();
  Open();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 A3]")});
  Prize(0, 1001, 7);
  EXPECT_EQ(ZUB_Laba->State, W::kSpinning);
  EXPECT_EQ(ZUB_Laba->Light.TargetCell, 7);
  EXPECT_EQ(ZUB_Laba->Plays, 1);
  SpinToStop();
  EXPECT_EQ(ZUB_Laba->Light.CurrentCell, 7);
  EXPECT_EQ(W::CellText(7), std::string("金疮药") + " X 7");
  // Again only while one spin has been played.
  Click(445, 343);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 9B]")});
  Prize(0, 1001, 3);
  SpinToStop();
  Click(445, 343);
  EXPECT_TRUE(TakeRequests().empty());
  // Collect without the automatic mode closes: the leave request, the box word cleared.
  Role->ChestKeyItem = 1234;
  Collect();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 9C]")});
  EXPECT_EQ(Role->ChestKeyItem, 0);
  Frame();
  EXPECT_EQ(ZUB_Laba, nullptr);
}

TEST_F(TreasureBox, AResultMatchingNoCellChangesNothing) {
  Load();
  Prize(1, 1001, 7);
  Prize(0, 1002, 7);
  Prize(0, 1001, 19);
  EXPECT_EQ(ZUB_Laba->State, W::kIdle);
  EXPECT_EQ(ZUB_Laba->Light.TargetCell, 0);
  EXPECT_EQ(ZUB_Laba->Plays, 0);
  // A result cut short is refused as a malformed message and changes nothing.
  EXPECT_THROW(HandleActivityMessage(Sub(116) + Cell(0, 1001, 7).substr(0, 3)), TProtocolError);
  EXPECT_EQ(ZUB_Laba->State, W::kIdle);
}

TEST_F(TreasureBox, TheAutomaticModeChainsCollectAndTheNextBoxUntilKeysOrBoxesRunOut) {
  struct TCase {
    int32_t silver, gold, boxes;
    const char* stop;  // nullptr: the chain goes on
  };
  const TCase cases[] = {
      {1, 0, 1, nullptr},
      {0, 1, 3, nullptr},
      {0, 0, 1, "没有足够的钥矢,取消自动开启"},
      {1, 1, 0, "没有足够的宝盒,取消自动开启"},
  };
  for (const TCase& c : cases) {
    testkit::ResetNoteLog(*NoteLog);
    TakeNotices();
    Role->ClearBags();
    Keys(c.silver, c.gold, c.boxes);
    Load();
    Auto();
    EXPECT_EQ(TakeNotices(),
              std::vector<std::string>{"「开启自动开宝盒，将优先使用究极银钥，用毕银钥后自动使用究极金钥」"});
    Open();
    Prize(0, 1001, 4);
    SpinToStop();
    TakeRequests();
    TakeNotices();  // the notices scrolled out while the light ran are forgotten
    Collect();
    ASSERT_NE(ZUB_Laba, nullptr);
    for (int32_t f = W::kOpenFlag; f <= W::kCollectFlag; ++f) EXPECT_EQ(ZUB_Laba->Flags[static_cast<size_t>(f)], 0);
    if (c.stop) {
      EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 9C]")});
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.stop});
      EXPECT_EQ(ZUB_Laba->Flags[W::kAutoFlag], 0);
      EXPECT_EQ(ZUB_Laba->Light.TargetCell, 4);
    } else {
      EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[31 9C]"), Request("[31 99]")}));
      EXPECT_EQ(ZUB_Laba->Flags[W::kAutoFlag], 1);
      EXPECT_EQ(ZUB_Laba->Plays, 0);
      EXPECT_EQ(ZUB_Laba->Light.TargetCell, 0);
      EXPECT_EQ(ZUB_Laba->State, W::kStopped);
      // The next box's cells and result start the light again.
      Load();
      Prize(0, 1001, 9);
      EXPECT_EQ(ZUB_Laba->State, W::kSpinning);
      EXPECT_EQ(ZUB_Laba->Plays, 1);
    }
    FreeGlobal(&ZUB_Laba);
    TakeNotices();
    TakeRequests();
  }
}

TEST_F(TreasureBox, RaiseAndAutoAreRefusedWithTheirNotices) {
  Load();
  Raise();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"没有钥矢可加码"});
  EXPECT_TRUE(TakeRequests().empty());
  Role->ChestKeyItem = W::kGoldenKeyMode;
  ZUB_Laba->RaiseClick();
  ZUB_Laba->AutoClick();
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"「黄金钥匙」不能使用此功能!", "「黄金钥匙」不能使用此功能!"}));
  Role->ChestKeyItem = 0;
  Auto();
  Auto();
  EXPECT_EQ(TakeNotices().back(), "取消自动开启");
  EXPECT_EQ(ZUB_Laba->Flags[W::kAutoFlag], 0);
  // With keys the raise goes out once.
  Keys(0, 1, 0);
  HandleActivityMessage(Sub(119));
  EXPECT_EQ(ZUB_Laba->GoldKeys, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"加码成功.."});
  Raise();
  Raise();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 9D]")});
  EXPECT_EQ(ZUB_Laba->Flags[W::kRaiseFlag], 1);
  // Open raised is refused once a target is named.
  Prize(0, 1001, 2);
  Click(306, 343);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(TreasureBox, OpenRaisedSetsItsFlagsAndTheRaiseAnswerNeedsNoWindow) {
  Load();
  Click(306, 343);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 9A]")});
  EXPECT_EQ(ZUB_Laba->Flags[W::kOpenFlag], 1);
  EXPECT_EQ(ZUB_Laba->Flags[W::kOpenRaisedFlag], 1);
  EXPECT_EQ(ZUB_Laba->Flags[W::kRaiseFlag], 1);
  FreeGlobal(&ZUB_Laba);
  HandleActivityMessage(Sub(119));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"加码成功.."});
}

TEST_F(TreasureBox, TheGoldenKeyLayoutHasItsOwnButtons) {
  Role->ChestKeyItem = W::kGoldenKeyMode;
  Load();
  Click(165, 343);  // the normal layout's open: nothing here
  EXPECT_TRUE(TakeRequests().empty());
  Click(232, 343);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 A3]")});
  Prize(0, 1001, 5);
  SpinToStop();
  ZUB_Laba->Flags[W::kAutoFlag] = 1;  // the golden key always closes on collect
  Click(380, 390);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 9C]")});
  EXPECT_EQ(Role->ChestKeyItem, 0);
  Frame();
  EXPECT_EQ(ZUB_Laba, nullptr);
}

TEST_F(TreasureBox, TheBoxItemsCountOfOneHighlightsOneOfThreeCellsDrawnByTheClient) {
  const std::string cells = Cell(2, 37269, 1) + Cell(2, 37271, 1) + Cell(2, 37511, 1) + Cells(15);
  struct TCase {
    int32_t draw;
    uint8_t cell;
    const char* name;
  };
  for (const TCase c : {TCase{0, 1, "甲"}, TCase{1, 2, "乙"}, TCase{2, 3, "丙"}}) {
    Role->ChestKeyItem = W::kBoxItemMode;
    SetProgramRandomHook([](int32_t) { return 0; });
    Load(cells);
    SetProgramRandomHook([draw = c.draw](int32_t range) { return range == 3 ? draw : 0; });
    Prize(2, 4444, 1);
    EXPECT_EQ(ZUB_Laba->Light.TargetCell, c.cell);
    EXPECT_EQ(ZUB_Laba->PrizeText, std::string("恭喜获得") + c.name + "元宝" + "1个");
    FreeGlobal(&ZUB_Laba);
  }
}

TEST_F(TreasureBox, TheBoxItemsPrizesByCount) {
  struct TCase {
    uint8_t count;
    int32_t draw;
    uint16_t item;
  };
  const TCase cases[] = {{2, 0, 37272}, {2, 1, 37273}, {5, 0, 37274}, {5, 1, 37275}, {10, 0, 37276},
                         {26, 1, 37510}, {66, 0, 37270}, {3, 0, 4444}};
  for (const TCase& c : cases) {
    SetProgramRandomHook([draw = c.draw](int32_t) { return draw; });
    EXPECT_EQ(W::PrizeItem(c.count, 4444), c.item) << int(c.count);
  }
}

TEST_F(TreasureBox, TheBoxItemsPrizeWithoutTheWindowIsANoticeAndOtherModesStaySilent) {
  Prize(2, 37269, 3);
  EXPECT_TRUE(TakeNotices().empty());
  Role->ChestKeyItem = W::kBoxItemMode;
  Prize(2, 37269, 3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{std::string("恭喜获得") + "甲" + "元宝" + "3个"});
  EXPECT_EQ(ZUB_Laba, nullptr);
}

TEST_F(TreasureBox, TheBoxItemsCloseUsesThePendingItemOrEndsTheMode) {
  Role->ChestKeyItem = W::kBoxItemMode;
  Put(W::kBoxItemMode, 12);
  Load();
  EXPECT_EQ(ZUB_Laba->PendingSlot, -1);
  ZUB_Laba->PendingSlot = 12;
  ZUB_Laba->Close();
  EXPECT_TRUE(OneUseOf(TakeRequests(), W::kBoxItemMode));
  EXPECT_EQ(Role->ChestKeyItem, W::kBoxItemMode);
  Frame();
  EXPECT_EQ(ZUB_Laba, nullptr);
  // Without a pending item: the prize text, the mode cleared, nothing sent.
  Load();
  ZUB_Laba->PrizeText = "恭喜获得";
  ZUB_Laba->Close();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"恭喜获得"});
  EXPECT_EQ(Role->ChestKeyItem, 0);
  Frame();
  EXPECT_EQ(ZUB_Laba, nullptr);
}

TEST_F(TreasureBox, TheBoxItemsOpenRaisedUsesThePendingItemOnce) {
  Role->ChestKeyItem = W::kBoxItemMode;
  Put(W::kBoxItemMode, 12);
  Load();
  ZUB_Laba->PendingSlot = 12;
  Click(306, 343);
  Click(306, 343);
  EXPECT_TRUE(OneUseOf(TakeRequests(), W::kBoxItemMode));
  EXPECT_EQ(ZUB_Laba->PendingSlot, -1);
  Click(165, 343);  // no open button in this layout
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(TreasureBox, TheCellsAndTheLightFollowTheEdge) {
  struct TCase {
    int32_t cell, x, y;
  };
  const TCase cases[] = {{1, 0, 0},     {6, 600, 0},   {7, 600, 120}, {10, 600, 480},
                         {11, 480, 480}, {15, 0, 480}, {16, 0, 360},  {18, 0, 120}};
  for (const TCase& c : cases) {
    int32_t x = -1, y = -1;
    W::CellPoint(c.cell, x, y);
    EXPECT_EQ(x, c.x) << c.cell;
    EXPECT_EQ(y, c.y) << c.cell;
    EXPECT_EQ(W::CellAtPoint(c.x + 60, c.y + 60), c.cell);
  }
  EXPECT_EQ(W::CellAtPoint(360, 300), 0);
  Load();
  Prize(0, 1001, 1);  // the light goes round once more before stopping on cell 1
  SpinToStop();
  EXPECT_EQ(ZUB_Laba->Light.CurrentCell, 1);
}

// --- The ranking ---------------------------------------------------------------------------------

std::string Record(int32_t opened, const std::string& player, const std::string& server) {
  std::string r(TBoxRankingRecord::kBytes, '\0');
  for (size_t i = 0; i < 4; ++i) r[8 + i] = static_cast<char>(static_cast<uint32_t>(opened) >> (8 * i) & 0xFF);
  r[12] = static_cast<char>(player.size());
  r.replace(13, player.size(), player);
  r[29] = static_cast<char>(server.size());
  r.replace(30, server.size(), server);
  return r;
}

TEST_F(TreasureBox, TheRankingFillsTheTableAndKeepsTheFirstOpenCount) {
  HandleActivityMessage(Sub(120) + Le16(321) + Record(99, "alice", "east") + Record(-5, "bob", "west"));
  ASSERT_NE(ZUB_KeyKing, nullptr);
  EXPECT_TRUE(ZUB_KeyKing->Visible);
  EXPECT_EQ(ZUB_KeyKing->OpenCount, 321);
  EXPECT_EQ(Session->BoxRankingTable.Place(1).PlayerName, "alice");
  EXPECT_EQ(Session->BoxRankingTable.Place(2).BoxesOpened, -5);
  EXPECT_TRUE(Session->BoxRankingTable.Place(3).Empty());
  // A second list while open: rows refreshed, the first open count kept.
  HandleActivityMessage(Sub(120) + Le16(400) + Record(7, "carol", "north"));
  EXPECT_EQ(ZUB_KeyKing->OpenCount, 321);
  EXPECT_EQ(Session->BoxRankingTable.Place(1).PlayerName, "carol");
  EXPECT_TRUE(Session->BoxRankingTable.Place(2).Empty());
  Frame();  // the empty places draw their ranks only
  ZUB_KeyKing->Close();
  Frame();
  EXPECT_EQ(ZUB_KeyKing, nullptr);
}

TEST_F(TreasureBox, TheRankingKeeps20PlacesAndDropsAPartialRecord) {
  std::string records;
  for (int32_t i = 1; i <= 21; ++i) records += Record(i, "p" + std::to_string(i), "s");
  HandleActivityMessage(Sub(120) + Le16(1) + records + "xyz");
  EXPECT_EQ(Session->BoxRankingTable.Place(20).BoxesOpened, 20);
  EXPECT_TRUE(Session->BoxRankingTable.Place(21).Empty());
  HandleActivityMessage(Sub(120) + Le16(1) + Record(5, "q", "s").substr(0, 41));
  EXPECT_TRUE(Session->BoxRankingTable.Place(1).Empty());
}

TEST_F(TreasureBox, TheRankingScrollsFourteenRowsOverTwentyPlaces) {
  HandleActivityMessage(Sub(120) + Le16(0));
  ASSERT_NE(ZUB_KeyKing, nullptr);
  TZUB_KeyKing& k = *ZUB_KeyKing;
  EXPECT_EQ(k.ThumbTop(), TZUB_KeyKing::kThumbMin);
  k.ScrollUp();
  EXPECT_EQ(k.TopRow, 0);
  for (int i = 0; i < 10; ++i) k.ScrollDown();
  EXPECT_EQ(k.TopRow, 6);
  EXPECT_EQ(k.ThumbTop(), TZUB_KeyKing::kThumbMax);
  EXPECT_EQ(k.PlaceAt(k.Left + 100, k.Top + 80 + 5), 7);
  EXPECT_EQ(k.PlaceAt(k.Left + 100, k.Top + 80 + 21 * 13 + 5), 20);
  EXPECT_EQ(k.PlaceAt(k.Left + 10, k.Top + 85), 0);
  EXPECT_EQ(k.PlaceAt(k.Left + 100, k.Top + 80 + 21 * 14 + 5), 0);
}

TEST_F(TreasureBox, TheRankingsAndTheKeyCountsTextsRunAlongOneLine) {
  // Each text's later characters stand beside its first: a glyph's width
  // past the start there is ink (the small font 16 pixels a character, the
  // large one 24).
  HandleActivityMessage(Sub(120) + Le16(0) + Record(7, "carol", "north"));
  ASSERT_NE(ZUB_KeyKing, nullptr);
  const int32_t left = ZUB_KeyKing->Left, top = ZUB_KeyKing->Top;
  Frame();
  EXPECT_GT(LitPixels(465 + 48, top + 15, 72, 24), 0);       // "宝盒风云榜" past its first two
  EXPECT_GT(LitPixels(left + 380 + 32, top + 55, 16, 16), 0);  // "开盒数"'s third
  EXPECT_GT(LitPixels(538 + 16, top + 80, 24, 16), 0);         // "carol" past its second letter
  ZUB_KeyKing->Close();
  Frame();
  Keys(1, 1, 0);
  Load();
  Frame();
  EXPECT_GT(LitPixels(180 + 16, 435, 24, 16), 0);  // "银钥:" past its first
  EXPECT_GT(LitPixels(440 + 16, 435, 24, 16), 0);  // "金钥:" likewise
}

}  // namespace treasure_box_test
