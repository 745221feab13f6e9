#include "windows/Tqo_MonthCardForm3.h"

#include "shell/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"

Tqo_MonthCardForm3* MonthCardForm3 = nullptr;

void Tqo_MonthCardForm3::Reset() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void Tqo_MonthCardForm3::Close() {
  if (MonthCardForm3 == this) FreeGlobal(&MonthCardForm3);
}

void ShowRealNameRegistration() {
  if (!MonthCardForm3) CreateGlobalWindow(MonthCardForm3, "MonthCardForm3", false);
  MonthCardForm3->Reset();
}
