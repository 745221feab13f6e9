#include "scene/BattleItemRules.h"

#include <string>

#include "battle/model/TVH_Fight.h"
#include "session/TNoteLog.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"

namespace {

bool BattleItemRulesRefuse(const char* text) {
  if (NoteLog) NoteLog->AddSystemMessage(text, 0);
  return true;
}

}  // namespace

bool CanUseInBattleKind(int32_t mode) {
  const bool battle = VH_Fight != nullptr;
  const uint8_t war = battle ? VH_Fight->warKind : 0;
  switch (mode) {
    case 0:
      return !battle && BattleItemRulesRefuse("非战斗中,无法使用");
    case 1:
      if (!battle) return false;
      if (war == 6) return BattleItemRulesRefuse("武林大会,无法使用");
      if (war == 10) return BattleItemRulesRefuse("门派比武,无法使用");
      if (war == 32) return BattleItemRulesRefuse("模拟比武,无法使用");
      return false;
    case 2:
      return battle && war != 5 && BattleItemRulesRefuse("非总坛战,无法使用");
    default:
      return false;
  }
}

bool IsBattleKind14Map() {
  if (!VH_Fight || VH_Fight->warKind != 14) return false;
  const Tqo_Man* own = OwnMan();
  const uint16_t map = own ? own->MapNo : 0;
  return map == 4302 || map == 4600 || map == 4802;
}
