#include "handlers/contests/EventBattleFighterMessages.h"

#include <algorithm>
#include <array>
#include <memory>

#include "battle/model/BattleClocks.h"
#include "battle/model/BattleRecords.h"
#include "battle/model/FighterAIParams.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "scene/BattleRosters.h"
#include "session/TNoteLog.h"
#include "session/TGameSession.h"
#include "text/StringTables.h"
#include "world/battle/EventFightRoles.h"
#include "world/arts/LBW_KFManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace special_battle {

constexpr int32_t kNpcIdBase = 100000000, kSlotUnit = 100000;
constexpr uint8_t kSide1 = 1, kSide2 = 2;
constexpr int32_t kPoisoned = 200;
constexpr size_t kCountDownTimer = 3;

// The first in-use side-1 record (of the first countA) with the fighter id.
Human* SideOneFighter(TVH_Fight& f, int32_t fighterId) {
  const int32_t slot = f.SideAIndexOfId(fighterId);
  return slot < 0 ? nullptr : f.SideA(slot);
}

Human* OwnFighter(TVH_Fight& f) { return SideOneFighter(f, OwnManId()); }

// The hit points the server reports for one record: a standing fighter
// keeps its last change and may fall; side 1 always takes the value.
void UpdateHitPoints(TVH_Fight& f, int32_t slot, uint8_t side, int32_t value) {
  Human* h = side == kSide1 ? f.SideA(slot) : f.SideB(slot);
  if (!h) return;
  if (h->curHp > 0) {
    if (value < h->curHp) h->damaged = 1;
    else if (h->curHp < value) h->healed = 1;
    h->hpLoss = h->curHp - value;
    h->curHp = value;
    if (h->maxHp < h->curHp) h->maxHp = h->curHp;
    h->hpChanged = 1;
    f.CheckFighterDown(slot, side);
  }
  if (side == kSide1) {
    f.hpRefresh = 1;
    h->curHp = value;
  }
}

// The first of the 500 combined records whose key is the id takes the value.
void SetCombinedHitPoints(TVH_Fight& f, int32_t key, int32_t value) {
  for (Human& h : f.combined)
    if (h.characterId == key) {
      h.curHp = value;
      return;
    }
}

void SideOneHitPoints(TVH_Fight& f, int32_t id, int32_t value) {
  const int32_t slot = f.SideAIndexOfId(id);
  if (slot >= 0) UpdateHitPoints(f, slot, kSide1, value);
  SetCombinedHitPoints(f, id, value);
}

bool ThinksAnew(int32_t kind) {
  return kind == 58058 || kind == 58059 || (kind >= 58066 && kind <= 58072) || (kind >= 58088 && kind <= 58097) ||
         (kind >= 58130 && kind <= 58135);
}

int32_t StructureMaximum(int32_t kind) {
  if (kind == 58058 || kind == 58059) return 600000;
  if (kind == 58066) return 350000;
  if (kind == 58067 || kind == 58072) return 300000;
  if (kind >= 58068 && kind <= 58071) return 320000;
  if (kind >= 58088 && kind <= 58097) return 15000;
  if (kind == 58128 || kind == 58129) return 90000;
  if (kind == 58130) return 70000;
  if (kind >= 58131 && kind <= 58135) return 50000;
  return 0;
}

void SideTwoHitPoints(TVH_Fight& f, int32_t id, int32_t value) {
  const int32_t slot = (id % kNpcIdBase) / kSlotUnit;
  if (slot < 0 || slot >= TVH_Fight::kSideSlots) {
    WriteErrorLog("opcode 169/42: fighter id " + std::to_string(id) + " names no side-2 slot");
    return;
  }
  Human& h = f.sideB[static_cast<size_t>(slot)];
  const int32_t kind = id % kSlotUnit;
  if (h.inUse && h.characterId == kind) {
    if (const int32_t maximum = StructureMaximum(kind)) h.maxHp = maximum;
    if (ThinksAnew(kind)) {
      h.aiReady = 1;
      InitFighterAI(slot);
    }
    UpdateHitPoints(f, slot, kSide2, value);
  }
  SetCombinedHitPoints(f, id, value);
}

// The name of the hero skill a poison state comes from.
std::string HeroSkillName(uint8_t sub, uint8_t state) {
  if (sub == 31) return RovNpcMartial(static_cast<int64_t>(state) - 1).Skill;
  int32_t skill = 0;
  if (!EventFightRoles().SkillOf(state, skill) || !KFManager) return {};
  return KFManager->SkillName(skill);
}

// The count-down's name of a poison state; nullptr for a state that
// changes nothing.
const char* CountDownName(uint8_t sub, uint8_t state) {
  if (sub == 31) {
    switch (state) {
      case 28: return "4";
      case 29: return "3";
      case 31: return "2";
      case 32: return "1";
      default: return nullptr;
    }
  }
  if (state == 20) return "4";
  if (state == 21) return "3";
  return nullptr;
}

void NewTimer(TVH_Fight& f, size_t timer, const std::string& name) {
  f.pillTimers[timer].reset();
  f.pillTimers[timer] = std::make_unique<TGTime>();
  f.pillTimers[timer]->label = name;
}

}  // namespace special_battle

namespace sb = special_battle;

void OnBattleCarriers(const std::string& fields) {
  if (!VH_Fight) return;
  TPayloadReader(fields).ForEachRecord(0, 5, [](const TPayloadReader& r) {
    const int32_t id = r.Int32(0);
    const uint8_t side = r.Byte(4);
    if (side == sb::kSide1) VH_Fight->carrierId1 = id;
    else if (side == sb::kSide2) VH_Fight->carrierId2 = id;
  });
}

void OnBattleItemTimer(uint8_t sub, const std::string& fields) {
  const TPayloadReader r(fields);
  const int32_t id = r.Int32(0);
  const uint8_t item = r.Byte(4);
  if (!VH_Fight || item < 1 || item > 3) return;
  const Tqo_Man* man = ManOfId(id);
  if (!man) return;
  TVH_Fight& f = *VH_Fight;
  if (sub == 40 && item == 3 && f.warKind == 13) {
    const int32_t range = f.sideA[0].moveRange + 4;
    if (range > 255) throw TProtocolError("opcode 169/40: the move range would pass 255");
    f.sideA[0].moveRange = static_cast<uint8_t>(range);
  }
  sb::NewTimer(f, item - 1u, man->PlayerName());
}

void OnOwnInnerPower(uint8_t sub, const std::string& fields) {
  const int32_t value = TPayloadReader(fields).Word(0);
  if (!VH_Fight) return;
  if (Human* own = sb::OwnFighter(*VH_Fight)) own->energy = sub == 29 ? std::min(value, 1000) : value;
}

void OnBattleHitPoints(uint8_t sub, const std::string& fields) {
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  const TPayloadReader r(fields);
  if (sub == 30) {
    r.ForEachRecord(0, 6, [&](const TPayloadReader& rec) { sb::SideOneHitPoints(f, rec.Int32(0), rec.Word(4)); });
    return;
  }
  r.ForEachRecord(0, 8, [&](const TPayloadReader& rec) {
    const int32_t id = rec.Int32(0), value = rec.Int32(4);
    if (id < sb::kNpcIdBase) sb::SideOneHitPoints(f, id, value);
    else if (id > sb::kNpcIdBase) sb::SideTwoHitPoints(f, id, value);
  });
}

void OnHeroSkillState(uint8_t sub, const std::string& fields) {
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  TPayloadReader(fields).ForEachRecord(0, 5, [&](const TPayloadReader& r) {
    Human* h = sb::SideOneFighter(f, r.Int32(0));
    const uint8_t state = r.Byte(4);
    if (!h) return;
    if (state == 0) {
      h->poisonMark1 = 0;
      h->poisonMark2 = 0;
      f.pillTimers[sb::kCountDownTimer].reset();
      Notice(CutTextAt(h->name + "中毒状态已解除", 34));
      return;
    }
    const char* countDown = sb::CountDownName(sub, state);
    if (!countDown) return;
    h->poisonMark1 = sb::kPoisoned;
    h->poisonMark2 = sb::kPoisoned;
    sb::NewTimer(f, sb::kCountDownTimer, countDown);
    Notice(CutTextAt(h->name + "中了", 24) + sb::HeroSkillName(sub, state));
  });
}

void OnCaptureScores(const std::string& fields) {
  const TPayloadReader r(fields);
  const int32_t score1 = r.Int32(0), score2 = r.Int32(4);
  if (!VH_Fight || !VH) return;
  VH->campScore1 = score1;
  VH->campScore2 = score2;
}

void OnHeroForms(const std::string& fields) {
  TPayloadReader(fields).ForEachRecord(0, 7, [](const TPayloadReader& r) {
    const int32_t id = r.Int32(0);
    uint8_t form = r.Byte(4);
    if (form == 41) form = 22;
    else if (form == 42) form = 23;
    const uint8_t extra1 = r.Byte(5), extra2 = r.Byte(6);
    {
      auto& roster = BattleRosters().Event;
      TBattleRosters::TClassEntry* entry = nullptr;
      if (id != 0)
        for (auto& e : roster)
          if (e.Id == id) {
            entry = &e;
            break;
          }
      if (!entry)
        for (auto& e : roster)
          if (e.Id == 0) {
            entry = &e;
            break;
          }
      if (entry) *entry = {id, form, extra1, extra2};
    }
    if (!VH_Fight || VH_Fight->warKind != 13 || !Role) return;
    const int32_t n = std::min<int32_t>(VH_Fight->countA, TVH_Fight::kCombinedSlots);
    for (int32_t i = 0; i < n; ++i) {
      Human& h = VH_Fight->combined[static_cast<size_t>(i)];
      if (h.fighterId != id) continue;
      h.killTally = Role->WarKind13Kills;
      break;
    }
  });
}

void OnHeroFormKillTally(const std::string& fields) {
  const uint16_t value = TPayloadReader(fields).Word(0);
  if (!Role) return;
  const int32_t own = OwnManId();
  for (const auto& e : BattleRosters().Event)
    if (e.Id == own && own != 0) {
      Role->WarKind13Kills = value;
      return;
    }
}

void OnFighterEffectAnimation(const std::string& fields) {
  const TPayloadReader r(fields);
  const int32_t id = r.Int32(0);
  const uint8_t kind = r.Byte(4);
  if (!VH_Fight) return;
  Human* h = sb::SideOneFighter(*VH_Fight, id);
  if (!h) return;
  if (kind == 1) {
    h->effectA = 1;
    h->effectAFrame = 21;
  } else if (kind == 2) {
    h->effectB = 1;
    h->effectB1Frame = 0;
    h->effectB2Frame = 0;
  }
}

void OnSkillCostSwitch(const std::string& fields) {
  const uint8_t value = TPayloadReader(fields).Byte(0);
  // The ultimate arts' cost check reads them (world/battle/UltimateSkillCosts.h).
  if (!Session) return;
  switch (value) {
    case 1: Session->ReducedCostFirst = 1; break;
    case 2: Session->ReducedCostFirst = 0; break;
    case 3: Session->ReducedCostSecond = 1; break;
    case 4: Session->ReducedCostSecond = 0; break;
    default: break;
  }
}

void OnBattleBoost(const std::string& fields) {
  const uint8_t kind = TPayloadReader(fields).Byte(0);
  if (Role) {
    Role->BattleTimedEffect = {};
    if (kind >= 1 && kind <= 12) Role->BattleTimedEffect = {kind, GameClockMs()};
  }
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  if (kind >= 10 && kind <= 12) {
    f.fx15Shown = 1;
    f.fx15Step = 0;
    f.fx15Kind = static_cast<uint8_t>(kind - 9);
  }
  f.sideA[0].moveRange = kind == 8 ? 7 : 4;
}

void OnBossAction(const std::string& fields) {
  const TPayloadReader r(fields);
  const int32_t id = r.Int32(0);
  const uint8_t kind = r.Byte(4);
  if (!VH_Fight || kind != 2 || !PlayerManager || !PlayerManager->PlayerOfId(id)) return;
  static constexpr std::array<int32_t, 8> kEffects = {383701, 383601, 383501, 383801, 383401, 424801, 424901, 425001};
  TVH_Fight& f = *VH_Fight;
  Human& boss = f.sideB[0];
  boss.actionPhase = 0;
  boss.actionState = 3;
  if (f.battleMapId >= 1 && f.battleMapId <= 8) boss.moveCode = kEffects[static_cast<size_t>(f.battleMapId - 1)];
  // The action plays one step; the message names no cells, so both stand
  // at column 0 of the row the kind byte gives.
  boss.actionLevel = 1;
  boss.targetX = boss.target2X = 0;
  boss.targetY = boss.target2Y = kind;
}
