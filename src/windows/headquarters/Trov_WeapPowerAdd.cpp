#include "windows/headquarters/Trov_WeapPowerAdd.h"

#include <array>
#include <optional>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Grid.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/role/RoleRequests.h"
#include "world/role/Tqo_Role.h"

Trov_WeapPowerAdd* rov_WeapPowerAdd = nullptr;

namespace weap_power_add {

using W = Trov_WeapPowerAdd;

// The first id of each group of five ancient weapons, and the headquarters
// map of each place in a group.
constexpr std::array<uint16_t, 6> kGroupStarts = {11180, 12181, 13105, 14095, 15119, 18120};
constexpr std::array<int32_t, 5> kPlaceMaps = {9607, 9608, 9606, 9610, 9609};

constexpr const char* kPickWeapon = "请挑选上古武器";
constexpr const char* kPutCrystal = "请放入属性水晶";
constexpr const char* kTitle = "属性升级";
constexpr const char* kWeaponLabel = "上古武器";
constexpr const char* kCrystalLabel = "属性水晶";

constexpr uint16_t kTitleColour = 0xFE04, kWeaponColour = 31, kCrystalColour = 2016;
constexpr int32_t kTitleX = 132, kTitleY = 58, kWeaponLabelX = 115, kCrystalLabelX = 200, kLabelY = 302;
constexpr int32_t kLabelLine = 18, kLargeLine = 24, kWrapWidth = 400;

constexpr int32_t kGridWidth = 5 * TDru_Grid::kCellPitch + 32;
constexpr int32_t kGridHeight = TDru_Grid::kTabHeight + 4 * TDru_Grid::kCellPitch;
constexpr int32_t kCellBox = 38;
// The buttons are the necklace upgrade window's, at the same places and size.
constexpr int32_t kButtonWidth = 70, kButtonHeight = 30;
// The item grid is the bag layout (grid kind 1); the two cells share kind
// 2, so a piece never moves straight from one cell to the other.
constexpr uint8_t kCellGridKind = 2;
constexpr int32_t kWeaponBag = 1, kCrystalBag = 4;

const TChildDecl kChildren[] = {
    {.Bounds = {64, 131, kGridWidth, kGridHeight}, .Slot = ChildSlot<&W::ItemGrid>, .Create = NewChild<TDru_Grid>},
    {.Bounds = {110, 322, kCellBox, kCellBox}, .Slot = ChildSlot<&W::WeaponCell>, .Create = NewChild<TDru_Grid>},
    {.Bounds = {204, 322, kCellBox, kCellBox}, .Slot = ChildSlot<&W::CrystalCell>, .Create = NewChild<TDru_Grid>},
    {.Kind = TChildKind::Button, .Picture = {"famark24"}, .Bounds = {100, 385, kButtonWidth, kButtonHeight},
     .Slot = ChildSlot<&W::ConfirmButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"advskl01"}, .Bounds = {200, 385, kButtonWidth, kButtonHeight},
     .Slot = ChildSlot<&W::CloseButton>, .Event = Call<&W::Close>},
};

W::TChoice ChoiceOf(const TDru_GridCell& item) { return {true, item.ItemId, item.Extra, item.Key}; }

}  // namespace weap_power_add

Trov_WeapPowerAdd::Trov_WeapPowerAdd() {
  using namespace weap_power_add;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  picture_ = UiPicture("psn001");
  BuildChildren(this, kChildren);
  SetUpGrids();
}

void Trov_WeapPowerAdd::SetUpGrids() {
  using namespace weap_power_add;
  if (ItemGrid) {
    ItemGrid->SetPicture("market03");
    // The bag layout: four pages with their tabs and bar; FillGrid fills them.
    ItemGrid->Setup(0, 0, 0, 0);
    for (int32_t page = 1; page <= kPages; ++page) ItemGrid->ResetTab(page, 0);
    ItemGrid->OnDrop = [this](const TDru_GridCell& item, const std::string&, int32_t, bool) {
      return ItemReturned(item);
    };
  }
  for (TDru_Grid* grid : {WeaponCell, CrystalCell}) {
    if (!grid) continue;
    grid->Setup(1, 1, kCellGridKind, 1);
    grid->ResetTab(1, 1);
  }
  if (WeaponCell)
    WeaponCell->OnDrop = [this](const TDru_GridCell& item, const std::string&, int32_t, bool) {
      return AcceptWeapon(item);
    };
  if (CrystalCell)
    CrystalCell->OnDrop = [this](const TDru_GridCell& item, const std::string&, int32_t, bool) {
      return AcceptCrystal(item);
    };
}

int32_t Trov_WeapPowerAdd::AncientWeaponMap(uint16_t itemId) {
  using namespace weap_power_add;
  for (uint16_t first : kGroupStarts)
    if (itemId >= first && itemId < first + kPlaceMaps.size()) return kPlaceMaps[itemId - first];
  return 0;
}

bool Trov_WeapPowerAdd::IsAnnounced(uint16_t itemId, uint16_t extra) {
  if (!Session) return false;
  for (size_t i = 1; i <= TGameSession::kAncientWeapons; ++i) {
    const TGameSession::TAncientWeapon& w = Session->AncientWeapons[i];
    if (w.ItemId != 0 && w.ItemId == itemId && w.Serial == extra) return true;
  }
  return false;
}

void Trov_WeapPowerAdd::Show() {
  FillGrid();
  SetVisible(true);
  if (!MenuHandler) return;
  MenuHandler->SetWindowVisible(this, true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void Trov_WeapPowerAdd::FillGrid() {
  using namespace weap_power_add;
  if (!ItemGrid) return;
  for (int32_t page = 1; page <= kPages; ++page) ItemGrid->ResetTab(page, 0);
  if (!Role) return;
  const std::optional<int32_t> map = OwnMapNo();
  auto fill = [this](int32_t bag, int32_t page, auto takes) {
    const Tqo_Role::TBag& slots = Role->Bags[bag];
    for (int32_t i = 0; i < slots.Length && i < Tqo_Role::kBagSlots; ++i) {
      const TBagSlot& slot = slots.Slots[static_cast<size_t>(i)];
      if (slot.ItemId != 0 && takes(slot.ItemId))
        ItemGrid->AddCell(page, slot.ItemId, static_cast<uint16_t>(slot.Extra), slot.Key, slot.State);
    }
  };
  if (map) fill(kWeaponBag, kWeaponPage, [m = *map](uint16_t id) { return AncientWeaponMap(id) == m; });
  fill(kCrystalBag, kCrystalPage, [](uint16_t id) { return IsCrystal(id); });
}

bool Trov_WeapPowerAdd::AcceptWeapon(const TDru_GridCell& item) {
  const bool fromWeaponPage = ItemGrid && ItemGrid->CurrentTab == kWeaponPage - 1;
  if (!fromWeaponPage || !IsAncientWeapon(item.ItemId)) {
    Notice(weap_power_add::kPickWeapon);
    return false;
  }
  if (!IsAnnounced(item.ItemId, item.Extra)) return false;
  Weapon = weap_power_add::ChoiceOf(item);
  return true;
}

bool Trov_WeapPowerAdd::AcceptCrystal(const TDru_GridCell& item) {
  if (!IsCrystal(item.ItemId)) {
    Notice(weap_power_add::kPutCrystal);
    return false;
  }
  Crystal = weap_power_add::ChoiceOf(item);
  return true;
}

// The grid moves the piece out of its cell itself; only the choice goes.
bool Trov_WeapPowerAdd::ItemReturned(const TDru_GridCell& item) {
  if (IsAncientWeapon(item.ItemId)) Weapon = TChoice{};
  else if (IsCrystal(item.ItemId)) Crystal = TChoice{};
  return true;
}

void Trov_WeapPowerAdd::Confirm() {
  if (Weapon.Chosen && Crystal.Chosen && MsgSender) MsgSender->SendAncientWeaponUpgrade(Weapon.Extra, Crystal.ItemId);
  Close();
}

// Runs inside a button's handler: the window leaves the manager at once
// and is freed after the handler.
void Trov_WeapPowerAdd::Close() {
  WithdrawWindow(this);
  if (rov_WeapPowerAdd == this) FreeGlobalLater(rov_WeapPowerAdd);
}

void Trov_WeapPowerAdd::Draw(const TPaintContext& ctx) {
  using namespace weap_power_add;
  if (CachePicDB) CachePicDB->DrawPicture(picture_, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  ChineseText->DrawTextLarge(Left + kTitleX, Top + kTitleY, 1, ctx.Target, kTitle, kLargeLine, kWrapWidth, 0,
                             kTitleColour, 0);
  ChineseText->DrawText(Left + kWeaponLabelX, Top + kLabelY, 1, ctx.Target, kWeaponLabel, kLabelLine, kWrapWidth, 0,
                        kWeaponColour, 0);
  ChineseText->DrawText(Left + kCrystalLabelX, Top + kLabelY, 1, ctx.Target, kCrystalLabel, kLabelLine, kWrapWidth,
                        0, kCrystalColour, 0);
}

void Trov_WeapPowerAdd::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
