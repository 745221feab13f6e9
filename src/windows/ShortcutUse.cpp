// The use of a shortcut slot's item by a right press: the gate checks in
// their order, the common steps the item cases are built from, the cases by
// item number (one table of sorted item-number ranges, found by binary
// search) and the use by item kind. Every refusal is one notice and leaves
// the slot as it was; a slot whose item is no longer in the bags is emptied
// or reset and nothing is sent for it.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "battle/TVH_Fight.h"
#include "scene/EventRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/Tqo_MsgSender.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/Tqo_Cursor.h"
#include "windows/Tqo_NoteForm.h"
#include "windows/Tqo_ShortCutImage.h"
#include "windows/ShortcutUse.h"
#include "world/ItemTable.h"
#include "world/Tmek_HighLevelSkill.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_Role.h"

namespace {

void Notice(const std::string& text) {
  if (NoteForm) NoteForm->AddSystemMessage(text, 0);
}

bool In(uint16_t v, uint16_t first, uint16_t last) { return v >= first && v <= last; }

template <size_t N>
bool OneOf(uint16_t v, const uint16_t (&list)[N]) {
  return std::find(std::begin(list), std::end(list), v) != std::end(list);
}

bool InBattle() { return VH_Fight != nullptr; }
uint8_t WarKind() { return VH_Fight ? VH_Fight->Kind : 0; }
uint16_t OwnMap() {
  const Tqo_Man* own = OwnMan();
  return own ? own->MapNo : 0;
}

const TItemRecord* RecordOf(uint16_t id) {
  const uint16_t at = ItemTable ? ItemIndexOf(id) : 0;
  return at ? &ItemTable[at] : nullptr;
}

}  // namespace

// --- Common steps ------------------------------------------------------------------

TShortcutUse::TShortcutUse(int32_t slot) : Slot(slot), S(Role->Shortcuts[static_cast<size_t>(slot)]) {
  Item = S.ItemId;
  Serial = static_cast<uint16_t>(S.Extra);
  Key = S.Key;
}

bool TShortcutUse::Find() {
  Found = Role->FindItemSlot(Item, static_cast<int16_t>(Serial), Key, BagSlot, Bag);
  return Found;
}

void TShortcutUse::EmptySlot() {
  S.ItemId = 0;
  S.Extra = 0;
  S.Key = 0;
  S.Count = 0;
}

void TShortcutUse::ResetSlot() { S = TShortcut{}; }

void TShortcutUse::Use() {
  if (!Find()) {
    EmptySlot();
    return;
  }
  Role->ClearShortcut(Slot);
  Role->UseBagItem(static_cast<uint8_t>(Bag), BagSlot, 0);
}

void TShortcutUse::Release() {
  if (Find()) Role->ClearShortcut(Slot);
}

void TShortcutUse::ReleaseOrReset() {
  if (Find()) Role->ClearShortcut(Slot);
  else ResetSlot();
}

void TShortcutUse::TakeOff() {
  const TShortcut kept = S;
  Role->ClearShortcut(Slot);
  Role->RemoveItem(kept.ItemId, kept.Extra, 0, kept.Key);
}

void TShortcutUse::MarkPending() {
  if (Cursor) Cursor->PendingShortcut = static_cast<uint8_t>(Slot);
}

std::string TShortcutUse::ItemCode() const {
  std::string code;
  code += static_cast<char>(Item & 0xFF);
  code += static_cast<char>(Item >> 8);
  code += static_cast<char>(Serial & 0xFF);
  code += static_cast<char>(Serial >> 8);
  code += static_cast<char>(Key);
  return code;
}

// --- Pills --------------------------------------------------------------------------

namespace {

struct TPill {
  uint16_t Item;
  int32_t Record;
  uint8_t Code;  // 0: nothing sent
  const char* Refusal;
};
// Sorted by item number.
constexpr TPill kPills[] = {
    {28249, 7, 8, "朝阳无极丹药效中..."},  {28250, 8, 9, "烈阳乾坤丹药效中..."},  {28251, 9, 10, "炽阳扭转丹药效中..."},
    {28254, 5, 6, "正露丸药效中..."},      {28256, 0, 1, "自修加倍丹药效中..."},  {28311, 12, 0, nullptr},
    {58514, 1, 2, "海洋之心药效中..."},    {58515, 2, 3, "圣洁之心药效中..."},    {58516, 3, 4, "热血之心药效中..."},
    {58517, 4, 5, "涌泉之心药效中..."},    {58524, 6, 7, "战斗狼烟药效中..."},    {58525, 10, 11, "幸运之星药效中..."},
};

TShortcutCase UsePill(TShortcutUse& u) {
  const TPill* pill = nullptr;
  for (const TPill& p : kPills)
    if (p.Item == u.Item) pill = &p;
  Tmek_HighLevelSkill* skill = mek_HighLevelSkill;
  if (!pill || !skill) return TShortcutCase::Done;
  if (In(u.Item, 28249, 28251) && InBattle()) {
    const uint8_t war = WarKind();
    if (war == 6 || war == 18) return Notice("武林大会,无法食用此丹药"), TShortcutCase::Done;
    if (war == 10) return Notice("门派比武,无法食用此丹药"), TShortcutCase::Done;
    if (war == 32) return Notice("模拟比武,无法食用此丹药"), TShortcutCase::Done;
  }
  if (u.Item == 58515 && InBattle()) return Notice("战斗中不能使用此物品"), TShortcutCase::Done;
  if (u.Item == 28311) {
    if (skill->PillActive(0)) return Notice("自修加倍丹药效中..."), TShortcutCase::Done;
    return TShortcutCase::ByKind;
  }
  if (skill->PillActive(pill->Record)) return Notice(pill->Refusal), TShortcutCase::Done;
  if (u.Item == 28256 && skill->PillActive(12)) return Notice("自修加倍丹(大)药效中..."), TShortcutCase::Done;
  if (In(u.Item, 28249, 28251) && (skill->PillActive(7) || skill->PillActive(8) || skill->PillActive(9)))
    return Notice("丹药药效中..."), TShortcutCase::Done;
  if (pill->Record < 0 || pill->Record >= static_cast<int32_t>(Tmek_HighLevelSkill::kPillRecords))
    return TShortcutCase::Done;
  Tmek_HighLevelSkill::TPillRecord& record = skill->Pills[static_cast<size_t>(pill->Record)];
  record.ItemId = u.Item;
  record.Serial = u.Serial;
  record.Key = u.Key;
  if (MsgSender) MsgSender->SendFamily9E(0x50, std::string(1, static_cast<char>(pill->Code)) + '\x01' + u.ItemCode());
  u.Release();
  return TShortcutCase::Done;
}

// --- Cases ----------------------------------------------------------------------------

TShortcutCase Nothing(TShortcutUse&) { return TShortcutCase::Done; }
TShortcutCase ByKind(TShortcutUse&) { return TShortcutCase::ByKind; }

TShortcutCase UseRow(TShortcutUse& u) {
  if (u.Item == 63585 && InBattle()) return Notice("战斗中不能使用此物品"), TShortcutCase::Done;
  u.Use();
  return TShortcutCase::Done;
}

TShortcutCase RefusedInBattle(TShortcutUse&) {
  if (InBattle()) return Notice("战斗中不能使用此物品"), TShortcutCase::Done;
  return TShortcutCase::ByKind;
}

TShortcutCase OnlyInBattle(TShortcutUse& u) {
  if (!InBattle()) return Notice("非战斗中,无法使用"), TShortcutCase::Done;
  const uint8_t war = WarKind();
  if (u.Item == 28272 && (war == 6 || war == 10 || war == 32)) return TShortcutCase::Done;
  return TShortcutCase::ByKind;
}

TShortcutCase Unconscious28172(TShortcutUse&) {
  if (Role->Condition(Tqo_Role::kComaCondition) > 30) return Notice("昏迷中......"), TShortcutCase::Done;
  if (!InBattle())
    for (int32_t n = 0; n <= 27; ++n)
      if (n != 17) Role->Conditions[static_cast<size_t>(n)] = 0;
  return TShortcutCase::ByKind;
}

// An equipped ancient weapon: one of entries 1-20 carries the role's worn
// weapon number and serial.
bool AncientWeaponEquipped() {
  if (!StageCtrl) return false;
  const TRoleEquipment& weapon = Role->Equipment[6];
  for (size_t n = 1; n <= 20; ++n) {
    const auto& entry = StageCtrl->AncientWeapons[n];
    if (entry.ItemId != 0 && entry.ItemId == weapon.ItemId && entry.Serial == weapon.Extra) return true;
  }
  return false;
}

TShortcutCase AncientWeaponItem(TShortcutUse& u) {
  if (InBattle()) return TShortcutCase::Done;
  if (!AncientWeaponEquipped()) return Notice("请先装备上古武器"), TShortcutCase::Done;
  u.Use();
  return TShortcutCase::Done;
}

// The gathering tools that work only on their own work maps.
TShortcutCase MapTool(TShortcutUse& u) {
  constexpr uint16_t kMap9122[] = {45403, 45423, 45007, 45021, 45034, 45038};
  constexpr uint16_t kMap9123[] = {45401, 45421, 45010, 45023, 45035, 45039};
  const uint16_t map = OwnMap();
  if (map == 9122 && !OneOf(u.Item, kMap9122)) return TShortcutCase::Done;
  if (map == 9123 && !OneOf(u.Item, kMap9123)) return TShortcutCase::Done;
  if (u.Find()) {
    const int32_t bagSlot = u.S.InUse && u.S.BagSlot < Tqo_Role::kBagSlots ? u.S.BagSlot : u.BagSlot;
    TBagSlot& b = Role->Bags[3].Slots[static_cast<size_t>(std::clamp(bagSlot, 0, Tqo_Role::kBagSlots - 1))];
    b.State = static_cast<uint8_t>((b.State & 0x80) | Tqo_Role::kUsableBag3);
    Role->BeginItemTargeting(u.Item, static_cast<int16_t>(u.Serial), u.Key);
  }
  u.EmptySlot();
  u.MarkPending();
  return TShortcutCase::Done;
}

TShortcutCase FishingTool(TShortcutUse& u) {
  if (Role->LifeSkills[9].Level <= 30) return Notice("捕鱼技能等级不足"), TShortcutCase::Done;
  return MapTool(u);
}

TShortcutCase HengShan58098(TShortcutUse& u) {
  const uint16_t profession = Role->Profession();
  if (profession >= 1 && profession <= 99 && profession != 19) {
    Notice("你不是恒山派");
    return TShortcutCase::ByKind;
  }
  u.EmptySlot();
  if (u.Find()) {
    TBagSlot& b = Role->Bags[3].Slots[static_cast<size_t>(u.BagSlot)];
    b.State = static_cast<uint8_t>((b.State & 0x80) | Tqo_Role::kUsableBag3);
    Role->AdvancedToolId = u.Item;
    Role->AdvancedToolExtra = static_cast<int16_t>(u.Serial);
    Role->AdvancedToolKey = u.Key;
    u.S.BagSlot = static_cast<uint16_t>(u.BagSlot);
    u.S.InUse = 1;
    u.MarkPending();
    b.State = static_cast<uint8_t>(b.State & 0x80);
  }
  return TShortcutCase::Done;
}

struct TCaseRow {
  uint16_t First, Last;
  TShortcutCase (*Run)(TShortcutUse&);
};

// Sorted by First; no two rows overlap.
constexpr TCaseRow kCases[] = {
    {23045, 23046, Nothing},       {28011, 28011, ByKind},        {28062, 28062, UseRow},
    {28166, 28166, RefusedInBattle}, {28172, 28172, Unconscious28172}, {28178, 28184, RefusedInBattle},
    {28206, 28215, Nothing},       {28249, 28251, UsePill},       {28254, 28254, UsePill},
    {28256, 28256, UsePill},       {28269, 28269, UseRow},        {28270, 28272, OnlyInBattle},
    {28273, 28273, UseRow},        {28276, 28277, UseRow},        {28311, 28311, UsePill},
    {28388, 28388, UseRow},        {31082, 31082, UseRow},        {31132, 31132, Nothing},
    {31134, 31134, Nothing},       {33035, 33035, UseRow},        {35053, 35053, UseRow},
    {37111, 37112, AncientWeaponItem}, {37113, 37113, UseRow},   {37115, 37115, AncientWeaponItem},
    {37117, 37121, UseRow},        {37132, 37135, UseRow},        {40295, 40295, UseRow},
    {40331, 40331, Nothing},       {40332, 40332, UseRow},        {40333, 40333, Nothing},
    {40515, 40515, Nothing},       {40781, 40781, UseRow},        {40840, 40840, Nothing},
    {44087, 44087, UseRow},        {45001, 45001, MapTool},       {45002, 45002, FishingTool},
    {45007, 45007, MapTool},       {45010, 45010, MapTool},       {45014, 45014, MapTool},
    {45018, 45018, MapTool},       {45021, 45021, MapTool},       {45023, 45023, MapTool},
    {45026, 45026, MapTool},       {45033, 45040, MapTool},       {45214, 45214, MapTool},
    {45269, 45269, MapTool},       {45321, 45321, MapTool},       {45401, 45401, MapTool},
    {45403, 45403, MapTool},       {45408, 45408, MapTool},       {45421, 45421, MapTool},
    {45423, 45423, MapTool},       {45428, 45428, MapTool},       {48008, 48008, UseRow},
    {48024, 48024, Nothing},       {48028, 48028, Nothing},       {48030, 48032, Nothing},
    {48034, 48034, Nothing},       {48037, 48037, Nothing},       {48040, 48040, UseRow},
    {48041, 48041, Nothing},       {48042, 48043, UseRow},        {58098, 58098, HengShan58098},
    {58241, 58242, UseRow},        {58414, 58414, Nothing},       {58514, 58517, UsePill},
    {58524, 58525, UsePill},       {58536, 58538, Nothing},       {58589, 58589, UseRow},
    {58596, 58602, UseRow},        {58636, 58636, Nothing},       {58637, 58637, UseRow},
    {63010, 63010, UseRow},        {63064, 63064, Nothing},       {63538, 63538, UseRow},
    {63553, 63553, Nothing},       {63561, 63562, UseRow},        {63575, 63575, Nothing},
    {63585, 63585, UseRow},
};

}  // namespace

bool ShortcutCasesSorted() {
  for (size_t i = 0; i < std::size(kCases); ++i) {
    if (kCases[i].First > kCases[i].Last) return false;
    if (i > 0 && kCases[i].First <= kCases[i - 1].Last) return false;
  }
  return true;
}

TShortcutCase RunShortcutCase(TShortcutUse& use) {
  const auto* row = std::upper_bound(std::begin(kCases), std::end(kCases), use.Item,
                                     [](uint16_t item, const TCaseRow& r) { return item < r.First; });
  if (row == std::begin(kCases)) return TShortcutCase::ByKind;
  --row;
  if (use.Item > row->Last) return TShortcutCase::ByKind;
  return row->Run(use);
}

// --- Use by item kind ---------------------------------------------------------------------

namespace {

void UseMedicineOnMap(TShortcutUse& u) {
  if (u.Item == 28252 || u.Item == 28253 || u.Item == 28331) {
    Notice("此物品只能在战斗中使用...");
    return;
  }
  u.Use();
}

void UseMedicineInBattle(TShortcutUse& u) {
  constexpr uint16_t kRefused[] = {28165, 28176, 28201, 28275, 48025, 63555};
  if (OneOf(u.Item, kRefused) || In(u.Item, 28185, 28196) || In(u.Item, 28351, 28353)) {
    Notice("战斗中不能使用此物品");
    return;
  }
  if (u.Find()) {
    Role->ClearShortcut(u.Slot);
    Role->ClearBagSlot(u.Bag, u.BagSlot);
  } else {
    u.ResetSlot();
  }
}

void UseByKind(TShortcutUse& u) {
  const TItemRecord* record = RecordOf(u.Item);
  if (!record) return;
  const uint8_t kind = record->Kind();
  if ((kind >= 18 && kind <= 24) || kind == 27 || kind == 32 || kind == 33 || kind == 38) {
    const bool battleKind = (kind >= 18 && kind <= 20) || kind == 32;
    if (kind == 38) return;  // bodyguards: only through the battle's commands
    if (battleKind && InBattle()) UseMedicineInBattle(u);
    else UseMedicineOnMap(u);
    return;
  }
  if (record->Bytes[TItemRecord::kUseClass] != 1) return;
  if (u.Find()) {
    Role->ClearShortcut(u.Slot);
    Role->UseBagItem(3, u.BagSlot, 0);
  } else {
    u.ResetSlot();
  }
}

// --- Gates -----------------------------------------------------------------------------------

bool MerchantRefuses(uint16_t item) {
  constexpr uint16_t kItems[] = {40787, 58494, 58495, 63554, 63576};
  return In(item, 44001, 44400) || In(item, 45001, 45360) || In(item, 56001, 57999) || In(item, 35001, 35054) ||
         OneOf(item, kItems) || In(item, 28285, 28310);
}

bool NeverFromBar(uint16_t item) {
  return In(item, 56001, 56999) || In(item, 57001, 57499) || In(item, 57701, 57860) || In(item, 33553, 33557) ||
         In(item, 33624, 33635);
}

// Steps 1-17; false ends the press.
bool PassesGates(TShortcutUse& u) {
  if (SceneCtrl && SceneCtrl->SceneMode == 3) return false;
  if (VH_Fight && VH_Fight->MudPuppetEffect != 0) return Notice("绝学泥偶效用仍在,不得使用此指令"), false;
  const uint16_t scene = SceneCtrl ? SceneCtrl->MapNumber : 0;
  if (In(scene, 1741, 1743) || scene == 6457) return Notice("特殊场景不能使用此指令"), false;
  if ((scene == 1300 || scene == 2800 || scene == 3300 || scene == 8100) && Role->QuizActive == 1)
    return Notice("「智力大挑战活动尚未结束」"), false;
  if (u.Item == 0) return false;
  const TItemRecord* record = RecordOf(u.Item);
  if (record && !Role->MeetsEquipRequirement(*record)) return Notice("使用条件不符"), false;
  if (OwnMap() == 1802) return Notice("狱中不能使用任何物品"), false;
  if (OwnIsMerchant() && MerchantRefuses(u.Item)) return Notice("商人,不能使用此指令"), false;
  if (NeverFromBar(u.Item)) return false;
  if (Role->Condition(Tqo_Role::kComaCondition) > 30) return Notice("昏迷状态下无法使用"), false;
  constexpr uint16_t kCalmItems[] = {28046, 28094, 28095, 28143, 28172, 58084, 58085};
  if (OneOf(u.Item, kCalmItems) && InBattle() && Role->Condition(10) != 0) return false;
  if (u.Item == 48013 || u.Item == 48014) {
    const Tqo_Man* own = OwnMan();
    if (own && own->Group && !own->GroupLeader) return Notice("队员无法使用此物品"), false;
  }
  if (In(u.Item, 58518, 58520) || u.Item == 58522) return false;
  if (Cursor) Cursor->PendingShortcut = Tqo_Cursor::kNoShortcut;
  constexpr uint16_t kSceneItems[] = {28055, 28056, 28168, 28173, 28205, 28267, 28268, 28331, 48016};
  if (OneOf(u.Item, kSceneItems) && (OwnMap() == 1744 || OwnMap() == 1755))
    return Notice("特殊场景,不能使用此物品"), false;
  const bool workTool = In(u.Item, 45201, 45306) || In(u.Item, 45308, 45358);
  const bool levelTool = In(u.Item, 45401, 45440);
  if (workTool || levelTool) {
    const Tqo_Man* own = OwnMan();
    if (own && own->Group) return Notice("组队中 不能工作"), false;
    const bool has = mek_HighLevelSkill && (workTool ? mek_HighLevelSkill->WorkToolCode(u.Item) != 0
                                                     : mek_HighLevelSkill->CanUseWorkTool(u.Item));
    if (!has) return Notice("无此进阶技能 无法使用此工具"), false;
  }
  return !In(u.Item, 56001, 57999);
}

}  // namespace

void UseShortcutSlot(int32_t slot) {
  if (!Role || slot < 0 || slot >= Tqo_Role::kShortcuts) return;
  TShortcutUse use(slot);
  if (!PassesGates(use)) return;
  if (RunShortcutCase(use) == TShortcutCase::ByKind) UseByKind(use);
}

void Tqo_ShortCutImage::UseShortcut(uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) { UseShortcutSlot(Tag); }
