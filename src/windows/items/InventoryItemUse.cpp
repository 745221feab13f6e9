// The right press on a bag cell: the entry checks, the equipment path and
// the nine dispatch stages, with the steps the family rows share.
#include "windows/items/InventoryItemUse.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "battle/model/TVH_Fight.h"
#include "core/GameTickMs.h"
#include "net/Tqo_Commute.h"
#include "world/battle/BattleKindRules.h"
#include "world/items/UniformEquipment.h"
#include "scene/EventRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/BagItemUse.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/items/ItemUseChoices.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/services/ServiceWindows.h"
#include "windows/rewards/TDru_Laba.h"
#include "windows/rewards/TCard_System.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/items/Tqo_ItemImage.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/headquarters/Trov_OkCancelForm.h"
#include "windows/lists/FillListWindow.h"
#include "world/items/ItemTable.h"
#include "world/items/ItemUseLimits.h"
#include "world/role/TEffectManager.h"
#include "world/role/TEffectTBManager.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

// --- Steps ---------------------------------------------------------------------------------

namespace bag_use {

bool In(uint16_t value, uint16_t first, uint16_t last) { return value >= first && value <= last; }

bool InBattle() { return VH_Fight != nullptr; }
uint8_t WarKind() { return VH_Fight ? VH_Fight->warKind : 0; }

uint16_t OwnMap() {
  const Tqo_Man* own = OwnMan();
  return own ? own->MapNo : 0;
}

uint16_t SceneMap() { return SceneCtrl ? SceneCtrl->MapNumber : 0; }

bool InTeam() {
  const Tqo_Man* own = OwnMan();
  return own && own->GroupId != 0;
}

bool InWorkGroup() { return GroupManager && GroupManager->OwnGroup; }

bool IsMerchant(bool secondByte) {
  const Tqo_Man* own = OwnMan();
  if (!own) return false;
  const uint8_t b = secondByte ? own->PlayerBattleLook() : own->PlayerLook();
  return (b >= 11 && b <= 18) || (b >= 138 && b <= 145);
}

void PlainUse(const TBagUse& use) {
  if (Role) Role->UseBagItem(3, use.Slot, 0);
}

void Bag4Use(const TBagUse& use) {
  if (Role) Role->UseBagItem(4, use.Slot, 0);
}

void BookUse(const TBagUse& use) {
  if (Role) Role->UseBagItem(7, use.Slot, 0);
}

void Hide() {
  if (MenuHandler && ItemForm) MenuHandler->HideLater(ItemForm);
}

void RememberInPanel(const TBagUse& use) {
  if (!CommandPanelState) return;
  CommandPanelState->UsedItemNumber = use.Item;
  CommandPanelState->UsedItemValue = use.Second;
  CommandPanelState->UsedItemQuality = use.Third;
}

void ListWindow(int32_t feature, const std::string& text) { FillFeatureListWindow(0, feature, text); }

void ListKind(int32_t f, int32_t n) { FillListWindow(f, n, ""); }

void Targeting(const TBagUse& use) {
  if (Role) Role->BeginItemTargeting(use.Item, static_cast<int16_t>(use.Second), use.Third);
}

void SecondTargeting(const TBagUse& use) {
  if (Role) Role->BeginSecondTargeting(use.Item, static_cast<int16_t>(use.Second), use.Third);
}

void BattleTargeting(const TBagUse& use) {
  if (VH_Fight) VH_Fight->BeginItemTargeting(use.Item, use.Second, use.Third);
}

void CursorFile(const char* file, int32_t n) {
  if (!Cursor) return;
  if (file) Cursor->LoadCursorFile(0, n, file);
  Cursor->SetKind(n);
}

namespace {

void MarkSlot(int32_t bag, int32_t slot, uint8_t state) {
  if (!Role || slot < 0 || slot >= Tqo_Role::kBagSlots) return;
  TBagSlot& b = Role->Bags[static_cast<size_t>(bag)].Slots[static_cast<size_t>(slot)];
  b.State = static_cast<uint8_t>((b.State & 0x80) | state);
}

}  // namespace

void MarkToolSlot(const TBagUse& use) { MarkSlot(3, use.Slot, Tqo_Role::kUsableBag3); }
void MarkTargetSlot(const TBagUse& use) { MarkSlot(4, use.Slot, Tqo_Role::kInUse); }

TBagNext Refuse(const char* text) {
  Notice(text);
  return TBagNext::Stop;
}

TBagNext Refuse(const std::string& text) {
  Notice(text);
  return TBagNext::Stop;
}

}  // namespace bag_use



// --- Stage tables --------------------------------------------------------------------------

// The press's own steps; named, so that a unity batch keeps them apart from
// the other sources' helpers.
namespace inventory_use {

using bag_use::Bag4Use;
using bag_use::BattleTargeting;
using bag_use::CursorFile;
using bag_use::Hide;
using bag_use::In;
using bag_use::InBattle;
using bag_use::InTeam;
using bag_use::InWorkGroup;
using bag_use::IsMerchant;
using bag_use::OwnMap;
using bag_use::PlainUse;
using bag_use::Refuse;
using bag_use::RememberInPanel;
using bag_use::SceneMap;
using bag_use::WarKind;


constexpr uint8_t kFirstTableStage = 4, kLastTableStage = 7;

struct TStageTables {
  std::array<std::vector<TBagRow>, kLastTableStage - kFirstTableStage + 1> Rows;
  bool Sound = true;
};

const TStageTables& StageTables() {
  static const TStageTables tables = [] {
    TStageTables t;
    std::vector<TBagRow> all;
    for (std::span<const TBagRow> family : {ConsumableBagRows(), BookBagRows(), TravelBagRows(), ToolBagRows(),
                                            BoxBagRows(), OrganisationBagRows(), EquipmentWorkBagRows()})
      all.insert(all.end(), family.begin(), family.end());
    for (const TBagRow& row : all) {
      if (row.Stage < kFirstTableStage || row.Stage > kLastTableStage || row.First > row.Last || !row.Run) {
        t.Sound = false;
        continue;
      }
      t.Rows[row.Stage - kFirstTableStage].push_back(row);
    }
    for (auto& rows : t.Rows)
      std::sort(rows.begin(), rows.end(), [](const TBagRow& a, const TBagRow& b) { return a.First < b.First; });
    // No number may be named twice, in one stage or across stages.
    std::sort(all.begin(), all.end(), [](const TBagRow& a, const TBagRow& b) { return a.First < b.First; });
    for (size_t n = 1; n < all.size(); ++n)
      if (all[n].First <= all[n - 1].Last) t.Sound = false;
    return t;
  }();
  return tables;
}

}  // namespace inventory_use

std::span<const TBagRow> BagStageRows(uint8_t stage) {
  using inventory_use::kFirstTableStage, inventory_use::kLastTableStage;
  if (stage < kFirstTableStage || stage > kLastTableStage) return {};
  return inventory_use::StageTables().Rows[stage - kFirstTableStage];
}

const TBagRow* FindBagRow(uint8_t stage, uint16_t item) {
  const std::span<const TBagRow> rows = BagStageRows(stage);
  auto at = std::upper_bound(rows.begin(), rows.end(), item, [](uint16_t v, const TBagRow& r) { return v < r.First; });
  if (at == rows.begin()) return nullptr;
  --at;
  return item <= at->Last ? &*at : nullptr;
}

bool BagRowTablesSound() { return inventory_use::StageTables().Sound; }

namespace inventory_use {

// The row of a stage table, when the number has one; Next without a row.
TBagNext RunStageTable(uint8_t stage, TBagUse& use) {
  const TBagRow* row = FindBagRow(stage, use.Item);
  return row ? row->Run(use) : TBagNext::Next;
}

// True: the number has a row in the stage (which ran).
bool RanStageRow(uint8_t stage, TBagUse& use, TBagNext& next) {
  const TBagRow* row = FindBagRow(stage, use.Item);
  if (!row) return false;
  next = row->Run(use);
  return true;
}

// --- Stage 1: the gate ---------------------------------------------------------------------

TBagNext Gate(TBagUse& use) {
  constexpr uint16_t kCalmItems[] = {28046, 28094, 28095, 28143, 28172, 58084, 58085};
  const uint16_t item = use.Item;
  if (std::find(std::begin(kCalmItems), std::end(kCalmItems), item) != std::end(kCalmItems))
    return InBattle() && Role && Role->Condition(10) != 0 ? TBagNext::Stop : TBagNext::Next;
  if (In(item, 28285, 28310) || In(item, 40788, 40797) || item == 63026 || item == 63027)
    return InBattle() ? Refuse("战斗中不能使用此物品") : TBagNext::Next;
  if (item == 28409 || item == 28410) {
    PlainUse(use);
    Hide();
    return TBagNext::Stop;
  }
  if (item == 48013 || item == 48014) {
    const Tqo_Man* own = OwnMan();
    return InTeam() && !own->GroupLeader ? Refuse("队员无法使用此物品") : TBagNext::Next;
  }
  if (item == 58521 || item == 58523) return InTeam() ? Refuse("组队状态下不可使用此物品") : TBagNext::Next;
  if (item == 33719 || item == 63589) return UseGraduationToken(use);
  return TBagNext::Next;
}

// --- Stage 2: the shrine item ----------------------------------------------------------------

constexpr uint16_t kShrineItem = 33780;
constexpr uint16_t kShrineMap = 2807;
constexpr int32_t kShrineCursor = 105;

void ShrineItem() {
  if (OwnMap() != kShrineMap) return;
  Hide();
  CursorFile(nullptr, kShrineCursor);
  if (!CommandForm || !Cursor) return;
  Tqo_CommandForm* panel = CommandForm;
  panel->ShrineTarget = {};
  Cursor->SetClickHandler(
      [panel](TPoint p) {
        if (panel == CommandForm) panel->ShrineClick(p);
      },
      panel);
}

// --- Stage 3: the effect items ---------------------------------------------------------------

constexpr uint8_t kEffectUseKind = 6;

void EffectItem(TBagUse& use) {
  if (use.Item == 63024 && IsMerchant(true)) return Notice("此角色无法使用...");
  const int32_t id = use.Record->UseValue();
  const TEffectRecord* effect = id != 0 && EffectTBManager ? EffectTBManager->FindById(id) : nullptr;
  if (!effect) return Notice("效果添加失败");
  TEffectOperator prepared;
  prepared.Set(id, 0, 0, 0, 0, 0, 0, 0, effect);
  if (EffectManager && !EffectManager->CheckUseConditions(prepared.Record)) return;
  const int32_t type = effect->EffectType();
  if (type != 14 && type != 15) {
    if (type == 12) {
      TDru_DrillWugon& drill = GlobalWindowOnce(Dru_DrillWugon, "Dru_DrillWugon");
      drill.PracticeItem = use.Item;
      drill.Open();
    } else {
      PlainUse(use);
    }
    return Hide();
  }
  TEffectOperator* active = EffectManager ? EffectManager->FindByEffectType(type) : nullptr;
  if (!active) return PlainUse(use);
  const std::string name = active->Record ? active->Record->EffectName() : std::string();
  if (OKCancelForm)
    OKCancelForm->AskYesNo(use.Slot, (name.empty() ? std::string("效果") : name) + " 使用中" + "确定要使用吗?",
                           Tqo_ItemForm::ConfirmUseItem, ItemForm);
}

// --- Stage 6: the filters --------------------------------------------------------------------

constexpr uint16_t kMostMartialArts = 49;
constexpr int32_t kMostFed = 250;

bool IsWorkTool(uint16_t item) { return In(item, 45201, 45306) || In(item, 45308, 45358); }

void AskFeeding(TBagUse& use) {
  RememberInPanel(use);
  int32_t count = Role ? Role->SlotCountOfItemKey(use.Item, static_cast<int16_t>(use.Second), use.Third) : 0;
  count = std::min(count, kMostFed);
  if (TextInputForm)
    TextInputForm->AskNumber("请输入『" + ItemNameOf(use.Item) + "』的喂养数量" + " 1.." + std::to_string(count),
                             count, FeedQuantityEntered, CommandForm);
}

// Filters 1-9 in order (the pet item 29017 of filter 3 is its stage-6 row);
// Next goes on to stage 7.
TBagNext Filters(TBagUse& use) {
  const uint16_t item = use.Item;
  if (item == 28263 && ControlForm && ControlForm->MartialArtSlots > kMostMartialArts) return TBagNext::Stop;
  if ((In(item, 31701, 31705) && Role && Role->SpecialUseFlags[0] == 0) ||
      (In(item, 31706, 31708) && Role && Role->SpecialUseFlags[1] == 0))
    return Refuse("使用条件不符");
  if (In(item, 40788, 40797)) {
    if (Role && Role->CurrentPet != 0 && !InBattle()) AskFeeding(use);
    return TBagNext::Stop;
  }
  if (item == 63026 || item == 63027) OpenModeConfirmation(Trov_OkCancelForm::kCompanionMode, 0);
  TBagNext next = TBagNext::Next;
  if (RanStageRow(6, use, next) && next == TBagNext::Stop) return next;
  constexpr uint16_t kSceneItems[] = {28055, 28056, 28168, 28173, 28205, 28267, 28268, 28331, 48016};
  if (std::find(std::begin(kSceneItems), std::end(kSceneItems), item) != std::end(kSceneItems)) {
    if (OwnMap() == 1744 || OwnMap() == 1755) return Refuse("特殊场景,不能使用此物品");
    if (IsSpecialCampaign()) return Refuse("特殊战役不能使用此物品");
  }
  constexpr uint16_t kShipItems[] = {45001, 45002, 45018, 45033, 45037, 45211, 45405, 45425};
  if (std::find(std::begin(kShipItems), std::end(kShipItems), item) != std::end(kShipItems) && Dru_BoatManager &&
      Dru_BoatManager->HasOwnShip() && Dru_BoatManager->Sailing != 0)
    return Refuse("船必须停泊");
  const bool workTool = IsWorkTool(item), levelTool = In(item, 45401, 45440);
  if (workTool || levelTool) {
    if (InWorkGroup()) return Refuse("组队中 不能工作");
    const bool has = mek_HighLevelSkill &&
                     (workTool ? mek_HighLevelSkill->WorkToolCode(item) != 0 : mek_HighLevelSkill->CanUseWorkTool(item));
    if (!has) return Refuse("无此进阶技能 无法使用此工具");
  }
  return TBagNext::Next;
}

// --- Stages 8 and 9 --------------------------------------------------------------------------

constexpr uint32_t kSpecialUseGapMs = 5000;

TBagNext HiddenWeapon(TBagUse& use) {
  if (!InBattle()) return TBagNext::Next;
  const int32_t map = VH_Fight->battleMapId;
  const bool zoned = WarKind() == 5 || (WarKind() == 12 && map >= 9601 && map <= 9603);
  if (zoned && VH_Fight->SafeZone >= 90) return Refuse("安全区内无法使用暗器");
  constexpr uint16_t kIdle[] = {16013, 16016, 16017, 16020, 16050, 16051};
  if (std::find(std::begin(kIdle), std::end(kIdle), use.Item) == std::end(kIdle)) {
    BattleTargeting(use);
    Hide();
  }
  return TBagNext::Next;
}

TBagNext ByCategory(TBagUse& use) {
  if (!use.Record) return TBagNext::Stop;
  const uint8_t category = use.Record->Kind();
  switch (category) {
    case 6: return HiddenWeapon(use);
    case 18: case 19: case 20: case 21: case 22: case 23: case 24: case 27: case 32: case 33: case 38:
      return UseMedicine(use);
    case 25:
      if (Cursor && static_cast<uint32_t>(GameTickMs()) - Cursor->LastSpecialUseTime > kSpecialUseGapMs && Role)
        Role->UseSpecialItem(use.Item, static_cast<int16_t>(use.Second), use.Third);
      return TBagNext::Next;
    case 30: return UseLimitedItem(use);
    case 34: return UseWorkMaterial(use);
    case 35: return UseDevilInBattle(use);
    case 44:
      if (In(use.Item, 54001, 54106)) return Refuse("Q宝专用物品，请在Q宝页面使用");
      CreateGlobalWindow(Card_System, "Card_System", false)->Show();
      return TBagNext::Next;
    default: return TBagNext::Next;
  }
}

constexpr uint8_t kChoiceUseKind = 1;
constexpr int32_t kSlotMachine = 3, kExchangeList = 4;

void ByUseKind(TBagUse& use) {
  if (!use.Record || use.Record->UseClass() != kChoiceUseKind) return;
  const int32_t value = use.Record->UseValue();
  if (value == kSlotMachine) {
    OpenSlotMachine(use.Item);
  } else if (value == kExchangeList) {
    ShowExchangeList(use);
  } else {
    PlainUse(use);
  }
}

// --- Entry checks and the equipment path -------------------------------------------------------

bool OneOf(uint16_t v, std::initializer_list<uint16_t> list) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

bool TournamentServer() { return Commute && Commute->ContestMode != 0; }

// Pieces the tournament server keeps off.
bool TournamentForbidden(uint16_t item) {
  return OneOf(item, {11176, 12177, 13101, 14091, 15115, 18116, 20085, 22093, 25082, 27173, 58591, 58592}) ||
         In(item, 11180, 11184) || In(item, 12181, 12185) || In(item, 13105, 13109) || In(item, 14095, 14099) ||
         In(item, 15119, 15123) || In(item, 15901, 15906) || In(item, 18120, 18124);
}

void PutOn(const TBagUse& use) {
  const uint16_t item = use.Item;
  if (TournamentServer() && TournamentForbidden(item)) return;
  const uint16_t map = SceneMap();
  if ((map == 1744 || map == 1755) && !Tqo_Role::IsSectEquipment(item)) return Notice("特殊场景,请装备统一装备");
  if (In(map, 1706, 1721) && Tqo_Role::IsRestrictedEquipment(item)) return Notice("特殊场景,不得装备此装备");
  if (!Role) return;
  if (UniformEquipRefused(item)) return;
  const uint8_t place = use.Record ? use.Record->EquipPlace() : 0;
  if (place != 0) Role->EquipFromBag(place, use.Bag, use.Slot);
}

bool MerchantRefused(uint16_t item) {
  return In(item, 28285, 28310) || In(item, 33788, 33813) || In(item, 35001, 35054) || item == 37162 ||
         item == 37163 || In(item, 37185, 37191) || item == 40787 || In(item, 44001, 44400) ||
         In(item, 45001, 45360) || In(item, 56001, 57999);
}

// Checks 9-16; false ends the press.
bool PassesEntryChecks(const TBagUse& use) {
  const uint16_t item = use.Item;
  if (use.State != 0 && use.State != Tqo_Role::kUsableBag3) return false;
  if (!CanUseItem(item)) return Notice("使用条件不符"), false;
  if (OwnMap() == 1802) return Notice("狱中不能使用任何物品"), false;
  if (TournamentServer() && OneOf(item, {37122, 37123, 37124, 37162, 37163})) return false;
  if (MerchantRefused(item) && IsMerchant()) return Notice("商人,不能使用此指令"), false;
  if (InBattle() && VH_Fight->puppetEffect != 0) return Notice("绝学泥偶效用仍在,不得使用此指令"), false;
  if (Role && Role->Condition(Tqo_Role::kComaCondition) > 30) return Notice("昏迷状态下无法使用"), false;
  if (InBattle() && WarKind() == 25 && OneOf(item, {48016, 63026, 63027}))
    return Notice("战斗中不能使用此物品"), false;
  return true;
}

// Stages 4-9 after the stage-3 test; stage 7 ends with stage 8 unless a row stops.
void Dispatch(TBagUse& use) {
  TBagNext next = TBagNext::Next;
  for (uint8_t stage : {uint8_t{4}, uint8_t{5}}) {
    if (RanStageRow(stage, use, next) && next == TBagNext::Stop) return;
  }
  if (Filters(use) == TBagNext::Stop) return;
  if (RunStageTable(7, use) == TBagNext::Stop) return;
  if (ByCategory(use) == TBagNext::Stop) return;
  ByUseKind(use);
}

void Press(TBagUse& use) {
  if (use.Item == 28408) return;
  if (use.Bag == 1 && InBattle()) {
    const auto& flags = VH_Fight->AttributeWeaponFlags;
    if (std::find(flags.begin(), flags.end(), uint8_t{1}) != flags.end())
      return Notice("属性武器效果尚未结束,无法卸下此装备");
  }
  if (use.Bag == 1 || use.Bag == 2) return PutOn(use);
  if (!PassesEntryChecks(use)) return;
  if (Gate(use) == TBagNext::Stop) return;
  if (use.Item == kShrineItem) return ShrineItem();
  if (use.Record && use.Record->UseClass() == kEffectUseKind) return EffectItem(use);
  Dispatch(use);
}

}  // namespace inventory_use

void UseInventorySlot(TBagUse& use) { inventory_use::Press(use); }

void Tqo_ItemImage::UseInventoryItem(uint8_t /*shift*/, int32_t x, int32_t y) {
  if (Dru_Form) Dru_Form->RememberedSlot = 0;
  using bag_use::In;
  const uint16_t map = bag_use::SceneMap();
  if (In(map, 1741, 1743) || map == 6457 || In(map, 15904, 15933) || In(map, 15935, 15949))
    return Notice("特殊场景不能使用此指令");
  if ((map == 1300 || map == 2800 || map == 3300 || map == 8100) && Role && Role->QuizRunning == 1)
    return Notice("「智力大挑战活动尚未结束」");
  Hovering = false;
  if (!Owner || !Role) return;
  const int32_t bag = Owner->CurrentTab;
  const int64_t slot = static_cast<int64_t>(Owner->FirstRow[static_cast<size_t>(std::clamp(bag, 0, 4))]) *
                           Tqo_ItemForm::kSlotsPerRow +
                       SlotIndex;
  // A cell past the bag's last slot or of no bag holds nothing to use.
  if (bag < 1 || bag > 4 || SlotIndex < 0 || SlotIndex >= Tqo_ItemForm::kSlots || slot < 0 ||
      slot >= Tqo_Role::kBagSlots)
    return;
  const auto bytes = ReadSlotItem(*this);
  TBagUse use;
  use.Bag = bag;
  use.Slot = static_cast<int32_t>(slot);
  use.Item = static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
  use.Second = static_cast<uint16_t>(bytes[2] | bytes[3] << 8);
  use.Third = bytes[4];
  use.State = static_cast<uint8_t>(bytes[5] & 0x7F);
  use.Record = FindItemRecord(use.Item);
  use.MouseX = x;
  use.MouseY = y;
  if (Cursor) Cursor->PendingShortcut = Tqo_Cursor::kNoShortcut;
  UseInventorySlot(use);
}

void Tqo_ItemImage::RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_ItemSlotImage::RightMouseDown(button, shift, x, y);
  UseInventoryItem(shift, x, y);
}
