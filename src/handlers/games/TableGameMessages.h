#pragma once
// The game hall's rows of the multi-feature family 184 (handlers/
// MiscFeatureMessages.h runs them with the bytes after the sub-code):
//   32        the table list: the lobby (games/windows/TableGameWindows.h)
//             is made when absent, with the game kind the game list chose
//   33        2 bytes, player id, result: a result other than 1 lets the
//             player ask again, "此桌已经有人开局"; 1 for the own id opens the
//             public-or-private table menu (TDru_CasinoMenu kind 2)
//   35        result, text: "开桌失败" (asking allowed again) or the opened table
//   36        seat: "加入成功" (the lobby's own seat, no free seat) or, for 0,
//             "加入失败" (asking allowed again, no table)
//   37, 39-42 handed to the lobby while it exists
//   38        a player leaves a table: the lobby is told; in the mini-game
//             scene another player of the table's seat list ends Go, chess,
//             mahjong, five-in-a-row and the hall mahjong (36-39, 55) with
//             "对方已离开此局"; the card game (56) goes on
//   100-106   Go (OnGoMessage), 110-114 five-in-a-row (OnGoBangMessage):
//             new game, stone with its clock, captures, pass, requests, the
//             end, the last move's mark (rows and columns 0..18)
//   186-197   the hall mahjong, 199-206 the climbing card game: the rest is
//             handed to the game's operation
//   198       game kind, player id, reason: the leave of the player from
//             Go (1), chess (2), five-in-a-row (4), the hall mahjong (5) or
//             the card game (6), given the whole rest; other kinds nothing
// A row whose game or lobby does not exist does nothing.
#include <cstdint>
#include <string>

void OnCasinoTables(const std::string& body);        // 32
void OnCasinoTableTaken(const std::string& body);    // 33
void OnCasinoTableOpened(const std::string& body);   // 35
void OnCasinoJoined(const std::string& body);        // 36
void OnCasinoTableUpdate(const std::string& body);   // 37
void OnCasinoPlayerLeft(const std::string& body);    // 38
void OnCasinoMessage(uint8_t sub, const std::string& body);  // 39-42
void OnGoMessage(uint8_t sub, const std::string& body);      // 100-106
void OnGoBangMessage(uint8_t sub, const std::string& body);  // 110-114
void OnHallMahjongMessage(uint8_t sub, const std::string& body);  // 186-197
void OnTableGameLeave(const std::string& body);                   // 198
void OnCardGameMessage(uint8_t sub, const std::string& body);     // 199-206
