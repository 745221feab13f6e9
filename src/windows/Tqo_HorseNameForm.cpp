#include "windows/Tqo_HorseNameForm.h"

#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "world/HorseNameWindowHooks.h"

Tqo_HorseNameForm* HorseNameForm = nullptr;

Tqo_HorseNameForm& Tqo_HorseNameForm::Open() {
  if (!HorseNameForm) CreateGlobalWindow(HorseNameForm, "HorseNameForm", false);
  return *HorseNameForm;
}

void InstallHorseNameWindowHooks() {
  HorseNameWindowHooks.Open.Set([] { Tqo_HorseNameForm::Open().Show(); });
  StageLifetime().Record("horse name window hooks", nullptr, [](void*) { HorseNameWindowHooks.Open.Clear(); });
}
