// The poke board and the treasure-box opening picture: the board message
// and its short form, the broadcasts and results with their notices, the
// poke through the hidden window's question, every close sending the leave
// request; the picture's one request after 2.4 s of game clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "handlers/MessageRoutines.h"
#include "support/ScreenInput.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/rewards/TRov_HappyPoke.h"
#include "windows/rewards/TRov_ShowBmp.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"

namespace poke_board_test {

using W = TRov_HappyPoke;

std::string Le16(uint32_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; }
std::string Le32(uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }

constexpr uint32_t kBoard = 0x80000007u;  // the top bit set: echoed as it came
constexpr uint16_t kWord = 0x1234;

class PokeBoard : public command_test::CommandWorld {
 protected:
  // Board message 101 with cell (3, 4) already poked.
  static std::string BoardMessage(uint32_t id = kBoard) {
    std::string cells(100, '\0');
    cells[(3 - 1) * 10 + (4 - 1)] = 1;
    return std::string(1, static_cast<char>(101)) + Le16(kWord) + Le32(id) + cells;
  }
  static std::string Taken(uint32_t id, uint8_t c, uint8_t r, uint8_t b, uint8_t cons, uint8_t jack) {
    return std::string(1, static_cast<char>(102)) + Le16(0) + Le32(id) +
           std::string{static_cast<char>(c), static_cast<char>(r), static_cast<char>(b), static_cast<char>(cons),
                       static_cast<char>(jack)};
  }
  static std::string Result(uint32_t id, uint8_t c, uint8_t r, uint8_t result, uint16_t item, uint8_t count) {
    return std::string(1, static_cast<char>(103)) + Le16(0) + Le32(id) +
           std::string{static_cast<char>(c), static_cast<char>(r), static_cast<char>(result)} + Le16(item) +
           std::string(1, static_cast<char>(count));
  }
  // A click on cell (c, r), whose corner lies at (65 c + 75, 40 r + 56) on
  // the screen.
  void ClickCell(int32_t c, int32_t r) {
    ASSERT_NE(Rov_HappyPoke, nullptr);
    testing_support::ClickAt(65 * c + 75 + 5, 40 * r + 56 + 5);
  }
  std::string Poke(uint8_t c, uint8_t r) {
    return Request("[31 46] + uint16 4660 + int32 " + std::to_string(static_cast<int32_t>(kBoard)) + " + uint8 " +
                   std::to_string(c) + " + uint8 " + std::to_string(r));
  }
  void TearDown() override {
    if (Rov_HappyPoke) FreeGlobal(&Rov_HappyPoke);
    if (Rov_ShowBmp) FreeGlobal(&Rov_ShowBmp);
  }
};

TEST_F(PokeBoard, TheBoardMessageOpensTheWindowWithItsCellsColumnByColumn) {
  HandleActivityMessage(BoardMessage());
  ASSERT_NE(Rov_HappyPoke, nullptr);
  EXPECT_TRUE(Rov_HappyPoke->Visible);
  EXPECT_TRUE(Rov_HappyPoke->CellPoked(3, 4));
  EXPECT_FALSE(Rov_HappyPoke->CellPoked(4, 3));
  EXPECT_EQ(Rov_HappyPoke->BoardId, kBoard);
  EXPECT_EQ(Rov_HappyPoke->BoardWord, kWord);
  EXPECT_EQ(Rov_HappyPoke->JackpotsLeft, 5);
  EXPECT_EQ(Rov_HappyPoke->ConsolationsLeft, 55);
  EXPECT_FALSE(Rov_HappyPoke->CellPoked(0, 1));
  EXPECT_FALSE(Rov_HappyPoke->CellPoked(11, 1));
}

TEST_F(PokeBoard, AShortBoardChangesNothing) {
  const std::string whole = BoardMessage();
  HandleActivityMessage(whole.substr(0, whole.size() - 1));
  EXPECT_EQ(Rov_HappyPoke, nullptr);
  HandleActivityMessage(BoardMessage());
  HandleActivityMessage(BoardMessage(kBoard + 1).substr(0, 50));
  EXPECT_EQ(Rov_HappyPoke->BoardId, kBoard);
}

TEST_F(PokeBoard, ABoardLoadedIntoAnOpenWindowKeepsTheCountsUntilTheNextBroadcast) {
  HandleActivityMessage(BoardMessage());
  HandleActivityMessage(Taken(kBoard, 0, 0, 30, 50, 4));
  HandleActivityMessage(BoardMessage());
  EXPECT_EQ(Rov_HappyPoke->ConsolationsLeft, 50);
  EXPECT_EQ(Rov_HappyPoke->JackpotsLeft, 4);
  EXPECT_EQ(Rov_HappyPoke->BlanksLeft, 30);
}

TEST_F(PokeBoard, BroadcastsMarkOnlyCellsOfTheirBoardOnTheBoard) {
  HandleActivityMessage(BoardMessage());
  struct TCase {
    uint32_t id;
    uint8_t c, r;
    bool marks;
  } cases[] = {{kBoard, 5, 6, true}, {kBoard + 1, 7, 7, false}, {kBoard, 11, 2, false}, {kBoard, 2, 0, false}};
  for (const TCase& k : cases) {
    HandleActivityMessage(Taken(k.id, k.c, k.r, 1, 2, 3));
    EXPECT_EQ(Rov_HappyPoke->CellPoked(k.c, k.r), k.marks) << int(k.c) << "," << int(k.r);
  }
  // A broadcast of another board does not take its counts either.
  HandleActivityMessage(Taken(kBoard + 1, 0, 0, 9, 9, 9));
  EXPECT_EQ(Rov_HappyPoke->JackpotsLeft, 3);
}

TEST_F(PokeBoard, APokeAsksWithTheWindowHiddenAndOkSendsTheCell) {
  HandleActivityMessage(BoardMessage());
  TakeRequests();
  ClickCell(3, 4);  // poked already: nothing
  EXPECT_TRUE(Rov_HappyPoke->Visible);
  ClickCell(6, 2);
  EXPECT_FALSE(Rov_HappyPoke->Visible);
  EXPECT_EQ(Rov_HappyPoke->ChosenColumn, 6);
  EXPECT_EQ(Rov_HappyPoke->ChosenRow, 2);
  Rov_HappyPoke->PokeAnswer(true);
  EXPECT_TRUE(Rov_HappyPoke->Visible);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Poke(6, 2)});
  EXPECT_EQ(Rov_HappyPoke->Ready, 0);
  // Waiting for the result: another click does nothing.
  ClickCell(7, 2);
  EXPECT_TRUE(Rov_HappyPoke->Visible);
  EXPECT_FALSE(Rov_HappyPoke->CellPoked(6, 2));
}

TEST_F(PokeBoard, AfterCancelTheSameCellCanBeChosenAgain) {
  HandleActivityMessage(BoardMessage());
  TakeRequests();
  ClickCell(6, 2);
  Rov_HappyPoke->PokeAnswer(false);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Rov_HappyPoke->Ready, 1);
  ClickCell(6, 2);
  EXPECT_FALSE(Rov_HappyPoke->Visible);
  Rov_HappyPoke->PokeAnswer(true);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Poke(6, 2)});
}

TEST_F(PokeBoard, ResultsShowTheirNoticesAndMarkTheirCell) {
  struct TCase {
    uint8_t result;
    uint16_t item;
    std::vector<std::string> notices;
    bool marks;
  } cases[] = {
      {2, 0, {"铭谢惠顾.."}, true},
      {3, 0, {"安慰奖.."}, true},
      {4, 0, {"头奖.."}, true},
      {5, 0, {"点数不足"}, false},
      {7, 0, {}, false},
  };
  for (const TCase& k : cases) {
    HandleActivityMessage(BoardMessage());
    Rov_HappyPoke->Ready = 0;
    TakeNotices();
    HandleActivityMessage(Result(kBoard, 8, 9, k.result, k.item, 1));
    ASSERT_NE(Rov_HappyPoke, nullptr);
    EXPECT_EQ(TakeNotices(), k.notices) << int(k.result);
    EXPECT_EQ(Rov_HappyPoke->CellPoked(8, 9), k.marks) << int(k.result);
    EXPECT_EQ(Rov_HappyPoke->Ready, 1);
    FreeGlobal(&Rov_HappyPoke);
  }
}

TEST_F(PokeBoard, APrizeAddsItsNoticeAfterTheClassNotice) {
  HandleActivityMessage(BoardMessage());
  TakeNotices();
  HandleActivityMessage(Result(kBoard, 1, 1, 3, 30700, 2));
  const std::vector<std::string> n = TakeNotices();
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(n[0], "安慰奖..");
  EXPECT_EQ(n[1].rfind("获得 ", 0), 0u);
  EXPECT_EQ(n[1].substr(n[1].size() - 2), "*2");
}

TEST_F(PokeBoard, AResultCellOffTheBoardMarksNothing) {
  HandleActivityMessage(BoardMessage());
  HandleActivityMessage(Result(kBoard, 0, 12, 4, 0, 0));
  for (int c = 1; c <= 10; ++c)
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(Rov_HappyPoke->CellPoked(c, r), c == 3 && r == 4);
}

TEST_F(PokeBoard, AResultForAnotherBoardClosesTheWindowAndLeaves) {
  HandleActivityMessage(BoardMessage());
  TakeRequests();
  HandleActivityMessage(Result(kBoard + 1, 1, 1, 2, 0, 0));
  Frame();
  EXPECT_EQ(Rov_HappyPoke, nullptr);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 47]")});
}

TEST_F(PokeBoard, TheCloseMessageClosesAnOpenBoardOnly) {
  HandleActivityMessage(std::string(1, static_cast<char>(104)));
  EXPECT_TRUE(TakeRequests().empty());
  HandleActivityMessage(BoardMessage());
  TakeRequests();
  HandleActivityMessage(std::string(1, static_cast<char>(104)));
  Frame();
  EXPECT_EQ(Rov_HappyPoke, nullptr);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 47]")});
}

TEST_F(PokeBoard, BroadcastsAndResultsWithoutTheWindowChangeNothing) {
  HandleActivityMessage(Taken(kBoard, 1, 1, 1, 1, 1));
  HandleActivityMessage(Result(kBoard, 1, 1, 2, 30700, 1));
  EXPECT_EQ(Rov_HappyPoke, nullptr);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PokeBoard, OpeningPictureSendsOneRequestAfterItsDeadline) {
  struct TCase {
    int32_t mode;
    const char* request;
  } cases[] = {{0, "[31 7F]"}, {1, "[31 99]"}, {2, "[31 83]"}, {3, "[31 B1]"}};
  for (const TCase& k : cases) {
    CreateGlobalWindow(Rov_ShowBmp, "Rov_ShowBmp", false);
    if (MenuHandler) MenuHandler->AddWindow(Rov_ShowBmp);
    Rov_ShowBmp->Show(k.mode);
    TakeRequests();
    Frame();
    Wait(1500);
    Frame();
    Wait(900);  // 2400 ms: not yet past
    Frame();
    EXPECT_TRUE(TakeRequests().empty()) << k.mode;
    ASSERT_NE(Rov_ShowBmp, nullptr);
    Wait(1);
    Frame();
    Frame();
    EXPECT_EQ(Rov_ShowBmp, nullptr) << k.mode;
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request(k.request)}) << k.mode;
  }
}

TEST_F(PokeBoard, OpeningPictureTakesANewModeButKeepsItsDeadline) {
  CreateGlobalWindow(Rov_ShowBmp, "Rov_ShowBmp", false);
  if (MenuHandler) MenuHandler->AddWindow(Rov_ShowBmp);
  Rov_ShowBmp->Show(0);
  Wait(2000);
  Rov_ShowBmp->Show(3);
  Wait(401);
  Frame();
  Frame();
  EXPECT_EQ(Rov_ShowBmp, nullptr);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 B1]")});
  EXPECT_TRUE(TRov_ShowBmp::RequestOfMode(4).empty());
}

}  // namespace poke_board_test
