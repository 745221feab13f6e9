// Whether the local fighter's pending command may be prepared now, and the
// hidden weapon a hidden-weapon skill throws.
//
// The checks run in a fixed order: the first refusing check shows its
// notice in the chat log and ends the validation; several checks only
// collect a notice that a later check replaces or clears, and the collected
// notice is shown once the clearing rules had their say.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleMapCells.h"
#include "battle/model/BattleZones.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "session/TNoteLog.h"
#include "world/battle/EventFightRoles.h"
#include "world/GameRules.h"
#include "world/items/ItemTable.h"
#include "world/battle/TeamTournamentRoles.h"
#include "world/battle/UltimateSkillCosts.h"
#include "world/role/Tqo_Role.h"

namespace skill_use_validation {

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
bool OneOf(int32_t v, std::initializer_list<int32_t> list) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

void Show(const std::string& text) {
  if (NoteLog && !text.empty()) NoteLog->AddSystemMessage(text, 0);
}

// Status values of the fighter (index into Human::status).
constexpr int kInternalInjury = 2, kParalysis = 3, kQiDeviation = 4, kSealed = 6, kBleeding = 8, kComa = 9,
              kConfusion = 10, kHeavyWound = 23;
constexpr int32_t kFractureSeverity = 150;
constexpr int32_t kFirstFirearm = 14901, kLastFirearm = 14911;
constexpr int32_t kHighestEntry = 16;

// The reserved items whose use passes every later check.
bool IsFreePassItem(int32_t item) { return OneOf(item, {28267, 28268, 28271, 28272, 28331, 30004}); }

// The notice of a command with nothing ticked on its button.
const char* NotTickedNotice(int32_t c) {
  switch (c) {
    case 3:
    case 19:
    case 27: return "尚未勾选武功或手上武器不符";
    case 4: return "尚未勾选暗器武功";
    case 5: return "尚未学会或未勾选毒术";
    case 6: return "尚未学会或未勾选医术";
    case 16: return "尚未学会或未勾选阵法";
    case 17: return "尚未学会或未勾选内功";
    case 18: return "尚未学会或未勾选轻功";
    default: return "";
  }
}

const char* AutoRefusal(int32_t warKind) {
  switch (warKind) {
    case 5: return "无法于总坛内使用自动功能";
    case 11: return "无法于NPC比武大会中使用自动功能";
    case 13: return "无法于此战役中使用自动功能";
    default: return "";
  }
}

// The entry a one-entry button uses: the entry numbered by the count (0
// while nothing is ticked), bounded to the list.
const WugonRd& CountedEntry(const TVH_Fight& f, int32_t c) {
  static const WugonRd kNone{};
  if (c < 0 || c >= TVH_Fight::kButtons) return kNone;
  const TableStructure& b = f.buttons[static_cast<size_t>(c)];
  return b.entries[static_cast<size_t>(std::min<int32_t>(b.entryCount, kHighestEntry))];
}

// The role-type rules of the tournament (war kind 11) and the role-play
// event fight (13): the notice, empty when the command may go on.
// `classKnown` false: the fighter's class lies outside the table.
std::string RoleTypeNotice(int32_t c, bool classKnown, uint8_t t, int32_t energy, int32_t leastEnergy) {
  std::string notice;
  if (classKnown) {
    if (c == 3 && In(t, 3, 6))
      notice = "只有攻击型,防御型角色可以使用";
    else if (c == 4 && OneOf(t, {1, 2, 6}))
      notice = "只有暗器型角色可以使用";
    else if (c == 6 && In(t, 1, 5))
      notice = "只有医疗型角色可以使用";
    else if (energy < leastEnergy && In(c, 3, 6))
      notice = "内力不足,无法使用";
  }
  if (c == 27) notice = "无法使用绝学";
  return notice;
}

// The first used entry of the own bags, bag 1 to 5 and slot by slot, for
// which `match` holds; nullptr when none.
template <typename Match>
const TBagSlot* FirstBagSlot(const Tqo_Role& role, Match match) {
  for (int32_t b = 1; b <= Tqo_Role::kBags; ++b) {
    const auto& bag = role.Bags[static_cast<size_t>(b)];
    const int32_t used = std::clamp<int32_t>(bag.Length, 0, static_cast<int32_t>(bag.Slots.size()));
    for (int32_t s = 0; s < used; ++s) {
      const TBagSlot& slot = bag.Slots[static_cast<size_t>(s)];
      if (slot.ItemId != 0 && match(slot)) return &slot;
    }
  }
  return nullptr;
}

// The item a hidden-weapon skill needs; 0 for a skill that throws any.
uint16_t RequiredItemOfSkill(int32_t skill) {
  switch (skill) {
    case 1331:
    case 1337: return 33814;
    case 2509: return 16016;
    case 3309: return 16013;
    case 3607:
    case 3613:
    case 3616: return 16020;
    case 3833: return 16017;
    case 3941: return 16050;
    case 3942: return 16051;
    default: return 0;
  }
}

bool IsPlainHiddenWeapon(int32_t item) {
  return In(item, 16001, 16012) || In(item, 16014, 16015) || In(item, 16018, 16019) || In(item, 16021, 16032);
}

// The own level of a skill in the skill table; -1 when it is not there.
int32_t ArtLevel(const Tqo_Role& role, int32_t skill) {
  if (skill <= 0) return -1;
  for (const TArt& art : role.Arts)
    if (art.SkillId == skill) return art.Level;
  return -1;
}

// The basic skill "基本暗器" (8015) is the hidden-weapon level.
constexpr size_t kHiddenWeaponBasic = 14;
int32_t HiddenWeaponLevel(const Tqo_Role& role) { return role.BasicSkills[kHiddenWeaponBasic].Level; }

}  // namespace skill_use_validation

bool TVH_Fight::ValidateSkillUse() {
  using namespace skill_use_validation;
  const int32_t c = commandUi.pendingCommand;
  Human& own = sideA[0];
  auto refuse = [](const std::string& text) {
    Show(text);
    return false;
  };

  // 1-3: watching, the clay figure's effect, a decided hit-point battle.
  if (viewMode == 6) return refuse("观战中无法使用");
  if (puppetEffect != 0 && OneOf(c, {4, 5, 6, 16, 17, 19, 20}))
    return refuse("绝学泥偶效用仍在,不得使用此指令");
  if (endRules[0].ruleMode == 1 && endCode != 0 && own.curHp <= 1 && (In(c, 2, 9) || c == 27))
    return refuse("胜败已定,无法使用此功能");

  // 4: the kill arenas' panel button and the button beside it act at once.
  if (IsKillArenaScene() && (c == 28 || c == 29)) {
    if (c == 28) killArenaExpanded = killArenaExpanded ? 0 : 1;
    return false;
  }

  // 5: the reserved items of the arenas bypass every rule below.
  if (IsFreePassItem(static_cast<uint16_t>(own.itemInUse))) return true;

  // 6: the war kinds' own rules.
  switch (warKind) {
    case 5:
      if (own.warRole == 1 || own.warRole == 2) return true;
      break;
    case 10: {
      const int32_t map = SceneCtrl ? SceneCtrl->MapNumber : 0;
      if (c == 4 && (In(map, 1706, 1715) || map == 1717 || map == 1718)) return false;
      break;
    }
    case 11:
    case 13: {
      uint8_t type = 0;
      const bool known = warKind == 11 ? TeamTournamentRoles().RoleTypeOf(own.classIndex, type)
                                       : EventFightRoles().RoleTypeOf(own.classIndex, type);
      if (!known && In(c, 3, 6)) {
        WriteErrorLog("skill use: role class " + std::to_string(own.classIndex) + " outside the table of war kind " +
                      std::to_string(warKind));
        return false;
      }
      // The tournament refuses an empty inner power, the event fight one
      // below 10.
      const int32_t leastEnergy = warKind == 11 ? 1 : 10;
      const std::string notice = RoleTypeNotice(c, known, type, own.energy, leastEnergy);
      if (!notice.empty()) return refuse(notice);
      break;
    }
    case 14:
      if (battleMapId == 211400) {
        if (In(c, 2, 13) || In(c, 15, 21) || c == 27) return false;
        if (ControlBarState && ControlBarState->ContestFlag == 1) return false;
      }
      break;
    case 19:
      return true;
    case 23:
    case 31:
      if (c == 4 || c == 16) return false;
      break;
    case 26:
      if (c == 34) {
        // The peace-mode request: the next of the three fight settings.
        int32_t mode = (CommandPanelState ? CommandPanelState->FightSetting : 0) + 1;
        if (mode >= 3) mode = 0;
        if (MsgSender) MsgSender->SendRaw(std::string{char{49}, static_cast<char>(151), static_cast<char>(mode)});
        return false;
      }
      if (c != 1 && InStripZone(own.cellY, own.cellX)) return false;
      break;
    default:
      break;
  }

  // 7: the large war kinds: a decided outcome and the safe zone.
  if (IsLargeWarKind()) {
    if (outcomeDecided && OneOf(c, {2, 3, 4, 5, 10, 12, 16, 17, 18, 19, 20, 27}))
      return refuse("总坛攻防结束,胜败已定,无法使用此功能");
    if (InSafeZone(own.cellY)) {
      if (In(c, 2, 5) || c == 19 || c == 20 || c == 27) return refuse("安全区域中无法攻击");
      if (c == 16) return refuse("安全区域内无法布阵");
      if (c == 17 && In(commandUi.innerForceChoice, 4, 6)) {
        commandUi.innerForceChoice = 0;
        return refuse("安全区域中无法攻击");
      }
    }
  }

  // 8: the commands' own conditions; the notice is only collected.
  const Tqo_Role* role = Role;
  const int32_t essence = role ? role->Essence : 0, maxEssence = role ? role->MaxEssence : 0;
  const int32_t spirit = role ? role->Spirit : 0, maxSpirit = role ? role->MaxSpirit : 0;
  std::string notice;
  switch (c) {
    case 5:
      if (essence < maxEssence / 13 || spirit < maxSpirit / 13 || essence < 20 || spirit < 20)
        notice = "精或神不足,无法使用";
      break;
    case 6:
      if (essence < maxEssence / 6 || spirit < maxSpirit / 6) notice = "精或神不足,无法使用";
      break;
    case 8:
      if (IsLargeWarKind() && own.holdsTally) notice = "持有虎符无法闪躲";
      break;
    case 9:
      if (own.status[kBleeding] != 0) notice = "流血状态无法使用";
      break;
    case 11:
      notice = AutoRefusal(warKind);
      break;
    case 16: {
      const WugonRd& entry = CountedEntry(*this, c);
      if (int64_t{entry.skillId} * 100 + 1 == own.formation) {
        notice = "布阵己经完成";
      } else if (formationCampRule && own.formation == 0) {
        const int32_t count = std::min<int32_t>(countA, kSideSlots);
        for (int32_t i = 0; i < count; ++i) {
          const Human& h = sideA[static_cast<size_t>(i)];
          if (h.camp == own.camp && h.formation != 0) {
            notice = "此阵营己经有人布阵";
            break;
          }
        }
      }
      break;
    }
    case 21:
      if (!role || role->CurrentMercenary == 0) return refuse("你没有携带佣兵");
      break;
    case 26:
      return false;
    case 27: {
      const WugonRd& entry = CountedEntry(*this, c);
      notice = UltimateSkillUseText(entry.skillId, entry.value);
      break;
    }
    case 30:
    case 31:
    case 32:
    case 33:
      if (AttributeWeaponFlags[static_cast<size_t>(c - 30)] != 0) notice = "功效尚未结束无法使用";
      break;
    default:
      break;
  }

  // 9: inner power and the ticked entry of the skill commands.
  if (OneOf(c, {3, 4, 5, 6, 16, 17, 18, 19, 27})) {
    const int32_t innerPower = role ? role->InnerForce : 0;
    if (OneOf(c, {3, 4, 17, 18, 19}) && (c == 18 ? innerPower < 5 : innerPower <= 0))
      notice = "内力不足,无法使用";
    if (buttons[static_cast<size_t>(c)].entryCount == 0) notice = NotTickedNotice(c);
    if (c != 16 && !notice.empty() && warKind == 10) notice += ",门派比武须用限用武功";
  }

  // 10: the arenas' class skills and the firearms need no ticked entry.
  // A command 27 is cleared here only by these two rules: the further
  // clearing for a character with (or without) an ultimate art is left out
  // on purpose, since a command 27 without a ticked entry would go on with
  // the button's entry 0, which holds no skill; such a command stays refused.
  if (OneOf(c, {3, 4, 6, 19, 27})) {
    const bool arena = warKind == 11 || warKind == 13 || warKind == 15;
    const bool firearm = (c == 3 || c == 19) && In(own.weaponItem, kFirstFirearm, kLastFirearm);
    if (arena || firearm) notice.clear();
  }
  if (!notice.empty()) return refuse(notice);

  // 11: paralysis, coma and confusion refuse the acting commands at once.
  if (own.status[kParalysis] != 0)
    notice = "麻痹状态下无法使用";
  else if (own.status[kComa] != 0)
    notice = "昏迷状态下无法使用";
  else if (own.status[kConfusion] != 0)
    notice = "混乱状态下无法使用";
  if (!notice.empty() && (In(c, 2, 9) || In(c, 16, 20) || c == 27)) {
    if (!role || !role->MuteStatusNotices) Show(notice);
    return false;
  }

  // 12: the wounds, each replacing the notice before it.
  if (own.status[kInternalInjury] != 0 && OneOf(c, {3, 9, 27})) notice = "内伤状态无法使用";
  if (own.status[kQiDeviation] != 0 && OneOf(c, {3, 9, 17, 27})) notice = "走火入魔状态无法使用";
  if (own.status[kSealed] != 0 && (In(c, 2, 9) || c == 16 || In(c, 18, 20) || c == 27))
    notice = "封穴状态下无法使用";
  if (own.status[kHeavyWound] > kFractureSeverity && OneOf(c, {2, 3, 4, 6, 16, 17, 18, 19, 27}))
    notice = "骨折状态无法使用";
  if (!notice.empty()) return refuse(notice);
  return true;
}

uint8_t TVH_Fight::FindHiddenWeapon(int32_t skill, uint16_t& itemId, int16_t& extra, uint8_t& key,
                                    int32_t& pieces) {
  using namespace skill_use_validation;
  constexpr uint8_t kFound = 0, kWrongKind = 1, kNone = 2;
  if (!Role) return kNone;
  Tqo_Role& role = *Role;
  const uint16_t required = RequiredItemOfSkill(skill);

  // The two throwing arts take their own item as it lies, one at a time.
  if (skill == 3941 || skill == 3942) {
    const TBagSlot* slot = FirstBagSlot(role, [&](const TBagSlot& s) { return s.ItemId == required; });
    if (!slot) return kWrongKind;
    itemId = slot->ItemId, extra = slot->Extra, key = slot->Key, pieces = 1;
    return kFound;
  }

  const int32_t level = HiddenWeaponLevel(role);
  const int32_t skillLevel = std::max(ArtLevel(role, skill), 0);
  const int32_t wanted = (level + skillLevel) / 10 + 1;
  auto levelMet = [&](const TItemRecord& r) { return r.RequirementValue() <= level; };

  if (required == 0) {
    const TItemRecord* record = nullptr;
    const TBagSlot* slot = FirstBagSlot(role, [&](const TBagSlot& s) {
      if (!IsPlainHiddenWeapon(s.ItemId)) return false;
      record = FindItemRecord(s.ItemId);
      return record && levelMet(*record);
    });
    if (!slot || !record) return kNone;
    itemId = slot->ItemId, extra = slot->Extra, key = record->MaxDurability(), pieces = wanted;
    return kFound;
  }

  role.CompactBags();
  const TItemRecord* record = nullptr;
  const TBagSlot* slot = FirstBagSlot(role, [&](const TBagSlot& s) {
    if (s.ItemId != required) return false;
    record = FindItemRecord(s.ItemId);
    if (!record || !levelMet(*record)) return false;
    const int32_t art = record->RequiredArt(), need = record->RequiredArtLevel();
    if (art == 0) return true;
    // A required skill 3607 is met by skill 3616 as well.
    return ArtLevel(role, art) >= need || (art == 3607 && ArtLevel(role, 3616) >= need);
  });
  if (!slot || !record) return kNone;
  itemId = slot->ItemId, extra = slot->Extra, key = record->MaxDurability(), pieces = 1;
  return kFound;
}

bool TVH_Fight::SelectHiddenWeapon(int32_t skill) {
  uint16_t itemId = 0;
  int16_t extra = 0;
  uint8_t key = 0;
  int32_t pieces = 0;
  const uint8_t result = FindHiddenWeapon(skill, itemId, extra, key, pieces);
  if (result != 0) {
    // The two throwing arts and the non-art skills fail silently.
    if (skill < 8000 && skill != 3941 && skill != 3942)
      skill_use_validation::Show(result == 1 ? "武术搭配暗器种类不符" : "暗器数量不足");
    return false;
  }
  Human& own = sideA[0];
  uint16_t index = 0;
  const TItemRecord& record = ItemRecord(itemId, &index);
  own.itemInUse = static_cast<int16_t>(itemId);
  own.itemExtra = static_cast<uint16_t>(extra);
  own.itemKey = key;
  own.itemPieces = static_cast<uint8_t>(std::clamp<int32_t>(pieces, 0, 255));
  own.itemIndex = index;
  own.itemClass = record.Kind();
  return true;
}
