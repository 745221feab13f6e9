#include "games/windows/TableGameWindows.h"

#include "core/Lifetime.h"
#include "scene/NpcServiceHooks.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/StageFeatureRecords.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/TFal_SelBallForm.h"

TDru_Casino* Dru_Casino = nullptr;
TN_SelectNumForm* SelectNumForm = nullptr;
TN_Num_Gift_Form* Num_Gift_Form = nullptr;
TN_LotteryAnim* LotteryAnim = nullptr;
TN_DataForm* DataForm = nullptr;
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

void TN_SelectNumForm::CloseForDraw() {
  // Only an effect that runs is ended: a queued one waits its turn.
  if (SceneCtrl && SceneCtrl->EffectRunning) SceneCtrl->PopEffect();
  if (MenuHandler) MenuHandler->SetModal(false, this);
  SetVisible(false);
  Record("CloseForDraw");
}

void TN_Num_Gift_Form::CloseInstance() {
  if (Num_Gift_Form) FreeGlobal(&Num_Gift_Form);
}

uint16_t TN_Num_Gift_Form::CurrentDraw() { return StageFeatureRecords.LottoDraw; }

TN_LotteryAnim& TN_LotteryAnim::Open() {
  if (!LotteryAnim) CreateGlobalWindow(LotteryAnim, "LotteryAnim", false);
  LotteryAnim->Record("Open");
  return *LotteryAnim;
}

void TN_LotteryAnim::StartDraw(int32_t issue, const std::string& sevenNumbers) {
  std::vector<int32_t> values{issue};
  for (char n : sevenNumbers) values.push_back(static_cast<uint8_t>(n));
  Record("StartDraw", values);
}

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
