#include "windows/Trov_NewHoly.h"

#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"

Trov_NewHoly* rov_NewHoly = nullptr;

void Trov_NewHoly::Show() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void Trov_NewHoly::Close() {
  WithdrawWindow(this);
  if (rov_NewHoly == this) FreeGlobalLater(rov_NewHoly);
}

void OpenHolyBeastWindow() {
  if (!rov_NewHoly) CreateGlobalWindow(rov_NewHoly, "rov_NewHoly", true);
  rov_NewHoly->Show();
}
