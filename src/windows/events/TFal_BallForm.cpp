#include "windows/events/TFal_BallForm.h"

#include <algorithm>
#include <string>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "scene/TN_WeatherManager.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/events/TFal_SelBallForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

TFal_BallForm* Fal_BallForm = nullptr;

namespace ball_form {

constexpr int32_t kEffectsSwitch = 12;
constexpr int32_t kBallX = 223, kBallY = 50, kAnimalX = 331, kAnimalY = 115;
constexpr int32_t kBurstX = 325, kBurstY = 287;
constexpr uint8_t kBurstBlock = 1;
constexpr uint8_t kPrizeBit = 0x01;

}  // namespace ball_form

TFal_BallForm::TFal_BallForm() {
  SetBounds(0, 0, kWidth, kHeight);
  band_ = UiPicture("Band");
  turning_ = UiPicture("Ball_Luc");
  revealed_ = UiPicture("Ball_Bac");
}

bool TFal_BallForm::EffectsOn() { return !GameSet || GameSet->Option(ball_form::kEffectsSwitch) != 0; }

void TFal_BallForm::ShowDraw(int32_t animal) {
  if (animal < 1 || animal > TFal_SelBallForm::kAnimals) {
    WriteErrorLog("zodiac draw: animal " + std::to_string(animal) + " ignored");
    return;
  }
  if (!Fal_BallForm) CreateGlobalWindow(Fal_BallForm, "Fal_BallForm", false);
  Fal_BallForm->StartDraw(animal);
}

void TFal_BallForm::StartDraw(int32_t animal) {
  if (animal < 1 || animal > TFal_SelBallForm::kAnimals) return;
  if (!ConfettiManager) {
    CreateGlobal(StageLifetime(), ConfettiManager, "ConfettiManager");
    ConfettiManager->Start(kConfettiKind, kConfettiIntensity);
  }
  AnimalPicture = -1;
  RevealTime = 0;
  BallPicture = turning_;
  // 0 means "not turning": a clock of 0 still starts the turn.
  TurnStart = std::max<uint32_t>(GameClockMs(), 1);
  Animal = animal;
  if (MenuHandler) MenuHandler->ShowLater(this);
  else SetVisible(true);
}

void TFal_BallForm::Reveal() {
  BallPicture = revealed_;
  AnimalPicture = UiPicture("Year_" + std::to_string(Animal));
  RevealTime = std::max<uint32_t>(GameClockMs(), 1);
  if (EffectsOn()) {
    if (ConfettiManager) ConfettiManager->Burst(ball_form::kBurstBlock, ball_form::kBurstX, ball_form::kBurstY);
  } else {
    Notice("元宵生肖猜猜乐:【" + TFal_SelBallForm::AnimalName(Animal) + "】！");
  }
  Tqo_Man* own = OwnMan();
  if (own && (own->PrizeFlags & ball_form::kPrizeBit) != 0) {
    Notice("恭喜获得" + ItemNameOf(kPrizeItem));
    own->PrizeFlags = static_cast<uint8_t>(own->PrizeFlags & ~ball_form::kPrizeBit);
  }
}

void TFal_BallForm::Finish() {
  FreeGlobal(&ConfettiManager);
  if (Fal_BallForm != this) return;
  if (MenuHandler) {
    // Only a modal state the band holds ends: a question another window
    // asks meanwhile stays modal.
    if (MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
    MenuHandler->HideLater(this);
  } else {
    SetVisible(false);
  }
}

void TFal_BallForm::Paint(const TPaintContext& ctx) {
  using namespace ball_form;
  if (!Visible) return;
  if (EffectsOn()) {
    const TPoint at = ScreenPos();
    if (CachePicDB) {
      if (band_ >= 0) CachePicDB->DrawPicture(band_, ctx.Target, at.X, at.Y, 1);
      if (BallPicture >= 0) CachePicDB->DrawPicture(BallPicture, ctx.Target, at.X + kBallX, at.Y + kBallY, 1);
      if (AnimalPicture >= 0) CachePicDB->DrawPicture(AnimalPicture, ctx.Target, at.X + kAnimalX, at.Y + kAnimalY, 1);
    }
  } else {
    FreeGlobal(&ConfettiManager);
  }
  const uint32_t now = GameClockMs();
  if (TurnStart != 0 && now - TurnStart > kTurnMs) {
    TurnStart = 0;
    Reveal();
  }
  if (RevealTime != 0 && now - RevealTime > kShowMs) {
    RevealTime = 0;
    Finish();
  }
}
