#include "handlers/SpecialBattleEffectMessages.h"

#include <array>

#include "battle/model/BattleRecords.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "world/Tqo_PlayerManager.h"
#include "world/Tqo_Role.h"

namespace special_battle_effects {

constexpr int32_t kFirstBoss = 60720, kLastBoss = 60723;
constexpr int32_t kNpcIdBase = 100000000;
constexpr uint8_t kWarGodWarKind = 28;
constexpr uint8_t kTrapList = 2;
constexpr uint16_t kTrapPicture = 58987;

const char* const kEffectNames[] = {"陷阱-封穴", "陷阱-流血", "陷阱-中毒", "陷阱-内伤", "无敌", "超狂暴", "超铁甲",
                                    "双倍",      "恢复",      "隐身",      "狂暴",      "铁甲", "集体封穴", "随机传送",
                                    "加倍术",    "强身术",    "弱甲术",    "气疗术",    "定身术"};
constexpr int32_t kEffects = 19;

// The controller's effect timer (1..6) an effect starts; 0 none.
size_t BuffOfEffect(uint8_t effect) {
  switch (effect) {
    case 5: return 1;
    case 6: return 2;
    case 7: return 3;
    case 8: return 4;
    case 11: return 5;
    case 12: return 6;
    default: return 0;
  }
}

void ClearStates(Human& h, bool players) {
  if (!h.inUse) return;
  if (players ? h.fighterId < kNpcIdBase : h.fighterId > kNpcIdBase) h.status.fill(0);
}

}  // namespace special_battle_effects

namespace sbe = special_battle_effects;

void OnBossDisplayState(const std::string& fields) {
  const TPayloadReader r(fields);
  const int32_t kind = r.Int32(0);
  const uint8_t state = r.Byte(4);
  if (!VH_Fight) return;
  if (kind < sbe::kFirstBoss || kind > sbe::kLastBoss) throw TProtocolError("opcode 169/131: a boss kind outside 60720-60723");
  VH_Fight->kindState[static_cast<size_t>(kind - sbe::kFirstBoss)] = state;
}

void OnSideCells(const std::string& fields) {
  const TPayloadReader r(fields);
  const uint8_t side = r.Byte(0);
  const std::string cells = r.Bytes(1, 16);
  if (!VH_Fight || side > 1) return;
  auto& list = side == 0 ? VH_Fight->war26CellsA : VH_Fight->war26CellsB;
  for (size_t n = 0; n < list.size(); ++n)
    list[n] = {static_cast<uint8_t>(cells[2 * n]), static_cast<uint8_t>(cells[2 * n + 1])};
}

void OnClearStateValues(uint8_t sub, const std::string&) {
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  const bool players = sub == 196;
  for (Human& h : f.combined) sbe::ClearStates(h, players);
  for (Human& h : players ? f.sideA : f.sideB) sbe::ClearStates(h, players);
  if (players && Role) Role->Conditions.fill(0);
}

void OnWarGod(const std::string& fields) {
  const TPayloadReader r(fields);
  const uint8_t code = r.Byte(0);
  if (code == 7) {
    const int32_t id = r.Int32(1);
    // The map characters' war-god mark is read from the marked player, so
    // the former one loses it and the new one, when on the map, has it.
    if (PlayerManager) PlayerManager->WarGodId = id;
    return;
  }
  if (code < 3 || code > 6 || !VH_Fight || VH_Fight->warKind != sbe::kWarGodWarKind) return;
  TVH_Fight& f = *VH_Fight;
  switch (code) {
    case 3:
      r.ForEachRecord(1, 3, [&](const TPayloadReader& p) {
        f.SetCellMark(p.Byte(2), p.Byte(1), p.Byte(0) != 0, sbe::kTrapPicture, sbe::kTrapList);
      });
      return;
    case 4: {
      const uint8_t effect = r.Byte(1);
      if (effect < 1 || effect > sbe::kEffects) return;
      Notice(std::string("效果:") + sbe::kEffectNames[effect - 1]);
      if (const size_t buff = sbe::BuffOfEffect(effect); buff != 0 && VH) VH->BuffStarts[buff] = GameClockMs();
      return;
    }
    case 5: {
      const uint8_t effect = r.Byte(1);
      if (effect >= 15 && effect <= sbe::kEffects) Notice(std::string("大战神施展") + sbe::kEffectNames[effect - 1]);
      return;
    }
    default:  // 6
      for (int32_t guard = 0; guard < TVH_Fight::kMarkEntries && f.CellMarkCount(sbe::kTrapList) > 0; ++guard) {
        const TCellMark* last = f.CellMarkAt(sbe::kTrapList, f.CellMarkCount(sbe::kTrapList) - 1);
        f.SetCellMark(static_cast<uint8_t>(last->col), static_cast<uint8_t>(last->row), true, 0, sbe::kTrapList);
      }
      return;
  }
}
