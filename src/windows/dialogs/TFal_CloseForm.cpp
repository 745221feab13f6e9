#include "windows/dialogs/TFal_CloseForm.h"

#include "core/GameTickMs.h"
#include "ui/TPaintContext.h"

void TFal_CloseForm::RequestClose() {
  CloseRequestTime = GameClockMs();
  CloseRequested = true;
}

void TFal_CloseForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
  if (!CloseRequested || GameClockMs() - CloseRequestTime <= kCloseDelayMs) return;
  // Once: the event may free the window.
  CloseRequested = false;
  if (OnClose) OnClose();
}
