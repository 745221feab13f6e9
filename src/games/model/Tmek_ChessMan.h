#pragma once
// The Chinese chess table (mini-game 37): the board's 90 points and the 32
// pieces as the server's moves leave them, the two clocks, the draw
// offers and answers, the end of a game and its messages
// (handlers/games/ChessMessages.h). Points are numbered 1..90 as row x 9 +
// column + 1 from the first player's side; the second player sees the
// board turned, point p shown as 91 - p.
// Least version: no drawing, input, move rules or starting position: NewGame clears the board and keeps the coins and the first mover
#include <array>
#include <cstdint>
#include <string>

#include "games/model/TMiniGame.h"

struct TChessTableState {
  struct TPoint {
    uint8_t Piece = 0;  // 0 empty, else 1..32
    uint8_t Side = 0;   // 0 empty, 1 first set (pieces 1..16), 2 second set
  };
  struct TPiece {
    bool Taken = false;
    bool Marked = false;  // moved last
    uint8_t Point = 0;    // 0 off the board
    int32_t X = 0, Y = 0;
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  };
  bool FirstPlayer = false;  // the own side moves first
  bool OwnTurn = false;
  std::array<TPoint, 91> Points{};   // 1..90
  std::array<TPiece, 33> Pieces{};   // 1..32
  uint8_t LastMoved = 1;
  uint32_t OwnClockBase = 0, OpponentClockBase = 0;
  uint8_t OwnMoves = 0, OpponentMoves = 0;
  std::string FrozenClockText;
  bool DrawOffer = false;
  bool NextGamePrompt = false;
  bool Check = false;
  bool LostBanner = false;
  std::array<bool, 2> AnswerFlags{};  // 1 "对方愿意和局 ...", 2 "对方拒绝和局"
  uint32_t AnswerTime = 0;
  // End messages by kind 1..4: [0..3] the own character concerned, [4..7]
  // the opponent.
  std::array<bool, 8> EndFlags{};
  bool GameOver = false;
  uint8_t EndKind = 0;
  int32_t EndPlayer = 0;
  uint32_t EndTime = 0;
  int32_t FirstPlayerId = 0;
  int32_t OwnCoins = 0, OtherCoins = 0;
};

class Tmek_ChessMan : public TMiniGame, public TChessTableState {
 public:
  explicit Tmek_ChessMan(TMiniGameArgs args = {}) : TMiniGame(TMiniGameSlot::ChessMan, args) {}

  // The screen position of a piece on point 1..90 as the own side sees it.
  static int32_t PointX(int32_t point);
  static int32_t PointY(int32_t point);
  // A new game: the first mover (the own side moves first when it is the
  // own id), the coins, the flags and the marks cleared, piece 1 the last
  // moved.
  void NewGame(int32_t firstPlayerId, int32_t ownCoins, int32_t otherCoins);
  // The time limit per side in minutes (the table's time byte).
  int32_t TimeLimitMinutes() const;
  // The leave of a player (sub-code 198's rest; OnTableGameLeave in handlers/games/TableGameMessages.h).
  void OnPlayerLeft(const std::string& rest);
  // Least version: the chess table's drawing that would show the result text of EndMessage is not built
  static const char* EndMessage(int32_t flag);
};

// The running chess table, nil when there is none.
Tmek_ChessMan* ChessTable();
