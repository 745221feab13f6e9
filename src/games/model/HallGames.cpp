#include "games/model/HallGames.h"

#include "core/GameTickMs.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ContactFiles.h"
#include "session/TNoteLog.h"
#include "world/social/Tqo_PlayerManager.h"

void TableGameLeave(const std::string& rest, int32_t miniGame, bool leaveTable, const std::string& knownName) {
  const TPayloadReader r(rest);
  const int32_t player = r.Int32(1);
  const uint8_t reason = r.Byte(5);
  const std::string name = knownName.empty() ? DirectoryName(player) : knownName;
  if (reason == 1) Notice(name + "筹码不足，无法进行游戏...");
  else if (reason == 2) Notice(name + "离开游戏");
  if (!leaveTable || !SceneCtrl || !SceneCtrl->MiniGameRunning || SceneCtrl->MiniGameId != miniGame) return;
  if (MsgSender) {
    MsgSender->SendFamily98(190, std::string{static_cast<char>(SceneCtrl->TableNumber), '\x03'});
    MsgSender->SendFamily98(22, std::string("\x05\x00", 2));
  }
  SceneCtrl->EndMiniGame();
}

// --- Go and five-in-a-row -----------------------------------------------------------

int32_t TBoardGame::OwnSeatIndex() const {
  if (!SceneCtrl) return 0;
  const std::vector<int32_t>& ids = SceneCtrl->TablePlayerIds;
  const int32_t own = OwnCharacterId();
  for (size_t i = 0; i < ids.size() && i < 2; ++i)
    if (ids[i] == own) return static_cast<int32_t>(i);
  return 0;
}

void TBoardGame::NewGame(uint8_t firstMover, int32_t ownScore, int32_t otherScore) {
  Board = {};
  FirstMover = firstMover;
  GameScores = {ownScore, otherScore};
  UsedSeconds = {};
  const uint32_t now = GameClockMs();
  ClockMarks = {now, now};
  MoveCounts = {};
  ToMove = firstMover == 2 ? 1 : 0;
  LastMover = -1;
  GameOver = false;
  Requests.clear();
}

void TBoardGame::PlaceStone(int32_t seat, int32_t row, int32_t column, uint8_t stone) {
  if (seat < 0 || seat > 1) return;
  LastMover = seat;
  ++MoveCounts[seat];
  ToMove = 1 - seat;
  if (row < 0 || row >= kLines || column < 0 || column >= kLines) return;
  Board[row][column] = stone;
}

void TBoardGame::SetClock(int32_t seat, uint16_t usedSeconds) {
  if (seat < 0 || seat > 1) return;
  UsedSeconds[seat] = usedSeconds;
  ClockMarks[seat] = GameClockMs();
}

void TBoardGame::OnPlayerLeft(const std::string& rest) { TableGameLeave(rest, MiniGameNumber(), true); }

void TN_GoGame::RemoveStones(const std::string& pairs) {
  const TPayloadReader r(pairs);
  int32_t taken = 0;
  r.ForEachRecord(0, 2, [&](const TPayloadReader& pair) {
    const uint8_t row = pair.Byte(0), column = pair.Byte(1);
    if (row >= kLines || column >= kLines || Board[row][column] == 0) return;
    Board[row][column] = 0;
    ++taken;
  });
  if (LastMover >= 0) Captures[LastMover] += taken;
}

void TN_GoGame::OnPass(int32_t seat) {
  if (seat < 0 || seat > 1) return;
  if (seat != OwnSeatIndex()) Notice("对方放弃这一手");
  ToMove = 1 - seat;
}

void TN_GoGame::MarkLastMove(int32_t row, int32_t column) {
  if (row < 0 || row >= kLines || column < 0 || column >= kLines) return;
  MarkRow = row;
  MarkColumn = column;
}

void TN_GoBang::ShowWinner(int32_t seat) {
  WinnerSeat = seat;
  WinnerShowTime = GameClockMs() + 3000;
}

// --- The hall's four-seat games ------------------------------------------------------

void THallCardGame::Take(const char* operation, const std::string& data) {
  Calls.push_back(std::string(operation) + " " + std::to_string(data.size()));
  LastData = data;
}

void THallCardGame::OnPlayerLeft(const std::string& rest) {
  TableGameLeave(rest, Slot == TMiniGameSlot::ChessMJ ? 55 : 56, false);
}

namespace {

template <class T>
T* GameIn(TMiniGameSlot slot) {
  return MiniGames ? dynamic_cast<T*>(MiniGames->Get(slot)) : nullptr;
}

}  // namespace

TN_GoGame* GoGame() { return GameIn<TN_GoGame>(TMiniGameSlot::GoGame); }
TN_GoBang* GoBangGame() { return GameIn<TN_GoBang>(TMiniGameSlot::GoBang); }
TFal_ChessMJ* HallMahjong() { return GameIn<TFal_ChessMJ>(TMiniGameSlot::ChessMJ); }
TFal_Poker* CardGame() { return GameIn<TFal_Poker>(TMiniGameSlot::Poker); }
