#pragma once
// The game hall's table games other than mahjong of the scene and chess
// (games/model/TROV_Mj.h, games/model/Tmek_ChessMan.h): Go (mini-game 36),
// five-in-a-row (39), the hall mahjong (55) and the climbing card game
// (56), as the server's messages leave them (handlers/games/TableGameMessages.h),
// and the leave of a player that the five games share.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/model/TMiniGame.h"

// A player leaves a table game ([game kind][player id 32-bit][reason]):
// his name (`knownName`, else the players directory's) + "筹码不足，无法进行
// 游戏..." (reason 1) or "离开游戏" (reason 2) on the notice line; with
// `leaveTable`, while the game of `miniGame` runs, the own side leaves the
// table (190 with the table number and 03, 22 with 05 00) and the game ends.
void TableGameLeave(const std::string& rest, int32_t miniGame, bool leaveTable, const std::string& knownName = {});

// Go and five-in-a-row share their board and clocks; seats are 0 and 1,
// rows and columns 0..18.
// Least version: no drawing, input, dialogs or own requests; the server's stones, captures, clocks and requests are kept
class TBoardGame : public TMiniGame {
 public:
  static constexpr int32_t kLines = 19;
  using TMiniGame::TMiniGame;
  // The own seat: the index of the own id in the table's seat list (0 when absent).
  int32_t OwnSeatIndex() const;
  void NewGame(uint8_t firstMover, int32_t ownScore, int32_t otherScore);
  // Out-of-board points are left alone.
  void PlaceStone(int32_t seat, int32_t row, int32_t column, uint8_t stone);
  void SetClock(int32_t seat, uint16_t usedSeconds);
  void OnRequest(const std::string& rest) { Requests.push_back(rest); }
  void OnGameOver() { GameOver = true; }
  void OnPlayerLeft(const std::string& rest);
  std::array<std::array<uint8_t, kLines>, kLines> Board{};  // [row][column]
  uint8_t FirstMover = 0;
  std::array<int32_t, 2> GameScores{};
  std::array<uint16_t, 2> UsedSeconds{};
  std::array<uint32_t, 2> ClockMarks{};
  std::array<int32_t, 2> MoveCounts{};
  int32_t ToMove = 0;  // the seat to move
  int32_t LastMover = -1;
  bool GameOver = false;
  std::vector<std::string> Requests;

 protected:
  virtual int32_t MiniGameNumber() const = 0;
};

class TN_GoGame : public TBoardGame {
 public:
  explicit TN_GoGame(TMiniGameArgs args = {}) : TBoardGame(TMiniGameSlot::GoGame, args) {}
  // Pairs (row, column): the stones go and the last mover's captures grow.
  void RemoveStones(const std::string& pairs);
  // "对方放弃这一手" when the other seat passes; the turn moves on.
  void OnPass(int32_t seat);
  // Rows and columns above 18 leave the mark where it is.
  void MarkLastMove(int32_t row, int32_t column);
  std::array<int32_t, 2> Captures{};
  int32_t MarkRow = -1, MarkColumn = -1;

 protected:
  int32_t MiniGameNumber() const override { return 36; }
};

class TN_GoBang : public TBoardGame {
 public:
  explicit TN_GoBang(TMiniGameArgs args = {}) : TBoardGame(TMiniGameSlot::GoBang, args) {}
  // The winner is shown 3000 ms later.
  void ShowWinner(int32_t seat);
  int32_t WinnerSeat = -1;
  uint32_t WinnerShowTime = 0;

 protected:
  int32_t MiniGameNumber() const override { return 39; }
};

// The hall's four-seat games keep what the server told them, as calls
// ("SetTable 30": the operation and the size of its data) with the last data.
class THallCardGame : public TMiniGame {
 public:
  using TMiniGame::TMiniGame;
  void Take(const char* operation, const std::string& data);
  // The notice of a leave only (the table stays).
  void OnPlayerLeft(const std::string& rest);
  std::vector<std::string> Calls;
  std::string LastData;
};

// Least version: the tiles, seats and feelings are kept as calls; no table drawn, no rules
class TFal_ChessMJ : public THallCardGame {
 public:
  explicit TFal_ChessMJ(TMiniGameArgs args = {}) : THallCardGame(TMiniGameSlot::ChessMJ, args) {}
  void SetTable(const std::string& d) { Take("SetTable", d); }
  void StartWash() { Take("StartWash", {}); }
  void SetCurrentSeat(const std::string& d) { Take("SetCurrentSeat", d); }
  void SetSeatNumbers(const std::string& d) { Take("SetSeatNumbers", d); }
  void DealWall(const std::string& d) { Take("DealWall", d); }
  void SetTurn(const std::string& d) { Take("SetTurn", d); }
  void HandleMessage192(const std::string& d) { Take("HandleMessage192", d); }
  void HandleMessage193(const std::string& d) { Take("HandleMessage193", d); }
  void HandleMessage194(const std::string& d) { Take("HandleMessage194", d); }
  void HandleMessage195(const std::string& d) { Take("HandleMessage195", d); }
  void HandleMessage196(const std::string& d) { Take("HandleMessage196", d); }
  void ShowFeelings(const std::string& d) { Take("ShowFeelings", d); }
};

// Least version: the cards, seats and plays are kept as calls; no table drawn, no rules
class TFal_Poker : public THallCardGame {
 public:
  explicit TFal_Poker(TMiniGameArgs args = {}) : THallCardGame(TMiniGameSlot::Poker, args) {}
  void SetTable(const std::string& d) { Take("SetTable", d); }
  void StartRound(const std::string& d) { Take("StartRound", d); }
  void SetSeatNumbers(const std::string& d) { Take("SetSeatNumbers", d); }
  void SetCards(const std::string& d) { Take("SetCards", d); }
  void SetTurn(const std::string& d) { Take("SetTurn", d); }
  void ShowPlay(const std::string& d) { Take("ShowPlay", d); }
  void HandleMessage205(const std::string& d) { Take("HandleMessage205", d); }
  void ShowFeelings(const std::string& d) { Take("ShowFeelings", d); }
};

// The running games, nil when there is none.
TN_GoGame* GoGame();
TN_GoBang* GoBangGame();
TFal_ChessMJ* HallMahjong();
TFal_Poker* CardGame();
