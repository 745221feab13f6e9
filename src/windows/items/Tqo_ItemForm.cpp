#include "windows/items/Tqo_ItemForm.h"

#include <algorithm>

#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "ui/WidgetRoutines.h"
#include "windows/services/ServiceWindows.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemImage.h"
#include "windows/controlbar/Tqo_ShortCutImage.h"
#include "windows/lists/FillListWindow.h"
#include "world/items/InventoryWindowHooks.h"
#include "world/items/ItemTable.h"
#include "world/items/ItemUseLimits.h"
#include "world/PlacementRoutines.h"
#include "world/children/TDru_ChildManager.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

Tqo_ItemForm* ItemForm = nullptr;

namespace {

uint16_t ItemFormSceneMap() { return SceneCtrl ? SceneCtrl->MapNumber : 0; }

constexpr int32_t kSlotSize = 36;
constexpr int32_t kSlotPitch = 40;
constexpr int32_t kEquipRaise = 35;
// Layout-2 places of the equipment slots, in the order of kEquipPlaces.
constexpr struct {
  int32_t Left, Top;
} kEquipAt[Tqo_ItemForm::kEquipSlots] = {{322, 129}, {371, 132}, {379, 220}, {325, 249},
                                         {327, 188}, {399, 177}, {398, 260}, {392, 300}};

#define QO_TAB(n)                                                                                          \
  {.Kind = TChildKind::TabButton, .Picture = {"tab00" #n "s", "tab00" #n}, .Bounds = {28 + 50 * (n), 139, 56, 20}, \
   .Tag = (n), .Slot = ChildSlotAt<&Tqo_ItemForm::Tabs, (n) - 1>, .Event = Call<&Tqo_ItemForm::TabClicked>}
#define QO_SLOT(i)                                                                                              \
  {.Kind = TChildKind::Image, .Bounds = {81 + kSlotPitch * ((i) % 5), 163 + kSlotPitch * ((i) / 5), kSlotSize,  \
                                         kSlotSize},                                                            \
   .Tag = (i), .Slot = ChildSlotAt<&Tqo_ItemForm::Slots, (i)>, .Event = Call<&Tqo_ItemForm::RememberDblClickedItem>, \
   .Create = NewChild<Tqo_ItemImage>}
#define QO_EQUIP(i)                                                                                              \
  {.Kind = TChildKind::Image, .Bounds = {kEquipAt[i].Left, kEquipAt[i].Top, kSlotSize, kSlotSize},               \
   .Tag = Tqo_ItemForm::kEquipPlaces[i], .Slot = ChildSlotAt<&Tqo_ItemForm::EquipSlots, (i)>,                    \
   .Create = NewChild<Tqo_EquipImage>}
// The pockets are placed by Draw (layout 1 only); they start unplaced.
#define QO_POCKET(j) \
  {.Kind = TChildKind::Image, .Tag = (j), .Slot = ChildSlotAt<&Tqo_ItemForm::Pockets, (j)>, .Create = NewChild<TDru_PocketImage>}

const TChildDecl kItemFormChildren[] = {
    QO_TAB(1), QO_TAB(2), QO_TAB(3), QO_TAB(4),
    QO_SLOT(0), QO_SLOT(1), QO_SLOT(2), QO_SLOT(3), QO_SLOT(4), QO_SLOT(5), QO_SLOT(6), QO_SLOT(7), QO_SLOT(8),
    QO_SLOT(9), QO_SLOT(10), QO_SLOT(11), QO_SLOT(12), QO_SLOT(13), QO_SLOT(14), QO_SLOT(15), QO_SLOT(16),
    QO_SLOT(17), QO_SLOT(18), QO_SLOT(19),
    QO_EQUIP(0), QO_EQUIP(1), QO_EQUIP(2), QO_EQUIP(3), QO_EQUIP(4), QO_EQUIP(5), QO_EQUIP(6), QO_EQUIP(7),
    QO_POCKET(0), QO_POCKET(1), QO_POCKET(2), QO_POCKET(3), QO_POCKET(4), QO_POCKET(5), QO_POCKET(6),
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {432, 70, 16, 16},
     .Slot = ChildSlot<&Tqo_ItemForm::CloseBox>, .Event = Call<&Tqo_ItemForm::Closed>},
    // Placed by the first ApplyBagLayout.
    {.Kind = TChildKind::Button, .Picture = {"scr009"}, .Caption = "s", .Slot = ChildSlot<&Tqo_ItemForm::SortButton>,
     .Event = Call<&Tqo_ItemForm::SortClicked>},
    {.Kind = TChildKind::Button, .Picture = {"btn176"}, .Bounds = {260, 345, 36, 36},
     .Slot = ChildSlot<&Tqo_ItemForm::BagButton>, .Event = Call<&Tqo_ItemForm::OpenHundredPocketBag>},
};
#undef QO_TAB
#undef QO_SLOT
#undef QO_EQUIP
#undef QO_POCKET

// The bag slot a bag cell shows; -1 outside the bag.
int32_t ItemFormEntryOf(const Tqo_ItemForm& form, int32_t tag) {
  if (tag < 0 || tag >= Tqo_ItemForm::kSlots || form.CurrentTab < 1 || form.CurrentTab > Tqo_ItemForm::kTabs) return -1;
  const int64_t entry = static_cast<int64_t>(form.FirstRow[form.CurrentTab]) * Tqo_ItemForm::kSlotsPerRow + tag;
  return entry >= 0 && entry < Tqo_Role::kBagSlots ? static_cast<int32_t>(entry) : -1;
}

// The ground-drop rules in their order; true when the drop may be sent.
bool GroundDropAllowed(const Tqo_ItemForm& form, int32_t bag, int32_t entry) {
  if (VH_Fight) return false;
  const Tqo_Man* own = OwnMan();
  if (Tqo_CommandForm::IsJailScene(own ? own->MapNo : 0))
    return Notice("被关在监狱内的玩家，请维护狱中环境清洁，谢谢合作"), false;
  if (Role->CoachId != 0) return Notice("为维护公共卫生，请勿乱丢东西"), false;
  if (own && own->AboardBoat != 0) return Notice("为维护公共卫生，请勿在船上乱丢东西"), false;
  if (!form.GroundItemRoomFor(1)) return Notice("地上物太多，暂时无法丢弃"), false;
  if (Dru_ItemNpcManager && own && Dru_ItemNpcManager->SpotBlocked(own->X(), own->Y(), 22))
    return Notice("请留口饭给别人吧"), false;
  const uint16_t item = Role->Bags[static_cast<size_t>(bag)].Slots[static_cast<size_t>(entry)].ItemId;
  if (bag == 2 && (item == 23045 || item == 23046)) return false;
  return Role->AllowAction();
}

}  // namespace

Tqo_ItemForm::Tqo_ItemForm() {
  SetBounds(150, 30, 523, 458);
  BuildChildren(this, kItemFormChildren);
  BackgroundPicture = UiPicture(LayoutPicture);
  for (Tqo_ItemImage* slot : Slots) {
    if (!slot) continue;
    slot->Owner = this;
    slot->SlotIndex = slot->Tag;
    slot->OnDrop = [this](Tqo_Image* image, Tqo_GrBasic* target) { SlotDropped(image, target); };
  }
  for (Tqo_EquipImage* slot : EquipSlots)
    if (slot) slot->OnDrop = [this](Tqo_Image* image, Tqo_GrBasic* target) { EquipSlotDropped(image, target); };
  for (TDru_PocketImage* slot : Pockets)
    if (slot) slot->OnDrop = [this](Tqo_Image* image, Tqo_GrBasic* target) { PocketSlotDropped(image, target); };
  ScrollBar = new Tqo_ScrollBar(this);
  ScrollBar->SetBounds(281, 159, 26, 166);
  ScrollBar->SetUpPicture("scr001");
  ScrollBar->SetDownPicture("scr002");
  ScrollBar->SetThumbPicture("scr003");
  ScrollBar->OnChange = [this](int32_t) { ScrollChanged(); };
  if (BagButton) {
    BagButton->OnMouseEnter = [this](Tqo_GrBasic*) { HundredPocketEnter(); };
    BagButton->OnMouseLeave = [this](Tqo_GrBasic*) { HundredPocketLeave(); };
  }
  if (Tabs[0]) Tabs[0]->SetSelected(true);
  Tag = CurrentTab;
}

void Tqo_ItemForm::SetVisible(bool visible) {
  Tqo_Form::SetVisible(visible);
  if (!BagButton) return;
  BagButton->SetVisible(false);
  if (Visible && Role && Role->CheckItemCount(kHundredPocketBag, 0, 1)) BagButton->SetVisible(true);
}

void Tqo_ItemForm::ApplyBagLayout(uint8_t layout) {
  if (layout != 1 && layout != 2) return;
  const bool extended = layout == 1;
  TabRowTop = extended ? 126 : 139;
  for (Tqo_TabButton* tab : Tabs)
    if (tab) tab->SetTop(TabRowTop);
  const int32_t slotsTop = extended ? 150 : 163;
  for (int32_t i = 0; i < kSlots; ++i)
    if (Slots[static_cast<size_t>(i)]) Slots[static_cast<size_t>(i)]->SetTop(slotsTop + kSlotPitch * (i / kSlotsPerRow));
  for (size_t i = 0; i < EquipSlots.size(); ++i)
    if (EquipSlots[i]) EquipSlots[i]->SetBounds(kEquipAt[i].Left, kEquipAt[i].Top - (extended ? kEquipRaise : 0), kSlotSize, kSlotSize);
  if (ScrollBar) ScrollBar->SetBounds(281, extended ? 146 : 159, 26, 166);
  if (SortButton) {
    SortButton->SetBounds(288, extended ? 130 : 143, 12, 12);
    // The caption sits at the button's left, its bottom line at the
    // button's bottom.
    SortButton->CaptionX = 0;
    SortButton->CaptionY = SortButton->Height - FontCellSize(SortButton->FontSize).Height;
  }
  AppliedLayout = layout;
}

void Tqo_ItemForm::UpdateBagLayout() {
  const bool belt = Role && Role->CheckItemCount(kBeltBagItem, 0, 1);
  LayoutPicture = belt ? "Nfrm004" : "frm004";
  BackgroundPicture = UiPicture(LayoutPicture);
  LayoutByte = belt ? 1 : 2;
  ApplyBagLayout(LayoutByte);
}

void Tqo_ItemForm::UpdateExtraBagFlag() { ExtraBagFlag = Role && Role->SlotCountOfItem(kExtraBagItem) > 0 ? 1 : 0; }

void Tqo_ItemForm::SetCurrentTab(int32_t tab) {
  CurrentTab = static_cast<uint8_t>(tab >= 1 && tab <= kTabs ? tab : 1);
  Tag = CurrentTab;
}

void Tqo_ItemForm::RefreshScrollRange() {
  const uint16_t map = ItemFormSceneMap();
  if ((map == 1750 || map == 1751) && (CurrentTab == 3 || CurrentTab == 4)) SetCurrentTab(1);
  for (int32_t bag = 1; bag <= kTabs; ++bag) {
    const auto i = static_cast<size_t>(bag);
    // The bag's slots in use run to Length (gaps included), so every held
    // item can be scrolled to.
    const int32_t held = Role ? std::clamp(Role->Bags[i].Length, 0, Tqo_Role::kBagSlots) : 0;
    LastFirstRow[i] = std::max(0, (held + 4) / kSlotsPerRow - 1);
    FirstRow[i] = std::clamp(FirstRow[i], 0, LastFirstRow[i]);
  }
  if (ScrollBar) ScrollBar->SetRange(0, LastFirstRow[CurrentTab], FirstRow[CurrentTab]);
}

void Tqo_ItemForm::TabClicked() {
  SetCurrentTab(Tag);
  for (Tqo_TabButton* tab : Tabs)
    if (tab) tab->SetSelected(tab->Tag == CurrentTab);
  TabHook();
  RefreshScrollRange();
}

void Tqo_ItemForm::ScrollChanged() {
  if (!ScrollBar || CurrentTab < 1 || CurrentTab > kTabs) return;
  FirstRow[CurrentTab] = std::clamp(ScrollBar->Position(), 0, LastFirstRow[CurrentTab]);
}

void Tqo_ItemForm::Closed() {
  if (VH_Fight) VH_Fight->CancelCommand();
}

void Tqo_ItemForm::SortClicked() {
  if (Role) Role->SortBags();
  RefreshScrollRange();
}

void Tqo_ItemForm::OpenHundredPocketBag() {
  if (!Role || !Role->CheckItemCount(kHundredPocketBag, 0, 1)) return;
  const uint16_t map = ItemFormSceneMap();
  if (map == 1744 || map == 1755) return Notice("特殊场景不能使用此物品");
  FillListWindow(255, 121, "");
  if (MenuHandler) MenuHandler->HideLater(this);
}

void Tqo_ItemForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(BackgroundPicture, ctx.Target, Left, Top, 1);
  const bool bagButtonShown = BagButton && BagButton->Visible;
  if (mek_HighLevelSkill) mek_HighLevelSkill->DrawBonusPanel(ctx.Target, Left, Top, LayoutByte, bagButtonShown ? 1 : 0);
  if (BagHint) DrawHundredPocketHint(ctx);
  for (int32_t j = 0; j < kPockets; ++j) {
    TDru_PocketImage* pocket = Pockets[static_cast<size_t>(j)];
    if (!pocket) continue;
    if (LayoutByte == 1) pocket->SetBounds(119 + kSlotPitch * j, 335, kSlotSize, kSlotSize);
    else pocket->SetBounds(0, 0, 0, 0);
  }
  if (BagButton) {
    if (LayoutByte == 1) BagButton->SetBounds(410, 337, 36, 36);
    else BagButton->SetBounds(260, 345, 36, 36);
  }
}

void Tqo_ItemForm::DrawHundredPocketHint(const TPaintContext& ctx) {
  if (!BagButton) return;
  const std::string text = "百纳袋";
  const int32_t width = 8 * static_cast<int32_t>(text.size()) + 4;
  const int32_t x = BagButton->Left + Left;
  const int32_t y = BagButton->Top + Top + 38;
  FillSurfaceRect(ctx.Target, x, y, width, 19, 0xFFE0);
  DrawWidgetText(ctx.Target, 0, x, y, text, 0x0841, 0, true, width, 19);
}

void Tqo_ItemForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  const uint16_t map = ItemFormSceneMap();
  if ((map == 1750 || map == 1751) && (CurrentTab == 3 || CurrentTab == 4)) RefreshScrollRange();
  PaintWindow(ctx);
}

void Tqo_ItemForm::RememberDblClickedItem(int32_t tag) {
  if (tag < 0 || tag >= kSlots || !Slots[static_cast<size_t>(tag)]) return;
  const auto record = Tqo_ItemImage::ReadSlotItem(*Slots[static_cast<size_t>(tag)]);
  LastDblClickedItem = static_cast<uint16_t>(record[0] | record[1] << 8);
}

bool Tqo_ItemForm::CanPutOnShortcut() { return CanPutItemOnShortcut(LastDblClickedItem); }

void Tqo_ItemForm::PutItemsOnShortcuts(bool ok, int32_t count) {
  if (!ok || count <= 0 || !Role) return;
  count = std::min(count, SelectedMaxCount);
  const uint16_t shownPage = GameSet ? GameSet->ShortcutPage : 1;
  const uint8_t kind = ItemRecord(SelectedItemId).Kind();
  int32_t bag = 0;
  if (IsBag1Kind(kind)) bag = 1;
  else if (IsBag2Kind(kind)) bag = 2;
  else if (IsBag3Kind(kind)) bag = 3;
  else if (IsBag4Kind(kind)) bag = 4;
  if (bag != 0 && ItemRecord(SelectedItemId).Id() == SelectedItemId) {
    const bool matchInstance = (bag == 1 || bag == 2) && SpecialItemClass(SelectedItemId) == 1;
    const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    int32_t placed = 0;
    for (int32_t i = 0; i < b.Length && i < Tqo_Role::kBagSlots && placed < count; ++i) {
      const TBagSlot& s = b.Slots[static_cast<size_t>(i)];
      if (s.ItemId != SelectedItemId) continue;
      const uint8_t state = s.State & 0x7F;
      if (!(state == 0 || (bag == 3 && state == Tqo_Role::kUsableBag3))) continue;
      if (matchInstance && (s.Extra != SelectedExtra || s.Key != SelectedKey)) continue;
      Role->PlaceOnShortcut(bag, i);
      ++placed;
    }
  }
  // Whatever happened above, the player stays on the page shown before.
  if (ControlForm) ControlForm->SaveShortcutPage();
  if (GameSet) GameSet->ShortcutPage = shownPage;
  if (ControlForm) ControlForm->LoadShortcutPage();
}

void Tqo_ItemForm::SlotDropped(Tqo_Image* slot, Tqo_GrBasic* target) {
  if (!slot || !Role) return;
  const int32_t bag = CurrentTab;
  const int32_t entry = ItemFormEntryOf(*this, slot->Tag);
  if (entry < 0) return;
  if (!target) {
    if (MenuHandler && MenuHandler->HoverObject && dynamic_cast<Tqo_Man*>(MenuHandler->HoverObject)) return;
    if (Role->Bags[static_cast<size_t>(bag)].Slots[static_cast<size_t>(entry)].ItemId == 0) return;
    if (GroundDropAllowed(*this, bag, entry)) Role->DropItem(bag, entry);
    return;
  }
  if (auto* equip = dynamic_cast<Tqo_EquipImage*>(target)) {
    Role->EquipFromBag(equip->Tag, bag, entry);
  } else if (auto* pocket = dynamic_cast<TDru_PocketImage*>(target)) {
    if (Role->CheckItemCount(kBeltBagItem, 0, 1)) Role->PutIntoStorage(pocket->Tag, bag, entry);
  } else if (auto* shortcut = dynamic_cast<Tqo_ShortCutImage*>(target)) {
    const auto record = Tqo_ItemImage::ReadSlotItem(*static_cast<Tqo_ItemImage*>(slot));
    const auto item = static_cast<uint16_t>(record[0] | record[1] << 8);
    if (item != 0 && CanPutItemOnShortcut(item)) Role->PlaceShortcut(shortcut->Tag, bag, entry);
  }
}

void Tqo_ItemForm::EquipSlotDropped(Tqo_Image* slot, Tqo_GrBasic* target) {
  auto* cell = dynamic_cast<Tqo_ItemImage*>(target);
  if (!slot || !Role || !cell || !cell->Empty) return;
  if (slot->Tag >= 1 && slot->Tag <= Tqo_Role::kEquipmentPlaces) Role->Unequip(slot->Tag);
}

void Tqo_ItemForm::PocketSlotDropped(Tqo_Image* slot, Tqo_GrBasic* target) {
  auto* cell = dynamic_cast<Tqo_ItemImage*>(target);
  if (!slot || !Role || !cell || !cell->Empty) return;
  if (slot->Tag >= 0 && slot->Tag < kPockets) Role->TakeFromStorage(slot->Tag);
}

uint8_t Tqo_ItemForm::ActionBlockCode(uint8_t kind) const {
  if (!Role) return 0;
  const Tqo_Man* own = OwnMan();
  if (kind == 1) {
    if (own && own->Riding != 0) return 1;
    if (Role->CoachId != 0) return 2;
    if (Role->BoatId > 0) return 3;
    const uint8_t mode = SceneCtrl ? SceneCtrl->SceneMode : 0;
    if (mode != 0 && mode != 1) return 4;
    return 0;
  }
  if (kind == 2) {
    if (Dru_ChildManager && Dru_ChildManager->OwnChild) return 1;
    if (own && own->Horse && own->Riding == 0) return 2;
    if (Role->AnyPetOut()) return 3;
    if (Role->CurrentMercenary != 0) return 4;
    if (Role->HasQuestItem()) return 5;
    if (own && own->Group) return 6;
  }
  return 0;
}

bool Tqo_ItemForm::GroundItemRoomFor(int32_t n) const {
  const int64_t lying = static_cast<int64_t>(GdItemManager ? GdItemManager->Count : 0) + n;
  const uint8_t mode = SceneCtrl ? SceneCtrl->SceneMode : 0;
  if (mode == 0) return lying < 700;
  if (mode == 1) return lying < (ItemFormSceneMap() % 100 == 0 ? 360 : 80);
  return true;
}

void InstallInventoryWindowHooks() {
  // The stored layout follows at the next UpdateBagLayout.
  InventoryWindowHooks.ApplyBeltBagLayout.Set([] {
    if (!ItemForm) return;
    ItemForm->LayoutPicture = "Nfrm004";
    ItemForm->BackgroundPicture = UiPicture(ItemForm->LayoutPicture);
    ItemForm->ApplyBagLayout(1);
  });
  InventoryWindowHooks.ApplyNormalLayout.Set([] {
    if (!ItemForm) return;
    ItemForm->LayoutPicture = "frm004";
    ItemForm->BackgroundPicture = UiPicture(ItemForm->LayoutPicture);
    ItemForm->ApplyBagLayout(2);
  });
  // Without the window no instance is selected: no special item matches.
  Tqo_Role::SelectedItemHook = [](uint16_t& itemId, int16_t& extra, uint8_t& key) {
    itemId = ItemForm ? ItemForm->SelectedItemId : 0;
    extra = ItemForm ? ItemForm->SelectedExtra : 0;
    key = ItemForm ? ItemForm->SelectedKey : 0;
  };
  StageLifetime().Record("inventory window hooks", nullptr, [](void*) {
    InventoryWindowHooks.ApplyBeltBagLayout.Clear();
    InventoryWindowHooks.ApplyNormalLayout.Clear();
    Tqo_Role::SelectedItemHook = nullptr;
  });
}
