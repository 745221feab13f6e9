#include "windows/TRov_Laba.h"

#include "media/Tqo_CachePicDB.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/Trov_OkCancelForm.h"

TRov_Laba* Rov_Laba = nullptr;

TRov_Laba::TRov_Laba() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorderWidth);
  BackgroundPicture = UiPicture("LabaForm");
}

void TRov_Laba::Show() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TRov_Laba::AskDouble() {
  if (SideChoice == 0) return Notice("请压选大或小");
  if (SideChoice != 1 && SideChoice != 2) return;
  if (OpenModeConfirmation(Trov_OkCancelForm::kDoubleMode, SideChoice)) Active = 0;
}

void TRov_Laba::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(BackgroundPicture, ctx.Target, Left, Top, 1);
}

void TRov_Laba::Paint(const TPaintContext& ctx) {
  if (!Visible || Active == 0) return;
  Draw(ctx);
  Show();
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
