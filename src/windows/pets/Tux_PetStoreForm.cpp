#include "windows/pets/Tux_PetStoreForm.h"

#include <string>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/pets/PetWindowRoutines.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_PetStore.h"

Tux_PetStoreForm* PetStoreForm = nullptr;

namespace {

using PetStoreFormW = Tux_PetStoreForm;

constexpr int32_t kPetStoreFormLeft = 130, kPetStoreFormTop = 60, kPetStoreFormWidth = 536, kPetStoreFormHeight = 425;
constexpr uint16_t kPetStoreFormLabelColour = 0x0841, kTextColour = 0x001F, kPetStoreFormHintColour = 0xA815;

const TTextStyle kPetStoreFormLabelStyle{.TextColour = kPetStoreFormLabelColour, .BackColour = 0, .Alignment = 2};

const TChildDecl kPetStoreFormChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {471, 44, 16, 16}, .Slot = ChildSlot<&PetStoreFormW::CloseBox>},
    {.Kind = TChildKind::Button, .Picture = {"pad018"}, .Bounds = {249, 135, 17, 20}, .Slot = ChildSlot<&PetStoreFormW::UpButton>,
     .Event = Call<&PetStoreFormW::ScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"pad019"}, .Bounds = {249, 274, 17, 20}, .Slot = ChildSlot<&PetStoreFormW::DownButton>,
     .Event = Call<&PetStoreFormW::ScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr003"}, .Bounds = {245, PetStoreFormW::kThumbMin, 10, 10},
     .Slot = ChildSlot<&PetStoreFormW::Thumb>, .Event = Call<&PetStoreFormW::ThumbMoved>, .Release = Call<&PetStoreFormW::PlaceThumb>,
     .ThumbMin = PetStoreFormW::kThumbMin, .ThumbMax = PetStoreFormW::kThumbMax, .Vertical = true},
    {.Kind = TChildKind::Button, .Picture = {"pad020"}, .Bounds = {136, 348, 74, 30}, .Slot = ChildSlot<&PetStoreFormW::BuyButton>,
     .Event = Call<&PetStoreFormW::Buy>},
    {.Kind = TChildKind::Button, .Picture = {"pad021"}, .Bounds = {324, 348, 74, 30},
     .Slot = ChildSlot<&PetStoreFormW::CancelButton>, .Event = Call<&PetStoreFormW::ClearChoice>},
    {.Kind = TChildKind::FixedLabel, .Bounds = {110, 91, 100, 16}, .Slot = ChildSlot<&PetStoreFormW::CashLabel>, .Style = &kPetStoreFormLabelStyle},
    {.Kind = TChildKind::FixedLabel, .Bounds = {355, 270, 100, 16}, .Slot = ChildSlot<&PetStoreFormW::PriceLabel>,
     .Style = &kPetStoreFormLabelStyle},
};

constexpr TPetLookOffset kPetStoreFormPreviewOffsets[] = {
    {20501, 0, -3}, {20502, 2, 5},   {20503, 6, 7},    {20504, 7, 11},  {20505, 0, 1},   {20506, 4, 2},
    {20507, 8, -10}, {20508, 4, -26}, {20509, 5, 0},   {20510, 6, 16},  {20511, 2, 18},  {20512, 8, -21},
    {20513, -3, -23}, {20514, 4, -10}, {20515, 2, 18}, {20516, 2, -22}, {20517, 5, -3},  {20518, 5, 23},
};

void PetStoreFormText(const TPaintContext& ctx, int32_t x, int32_t y, const char* text, int32_t width, uint16_t colour) {
  if (ChineseText) ChineseText->DrawText(x, y, 1, ctx.Target, text, 12, width, 0, colour, 0);
}

}  // namespace

Tux_PetStoreForm::Tux_PetStoreForm() {
  SetBounds(kPetStoreFormLeft, kPetStoreFormTop, kPetStoreFormWidth, kPetStoreFormHeight);
  PictureId = UiPicture("pad017");
  BuildChildren(this, kPetStoreFormChildren);
  if (!PetStore) CreateGlobal(ProgramLifetime(), PetStore, "PetStore");
  Reset();
  CreateSlots();
}

void Tux_PetStoreForm::CreateSlots() {
  for (int32_t row = 0; row < kRows; ++row)
    for (int32_t column = 0; column < kColumns; ++column) {
      auto* slot = new Tux_PetItemImage(this, 0, column, row);
      slot->SetBounds(45 + 40 * column, 133 + 40 * row, Tux_PetItemImage::kSize, Tux_PetItemImage::kSize);
      slot->SetVisible(true);
      Slots[static_cast<size_t>(row * kColumns + column)] = slot;
    }
}

void Tux_PetStoreForm::Show() {
  Reset();
  FillList();
  ShowPetWindowModal(this);
}

void Tux_PetStoreForm::Reset() {
  TopRow = 0;
  Choice = 0;
  PreviewLook = 0;
  AnimationInterval = kAnimationMs;
  AnimationTime = GameClockMs();
  Frame = 0;
  Direction = 5;
  Price = 0;
  if (CashLabel) CashLabel->SetCaption(std::to_string(Role ? Role->Money : 0));
  if (PriceLabel) PriceLabel->SetCaption(std::string());
  PlaceThumb();
}

void Tux_PetStoreForm::FillList() {
  if (!PetStore) CreateGlobal(ProgramLifetime(), PetStore, "PetStore");
  PetStore->Clear();
  for (uint16_t pet : kShopPets) {
    const TItemRecord& record = ItemRecord(pet);
    const bool known = ItemIndexOf(pet) != 0;
    PetStore->Add(pet, 0, known ? record.Price() : 0, known ? record.MaxDurability() : 0);
  }
  VisibleRows = kRows;
  const int32_t count = PetStore->Count;
  RowCount = count % kColumns != 0 ? count / kColumns + 4 : count / kColumns + 3;
}

void Tux_PetStoreForm::SelectSlot(int32_t index) {
  if (!PetStore || index < 0 || index >= PetStore->Count) return;  // past the last pet: the choice stays
  const TPetStoreEntry entry = PetStore->Entry(index);
  PreviewLook = Tqo_Role::PetIconOfKind(entry.ItemNumber);
  Price = entry.Price;
  if (PriceLabel) PriceLabel->SetCaption(std::to_string(Price));
  Choice = static_cast<uint8_t>(index + 1);
}

void Tux_PetStoreForm::ScrollUp() {
  if (TopRow > 0) --TopRow;
  PlaceThumb();
}

void Tux_PetStoreForm::ScrollDown() {
  if (TopRow < RowCount - VisibleRows) ++TopRow;
  PlaceThumb();
}

void Tux_PetStoreForm::ThumbMoved() {
  if (!Thumb) return;
  const int32_t top = (Thumb->Top - kThumbMin) * (RowCount - VisibleRows) / (kThumbMax - kThumbMin);
  TopRow = top < 0 ? 0 : top;
}

void Tux_PetStoreForm::PlaceThumb() {
  if (!Thumb || RowCount == VisibleRows || RowCount - VisibleRows == 0) return;
  Thumb->SetPosition(kThumbMin + (kThumbMax - kThumbMin) * TopRow / (RowCount - VisibleRows));
}

int32_t Tux_PetStoreForm::PetNumberOfPosition(int32_t position) {
  if (position > 11) return position + 5;
  if (position >= 7) return position + 4;
  if (position >= 5) return position + 1;
  return position;
}

void Tux_PetStoreForm::Buy() {
  if (Choice != 0 && MsgSender) MsgSender->SendPetStoreBuy(1, PetNumberOfPosition(Choice));
  Close();
}

void Tux_PetStoreForm::ClearChoice() {
  PreviewLook = 0;
  Choice = 0;
  if (PriceLabel) PriceLabel->SetCaption(std::string());
}

void Tux_PetStoreForm::Close() { ClosePetWindow(this); }

TPoint Tux_PetStoreForm::PreviewOffset(int32_t look) { return PetLookOffset(kPetStoreFormPreviewOffsets, look, {0, 0}); }

void Tux_PetStoreForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Tux_PetStoreForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  DrawPreview(ctx);
  DrawTexts(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void Tux_PetStoreForm::DrawTexts(const TPaintContext& ctx) {
  PetStoreFormText(ctx, Left + 170, Top + 33, "欲购买Q宝请点选Q宝小图", 264, kPetStoreFormHintColour);
  PetStoreFormText(ctx, Left + 73, Top + 91, "钱财", 48, kTextColour);
  PetStoreFormText(ctx, Left + 216, Top + 91, "两", 24, kTextColour);
  if (Choice == 0) return;
  PetStoreFormText(ctx, Left + 320, Top + 270, "价钱", 48, kTextColour);
  PetStoreFormText(ctx, Left + 464, Top + 270, "两", 24, kTextColour);
}

void Tux_PetStoreForm::DrawPreview(const TPaintContext& ctx) {
  if (PreviewLook <= 0) return;
  StepPetFrame(AnimationTime, Frame, AnimationInterval);
  const TPoint offset = PreviewOffset(PreviewLook);
  DrawPetFigure(ctx, Left + kPreviewX + offset.X, Top + kPreviewY + offset.Y, PreviewLook, Direction, Frame);
}

TPetSlotEntry Tux_PetStoreForm::PetSlotEntry(const Tux_PetItemImage& slot) const {
  if (!PetStore) return {};
  const TPetStoreEntry e = PetStore->Entry((TopRow + slot.Row) * kColumns + slot.Column);
  return {e.ItemNumber, e.Extra, e.RecordByte, e.Price};
}

void Tux_PetStoreForm::PetSlotPressed(Tux_PetItemImage& slot) {
  SelectSlot((TopRow + slot.Row) * kColumns + slot.Column);
}

void OpenPetStore() {
  if (!PetStoreForm) CreateGlobalWindow(PetStoreForm, "PetStoreForm", false);
  PetStoreForm->Show();
}
