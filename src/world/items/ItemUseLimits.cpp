#include "world/items/ItemUseLimits.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <string>

#include "battle/model/TVH_Fight.h"
#include "core/GameTickMs.h"
#include "core/FileLog.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "world/items/ItemTable.h"
#include "world/StandardDialogHooks.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace {

bool ItemUseLimitsIn(uint16_t v, uint16_t first, uint16_t last) { return v >= first && v <= last; }

struct TItemUseLimitsRange {
  uint16_t First, Last;
};
// The items that may always be used.
constexpr TItemUseLimitsRange kItemUseLimitsAlways[] = {
    {28314, 28314}, {28317, 28317}, {28319, 28321}, {33558, 33607}, {37206, 37209}, {37216, 37216}, {37218, 37224},
    {37227, 37253}, {37258, 37267}, {37278, 37278}, {37282, 37282}, {37285, 37286}, {37288, 37288}, {37290, 37292},
    {37294, 37295}, {37420, 37420}, {37762, 37762}, {40937, 40941}, {40953, 40953}, {40975, 40978}, {48011, 48011},
    {58133, 58135}, {58213, 58213}, {58424, 58424}, {58496, 58501}, {58504, 58506}, {58583, 58584}, {58996, 58997},
    {63560, 63560},
};

constexpr TPackEntry kPack28315[] = {{58182, 10}, {40270, 3}, {28201, 5}, {58595, 1}, {28315, -1}};
constexpr TPackEntry kPack28316[] = {{58182, 10}, {40270, 3}, {63555, 2}, {28199, 1}, {28316, -1}};

constexpr int32_t kItemLimit = 300;
constexpr int64_t kCombatCap = 20000000;
constexpr int64_t kCombatFloor = 5000000;
constexpr uint32_t kMoneyRoom = 5800000;
constexpr int32_t kOnlineNeeded = 480000;
constexpr int16_t kEffectCaps[] = {0, 800, 800, 650, 650, 450, 500, 250};

int32_t ItemTotal() { return Role->ItemCount(false); }

bool PackFits(uint16_t pack) {
  const TPackLoad load = PackLoadOfList(PackContentsOf(pack));
  if (Role->MaxLoad() >= Role->CurrentLoad() + static_cast<uint32_t>(load.Weight) &&
      ItemTotal() + load.Slots <= kItemLimit)
    return true;
  Notice("空间或负重不足");
  return false;
}

// An elixir scroll: refused while its record works, else the record keeps
// it and works from now.
bool ElixirScroll(uint16_t item, uint16_t second, uint8_t third) {
  Tmek_HighLevelSkill* skill = mek_HighLevelSkill;
  const int32_t record = Tmek_HighLevelSkill::PillOfItem(item);
  if (!skill || record < 0) return false;
  if (skill->PillActive(record)) return Notice(Tmek_HighLevelSkill::PillWorkingText(record)), false;
  skill->StartPill(record, item, second, third, static_cast<int32_t>(GameTickMs()));
  return true;
}

bool NoProfessionWithSex(uint8_t sex) {
  if (Role->Profession() != 0 || Role->Sex != sex) return Notice("使用条件不符"), false;
  return true;
}

}  // namespace

TPackLoad PackLoadOfList(std::span<const TPackEntry> list) {
  int64_t weight = 0, slots = 0;
  for (const TPackEntry& e : list) {
    const uint16_t at = ItemTable ? ItemIndexOf(e.Item) : 0;
    weight += static_cast<int64_t>(at ? ItemTable[at].Weight() : 0) * e.Count;
    slots += e.Count;
  }
  constexpr int64_t kMost = INT32_MAX;
  return {static_cast<int32_t>(std::clamp<int64_t>(weight, 0, kMost)),
          static_cast<int32_t>(std::clamp<int64_t>(slots, 0, kMost))};
}

std::span<const TPackEntry> PackContentsOf(uint16_t pack) {
  if (pack == 28315) return kPack28315;
  if (pack == 28316) return kPack28316;
  return {};
}

bool CanUseItem(uint16_t item) {
  constexpr int32_t kFoodEffect = 40, kSatietyEffect = 52, kFullSatiety = 100;
  constexpr uint16_t kSkill = 3607, kAlternative = 3616, kAlternativeLevel = 60;
  constexpr int32_t kLiteracyCode = 170, kTradeCode = 172;
  const uint16_t at = ItemTable ? ItemIndexOf(item) : 0;
  if (!Role || at == 0) return true;
  const TItemRecord& r = ItemTable[at];
  const Tqo_Role& role = *Role;
  if (r.EffectType(1) == kFoodEffect && r.EffectType(2) == kSatietyEffect &&
      static_cast<int64_t>(role.Satiety) + r.EffectValue(2) > kFullSatiety)
    return Notice("饱食度太高，无法食用"), false;
  uint16_t skill = r.RequiredArt(), level = r.RequiredArtLevel();
  if (skill == kSkill && !role.SkillLevelIs(kSkill, kAlternativeLevel, 2) &&
      role.SkillLevelIs(kAlternative, kAlternativeLevel, 2)) {
    skill = kAlternative;
    level = kAlternativeLevel;
  }
  if (skill != 0) {
    const int32_t used = std::min<int32_t>(role.ArtCount, Tqo_Role::kArts);
    for (int32_t i = 0; i < used; ++i)
      if (role.Arts[static_cast<size_t>(i)].SkillId == skill && role.Arts[static_cast<size_t>(i)].Level < level)
        return false;
  }
  const int32_t code = r.RequirementCode();
  const uint16_t value = r.RequirementValue();
  if (code == kLiteracyCode) {
    if (role.LiteracyLevel < value) return false;
  } else if (code == kTradeCode) {
    if (role.TradeLevel < value) return false;
  } else if (code != 0) {
    const int32_t kind = code % 10;
    const int32_t basic = (code / 10) % 100;
    if (kind == 1 || kind == 2) {
      if (basic < 0 || basic >= Tqo_Role::kBasicSkills) {
        WriteErrorLog("item " + std::to_string(item) + ": requirement code " + std::to_string(code) +
                      " names no basic skill");
        return false;
      }
      const TBasicSkill& b = role.BasicSkills[static_cast<size_t>(basic)];
      if (kind == 1 && b.Level < value) return false;
      if (kind == 2 && b.Exp < static_cast<int32_t>(value)) return false;
    }
  }
  return r.RequiredSex() == 0 || r.RequiredSex() == role.Sex;
}

bool CanPutItemOnShortcut(uint16_t item) {
  constexpr uint8_t kSlotMachineCategory = 44;
  constexpr uint16_t kRefused[] = {28263, 28309, 28310, 28344, 37284, 37300, 37338, 37368};
  const uint16_t at = ItemTable ? ItemIndexOf(item) : 0;
  if (at != 0) {
    const TItemRecord& r = ItemTable[at];
    if (r.Kind() == kSlotMachineCategory || (r.UseClass() == 1 && (r.UseValue() == 3 || r.UseValue() == 4)))
      return Notice("此物品不能放置快捷列上"), false;
  }
  if (item == 23045 || item == 23046) return false;
  if (ItemUseLimitsIn(item, 28285, 28305) || std::find(std::begin(kRefused), std::end(kRefused), item) != std::end(kRefused))
    return Notice("此物品不能放置快捷列上"), false;
  return true;
}

bool CheckItemUseLimits(uint16_t item, uint16_t second, uint8_t third) {
  if (!Role) return false;
  for (const TItemUseLimitsRange& r : kItemUseLimitsAlways)
    if (ItemUseLimitsIn(item, r.First, r.Last)) return true;
  const int64_t combat = Role->TotalCombatExp();
  switch (item) {
    case 28315:
      if (combat > kCombatCap) return Notice("已超过使用之实战上限"), false;
      return PackFits(item);
    case 28316:
      if (combat > kCombatCap) return Notice("已超过使用之实战上限"), false;
      if (combat < kCombatFloor) return Notice("未达使用之实战上限"), false;
      return PackFits(item);
    case 37217: case 37296: case 37301: case 37302:
      if (Role->MaxLoad() >= Role->CurrentLoad() && ItemTotal() < kItemLimit) return true;
      return Notice("空间或负重不足"), false;
    case 37299: case 37306: {
      // The role's two once-only hammer flags.
      uint8_t& flag = item == 37299 ? Role->UseLimitA : Role->UseLimitB;
      if (flag) return Notice(item == 37299 ? "天命锤效果仍在" : "黄金锤效果仍在"), false;
      flag = 1;
      return true;
    }
    case 37307:
      if (VH_Fight) return Notice("战斗中不能使用此物品"), false;
      return true;
    case 37321:
      if (Role->Money > kMoneyRoom) return Notice("身上金钱空间不足。不可使用"), false;
      return true;
    case 37339: case 37340: return ElixirScroll(item, second, third);
    case 33777: case 37731: return NoProfessionWithSex(1);
    case 37729: case 37730: return NoProfessionWithSex(2);
    case 37466:
      CommandPanelHooks.ExecuteCommand(8019);
      return false;
    case 37750:
      // The rename prompt, tagged with the item; its answer sends the new name.
      StandardDialogHooks.AskItemRename(item);
      return false;
    case 37589:
      if (Role->OrgId() == 0) return Notice("你未加入组织"), false;
      return true;
    case 64819:
      if (Role->OrgId() == 0) return Notice("没有组织不能使用"), false;
      return true;
    default: break;
  }
  if (ItemUseLimitsIn(item, 48044, 48103)) {
    if (!Session || Session->OnlineCounter < kOnlineNeeded) return false;
    const size_t i = static_cast<size_t>((item - 48044) / 5 + 1);
    if (i >= std::size(kEffectCaps)) return false;
    if (Role->UseCounts[i] < kEffectCaps[i]) return true;
    return Notice("该效果已达上限"), false;
  }
  return false;
}
