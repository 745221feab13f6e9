#include "windows/trade/TF_StallInOutItemForm.h"

#include "core/Lifetime.h"
#include "ui/StageWindows.h"

TF_StallInOutItemForm* F_StallInOutItemForm = nullptr;

TF_StallInOutItemForm::TF_StallInOutItemForm() : TStallInOutItemForm(kSecondStallEdition) {}

TF_StallInOutItemForm& TF_StallInOutItemForm::OpenInstance() {
  if (!F_StallInOutItemForm) CreateGlobalWindow(F_StallInOutItemForm, "F_StallInOutItemForm", false);
  return *F_StallInOutItemForm;
}

void TF_StallInOutItemForm::CloseInstance() {
  if (!F_StallInOutItemForm) return;
  WithdrawWindow(F_StallInOutItemForm);
  FreeGlobalLater(F_StallInOutItemForm);
}
