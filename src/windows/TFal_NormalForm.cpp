#include "windows/TFal_NormalForm.h"

#include "core/Lifetime.h"
#include "ui/StageWindows.h"

TFal_NormalForm* Fal_NormalForm = nullptr;

void TFal_NormalForm::CloseInstance() { FreeGlobal(&Fal_NormalForm); }

TFal_NormalForm* TFal_NormalForm::ShowNew(int32_t kind, int32_t value) {
  CreateGlobalWindow(Fal_NormalForm, "Fal_NormalForm", true, kind);
  Fal_NormalForm->Value = value;
  return Fal_NormalForm;
}
