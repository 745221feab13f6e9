#include "windows/Tux_MercenaryForm.h"

#include "ui/StageWindows.h"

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
