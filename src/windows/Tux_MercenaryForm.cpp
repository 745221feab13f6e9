#include "windows/Tux_MercenaryForm.h"

#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"

Tux_MercenaryForm* Tux_MercenaryFormWindow = nullptr;

Tux_MercenaryForm& Tux_MercenaryForm::Open() {
  if (!Tux_MercenaryFormWindow) CreateGlobalWindow(Tux_MercenaryFormWindow, "Tux_MercenaryFormWindow", false);
  return *Tux_MercenaryFormWindow;
}

void Tux_MercenaryForm::SetEntries(std::vector<TMercenaryEntry> entries) {
  for (TMercenaryEntry& e : entries)
    if (e.Name.size() > 10) e.Name.resize(10);
  Entries = std::move(entries);
}

void Tux_MercenaryForm::ShowMode(int32_t mode) {
  Mode = mode;
  ListShown = false;
  SetVisible(true);
}

void Tux_MercenaryForm::ShowList(int32_t mode) {
  Mode = mode;
  ListShown = true;
  SetVisible(true);
}

void InstallMercenaryWindowHooks() {
  FreeGlobal(&MercenaryWindowHooks);
  MercenaryWindowHooks.ShowEntries.Set([](const std::vector<TMercenaryEntry>& entries, bool battle) {
    Tux_MercenaryForm& form = Tux_MercenaryForm::Open();
    form.SetEntries(entries);
    if (battle) form.ShowList(0);
    else form.ShowMode(0);
  });
  MercenaryWindowHooks.ShowOffers.Set([](const std::vector<TMercenaryOffer>& offers) {
    Tux_MercenaryForm& form = Tux_MercenaryForm::Open();
    form.Mode = 1;
    form.Offers = offers;
    form.ShowMode(1);
  });
  MercenaryWindowHooks.OpenList.Set([] {
    Tux_MercenaryForm& form = Tux_MercenaryForm::Open();
    form.Mode = 2;
    if (MenuHandler) MenuHandler->HideLater(&form);
  });
  StageLifetime().Record("MercenaryWindowHooks", &MercenaryWindowHooks,
                         [](void* hooks) { static_cast<TMercenaryWindowHooks*>(hooks)->Clear(); });
}
