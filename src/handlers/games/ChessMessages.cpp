#include "handlers/games/ChessMessages.h"

#include <algorithm>
#include <vector>

#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "games/model/Tmek_ChessMan.h"
#include "net/TPayloadReader.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ContactFiles.h"

namespace {

uint8_t PointAt(const TPayloadReader& r, size_t offset) {
  const uint8_t p = r.Byte(offset);
  if (p < 1 || p > 90) throw TProtocolError("chess point " + std::to_string(p) + " outside 1..90");
  return p;
}

uint8_t PieceAt(const TPayloadReader& r, size_t offset) {
  const uint8_t p = r.Byte(offset);
  if (p < 1 || p > 32) throw TProtocolError("chess piece " + std::to_string(p) + " outside 1..32");
  return p;
}

std::string ClockText(int64_t ms) {
  if (ms < 0) ms = 0;
  const int64_t seconds = ms / 1000;
  return std::to_string(seconds / 60) + "分" + std::to_string(seconds % 60) + "秒";
}

}  // namespace

void OnChessMove(const std::string& body) {
  Tmek_ChessMan* game = ChessTable();
  if (!game) return;
  const TPayloadReader r(body);
  const uint8_t piece = PieceAt(r, 0);
  uint8_t from = PointAt(r, 1), to = PointAt(r, 2);
  if (!game->FirstPlayer) {
    from = static_cast<uint8_t>(91 - from);
    to = static_cast<uint8_t>(91 - to);
  }
  game->Points[to] = game->Points[from];
  game->Points[from] = {};
  if (game->LastMoved >= 1 && game->LastMoved <= 32) game->Pieces[game->LastMoved].Marked = false;
  Tmek_ChessMan::TPiece& moved = game->Pieces[piece];
  moved.Marked = true;
  moved.Point = to;
  moved.X = Tmek_ChessMan::PointX(to);
  moved.Y = Tmek_ChessMan::PointY(to);
  moved.Left = moved.X;
  moved.Top = moved.Y;
  moved.Right = moved.X + 43;
  moved.Bottom = moved.Y + 47;
  game->LastMoved = piece;
  if (r.Has(3, 1) && r.Byte(3) != 0) {
    Tmek_ChessMan::TPiece& taken = game->Pieces[PieceAt(r, 3)];
    taken.Taken = true;
    taken.Point = 0;
    taken.X = taken.Y = -100;
    taken.Left = taken.Top = taken.Right = taken.Bottom = 0;
  }
  game->OwnTurn = true;
}

void OnChessLost(const std::string&) {
  if (Tmek_ChessMan* game = ChessTable()) game->LostBanner = true;
}

void OnChessDrawOffer(const std::string&) {
  if (Tmek_ChessMan* game = ChessTable()) game->DrawOffer = true;
}

void OnChessDrawAnswer(const std::string& body) {
  Tmek_ChessMan* game = ChessTable();
  if (!game) return;
  const TPayloadReader r(body);
  const uint8_t answer = r.Byte(0);
  if (answer == 1 || answer == 2) game->AnswerFlags[answer - 1] = true;
  game->AnswerTime = GameClockMs();
}

void OnChessResult(const std::string& body) {
  Tmek_ChessMan* game = ChessTable();
  if (!game) return;
  const TPayloadReader r(body);
  const int32_t player = r.Int32(0);
  const uint8_t kind = r.Byte(4);
  game->EndPlayer = player;
  game->EndKind = kind;
  game->GameOver = true;
  game->EndTime = GameClockMs();
  game->EndFlags = {};
  game->AnswerFlags[0] = false;
  if (kind >= 1 && kind <= 4) game->EndFlags[(player == OwnCharacterId() ? 0 : 4) + kind - 1] = true;
  if (kind == 2) game->NextGamePrompt = false;
}

void OnChessClock(const std::string& body) {
  Tmek_ChessMan* game = ChessTable();
  if (!game) return;
  const TPayloadReader r(body);
  const uint16_t firstUsed = r.Word(0);
  const uint8_t firstMoves = r.Byte(2);
  const uint16_t secondUsed = r.Word(3);
  const uint8_t secondMoves = r.Byte(5);
  const uint32_t now = GameClockMs();
  const uint32_t firstBase = now - firstUsed * 1000u, secondBase = now - secondUsed * 1000u;
  const bool first = game->FirstPlayer;
  game->OwnClockBase = first ? firstBase : secondBase;
  game->OwnMoves = first ? firstMoves : secondMoves;
  game->OpponentClockBase = first ? secondBase : firstBase;
  game->OpponentMoves = first ? secondMoves : firstMoves;
  // The side not to move has its clock frozen at what it has left.
  const uint16_t ownUsed = first ? firstUsed : secondUsed, otherUsed = first ? secondUsed : firstUsed;
  const uint16_t frozenUsed = game->OwnTurn ? otherUsed : ownUsed;
  game->FrozenClockText = ClockText(int64_t{game->TimeLimitMinutes()} * 60000 - int64_t{frozenUsed} * 1000);
}

void OnChessNewGame(const std::string& body) {
  Tmek_ChessMan* game = ChessTable();
  if (!game) return;
  const TPayloadReader r(body);
  const int32_t first = r.Int32(0);
  const int32_t secondSeatCoins = r.Int32(4), firstSeatCoins = r.Int32(8);
  // The own seat's coins first: the own id's place in the seat list.
  bool ownSecond = false;
  if (SceneCtrl) {
    const std::vector<int32_t>& ids = SceneCtrl->TablePlayerIds;
    ownSecond = ids.size() >= 2 && ids[1] == OwnCharacterId();
  }
  if (ownSecond) game->NewGame(first, secondSeatCoins, firstSeatCoins);
  else game->NewGame(first, firstSeatCoins, secondSeatCoins);
}

void OnChessNextGamePrompt(const std::string&) {
  if (Tmek_ChessMan* game = ChessTable()) game->NextGamePrompt = true;
}

void OnChessCheck(const std::string&) {
  if (Tmek_ChessMan* game = ChessTable()) game->Check = true;
}
