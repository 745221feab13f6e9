#include "games/model/Tmek_ChessMan.h"

#include "games/model/HallGames.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ContactFiles.h"

namespace {

constexpr int32_t kColumnX[9] = {269, 316, 363, 411, 460, 507, 553, 603, 650};
constexpr int32_t kRowY[10] = {6, 51, 96, 145, 194, 244, 290, 337, 387, 434};

constexpr const char* kEndMessages[8] = {
    "你不合法移动将被认定输了这盘棋",       "你不愿意继续 即将离开游戏",
    "你已认输 被认定输了这盘棋",             "你时间到未完成出手数 被认定输了这盘棋",
    "对方不合法移动将被认定输了这盘棋",     "对方不愿意继续 即将离开游戏",
    "对方已认输 这盘棋你赢了喔!",           "对方时间到未完成出手数 这盘棋你赢了喔!"};

}  // namespace

int32_t Tmek_ChessMan::PointX(int32_t point) { return point >= 1 && point <= 90 ? kColumnX[(point - 1) % 9] : -100; }
int32_t Tmek_ChessMan::PointY(int32_t point) { return point >= 1 && point <= 90 ? kRowY[(point - 1) / 9] : -100; }

void Tmek_ChessMan::NewGame(int32_t firstPlayerId, int32_t ownCoins, int32_t otherCoins) {
  static_cast<TChessTableState&>(*this) = TChessTableState{};
  FirstPlayerId = firstPlayerId;
  FirstPlayer = firstPlayerId == OwnCharacterId();
  OwnTurn = FirstPlayer;
  OwnCoins = ownCoins;
  OtherCoins = otherCoins;
  LastMoved = 1;
}

int32_t Tmek_ChessMan::TimeLimitMinutes() const { return SceneCtrl ? SceneCtrl->TableMoveTime : 0; }

void Tmek_ChessMan::OnPlayerLeft(const std::string& rest) { TableGameLeave(rest, 37, true); }

const char* Tmek_ChessMan::EndMessage(int32_t flag) { return flag >= 0 && flag < 8 ? kEndMessages[flag] : ""; }

Tmek_ChessMan* ChessTable() {
  return MiniGames ? dynamic_cast<Tmek_ChessMan*>(MiniGames->Get(TMiniGameSlot::ChessMan)) : nullptr;
}
