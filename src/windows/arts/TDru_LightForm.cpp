#include "windows/arts/TDru_LightForm.h"

#include <algorithm>
#include <span>

#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/TsoundForm.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/arts/TDru_BuildLight.h"
#include "windows/arts/TDru_WugonPop.h"
#include "windows/arts/TROV_EditLight.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/arts/LightSounds.h"
#include "world/role/Tqo_Role.h"

TDru_LightForm* Dru_LightForm = nullptr;

namespace light_form {

using L = TDru_LightForm;
using B = TDru_BuildLight;

constexpr int32_t kLightFormCallOff = 10;  // the creation's call-off request
constexpr int32_t kSoundPopMode = 2;
constexpr int32_t kPageUpTop = -147, kPageDownTop = -72;  // above the strip, beside the thumbnails
constexpr uint16_t kCaptionColour = 31, kChoiceColour = 0xFFE0;
constexpr int32_t kTextLine = 16, kTextWrap = 200;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"yes001"}, .Bounds = {302, 66, 48, 20}, .Slot = ChildSlot<&L::OkButton>,
     .Event = Call<&L::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"yes002"}, .Bounds = {450, 66, 48, 20}, .Slot = ChildSlot<&L::CancelButton>,
     .Event = Call<&L::Cancel>},
    {.Kind = TChildKind::Button, .Picture = {"ivt005"}, .Bounds = {332, 18, 17, 20}, .Slot = ChildSlot<&L::ListButton>,
     .Event = Call<&L::ShowSoundList>},
    {.Kind = TChildKind::Button, .Picture = {"cwugon18", "cwugon17"}, .Bounds = {435, 16, 90, 25},
     .Slot = ChildSlot<&L::PlayButton>, .Event = Call<&L::PlaySound>},
    {.Kind = TChildKind::Button, .Picture = {"cwugon14", "cwugon13"}, .Bounds = {575, 16, 90, 25},
     .Slot = ChildSlot<&L::PreviewButton>, .Event = Call<&L::Preview>},
    {.Kind = TChildKind::Button, .Picture = {"cwugon8"}, .Bounds = {744, 0, 21, 31}, .Slot = ChildSlot<&L::PageUpButton>,
     .Event = Call<&L::PageUp>},
    {.Kind = TChildKind::Button, .Picture = {"cwugon9"}, .Bounds = {744, 0, 21, 31}, .Slot = ChildSlot<&L::PageDownButton>,
     .Event = Call<&L::PageDown>},
};

// The four stage lights in order.
std::span<const int32_t, 4> StageLightsOf(const TDru_BuildLight& b) {
  return std::span<const int32_t, 4>{b.StageLights.data() + 1, 4};
}

}  // namespace light_form

TDru_LightForm::TDru_LightForm() {
  using namespace light_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SavedSceneMode = SceneCtrl ? SceneCtrl->SceneMode : 0;
  SoundBoxPicture = UiPicture("cwugon26");
  ThumbnailFramePicture = UiPicture("cwugon28");
  BuildChildren(this, kChildren);
  // The page buttons lie above the strip, where no setter reaches.
  if (PageUpButton) PageUpButton->Top = kPageUpTop;
  if (PageDownButton) PageDownButton->Top = kPageDownTop;
  SoundPop = std::make_unique<TDru_WugonPop>(kSoundPopMode);
}

TDru_LightForm::~TDru_LightForm() {
  if (MenuHandler) MenuHandler->RemoveWindow(SoundPop.get());
  SoundPop.reset();
}

// --- Sounds -----------------------------------------------------------------------------

void TDru_LightForm::FillSoundList() {
  const int32_t wanted = std::clamp(Dru_BuildLight ? Dru_BuildLight->Sounds : 0, 0, kLightSoundCount);
  // Each draw takes one of the numbers not taken yet, so any random source
  // (even a constant one) ends after `wanted` draws.
  std::vector<int32_t> left;
  for (int32_t n = 1; n <= kLightSoundCount; ++n) left.push_back(n);
  SoundNumbers.clear();
  for (int32_t i = 0; i < wanted; ++i) {
    const int32_t last = static_cast<int32_t>(left.size()) - 1;
    const int32_t at = std::clamp(ProgramRandom(last + 1), 0, last);
    SoundNumbers.push_back(std::to_string(left[static_cast<size_t>(at)]));
    left.erase(left.begin() + at);
  }
  std::sort(SoundNumbers.begin(), SoundNumbers.end());
  SoundPop->Rows.clear();
  for (size_t i = 0; i < SoundNumbers.size(); ++i)
    SoundPop->Rows.push_back(std::to_string(i + 1) + "." + LightSoundName(std::stoi(SoundNumbers[i])));
  SoundPop->SetItemCount(static_cast<int32_t>(SoundPop->Rows.size()));
  if (MenuHandler) MenuHandler->SetFocus(this);
}

void TDru_LightForm::ChooseSound(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(SoundNumbers.size()) || row >= static_cast<int32_t>(SoundPop->Rows.size()))
    return;
  SoundText = SoundPop->Rows[static_cast<size_t>(row)];
  SoundNumber = static_cast<uint16_t>(std::stoi(SoundNumbers[static_cast<size_t>(row)]));
  SoundFile = LightSoundFile(SoundNumber);
}

void TDru_LightForm::ShowSoundList() { SoundPop->ShowAt(Left + 164, Top + 37); }

void TDru_LightForm::PlaySound() {
  if (SoundNumber != 0) PlaySoundEffect(SoundFile, true);
}

// --- Pages ------------------------------------------------------------------------------

void TDru_LightForm::PageUp() {
  if (Dru_BuildLight) Dru_BuildLight->PageUp();
}

void TDru_LightForm::PageDown() {
  if (Dru_BuildLight) Dru_BuildLight->PageDown();
}

// --- Confirmation, preview and the end --------------------------------------------------

bool TDru_LightForm::StagesFilled() const {
  if (!Dru_BuildLight) return false;
  const auto& lights = Dru_BuildLight->StageLights;
  return std::all_of(lights.begin() + 1, lights.end(), [](int32_t light) { return light != 0; });
}

void TDru_LightForm::Confirm() {
  if (!StagesFilled()) {
    Notice("请挑选武功光影");
    return;
  }
  if (SoundNumber == 0 || !OKCancelForm) return;
  OKCancelForm->AskYesNo(0, "确定要完成此自创「" + Dru_BuildLight->Name + "」武功？", [](bool ok, int32_t) {
    if (Dru_LightForm) Dru_LightForm->SendCreation(ok);
  }, this);
}

void TDru_LightForm::Preview() {
  using namespace light_form;
  if (!StagesFilled()) return;
  if (SoundNumber == 0) {
    Notice("请选择音效");
    return;
  }
  const TDru_BuildLight& b = *Dru_BuildLight;
  const auto lights = StageLightsOf(b);
  if (b.Mode == B::kCombinedMode) {
    // The server starts the preview on both partners' clients.
    if (MsgSender) MsgSender->SendCombinedArtPreview(CommandForm ? CommandForm->ComboPartnerId : 0, lights, SoundNumber);
    return;
  }
  if (MenuHandler) MenuHandler->SetWindowVisible(this, false);
  else SetVisible(false);
  if (ROV_EditLight) return;
  CreateGlobal(StageLifetime(), ROV_EditLight, "ROV_EditLight");
  ROV_EditLight->SetEffect(OwnRoleId(), 0, 1, SoundFile, lights[0], lights[1], lights[2], lights[3]);
}

void TDru_LightForm::SendCreation(bool ok) {
  using namespace light_form;
  if (MsgSender && Dru_BuildLight) {
    const TDru_BuildLight& b = *Dru_BuildLight;
    const auto lights = StageLightsOf(b);
    if (!ok) MsgSender->SendComboSkillRequest(kLightFormCallOff, std::string());
    else if (b.Mode == B::kSoloMode) MsgSender->SendSoloArtCreation(b.SkillId, b.Kind, lights, SoundNumber, b.Name);
    else if (b.Mode == B::kCombinedMode)
      MsgSender->SendCombinedArtCreation(b.SkillId, b.PartnerReference, b.Kind, lights, SoundNumber, b.Name);
    else if (b.Mode == B::kLightChangeMode) MsgSender->SendArtLightChange(b.SkillId, lights, SoundNumber);
  }
  Close();
  FreeGlobal(&Dru_BuildLight);
}

void TDru_LightForm::Cancel() {
  using namespace light_form;
  const bool creating = Dru_BuildLight && (Dru_BuildLight->Mode == B::kSoloMode || Dru_BuildLight->Mode == B::kCombinedMode);
  if (creating && MsgSender) MsgSender->SendComboSkillRequest(kLightFormCallOff, std::string());
  Close();
  FreeGlobal(&Dru_BuildLight);
}

void TDru_LightForm::Close() {
  if (SceneCtrl) SceneCtrl->SceneMode = static_cast<uint8_t>(SavedSceneMode);
  SoundNumbers.clear();
  if (MenuHandler && MenuHandler->Popup == SoundPop.get()) MenuHandler->SetPopup(nullptr);
  WithdrawWindow(this);
  if (Dru_LightForm == this) FreeGlobalLater(Dru_LightForm);
}

// --- Input and drawing ------------------------------------------------------------------

// The strip's own presses do nothing: the scene under it takes the mouse.
void TDru_LightForm::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {}
void TDru_LightForm::MouseUp(uint8_t, uint8_t, int32_t, int32_t) {}

void TDru_LightForm::Draw(const TPaintContext& ctx) {
  using namespace light_form;
  if (CachePicDB) CachePicDB->DrawPicture(SoundBoxPicture, ctx.Target, Left + 157, Top + 12, 1);
  if (ChineseText) {
    ChineseText->DrawText(Left + 85, Top + 20, 1, ctx.Target, "音效挑选", kTextLine, kTextWrap, 0, kCaptionColour, 0);
    if (!SoundText.empty())
      ChineseText->DrawText(Left + 170, Top + 21, 1, ctx.Target, SoundText, kTextLine, kTextWrap, 0, kChoiceColour, 0);
  }
  if (!Dru_BuildLight) return;
  const int32_t t = DraggedIndex != 0 ? DraggedIndex : B::ThumbnailAt(ctx.MouseX, ctx.MouseY);
  if (t >= 1 && t <= B::kThumbnails && CachePicDB)
    CachePicDB->DrawPicture(ThumbnailFramePicture, ctx.Target, B::ThumbnailLeft(t) - 1, B::ThumbnailTop(t) - 1, 1);
}

void TDru_LightForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
