// The Chinese chess rows of family 184: moves on the turned board,
// captures, the marks of the last-moved piece, the end messages, the
// clocks and a new game's coins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "games/model/Tmek_ChessMan.h"
#include "handlers/MiscFeatureMessages.h"
#include "scene/Tqo_SceneCtrl.h"

namespace chess_messages_test {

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

class ChessMessages : public command_test::CommandWorld {
 protected:
  // The own character sits on seat `ownSeat` (1 or 2) and the first
  // player is `first`.
  void Sit(int ownSeat, int32_t first) {
    SceneCtrl->TableNumber = 4;
    SceneCtrl->TableMoveTime = 10;
    SceneCtrl->TablePlayerIds = ownSeat == 1 ? std::vector<int32_t>{kOwnId, kOther} : std::vector<int32_t>{kOther, kOwnId};
    SceneCtrl->StartMiniGame(37);
    OnMiscFeatures(Sub(76, Le32(first) + Le32(200) + Le32(100)));
  }
  ~ChessMessages() override {
    if (SceneCtrl) SceneCtrl->EndMiniGame();
  }
  Tmek_ChessMan& G() { return *ChessTable(); }
};

TEST_F(ChessMessages, ANewGameGivesTheOwnSeatsCoinsFirst) {
  Sit(2, kOther);
  EXPECT_FALSE(G().FirstPlayer);
  EXPECT_EQ(G().OwnCoins, 200);
  EXPECT_EQ(G().OtherCoins, 100);
  EXPECT_EQ(G().LastMoved, 1);
}

TEST_F(ChessMessages, TheSecondPlayerSeesTheBoardTurned) {
  Sit(2, kOther);
  G().Points[90] = {20, 2};
  OnMiscFeatures(Sub(70, B({20, 1, 10})));
  EXPECT_EQ(G().Points[90].Piece, 0);
  EXPECT_EQ(G().Points[81].Piece, 20);
  EXPECT_EQ(G().Pieces[20].Point, 81);
  // Point 81: row 8, column 8.
  EXPECT_EQ(G().Pieces[20].X, 650);
  EXPECT_EQ(G().Pieces[20].Y, 387);
  EXPECT_EQ(G().Pieces[20].Right, 693);
  EXPECT_EQ(G().Pieces[20].Bottom, 434);
  EXPECT_TRUE(G().OwnTurn);
}

TEST_F(ChessMessages, TheFirstMoveTakesPieceOnesMarkAndAMoveWithoutFourthByteCapturesNothing) {
  Sit(1, kOwnId);
  G().Pieces[1].Marked = true;
  G().Pieces[25].Point = 40;
  OnMiscFeatures(Sub(70, B({5, 31, 40})));
  EXPECT_FALSE(G().Pieces[1].Marked);
  EXPECT_TRUE(G().Pieces[5].Marked);
  EXPECT_EQ(G().LastMoved, 5);
  EXPECT_FALSE(G().Pieces[25].Taken);
  OnMiscFeatures(Sub(70, B({6, 32, 41, 25})));
  EXPECT_FALSE(G().Pieces[5].Marked);
  EXPECT_TRUE(G().Pieces[25].Taken);
  EXPECT_EQ(G().Pieces[25].X, -100);
  EXPECT_EQ(G().Pieces[25].Point, 0);
}

TEST_F(ChessMessages, PointsAndPiecesOutsideTheirRangesEndTheMessage) {
  Sit(1, kOwnId);
  for (const std::string& bad : {Sub(70, B({33, 1, 2})), Sub(70, B({5, 0, 2})), Sub(70, B({5, 1, 91}))}) {
    EXPECT_THROW(OnMiscFeatures(bad), TProtocolError);
    EXPECT_EQ(G().LastMoved, 1);
  }
}

TEST_F(ChessMessages, EndMessagesGoToThePlayerConcerned) {
  Sit(1, kOwnId);
  const struct Case {
    int32_t player;
    int kind;
    int flag;
  } cases[] = {{kOther, 3, 6}, {kOwnId, 1, 0}, {kOwnId, 4, 3}, {kOther, 2, 5}};
  for (const Case& c : cases) {
    G().NextGamePrompt = true;
    G().AnswerFlags[0] = true;
    OnMiscFeatures(Sub(74, Le32(c.player) + B({c.kind})));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(G().EndFlags[i], i == c.flag) << c.kind;
    EXPECT_EQ(G().NextGamePrompt, c.kind != 2);
    EXPECT_FALSE(G().AnswerFlags[0]);
    EXPECT_TRUE(G().GameOver);
  }
  EXPECT_STREQ(Tmek_ChessMan::EndMessage(6), "对方已认输 这盘棋你赢了喔!");
}

TEST_F(ChessMessages, TheClockBasesComeFromTheGameClockAndTheUsedSeconds) {
  Sit(2, kOther);
  clock_->Advance(100000);
  const uint32_t now = GameClockMs();
  G().OwnTurn = false;
  OnMiscFeatures(Sub(75, Le16(30) + B({4}) + Le16(75) + B({3})));
  EXPECT_EQ(G().OpponentClockBase, now - 30000);
  EXPECT_EQ(G().OwnClockBase, now - 75000);
  EXPECT_EQ(G().OwnMoves, 3);
  EXPECT_EQ(G().OpponentMoves, 4);
  // The own clock stands while the opponent is to move: 10 minutes less 75 s.
  EXPECT_EQ(G().FrozenClockText, "8分45秒");
}

TEST_F(ChessMessages, DrawOffersAnswersPromptsAndCheck) {
  Sit(1, kOwnId);
  OnMiscFeatures(Sub(72));
  EXPECT_TRUE(G().DrawOffer);
  clock_->Advance(500);
  OnMiscFeatures(Sub(73, B({3})));
  EXPECT_FALSE(G().AnswerFlags[0] || G().AnswerFlags[1]);
  EXPECT_EQ(G().AnswerTime, GameClockMs());
  OnMiscFeatures(Sub(73, B({2})));
  EXPECT_TRUE(G().AnswerFlags[1]);
  OnMiscFeatures(Sub(71));
  OnMiscFeatures(Sub(77));
  OnMiscFeatures(Sub(78));
  EXPECT_TRUE(G().LostBanner && G().NextGamePrompt && G().Check);
}

}  // namespace chess_messages_test
