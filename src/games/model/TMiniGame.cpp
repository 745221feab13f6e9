#include "games/model/TMiniGame.h"

#include "games/model/HallGames.h"
#include "games/model/TROV_Mj.h"
#include "games/model/Tmek_ChessMan.h"

TMiniGameRegistry* MiniGames = nullptr;

const char* MiniGameClassName(TMiniGameSlot slot) {
  static constexpr const char* kNames[kMiniGameSlots] = {
      "TZil_DrinkWine", "THitLight", "TPlayer", "TEnemyFight", "TFlyStone", "TPlayerJump", "TBird", "TDru_Paper",
      "TPoison", "TBigEagle", "Tux_CarveBee", "LBW_CatchFishHandle", "CFruit", "CBee", "LBW_CatchManHandle",
      "LBW_FireToadHandle", "TZil_Hos", "Tux_MagicBall", "Tmek_OddEvenGame", "TROV_WantCake",
      "Tmek_FindDirtDollGame", "TDru_Jigsaw", "Tyq_FlapFly", "THux_FastBlade", "Tmek_InterForce",
      "Tmek_KillAssassin", "Tmek_PassRiver", "TSorel_FindError", "TN_GoGame", "Tmek_ChessMan", "TROV_Mj",
      "TN_GoBang", "TFal_ChessMJ", "TFal_Poker", "TFal_TrainShark", "TFal_SharkGame", "TFal_SharkRace",
      "LBW_DiceHandle", "LBW_MultiDiceHandle"};
  const auto i = static_cast<size_t>(slot);
  return i < kMiniGameSlots ? kNames[i] : "";
}

TMiniGame::~TMiniGame() = default;
void TMiniGame::Update(int32_t, int32_t, int32_t, int32_t) {}
void TMiniGame::Draw(int32_t, int32_t) {}
void TMiniGame::DrawOverlay() {}
void TMiniGame::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {}
void TMiniGame::MouseUp(uint8_t, uint8_t, int32_t, int32_t) {}
void TMiniGame::MouseMove(uint8_t, int32_t, int32_t) {}
void TMiniGame::KeyDown(uint16_t, uint8_t) {}
void TMiniGame::KeyUp(uint16_t, uint8_t) {}
int32_t TMiniGame::Outcome(int32_t) const { return 0; }
void TMiniGame::SetFlag(int32_t) {}
void TMiniGame::HandleServerData(uint8_t sub, const std::string&) {
  ++ServerDataCount;
  LastServerSub = sub;
}

namespace {

// The games built so far; the others are least games.
std::unique_ptr<TMiniGame> MakeMiniGame(TMiniGameSlot slot, TMiniGameArgs args) {
  switch (slot) {
    case TMiniGameSlot::Mj: return std::make_unique<TROV_Mj>(args);
    case TMiniGameSlot::ChessMan: return std::make_unique<Tmek_ChessMan>(args);
    case TMiniGameSlot::GoGame: return std::make_unique<TN_GoGame>(args);
    case TMiniGameSlot::GoBang: return std::make_unique<TN_GoBang>(args);
    case TMiniGameSlot::ChessMJ: return std::make_unique<TFal_ChessMJ>(args);
    case TMiniGameSlot::Poker: return std::make_unique<TFal_Poker>(args);
    default: return std::make_unique<TLeastMiniGame>(slot, args);
  }
}

}  // namespace

TMiniGameRegistry::TMiniGameRegistry() = default;
TMiniGameRegistry::~TMiniGameRegistry() = default;

TMiniGame* TMiniGameRegistry::Create(TMiniGameSlot slot, TMiniGameArgs args) {
  Free(slot);
  auto game = factory_ ? factory_(slot, args) : MakeMiniGame(slot, args);
  slots_[static_cast<size_t>(slot)] = std::move(game);
  return Get(slot);
}

TMiniGame* TMiniGameRegistry::CreateIfNone(TMiniGameSlot slot, TMiniGameArgs args) {
  if (TMiniGame* game = Get(slot)) return game;
  return Create(slot, args);
}

void TMiniGameRegistry::Free(TMiniGameSlot slot) {
  auto& held = slots_[static_cast<size_t>(slot)];
  if (!held) return;
  if (depth_ > 0)
    retired_.push_back(std::move(held));
  else
    held.reset();
}

void TMiniGameRegistry::FreeAll() {
  for (size_t i = 0; i < kMiniGameSlots; ++i) Free(static_cast<TMiniGameSlot>(i));
}

void TMiniGameRegistry::LeaveCall() {
  if (--depth_ == 0) retired_.clear();
}
