#pragma once
// The Chinese chess rows of the multi-feature family 184 (sub-codes 70-78;
// handlers/MiscFeatureMessages.h runs them with the bytes after the
// sub-code) on the running chess table (games/model/Tmek_ChessMan.h):
//   70  piece, from, to, captured piece (optional): a move (the points
//       turned to 91 - point for the second player); the moved piece takes
//       the last-moved mark from the one before; a captured piece leaves
//       the board to (-100, -100); the own side is to move
//   71  the lost banner; 72 a draw offer; 73 the answer (1 agrees, 2
//       refuses; the answer time restarts for any answer)
//   74  player id, end kind 1..4: the end of the game with its message for
//       the own character or the opponent (kind 2 also drops the next-game
//       prompt)
//   75  used seconds and move counts of the first and the second player:
//       the clock bases, the frozen time of the side not to move
//   76  first player id, the second and the first seat's coins: a new game
//   77  the next-game prompt; 78 check
// Points outside 1..90 and pieces outside 1..32 end the message where
// they are first used. 75 and 76 do nothing without the table, as do the
// others.
#include <string>

void OnChessMove(const std::string& body);            // 70
void OnChessLost(const std::string& body);            // 71
void OnChessDrawOffer(const std::string& body);       // 72
void OnChessDrawAnswer(const std::string& body);      // 73
void OnChessResult(const std::string& body);          // 74
void OnChessClock(const std::string& body);           // 75
void OnChessNewGame(const std::string& body);         // 76
void OnChessNextGamePrompt(const std::string& body);  // 77
void OnChessCheck(const std::string& body);           // 78
