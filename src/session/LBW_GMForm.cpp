#include "session/LBW_GMForm.h"

#include <algorithm>
#include <iterator>

#include "net/RequestChecks.h"

LBW_GMForm* GMForm = nullptr;

namespace {
constexpr int32_t kJailLogIds[9] = {101, 102, 103, 104, 105, 106, 107, 108, 109};
constexpr int32_t kBattleDebugIds[2] = {101, 102};
}  // namespace

bool LBW_GMForm::IsJailLogId(int32_t playerId) {
  return std::find(std::begin(kJailLogIds), std::end(kJailLogIds), playerId) != std::end(kJailLogIds);
}

bool LBW_GMForm::IsAdministratorId(int32_t playerId) { return IsReservedGmPlayerId(playerId); }

bool LBW_GMForm::IsBattleDebugId(int32_t playerId) {
  return std::find(std::begin(kBattleDebugIds), std::end(kBattleDebugIds), playerId) != std::end(kBattleDebugIds);
}
