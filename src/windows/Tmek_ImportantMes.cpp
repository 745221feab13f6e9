#include "windows/Tmek_ImportantMes.h"

#include "core/Lifetime.h"
#include "scene/ImportantNewsHooks.h"
#include "ui/Tqo_MenuHandler.h"

Tmek_ImportantMes* mek_ImportantMes = nullptr;

void InstallImportantNewsHooks() {
  ImportantNewsHooks.ShowLater.Set([](bool show) {
    if (!MenuHandler || !mek_ImportantMes) return;
    if (show)
      MenuHandler->ShowLater(mek_ImportantMes);
    else
      MenuHandler->HideLater(mek_ImportantMes);
  });
  StageLifetime().Record("important news hooks", nullptr, [](void*) { ImportantNewsHooks.ShowLater.Clear(); });
}
