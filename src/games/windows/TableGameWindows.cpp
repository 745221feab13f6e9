#include "games/windows/TableGameWindows.h"

#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"

TDru_Casino* Dru_Casino = nullptr;
TN_SelectNumForm* SelectNumForm = nullptr;
TN_Num_Gift_Form* Num_Gift_Form = nullptr;
TFal_SharkMenu* SharkMenu = nullptr;
TFal_SharkRaceMenu* SharkRaceMenu = nullptr;
TFal_SmallMenu* SmallMenu = nullptr;

bool SharkRaceWindowsVisible() { return (SharkRaceMenu && SharkRaceMenu->Visible) || (SmallMenu && SmallMenu->Visible); }
TFal_SelBallForm* SelBallForm = nullptr;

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
