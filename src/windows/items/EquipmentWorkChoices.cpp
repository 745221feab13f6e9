// The equipment work choices: the equipment choice, the hole, doubling,
// replacement and upgrade lists, and the socketing menu.
#include "windows/items/EquipmentWorkChoices.h"

#include <algorithm>
#include <initializer_list>

#include "core/NetCommon.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/WidgetRoutines.h"
#include "windows/items/ItemUseChoices.h"
#include "windows/lists/ListChoiceSupport.h"
#include "windows/crafting/TFal_Inlay.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kUpgradeLimit = 18;
constexpr uint8_t kDoublingMaterialKind = 34;
constexpr uint8_t kHoleClass = 11;
constexpr uint16_t kHoleTextColour = 31;
constexpr int32_t kHoleLineHeight = 16;
constexpr const char* kHoleLimitText = "已经到该物品最大上限无法使用";

std::string EquipmentWorkChoicesByte(uint8_t v) { return std::string(1, static_cast<char>(v)); }

// The item table's hole limit (the 32-bit field at byte 456 of the record).
int32_t TableHoleLimit(uint16_t id) {
  const TItemRecord* r = FindItemRecord(id);
  return r ? r->PoisonGrade() : 0;
}

// The graded limit, or the table's for an item without a grade.
int32_t HoleLimit(uint16_t id) {
  int32_t limit = 0;
  return ItemGradeOfId(id, &limit) != 0 ? limit : TableHoleLimit(id);
}

// The record of a listed line; nullptr for a line the list does not hold.
const TLineItem* RecordOfLine(int32_t line) {
  if (!Dru_Form || !TDru_Form::LineEntry(Dru_Form->Lines, line)) return nullptr;
  return TDru_Form::LineEntry(Dru_Form->ChoiceRecords, line);
}

// The list dialog placed for an equipment list, cleared and titled.
TDru_Form* PlaceList(int32_t width, const std::string& title) {
  if (!Dru_Form || Dru_Form->Shown) return nullptr;
  TDru_Form& d = *Dru_Form;
  d.SetBounds(280, 140, width, 326);
  d.BackPicture = "cwugon2";
  d.Title = title;
  d.TitleColor = 2113;
  d.TitleTop = 42;
  d.LineColor = 31;
  return &d;
}

void ShowPlacedList(TDru_Form& d) {
  d.ShowList(2);
  d.SetLineHeight(20);
  d.SetTextTop(58);
}

// Lists every accepted slot of the bags (at most the dialog's records):
// the name as the line, the slot as its record, and with tags the slot in
// Tags1-Tags3 and the name in LineData.
template <typename Accept>
void ListSlots(TDru_Form& d, std::initializer_list<int32_t> bags, bool tags, Accept accept) {
  size_t n = 0;
  for (int32_t b : bags) {
    const Tqo_Role::TBag& bag = Role->Bags[static_cast<size_t>(b)];
    for (int32_t i = 0; i < bag.Length && i < Tqo_Role::kBagSlots; ++i) {
      const TBagSlot& s = bag.Slots[static_cast<size_t>(i)];
      if (s.ItemId == 0 || !accept(s)) continue;
      if (n >= d.ChoiceRecords.size()) return;
      const std::string name = ItemNameOf(s.ItemId);
      d.AddLine(name);
      d.ChoiceRecords[n++] = {s.ItemId, static_cast<uint16_t>(s.Extra), s.Key};
      if (!tags) continue;
      d.LineData.push_back(name);
      d.Tags1.push_back(s.ItemId);
      d.Tags2.push_back(static_cast<uint16_t>(s.Extra));
      d.Tags3.push_back(s.Key);
    }
  }
}

void SendMaterial(uint16_t item) {
  if (MsgSender) MsgSender->SendListChoice4F(Int16ToBytes(item));
}

}  // namespace

int32_t EquipmentUpgradeLevel(uint16_t item) {
  switch (item) {
    case 25086: return 1;
    case 26103: return 2;
    case 22097: return 3;
    case 27176: return 4;
    default: return 0;
  }
}

int32_t HoleCount(uint16_t value) { return (value >> 2) & 3; }

bool IsSocketable(uint16_t item) {
  const TItemRecord* r = item ? FindItemRecord(item) : nullptr;
  return r && r->TransferClass() == kHoleClass && TableHoleLimit(item) != 0;
}

bool WeaponChoiceAccepts(uint16_t item, uint16_t /*value*/, uint8_t /*quality*/, int32_t kind) {
  int32_t flag = 0;
  if (kind == 1 || (kind >= 37415 && kind <= 37417) || kind == 37419) return QueryItemFlag(item, &flag) && flag != 0;
  if (kind >= 37407 && kind <= 37414) return QueryItemFlag(item, &flag) && flag != 0 && flag == kind - 37406;
  if (kind >= 37512 && kind <= 37515) return EquipmentUpgradeLevel(item) == kind - 37511;
  return false;
}

void TDru_Form::ShowWeaponChoice(int32_t kind) {
  if (Shown || !Role) return;
  SetBounds(280, 140, 275, 326);
  UserValue2 = kind;
  BackPicture = "cwugon2";
  if (CloseBox) CloseBox->SetBounds(260, 18, 16, 16);
  const bool upgrade = kind >= 37512 && kind <= 37515;
  if (!upgrade && kind != 1 && !(kind >= 37407 && kind <= 37417) && kind != 37419) return;
  Title = "请选择武器装备";
  if (upgrade) {
    OnLineHover = TagsItemHintHover;
    OnLineClick = EquipmentUpgradeChoice;
  }
  ListSlots(*this, {1, 2, 3, 4}, true, [kind](const TBagSlot& s) {
    return WeaponChoiceAccepts(s.ItemId, static_cast<uint16_t>(s.Extra), s.Key, kind);
  });
  TitleColor = 2113;
  TitleTop = 42;
  LineColor = 31;
  if (UserValue1 == 0) UserValue1 = UiPicture("add004");
  ShowPlacedList(*this);
}

void ShowDoublingMaterials() {
  constexpr size_t kMostDoublingLines = 200;
  TDru_Form* d = Role ? PlaceList(295, "请选择加倍原料") : nullptr;
  if (!d) return;
  d->ItemIds.fill(0);
  size_t n = 0;
  const Tqo_Role::TBag& bag = Role->Bags[4];
  for (int32_t i = 0; i < bag.Length && i < Tqo_Role::kBagSlots; ++i) {
    const uint16_t item = bag.Slots[static_cast<size_t>(i)].ItemId;
    const TItemRecord* r = item ? FindItemRecord(item) : nullptr;
    if (!r || r->Kind() != kDoublingMaterialKind) continue;
    if (std::find(d->ItemIds.begin(), d->ItemIds.begin() + static_cast<std::ptrdiff_t>(n), item) !=
        d->ItemIds.begin() + static_cast<std::ptrdiff_t>(n))
      continue;
    if (n >= kMostDoublingLines || n >= d->ItemIds.size()) break;
    d->ItemIds[n++] = item;
    d->AddLine(r->Name());
  }
  d->OnLineClick = DoublingMaterialChoice;
  ShowPlacedList(*d);
}

void ShowAddHoleList(bool graded) {
  TDru_Form* d = Role ? PlaceList(295, "请选择要加洞装备") : nullptr;
  if (!d) return;
  d->UserValue1 = UiPicture("add004");
  ListSlots(*d, {1, 2}, false, [graded](const TBagSlot& s) {
    return graded ? ItemGradeOfId(s.ItemId, nullptr) != 0 : IsSocketable(s.ItemId);
  });
  d->OnLineHover = HoleCountHover;
  d->OnLineClick = graded ? GradedAddHoleChoice : AddHoleChoice;
  ShowPlacedList(*d);
}

void ShowAttributeReplaceList(uint16_t item) {
  TDru_Form* d = Role ? PlaceList(295, "请选择武器装备") : nullptr;
  if (!d) return;
  const int32_t grade = item - 37394;
  d->UserValue1 = UiPicture("add004");
  ListSlots(*d, {1, 2}, true, [grade](const TBagSlot& s) { return ItemGradeOfId(s.ItemId, nullptr) == grade; });
  d->OnLineHover = TagsItemHintHover;
  d->OnLineClick = AttributeReplaceChoice;
  ShowPlacedList(*d);
}

void EquipmentUpgradeChoice(int32_t line) {
  const TLineItem* piece = RecordOfLine(line);
  if (!piece) return;
  if (piece->Value >= kUpgradeLimit) return ChoiceNotice("已达上限");
  ChoiceSend("\x31\xBF" + Int16ToBytes(static_cast<uint32_t>(Dru_Form->UserValue2)) + ChoiceItemCode(*piece));
}

void AddHoleChoice(int32_t line) {
  const TLineItem* piece = RecordOfLine(line);
  if (!piece) return;
  if (HoleCount(piece->Value) >= TableHoleLimit(piece->Item)) return ChoiceNotice(kHoleLimitText);
  if (MsgSender) MsgSender->SendListChoice51(ChoiceItemCode(*piece));
}

void GradedAddHoleChoice(int32_t line) {
  const TLineItem* piece = RecordOfLine(line);
  int32_t limit = 0;
  if (!piece || ItemGradeOfId(piece->Item, &limit) == 0) return;
  if (HoleCount(piece->Value) >= limit) return ChoiceNotice(kHoleLimitText);
  ChoiceSend("\x31\xB8" + ChoiceItemCode(*piece));
}

void AttributeReplaceChoice(int32_t line) {
  const TLineItem* piece = RecordOfLine(line);
  if (!piece) return;
  const int32_t grade = ItemGradeOfId(piece->Item, nullptr);
  const TItemRecord* r = FindItemRecord(piece->Item);
  if (grade == 0 || !r) return;
  if (piece->Flags < r->MaxDurability()) return ChoiceNotice("完整物品方可置换");
  for (int n = 1; n <= 3; ++n) {
    const int32_t group = r->EffectType(n) / 100;
    if (group < 21 || group > 23) continue;
    ChoiceSend("\x31\xB9" + EquipmentWorkChoicesByte(static_cast<uint8_t>(grade)) + EquipmentWorkChoicesByte(static_cast<uint8_t>(group - 20)) +
                    ChoiceItemCode(*piece));
    return;
  }
}

void DoublingMaterialChoice(int32_t line) {
  if (!Dru_Form || !OKCancelForm || !TDru_Form::LineEntry(Dru_Form->Lines, line)) return;
  const uint16_t* item = TDru_Form::LineEntry(Dru_Form->ItemIds, line);
  if (!item) return;
  OKCancelForm->AskYesNo(line, "确定要加倍吗?(" + ItemNameOf(*item) + ")", DoublingConfirmed, Dru_Form);
}

void DoublingConfirmed(bool ok, int32_t tag) {
  if (!ok || !Dru_Form) return;
  const uint16_t* item = TDru_Form::LineEntry(Dru_Form->ItemIds, tag);
  if (item) SendMaterial(*item);
}

std::vector<std::string> HoleCountTexts(const TLineItem& piece) {
  const int32_t limit = HoleLimit(piece.Item);
  const int32_t holes = HoleCount(piece.Value);
  if (holes >= limit) return {kHoleLimitText};
  return {"目前该装备打洞数: " + std::to_string(holes), "该装备洞数上限: " + std::to_string(limit)};
}

void DrawHoleCount(const TPaintContext& ctx, int32_t index) {
  if (!Dru_Form) return;
  const TDru_Form& d = *Dru_Form;
  const TLineItem* piece = RecordOfLine(index + 1);
  if (!piece) return;
  if (CachePicDB) CachePicDB->DrawPicture(d.UserValue1, ctx.Target, d.Left + 298, d.Top, 1);
  if (!ChineseText) return;
  const std::vector<std::string> texts = HoleCountTexts(*piece);
  if (texts.size() == 1) {
    ChineseText->DrawText(d.Left + 315, d.Top + 30, 1, ctx.Target, texts[0], kHoleLineHeight, 168, 0,
                          kHoleTextColour, 0);
    return;
  }
  for (size_t n = 0; n < texts.size(); ++n)
    ChineseText->DrawText(d.Left + 312, d.Top + 30 + 30 * static_cast<int32_t>(n), 1, ctx.Target, texts[n],
                          kHoleLineHeight, 8 * static_cast<int32_t>(texts[n].size()), 0, kHoleTextColour, 0);
}

void HoleCountHover(int32_t index) {
  if (Dru_Form && Dru_Form->HoverPaint) DrawHoleCount(*Dru_Form->HoverPaint, index);
}

void InlayMenuChoice(int32_t line) {
  if (line != 1 && line != 2) return;
  OpenInlayWindow(line == 1 ? TFal_Inlay::kWeaponInlay : TFal_Inlay::kStoneStrengthen);
}
