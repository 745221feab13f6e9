#include "handlers/games/TableGameMessages.h"

#include <algorithm>

#include "core/ProtocolError.h"
#include "games/model/HallGames.h"
#include "games/model/TMiniGame.h"
#include "games/model/Tmek_ChessMan.h"
#include "games/windows/TableGameWindows.h"
#include "net/TPayloadReader.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ContactFiles.h"
#include "session/TNoteLog.h"
#include "windows/commands/CompanionWindows.h"
#include "windows/commands/PanelLists.h"

namespace {

// A value the server sends as "0 or more".
int32_t NotNegative(const TPayloadReader& r, size_t offset, const char* what) {
  const int32_t v = r.Int32(offset);
  if (v < 0) throw TProtocolError(std::string(what) + " is negative");
  return v;
}

// A seat sent as seat + 1 (1 or 2).
int32_t SeatOf(const TPayloadReader& r, size_t offset) {
  const uint8_t b = r.Byte(offset);
  if (b == 0) throw TProtocolError("table game seat byte 0");
  return b - 1;
}

// Runs a game's operation with the registry's call open, so a game the
// operation ends is freed only after it has returned.
template <class T, class F>
void WithGame(T* game, F&& run) {
  if (!game || !MiniGames) return;
  TMiniGameCall call(*MiniGames);
  run(*game);
}

void AllowRequests() {
  if (Dru_Casino) Dru_Casino->RequestAllowed = 1;
}

}  // namespace

void OnCasinoTables(const std::string& body) { OpenCasino().SetTables(body); }

void OnCasinoTableTaken(const std::string& body) {
  const TPayloadReader r(body);
  const int32_t player = r.Int32(2);
  const uint8_t result = r.Byte(6);
  if (result != 1) {
    AllowRequests();
    return Notice("此桌已经有人开局");
  }
  if (player != OwnCharacterId()) return;
  TDru_CasinoMenu& menu = WindowOnce(Dru_CasinoMenu, "Dru_CasinoMenu");
  menu.Kind = 2;
  menu.Open();
}

void OnCasinoTableOpened(const std::string& body) {
  const TPayloadReader r(body);
  if (r.Byte(0) != 1) {
    AllowRequests();
    return Notice("开桌失败");
  }
  if (Dru_Casino) Dru_Casino->OnTableOpened(r.Rest(1));
}

void OnCasinoJoined(const std::string& body) {
  const TPayloadReader r(body);
  const uint8_t seat = r.Byte(0);
  if (seat != 0) {
    Notice("加入成功");
    if (Dru_Casino) {
      Dru_Casino->OwnSeat = seat;
      Dru_Casino->FreeSeat = 0;
    }
    return;
  }
  Notice("加入失败");
  if (Dru_Casino) {
    Dru_Casino->RequestAllowed = 1;
    Dru_Casino->OwnTableNumber = 0;
  }
}

void OnCasinoTableUpdate(const std::string& body) {
  if (Dru_Casino) Dru_Casino->UpdateTable(body);
}

void OnCasinoPlayerLeft(const std::string& body) {
  const TPayloadReader r(body);
  if (Dru_Casino) Dru_Casino->OnPlayerLeft(body);
  const int32_t player = r.Int32(2);
  if (!SceneCtrl || SceneCtrl->SceneMode != Tqo_SceneCtrl::kMiniGameMode) return;
  const std::vector<int32_t>& seats = SceneCtrl->TablePlayerIds;
  if (seats.empty() || player == OwnCharacterId()) return;
  if (std::find(seats.begin(), seats.end(), player) == seats.end()) return;
  const int32_t game = SceneCtrl->MiniGameId;
  if (!SceneCtrl->MiniGameRunning || !((game >= 36 && game <= 39) || game == 55)) return;
  SceneCtrl->EndMiniGame();
  Notice("对方已离开此局");
}

void OnCasinoMessage(uint8_t sub, const std::string& body) {
  if (!Dru_Casino) return;
  switch (sub) {
    case 39: return Dru_Casino->HandleMessage39(body);
    case 40: return Dru_Casino->HandleMessage40(body);
    case 41: return Dru_Casino->HandleMessage41(body);
    case 42: return Dru_Casino->HandleMessage42(body);
    default: return;
  }
}

// Go and five-in-a-row share their first rows' layouts.
namespace {

void NewBoardGame(TBoardGame& game, const TPayloadReader& r) {
  const uint8_t first = r.Byte(0);
  const int32_t own = NotNegative(r, 1, "board game score");
  const int32_t other = NotNegative(r, 5, "board game score");
  game.NewGame(first, own, other);
}

void BoardStone(TBoardGame& game, const TPayloadReader& r) {
  const int32_t seat = SeatOf(r, 0);
  const uint8_t stone = r.Byte(1), row = r.Byte(2), column = r.Byte(3);
  const uint16_t used = r.Word(4);
  game.PlaceStone(seat, row, column, stone);
  game.SetClock(seat, used);
}

}  // namespace

void OnGoMessage(uint8_t sub, const std::string& body) {
  const TPayloadReader r(body);
  WithGame(GoGame(), [&](TN_GoGame& go) {
    switch (sub) {
      case 100: return NewBoardGame(go, r);
      case 101: return BoardStone(go, r);
      case 102: return go.RemoveStones(body);
      case 103: return go.OnPass(SeatOf(r, 0));
      case 104: return go.OnRequest(body);
      case 105: return go.OnGameOver();
      case 106: {
        const uint8_t row = r.Byte(0), column = r.Byte(1);
        if (row <= 18 && column <= 18) go.MarkLastMove(row, column);
        return;
      }
      default: return;
    }
  });
}

void OnGoBangMessage(uint8_t sub, const std::string& body) {
  const TPayloadReader r(body);
  WithGame(GoBangGame(), [&](TN_GoBang& game) {
    switch (sub) {
      case 110: return NewBoardGame(game, r);
      case 111: return BoardStone(game, r);
      case 112: return game.ShowWinner(SeatOf(r, 0));
      case 113: return game.OnRequest(body);
      case 114: return game.OnGameOver();
      default: return;
    }
  });
}

void OnHallMahjongMessage(uint8_t sub, const std::string& body) {
  WithGame(HallMahjong(), [&](TFal_ChessMJ& game) {
    switch (sub) {
      case 186: return game.SetTable(body);
      case 187: return game.StartWash();
      case 188: return game.SetCurrentSeat(body);
      case 189: return game.SetSeatNumbers(body);
      case 190: return game.DealWall(body);
      case 191: return game.SetTurn(body);
      case 192: return game.HandleMessage192(body);
      case 193: return game.HandleMessage193(body);
      case 194: return game.HandleMessage194(body);
      case 195: return game.HandleMessage195(body);
      case 196: return game.HandleMessage196(body);
      case 197: return game.ShowFeelings(body);
      default: return;
    }
  });
}

void OnTableGameLeave(const std::string& body) {
  const TPayloadReader r(body);
  switch (r.Byte(0)) {
    case 1: return WithGame(GoGame(), [&](TN_GoGame& g) { g.OnPlayerLeft(body); });
    case 2: return WithGame(ChessTable(), [&](Tmek_ChessMan& g) { g.OnPlayerLeft(body); });
    case 4: return WithGame(GoBangGame(), [&](TN_GoBang& g) { g.OnPlayerLeft(body); });
    case 5: return WithGame(HallMahjong(), [&](TFal_ChessMJ& g) { g.OnPlayerLeft(body); });
    case 6: return WithGame(CardGame(), [&](TFal_Poker& g) { g.OnPlayerLeft(body); });
    default: return;
  }
}

void OnCardGameMessage(uint8_t sub, const std::string& body) {
  WithGame(CardGame(), [&](TFal_Poker& game) {
    switch (sub) {
      case 199: return game.SetTable(body);
      case 200: return game.StartRound(body);
      case 201: return game.SetSeatNumbers(body);
      case 202: return game.SetCards(body);
      case 203: return game.SetTurn(body);
      case 204: return game.ShowPlay(body);
      case 205: return game.HandleMessage205(body);
      case 206: return game.ShowFeelings(body);
      default: return;
    }
  });
}
