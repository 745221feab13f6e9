#include "games/windows/TableGameWindows.h"

#include "core/Lifetime.h"
#include "scene/NpcServiceHooks.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/TFal_SelBallForm.h"

TDru_Casino* Dru_Casino = nullptr;
TN_SelectNumForm* SelectNumForm = nullptr;
TN_Num_Gift_Form* Num_Gift_Form = nullptr;
TFal_SharkMenu* SharkMenu = nullptr;
TFal_SharkRaceMenu* SharkRaceMenu = nullptr;
TFal_SmallMenu* SmallMenu = nullptr;

bool SharkRaceWindowsVisible() { return (SharkRaceMenu && SharkRaceMenu->Visible) || (SmallMenu && SmallMenu->Visible); }

namespace {

void ShowModally(TServiceWindow& window) {
  window.ShowWith("ShowModal");
  if (!MenuHandler) return;
  MenuHandler->SetFocus(&window);
  MenuHandler->SetModal(true, &window);
}

}  // namespace

TN_SelectNumForm& TN_SelectNumForm::OpenInstance() {
  if (!SelectNumForm) CreateGlobalWindow(SelectNumForm, "SelectNumForm", false);
  return *SelectNumForm;
}

void TN_SelectNumForm::ShowModal() { ShowModally(*this); }

TN_Num_Gift_Form& TN_Num_Gift_Form::OpenInstance() {
  if (!Num_Gift_Form) CreateGlobalWindow(Num_Gift_Form, "Num_Gift_Form", false);
  return *Num_Gift_Form;
}

void TN_Num_Gift_Form::ShowModal() { ShowModally(*this); }

void InstallTableGameWindowHooks() {
  FreeGlobal(&TableGameWindowHooks);
  TTableGameWindowHooks& h = TableGameWindowHooks;
  h.CasinoOpen.Set([] { return Dru_Casino != nullptr; });
  h.ShowSelectNumber.Set([] { TN_SelectNumForm::OpenInstance().ShowModal(); });
  h.ShowNumberGift.Set([] { TN_Num_Gift_Form::OpenInstance().ShowModal(); });
  h.ShowSharkMenu.Set([] {
    if (!SharkMenu) CreateGlobalWindow(SharkMenu, "SharkMenu", false);
    SharkMenu->ShowWith("Show");
  });
  h.ShowSharkRace.Set([] {
    if (!SharkRaceMenu) CreateGlobalWindow(SharkRaceMenu, "SharkRaceMenu", false);
    SharkRaceMenu->Show("");
  });
  h.ShowBallChoice.Set([] { TFal_SelBallForm::Open(); });
  StageLifetime().Record("TableGameWindowHooks", &TableGameWindowHooks,
                         [](void* hooks) { static_cast<TTableGameWindowHooks*>(hooks)->Clear(); });
}
