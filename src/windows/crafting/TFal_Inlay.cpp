#include "windows/crafting/TFal_Inlay.h"

#include <array>
#include <string>

#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Grid.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/items/ItemTable.h"
#include "world/PlacementRoutines.h"
#include "world/role/Tqo_Role.h"

TFal_Inlay* Fal_Inlay = nullptr;

namespace fal_inlay {

using W = TFal_Inlay;

// The places of one layout, relative to the window.
struct TLayout {
  int32_t Left, Top, Width, Height;
  const char* Picture;
  TPoint BagView, EquipmentCell, MaterialCell, Confirm, Cancel;
  TPoint Title;
};
constexpr TLayout kStoneLayout{199, 24, 402, 500, "Suit001", {85, 110}, {127, 350}, {232, 350},
                               {114, 410}, {219, 410}, {153, 40}};
constexpr TLayout kInlayLayout{277, 24, 483, 363, "psn001", {64, 131}, {110, 322}, {204, 322},
                               {100, 385}, {200, 385}, {132, 58}};
// The confirm and cancel buttons: one frame of their three-frame pictures.
constexpr int32_t kButtonWidth = 70, kButtonHeight = 30;
const TLayout& LayoutOf(int32_t kind) { return kind == W::kStoneStrengthen ? kStoneLayout : kInlayLayout; }

// The bag view: five columns of 40 pixels and its bar, the tabs over four
// rows.
constexpr int32_t kBagViewWidth = 5 * TDru_Grid::kCellPitch + 32;
constexpr int32_t kBagViewHeight = TDru_Grid::kTabHeight + 4 * TDru_Grid::kCellPitch;
constexpr int32_t kCellBox = 38;
// The bag view is grid kind 1 (the bag layout); the two cells share kind 2,
// so a piece never moves straight from one cell to the other.
constexpr uint8_t kCellGridKind = 2;

constexpr uint16_t kTitleColour = 65028, kArrowColour = 65028, kQuestionColour = 0xF800, kLevelColour = 0xFFFF;
constexpr int32_t kArrowX = 193, kQuestionX = 189, kQuestionY = 360;
constexpr int32_t kBytePixels = 8, kTextGap = 16;
constexpr int32_t kLargeLine = 24, kWrapWidth = 400;

constexpr const char* kTitles[] = {"属性镶嵌", "天勤强化", "武防镶嵌", "石头强化"};
constexpr const char* kEffectNames[] = {"攻加", "防加", "闪避加", "反击加", "爆击加"};

constexpr const char* kSlotsFull = "镶嵌格数已满";
constexpr const char* kNoEquipment = "未放入武器防具,或武器防具不符";
constexpr const char* kWrongStone = "请放入强化石";
constexpr const char* kAtMost = "已达强化上限";
constexpr const char* kFailed = "强化失败";
constexpr const char* kSucceeded = "强化成功";
constexpr const char* kRaised = "物品升级";
constexpr const char* kDestroyed = "物品损毁";
constexpr const char* kTopReached = "已达上限";
constexpr const char* kNoEffect = "效果无";

// A socketing extra value whose slots are all taken: above 4095 with any
// of the bits 0x1E0 set.
constexpr uint16_t kSlotBits = 0x1E0, kLowestFullExtra = 4096;
constexpr int32_t kSuitItemClass = 4, kStoneClass = 5;

uint8_t KindByte(uint16_t itemId) { return ItemRecord(itemId).Kind(); }

const char* EffectName(int32_t index) { return index >= 1 && index <= 5 ? kEffectNames[index - 1] : ""; }

// The stone an equipment level needs; 0 above level 10 (any item).
uint16_t StoneFor(int32_t level) {
  if (level < 3) return W::kLowStone;
  if (level <= 6) return W::kMiddleStone;
  if (level <= 10) return W::kHighStone;
  return 0;
}

TItemInstance PieceOf(const TDru_GridCell* cell) {
  return cell ? TItemInstance{cell->ItemId, cell->Extra, cell->Key} : TItemInstance{};
}

// The first cell of a one-cell grid; nullptr when it has none.
TDru_GridCell* FirstCell(TDru_Grid* grid) {
  std::vector<TDru_GridCell>* cells = grid ? grid->Tab(1) : nullptr;
  return cells && !cells->empty() ? &cells->front() : nullptr;
}

void EmptyCell(TDru_Grid* grid) {
  if (grid) grid->ResetTab(1, 1);
}

const TChildDecl kStoneChildren[] = {
    {.Bounds = {kStoneLayout.BagView.X, kStoneLayout.BagView.Y, kBagViewWidth, kBagViewHeight},
     .Slot = ChildSlot<&W::BagView>, .Create = NewChild<TDru_Grid>},
    {.Bounds = {kStoneLayout.EquipmentCell.X, kStoneLayout.EquipmentCell.Y, kCellBox, kCellBox},
     .Slot = ChildSlot<&W::EquipmentCell>, .Create = NewChild<TDru_Grid>},
    {.Bounds = {kStoneLayout.MaterialCell.X, kStoneLayout.MaterialCell.Y, kCellBox, kCellBox},
     .Slot = ChildSlot<&W::MaterialCell>, .Create = NewChild<TDru_Grid>},
    {.Kind = TChildKind::Button, .Picture = {"famark24"}, .Bounds = {kStoneLayout.Confirm.X, kStoneLayout.Confirm.Y, kButtonWidth, kButtonHeight},
     .Slot = ChildSlot<&W::ConfirmButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"advskl01"}, .Bounds = {kStoneLayout.Cancel.X, kStoneLayout.Cancel.Y, kButtonWidth, kButtonHeight},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::CloseInstance>},
};
const TChildDecl kInlayChildren[] = {
    {.Bounds = {kInlayLayout.BagView.X, kInlayLayout.BagView.Y, kBagViewWidth, kBagViewHeight},
     .Slot = ChildSlot<&W::BagView>, .Create = NewChild<TDru_Grid>},
    {.Bounds = {kInlayLayout.EquipmentCell.X, kInlayLayout.EquipmentCell.Y, kCellBox, kCellBox},
     .Slot = ChildSlot<&W::EquipmentCell>, .Create = NewChild<TDru_Grid>},
    {.Bounds = {kInlayLayout.MaterialCell.X, kInlayLayout.MaterialCell.Y, kCellBox, kCellBox},
     .Slot = ChildSlot<&W::MaterialCell>, .Create = NewChild<TDru_Grid>},
    {.Kind = TChildKind::Button, .Picture = {"famark24"}, .Bounds = {kInlayLayout.Confirm.X, kInlayLayout.Confirm.Y, kButtonWidth, kButtonHeight},
     .Slot = ChildSlot<&W::ConfirmButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"advskl01"}, .Bounds = {kInlayLayout.Cancel.X, kInlayLayout.Cancel.Y, kButtonWidth, kButtonHeight},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::CloseInstance>},
};

void LargeText(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  ChineseText->DrawTextLarge(x, y, 1, ctx.Target, text, kLargeLine, kWrapWidth, 0, colour, 0);
}
void SmallText(const TPaintContext& ctx, int32_t x, int32_t y, int32_t lineHeight, const std::string& text,
               uint16_t colour) {
  ChineseText->DrawText(x, y, 1, ctx.Target, text, lineHeight, kWrapWidth, 0, colour, 0);
}

}  // namespace fal_inlay

TFal_Inlay::TFal_Inlay(int32_t kind) : Kind(kind) {
  using namespace fal_inlay;
  const TLayout& layout = LayoutOf(kind);
  SetBounds(layout.Left, layout.Top, layout.Width, layout.Height);
  picture_ = UiPicture(layout.Picture);
  if (kind == kStoneStrengthen) {
    pips_ = UiPicture("Suit002");
    cellFrame_ = UiPicture("itmcell");
    BuildChildren(this, kStoneChildren);
  } else {
    BuildChildren(this, kInlayChildren);
  }
  SetUpGrids();
}

void TFal_Inlay::SetUpGrids() {
  using namespace fal_inlay;
  if (BagView) {
    BagView->SetPicture("market03");
    BagView->LoadInlayItems(Kind);
    BagView->OnDrop = [this](const TDru_GridCell&, const std::string&, int32_t cell, bool) {
      return AcceptIntoBagView(cell);
    };
  }
  for (TDru_Grid* grid : {EquipmentCell, MaterialCell}) {
    if (!grid) continue;
    grid->Setup(1, 1, kCellGridKind, 1);
    grid->ResetTab(1, 1);
  }
  if (EquipmentCell)
    EquipmentCell->OnDrop = [this](const TDru_GridCell& item, const std::string&, int32_t, bool) {
      return AcceptEquipment(item.ItemId, item.Extra);
    };
  if (MaterialCell)
    MaterialCell->OnDrop = [this](const TDru_GridCell& item, const std::string&, int32_t, bool) {
      return AcceptMaterial(item.ItemId);
    };
}

void TFal_Inlay::CloseInstance() {
  if (!Fal_Inlay) return;
  WithdrawWindow(Fal_Inlay);
  FreeGlobalLater(Fal_Inlay);
}

void TFal_Inlay::ShowModal() {
  SetVisible(true);
  if (!MenuHandler) return;
  MenuHandler->SetWindowVisible(this, true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

const char* TFal_Inlay::TitleOf(int32_t kind) {
  return kind >= 1 && kind <= 4 ? fal_inlay::kTitles[kind - 1] : "";
}

const TDru_GridCell* TFal_Inlay::Equipment() const {
  const TDru_GridCell* cell = fal_inlay::FirstCell(EquipmentCell);
  return cell && cell->Occupied ? cell : nullptr;
}

const TDru_GridCell* TFal_Inlay::Material() const {
  const TDru_GridCell* cell = fal_inlay::FirstCell(MaterialCell);
  return cell && cell->Occupied ? cell : nullptr;
}

bool TFal_Inlay::AcceptEquipment(uint16_t itemId, uint16_t extra) {
  using namespace fal_inlay;
  switch (Kind) {
    case kAttributeInlay:
      if (IsBag4Kind(KindByte(itemId))) return false;
      if (extra >= kLowestFullExtra && (extra & kSlotBits) != 0) {
        Notice(kSlotsFull);
        return false;
      }
      return true;
    case kDiligence:
      return !IsBag3Kind(KindByte(itemId));
    case kWeaponInlay:
      return QueryItemFlagOnly(itemId);
    case kStoneStrengthen: {
      if (SpecialItemClass(itemId) != kSuitItemClass) return false;
      SuitStoneIndex = SuitStoneIndexOf(itemId);
      if (SuitStoneIndex == -1) {
        MaxLevel = 0;
        CurrentLevelText = NextLevelText = TLevelText{};
        return true;
      }
      MaxLevel = SuitStoneEntry(SuitStoneIndex).Levels;
      PipsLeft = (Width - kPipPitch * MaxLevel) / 2;
      UpdateLevelTexts(extra);
      return true;
    }
    default:
      return false;
  }
}

bool TFal_Inlay::AcceptMaterial(uint16_t itemId) {
  using namespace fal_inlay;
  switch (Kind) {
    case kAttributeInlay: return IsBag4Kind(KindByte(itemId));
    case kDiligence: return IsBag3Kind(KindByte(itemId));
    case kWeaponInlay:
      // Only a weapon or armour in the cell could take a suit piece, and
      // the equipment cell of this kind takes none.
      return Equipment() != nullptr && SpecialItemClass(itemId) == kSuitItemClass;
    case kStoneStrengthen: {
      const TDru_GridCell* equipment = Equipment();
      if (!equipment) {
        Notice(kNoEquipment);
        return false;
      }
      const uint16_t stone = StoneFor(equipment->Extra);
      if (stone != 0 && itemId != stone) {
        Notice(kWrongStone);
        return false;
      }
      return true;
    }
    default:
      return false;
  }
}

bool TFal_Inlay::AcceptIntoBagView(int32_t cell) const {
  const std::vector<TDru_GridCell>* cells = BagView ? BagView->Tab(BagView->CurrentTab + 1) : nullptr;
  if (!cells || cell < 0 || static_cast<size_t>(cell) >= cells->size()) return true;
  bool tabEmpty = true;
  for (const TDru_GridCell& c : *cells) tabEmpty = tabEmpty && !c.Occupied;
  return tabEmpty || !(*cells)[static_cast<size_t>(cell)].Occupied;
}

void TFal_Inlay::Confirm() {
  using namespace fal_inlay;
  const TDru_GridCell* equipment = Equipment();
  const TDru_GridCell* material = Material();
  if (Kind == kStoneStrengthen) {
    const int32_t index = equipment ? SuitStoneIndexOf(equipment->ItemId) : -1;
    if (index == -1) return;
    if (equipment->Extra >= SuitStoneEntry(index).Levels) {
      Notice(kAtMost);
      return;
    }
    if (MsgSender) MsgSender->SendInlay(Kind, PieceOf(equipment), PieceOf(material));
    return;
  }
  // A request naming no piece would ask the server for nothing: it goes
  // out only with both cells filled.
  if (Kind >= kAttributeInlay && Kind <= kWeaponInlay && equipment && material && MsgSender)
    MsgSender->SendInlay(Kind, PieceOf(equipment), PieceOf(material));
  if (Kind == kDiligence && Role) {
    // The hammers' effects are spent on this strengthening.
    Role->UseLimitA = 0;
    Role->UseLimitB = 0;
  }
  CloseInstance();
}

void TFal_Inlay::ApplyStrengthenResult(int32_t result, int32_t newLevel) {
  using namespace fal_inlay;
  if (Kind != kStoneStrengthen) return;
  if (result == 0) Notice(kFailed);
  else if (result == 1) Notice(kSucceeded);
  EmptyCell(MaterialCell);
  TDru_GridCell* equipment = FirstCell(EquipmentCell);
  if (!equipment || !equipment->Occupied) return;
  if (newLevel != 0) {
    if (equipment->Extra < newLevel) Notice(kRaised);
    equipment->Extra = static_cast<uint16_t>(newLevel);
    UpdateLevelTexts(newLevel);
  } else {
    Notice(kDestroyed);
    EmptyCell(EquipmentCell);
  }
}

void TFal_Inlay::UpdateLevelTexts(int32_t level) {
  using namespace fal_inlay;
  if (SuitStoneIndex == -1) return;
  const TSuitStoneEntry entry = SuitStoneEntry(SuitStoneIndex);
  const std::string effect = EffectName(entry.Kind);
  const std::string left = level != 0 ? std::to_string(level) + "级:" + effect + std::to_string(entry.ValueAt(level))
                                      : std::string("0级:") + kNoEffect;
  // A level at or past the record's last has no next level to show.
  const std::string right = level >= MaxLevel ? std::string(kTopReached)
                                              : std::to_string(level + 1) + "级:" + effect +
                                                    std::to_string(entry.ValueAt(level + 1));
  const int32_t centre = Width / 2;
  const int32_t leftWidth = static_cast<int32_t>(left.size()) * kBytePixels;
  const int32_t rightWidth = static_cast<int32_t>(right.size()) * kBytePixels;
  CurrentLevelText = {left, centre - kTextGap - leftWidth, kLevelTextsTop, leftWidth, kLevelLineHeight};
  NextLevelText = {right, centre + kTextGap, kLevelTextsTop, rightWidth, kLevelLineHeight};
}

void TFal_Inlay::Draw(const TPaintContext& ctx) {
  using namespace fal_inlay;
  const TLayout& layout = LayoutOf(Kind);
  if (CachePicDB) {
    CachePicDB->DrawPicture(picture_, ctx.Target, Left, Top, 1);
    if (Kind == kStoneStrengthen)
      for (const TPoint& at : {layout.EquipmentCell, layout.MaterialCell})
        CachePicDB->DrawPicture(cellFrame_, ctx.Target, Left + at.X, Top + at.Y, 1);
  }
  if (Kind != kStoneStrengthen) {
    if (ChineseText) LargeText(ctx, Left + layout.Title.X, Top + layout.Title.Y, TitleOf(Kind), kTitleColour);
    return;
  }
  const TDru_GridCell* equipment = Equipment();
  if (!equipment) MaxLevel = 0;
  const int32_t level = equipment ? equipment->Extra : 0;
  if (CachePicDB)
    for (int32_t i = 0; i < MaxLevel; ++i) {
      const TRect lit{kPipWidth - 1, 0, 2 * kPipWidth - 1, kPipHeight}, dark{0, 0, kPipWidth, kPipHeight};
      CachePicDB->DrawPictureRect(pips_, ctx.Target, Left + PipsLeft + kPipPitch * i, Top + kPipsTop,
                                  i < level ? lit : dark, 1);
    }
  if (!ChineseText) return;
  if (MaxLevel > 0) {
    for (const TLevelText* text : {&CurrentLevelText, &NextLevelText})
      SmallText(ctx, Left + text->X, Top + text->Y, text->LineHeight, text->Text, kLevelColour);
    SmallText(ctx, Left + kArrowX, Top + kLevelTextsTop, kLevelLineHeight, "=>", kArrowColour);
  }
  LargeText(ctx, Left + layout.Title.X, Top + layout.Title.Y, TitleOf(Kind), kTitleColour);
  SmallText(ctx, Left + kQuestionX, Top + kQuestionY, kLevelLineHeight, "?", kQuestionColour);
}

void TFal_Inlay::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  Draw(ctx);
  PaintChildren(ctx);
}

void OpenInlayWindow(int32_t kind) {
  TFal_Inlay::CloseInstance();
  CreateGlobalWindow(Fal_Inlay, "Fal_Inlay", false, kind)->ShowModal();
}
