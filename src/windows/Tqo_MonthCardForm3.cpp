#include "windows/Tqo_MonthCardForm3.h"

#include "ui/Tqo_MenuHandler.h"

Tqo_MonthCardForm3* MonthCardForm3 = nullptr;

void Tqo_MonthCardForm3::Reset() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void Tqo_MonthCardForm3::Close() {
  if (MenuHandler) MenuHandler->RemoveWindow(this);
  if (MonthCardForm3 == this) MonthCardForm3 = nullptr;
  delete this;
}

void ShowRealNameRegistration() {
  if (!MonthCardForm3) {
    MonthCardForm3 = new Tqo_MonthCardForm3();
    if (MenuHandler) MenuHandler->AddWindow(MonthCardForm3);
  }
  MonthCardForm3->Reset();
}
