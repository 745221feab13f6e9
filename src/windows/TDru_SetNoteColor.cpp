#include "windows/TDru_SetNoteColor.h"

#include "media/Tqo_Chinese.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

TDru_SetNoteColor* Dru_SetNoteColor = nullptr;

namespace {

constexpr uint16_t kBoxColour = 0x2945;
constexpr uint16_t kEdgeColour = 0xC618;
constexpr uint16_t kSetNoteColorTitleColour = 0xFFE0;
constexpr uint16_t kCloseColour = 0xF800;

const TChildDecl kSetNoteColorChildren[] = {
    {.Kind = TChildKind::CloseButton, .Bounds = {176, 4, 0, 0}, .Slot = ChildSlot<&TDru_SetNoteColor::CloseButton>},
};

}  // namespace

TDru_SetNoteColor::TDru_SetNoteColor() {
  SetBounds(300, 250, 200, 80);
  BuildChildren(this, kSetNoteColorChildren);
}

void TDru_SetNoteColor::Open() {
  if (!MenuHandler) return;
  MenuHandler->AddWindow(this);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TDru_SetNoteColor::Draw(const TPaintContext& ctx) {
  FillSurfaceRect(ctx.Target, Left, Top, Width, Height, kEdgeColour);
  FillSurfaceRect(ctx.Target, Left + 1, Top + 1, Width - 2, Height - 2, kBoxColour);
  if (CloseButton) {
    const TPoint at = CloseButton->ScreenPos();
    FillSurfaceRect(ctx.Target, at.X, at.Y, CloseButton->Width, CloseButton->Height, kCloseColour);
  }
  if (ChineseText) ChineseText->DrawText(Left + 12, Top + 30, 1, ctx.Target, "设定字型颜色", 15, Width, 0, kSetNoteColorTitleColour, 0);
}
