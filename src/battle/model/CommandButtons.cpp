#include "battle/model/CommandButtons.h"

#include <array>
#include <string>

#include "battle/model/BattleRangeMarks.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TControlBarState.h"
#include "world/battle/EventFightRoles.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/battle/TeamTournamentRoles.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace command_buttons {

constexpr int32_t kFirstButton = 1, kLastButton = 34;
constexpr int32_t kSpecialAttackButton = 3, kInnerPowerButton = 17, kMercenaryButton = 21, kUltimateButton = 27;
constexpr uint8_t kSiegeWar = 15;
constexpr int32_t kWeaponPlace = 6;
constexpr uint16_t kFirstPlainWeapon = 101, kLastPlainWeapon = 105;
constexpr int32_t kFirstUltimate = 5500, kLastUltimate = 5529;
constexpr int32_t kInnerPowerEntries = 7, kLongInnerPowerEntries = 9, kMercenaryEntries = 10;
constexpr int32_t kLongInnerPowerCharacter = 3948;
constexpr uint16_t kClassSkillLevel = 100;
constexpr int32_t kHighestEntry = 16;  // entries 1..16; entry 0 is not used

constexpr const char* kCaptions[kLastButton + 1] = {
    "",           "移动(W)",   "一般攻击(A)", "特殊攻击(S)", "暗器(T)",     "毒术(P)",    "医疗(M)",
    "防御(G)",    "闪躲",      "养精蓄锐(R)", "逃跑(E)",     "自动",        "装备",       "武功",
    "系统",       "属性",      "阵法(D)",     "内功(I)",     "轻功(J)",     "封穴(H)",    "驯服",
    "佣兵",       "提升攻击力", "提升防御力", "回复气,内力", "提升闪避率", "",           "绝学(F)",
    "『 人斩数 』", "",         "跌(Z)",       "留(X)",       "召(C)",       "酬(V)",      "和平(L)"};
constexpr const char* kSiegeCaptions[3] = {"撞击城墙(A)", "放置炸弹(S)", "引爆(T)"};

// The button of each equipped martial-art slot 0..14; 0: the slot offers
// nothing (12 and 13).
constexpr std::array<int32_t, Tqo_Role::kEquippedArts> kButtonOfSlot = {3, 3, 3, 3, 3, 17, 19, 18, 5, 6, 16, 3, 0, 0, 4};

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The weapons that name a slot of their own (15901..15906).
bool IsNamedSlotWeapon(int32_t w) { return w == 15901 || w == 15902 || w == 15903 || w == 15904 || w == 15906; }

// Whether an ultimate skill goes to button 27 with weapon kind `kind` and
// weapon item `item`.
bool UltimateMoves(int32_t k, int32_t kind, int32_t item) {
  switch (k) {
    case 5501: case 5503: case 5505: case 5512: case 5514: case 5516: case 5526:
      return kind == 2 || item == 15904;
    case 5502: case 5504: case 5508: case 5513: case 5515: case 5518: case 5527:
      return kind == 0 || item == 15901;
    case 5506:
      return false;
    case 5507: case 5517:
      return kind == 1 || item == 15902;
    case 5509: case 5519: case 5528:
      return kind == 5 && !IsNamedSlotWeapon(item);
    case 5510: case 5520: case 5521:
      return kind == 3 || item == 15906;
    case 5522:
      return kind == 4 || item == 15903;
    default:
      return kind == 0 || item == 15901;
  }
}

// The slot a weapon item names (15901 slot 11, 15902..15906 slots 0..4);
// -1 for any other item.
int32_t SlotOfWeapon(int32_t item) {
  if (item == 15901) return 11;
  if (In(item, 15902, 15906)) return item - 15902;
  return -1;
}

// Whether the skill of slot s is offered by the weapon alone (step 4's
// first list).
bool AlwaysOffered(int32_t s, int32_t kind, int32_t item) {
  switch (s) {
    case 0: return kind == 1;
    case 1: return kind == 4;
    case 2: return kind == 2;
    case 3: return kind == 5 && !IsNamedSlotWeapon(item);
    case 4: return kind == 3;
    case 5: case 7: case 8: case 9: case 10: case 14: return true;
    default: return false;
  }
}

std::string SkillNameOf(int32_t skill) { return KFManager ? KFManager->SkillName(skill) : std::string(); }

// The families (skill id div 100) each school shuts out in war kind 10.
bool SchoolExcludes(int32_t school, int32_t family) {
  auto among = [family](std::initializer_list<int32_t> list) {
    for (int32_t f : list)
      if (f == family) return true;
    return false;
  };
  switch (school) {
    case 12: return among({10, 11, 15, 19, 23, 25, 26, 32, 33, 36});
    case 15: return among({10, 11, 12, 19, 23, 25, 26, 32, 33, 36});
    case 26: return among({10, 11, 12, 15, 19, 23, 25, 32, 33, 36});
    case 32: return among({10, 11, 12, 15, 19, 23, 25, 26, 33, 36});
    case 19: return family != 19;
    default: return false;  // 10, 11, 23 and every other school
  }
}

}  // namespace command_buttons

const char* CommandButtonCaption(int32_t button, uint8_t warKind) {
  using namespace command_buttons;
  if (!In(button, kFirstButton, kLastButton)) return "";
  if (warKind == kSiegeWar && In(button, 2, 4)) return kSiegeCaptions[button - 2];
  return kCaptions[button];
}

void TVH_Fight::InitCommandButtons() {
  using namespace command_buttons;
  const int32_t sceneMap = SceneCtrl ? SceneCtrl->MapNumber : 0;
  auto set = [this](int32_t b, bool on) { buttons[static_cast<size_t>(b)].shown = on ? 1 : 0; };
  auto disable = [&set](std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
    for (const auto& [from, to] : ranges)
      for (int32_t b = from; b <= to; ++b) set(b, false);
  };
  const uint8_t localRole = sideA[0].warRole;
  for (int32_t b = kFirstButton; b <= kLastButton; ++b) {
    TableStructure& button = buttons[static_cast<size_t>(b)];
    button.shown = 1;
    button.highlight = 0;
    button.name = CommandButtonCaption(b, warKind);
  }
  // The rules by button.
  disable({{8, 8}, {11, 11}, {21, 21}});
  if (warKind == 10 && (In(sceneMap, 1706, 1715) || sceneMap == 1717 || sceneMap == 1718)) set(4, false);
  for (int32_t b = 22; b <= 26; ++b) set(b, DoorSkillsAvailable());
  set(kUltimateButton, UltimateAvailable());
  set(28, IsKillArenaScene());
  set(29, IsKillArenaScene());
  for (int32_t n = 1; n <= 4; ++n) set(29 + n, SpecialCommandAvailable(static_cast<uint8_t>(n)));
  set(34, warKind == 26);
  // The rules by war kind.
  switch (warKind) {
    case 5:
      if (localRole == 1 || localRole == 2) disable({{2, 2}, {4, 9}, {11, 13}, {15, 21}, {27, 27}});
      break;
    case 6:
      if (sceneMap == 64) disable({{1, 1}, {4, 5}, {18, 19}});
      break;
    case 11:
      disable({{5, 5}, {7, 8}, {10, 13}, {15, 21}, {27, 27}});
      break;
    case 12:
      if (sceneMap == 2807) disable({{4, 6}, {9, 10}});
      break;
    case 13:
      disable({{5, 5}, {7, 8}, {10, 13}, {15, 21}, {27, 27}});
      if (battleMapId < 9601 || battleMapId > 9605) {
        set(10, true);
        disable({{4, 4}, {6, 6}, {22, 26}, {28, 28}});
      }
      break;
    case 14:
      if (battleMapId == 211400) {
        if (ControlBarState && ControlBarState->ContestFlag) disable({{kFirstButton, kLastButton}});
        else disable({{2, 13}, {15, 21}, {27, 27}});
      }
      break;
    case kSiegeWar:
      disable({{5, 9}, {11, 13}, {15, 21}, {27, 27}});
      break;
    case 25:
      disable({{4, 6}});
      break;
    case 32:
      if (sceneMap == 2807) disable({{4, 5}, {18, 19}});
      break;
    default:
      break;
  }
  LoadBattleButtons();
}

void TVH_Fight::AssignSkillsToButtons() {
  using namespace command_buttons;
  ++SkillAssignments;
  for (int32_t b = kFirstButton; b <= kLastButton; ++b) buttons[static_cast<size_t>(b)].entryCount = 0;
  if (Role) {
    int32_t item = Role->Equipment[kWeaponPlace].ItemId;
    if (In(item, kFirstPlainWeapon, kLastPlainWeapon)) item = 0;
    const TItemRecord* record = item != 0 ? FindItemRecord(static_cast<uint16_t>(item)) : nullptr;
    const int32_t kind = record && In(record->Kind(), 1, 5) ? record->Kind() : 0;
    const Tqo_Man* own = OwnMan();
    const int32_t school = own && own->Player ? own->Player->SectId : 0;
    const int32_t ownId = OwnManId();
    for (int32_t s = 0; s < Tqo_Role::kEquippedArts; ++s) {
      // The slots hold 16-bit skill ids; a self-made art's id may pass 32767.
      const int32_t k = static_cast<uint16_t>(Role->EquippedArts[static_cast<size_t>(s)]);
      if (k == 0) continue;
      int32_t b = kButtonOfSlot[static_cast<size_t>(s)];
      if (b == 0) continue;
      const bool moved = In(k, kFirstUltimate, kLastUltimate) && UltimateMoves(k, kind, item);
      if (moved) b = kUltimateButton;
      const bool offered = AlwaysOffered(s, kind, item) || SlotOfWeapon(item) == s || moved ||
                           ((s == 6 || s == 11) && (kind == 0 || item == 15901));
      TableStructure& button = buttons[static_cast<size_t>(b)];
      if (offered && !IsSkillOfOtherSchool(k, school)) {
        bool listed = false;
        for (int32_t e = 1; e <= button.entryCount && e <= kHighestEntry; ++e)
          listed = listed || button.entries[static_cast<size_t>(e)].skillId == k;
        if (!listed && button.entryCount < kHighestEntry) {
          WugonRd& entry = button.entries[static_cast<size_t>(button.entryCount + 1)];
          entry.skillId = k;
          entry.value = Role->SkillLevel(static_cast<uint16_t>(k));
          entry.name = SkillNameOf(k);
          ++button.entryCount;
        } else if (!listed) {
          WriteErrorLog("command button " + std::to_string(b) + ": no room for skill " + std::to_string(k));
        }
      }
      // The inner-power menu offers its fixed entries, two more to one
      // character.
      if (b == kInnerPowerButton)
        button.entryCount = (sideA[0].fighterId == ownId && ownId == kLongInnerPowerCharacter) ? kLongInnerPowerEntries
                                                                                             : kInnerPowerEntries;
    }
  }
  buttons[kMercenaryButton].entryCount = kMercenaryEntries;
  buttonsChanged = 1;
  // The class's own skill closes every list of the tournament of teams and
  // of the role-play event fight; a class outside its table gives none.
  int32_t classSkill = 0;
  bool hasClassSkill = false;
  if (viewMode != 6) {
    if (warKind == 11) hasClassSkill = TeamTournamentRoles().SkillOf(sideA[0].classIndex, classSkill);
    else if (warKind == 13) hasClassSkill = EventFightRoles().SkillOf(sideA[0].classIndex, classSkill);
  }
  if (hasClassSkill) {
    for (int32_t b = kFirstButton; b <= kLastButton; ++b) {
      TableStructure& button = buttons[static_cast<size_t>(b)];
      const int32_t e = button.entryCount <= kHighestEntry ? button.entryCount : kHighestEntry;
      WugonRd& entry = button.entries[static_cast<size_t>(e)];
      entry.skillId = classSkill;
      entry.value = kClassSkillLevel;
      entry.name = SkillNameOf(classSkill);
    }
  }
  if (hotkeySelectA) ArmSpecialAttack();
  if (hotkeySelectB) ArmUltimate();
}

bool TVH_Fight::IsSkillOfOtherSchool(int32_t skillId, int32_t school) const {
  if (warKind != 10) return false;
  return command_buttons::SchoolExcludes(school, skillId / 100);
}

bool TVH_Fight::BitOfType(int32_t type, int32_t value) {
  if (type < 1 || type > 8) return false;
  return ((static_cast<uint32_t>(value) >> (type - 1)) & 1u) != 0;
}

namespace command_buttons {
// Clears the local fighter's reserved item and arms `code` as if its
// button had been clicked.
void ArmCommand(TVH_Fight& f, uint8_t code) {
  Human& local = f.sideA[0];
  local.itemInUse = 0;
  local.itemClass = 0;
  local.itemIndex = 0;
  local.itemExtra = 0;
  local.itemKey = 0;
  local.itemPieces = 0;
  f.itemTargetId = 0;
  f.commandUi.pendingCommand = 0;
  f.commandUi.uiState = 0;
  MarkRangeCells(3);
  f.commandUi.uiState = 1;
  f.commandUi.pendingCommand = code;
  f.commandUi.hoveredButton = code;
  f.ExecuteButtonCommand(1);
}
}  // namespace command_buttons

void TVH_Fight::ArmSpecialAttack() {
  command_buttons::ArmCommand(*this, command_buttons::kSpecialAttackButton);
  hotkeySelectA = 0;
}

void TVH_Fight::ArmUltimate() {
  command_buttons::ArmCommand(*this, command_buttons::kUltimateButton);
  hotkeySelectB = 0;
}
