// The mahjong table's rows of family 184: the deal, draws and discards with
// their commands back to the server, melds taking their discard back, the
// hand result, and the limits of the discard table and the work buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/ProtocolError.h"
#include "games/model/TROV_Mj.h"
#include "handlers/MiscFeatureMessages.h"
#include "scene/Tqo_SceneCtrl.h"

namespace mahjong_table_test {

using Texts = std::vector<std::string>;
using command_test::kOwnId;

std::string Le32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF), static_cast<char>((u >> 16) & 0xFF),
          static_cast<char>(u >> 24)};
}
std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}
std::string Sub(int sub, const std::string& rest = {}) { return B({sub}) + rest; }

constexpr int32_t kFirst = 7001, kThird = 7003, kFourth = 7004;

class MahjongTable : public command_test::CommandWorld {
 protected:
  MahjongTable() {
    SceneCtrl->TableNumber = 3;
    SceneCtrl->TableMoveTime = 15;
    SceneCtrl->TablePlayerIds = {kFirst, kOwnId, kThird, kFourth};  // own seat 2
    SceneCtrl->StartMiniGame(38);
    TakeRequests();
    TakeNotices();
  }
  ~MahjongTable() override {
    if (SceneCtrl) SceneCtrl->EndMiniGame();
  }
  TROV_Mj& T() { return *MjTable(); }
  static void Send(const std::string& message) { OnMiscFeatures(message); }
  static std::string Deal(int32_t dealer, const std::vector<int>& tiles, int32_t score = 60000) {
    std::string s = Le32(dealer) + B({1}) + Le32(0);
    for (int i = 0; i < 4; ++i) s += Le32(score);
    for (int t : tiles) s += static_cast<char>(t);
    return Sub(52, s);
  }
};

TEST_F(MahjongTable, TheOwnSeatComesFromTheSeatListAndSeatsTurnIntoLocalPositions) {
  ASSERT_NE(MjTable(), nullptr);
  EXPECT_EQ(T().OwnSeat, 2);
  EXPECT_EQ(T().TableNumber, 3);
  EXPECT_EQ(T().LocalPosition(2), 1);
  EXPECT_EQ(T().LocalPosition(3), 2);
  EXPECT_EQ(T().LocalPosition(1), 4);
}

TEST_F(MahjongTable, TheDiceStopAndTheDealSortsTheHand) {
  Send(Sub(51, B({3, 5, 6})));
  EXPECT_EQ(T().DiceRolling, 0);
  EXPECT_EQ(T().DiceValues[1], 5);
  Send(Deal(kThird, {29, 11, 45, 11, 31}, 59990));
  EXPECT_EQ(T().Hand, (Texts{"11", "11", "29", "31", "45"}));
  EXPECT_EQ(T().TurnSeat, 3);
  EXPECT_EQ(T().DealerSeat, 3);
  EXPECT_EQ(T().Scores[0], -10);
  EXPECT_EQ(T().EvaluationCount, 0);  // not the own deal
  EXPECT_EQ(T().ShowScoresCount, 1);
}

TEST_F(MahjongTable, ADealerNotInTheSeatListSetsTurnSeatFiveAndKeepsTheDealerSeat) {
  T().DealerSeat = 4;
  Send(Deal(9999, {11}));
  EXPECT_EQ(T().TurnSeat, 5);
  EXPECT_EQ(T().DealerSeat, 4);
}

TEST_F(MahjongTable, TheOwnDealEvaluatesModeOneAndTheReadyFlagResetsTheTable) {
  T().Ready = true;
  T().HandFinished = 2;
  T().Hand = {"19"};
  Send(Deal(kOwnId, {12}));
  EXPECT_FALSE(T().Ready);
  EXPECT_EQ(T().HandFinished, 0);
  EXPECT_EQ(T().Hand, Texts{"12"});
  EXPECT_EQ(T().LastEvaluationMode, 1);
}

TEST_F(MahjongTable, ThirtyOneDealtTilesKeepThirty) {
  Send(Deal(kFirst, std::vector<int>(31, 15)));
  EXPECT_EQ(T().Hand.size(), 30u);
}

TEST_F(MahjongTable, ADiscardOfAnotherSeatWithoutAClaimIsPassedAtOnce) {
  Send(Sub(59, B({1, 3, 17})));
  EXPECT_EQ(TakeRequests(), Texts{Request("[98 34 03] + uint8 3 + uint8 2")});
  EXPECT_TRUE(T().ClaimOpen);
  EXPECT_EQ(T().LatestDiscard, 17);
  EXPECT_EQ(T().LastEvaluationMode, 2);
  // A pung the hand offers waits for the player.
  T().Marks.Pung = 1;
  Send(Sub(59, B({1, 4, 17})));
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(MahjongTable, TheOwnDiscardTakesThePendingTileIntoTheHand) {
  T().Hand = {"11", "12"};
  T().PendingTile = 19;
  Send(Sub(59, B({1, 2, 12})));
  EXPECT_EQ(T().Hand, (Texts{"11", "19"}));
  EXPECT_EQ(T().PendingTile, 0);
  EXPECT_TRUE(T().OwnTurn);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(MahjongTable, SeventyOneDiscardsRecordSeventy) {
  T().Marks.Win = 1;  // no pass requests
  for (int i = 0; i < 70; ++i) Send(Sub(59, B({1, 3, 11 + i % 9})));
  Send(Sub(59, B({1, 3, 29})));
  EXPECT_EQ(TROV_Mj::DiscardTile(T().Discards[69].Units, T().Discards[69].Tens), 11 + 69 % 9);
  for (const auto& d : T().Discards) EXPECT_NE(TROV_Mj::DiscardTile(d.Units, d.Tens), 29);
}

TEST_F(MahjongTable, AnOwnFlowerDrawIsReportedAndLeavesThePendingTile) {
  T().PendingTile = 13;
  Send(Sub(58, B({1, 2, 45})));
  EXPECT_EQ(TakeRequests(), Texts{Request("[98 2B 03] + uint8 3 + uint8 2 + uint8 45")});
  EXPECT_EQ(T().PendingTile, 13);
  Send(Sub(58, B({1, 2, 16})));
  EXPECT_EQ(T().PendingTile, 16);
  EXPECT_EQ(TakeNotices(), (Texts{"已摸牌", "已摸牌"}));
  Send(Sub(58, B({1, 4, 17})));  // another seat draws
  EXPECT_EQ(T().PendingTile, 0);
  EXPECT_EQ(T().DrawCount, 3);
}

TEST_F(MahjongTable, AConcealedKongOfThePendingTileRemovesThreeAndClearsIt) {
  T().Hand = {"11", "14", "14", "14", "18"};
  T().PendingTile = 14;
  Send(Sub(56, B({1, 2, 14, 22})));
  EXPECT_EQ(T().Hand, (Texts{"11", "18", "22"}));
  EXPECT_EQ(T().PendingTile, 0);
  EXPECT_EQ(T().ConcealedKongs[0], Texts{"14"});
  EXPECT_EQ(T().Melds[0].Kind, 5);
}

TEST_F(MahjongTable, KongAndPungTakeBackTheLatestDiscardOfTheTile) {
  T().Marks.Win = 1;
  for (int tile : {15, 21, 15, 23}) Send(Sub(59, B({1, 3, tile})));
  Send(Sub(57, B({1, 4, 15})));  // another seat pungs
  EXPECT_EQ(T().Discards[0].Units, 5);  // the older 15 stays
  EXPECT_EQ(T().Discards[2].Units, 0);
  EXPECT_EQ(T().LastTile, 21);
  EXPECT_EQ(T().Exposed[2], (Texts{"15", "15", "15"}));
  EXPECT_EQ(T().PungCount, 1);
  T().Hand = {"23", "23", "23", "28"};
  Send(Sub(55, B({1, 2, 23, 37})));  // the own exposed kong
  EXPECT_EQ(T().Discards[3].Units, 0);
  EXPECT_EQ(T().Exposed[0], (Texts{"23", "51", "23"}));
  EXPECT_EQ(T().Hand, (Texts{"28", "37"}));
  EXPECT_EQ(T().ArrowState, 2);
  // A first field other than 1 does nothing.
  Send(Sub(57, B({0, 4, 15})));
  EXPECT_EQ(T().PungCount, 1);
}

TEST_F(MahjongTable, AChowOfAnotherSeatShowsItsTilesInOrder) {
  T().Marks.Win = 1;
  Send(Sub(59, B({1, 2, 14})));
  Send(Sub(60, B({1, 3, 14, 13, 15})));
  EXPECT_EQ(T().Exposed[1], (Texts{"13", "14", "15"}));
  EXPECT_EQ(T().Discards[0].Units, 0);
  EXPECT_EQ(T().ArrowState, 0);
}

TEST_F(MahjongTable, ADrawnGameShowsItsNoticeAndRevealsNoHands) {
  Send(Sub(54, B({0, 5, 1, 7, 1, 11})));
  EXPECT_EQ(T().Results, Texts{"37"});
  EXPECT_EQ(TakeNotices(), Texts{"流  局"});
  for (const auto& hand : T().Revealed) EXPECT_TRUE(hand.empty());
  EXPECT_EQ(T().HandFinished, 2);
  // Draws and discards wait for the next hand.
  Send(Sub(58, B({1, 2, 16})));
  EXPECT_EQ(T().DrawCount, 0);
}

TEST_F(MahjongTable, AWinRevealsTheHandsAndNamesTheWinnerOnTheMap) {
  AddMan(kThird, 10, 10, "张三");
  std::string rest = B({3, 8, 2, 4, 9});
  rest += B({1, 11, 1, 19});  // seat 1: a triplet of 11, a single 19
  rest += B({0, 0, 0, 0, 0, 0});
  Send(Sub(54, rest));
  EXPECT_EQ(T().Results, (Texts{"04", "09"}));
  EXPECT_EQ(T().Revealed[3], (Texts{"11", "11", "11", "19"}));  // seat 1 is position 4
  EXPECT_EQ(TakeNotices(), Texts{"张三胡牌,合计台数8台"});
}

TEST_F(MahjongTable, TurnsFlowersAddedKongsAndTheEnd) {
  Send(Sub(61, B({2, 40})));
  EXPECT_TRUE(T().OwnTurn);
  Send(Sub(61, B({3, 39})));
  EXPECT_FALSE(T().OwnTurn);
  EXPECT_EQ(T().RemainingTiles, 39);
  // Seat 5 ends the message.
  EXPECT_THROW(Send(Sub(61, B({5, 1}))), TProtocolError);
  EXPECT_EQ(T().RemainingTiles, 39);

  T().Hand = {"12"};
  Send(Sub(53, B({2, 2, 41, 17, 41, 42})));
  EXPECT_EQ(TakeRequests(), Texts{Request("[98 2B 03] + uint8 3 + uint8 2 + uint8 41")});
  EXPECT_EQ(T().Hand, (Texts{"12", "17"}));
  EXPECT_EQ(T().Exposed[0], (Texts{"41", "42"}));
  // A count longer than the message stops at its end.
  Send(Sub(53, B({3, 9, 43})));
  EXPECT_EQ(T().Exposed[1], Texts{});

  T().Exposed[1] = {"26", "26", "26"};
  Send(Sub(63, B({3, 26, 33})));
  EXPECT_EQ(T().Exposed[1], (Texts{"26", "52", "26"}));

  Send(Sub(64, Le32(60100) + Le32(59900) + Le32(60000) + Le32(60000)));
  EXPECT_EQ(T().SecondScores[0], 100);
  EXPECT_EQ(T().SecondScores[1], -100);
  Send(Sub(65));
  EXPECT_EQ(TakeRequests(), Texts{Request("[98 34 03] + uint8 3 + uint8 2")});
  Send(Sub(62, B({1})));
  EXPECT_EQ(TakeRequests(), Texts{Request("[98 33 03] + uint8 3 + uint8 2 + uint8 1")});
  EXPECT_TRUE(T().Ready);
  Send(Sub(62, B({2})));
  EXPECT_EQ(MjTable(), nullptr);
  EXPECT_FALSE(SceneCtrl->MiniGameRunning);
}

TEST(MahjongTableAbsent, RowsWithoutATableDoNothing) {
  EXPECT_EQ(MjTable(), nullptr);
  OnMiscFeatures(Sub(65));
  OnMiscFeatures(Sub(59, B({1, 3, 17})));
  EXPECT_EQ(MjTable(), nullptr);
}

}  // namespace mahjong_table_test
