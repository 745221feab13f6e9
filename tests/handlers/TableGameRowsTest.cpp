// The game hall's rows of family 184: the lobby's table list, open and join
// answers, a player leaving a running table game, Go and five-in-a-row,
// the hall games handed their messages, and the shared leave notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "games/model/HallGames.h"
#include "games/model/Tmek_ChessMan.h"
#include "games/windows/TableGameWindows.h"
#include "handlers/MiscFeatureMessages.h"
#include "scene/Tqo_SceneCtrl.h"
#include "windows/commands/CompanionWindows.h"
#include "windows/commands/Tqo_CommandForm.h"

namespace table_game_rows_test {

using Texts = std::vector<std::string>;
using command_test::kOwnId;
constexpr int32_t kOther = 7002;

std::string Le16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
std::string Le32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return Le16(static_cast<int>(u & 0xFFFF)) + Le16(static_cast<int>(u >> 16));
}
std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}
std::string Sub(int sub, const std::string& rest = {}) { return B({sub}) + rest; }

class TableGameRows : public command_test::CommandWorld {
 protected:
  TableGameRows() { TakeNotices(); }
  ~TableGameRows() override {
    if (SceneCtrl) SceneCtrl->EndMiniGame();
    FreeGlobal(&Dru_Casino);
    FreeGlobal(&Dru_CasinoMenu);
  }
  void StartTable(int32_t game) {
    SceneCtrl->TableNumber = 6;
    SceneCtrl->TablePlayerIds = {kOther, kOwnId};
    SceneCtrl->StartMiniGame(game);
    TakeRequests();
  }
};

TEST_F(TableGameRows, TheTableListMakesTheLobbyOnceWithTheChosenKind) {
  ASSERT_NE(CommandForm, nullptr);
  CommandForm->PendingChoice = 4;
  OnMiscFeatures(Sub(32, "ab"));
  ASSERT_NE(Dru_Casino, nullptr);
  TDru_Casino* lobby = Dru_Casino;
  EXPECT_EQ(lobby->GameKind, 4);
  EXPECT_EQ(CommandForm->PendingChoice, 0);
  OnMiscFeatures(Sub(32, "abc"));
  EXPECT_EQ(Dru_Casino, lobby);
  EXPECT_EQ(lobby->LastCall(), "SetTables 3");
}

TEST_F(TableGameRows, OpenAndJoinAnswers) {
  // Without a lobby only the notices show.
  OnMiscFeatures(Sub(36, B({0})));
  EXPECT_EQ(TakeNotices(), Texts{"加入失败"});
  EXPECT_EQ(Dru_Casino, nullptr);

  OnMiscFeatures(Sub(32));
  Dru_Casino->RequestAllowed = 0;
  Dru_Casino->OwnTableNumber = 9;
  OnMiscFeatures(Sub(36, B({2})));
  EXPECT_EQ(Dru_Casino->OwnSeat, 2);
  EXPECT_EQ(Dru_Casino->FreeSeat, 0);
  EXPECT_EQ(Dru_Casino->RequestAllowed, 0);
  OnMiscFeatures(Sub(36, B({0})));
  EXPECT_EQ(Dru_Casino->RequestAllowed, 1);
  EXPECT_EQ(Dru_Casino->OwnTableNumber, 0);

  Dru_Casino->RequestAllowed = 0;
  OnMiscFeatures(Sub(35, B({0})));
  EXPECT_EQ(Dru_Casino->RequestAllowed, 1);
  OnMiscFeatures(Sub(35, B({1}) + "xy"));
  EXPECT_EQ(Dru_Casino->LastCall(), "OnTableOpened 2");
  Dru_Casino->RequestAllowed = 0;
  OnMiscFeatures(Sub(33, B({0, 0}) + Le32(kOwnId) + B({0})));
  EXPECT_EQ(Dru_Casino->RequestAllowed, 1);
  EXPECT_EQ(TakeNotices(), (Texts{"加入成功", "加入失败", "开桌失败", "此桌已经有人开局"}));
  EXPECT_EQ(Dru_CasinoMenu, nullptr);
}

TEST_F(TableGameRows, ATakenTableOpensTheMenuOnlyForTheOwnId) {
  OnMiscFeatures(Sub(33, B({0, 0}) + Le32(kOther) + B({1})));
  EXPECT_EQ(Dru_CasinoMenu, nullptr);
  EXPECT_TRUE(TakeNotices().empty());
  OnMiscFeatures(Sub(33, B({0, 0}) + Le32(kOwnId) + B({1})));
  ASSERT_NE(Dru_CasinoMenu, nullptr);
  EXPECT_EQ(Dru_CasinoMenu->Kind, 2);
  EXPECT_EQ(Dru_CasinoMenu->LastCall(), "Open 2");
}

TEST_F(TableGameRows, LobbyRowsNeedTheLobby) {
  OnMiscFeatures(Sub(37, "a"));
  OnMiscFeatures(Sub(40, "a"));
  EXPECT_EQ(Dru_Casino, nullptr);
  OnMiscFeatures(Sub(32));
  for (int sub : {37, 39, 40, 41, 42}) {
    OnMiscFeatures(Sub(sub, "abcd"));
    EXPECT_EQ(Dru_Casino->LastData, "abcd");
  }
  EXPECT_EQ(Dru_Casino->LastCall(), "HandleMessage42 4");
}

TEST_F(TableGameRows, AnotherSeatedPlayerLeavingEndsTheGameButNotTheOwnIdOrTheCardGame) {
  const std::string byOther = Sub(38, B({2, 6}) + Le32(kOther) + "t");
  const std::string byOwn = Sub(38, B({2, 6}) + Le32(kOwnId) + "t");
  // Outside the mini-game scene only the lobby hears it.
  OnMiscFeatures(Sub(32));
  SceneCtrl->TablePlayerIds = {kOther, kOwnId};
  OnMiscFeatures(byOther);
  EXPECT_EQ(Dru_Casino->LastCall(), "OnPlayerLeft 7");
  EXPECT_TRUE(TakeNotices().empty());

  StartTable(56);
  OnMiscFeatures(byOther);
  EXPECT_TRUE(SceneCtrl->MiniGameRunning);
  SceneCtrl->EndMiniGame();

  StartTable(37);
  OnMiscFeatures(byOwn);
  EXPECT_TRUE(SceneCtrl->MiniGameRunning);
  OnMiscFeatures(Sub(38, B({2, 6}) + Le32(9999) + "t"));  // not seated here
  EXPECT_TRUE(SceneCtrl->MiniGameRunning);
  OnMiscFeatures(byOther);
  EXPECT_FALSE(SceneCtrl->MiniGameRunning);
  EXPECT_EQ(ChessTable(), nullptr);
  EXPECT_EQ(TakeNotices(), Texts{"对方已离开此局"});
}

TEST_F(TableGameRows, GoFollowsStonesCapturesPassesAndItsMark) {
  EXPECT_NO_THROW(OnMiscFeatures(Sub(101, B({1, 1, 3, 3}) + Le16(5))));  // no game: nothing
  StartTable(36);
  TN_GoGame& go = *GoGame();
  OnMiscFeatures(Sub(100, B({1}) + Le32(10) + Le32(20)));
  EXPECT_EQ(go.GameScores[1], 20);
  OnMiscFeatures(Sub(101, B({1, 1, 3, 4}) + Le16(12)));
  OnMiscFeatures(Sub(101, B({2, 2, 3, 5}) + Le16(7)));
  EXPECT_EQ(go.Board[3][4], 1);
  EXPECT_EQ(go.UsedSeconds[1], 7);
  OnMiscFeatures(Sub(102, B({3, 4, 9, 9})));
  EXPECT_EQ(go.Board[3][4], 0);
  EXPECT_EQ(go.Captures[1], 1);
  OnMiscFeatures(Sub(103, B({1})));  // the other seat (the own seat is 2)
  EXPECT_EQ(TakeNotices(), Texts{"对方放弃这一手"});
  OnMiscFeatures(Sub(103, B({2})));
  EXPECT_TRUE(TakeNotices().empty());
  OnMiscFeatures(Sub(106, B({18, 2})));
  EXPECT_EQ(go.MarkRow, 18);
  OnMiscFeatures(Sub(106, B({19, 2})));
  OnMiscFeatures(Sub(106, B({2, 19})));
  EXPECT_EQ(go.MarkRow, 18);
  EXPECT_EQ(go.MarkColumn, 2);
  OnMiscFeatures(Sub(104, "r"));
  OnMiscFeatures(Sub(105));
  EXPECT_EQ(go.Requests, Texts{"r"});
  EXPECT_TRUE(go.GameOver);
}

TEST_F(TableGameRows, FiveInARowShowsItsWinnerLater) {
  StartTable(39);
  TN_GoBang& game = *GoBangGame();
  OnMiscFeatures(Sub(111, B({2, 2, 7, 8}) + Le16(3)));
  EXPECT_EQ(game.Board[7][8], 2);
  OnMiscFeatures(Sub(112, B({2})));
  EXPECT_EQ(game.WinnerSeat, 1);
  EXPECT_EQ(game.WinnerShowTime, GameClockMs() + 3000);
  EXPECT_THROW(OnMiscFeatures(Sub(112, B({0}))), TProtocolError);  // seat byte 0 ends the message
  EXPECT_EQ(game.WinnerSeat, 1);
}

TEST_F(TableGameRows, TheHallGamesTakeTheirMessages) {
  StartTable(55);
  OnMiscFeatures(Sub(186, std::string(30, 'x')));
  OnMiscFeatures(Sub(187));
  OnMiscFeatures(Sub(194, B({11})));
  EXPECT_EQ(HallMahjong()->Calls, (Texts{"SetTable 30", "StartWash 0", "HandleMessage194 1"}));
  OnMiscFeatures(Sub(202, B({3})));  // no card game: nothing
  SceneCtrl->EndMiniGame();
  StartTable(56);
  OnMiscFeatures(Sub(204, Le32(kOther) + B({1, 2})));
  EXPECT_EQ(CardGame()->Calls, Texts{"ShowPlay 6"});
}

TEST_F(TableGameRows, ALeaveNamesThePlayerAndLeavesABoardTable) {
  AddMan(kOther, 5, 5, "李四");
  StartTable(36);
  OnMiscFeatures(Sub(198, B({3}) + Le32(kOther) + B({2})));  // kind 3: nothing
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(SceneCtrl->MiniGameRunning);
  OnMiscFeatures(Sub(198, B({1}) + Le32(kOther) + B({1})));
  EXPECT_EQ(TakeNotices(), Texts{"李四筹码不足，无法进行游戏..."});
  const Texts sent = TakeRequests();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0], Request("[98 BE] + uint8 6 + uint8 3"));
  EXPECT_EQ(sent[1], Request("[98 16 05 00]"));
  EXPECT_FALSE(SceneCtrl->MiniGameRunning);
  EXPECT_EQ(GoGame(), nullptr);

  // The hall games only tell.
  StartTable(56);
  OnMiscFeatures(Sub(198, B({6}) + Le32(kOther) + B({2})));
  EXPECT_EQ(TakeNotices(), Texts{"李四离开游戏"});
  EXPECT_TRUE(SceneCtrl->MiniGameRunning);
  EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace table_game_rows_test

namespace table_game_rows_test {

// Every game-hall row, with and without its game, given cut and odd
// bodies: a malformed message ends in a protocol error or changes nothing,
// never reads past its end.
TEST_F(TableGameRows, EveryRowSurvivesCutAndOddBodies) {
  std::vector<int> subs{32, 33, 35, 36, 37, 38, 39, 40, 41, 42};
  for (int s = 51; s <= 65; ++s) subs.push_back(s);
  for (int s = 70; s <= 78; ++s) subs.push_back(s);
  for (int s = 100; s <= 114; ++s) subs.push_back(s);
  for (int s = 186; s <= 206; ++s) subs.push_back(s);
  const auto feed = [&] {
    for (int sub : subs)
      for (int fill : {0x00, 0x01, 0x05, 0x5B, 0xFF})
        for (size_t n = 0; n <= 30; n += 3) {
          // 62 with 2 or 3 would end the game under test.
          if (sub == 62) fill = 1;
          try {
            OnMiscFeatures(Sub(sub, std::string(n, static_cast<char>(fill))));
          } catch (const TProtocolError&) {
          }
        }
  };
  feed();
  for (int game : {36, 37, 38, 39, 55, 56}) {
    SceneCtrl->TablePlayerIds = {kOther, kOwnId, 7003, 7004};
    SceneCtrl->StartMiniGame(game);
    subs.erase(std::remove(subs.begin(), subs.end(), 39), subs.end());  // no new game start
    feed();
    SceneCtrl->EndMiniGame();
  }
  SUCCEED();
}

}  // namespace table_game_rows_test
