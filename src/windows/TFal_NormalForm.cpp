#include "windows/TFal_NormalForm.h"

#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "world/NormalFormHooks.h"

TFal_NormalForm* Fal_NormalForm = nullptr;

void TFal_NormalForm::CloseInstance() { FreeGlobal(&Fal_NormalForm); }

TFal_NormalForm* TFal_NormalForm::ShowNew(int32_t kind, int32_t value) {
  CreateGlobalWindow(Fal_NormalForm, "Fal_NormalForm", true, kind);
  Fal_NormalForm->Value = value;
  return Fal_NormalForm;
}

void InstallNormalFormHooks() {
  NormalFormHooks.Close.Set([] { TFal_NormalForm::CloseInstance(); });
  NormalFormHooks.ShowNew.Set([](int32_t kind, int32_t value) { TFal_NormalForm::ShowNew(kind, value); });
  StageLifetime().Record("multi-purpose window hooks", nullptr, [](void*) {
    NormalFormHooks.Close.Clear();
    NormalFormHooks.ShowNew.Clear();
  });
}
