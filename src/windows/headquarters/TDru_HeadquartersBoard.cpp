#include "windows/headquarters/TDru_HeadquartersBoard.h"

#include "media/Tqo_CachePicDB.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"

namespace headquarters_board {

using BoardW = TDru_HeadquartersBoard;

const TChildDecl kBoardChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {555, 27, 16, 16},
     .Slot = ChildSlot<&BoardW::CloseBox>, .Event = Call<&BoardW::CloseWindow>},
    // The thumb only shows the board's frame: no event is bound to it.
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr005"}, .Bounds = {520, 100, 10, 10},
     .Slot = ChildSlot<&BoardW::Thumb>, .ThumbMin = 100, .ThumbMax = 305, .Vertical = true},
};

}  // namespace headquarters_board

TDru_HeadquartersBoard::TDru_HeadquartersBoard() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("alf001");
  BuildChildren(this, headquarters_board::kBoardChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
}

void TDru_HeadquartersBoard::CloseWindow() {}

void TDru_HeadquartersBoard::ShowModal() {
  if (!MenuHandler) {
    SetVisible(true);
    return;
  }
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

TDrawnText TDru_HeadquartersBoard::TextAt(int32_t x, int32_t y, const std::string& text, uint16_t colour) const {
  return {Left + x, Top + y, text, colour, 0, kLineHeight, kTextWidth};
}

void TDru_HeadquartersBoard::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void TDru_HeadquartersBoard::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  DrawTexts(ctx.Target, FrameTexts());
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
