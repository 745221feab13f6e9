// What a fighter's action is and how far it reaches: the move actually used
// (firearms, the clay-puppet effects and several war kinds replace the
// chosen one), its effect kind, the attack range and the area range; and
// the small weapon rules: an item's weapon class and martial-arts list, the
// plain attack of a class, and which weapon-bound skills and effect items a
// weapon allows.
#include <algorithm>
#include <array>

#include "battle/model/BattleMovement.h"
#include "battle/model/BattleRangeMarks.h"
#include "battle/model/TVH_Fight.h"
#include "battle/model/WarModeHeroState.h"
#include "world/battle/EventFightRoles.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace action_ranges {

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
template <size_t N>
bool OneOf(int32_t v, const std::array<int32_t, N>& list) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

// Firearms 14901..14911 fired with button 3: the shot's move and reach.
struct TFirearm {
  int32_t move;
  uint8_t range;
};
constexpr std::array<TFirearm, 11> kFirearms = {{{397401, 2},
                                                 {397501, 5},
                                                 {397601, 8},
                                                 {397701, 11},
                                                 {397801, 5},
                                                 {397901, 12},
                                                 {398001, 2},
                                                 {398101, 12},
                                                 {401301, 11},
                                                 {401401, 11},
                                                 {401501, 11}}};
constexpr int32_t kFirstFirearm = 14901, kLastFirearm = 14911;
constexpr uint8_t kFirearmButton = 3;

// The clay-puppet effects 58603..58635 in groups of three: the move of
// each group; the level is 200, 250 or 300 by the place in the group.
constexpr std::array<int32_t, 11> kPuppetMoves = {550001, 550801, 550401, 550101, 550301, 550501,
                                                  550701, 551001, 552101, 550201, 550901};
constexpr int32_t kFirstPuppet = 58603, kLastPuppet = 58635;

constexpr std::array<int32_t, 9> kWideAreaMoves = {101901, 111301, 121201, 190701, 212301,
                                                   223301, 230601, 261501, 361101};
constexpr std::array<int32_t, 12> kNoReachChoice1 = {1000, 1101, 2202, 2300, 2600, 2702,
                                                     2801, 3004, 3200, 3402, 3900, 3909};
constexpr std::array<int32_t, 14> kNoReachChoice2 = {1200, 1500, 1900, 1905, 2202, 2300, 2500,
                                                     2702, 2801, 2802, 3004, 3402, 3910, 3921};
constexpr std::array<int32_t, 9> kRoleWarAreaSkills = {2107, 2509, 2613, 2930, 3306, 3827, 3833, 3926, 3957};

int32_t EffectKindOf(int32_t move, int32_t owner) {
  int32_t kind = 0;
  if (KFManager) KFManager->LoadMoveEffect(move, kind, owner, 0);
  return kind;
}

// The firearm the local fighter fires with button 3, or nullptr.
const TFirearm* FiredFirearm(const TVH_Fight& f) {
  const Human& own = f.sideA[0];
  if (!IsOwnManId(own.fighterId) || f.commandUi.hoveredButton != kFirearmButton) return nullptr;
  if (!In(own.weaponItem, kFirstFirearm, kLastFirearm)) return nullptr;
  return &kFirearms[static_cast<size_t>(own.weaponItem - kFirstFirearm)];
}

uint8_t ClampRange(int32_t v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// The weapon class of the own character for the weapon-bound rules.
uint8_t OwnWeaponClass() {
  const uint16_t item = Role ? Role->Equipment[6].ItemId : 0;
  switch (item) {
    case 15901: return 0;
    case 15902: return 11;
    case 15903: return 14;
    case 15904: return 12;
    case 15905: return 15;
    case 15906: return 13;
    default: return TVH_Fight::WeaponClassOfItem(item);
  }
}
bool NoWeaponClass(uint8_t c) { return c <= 10 || c > 15; }

}  // namespace action_ranges

uint8_t TVH_Fight::LevelBand(int32_t level, bool npc) {
  using action_ranges::In;
  if (npc) {
    if (level == 0) return 1;
    if (In(level, 1, 69)) return 2;
    if (In(level, 70, 99)) return 3;
    if (In(level, 100, 129)) return 4;
    if (In(level, 130, 159)) return 5;
    if (In(level, 160, 169)) return 6;
    if (In(level, 170, 179)) return 7;
    return 8;
  }
  if (In(level, 0, 2)) return 1;
  if (In(level, 3, 4)) return 2;
  if (In(level, 5, 8)) return 3;
  if (In(level, 9, 16)) return 4;
  if (In(level, 17, 32)) return 5;
  if (In(level, 33, 64)) return 6;
  if (In(level, 65, 128)) return 7;
  return 8;
}

void TVH_Fight::ComputeActionRanges(bool forSideB, uint8_t slot) {
  using namespace action_ranges;
  if (forSideB) {
    if (slot >= kSideSlots) return;
    Human& h = sideB[slot];
    if (h.characterId == 44008) {
      h.moveCode = 380601;
      h.actionParam = 1;
      h.name.clear();
      if (TBattleCell* cell = CellAt(h.cellY, h.cellX)) cell->flashing = 0;
    }
    h.actionLevel = EffectKindOf(h.moveCode, slot + 1000);
    uint8_t range = LevelBand(h.actionParam, true);
    if ((In(h.characterId, 44003, 44999) && h.characterId != 44008) || In(h.characterId, 41391, 41399)) range = 17;
    if (h.characterId == 38520) {
      range = LevelBand(h.actionParam, false);
      aiBlocks[slot][2] = range;
    }
    h.attackRange = range;
    h.areaRange = 0;
    if (h.itemInUse != 0) return;
    if (h.actionState == 4) {
      h.areaRange = 1;
    } else if (h.actionState == 3 && (h.actionLevel < 4 || h.actionLevel == 6 || h.actionLevel == 7)) {
      h.areaRange = h.attackRange;
    } else if (h.actionParam >= 60 || (h.characterId == 38179 && h.ownerSlot != -1)) {
      h.areaRange = 1;
    }
    return;
  }

  Human& own = sideA[0];
  // 1-2: the firearm's shot, then the clay puppet, replace the move.
  const TFirearm* firearm = FiredFirearm(*this);
  if (firearm) {
    own.moveCode = firearm->move;
    own.actionParam = 1;
  }
  if (In(puppetEffect, kFirstPuppet, kLastPuppet)) {
    savedMoveCode = own.moveCode;
    savedActionParam = own.actionParam;
    savedActionLevel = EffectKindOf(own.moveCode, 0);
    const int32_t n = puppetEffect - kFirstPuppet;
    own.moveCode = kPuppetMoves[static_cast<size_t>(n / 3)];
    own.actionParam = static_cast<int16_t>(200 + 50 * (n % 3));
  }
  // 3-4: the move's effect kind and the level's band.
  own.actionLevel = EffectKindOf(own.moveCode, 0);
  uint8_t band = LevelBand(own.actionParam, false);
  if (puppetEffect != 0) {
    own.actionLevel = 0;
    band = 8;
  }
  if (own.moveCode == 398001) {
    own.actionLevel = 8;
    own.actionParam = 10;
  }
  // 5: the war kind's reach. The tournament's reach goes by class alone
  // (every class but the short-reach ones reaches 7); the event fight's
  // comes from its role table, and a class outside that table reads no
  // record: the reach stays the band.
  const int32_t c = own.classIndex;
  switch (warKind) {
    case 11:
      own.actionLevel = In(c, 1, 24) ? 10 : (c == 30 || c == 33) ? 0 : 4;
      own.actionParam = 100;
      own.attackRange = (c == 30 || In(c, 33, 36)) ? 5 : 7;
      break;
    case 13: {
      own.actionLevel = (In(c, 1, 9) || In(c, 13, 19) || c == 22 || c == 23) ? 10 : 4;
      own.actionParam = 100;
      uint8_t range = band;
      if (!EventFightRoles().AttackRangeOf(c, range)) range = band;
      own.attackRange = range;
      break;
    }
    case 19:
      own.actionLevel = 8;
      break;
    default:
      own.attackRange = band;
      break;
  }
  own.areaRange = 0;
  // 7: the skill's area, for a move not made with an item.
  const int32_t skill = own.moveCode / 100;
  const uint8_t command = commandUi.pendingCommand;
  if (own.itemInUse == 0) {
    if (OneOf(own.moveCode, kWideAreaMoves)) {
      own.actionLevel = 5;
      const int32_t doubled = 2 * own.attackRange;
      own.attackRange = ClampRange(doubled > 11 ? 10 : doubled);
      own.areaRange = 4;
    } else if (skill == 1322 || skill == 1905 || skill == 1906) {
      const Tqo_Man* man = OwnMan();
      const bool sect19 = man && man->Player && man->Player->SectId == 19;
      const bool flagged = Role && Role->SpecialSkillPermit == 1;
      const int32_t p = own.actionParam;
      if (!sect19 && !flagged) {
        if (p < 61 || skill == 1905) {
          own.attackRange = 0;
          own.areaRange = 0;
        } else {
          own.areaRange = 1;
        }
      } else if (In(p, 10, 39)) {
        own.areaRange = 1;
      } else if (In(p, 40, 79)) {
        own.areaRange = 2;
      } else if (In(p, 80, 119)) {
        own.areaRange = 3;
      } else if (In(p, 120, 600)) {
        own.areaRange = 4;
      }
    } else if (command == 19 || command == 17) {
      own.attackRange = static_cast<uint8_t>(band / 2 + 1);
      own.areaRange = 0;
      const uint8_t choice = commandUi.innerForceChoice;
      if (command == 17 &&
          ((choice == 1 && OneOf(skill, kNoReachChoice1)) || (choice == 2 && OneOf(skill, kNoReachChoice2))))
        own.attackRange = 0;
    } else if ((command == 3 || command == 27) && (In(own.actionLevel, 0, 3) || own.actionLevel == 6 ||
                                                   own.actionLevel == 7 || own.actionLevel == 9)) {
      own.areaRange = own.attackRange;
    } else if (command == 20) {
      own.areaRange = 0;
    } else if (own.actionParam >= 9 && command != 4) {
      own.areaRange = 1;
    }
    if ((skill == 2613 || skill == 3306) && own.actionParam > 8 && warKind != 11 && warKind != 13 && warKind != 15) {
      own.areaRange = 1;
      const int32_t doubled = 2 * own.attackRange;
      own.attackRange = ClampRange(doubled > 9 ? 8 : doubled);
    }
  }
  // 8: a firearm's reach holds whatever the skill rules said.
  if (firearm) own.attackRange = firearm->range;
  // 9-12: the war kinds' own actions.
  if ((warKind == 11 || warKind == 13) && OneOf(skill, kRoleWarAreaSkills)) {
    own.areaRange = 1;
    own.attackRange = std::min<uint8_t>(own.attackRange, 8);
  }
  if (warKind == 15) {
    own.actionLevel = 5;
    own.moveCode = 800901;
    own.actionParam = 300;
    own.attackRange = 1;
    own.areaRange = 0;
  }
  if (warKind == 5 && (own.warRole == 1 || own.warRole == 2)) {
    own.moveCode = 100601;
    own.actionLevel = 1;
    const bool guard = own.warRole == 1;
    own.attackRange = own.areaRange = guard ? 2 : 8;
    own.actionParam = guard ? 10 : 300;
  }
  if (warKind == 19) {
    const TWarModeHeroState& war = WarModeHeroState();
    if (war.WindowOpen && war.SelectedHeroIsLocal) {
      if (war.Mode == 1) {
        own.actionLevel = 8;
        own.areaRange = 1;
        if (const auto* hero = war.SelectedHero()) own.attackRange = hero->AttackRange;
      } else if (war.Mode == 3) {
        if (const auto* s = war.SelectedSkill()) {
          own.moveCode = s->SkillId * 100 + 1;
          if (s->SkillType == 2) own.actionLevel = 1;
          else if (s->SkillType == 3) own.actionLevel = 8;
          else if (s->SkillType <= 1) own.actionLevel = 4;
          own.attackRange = s->RangeByte;
          own.areaRange = (s->SkillId == 4110 || s->SkillId == 4126) ? 0 : s->AreaRange;
        }
      }
    }
  }
}

void TVH_Fight::RemarkMoveRange() {
  const Human& own = sideA[0];
  const uint8_t command = commandUi.pendingCommand;
  if (command == 1) {
    ComputeReachArea(own.cellY, own.cellX, own.camp, own.moveRange, 0);
    MarkRangeCells(1);
  } else if (command == 18) {
    ComputeReachArea(own.cellY, own.cellX, own.camp, own.moveRange, 1);
    MarkRangeCells(8);
  }
}

uint8_t TVH_Fight::WeaponClassOfItem(uint16_t item) {
  // Items 101..105 stand for bare hands.
  if (item >= 101 && item <= 105) return 0;
  return WeaponClassOfRecord(item);
}

uint8_t TVH_Fight::WeaponGroupOfItem(uint16_t item) {
  switch (item) {
    case 15901: return 11;
    case 15902: return 0;
    case 15903: return 1;
    case 15904: return 2;
    case 15905: return 3;
    case 15906: return 4;
    default: break;
  }
  switch (WeaponClassOfItem(item)) {
    case 11: return 0;
    case 12: return 2;
    case 13: return 4;
    case 14: return 1;
    case 15: return 3;
    case 16: return 6;
    default: return 11;
  }
}

int32_t TVH_Fight::BasicAttackMove(bool byClass, int32_t value) {
  const int32_t weaponClass =
      byClass ? (value == 0 ? 0 : value + 10) : (value >= 0 && value <= 0xFFFF ? WeaponClassOfItem(static_cast<uint16_t>(value)) : 0);
  switch (weaponClass) {
    case 11: return 800101;
    case 12: return 800301;
    case 13: return 800501;
    case 14: return 800201;
    case 15: return 800401;
    case 16: return 800701;
    default: return 801201;
  }
}

namespace action_ranges {
// Whether the held weapon suits a skill: the sect skills 5500..5529 ask a
// weapon class (5506 none at all); every other skill suits any weapon.
bool SkillSuitsOwnWeapon(uint16_t s) {
  if (s < 5500 || s > 5529) return true;
  const uint8_t c = OwnWeaponClass();
  switch (s) {
    case 5501: case 5503: case 5505: case 5512: case 5514: case 5516: case 5526:
      return c == 12;
    case 5506:
      return false;
    case 5507: case 5517:
      return c == 11;
    case 5509: case 5519: case 5528:
      return c == 15;
    case 5510: case 5520: case 5521:
      return c == 13;
    case 5522:
      return c == 14;
    default:
      return NoWeaponClass(c);
  }
}
}  // namespace action_ranges

TVH_Fight::TSkillVerdict TVH_Fight::SkillAllowedByWeapon(uint8_t slot) {
  TSkillVerdict verdict;
  if (!Role || slot >= Tqo_Role::kArts) return verdict;
  verdict.skill = Role->Arts[slot].SkillId;
  verdict.allowed = verdict.skill != 0 && action_ranges::SkillSuitsOwnWeapon(verdict.skill);
  return verdict;
}

uint16_t TVH_Fight::SectHotkeySkill(int32_t index) {
  if (!Role || index < 0 || index >= Tqo_Role::kHotkeyEntries) return 0;
  const uint16_t skill = Role->SectHotkeys[static_cast<size_t>(index)];
  return skill != 0 && action_ranges::SkillSuitsOwnWeapon(skill) ? skill : 0;
}

bool TVH_Fight::EffectItemAllowedByWeapon(uint16_t item) {
  using action_ranges::In;
  const uint8_t c = action_ranges::OwnWeaponClass();
  if (In(item, 58603, 58611) || In(item, 58630, 58632)) return action_ranges::NoWeaponClass(c);
  if (In(item, 58612, 58620)) return c == 12;
  if (In(item, 58621, 58623)) return c == 11;
  if (In(item, 58624, 58629)) return c == 13;
  if (In(item, 58633, 58635)) return c == 15;
  return false;
}
