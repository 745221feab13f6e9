// The use of a shortcut slot's item by a right press: the gate checks in
// their order, the common steps the item cases are built from, the cases by
// item number (one table of sorted item-number ranges, found by binary
// search) and the use by item kind. Every refusal is one notice and leaves
// the slot as it was; a slot whose item is no longer in the bags is emptied
// or reset and nothing is sent for it.
#include "windows/controlbar/ShortcutUse.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "battle/model/TVH_Fight.h"
#include "core/GameTickMs.h"
#include "core/NetCommon.h"
#include "core/Timers.h"
#include "games/windows/TableGameWindows.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/BattleItemRequirements.h"
#include "world/battle/BattleKindRules.h"
#include "scene/EventRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TCommandPanelState.h"
#include "session/AttributeWeapons.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "ui/StageWindows.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lifeskills/AdvancedSkillChoices.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/items/ItemUseChoices.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/pets/TN_DevilForm.h"
#include "windows/trade/TN_StallInOutItemForm.h"
#include "windows/lifeskills/Tmek_ExplainForm.h"
#include "windows/social/Tux_AirLightForm.h"
#include "windows/character/Tux_FaceOffForm.h"
#include "windows/social/Tux_GiveFlowerForm.h"
#include "windows/items/MapItemUse.h"
#include "windows/events/TRov_ReadBeatifyCard.h"
#include "windows/character/Tmek_CutBBInfoForm.h"
#include "windows/services/ServiceWindows.h"
#include "windows/organisations/TDru_ItemForm.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/crafting/TFal_NormalForm.h"
#include "windows/crafting/TZil_ComChooseForm1.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/controlbar/Tqo_ShortCutImage.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/lists/FillListWindow.h"
#include "world/items/ItemTable.h"
#include "world/items/ItemUseLimits.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/RoleRequests.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"
#include "world/role/Tqo_RoleAnswers.h"

namespace {

bool ShortcutUseIn(uint16_t v, uint16_t first, uint16_t last) { return v >= first && v <= last; }

template <size_t N>
bool OneOf(uint16_t v, const uint16_t (&list)[N]) {
  return std::find(std::begin(list), std::end(list), v) != std::end(list);
}

bool InBattle() { return VH_Fight != nullptr; }
uint8_t WarKind() { return VH_Fight ? VH_Fight->warKind : 0; }
uint16_t ShortcutUseOwnMap() {
  const Tqo_Man* own = OwnMan();
  return own ? own->MapNo : 0;
}

const TItemRecord* RecordOf(uint16_t id) {
  const uint16_t at = ItemTable ? ItemIndexOf(id) : 0;
  return at ? &ItemTable[at] : nullptr;
}

std::string ShortcutUseByte(uint8_t v) { return std::string(1, static_cast<char>(v)); }

// The battle's map number (0 outside a battle).
int32_t BattleMap() { return VH_Fight ? VH_Fight->battleMapId : 0; }

// The screen flash some items start.
void Flash() {
  if (MapCtrl) MapCtrl->StartFlash();
}

bool InGroup() {
  const Tqo_Man* own = OwnMan();
  return own && own->Group;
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

std::string TShortcutUse::ItemCode() const { return Int16ToBytes(Item) + Int16ToBytes(Serial) + ShortcutUseByte(Key); }

void TShortcutUse::Remember() const {
  if (!CommandForm) return;
  CommandPanelState->UsedItemNumber = Item;
  CommandPanelState->UsedItemValue = Serial;
  CommandPanelState->UsedItemQuality = Key;
}

void TShortcutUse::ToolInUse(bool heldSlot) {
  int32_t bagSlot = BagSlot;
  if (heldSlot && S.InUse) bagSlot = S.BagSlot;
  if (bagSlot < 0 || bagSlot >= Tqo_Role::kBagSlots) return;
  TBagSlot& b = Role->Bags[3].Slots[static_cast<size_t>(bagSlot)];
  b.State = static_cast<uint8_t>((b.State & 0x80) | Tqo_Role::kUsableBag3);
  ToolSlot = bagSlot;
  Role->AdvancedToolId = Item;
  Role->AdvancedToolExtra = static_cast<int16_t>(Serial);
  Role->AdvancedToolKey = Key;
}

void TShortcutUse::ToolSend() {
  RequestUseItemOnTarget(Item, Serial, Key);
  ToolStateZero();
}

void TShortcutUse::ToolStateZero() {
  if (ToolSlot < 0 || ToolSlot >= Tqo_Role::kBagSlots) return;
  TBagSlot& b = Role->Bags[3].Slots[static_cast<size_t>(ToolSlot)];
  b.State = static_cast<uint8_t>(b.State & 0x80);
}

// --- Pills --------------------------------------------------------------------------

namespace {

// The elixirs the bar's cases send for (the records are the advanced-skill
// object's).
TShortcutCase UsePill(TShortcutUse& u) {
  Tmek_HighLevelSkill* skill = mek_HighLevelSkill;
  const int32_t pill = Tmek_HighLevelSkill::PillOfItem(u.Item);
  if (pill < 0 || !skill) return TShortcutCase::Done;
  if (ShortcutUseIn(u.Item, 28249, 28251) && InBattle()) {
    const uint8_t war = WarKind();
    if (war == 6 || war == 18) return Notice("武林大会,无法食用此丹药"), TShortcutCase::Done;
    if (war == 10) return Notice("门派比武,无法食用此丹药"), TShortcutCase::Done;
    if (war == 32) return Notice("模拟比武,无法食用此丹药"), TShortcutCase::Done;
  }
  if (u.Item == 58515 && InBattle()) return Notice("战斗中不能使用此物品"), TShortcutCase::Done;
  if (u.Item == 28311) {
    if (skill->PillActive(0)) return Notice(Tmek_HighLevelSkill::PillWorkingText(0)), TShortcutCase::Done;
    return TShortcutCase::ByKind;
  }
  if (skill->PillActive(pill)) return Notice(Tmek_HighLevelSkill::PillWorkingText(pill)), TShortcutCase::Done;
  if (u.Item == 28256 && skill->PillActive(12))
    return Notice(Tmek_HighLevelSkill::PillWorkingText(12)), TShortcutCase::Done;
  if (ShortcutUseIn(u.Item, 28249, 28251) && (skill->PillActive(7) || skill->PillActive(8) || skill->PillActive(9)))
    return Notice("丹药药效中..."), TShortcutCase::Done;
  skill->SendPill(pill, u.Item, u.Serial, u.Key);
  u.Release();
  return TShortcutCase::Done;
}

// --- Cases ----------------------------------------------------------------------------

TShortcutCase Nothing(TShortcutUse&) { return TShortcutCase::Done; }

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
  const TRoleEquipment& weapon = Role->Equipment[6];
  return IsOwnAncientWeapon(weapon.ItemId, static_cast<uint16_t>(weapon.Extra));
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
  const uint16_t map = ShortcutUseOwnMap();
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
  if (!u.Find()) return TShortcutCase::Done;
  u.ToolInUse();
  OpenRecipeWindow(58098);
  u.S.BagSlot = static_cast<uint16_t>(u.BagSlot);
  u.S.InUse = 1;
  u.MarkPending();
  u.ToolStateZero();
  return TShortcutCase::Done;
}

// --- Further cases ---------------------------------------------------------------------

// Seeds and placed items: the work state 3 while the item is placed, then 1.
TShortcutCase PlaceSeed(TShortcutUse& u) {
  if (ShortcutUseIn(u.Item, 16121, 16125) && Role->SecondLifeSkills[8].Level == 0)
    return Notice("技能等级不足.."), TShortcutCase::Done;
  if (mek_HighLevelSkill) mek_HighLevelSkill->SetState(3);
  if (u.Find()) {
    TBagSlot& b = Role->Bags[4].Slots[static_cast<size_t>(u.BagSlot)];
    if (u.Bag == 4) b.State = static_cast<uint8_t>((b.State & 0x80) | Tqo_Role::kInUse);
    Role->BeginItemTargeting(u.Item, static_cast<int16_t>(u.Serial), u.Key);
  }
  u.EmptySlot();
  if (mek_HighLevelSkill) mek_HighLevelSkill->SetState(1);
  return TShortcutCase::Done;
}

TShortcutCase RefusedInKinds1(TShortcutUse&) {
  return CanUseInBattleKind(1) ? TShortcutCase::Done : TShortcutCase::ByKind;
}

TShortcutCase SceneItem(TShortcutUse& u) {
  if (u.Item == 28268 && InBattle() && WarKind() == 32) return Notice("模拟比武,无法使用"), TShortcutCase::Done;
  if (u.Item == 28268 && InBattle() && WarKind() == 10) return Notice("门派竞技中无法使用此道具"), TShortcutCase::Done;
  return TShortcutCase::ByKind;
}

TShortcutCase Poisoned28169(TShortcutUse&) {
  if (Role->Condition(12) == 0) return Notice("没有中生死符"), TShortcutCase::Done;
  return TShortcutCase::ByKind;
}

TShortcutCase Refused28171(TShortcutUse&) {
  return CanUseInBattleKind(0) || CanUseInBattleKind(1) ? TShortcutCase::Done : TShortcutCase::ByKind;
}

// 28216-28218 and 28282: one flag of the advanced-skill object each.
TShortcutCase SunMoonStarPill(TShortcutUse& u) {
  if (mek_HighLevelSkill && mek_HighLevelSkill->SendSunMoonPill(u.Item)) u.Release();
  return TShortcutCase::Done;
}

TShortcutCase TwoOnly(TShortcutUse& u) {
  if (mek_HighLevelSkill && mek_HighLevelSkill->SendCountedPill(u.Item)) u.Release();
  return TShortcutCase::Done;
}

TShortcutCase FamilyGreeting(TShortcutUse& u) {
  u.Release();
  map_items::SendMapGreeting(u.Item);
  return TShortcutCase::Done;
}

TShortcutCase Action96(TShortcutUse& u) {
  uint8_t c = 0;
  switch (u.Item) {
    case 31161: c = 10; break;
    case 37268: c = 17; break;
    case 58011: c = 1; break;
    case 58425: c = 9; break;
    default: {
      constexpr uint8_t kCodes[] = {12, 16, 13, 15, 14};
      c = kCodes[u.Item - 63018];
    }
  }
  if (MsgSender) MsgSender->SendShortcutAction96(ShortcutUseByte(c) + ShortcutUseByte(0) + ShortcutUseByte(u.Key));
  u.TakeOff();
  return TShortcutCase::Done;
}

TShortcutCase RestoreDoll37114(TShortcutUse& u) {
  if (InBattle()) return TShortcutCase::Done;
  if (!AncientWeaponEquipped()) return Notice("请先装备上古武器"), TShortcutCase::Done;
  if (OKCancelForm) OKCancelForm->AskYesNo(u.Slot, "确定使用还原娃娃?", RestoreDollShortcutConfirmed, ControlForm);
  return TShortcutCase::Done;
}

TShortcutCase AncientList37116(TShortcutUse&) {
  if (InBattle()) return TShortcutCase::Done;
  if (!AncientWeaponEquipped()) return Notice("请先装备上古武器"), TShortcutCase::Done;
  FillFeatureListWindow(0, 24, "");
  return TShortcutCase::Done;
}

TShortcutCase Family98Code(TShortcutUse& u) {
  if (MsgSender) MsgSender->SendFamily98(8, u.ItemCode());
  u.Remember();
  return TShortcutCase::Done;
}

TShortcutCase Family98Four(TShortcutUse&) {
  if (MsgSender) MsgSender->SendFamily98(4, "");
  return TShortcutCase::Done;
}

TShortcutCase DragonBoat40917(TShortcutUse& u) {
  map_items::SendMapGreeting(u.Item);
  return TShortcutCase::Done;
}

TShortcutCase AttributeWeaponItem(TShortcutUse& u) {
  if (InBattle() || !Session) return TShortcutCase::Done;
  if (!IsNamedWeaponSerial(static_cast<uint16_t>(Role->Equipment[6].Extra), 3))
    return Notice("请先装备属性武器"), TShortcutCase::Done;
  u.Use();
  return TShortcutCase::Done;
}

TShortcutCase AncientAttributes44097(TShortcutUse&) {
  constexpr uint16_t kAncientAttributeItem = 44097;
  if (!IsAncientWeaponItem(Role->Equipment[6].ItemId)) return Notice("尚未装备上古武器"), TShortcutCase::Done;
  if (ControlForm) ControlForm->RememberedItem = kAncientAttributeItem;
  ShowAncientWeaponAttributes();
  return TShortcutCase::Done;
}

TShortcutCase TargetTool(TShortcutUse& u) {
  if (u.Find()) {
    u.ToolInUse(true);
    RequestUseItemOnTarget(u.Item, u.Serial, u.Key);
    if (Cursor) Cursor->ToolMode = 1;
    Role->BeginSecondTargeting(u.Item, static_cast<int16_t>(u.Serial), u.Key);
  }
  u.EmptySlot();
  u.MarkPending();
  return TShortcutCase::Done;
}

TShortcutCase FishingSkillTool(TShortcutUse& u) {
  if (Role->SecondLifeSkills[9].Level <= 30) return Notice("捕鱼技能等级不足"), TShortcutCase::Done;
  return MapTool(u);
}

// chooser 1 (the category chooser) or 2 (the recipe window) with a kind,
// the tool in use first; `send` ends with the tool send.
TShortcutCase Chooser(TShortcutUse& u, int32_t chooser, int32_t kind, bool held, bool send) {
  u.EmptySlot();
  if (!u.Find()) return TShortcutCase::Done;
  u.ToolInUse(held);
  if (chooser == 1) OpenCategoryChooser(kind);
  else OpenRecipeWindow(kind);
  u.MarkPending();
  if (send) u.ToolSend();
  else u.ToolStateZero();
  return TShortcutCase::Done;
}

TShortcutCase Chooser1Kind45006(TShortcutUse& u) { return Chooser(u, 1, 45006, true, true); }
TShortcutCase Chooser2Held(TShortcutUse& u) { return Chooser(u, 2, u.Item, true, true); }
TShortcutCase Chooser1Item(TShortcutUse& u) { return Chooser(u, 1, u.Item, false, true); }
TShortcutCase Chooser2Kind45017(TShortcutUse& u) { return Chooser(u, 2, 45017, false, false); }

TShortcutCase Chooser2Kind40145(TShortcutUse& u) {
  u.EmptySlot();
  if (!u.Find()) return TShortcutCase::Done;
  u.ToolInUse();
  OpenRecipeWindow(40145);
  u.ToolStateZero();
  return TShortcutCase::Done;
}

// The advanced work tools with their skill (-1: none asked).
int32_t AdvancedSkillOfTool(uint16_t item) {
  switch (item) {
    case 45404: case 45424: return 0;
    case 45419: case 45439: return 1;
    case 45412: case 45413: case 45432: case 45433: return 2;
    case 45409: case 45410: case 45429: case 45430: return 4;
    case 45402: case 45422: return 5;
    case 45414: case 45434: return 6;
    case 45406: case 45407: case 45411: case 45426: case 45427: case 45431: return 9;
    case 45418: case 45438: return 10;
    default: return -1;
  }
}

TShortcutCase Chooser2Skilled(TShortcutUse& u) {
  const int32_t skill = AdvancedSkillOfTool(u.Item);
  if (skill >= 0 && Role->SecondLifeSkills[static_cast<size_t>(skill)].Level == 0)
    return Notice("技能等级不足.."), TShortcutCase::Done;
  return Chooser(u, 2, u.Item, false, true);
}

// The study-point and killing-spirit stores of the inventory object.
TShortcutCase Store(TShortcutUse& u) {
  const Tqo_ItemForm::TValueStore* store = Tqo_ItemForm::ValueStoreOf(u.Item);
  if (!store) return TShortcutCase::Done;
  if (const char* refusal = Tqo_ItemForm::ValueStoreRefusal(*store)) return Notice(refusal), TShortcutCase::Done;
  u.ReleaseOrReset();
  if (!u.Found || !OKCancelForm) return TShortcutCase::Done;
  OKCancelForm->AskYesNo(u.BagSlot, store->Question,
                         store->Answer, ControlForm);
  return TShortcutCase::Done;
}

TShortcutCase Refused48017(TShortcutUse&) {
  return CanUseInBattleKind(InBattle() ? 2 : 0) ? TShortcutCase::Done : TShortcutCase::ByKind;
}

TShortcutCase Refused48020(TShortcutUse& u) {
  if (!InBattle()) {
    u.Use();
    return TShortcutCase::Done;
  }
  return CanUseInBattleKind(1) ? TShortcutCase::Done : TShortcutCase::ByKind;
}

TShortcutCase PartyItem(TShortcutUse& u) {
  if (InBattle()) return TShortcutCase::Done;
  if (!u.Find()) {
    u.EmptySlot();
    return TShortcutCase::Done;
  }
  Role->ClearShortcut(u.Slot);
  if (!MsgSender) return TShortcutCase::Done;
  if (u.Item == 48013) MsgSender->Send5705();
  else MsgSender->Send5706();
  return TShortcutCase::Done;
}

constexpr size_t kBasicMedicine = 9;

TShortcutCase Medicine58099(TShortcutUse&) {
  const uint16_t profession = Role->Profession();
  if (profession >= 1 && profession <= 99 && profession != 19) return Notice("你不是恒山派"), TShortcutCase::Done;
  if (Role->BasicSkills[kBasicMedicine].Level <= 79) return Notice("基本医术必须80级以上"), TShortcutCase::Done;
  FillListWindow(255, 102, "");
  return TShortcutCase::Done;
}

TShortcutCase Send9E40ThenByKind(TShortcutUse&) {
  if (MsgSender) MsgSender->Send9E40();
  return TShortcutCase::ByKind;
}

TShortcutCase MerchantOnly58593(TShortcutUse& u) {
  if (Role->ItemEffectInUse == 1) return Notice("已经在使用中..."), TShortcutCase::Done;
  if (!OwnIsMerchant()) return Notice("非商人不能用..."), TShortcutCase::Done;
  u.Use();
  return TShortcutCase::Done;
}

TShortcutCase NotForMerchants(TShortcutUse& u) {
  if (OwnIsMerchant()) return Notice("此角色无法使用..."), TShortcutCase::Done;
  u.Use();
  return TShortcutCase::Done;
}

TShortcutCase MerchantOnly58641(TShortcutUse& u) {
  if (!OwnIsMerchant()) return Notice("此角色无法使用..."), TShortcutCase::Done;
  if (Role->ItemEffectInUse == 1) return Notice("已经在使用中..."), TShortcutCase::Done;
  if (!u.Find()) {
    u.EmptySlot();
    return TShortcutCase::Done;
  }
  Role->ClearShortcut(u.Slot);
  Role->UseBagItem(static_cast<uint8_t>(u.Bag), u.BagSlot, 0);
  Role->ItemEffectInUse = 1;
  return TShortcutCase::Done;
}

TShortcutCase FeatureList63011(TShortcutUse&) {
  FillFeatureListWindow(0, 10, "");
  return TShortcutCase::Done;
}

// The fireworks thrown at a point: the cursor carries the item.
TShortcutCase ThrownFirework(TShortcutUse& u) {
  if (InBattle()) return TShortcutCase::Done;
  if (u.Find() && Cursor) {
    Role->ClearShortcut(u.Slot);
    map_items::AimFirework(u.Item, u.Serial, u.Key);
  }
  u.EmptySlot();
  u.MarkPending();
  return TShortcutCase::Done;
}

// cursor N from F, the cursor's pending item number, armed with none.
TShortcutCase CursorItem(TShortcutUse& u, int32_t kind, const char* file) {
  if (Cursor) {
    Cursor->LoadCursorFile(0, kind, file);
    Cursor->SetKind(kind);
    Cursor->PendingItem = u.Item;
    Cursor->SetClickHandler(nullptr, nullptr);
  }
  u.MarkPending();
  return TShortcutCase::Done;
}

TShortcutCase Cursor37380(TShortcutUse& u) { return CursorItem(u, 71, "cursor\\cur24_02.ani"); }
TShortcutCase Cursor58590(TShortcutUse& u) { return CursorItem(u, 70, "cursor\\Cur62_02.ani"); }

TShortcutCase Cursor40992(TShortcutUse& u) {
  u.MarkPending();
  if (!Cursor) return TShortcutCase::Done;
  Cursor->LoadCursorFile(0, 56, "cursor\\Cur59_02.ani");
  Cursor->ActionFlag = 1;
  return TShortcutCase::Done;
}

TShortcutCase SnowmanOrSandCastle(TShortcutUse& u) {
  if (!map_items::MayBuildFigure(u.Item)) return TShortcutCase::Done;
  Role->ClearShortcut(u.Slot);
  map_items::AimFigure(u.Item);
  return TShortcutCase::Done;
}

TShortcutCase ThrownAtPlayers(TShortcutUse& u) {
  if (!map_items::MayThrow(u.Item)) return TShortcutCase::Done;
  Role->ClearShortcut(u.Slot);
  map_items::AimThrow(u.Item);
  return TShortcutCase::Done;
}

// The advanced tools: held as the role's tool, the work cursor 63.
TShortcutCase AdvancedTool(TShortcutUse& u) {
  Role->AdvancedToolId = u.Item;
  Role->AdvancedToolExtra = static_cast<int16_t>(u.Serial);
  Role->AdvancedToolKey = u.Key;
  if (u.Find()) Role->ClearShortcut(u.Slot);
  else u.EmptySlot();
  if (!Cursor) return TShortcutCase::Done;
  const uint16_t i = u.Item;
  const char* file = (i == 45204 || i == 45259 || i == 45311)   ? "cursor\\cur08_03.ani"
                     : (i == 45211 || i == 45266 || i == 45318) ? "cursor\\cur14_03.ani"
                                                                 : "cursor\\cur01_04.ani";
  Cursor->LoadCursorFile(0, 63, file);
  Cursor->ActionFlag = 1;
  return TShortcutCase::Done;
}

// A prospecting tool opens the resource list of its kind and grade; not
// from a ferry.
TShortcutCase ProspectTool(TShortcutUse& u) {
  const int32_t coach = Role->CoachId / 100;
  if (Role->CoachId != 0 && (coach == 5 || coach == 6)) return Notice("在渡轮上无法探勘"), TShortcutCase::Done;
  int32_t kind = 0, grade = 0;
  if (!ProspectList(u.Item, kind, grade)) return TShortcutCase::Done;
  u.Remember();
  if (u.Find()) Role->ClearShortcut(u.Slot);
  else u.EmptySlot();
  if (mek_HighLevelSkill) mek_HighLevelSkill->Prospect(kind, grade);
  return TShortcutCase::Done;
}

// A restoring tool opens the list of the equipment it can restore.
TShortcutCase RestoreTool(TShortcutUse& u) {
  u.Remember();
  if (u.Find()) Role->ClearShortcut(u.Slot);
  else u.EmptySlot();
  if (mek_HighLevelSkill) mek_HighLevelSkill->ShowRestoreItemChoice(u.Item, u.Serial, u.Key);
  return TShortcutCase::ByKind;
}

// A firework shot at the mouse point; the item is used when found.
TShortcutCase MapEffectItem(TShortcutUse& u) {
  u.Release();
  if (MapCtrl && MenuHandler) MapCtrl->AddEffect(MenuHandler->MouseX, MenuHandler->MouseY, 2, 2);
  Flash();
  if (u.Found) Role->UseBagItem(3, u.BagSlot, 0);
  return TShortcutCase::Done;
}

TShortcutCase BeggarsCall40420(TShortcutUse&) {
  map_items::CallBeggars();
  return TShortcutCase::Done;
}

TShortcutCase HorseItem(TShortcutUse& u) {
  const Tqo_Man* own = OwnMan();
  if (!own || !own->Horse) return Notice("无马匹跟随"), TShortcutCase::Done;
  u.Use();
  return TShortcutCase::Done;
}

TShortcutCase Teleport(TShortcutUse& u) {
  if (!Role->AskTeleportPlace(u.Item)) return TShortcutCase::Done;
  if (CommandPanelState) CommandPanelState->UsedItemQuality = u.Key;
  if (ControlForm) ControlForm->RememberedItem = u.Item;
  u.MarkPending();
  return TShortcutCase::ByKind;
}

TShortcutCase PlaceScroll58118(TShortcutUse& u) {
  if (!CanUseItemHere(*Role)) return TShortcutCase::Done;
  map_items::ShowMemoryPointList();
  if (CommandPanelState) CommandPanelState->UsedItemQuality = u.Key;
  if (ControlForm) ControlForm->RememberedItem = u.Item;
  u.MarkPending();
  return TShortcutCase::ByKind;
}

// --- Windows, prompts and placements --------------------------------------------------------

// The item's bag slot goes back to state 0 (its top bit kept).
void BagStateZero(const TShortcutUse& u) {
  if (!u.Found || u.Bag < 1 || u.Bag > Tqo_Role::kBags || u.BagSlot < 0 || u.BagSlot >= Tqo_Role::kBagSlots) return;
  TBagSlot& b = Role->Bags[static_cast<size_t>(u.Bag)].Slots[static_cast<size_t>(u.BagSlot)];
  b.State = static_cast<uint8_t>(b.State & 0x80);
}


void CursorFrom(int32_t kind, const char* file) {
  if (!Cursor) return;
  Cursor->LoadCursorFile(0, kind, file);
  Cursor->SetKind(kind);
}

void ArmPanel(void (Tqo_CommandForm::*handler)(int32_t, int32_t)) {
  if (CommandForm) CommandForm->ArmMapClick(handler);
}

void ShortcutUseAskText(const std::string& prompt, void (Tqo_CommandForm::*handler)(bool, const std::string&)) {
  map_items::AskPanelText(prompt, handler);
}

int32_t SkillLevelOf(uint16_t skill) {
  for (const TArt& a : Role->Arts)
    if (a.SkillId == skill) return a.Level;
  return 0;
}

TShortcutCase NpcSectBook(TShortcutUse& u) {
  constexpr int32_t kTopLevel = 200;
  const TItemRecord* record = RecordOf(u.Item);
  const uint16_t skill = record ? record->RequiredArt() : 0;
  const std::string name = KFManager ? KFManager->SkillName(skill) : std::string();
  const int32_t level = SkillLevelOf(skill);
  if (level < 1) return Notice(name + "等级不足"), TShortcutCase::Done;
  if (level >= kTopLevel) return Notice(name + "等级超过200级"), TShortcutCase::Done;
  if (!Tqo_ItemForm::CanStudyNpcSectBook(skill)) return TShortcutCase::Done;
  if (!u.Find()) return TShortcutCase::Done;
  Role->ClearShortcut(u.Slot);
  Role->UseBagItem(static_cast<uint8_t>(u.Bag), u.BagSlot, 0);
  u.Remember();
  return TShortcutCase::Done;
}

TShortcutCase SectCopy(TShortcutUse& u) {
  Tqo_ItemForm::SectCopyOwnerCheck(u.Item);
  return TShortcutCase::Done;
}

TShortcutCase TextFirework37012(TShortcutUse& u) {
  if (InBattle() || !u.Find()) return TShortcutCase::Done;
  ShortcutUseAskText("请输入烟火要产生的字(最多8个字)", &Tqo_CommandForm::OnFireworkText);
  u.EmptySlot();
  u.MarkPending();
  return TShortcutCase::Done;
}

TShortcutCase ReadCard(TShortcutUse& u) {
  if (InBattle()) return Notice("战斗中不能使用"), TShortcutCase::Done;
  if (ReadBeatifyCard && ReadBeatifyCard->Visible) return TShortcutCase::Done;
  GlobalWindowOnce(ReadBeatifyCard, "ReadBeatifyCard").Show();
  u.Release();
  if (u.Found) Role->UseBagItem(3, u.BagSlot, 0);
  return TShortcutCase::Done;
}

TShortcutCase NormalForm37309(TShortcutUse&) {
  if (Commute && Commute->UseAlternate) return TShortcutCase::Done;
  TFal_NormalForm::ShowInnerCores(ItemForm && ItemForm->ExtraBagFlag);
  return TShortcutCase::Done;
}

TShortcutCase Flower(TShortcutUse& u) {
  if (u.Find()) {
    BagStateZero(u);
    Tux_GiveFlowerForm& flower = GlobalWindowOnce(GiveFlowerForm, "GiveFlowerForm");
    flower.ItemNumber = u.Item;
    flower.Reset();
  }
  u.EmptySlot();
  return TShortcutCase::Done;
}

TShortcutCase Stamped40386(TShortcutUse& u) {
  if (!CommandForm || !CommandForm->StampTimedItem(GameClockMs())) return TShortcutCase::Done;
  if (MsgSender) MsgSender->SendItemUse8A(u.Item, u.Serial, u.Key);
  return TShortcutCase::ByKind;
}

TShortcutCase SkyLantern(TShortcutUse& u) {
  if (u.Find()) {
    BagStateZero(u);
    Tux_AirLightForm& lantern = GlobalWindowOnce(AirLightForm, "AirLightForm");
    lantern.Reset();
    lantern.ItemNumber = u.Item;
    lantern.Show();
  }
  u.EmptySlot();
  return TShortcutCase::Done;
}

TShortcutCase FaceChange40759(TShortcutUse& u) {
  constexpr uint16_t kLeaderToken = 40785;
  if (Role->SlotCountOfItem(kLeaderToken) > 0) return Notice("请先卸下盟主令牌"), TShortcutCase::Done;
  if (u.Find()) {
    BagStateZero(u);
    const Tqo_Man* own = OwnMan();
    GlobalWindowOnce(FaceOffForm, "FaceOffForm").ShowChoice(own ? own->PlayerLook() : 0, own ? own->PlayerBattleLook() : 0, 1);
  }
  u.EmptySlot();
  return TShortcutCase::Done;
}

TShortcutCase PumpkinOrPeaceTree(TShortcutUse& u) {
  constexpr size_t kFarmer = 8;
  const bool pumpkin = u.Item == 44232;
  if (Role->LifeSkills[kFarmer].Level <= 4) return Notice("农夫技能等级必须5级以上"), TShortcutCase::Done;
  if (Role->OrgId() == 0) return Notice("你不是组织成员"), TShortcutCase::Done;
  if (OwnWorldObject(pumpkin ? 2 : 5))
    return Notice(pumpkin ? "只能同时种一株南瓜" : "只能同时种一颗和平树"), TShortcutCase::Done;
  CursorFrom(54, "cursor\\Cur44_01.ani");
  ArmPanel(&Tqo_CommandForm::OnPlantPlaced);
  // After the arming, which forgets any slot: the placing clears this one.
  u.MarkPending();
  if (CommandPanelState) CommandPanelState->UsedItemNumber = u.Item;
  return TShortcutCase::Done;
}

constexpr size_t kBasicPoison = 8;

TShortcutCase Material45016(TShortcutUse&) {
  constexpr int32_t kMaterialKind = 2;
  if (Role->BasicSkills[kBasicPoison].Level <= 19) return Notice("基本毒术需达20级以上"), TShortcutCase::Done;
  OpenGoodsWindow(kMaterialKind);
  return TShortcutCase::Done;
}

// The fire steps' own refusals: not here, not in this state.
bool FireRefused() {
  if (SceneCtrl && SceneCtrl->SceneMode != 0) return Notice("此地不能生火"), true;
  if (Dru_BoatManager && Dru_BoatManager->HasOwnShip()) return Notice("目前状态无法生火"), true;
  return false;
}

TShortcutCase Campfire45028(TShortcutUse&) {
  if (FireRefused()) return TShortcutCase::Done;
  if (OwnWorldObject(1)) return Notice("你已经有一个营火堆"), TShortcutCase::Done;
  Notice("找个好地方，起个火烤肉去罗");
  CursorFrom(51, "cursor\\Cur56_02.ani");
  ArmPanel(&Tqo_CommandForm::OnCampfirePlaced);
  return TShortcutCase::Done;
}

TShortcutCase Barbecue45029(TShortcutUse&) {
  if (FireRefused()) return TShortcutCase::Done;
  Notice("放置营火堆上即可烤肉");
  if (Cursor) {
    Cursor->LoadCursorFile(0, 51, "cursor\\Cur57_02.ani");
    Cursor->LoadCursorFile(0, 52, "cursor\\Cur58_02.ani");
    Cursor->SetKind(51);
  }
  ArmPanel(&Tqo_CommandForm::OnBarbecueClick);
  return TShortcutCase::Done;
}

TShortcutCase Ghost45030(TShortcutUse&) {
  if (InBattle()) return TShortcutCase::ByKind;
  if (!DevilForm || DevilForm->NeedsName) {
    if (Role->BasicSkills[kBasicPoison].Level <= 19)
      return Notice("基毒等级未达二十级，不能饲养小鬼"), TShortcutCase::Done;
    TN_DevilForm::Open().AskName();
    return TShortcutCase::Done;
  }
  DevilForm->FillItems();
  DevilForm->Show();
  return TShortcutCase::Done;
}

TShortcutCase PoisonBowl45031(TShortcutUse& u) {
  if (Role->BasicSkills[kBasicPoison].Level <= 59)
    return Notice("基毒等级未达六十级，不能使用蛊毒钵"), TShortcutCase::Done;
  if (!u.Find()) return TShortcutCase::Done;
  Role->AdvancedToolId = u.Item;
  Role->AdvancedToolExtra = static_cast<int16_t>(u.Serial);
  Role->AdvancedToolKey = u.Key;
  OpenRecipeWindow(45031);
  return TShortcutCase::Done;
}

// The repair tools: cursor kind 6 armed with the advanced-skill object's
// repair target pick.
TShortcutCase WorkClickTool(TShortcutUse& u) {
  u.Remember();
  if (u.Find()) Role->ClearShortcut(u.Slot);
  else u.EmptySlot();
  if (Cursor) Cursor->SetKind(6);
  if ((u.Item == 45416 || u.Item == 45436) && CommandForm) CommandForm->WorkFlag = 1;
  if (Cursor && mek_HighLevelSkill) {
    Tmek_HighLevelSkill* skill = mek_HighLevelSkill;
    Cursor->SetClickHandler(
        [skill](TPoint) {
          if (skill == mek_HighLevelSkill) skill->PickRepairTarget();
        },
        skill);
  }
  return TShortcutCase::ByKind;
}

TShortcutCase Captain48009(TShortcutUse& u) {
  if (!map_items::CaptainAtSea()) return Notice("在船上是船长才能使用"), TShortcutCase::Done;
  if (MsgSender) MsgSender->SendFamily98(10, u.ItemCode());
  return TShortcutCase::Done;
}

TShortcutCase LearningPointReset48035(TShortcutUse& u) {
  if (!OwnIsMerchant()) {
    Notice("使用条件不符");
    return TShortcutCase::ByKind;
  }
  u.Release();
  TClrLearnPt::Show();
  if (ClrLearnPt && ClrLearnPt->Confirmed == 1 && u.Found) Role->ClearBagSlot(u.Bag, u.BagSlot);
  TClrLearnPt::Close();
  return TShortcutCase::ByKind;
}

TShortcutCase Hunt48036(TShortcutUse& u) {
  map_items::AskHuntTarget(u.Item, u.Serial, u.Key);
  u.MarkPending();
  return TShortcutCase::Done;
}

TShortcutCase Reward58006(TShortcutUse&) {
  constexpr int32_t kRewardKind = 5;
  OpenBonusDialog(kRewardKind);
  return TShortcutCase::Done;
}

TShortcutCase PetCostume(TShortcutUse& u) {
  if (CommandPanelState) CommandPanelState->UsedItemQuality = u.Key;
  GlobalWindowOnce(CutBBInfoForm, "CutBBInfoForm").ShowMode(u.Item - 58011, 0);
  u.MarkPending();
  return TShortcutCase::Done;
}

TShortcutCase Wish58108(TShortcutUse& u) {
  map_items::AskWish();
  u.MarkPending();
  return TShortcutCase::Done;
}

TShortcutCase Explain58256(TShortcutUse& u) {
  if (u.Find()) Role->ClearShortcut(u.Slot);
  else u.EmptySlot();
  GlobalWindowOnce(ExplainForm, "ExplainForm").Show();
  return TShortcutCase::ByKind;
}

TShortcutCase Stall58257(TShortcutUse&) {
  if (Role->TradeLevel == 0) return Notice("商道等级不足"), TShortcutCase::Done;
  TN_StallInOutItemForm::OpenInstance().ShowModal();
  return TShortcutCase::ByKind;
}

TShortcutCase UltimateArtItem(TShortcutUse& u) {
  if (!InBattle()) return Notice("非战斗中,无法使用"), TShortcutCase::Done;
  if (VH_Fight->puppetEffect != 0) return Notice("绝学泥偶效用仍在"), TShortcutCase::Done;
  const std::string refusal = SkillItemRequirementText(u.Item);
  if (!refusal.empty()) return Notice(refusal), TShortcutCase::Done;
  if (!u.Find()) {
    u.EmptySlot();
    return TShortcutCase::Done;
  }
  Role->ClearShortcut(u.Slot);
  Role->UseBagItem(static_cast<uint8_t>(u.Bag), u.BagSlot, 0);
  VH_Fight->puppetEffect = u.Item;
  return TShortcutCase::Done;
}

TShortcutCase FarmSeed(TShortcutUse& u) {
  constexpr uint8_t kFarming = 9;
  constexpr uint8_t kPlanting = 2;
  if (InGroup()) return Notice("组队中 不能工作"), TShortcutCase::Done;
  const uint8_t grade = u.Item <= 59630 ? 1 : u.Item <= 59663 ? 2 : 3;
  const int32_t rank = u.Item - (grade == 1 ? 59600 : grade == 2 ? 59633 : 59666);
  if (!mek_HighLevelSkill || !mek_HighLevelSkill->FindWorkSkillEntry(rank, kFarming, grade))
    return Notice("此进阶技能等级不足 无法种植"), TShortcutCase::Done;
  mek_HighLevelSkill->SetState(kPlanting);
  if (u.Find()) {
    if (u.Bag == 4) {
      TBagSlot& b = Role->Bags[4].Slots[static_cast<size_t>(u.BagSlot)];
      b.State = static_cast<uint8_t>((b.State & 0x80) | Tqo_Role::kInUse);
    }
    Role->BeginItemTargeting(u.Item, static_cast<int16_t>(u.Serial), u.Key);
  }
  u.EmptySlot();
  return TShortcutCase::Done;
}

struct TCaseRow {
  uint16_t First, Last;
  TShortcutCase (*Run)(TShortcutUse&);
};

// Sorted by First; no two rows overlap.
constexpr TCaseRow kCases[] = {
    {16121, 16125, PlaceSeed}, {23045, 23046, Nothing}, {28011, 28011, RefusedInKinds1}, {28055, 28056, SceneItem},
    {28062, 28062, UseRow}, {28166, 28166, RefusedInBattle}, {28169, 28169, Poisoned28169},
    {28171, 28171, Refused28171}, {28172, 28172, Unconscious28172}, {28178, 28184, RefusedInBattle},
    {28206, 28215, Nothing}, {28216, 28218, SunMoonStarPill}, {28219, 28221, TwoOnly}, {28249, 28251, UsePill},
    {28254, 28254, UsePill}, {28256, 28256, UsePill}, {28267, 28268, SceneItem}, {28269, 28269, UseRow},
    {28270, 28272, OnlyInBattle}, {28273, 28273, UseRow}, {28276, 28277, UseRow}, {28282, 28282, SunMoonStarPill},
    {28311, 28311, UsePill}, {28331, 28331, SceneItem}, {28388, 28388, UseRow}, {31062, 31062, FamilyGreeting},
    {31080, 31080, FamilyGreeting}, {31082, 31082, UseRow}, {31132, 31132, Nothing}, {31134, 31134, Nothing},
    {31161, 31161, Action96}, {33035, 33035, UseRow},
    {33542, 33542, SectCopy}, {33617, 33617, SectCopy},
    {33618, 33619, NpcSectBook},
    {33781, 33781, SectCopy},
    {33782, 33784, NpcSectBook},
    {35053, 35053, UseRow}, {37007, 37011, ThrownFirework},
    {37012, 37012, TextFirework37012},
    {37013, 37015, ThrownFirework}, {37111, 37112, AncientWeaponItem}, {37113, 37113, UseRow},
    {37114, 37114, RestoreDoll37114}, {37115, 37115, AncientWeaponItem}, {37116, 37116, AncientList37116},
    {37117, 37121, UseRow},
    {37125, 37125, ReadCard},
    {37130, 37130, MapEffectItem}, {37132, 37135, UseRow}, {37180, 37180, Family98Code},
    {37268, 37268, Action96},
    {37309, 37313, NormalForm37309},
    {37380, 37380, Cursor37380}, {40145, 40145, Chooser2Kind40145}, {40295, 40295, UseRow},
    {40304, 40306, Flower},
    {40331, 40331, Nothing}, {40332, 40332, UseRow}, {40333, 40333, Nothing},
    {40386, 40386, Stamped40386},
    {40420, 40420, BeggarsCall40420},
    {40497, 40499, SkyLantern},
    {40515, 40515, Nothing},
    {40759, 40759, FaceChange40759},
    {40774, 40774, FamilyGreeting}, {40781, 40781, UseRow}, {40787, 40787, Family98Four},
    {40825, 40826, HorseItem}, {40840, 40840, Nothing}, {40917, 40917, DragonBoat40917}, {40992, 40992, Cursor40992},
    {41014, 41014, Family98Code}, {44048, 44050, AttributeWeaponItem}, {44087, 44087, UseRow},
    {44097, 44097, AncientAttributes44097}, {44201, 44205, PlaceSeed}, {44211, 44211, PlaceSeed},
    {44218, 44222, PlaceSeed}, {44226, 44229, PlaceSeed}, {44231, 44231, PlaceSeed},
    {44232, 44232, PumpkinOrPeaceTree}, {44234, 44234, PumpkinOrPeaceTree},
    {45001, 45001, MapTool},
    {45002, 45002, FishingTool}, {45003, 45004, TargetTool}, {45006, 45006, Chooser1Kind45006},
    {45007, 45007, MapTool}, {45009, 45009, TargetTool}, {45010, 45010, MapTool}, {45011, 45011, Chooser2Held},
    {45012, 45013, TargetTool}, {45014, 45014, MapTool},
    {45016, 45016, Material45016},
    {45017, 45017, Chooser2Kind45017}, {45018, 45018, MapTool},
    {45019, 45019, TargetTool}, {45020, 45020, Chooser1Kind45006}, {45021, 45021, MapTool},
    {45022, 45022, TargetTool}, {45023, 45023, MapTool}, {45024, 45024, Chooser2Held}, {45025, 45025, TargetTool},
    {45026, 45026, MapTool},
    {45028, 45028, Campfire45028}, {45029, 45029, Barbecue45029}, {45030, 45030, Ghost45030}, {45031, 45031, PoisonBowl45031},
    {45033, 45040, MapTool}, {45201, 45203, ProspectTool}, {45204, 45204, AdvancedTool}, {45205, 45205, Chooser2Skilled},
    {45206, 45208, ProspectTool},
    {45209, 45209, Chooser2Skilled}, {45210, 45210, ProspectTool}, {45211, 45211, AdvancedTool}, {45212, 45213, Chooser2Skilled},
    {45214, 45214, MapTool}, {45215, 45220, Chooser2Skilled}, {45221, 45223, ProspectTool}, {45224, 45226, Chooser2Skilled},
    {45227, 45229, RestoreTool},
    {45230, 45232, Chooser1Item},
    {45233, 45235, WorkClickTool},
    {45236, 45238, Chooser1Item}, {45239, 45244, Chooser2Skilled},
    {45245, 45247, Chooser1Item}, {45251, 45251, AdvancedTool}, {45252, 45255, Chooser2Skilled},
    {45256, 45258, ProspectTool}, {45259, 45259, AdvancedTool}, {45260, 45260, Chooser2Skilled}, {45261, 45263, ProspectTool}, {45264, 45264, Chooser2Skilled},
    {45265, 45265, ProspectTool},
    {45266, 45266, AdvancedTool}, {45267, 45268, Chooser2Skilled}, {45269, 45269, MapTool},
    {45270, 45275, Chooser2Skilled}, {45276, 45278, ProspectTool}, {45279, 45281, Chooser2Skilled},
    {45282, 45284, RestoreTool}, {45285, 45287, Chooser1Item},
    {45288, 45290, WorkClickTool},
    {45291, 45293, Chooser1Item}, {45294, 45298, Chooser2Skilled}, {45299, 45301, Chooser1Item},
    {45302, 45302, AdvancedTool}, {45303, 45306, Chooser2Skilled}, {45308, 45310, ProspectTool}, {45311, 45311, AdvancedTool},
    {45312, 45312, Chooser2Skilled}, {45313, 45315, ProspectTool}, {45316, 45316, Chooser2Skilled},
    {45317, 45317, ProspectTool}, {45318, 45318, AdvancedTool},
    {45319, 45320, Chooser2Skilled}, {45321, 45321, MapTool}, {45322, 45327, Chooser2Skilled},
    {45328, 45330, ProspectTool}, {45331, 45333, Chooser2Skilled}, {45334, 45336, RestoreTool}, {45337, 45339, Chooser1Item},
    {45340, 45342, WorkClickTool},
    {45343, 45345, Chooser1Item},
    {45346, 45350, Chooser2Skilled}, {45351, 45353, Chooser1Item}, {45354, 45354, AdvancedTool},
    {45355, 45358, Chooser2Skilled}, {45401, 45401, MapTool}, {45402, 45402, Chooser2Skilled},
    {45403, 45403, MapTool}, {45404, 45404, Chooser2Skilled}, {45405, 45405, FishingSkillTool},
    {45406, 45407, Chooser2Skilled}, {45408, 45408, MapTool}, {45409, 45414, Chooser2Skilled},
    {45415, 45415, Chooser1Item},
    {45416, 45416, WorkClickTool},
    {45417, 45417, Chooser1Item}, {45418, 45419, Chooser2Skilled},
    {45420, 45420, Chooser1Item}, {45421, 45421, MapTool}, {45422, 45422, Chooser2Skilled}, {45423, 45423, MapTool},
    {45424, 45424, Chooser2Skilled}, {45425, 45425, FishingSkillTool}, {45426, 45427, Chooser2Skilled},
    {45428, 45428, MapTool}, {45429, 45434, Chooser2Skilled}, {45435, 45435, Chooser1Item},
    {45436, 45436, WorkClickTool},
    {45437, 45437, Chooser1Item}, {45438, 45439, Chooser2Skilled}, {45440, 45440, Chooser1Item},
    {48008, 48008, UseRow},
    {48009, 48009, Captain48009},
    {48013, 48014, PartyItem}, {48017, 48017, Refused48017}, {48020, 48020, Refused48020},
    {48022, 48022, Teleport}, {48024, 48024, Nothing}, {48026, 48027, Store}, {48028, 48028, Nothing},
    {48030, 48032, Nothing}, {48034, 48034, Nothing},
    {48035, 48035, LearningPointReset48035}, {48036, 48036, Hunt48036},
    {48037, 48037, Nothing}, {48040, 48040, UseRow},
    {48041, 48041, Nothing}, {48042, 48043, UseRow},
    {55001, 55003, PlaceSeed}, {55028, 55048, PlaceSeed}, {58006, 58006, Reward58006},
    {58011, 58011, Action96},
    {58012, 58016, PetCostume},
    {58098, 58098, HengShan58098},
    {58099, 58099, Medicine58099}, {58106, 58106, SnowmanOrSandCastle}, {58107, 58107, ThrownAtPlayers},
    {58108, 58108, Wish58108},
    {58109, 58109, ThrownAtPlayers}, {58110, 58110, FamilyGreeting}, {58117, 58117, Teleport},
    {58118, 58118, PlaceScroll58118}, {58181, 58182, Store},
    {58184, 58194, SectCopy},
    {58215, 58215, Cursor40992}, {58241, 58242, UseRow},
    {58256, 58256, Explain58256}, {58257, 58257, Stall58257},
    {58264, 58265, Store}, {58399, 58400, Store}, {58414, 58414, Nothing}, {58422, 58422, MapEffectItem},
    {58423, 58423, ReadCard},
    {58425, 58425, Action96}, {58449, 58449, Send9E40ThenByKind}, {58465, 58465, ThrownAtPlayers},
    {58509, 58512, Flower},
    {58514, 58517, UsePill}, {58524, 58525, UsePill}, {58536, 58538, Nothing}, {58589, 58589, UseRow},
    {58590, 58590, Cursor58590}, {58593, 58593, MerchantOnly58593}, {58596, 58602, UseRow},
    {58603, 58635, UltimateArtItem},
    {58636, 58636, Nothing},
    {58637, 58637, UseRow}, {58638, 58640, NotForMerchants}, {58641, 58641, MerchantOnly58641},
    {58642, 58642, NotForMerchants}, {58643, 58643, MapEffectItem},
    {59601, 59630, FarmSeed}, {59634, 59663, FarmSeed}, {59667, 59696, FarmSeed},
    {63010, 63010, UseRow},
    {63011, 63011, FeatureList63011}, {63012, 63012, SnowmanOrSandCastle}, {63018, 63022, Action96},
    {63023, 63024, NotForMerchants}, {63064, 63064, Nothing}, {63522, 63522, NotForMerchants}, {63523, 63524, Store},
    {63533, 63533, NotForMerchants}, {63538, 63538, UseRow}, {63553, 63553, Nothing}, {63561, 63562, UseRow},
    {63575, 63575, Nothing}, {63583, 63584, NotForMerchants}, {63585, 63585, UseRow},
    {64806, 64807, SectCopy},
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

bool TeamSparMap() { return WarKind() == 12 && BattleMap() >= 9601 && BattleMap() <= 9603; }

bool BattleMayAct() { return VH_Fight && VH_Fight->CanAct() && VH_Fight->CommandReady != 0; }

// A pill timer of the own character: refused while it runs; else started.
bool TimerRefuses(const Tqo_Role::TTimedEffect& timer, const char* refusal) {
  if (!timer.Armed) return false;
  Notice(refusal);
  return true;
}

void StartTimer(Tqo_Role::TTimedEffect& timer, int32_t seconds) { timer = {true, NowMs64(), seconds}; }

// The map branch's own items before the use (false: refused).
bool MapMedicineAllowed(TShortcutUse& u) {
  constexpr uint16_t kFastPoints[] = {28165, 28201, 63555};
  constexpr uint16_t kProficiency[] = {28176, 48025, 28196, 28275};
  Tmek_HighLevelSkill* skill = mek_HighLevelSkill;
  if (u.Item == 31142) {
    Role->Satiety = 100;
    Role->Hydration = 100;
    Role->BreadEaten = 1;
  }
  if (u.Item == 28252 || u.Item == 28253 || u.Item == 28331) return Notice("此物品只能在战斗中使用..."), false;
  if (OneOf(u.Item, kFastPoints) && CommandForm) {
    constexpr uint16_t kSlowPill = 63555;
    if (CommandForm->FastPointMode) return Notice("药效尚未消除 无法使用此物品"), false;
    if (Role->LearningPoints < 1000) return Notice("学点不够 至少要1000点"), false;
    const uint32_t now = static_cast<uint32_t>(GameTickMs());
    CommandForm->FastPointStart = now;
    CommandForm->FastPointMode = 1;
    CommandForm->FastPointItem = u.Item;
    Notice("你现在是快速消点状态 快去消点吧!");
    CommandForm->FastPointInterval = u.Item == kSlowPill ? 2500 : 250;
    if (u.Item == kSlowPill) CommandForm->FastPointClock = now;
  } else if ((OneOf(u.Item, kProficiency) || ShortcutUseIn(u.Item, 28185, 28195)) && skill) {
    if (skill->ProficiencyMode != 0) return Notice("药效尚未消除 无法使用此物品"), false;
    if (CommandForm) CommandForm->FastPointStart = static_cast<uint32_t>(GameTickMs());
    skill->ProficiencyMode = u.Item == 28176 ? 1 : u.Item == 48025 ? 2 : ShortcutUseIn(u.Item, 28185, 28195) ? 3 : 4;
    Notice("你现在是熟练度加倍加成状态!");
  } else if (u.Item == 31128) {
    Notice("吃了法国面包 饱食度将维持一天");
    if (skill) skill->FoodKept = 1;
  } else if (u.Item == 31129) {
    Notice("喝了矿泉水 饮水度度将维持一天");
    if (skill) skill->DrinkKept = 1;
  } else if (u.Item == 58258) {
    Flash();
  } else if (u.Item == 28202) {
    if (TimerRefuses(Role->KillingSpiritPill, "「杀气不减丹」药效时间未过，不能使用此物品")) return false;
    StartTimer(Role->KillingSpiritPill, 1200);
    Notice("「杀气不减丹」药效开始");
  } else if (u.Item == 28203) {
    if (TimerRefuses(Role->TrainingPillTimer, "「练功丹」药效时间未过，不能使用此物品")) return false;
    StartTimer(Role->TrainingPillTimer, 7200);
    Notice("「练功丹」药效开始");
    Role->TrainingPillAuto = 1;
    Notice("开始,自动使用「练功丹」");
  } else if (u.Item == 28204) {
    if (TimerRefuses(Role->InnerTrainingPillTimer, "「内力练功丹」药效时间未过，不能使用此物品")) return false;
    StartTimer(Role->InnerTrainingPillTimer, 7200);
    Notice("「内力练功丹」药效开始");
    Role->InnerTrainingPillAuto = 1;
    Notice("开始,自动使用「内力练功丹」");
  } else if ((u.Item == 28322 || u.Item == 28323) && skill) {
    const int32_t record = Tmek_HighLevelSkill::PillOfItem(u.Item);
    if (skill->PillActive(record)) return Notice(Tmek_HighLevelSkill::PillWorkingText(record)), false;
    skill->StartPill(record, u.Item, u.Serial, u.Key, static_cast<int32_t>(GameTickMs()));
  } else if (ShortcutUseIn(u.Item, 28324, 28330)) {
    constexpr struct {
      uint8_t Code;
      const char* Name;
    } kAttributes[] = {{32, "悟性"}, {33, "福缘"}, {35, "机敏"}, {34, "定力"},
                       {31, "胆识"}, {30, "臂力"}, {36, "根骨"}};
    const auto& a = kAttributes[u.Item - 28324];
    if (Role->TestAttribute(a.Code, 0, 100)) return Notice(std::string(a.Name) + "已达上限"), false;
  } else if (u.Item == 28343 && Role->AttributeUnlock == 0) {
    return Notice("使用条件不符"), false;
  }
  return true;
}

// Kind 38, the bodyguards: only in a battle that allows them.
void UseBodyguard(TShortcutUse& u) {
  const uint8_t war = WarKind();
  if (!VH_Fight || VH_Fight->viewMode == 6 || war == 6 || war == 9 || war == 18 || war == 32 || !BattleMayAct())
    return;
  if (!u.Find()) return u.ResetSlot();
  Role->ClearShortcut(u.Slot);
  Role->UseBagItem(static_cast<uint8_t>(u.Bag), u.BagSlot, 0);
  VH_Fight->MarkBodyguardSummoned(u.Item);
}

// The first settings-page entry (pages 1-50, slots 0-7) holding the item
// is reset; false when none holds it.
bool ResetFirstPageEntry(uint16_t item) {
  if (!GameSet) return false;
  auto& pages = GameSet->ShortcutSlots;
  for (size_t at = 0; at + TShortcut::kBytes <= pages.size(); at += TShortcut::kBytes) {
    if ((pages[at] | pages[at + 1] << 8) != item) continue;
    std::fill_n(pages.begin() + static_cast<std::ptrdiff_t>(at), TShortcut::kBytes, uint8_t{0});
    return true;
  }
  return false;
}

// The battle branch of the medicines (kinds 18-20 and 32 in a battle).
void UseMedicineInBattle(TShortcutUse& u) {
  constexpr uint16_t kRefused[] = {28165, 28176, 28201, 28275, 48025, 63555};
  if (OneOf(u.Item, kRefused) || ShortcutUseIn(u.Item, 28185, 28196) || ShortcutUseIn(u.Item, 28351, 28353))
    return Notice("战斗中不能使用此物品");
  const uint8_t war = WarKind();
  if (u.Item == 28202) {
    if (war == 6 || war == 10 || war == 32) return Notice("此类战役，不能使用此物品");
    if (TimerRefuses(Role->KillingSpiritPill, "「杀气不减丹」药效时间未过，不能使用此物品")) return;
  }
  if (u.Item == 28203 || u.Item == 28204) {
    const bool inner = u.Item == 28204;
    if (TimerRefuses(inner ? Role->InnerTrainingPillTimer : Role->TrainingPillTimer,
                     inner ? "「内力练功丹」药效时间未过，不能使用此物品" : "「练功丹」药效时间未过，不能使用此物品"))
      return;
    if (!ShortcutUseIn(ShortcutUseOwnMap(), 13000, 13185)) return Notice(inner ? "此场景不能使用「内力练功丹」" : "此场景不能使用「练功丹」");
    Notice("");
    (inner ? Role->InnerTrainingPillInBattle : Role->TrainingPillInBattle) = 1;
  }
  if (u.Item == 28252 && Role->Qi < 10000) return Notice("你的血量太低了, 先治疗一下吧!");
  if (u.Item == 28253 && static_cast<int64_t>(Role->InnerForce) * 2 < Role->MaxInnerForce)
    return Notice("你的内力太少了, 先补充一下吧!");
  if (u.Item == 28252 || u.Item == 28253) {
    constexpr uint8_t kNamed[] = {6, 10, 11, 13, 14, 15, 18, 32};
    if (std::find(std::begin(kNamed), std::end(kNamed), war) != std::end(kNamed)) {
      if (war == 6 || war == 18) return Notice("武林大会,无法食用此丹药");
      if (war == 10) return Notice("门派比武,无法食用此丹药");
      if (war == 32) return Notice("模拟比武,无法食用此丹药");
      return Notice("名门之战,无法食用此丹药");
    }
  }
  if (!VH_Fight || VH_Fight->viewMode == 6 || !BattleMayAct()) return;
  const uint16_t scene = SceneCtrl ? SceneCtrl->MapNumber : 0;
  if (ShortcutUseIn(scene, 1741, 1743) || scene == 1750 || scene == 1751) {
    VH_Fight->BeginItemTargeting(u.Item, u.Serial, u.Key);
    if (ResetFirstPageEntry(u.Item) && ControlForm) ControlForm->LoadShortcutPage();
    return;
  }
  if (!u.Find()) return u.ResetSlot();
  Role->ClearShortcut(u.Slot);
  VH_Fight->BeginItemTargeting(u.Item, u.Serial, u.Key);
  Role->ClearBagSlot(u.Bag, u.BagSlot);
}

// Kind 6, hidden weapons: only in a battle.
void UseHiddenWeapon(TShortcutUse& u) {
  constexpr uint16_t kIdle[] = {16013, 16016, 16017, 16020, 16050, 16051};
  if (!VH_Fight) return;
  const uint8_t war = WarKind();
  const bool zoned = war == 5 || war == 11 || war == 13 || war == 15 || TeamSparMap();
  if (zoned && VH_Fight->SafeZone >= 90) return Notice("安全区内无法使用暗器");
  if (!BattleMayAct() || OneOf(u.Item, kIdle)) return;
  if (!u.Find()) return u.ResetSlot();
  Role->ClearShortcut(u.Slot);
  VH_Fight->BeginItemTargeting(u.Item, u.Serial, u.Key);
}

void UseByDefault(TShortcutUse& u, const TItemRecord& record) {
  if (record.Bytes[TItemRecord::kUseClass] != 1) return;
  if (!u.Find()) return u.ResetSlot();
  Role->ClearShortcut(u.Slot);
  Role->UseBagItem(3, u.BagSlot, 0);
}

// Kind 30, the items with use limits; false ends the press before the
// default use.
bool UseLimited(TShortcutUse& u) {
  constexpr uint16_t kFrostTalisman = 58179;
  constexpr uint8_t kHeadquartersWar = 5;
  if (CheckItemUseLimits(u.Item, u.Serial, u.Key)) {
    if (u.Find()) {
      Role->ClearShortcut(u.Slot);
      Role->UseBagItem(3, u.BagSlot, 0);
    } else {
      u.ResetSlot();
    }
  }
  if (InBattle() && (ShortcutUseIn(u.Item, 58027, 58031) || u.Item == kFrostTalisman)) {
    if (!VH_Fight->CanAct() || VH_Fight->ItemLock == 1) return false;
    if (u.Item == kFrostTalisman && !IsFrostTalismanQualified()) return Notice("资格不符,无法使用"), false;
    if (WarKind() == kHeadquartersWar && LocalFighterInSafeZone())
      return Notice(u.Item == kFrostTalisman ? "安全区内无法使用寒冰生死符" : "安全区内无法使用蛊雷"), false;
    VH_Fight->BeginItemTargeting(u.Item, u.Serial, u.Key);
    u.MarkPending();
  }
  if (u.Item == 58424) {
    if (MapCtrl && MenuHandler) MapCtrl->AddEffect(MenuHandler->MouseX, MenuHandler->MouseY, 2, 2);
    Flash();
  }
  if (ShortcutUseIn(u.Item, 58372, 58383)) {
    u.ReleaseOrReset();
    Tmek_HighLevelSkill* skill = mek_HighLevelSkill;
    if (u.Found && skill && skill->BuffActive != 0 && OKCancelForm) {
      OKCancelForm->AskYesNo(u.BagSlot, skill->BuffName + " 使用中" + "确定要使用吗?", [](bool yes, int32_t slot) {
        if (yes && Role && slot >= 0 && slot < Tqo_Role::kBagSlots) Role->UseBagItem(3, slot, 0);
      }, ControlForm);
    } else if (u.Found) {
      Role->UseBagItem(3, u.BagSlot, 0);
    }
  }
  return true;
}

void UseByKind(TShortcutUse& u) {
  constexpr uint32_t kSpecialUseGapMs = 5000;
  const TItemRecord* record = RecordOf(u.Item);
  if (!record) return;
  const uint8_t kind = record->Kind();
  if (kind == 6) return UseHiddenWeapon(u);
  if ((kind >= 18 && kind <= 24) || kind == 27 || kind == 32 || kind == 33 || kind == 38) {
    if (kind >= 18 && kind <= 21 && InBattle() && TeamSparMap()) return Notice("团体切磋模式不可使用");
    const bool battleKind = (kind >= 18 && kind <= 20) || kind == 32;
    if (battleKind && InBattle()) return UseMedicineInBattle(u);
    if (kind == 38) return UseBodyguard(u);
    if (MapMedicineAllowed(u)) u.Use();
    return;
  }
  if (kind == 30 && !UseLimited(u)) return;
  if (kind == 25 && Cursor) {
    const uint32_t now = static_cast<uint32_t>(GameTickMs());
    if (now - Cursor->LastSpecialUseTime > kSpecialUseGapMs) Role->UseSpecialItem(u.Item, u.Serial, u.Key);
  }
  UseByDefault(u, *record);
}

// --- Gates -----------------------------------------------------------------------------------

bool ShortcutUseMerchantRefuses(uint16_t item) {
  constexpr uint16_t kItems[] = {40787, 58494, 58495, 63554, 63576};
  return ShortcutUseIn(item, 44001, 44400) || ShortcutUseIn(item, 45001, 45360) || ShortcutUseIn(item, 56001, 57999) || ShortcutUseIn(item, 35001, 35054) ||
         OneOf(item, kItems) || ShortcutUseIn(item, 28285, 28310);
}

bool NeverFromBar(uint16_t item) {
  return ShortcutUseIn(item, 56001, 56999) || ShortcutUseIn(item, 57001, 57499) || ShortcutUseIn(item, 57701, 57860) || ShortcutUseIn(item, 33553, 33557) ||
         ShortcutUseIn(item, 33624, 33635);
}

// Steps 1-17; false ends the press.
bool PassesGates(TShortcutUse& u) {
  if (SceneCtrl && SceneCtrl->SceneMode == 3) return false;
  if (VH_Fight && VH_Fight->LockByte != 0) return false;
  if (VH_Fight && VH_Fight->puppetEffect != 0) return Notice("绝学泥偶效用仍在,不得使用此指令"), false;
  if (SharkRaceWindowsVisible()) return false;
  const uint16_t scene = SceneCtrl ? SceneCtrl->MapNumber : 0;
  if (ShortcutUseIn(scene, 1741, 1743) || scene == 6457) return Notice("特殊场景不能使用此指令"), false;
  if ((scene == 1300 || scene == 2800 || scene == 3300 || scene == 8100) && Role->QuizRunning == 1)
    return Notice("「智力大挑战活动尚未结束」"), false;
  if (u.Item == 0) return false;
  if (!CanUseItem(u.Item)) return Notice("使用条件不符"), false;
  if (ShortcutUseOwnMap() == 1802) return Notice("狱中不能使用任何物品"), false;
  if (OwnIsMerchant() && ShortcutUseMerchantRefuses(u.Item)) return Notice("商人,不能使用此指令"), false;
  if (NeverFromBar(u.Item)) return false;
  if (Role->Condition(Tqo_Role::kComaCondition) > 30) return Notice("昏迷状态下无法使用"), false;
  constexpr uint16_t kTournamentItems[] = {37122, 37123, 37124, 37162, 37163};
  if (Commute && Commute->ContestMode != 0 && OneOf(u.Item, kTournamentItems)) return false;
  constexpr uint16_t kCalmItems[] = {28046, 28094, 28095, 28143, 28172, 58084, 58085};
  if (OneOf(u.Item, kCalmItems) && InBattle() && Role->Condition(10) != 0) return false;
  if (u.Item == 48013 || u.Item == 48014) {
    const Tqo_Man* own = OwnMan();
    if (own && own->Group && !own->GroupLeader) return Notice("队员无法使用此物品"), false;
  }
  if (ShortcutUseIn(u.Item, 58518, 58520) || u.Item == 58522) return false;
  if (Cursor) Cursor->PendingShortcut = Tqo_Cursor::kNoShortcut;
  constexpr uint16_t kSceneItems[] = {28055, 28056, 28168, 28173, 28205, 28267, 28268, 28331, 48016};
  if (OneOf(u.Item, kSceneItems) && (ShortcutUseOwnMap() == 1744 || ShortcutUseOwnMap() == 1755))
    return Notice("特殊场景,不能使用此物品"), false;
  if (OneOf(u.Item, kSceneItems) && IsSpecialCampaign()) return Notice("特殊战役不能使用此物品"), false;
  const bool workTool = ShortcutUseIn(u.Item, 45201, 45306) || ShortcutUseIn(u.Item, 45308, 45358);
  const bool levelTool = ShortcutUseIn(u.Item, 45401, 45440);
  if (workTool || levelTool) {
    if (InGroup()) return Notice("组队中 不能工作"), false;
    const bool has = mek_HighLevelSkill && (workTool ? mek_HighLevelSkill->WorkToolCode(u.Item) != 0
                                                     : mek_HighLevelSkill->CanUseWorkTool(u.Item));
    if (!has) return Notice("无此进阶技能 无法使用此工具"), false;
  }
  if ((ShortcutUseIn(u.Item, 31701, 31705) && Role->SpecialUseFlags[0] == 0) ||
      (ShortcutUseIn(u.Item, 31706, 31708) && Role->SpecialUseFlags[1] == 0))
    return Notice("使用条件不符"), false;
  return !ShortcutUseIn(u.Item, 56001, 57999);
}

}  // namespace

void UseShortcutSlot(int32_t slot) {
  if (!Role || slot < 0 || slot >= Tqo_Role::kShortcuts) return;
  TShortcutUse use(slot);
  if (!PassesGates(use)) return;
  if (RunShortcutCase(use) == TShortcutCase::ByKind) UseByKind(use);
}

void Tqo_ShortCutImage::UseShortcut(uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) { UseShortcutSlot(Tag); }

void Tqo_ShortCutImage::OnPlaceScroll(int32_t line) {
  if (line == 1) {
    const int32_t map = SceneCtrl ? SceneCtrl->MapNumber : 0;
    if (!CanRememberPlace(map)) return Notice("无法记忆这个地点");
    if (OKCancelForm && Role)
      OKCancelForm->AskYesNo(1, "您想记忆这个地点吗？", [](bool ok, int32_t tag) {
        if (Role) Role->OnRememberPlaceAnswer(ok, tag);
      }, ControlForm);
  } else if (line == 2 && MsgSender) {
    RequestFamily99Value(32, 0);
  }
}
