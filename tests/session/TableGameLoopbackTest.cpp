// The game hall demo over the loopback test server: "#mahjong" seats the
// player at a mahjong table and deals a hand; the discard of seat 1, which
// the hand cannot claim, is passed at once and the server gives the turn
// and a draw back. "#chess" seats a chess game where the opponent's move
// is shown on the turned board; "#leavetable" ends the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "games/model/TROV_Mj.h"
#include "games/model/Tmek_ChessMan.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/TableGameScript.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace table_game_loopback_test {

using Script = testkit::TableGameScript;

struct TableGameLoopback : session_test::LoopbackDemo {
  void LogIn() {
    ASSERT_TRUE(LogInAtSampleArrival());
    ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && OwnMan(); }))
        << world.ErrorLog();
  }
};

TEST_F(TableGameLoopback, TheDealtHandAndThePassOfAnUnclaimableDiscard) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  Chat("#mahjong");
  ASSERT_TRUE(StepUntil([] { return MjTable() && MjTable()->TurnSeat == Script::kOwnSeat; })) << world.ErrorLog();
  const TROV_Mj& table = *MjTable();
  EXPECT_EQ(SceneCtrl->MiniGameId, 38);
  EXPECT_EQ(table.OwnSeat, Script::kOwnSeat);
  EXPECT_EQ(table.TableNumber, Script::kMahjongTable);
  EXPECT_EQ(table.DiceRolling, 0);
  ASSERT_EQ(table.Hand.size(), std::size(Script::kMahjongHand));
  EXPECT_EQ(table.Hand.front(), "11");
  EXPECT_EQ(table.Hand.back(), "34");
  EXPECT_EQ(table.DealerSeat, 1);
  EXPECT_EQ(accounts.TableGames.Passes, 1);
  EXPECT_EQ(TROV_Mj::DiscardTile(table.Discards[0].Units, table.Discards[0].Tens), Script::kFirstDiscard);
  ASSERT_TRUE(StepUntil([] { return MjTable() && MjTable()->PendingTile == Script::kOwnDraw; })) << world.ErrorLog();
  EXPECT_TRUE(MjTable()->OwnTurn);
  EXPECT_TRUE(server.Faults.empty()) << server.Faults.front();
  Chat("#leavetable");
  ASSERT_TRUE(StepUntil([] { return !SceneCtrl->MiniGameRunning; })) << world.ErrorLog();
  EXPECT_EQ(MjTable(), nullptr);
  EXPECT_NE(SceneCtrl->SceneMode, Tqo_SceneCtrl::kMiniGameMode);
}

TEST_F(TableGameLoopback, TheOpponentsChessMoveOnTheTurnedBoard) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  Chat("#chess");
  ASSERT_TRUE(StepUntil([] { return ChessTable() && ChessTable()->LastMoved == Script::kOpponentPiece; }))
      << world.ErrorLog();
  const Tmek_ChessMan& game = *ChessTable();
  EXPECT_FALSE(game.FirstPlayer);
  EXPECT_EQ(game.OwnCoins, static_cast<int32_t>(Script::kChessCoins));
  const auto& piece = game.Pieces[Script::kOpponentPiece];
  EXPECT_EQ(piece.Point, 91 - Script::kOpponentTo);
  EXPECT_EQ(piece.X, Tmek_ChessMan::PointX(91 - Script::kOpponentTo));
  EXPECT_TRUE(game.OwnTurn);
  EXPECT_EQ(SceneCtrl->TableMoveTime, Script::kChessMinutes);
  // The opponent leaves: the own side leaves the table and the game ends.
  Chat("#leavetable");
  ASSERT_TRUE(StepUntil([] { return !SceneCtrl->MiniGameRunning; })) << world.ErrorLog();
  EXPECT_EQ(ChessTable(), nullptr);
}

}  // namespace table_game_loopback_test
