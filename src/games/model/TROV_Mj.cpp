#include "games/model/TROV_Mj.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ContactFiles.h"

namespace {

constexpr int32_t kArrowX[4] = {567, 620, 466, 410};
constexpr int32_t kArrowY[4] = {295, 130, 105, 96};

}  // namespace

TROV_Mj::TROV_Mj(TMiniGameArgs args) : TMiniGame(TMiniGameSlot::Mj, args) { ResetHand(); }

int32_t TROV_Mj::LocalPosition(int32_t seat) const {
  if (seat < 1 || seat > 4) throw TProtocolError("mahjong seat " + std::to_string(seat) + " outside 1..4");
  return (seat - OwnSeat + 4) % 4 + 1;
}

std::string TROV_Mj::TileText(int32_t tile) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", tile < 0 ? 0 : tile % 100);
  return text;
}

void TROV_Mj::ResetHand() {
  const uint8_t ownSeat = OwnSeat;
  static_cast<TMjTableState&>(*this) = TMjTableState{};
  OwnSeat = ownSeat;
  if (SceneCtrl) {
    TableNumber = SceneCtrl->TableNumber;
    TurnTime = SceneCtrl->TableMoveTime;
    const std::vector<int32_t>& ids = SceneCtrl->TablePlayerIds;
    const int32_t own = OwnCharacterId();
    for (size_t i = 0; i < ids.size() && i < 4; ++i)
      if (ids[i] == own) {
        OwnSeat = static_cast<uint8_t>(i + 1);
        break;
      }
  }
  TurnCountdown = TurnTime;
  StopwatchStart = GameClockMs();
}

void TROV_Mj::EvaluateOptions(int32_t mode) {
  LastEvaluationMode = mode;
  ++EvaluationCount;
}

void TROV_Mj::SendReady() {
  Ready = true;
  if (MsgSender) MsgSender->SendFamily98Value(51, TableNumber, std::string{static_cast<char>(OwnSeat), '\x01'});
}

bool TROV_Mj::AddToWork(int32_t tile) {
  if (tile <= 0) return false;
  for (uint8_t& slot : WorkBuffer)
    if (slot == 0) {
      slot = static_cast<uint8_t>(tile);
      return true;
    }
  return false;
}

void TROV_Mj::MergeWork() {
  // Every hand tile joins the buffer (a full buffer keeps the rest of the
  // hand as it is, never drops it).
  std::vector<std::string> kept;
  for (const std::string& text : Hand)
    if (!AddToWork(std::atoi(text.c_str()))) kept.push_back(text);
  std::sort(WorkBuffer.begin(), WorkBuffer.end());
  Hand.clear();
  for (uint8_t tile : WorkBuffer)
    if (tile != 0) Hand.push_back(TileText(tile));
  for (const std::string& text : kept) Hand.push_back(text);
  std::sort(Hand.begin(), Hand.end());
  WorkBuffer = {};
}

bool TROV_Mj::RemoveFromHand(int32_t tile) {
  const auto at = std::find(Hand.begin(), Hand.end(), TileText(tile));
  if (at == Hand.end()) return false;
  Hand.erase(at);
  return true;
}

void TROV_Mj::AddMeld(uint8_t kind, uint8_t tile) {
  if (MeldCount >= kMelds) return;
  Melds[MeldCount++] = {kind, tile};
}

bool TROV_Mj::RecordDiscard(int32_t tile) {
  for (TDiscard& entry : Discards)
    if (entry.Units == 0) {
      if (tile < 11) entry = {static_cast<uint8_t>(tile), 0};
      else entry = {static_cast<uint8_t>(tile % 10), static_cast<uint8_t>(tile / 10)};
      return true;
    }
  return false;
}

void TROV_Mj::TakeBackDiscard(int32_t tile) {
  for (size_t i = kDiscardEntries; i-- > 0;) {
    TDiscard& entry = Discards[i];
    if (entry.Units == 0 || DiscardTile(entry.Units, entry.Tens) != tile) continue;
    entry = {};
    LastTile = i == 0 ? 0 : DiscardTile(Discards[i - 1].Units, Discards[i - 1].Tens);
    return;
  }
}

void TROV_Mj::ReportFlower(int32_t seat, int32_t tile) const {
  if (MsgSender)
    MsgSender->SendFamily98Value(43, TableNumber, std::string{static_cast<char>(seat), static_cast<char>(tile)});
}

void TROV_Mj::SendPass() const {
  if (MsgSender) MsgSender->SendFamily98Value(52, TableNumber, std::string(1, static_cast<char>(OwnSeat)));
}

void TROV_Mj::SetArrow(uint8_t state, int32_t position) {
  ArrowState = state;
  if (position >= 1 && position <= 4) {
    ArrowX = kArrowX[position - 1];
    ArrowY = kArrowY[position - 1];
  }
}

TROV_Mj* MjTable() { return MiniGames ? dynamic_cast<TROV_Mj*>(MiniGames->Get(TMiniGameSlot::Mj)) : nullptr; }
