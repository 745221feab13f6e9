#include "windows/chat/TDru_SelectColor.h"

#include <string>

#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/chat/TDru_SetNoteColor.h"

TDru_SelectColor* Dru_SelectColor = nullptr;

namespace select_color {

using W = TDru_SelectColor;

constexpr int32_t kPaletteLeft = 75, kPaletteTop = 71, kPaletteRight = 277, kPaletteBottom = 230;
constexpr int32_t kSwatchColumns = 5, kSwatchRows = 6, kSwatchLeft = 310, kSwatchTop = 70, kSwatchStep = 40,
                  kSwatchSize = 33;
constexpr int32_t kPreviewLeft = 72, kPreviewTop = 255, kPreviewRight = 150, kPreviewBottom = 309;
constexpr int32_t kCaptionLeft = 165;
constexpr int32_t kTextSize = 15;
constexpr int32_t kRedLimit = 32, kGreenLimit = 64, kBlueLimit = 32;

// The green and blue captions are BIG5 bytes in every setting ("綠0-63",
// "藍0-31"), drawn as stored.
const char kGreenCaption[] = "\xBA\xF1" "0-63";
const char kBlueCaption[] = "\xC2\xC5" "0-31";

const TTextStyle kPartStyle = {.Caret = "crt005", .MaxBytes = 2, .TextColour = 0x001F, .DigitsOnly = true};

const TChildDecl kSelectColorChildren[] = {
    {.Kind = TChildKind::Editor, .Bounds = {225, 251, 65, 18}, .Slot = ChildSlot<&W::RedEditor>, .Style = &kPartStyle},
    {.Kind = TChildKind::Editor, .Bounds = {225, 275, 65, 18}, .Slot = ChildSlot<&W::GreenEditor>, .Style = &kPartStyle},
    {.Kind = TChildKind::Editor, .Bounds = {225, 300, 65, 18}, .Slot = ChildSlot<&W::BlueEditor>, .Style = &kPartStyle},
    {.Kind = TChildKind::Button, .Picture = {"clr002"}, .Bounds = {132, 332, 97, 30}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"clr003"}, .Bounds = {347, 332, 97, 30}, .Slot = ChildSlot<&W::CancelButton>,
     .Event = Call<&W::Close>},
};

// An editor's part: its number, 0 when it is empty (the editors take
// digits only, so nothing else reaches here; a text that is no number
// reads 0 as well).
int32_t PartOf(const Tqo_Editor* editor) { return editor ? StrToIntOrZero(editor->Text) : 0; }

// The check of one editor: true when its text asks for the parts to be
// read back.
bool EditorChanged(Tqo_Editor* editor, int32_t stored, int32_t limit) {
  if (!editor) return false;
  if (PartOf(editor) >= limit) {
    editor->Clear();
    return false;
  }
  return editor->Text != std::to_string(stored);
}

}  // namespace select_color

TDru_SelectColor::TDru_SelectColor() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("clr001");
  BuildChildren(this, select_color::kSelectColorChildren);
}

void TDru_SelectColor::Open(int32_t channel) {
  Channel = channel;
  Colour = ChannelColour(channel);
  ShowComponents();
  if (!MenuHandler) {
    SetVisible(true);
    return;
  }
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TDru_SelectColor::ShowComponents() {
  Red = Colour >> 11;
  Green = (Colour >> 5) & 63;
  Blue = Colour & 31;
  if (RedEditor) RedEditor->SetText(std::to_string(Red));
  if (GreenEditor) GreenEditor->SetText(std::to_string(Green));
  if (BlueEditor) BlueEditor->SetText(std::to_string(Blue));
}

void TDru_SelectColor::ReadComponents() {
  using namespace select_color;
  Red = PartOf(RedEditor);
  Green = PartOf(GreenEditor);
  Blue = PartOf(BlueEditor);
  // The check empties a part past its range before it is read; held to the
  // range all the same, so no part spills into its neighbour's bits.
  Colour = static_cast<uint16_t>((Red & 31) * 2048 + (Green & 63) * 32 + (Blue & 31));
}

void TDru_SelectColor::Confirm() {
  if (GameSet && Channel >= 0 && Channel < TDru_SetNoteColor::kChannels)
    GameSet->ChatColours[static_cast<size_t>(Channel)] = Colour;
  Close();
}

void TDru_SelectColor::Close() {
  WithdrawWindow(this);
  if (Dru_SelectColor == this) FreeGlobalLater(Dru_SelectColor);
  if (MenuHandler && Dru_SetNoteColor) MenuHandler->SetModal(true, Dru_SetNoteColor);
}

bool TDru_SelectColor::OnPalette(int32_t x, int32_t y) {
  using namespace select_color;
  if (x >= kPaletteLeft && x <= kPaletteRight && y >= kPaletteTop && y <= kPaletteBottom) return true;
  for (int32_t r = 0; r < kSwatchRows; ++r) {
    for (int32_t c = 0; c < kSwatchColumns; ++c) {
      const int32_t left = kSwatchLeft + kSwatchStep * c, top = kSwatchTop + kSwatchStep * r;
      if (x >= left && x < left + kSwatchSize && y >= top && y < top + kSwatchSize) return true;
    }
  }
  return false;
}

uint16_t TDru_SelectColor::To555(uint16_t colour) {
  return static_cast<uint16_t>(((colour >> 11) << 10) | (((colour >> 6) & 31) << 5) | (colour & 31));
}

void TDru_SelectColor::CheckEditors() {
  using namespace select_color;
  // Each in turn: a part read back is compared with the editors that follow.
  if (EditorChanged(RedEditor, Red, kRedLimit)) ReadComponents();
  if (EditorChanged(GreenEditor, Green, kGreenLimit)) ReadComponents();
  if (EditorChanged(BlueEditor, Blue, kBlueLimit)) ReadComponents();
}

void TDru_SelectColor::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (!OnPalette(x - Left, y - Top)) return;
  Colour = CachePicDB ? CachePicDB->PixelAt(PictureId, x - Left, y - Top) : 0;
  ShowComponents();
}

void TDru_SelectColor::Draw(const TPaintContext& ctx) {
  using namespace select_color;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (ChineseText) {
    if (Channel >= 0 && Channel < TDru_SetNoteColor::kChannels)
      ChineseText->DrawTextLarge(Left + 135, Top + 30, 1, ctx.Target, TDru_SetNoteColor::kChannelNames[Channel], kTextSize, 150,
                                 0, 0x0841, 0);
    ChineseText->DrawText(Left + select_color::kCaptionLeft, Top + 251, 1, ctx.Target, "红0-31", kTextSize, 72, 0, 0xF800, 0);
    ChineseText->DrawText(Left + select_color::kCaptionLeft, Top + 275, 1, ctx.Target, kGreenCaption, kTextSize, 72, 0, 0x0540, 0);
    ChineseText->DrawText(Left + select_color::kCaptionLeft, Top + 300, 1, ctx.Target, kBlueCaption, kTextSize, 72, 0, 0x001F, 0);
  }
  const uint16_t fill = Rgb555Display ? To555(Colour) : Colour;
  FillSurfaceRect(ctx.Target, Left + kPreviewLeft, Top + kPreviewTop, kPreviewRight - kPreviewLeft,
                  kPreviewBottom - kPreviewTop, fill);
}

void TDru_SelectColor::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  CheckEditors();
  PaintWindow(ctx);
}
