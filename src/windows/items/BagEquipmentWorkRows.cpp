// The rows of the equipment upgrade and weapon items used from a bag: the
// socket-level, grade, hole and doubling lists, the ancient and attribute
// weapons' items, the weapon choices, the item-pick list of 37300, the
// crystal choices, the timed request of 40386, the family request of
// 37180 and 41014, the repair boxes and the jades.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/GameTickMs.h"
#include "requests/Tqo_MsgSender.h"
#include "session/AttributeWeapons.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/WidgetRoutines.h"
#include "windows/items/BagItemUse.h"
#include "windows/items/EquipmentWorkChoices.h"
#include "windows/items/ItemUseChoices.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/lists/ListChoiceSupport.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/lifeskills/Trov_RepairBox.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace bag_equipment_work {

using bag_use::Bag4Use;
using bag_use::Hide;
using bag_use::In;
using bag_use::InBattle;
using bag_use::ListWindow;
using bag_use::PlainUse;
using bag_use::Refuse;
using bag_use::RememberInPanel;

constexpr const char* kInBattle = "战斗中不能使用此物品";
constexpr size_t kWeaponPlace = 6;

const TRoleEquipment* Weapon() { return Role ? &Role->Equipment[kWeaponPlace] : nullptr; }

// The list dialog placed anew for a list of this family; nil without one
// or while another list is open (which keeps its lines).
TDru_Form* PlaceDialog(const char* picture, int32_t left, int32_t top, int32_t width, int32_t height,
                       const std::string& title) {
  if (!Dru_Form || Dru_Form->Shown) return nullptr;
  TDru_Form& d = *Dru_Form;
  d.SetBounds(left, top, width, height);
  d.BackPicture = picture;
  d.Title = title;
  return &d;
}

// --- The socket-level list -------------------------------------------------------------------

constexpr uint16_t kFirstSocketItem = 37159;

// The socket pieces of bag 1: 34361-34363 and the five groups of three
// after it, 20 apart; of bag 2: 34481-34488 and the twenty groups of eight
// after it.
bool SocketPiece(int32_t bag, uint16_t item) {
  constexpr uint16_t kBag1First = 34361, kBag2First = 34481, kGroupStep = 20;
  constexpr uint16_t kBag1Groups = 6, kBag2Groups = 21;
  const bool first = bag == 1;
  const uint16_t from = first ? kBag1First : kBag2First;
  const uint16_t groups = first ? kBag1Groups : kBag2Groups;
  const uint16_t width = first ? 3 : 8;
  if (item < from) return false;
  const uint16_t offset = static_cast<uint16_t>(item - from);
  return offset / kGroupStep < groups && offset % kGroupStep < width;
}

// The level the item (37159, 37160, 37161) reads from a piece's second
// word: bits 4-7, 8-11 or 12-15.
int32_t SocketLevel(uint16_t item, uint16_t second) {
  const int32_t shift = 4 * (1 + (item - kFirstSocketItem));
  return (second >> shift) & 0xF;
}

TBagNext SocketLevelList(TBagUse& use) {
  TDru_Form* d = Role ? PlaceDialog("child02", 280, 120, 290, 340, "请选择武器装备") : nullptr;
  if (d) {
    d->TitleColor = 31;
    d->LineColor = 2113;
    d->TitleTop = 50;
    d->UserValue1 = use.Item;
    d->OnLineClick = WeaponChoiceClick;
    d->OnLineHover = LineItemHintHover;
    size_t n = 0;
    for (int32_t b : {1, 2}) {
      const Tqo_Role::TBag& bag = Role->Bags[static_cast<size_t>(b)];
      for (int32_t i = 0; i < bag.Length && i < Tqo_Role::kBagSlots && n < d->LineItems.size(); ++i) {
        const TBagSlot& s = bag.Slots[static_cast<size_t>(i)];
        if (s.ItemId == 0 || !(SocketPiece(b, s.ItemId) || IsSocketable(s.ItemId))) continue;
        const uint16_t second = static_cast<uint16_t>(s.Extra);
        if (SocketLevel(use.Item, second) == 0) continue;
        d->AddLine(ItemNameOf(s.ItemId));
        d->LineItems[n++] = {s.ItemId, second, s.Key};
      }
    }
    d->ShowList(2);
    d->SetLineHeight(20);
    d->SetTextTop(58);
  }
  Hide();
  return TBagNext::Stop;
}

// --- Grade, hole and doubling lists ------------------------------------------------------------

TBagNext GradeList(TBagUse& use) {
  ShowAttributeReplaceList(use.Item);
  Hide();
  return TBagNext::Stop;
}

TBagNext GradedHoleList(TBagUse&) {
  ShowAddHoleList(true);
  Hide();
  return TBagNext::Stop;
}

TBagNext SocketHoleList(TBagUse&) {
  ShowAddHoleList(false);
  Hide();
  return TBagNext::Stop;
}

TBagNext DoublingList(TBagUse&) {
  if (InBattle()) return Refuse(kInBattle);
  ShowDoublingMaterials();
  Hide();
  return TBagNext::Stop;
}

// --- Ancient and attribute weapons -------------------------------------------------------------

// Outside a battle, the own ancient weapon worn; in a battle nothing.
bool AncientWeaponReady() {
  if (InBattle()) return false;
  const TRoleEquipment* w = Weapon();
  if (w && IsOwnAncientWeapon(w->ItemId, w->Extra)) return true;
  Notice("请先装备上古武器");
  return false;
}

TBagNext AncientWeaponItem(TBagUse& use) {
  if (AncientWeaponReady()) PlainUse(use);
  return TBagNext::Stop;
}

TBagNext RestoreDoll(TBagUse& use) {
  if (AncientWeaponReady() && OKCancelForm)
    OKCancelForm->AskYesNo(use.Slot, "确定使用还原娃娃?", RestoreDollConfirmed, ItemForm);
  return TBagNext::Stop;
}

constexpr int32_t kForgetAttributeList = 24;

TBagNext ForgetAttribute(TBagUse&) {
  if (AncientWeaponReady()) ListWindow(kForgetAttributeList, "");
  return TBagNext::Stop;
}

// Named weapon records 1 and 2 are the own.
constexpr size_t kOwnNamedWeapons = 2;

TBagNext AttributeWeaponItem(TBagUse& use) {
  if (InBattle()) return TBagNext::Stop;
  const TRoleEquipment* w = Weapon();
  if (!w || !IsNamedWeaponSerial(w->Extra, kOwnNamedWeapons)) return Refuse("请先装备属性武器");
  Bag4Use(use);
  return TBagNext::Stop;
}

TBagNext Bag4Item(TBagUse& use) {
  Bag4Use(use);
  return TBagNext::Stop;
}

TBagNext RaisedWeaponItem(TBagUse& use) {
  const TRoleEquipment* w = Weapon();
  if (!w || !In(w->ItemId, 15901, 15906)) return Refuse("需装备养成武器");
  Bag4Use(use);
  Hide();
  return TBagNext::Stop;
}

TBagNext AncientAttributes(TBagUse&) {
  const TRoleEquipment* w = Weapon();
  if (!w || !IsAncientWeaponItem(w->ItemId)) return Refuse("尚未装备上古武器");
  ShowAncientWeaponAttributes();
  return TBagNext::Stop;
}

TBagNext WeaponChoice(TBagUse& use) {
  if (Dru_Form) Dru_Form->ShowWeaponChoice(use.Item);
  Hide();
  return TBagNext::Stop;
}

// --- The item-pick list, crystals and requests -----------------------------------------------

constexpr uint16_t kItemPick = 37300;
constexpr int32_t kSpecialClassPicked = 2;

// The bag-1 items of special class 2, described by the dialog's item
// entries from 500 on (as many as it holds).
TBagNext ItemPickList(TBagUse&) {
  if (InBattle()) return TBagNext::Stop;
  TDru_Form* d = Role ? PlaceDialog("add007", 302, 228, 254, 300, ItemNameOf(kItemPick)) : nullptr;
  if (!d) return TBagNext::Stop;
  d->OnLineClick = ItemPickChoice;
  d->OnLineHover = DelayedItemHintHover;
  std::fill(d->LineItems.begin() + TDru_Form::kHintItemsFrom, d->LineItems.end(), TLineItem{});
  size_t n = TDru_Form::kHintItemsFrom;
  const Tqo_Role::TBag& bag = Role->Bags[1];
  for (int32_t i = 0; i < bag.Length && i < Tqo_Role::kBagSlots && n < d->LineItems.size(); ++i) {
    const TBagSlot& s = bag.Slots[static_cast<size_t>(i)];
    if (s.ItemId == 0 || SpecialItemClass(s.ItemId) != kSpecialClassPicked) continue;
    d->AddLine(ItemNameOf(s.ItemId));
    d->LineItems[n++] = {s.ItemId, static_cast<uint16_t>(s.Extra), s.Key};
  }
  d->ShowList(2);
  d->SetLineHeight(20);
  d->SetTextTop(18);
  return TBagNext::Stop;
}

// 37136 the list of feature 27, 37137 of 28, told the slot.
TBagNext CrystalChoice(TBagUse& use) {
  constexpr int32_t kFirstCrystalList = 27;
  ListWindow(kFirstCrystalList + (use.Item - 37136), std::to_string(use.Slot));
  Hide();
  return TBagNext::Stop;
}

constexpr int32_t kCrystallisationList = 10;

TBagNext Crystallisation(TBagUse&) {
  ListWindow(kCrystallisationList, "");
  Hide();
  return TBagNext::Stop;
}

// At most one request in 5000 ms of the game clock, across its wrap too.
TBagNext TimedRequest(TBagUse& use) {
  if (!CommandForm || !CommandForm->StampTimedItem(GameClockMs())) return TBagNext::Stop;
  if (MsgSender) MsgSender->SendItemUse8A(use.Item, use.Second, use.Third);
  Hide();
  return TBagNext::Stop;
}

TBagNext FamilyRequest(TBagUse& use) {
  constexpr int32_t kItemRequest = 8;
  if (MsgSender) MsgSender->SendFamily98(kItemRequest, ChoiceItemCode(use.Item, use.Second, use.Third));
  RememberInPanel(use);
  Hide();
  return TBagNext::Stop;
}

// --- Repair boxes and jades ----------------------------------------------------------------------

// The boxes 58536-58538 have one use; the others keep theirs in the third
// byte. The window is set to the box, then lists what it repairs.
TBagNext RepairBox(TBagUse& use) {
  if (!rov_RepairBox && !InBattle()) {
    Trov_RepairBox& box = GlobalWindowOnce(rov_RepairBox, "rov_RepairBox");
    box.SetBox(use.Item, In(use.Item, 58536, 58538) ? 1 : use.Third);
    box.FillItems();
  }
  Hide();
  return TBagNext::Stop;
}

const char* JadeNotice(uint16_t item) {
  switch (item) {
    case 48034: return "使用七彩玄玉";
    case 48037: return "使用小七彩玄玉";
    case 58636: return "使用玄玉";
    default: return "使用精致玄玉";
  }
}

TBagNext Jade(TBagUse& use) {
  constexpr uint16_t kFineJade = 63064;
  if (Session && Session->JadeEffect != 0)
    return Refuse(use.Item == kFineJade ? "精致玄玉效用仍在" : "七彩玄玉效用仍在");
  Notice(JadeNotice(use.Item));
  PlainUse(use);
  Hide();
  return TBagNext::Stop;
}

// --- The rows ------------------------------------------------------------------------------------

constexpr TBagRow kEquipmentWorkRows[] = {
    // Stage 4.
    {4, 37136, 37137, CrystalChoice},
    // Stage 5.
    {5, 37300, 37300, ItemPickList},
    {5, 44069, 44069, RaisedWeaponItem},
    // Stage 7.
    {7, 37111, 37112, AncientWeaponItem},
    {7, 37114, 37114, RestoreDoll},
    {7, 37115, 37115, AncientWeaponItem},
    {7, 37116, 37116, ForgetAttribute},
    {7, 37159, 37161, SocketLevelList},
    {7, 37180, 37180, FamilyRequest},
    {7, 37395, 37401, GradeList},
    {7, 37402, 37402, GradedHoleList},
    {7, 37407, 37417, WeaponChoice},
    {7, 37419, 37419, WeaponChoice},
    {7, 37512, 37515, WeaponChoice},
    {7, 40386, 40386, TimedRequest},
    {7, 41014, 41014, FamilyRequest},
    {7, 44048, 44050, AttributeWeaponItem},
    {7, 44087, 44087, Bag4Item},
    {7, 44097, 44097, AncientAttributes},
    {7, 48030, 48032, RepairBox},
    {7, 48034, 48034, Jade},
    {7, 48037, 48037, Jade},
    {7, 48041, 48041, RepairBox},
    {7, 58513, 58513, SocketHoleList},
    {7, 58535, 58535, DoublingList},
    {7, 58536, 58538, RepairBox},
    {7, 58636, 58636, Jade},
    {7, 63011, 63011, Crystallisation},
    {7, 63064, 63064, Jade},
};

}  // namespace bag_equipment_work

std::span<const TBagRow> EquipmentWorkBagRows() { return bag_equipment_work::kEquipmentWorkRows; }
