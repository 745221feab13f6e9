#include "windows/trade/TN_StallInOutItemForm.h"

#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "windows/trade/TInputPriceForm.h"
#include "windows/trade/TSetItemPriceForm.h"
#include "windows/trade/TStallTradeForm.h"

TN_StallInOutItemForm* StallInOutItemForm = nullptr;

TN_StallInOutItemForm::TN_StallInOutItemForm() : TStallInOutItemForm(kFirstStallEdition) {}

TN_StallInOutItemForm& TN_StallInOutItemForm::OpenInstance() {
  if (!StallInOutItemForm) CreateGlobalWindow(StallInOutItemForm, "StallInOutItemForm", false);
  return *StallInOutItemForm;
}

void TN_StallInOutItemForm::CloseInstance() {
  if (!StallInOutItemForm) return;
  WithdrawWindow(StallInOutItemForm);
  FreeGlobalLater(StallInOutItemForm);
}

void CloseFirstEditionStallWindows() {
  TN_StallInOutItemForm::CloseInstance();
  TN_SetItemPriceForm::CloseInstance();
  TN_InputPriceForm::CloseInstance();
  TN_StallTradeForm::CloseInstance();
}
