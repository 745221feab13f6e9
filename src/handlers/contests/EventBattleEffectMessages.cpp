#include "handlers/contests/EventBattleEffectMessages.h"

#include <algorithm>
#include <array>
#include <climits>

#include "battle/model/BattleRecords.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_effect_rows {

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

constexpr uint8_t kHeldAura = 6;
constexpr int32_t kAuraStart = 1;
const char* const kStateNames[] = {"狂暴", "超狂暴", "铁甲", "超铁甲", "无敌", "无状态", "隐身", "恢复"};
constexpr uint8_t kStates = 8;
constexpr uint8_t kStateTextStart = 1;
constexpr int32_t kStateTextDX = 120, kStateTextDY = 30;
constexpr size_t kTeamRecord = 6, kTeamEntries = 3, kOwnTeamEntry = 3, kTeamNameBytes = 16;

// Calls fn on every in-use side-1 record (of the first countA) with the id.
template <class Fn>
void ForEachSideOne(TVH_Fight& f, int32_t fighterId, Fn fn) {
  const size_t count = std::min<size_t>(f.countA, f.sideA.size());
  for (size_t i = 0; i < count; ++i)
    if (Human& h = f.sideA[i]; h.inUse != 0 && h.fighterId == fighterId) fn(h);
}

void StartAura(Human& h, uint8_t kind) {
  h.effect4Kind = kind;
  h.effect4Cycle = kAuraStart;
}

// The sum kept within 32 bits: the server's points never wrap a total.
int32_t AddPoints(int32_t a, int32_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

void ClearStates(Human& h, bool players) {
  if (!h.inUse) return;
  if (players ? h.fighterId < kNpcIdBase : h.fighterId > kNpcIdBase) h.status.fill(0);
}

}  // namespace battle_effect_rows

namespace sbe = battle_effect_rows;

void OnFighterAura(const std::string& fields) {
  const TPayloadReader r(fields);
  const int32_t id = r.Int32(0);
  const uint8_t mode = r.Byte(4);
  if (!VH_Fight || (mode != 1 && mode != 2)) return;
  sbe::ForEachSideOne(*VH_Fight, id, [&](Human& h) {
    h.effect4Kind = mode == 1 ? sbe::kHeldAura : 0;
    h.effect4Cycle = mode == 1 ? sbe::kAuraStart : 0;
  });
}

void OnFighterAuraPair(const std::string& fields) {
  const TPayloadReader r(fields);
  const int32_t first = r.Int32(0), second = r.Int32(4);
  const uint8_t kind = r.Byte(8);
  if (!VH_Fight || kind == 0 || kind == sbe::kHeldAura || kind > 7) return;
  sbe::ForEachSideOne(*VH_Fight, kind == 3 ? first : second, [&](Human& h) { sbe::StartAura(h, kind); });
}

void OnHatePoints(const std::string& fields) {
  const TPayloadReader r(fields);
  const int32_t id = r.Int32(0), kind = r.Int32(4), points = r.Int32(8);
  // Id 0 marks a free entry: it names no fighter.
  if (!VH_Fight || kind < sbe::kFirstBoss || kind > sbe::kLastBoss || id == 0) return;
  auto& table = VH_Fight->hateTables[static_cast<size_t>(kind - sbe::kFirstBoss)];
  auto entry = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.fighterId == id; });
  if (entry != table.end()) {
    entry->points = sbe::AddPoints(entry->points, points);
  } else {
    entry = std::find_if(table.begin(), table.end(), [](const auto& e) { return e.fighterId == 0; });
    if (entry != table.end()) *entry = {id, points, entry->spare};
  }
  // The leader: the last entry whose points rise above its predecessor's,
  // else the first when it has any.
  int32_t leader = table[0].spare;
  if (table[0].points > 0) leader = table[0].fighterId;
  for (size_t i = 0; i + 1 < table.size(); ++i)
    if (table[i].points < table[i + 1].points) leader = table[i + 1].fighterId;
  table[0].spare = leader;
}

void OnBattleMode(const std::string& fields) {
  const TPayloadReader r(fields);
  const uint8_t mode = r.Byte(0);
  if (CommandPanelState) CommandPanelState->BattleMode = mode;
}

void OnStateText(const std::string& fields) {
  const TPayloadReader r(fields);
  const int32_t id = r.Int32(0);
  const uint8_t state = r.Byte(4);
  if (!VH_Fight || id >= sbe::kNpcIdBase) return;
  if (state < 1 || state > sbe::kStates) throw TProtocolError("opcode 169/191: a state outside 1-8");
  sbe::ForEachSideOne(*VH_Fight, id, [&](Human& h) {
    h.label4Frame = sbe::kStateTextStart;
    h.label4Text = sbe::kStateNames[state - 1];
    h.label4X = h.drawX + sbe::kStateTextDX;
    h.label4Y = h.drawY + sbe::kStateTextDY;
  });
}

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
  if (code < 1 || code > 6 || !VH_Fight || VH_Fight->warKind != sbe::kWarGodWarKind) return;
  TVH_Fight& f = *VH_Fight;
  switch (code) {
    case 1: {
      if (StageCtrl)
        for (size_t i = 0; i < sbe::kTeamEntries; ++i) StageCtrl->WarGodTeam[i] = {};
      size_t entry = 0;  // the record's number - 1
      r.ForEachRecord(1, sbe::kTeamRecord, [&](const TPayloadReader& p) {
        const int32_t id = p.Int32(0);
        if (const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr) {
          if (entry >= sbe::kTeamEntries + 1) throw TProtocolError("opcode 169/207: a known player past the fourth record");
          if (StageCtrl) StageCtrl->WarGodTeam[entry] = {id, CutTextAt(PlayerName(*player), sbe::kTeamNameBytes), p.Word(4)};
        }
        ++entry;
        if (const int32_t slot = f.SideAIndexOfId(id); slot >= 0)
          if (Human* h = f.SideA(slot)) h->warGodTeam = 1;
      });
      return;
    }
    case 2:
      if (StageCtrl && Role)
        StageCtrl->WarGodTeam[sbe::kOwnTeamEntry] = {Role->RoleId, CutTextAt(Role->Name(), sbe::kTeamNameBytes),
                                                     r.Word(1)};
      return;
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
