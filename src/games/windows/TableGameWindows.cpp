#include "games/windows/TableGameWindows.h"

#include "core/Lifetime.h"
#include "scene/NpcServiceHooks.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/StageFeatureRecords.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/events/TFal_SelBallForm.h"
#include "windows/commands/Tqo_CommandForm.h"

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

void TDru_Casino::Init(int32_t gameKind) {
  GameKind = gameKind;
  RequestAllowed = 1;
  FreeSeat = 1;
  ShowWith("Init", {gameKind});
  if (MenuHandler) MenuHandler->SetFocus(this);
}

void TDru_Casino::Take(const char* operation, const std::string& data) {
  Record(operation, {static_cast<int32_t>(data.size())});
  LastData = data;
}

int32_t TDru_Casino::MiniGameOfKind(int32_t kind) {
  switch (kind) {
    case 1: return 36;
    case 2: return 37;
    case 3: return 38;
    case 4: return 39;
    case 5: return 55;
    case 6: return 56;
    default: return 0;
  }
}

void TDru_Casino::HandleMessage39(const std::string& data) {
  Take("HandleMessage39", data);
  if (data.size() < 2 || !SceneCtrl) return;
  const int32_t kind = static_cast<uint8_t>(data[0]);
  const uint8_t table = static_cast<uint8_t>(data[1]);
  const int32_t game = MiniGameOfKind(kind);
  if (game == 0) return;
  // A list entry: table, state, time, the stake (kinds 5 and 6: currency and
  // level; 1, 2 and 4: currency and a 32-bit amount; none for kind 3), the
  // note's length and bytes, the seat ids (2 or 4 by kind).
  const size_t stake = kind == 5 || kind == 6 ? 2 : kind == 3 ? 0 : 5;
  const size_t seats = kind == 1 || kind == 2 || kind == 4 ? 2 : 4;
  const std::string& t = Tables;
  for (size_t at = 0; at + 3 + stake + 1 <= t.size();) {
    const size_t noteAt = at + 3 + stake;
    const size_t note = static_cast<uint8_t>(t[noteAt]);
    const size_t idsAt = noteAt + 1 + note;
    if (idsAt + 4 * seats > t.size()) return;
    if (static_cast<uint8_t>(t[at]) == table) {
      SceneCtrl->TableNumber = table;
      SceneCtrl->TableMoveTime = static_cast<uint8_t>(t[at + 2]);
      SceneCtrl->TableStakeKind = stake ? static_cast<uint8_t>(t[at + 3]) : 0;
      SceneCtrl->TablePlayerIds.clear();
      for (size_t i = 0; i < seats; ++i) {
        uint32_t id = 0;
        for (size_t b = 0; b < 4; ++b) id |= uint32_t{static_cast<uint8_t>(t[idsAt + 4 * i + b])} << (8 * b);
        SceneCtrl->TablePlayerIds.push_back(static_cast<int32_t>(id));
      }
      SceneCtrl->StartMiniGame(game);
      FreeGlobalLater(Dru_Casino);
      return;
    }
    at = idsAt + 4 * seats;
  }
}

TDru_Casino& OpenCasino() {
  if (Dru_Casino) return *Dru_Casino;
  CreateGlobalWindow(Dru_Casino, "Dru_Casino", false);
  int32_t kind = 0;
  if (CommandForm) {
    kind = CommandForm->PendingChoice;
    CommandForm->PendingChoice = 0;
  }
  Dru_Casino->Init(kind);
  return *Dru_Casino;
}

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
