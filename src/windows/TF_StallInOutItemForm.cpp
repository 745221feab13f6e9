#include "windows/TF_StallInOutItemForm.h"

#include "core/Lifetime.h"
#include "world/PortableStall.h"
#include "world/Tqo_Role.h"

TF_StallInOutItemForm* F_StallInOutItemForm = nullptr;

void TF_StallInOutItemForm::RefreshEntry(const TStallEntry& entry, uint8_t mode) {
  ++Refreshes;
  LastItemId = entry.StallItemId;
  LastMode = mode;
}

void InstallStallWindowHooks() {
  StallWindowHooks.InOutShown.Set([] { return F_StallInOutItemForm && F_StallInOutItemForm->Shown; });
  StallWindowHooks.RefreshEntry.Set([](const TStallEntry& entry, uint8_t mode) {
    if (F_StallInOutItemForm) F_StallInOutItemForm->RefreshEntry(entry, mode);
  });
  StageLifetime().Record("stall window hooks", nullptr, [](void*) {
    StallWindowHooks.InOutShown.Clear();
    StallWindowHooks.RefreshEntry.Clear();
  });
}
