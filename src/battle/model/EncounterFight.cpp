#include "battle/model/EncounterFight.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "battle/model/BattleMapLoading.h"
#include "battle/model/TVH.h"
#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "scene/Tqo_SceneCtrl.h"
#include "world/role/Tqo_Role.h"

bool LoadEncounterFighter(TVH& controller, int32_t figure) {
  std::string entry;
  if (!battle_map::ReadRolEntry("rol\\Lim.mrg", battle_map::RolPath(figure), entry)) return false;
  auto& records = controller.Encounter.Fighters;
  const size_t whole = std::min(records.size(), entry.size() / records[0].size());
  for (size_t r = 0; r < whole; ++r) std::memcpy(records[r].data(), entry.data() + r * records[r].size(), records[r].size());
  return true;
}

void StartEncounterFight() {
  using namespace encounter_fight;
  if (!SceneCtrl || !VH) return;
  int32_t opponent = kOpponentFigure;
  SceneCtrl->PrepareBattleRequest(opponent, 1, kFightKind, 0, 0, 1);
  SceneCtrl->FightRequestPending = 1;
  SceneCtrl->FightRequestTime = GameClockMs();
  VH->Encounter.FightKind = kFightKind;
  VH->Encounter.OpponentFigure = kOpponentFigure;
  static bool missingLogged = false;
  if (!LoadEncounterFighter(*VH, kOpponentFigure) && !missingLogged) {
    missingLogged = true;
    WriteErrorLog("rol\\Lim.mrg: no entry " + std::to_string(kOpponentFigure) +
                  "; the encounter fight is asked for with the records as they were");
  }
  const Tqo_SceneCtrl::TBattleRequest& b = SceneCtrl->BattleRequest;
  SendFightRequest(opponent, b.Side, b.Field, b.OpponentKind, b.FlagB, b.FlagC, b.Purpose, kOpponentFigure, b.Seed, 0,
                   0, OwnRoleId());
}
