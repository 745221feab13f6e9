#include "world/battle/BattleKindRules.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "session/TNoteLog.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_kind_rules {

constexpr uint8_t kHeadquartersWar = 5, kTournament = 6, kSectContest = 10, kSpecialCampaign = 14,
                  kSimulatedContest = 32;

bool Refuse(const char* text) {
  if (NoteLog) NoteLog->AddSystemMessage(text, 0);
  return true;
}

uint16_t OwnMapNumber() {
  const Tqo_Man* own = OwnMan();
  return own ? own->MapNo : 0;
}

// The battle ids of war kind 14 that are special campaigns wherever the
// own character stands.
bool IsCampaignBattleId(int32_t id) {
  static constexpr int32_t kIds[] = {380200, 380300, 380900, 645500, 645600, 819100};
  return (id >= 127500 && id <= 127510) || std::find(std::begin(kIds), std::end(kIds), id) != std::end(kIds);
}

struct TSafeRow {
  uint16_t map;
  int32_t row;
};

// The headquarters maps and the grid row from which their safe zone runs.
constexpr std::array<TSafeRow, 8> kSafeRows = {{
    {9606, 149}, {9607, 153}, {9608, 151}, {9609, 152}, {9610, 147}, {9611, 147}, {9612, 151}, {9613, 152},
}};

}  // namespace battle_kind_rules

bool CanUseInBattleKind(int32_t mode) {
  namespace r = battle_kind_rules;
  const bool battle = VH_Fight != nullptr;
  const uint8_t war = battle ? VH_Fight->warKind : 0;
  switch (mode) {
    case 0:
      return !battle && r::Refuse("非战斗中,无法使用");
    case 1:
      if (!battle) return false;
      if (war == r::kTournament) return r::Refuse("武林大会,无法使用");
      if (war == r::kSectContest) return r::Refuse("门派比武,无法使用");
      if (war == r::kSimulatedContest) return r::Refuse("模拟比武,无法使用");
      return false;
    case 2:
      return battle && war != r::kHeadquartersWar && r::Refuse("非总坛战,无法使用");
    default:
      return false;
  }
}

bool IsSpecialCampaign() {
  namespace r = battle_kind_rules;
  if (!VH_Fight) return false;
  const uint8_t war = VH_Fight->warKind;
  if (war == r::kSpecialCampaign) {
    const uint16_t map = r::OwnMapNumber();
    if (map == 4302 || map == 4600 || map == 4802) return true;
    if (r::IsCampaignBattleId(VH_Fight->battleMapId)) return true;
  }
  return war == r::kSectContest && Role && Role->Profession() > 100;
}

bool LocalFighterInSafeZone() {
  namespace r = battle_kind_rules;
  if (!VH_Fight) return false;
  const uint16_t map = r::OwnMapNumber();
  for (const r::TSafeRow& safe : r::kSafeRows)
    if (safe.map == map) return VH_Fight->sideA[0].cellY >= safe.row;
  return false;
}

int32_t BattleWeatherIntensity() {
  constexpr int32_t kRain = 3, kFirstGround = 5625, kLastGround = 5640;
  if (!VH || VH->warKind != 3) return 0;
  return VH->battleMapId >= kFirstGround && VH->battleMapId <= kLastGround ? kRain : 0;
}
