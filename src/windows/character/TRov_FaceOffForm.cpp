#include "windows/character/TRov_FaceOffForm.h"

#include <string>

#include "core/GameTickMs.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"

TRov_FaceOffForm* Rov_FaceOffForm = nullptr;
TRov_FaceOffForm2* Rov_FaceOffForm2 = nullptr;

namespace {

using FaceOffFormW = TSpinnerChoiceForm;

constexpr int32_t kFaceOffFormWidth = 410, kFaceOffFormHeight = 476, kFaceOffFormTop = 10;
constexpr int32_t kAppearanceLeft = 200, kStallLeft = 250;
constexpr uint8_t kFaceOffKind = 2;
constexpr int32_t kStallStyleSubCode = 45;
constexpr const char* kStallTitle = "请选择地毯与角色款式";
constexpr uint16_t kFaceOffFormTitleColour = 0xFC00;

const TChildDecl kFaceOffFormChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"new007"}, .Bounds = {62, 287, 20, 18},
     .Slot = ChildSlot<&FaceOffFormW::FirstDownButton>, .Event = Call<&FaceOffFormW::FirstDown>, .Enabled = false},
    {.Kind = TChildKind::Button, .Picture = {"new008"}, .Bounds = {165, 287, 20, 18},
     .Slot = ChildSlot<&FaceOffFormW::FirstUpButton>, .Event = Call<&FaceOffFormW::FirstUp>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"new009"}, .Bounds = {FaceOffFormW::kFirstThumbMin, 286, 24, 20},
     .Slot = ChildSlot<&FaceOffFormW::FirstThumb>, .Event = Call<&FaceOffFormW::FirstThumbMoved>, .Release = Call<&FaceOffFormW::PlaceFirstThumb>,
     .ThumbMin = FaceOffFormW::kFirstThumbMin, .ThumbMax = FaceOffFormW::kFirstThumbMax},
    {.Kind = TChildKind::Button, .Picture = {"new007"}, .Bounds = {223, 318, 20, 18},
     .Slot = ChildSlot<&FaceOffFormW::SecondDownButton>, .Event = Call<&FaceOffFormW::SecondDown>, .Enabled = false},
    {.Kind = TChildKind::Button, .Picture = {"new008"}, .Bounds = {326, 318, 20, 16},
     .Slot = ChildSlot<&FaceOffFormW::SecondUpButton>, .Event = Call<&FaceOffFormW::SecondUp>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"new009"}, .Bounds = {FaceOffFormW::kSecondThumbMin, 317, 24, 20},
     .Slot = ChildSlot<&FaceOffFormW::SecondThumb>, .Event = Call<&FaceOffFormW::SecondThumbMoved>, .Release = Call<&FaceOffFormW::PlaceSecondThumb>,
     .ThumbMin = FaceOffFormW::kSecondThumbMin, .ThumbMax = FaceOffFormW::kSecondThumbMax},
    {.Kind = TChildKind::Button, .Picture = {"Saf001"}, .Bounds = {100, 376, 56, 30},
     .Slot = ChildSlot<&FaceOffFormW::OkButton>, .Event = Call<&FaceOffFormW::Accept>},
    {.Kind = TChildKind::Button, .Picture = {"Saf002"}, .Bounds = {251, 376, 56, 30},
     .Slot = ChildSlot<&FaceOffFormW::CancelButton>, .Event = Call<&FaceOffFormW::Cancel>},
};

// One step of a value of 1..max: at the end the step only disables that
// end's button; otherwise the value moves and the other end's button is
// enabled. True when it moved.
bool StepOneRange(uint8_t& value, int32_t step, uint8_t max, Tqo_Button* down, Tqo_Button* up) {
  if (step > 0 ? value >= max : value <= 1) {
    (step > 0 ? up : down)->SetEnabled(false);
    return false;
  }
  value = static_cast<uint8_t>(value + step);
  (step > 0 ? down : up)->SetEnabled(true);
  return true;
}

// A value of two ranges held to them: below the first to its bottom,
// between them to the first's top, above the second to its top.
uint8_t ClampToRanges(int32_t value, int32_t firstTop, int32_t secondTop) {
  if (value < 1) return 1;
  if (value > firstTop && value < TRov_FaceOffForm::kSecondBottom) return static_cast<uint8_t>(firstTop);
  if (value > secondTop) return static_cast<uint8_t>(secondTop);
  return static_cast<uint8_t>(value);
}

}  // namespace

// --- The shared layout -----------------------------------------------------------

TSpinnerChoiceForm::TSpinnerChoiceForm(int32_t left) {
  SetBounds(left, kFaceOffFormTop, kFaceOffFormWidth, kFaceOffFormHeight);
  PictureId = UiPicture("cfc001");
  BuildChildren(this, kFaceOffFormChildren);
}

int32_t TSpinnerChoiceForm::ThumbValue(int32_t position, int32_t min, int32_t max, int32_t bottom, int32_t top) {
  if (max <= min) return bottom;
  return (top - bottom) * (position - min) / (max - min) + bottom;
}

int32_t TSpinnerChoiceForm::ThumbPlace(int32_t value, int32_t min, int32_t max, int32_t bottom, int32_t top) {
  if (top <= bottom) return min;
  return min + (max - min) * (value - bottom) / (top - bottom);
}

void TSpinnerChoiceForm::Cancel() { HideSoon(); }

// After a thumb move or an opening.
void TSpinnerChoiceForm::SetSpinButtons(Tqo_Button* down, Tqo_Button* up, int32_t value, int32_t bottom,
                                        int32_t top) {
  if (value <= bottom) {
    down->SetEnabled(false);
    up->SetEnabled(true);
  } else {
    up->SetEnabled(value < top);
    down->SetEnabled(true);
  }
}

void TSpinnerChoiceForm::HideSoon() {
  if (MenuHandler) MenuHandler->HideLater(this);
  else SetVisible(false);
}

void TSpinnerChoiceForm::Present() {
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void TSpinnerChoiceForm::Paint(const TPaintContext& ctx) {
  if (Visible) PaintWindow(ctx);
}

void TSpinnerChoiceForm::DrawBackground(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void TSpinnerChoiceForm::DrawPreview(const TPaintContext& ctx, int32_t bodyKind, bool longCycle) {
  Animation.Step(GameClockMs(), longCycle);
  if (!Mainrole) return;
  Tqo_PlainPic screen;
  screen.Attach(ctx.Target);
  TPlayerLook look;
  look.BodyKind = bodyKind;
  Mainrole->DrawPlayerOnScreen(screen, Left + kPreviewX, Top + kPreviewY, TRect{}, look, Animation.Action,
                               kPreviewDirection, Animation.Frame);
}

// --- The appearance window ---------------------------------------------------------

TRov_FaceOffForm::TRov_FaceOffForm() : TSpinnerChoiceForm(kAppearanceLeft) {}

uint8_t TRov_FaceOffForm::ClampFace(int32_t face) { return ClampToRanges(face, kFaceTop, kSecondFaceTop); }

uint8_t TRov_FaceOffForm::ClampLook(int32_t look) {
  const uint8_t held = ClampToRanges(look, kLookTop, kSecondLookTop);
  return held == kSkippedLook || held == kSecondSkippedLook ? static_cast<uint8_t>(held - 1) : held;
}

void TRov_FaceOffForm::ShowChoice(int32_t face, int32_t look, uint8_t mode) {
  Present();
  Mode = mode;
  Face = ClampFace(face);
  Look = ClampLook(look);
  SetSpinButtons(FirstDownButton, FirstUpButton, Face, FaceBottom(), FaceTopOfRange());
  SetSpinButtons(SecondDownButton, SecondUpButton, Look, LookBottom(), LookTopOfRange());
  PlaceFirstThumb();
  PlaceSecondThumb();
}

void TRov_FaceOffForm::FirstUp() {
  if (Face >= FaceTopOfRange()) return;
  ++Face;
  if (Face == FaceTopOfRange()) FirstUpButton->SetEnabled(false);
  FirstDownButton->SetEnabled(true);
  PlaceFirstThumb();
}

void TRov_FaceOffForm::FirstDown() {
  if (Face <= FaceBottom()) return;
  --Face;
  if (Face == FaceBottom()) FirstDownButton->SetEnabled(false);
  FirstUpButton->SetEnabled(true);
  PlaceFirstThumb();
}

void TRov_FaceOffForm::SecondUp() {
  if (Look >= LookTopOfRange()) return;
  Look = Look == kSkippedLook - 1         ? kSkippedLook + 1
         : Look == kSecondSkippedLook - 1 ? kSecondSkippedLook + 1
                                          : Look + 1;
  if (Look == LookTopOfRange()) SecondUpButton->SetEnabled(false);
  SecondDownButton->SetEnabled(true);
  PlaceSecondThumb();
}

void TRov_FaceOffForm::SecondDown() {
  if (Look <= LookBottom()) return;
  Look = Look == kSkippedLook + 1         ? kSkippedLook - 1
         : Look == kSecondSkippedLook + 1 ? kSecondSkippedLook - 1
                                          : Look - 1;
  if (Look == LookBottom()) SecondDownButton->SetEnabled(false);
  SecondUpButton->SetEnabled(true);
  PlaceSecondThumb();
}

void TRov_FaceOffForm::FirstThumbMoved() {
  Face = static_cast<uint8_t>(ThumbValue(FirstThumb->Left, kFirstThumbMin, kFirstThumbMax, FaceBottom(),
                                         FaceTopOfRange()));
  SetSpinButtons(FirstDownButton, FirstUpButton, Face, FaceBottom(), FaceTopOfRange());
}

void TRov_FaceOffForm::SecondThumbMoved() {
  Look = static_cast<uint8_t>(ThumbValue(SecondThumb->Left, kSecondThumbMin, kSecondThumbMax, LookBottom(),
                                         LookTopOfRange()));
  if (Look == kSkippedLook || Look == kSecondSkippedLook) --Look;
  SetSpinButtons(SecondDownButton, SecondUpButton, Look, LookBottom(), LookTopOfRange());
}

void TRov_FaceOffForm::PlaceFirstThumb() {
  FirstThumb->SetPosition(ThumbPlace(Face, kFirstThumbMin, kFirstThumbMax, FaceBottom(), FaceTopOfRange()));
}

void TRov_FaceOffForm::PlaceSecondThumb() {
  SecondThumb->SetPosition(ThumbPlace(Look, kSecondThumbMin, kSecondThumbMax, LookBottom(), LookTopOfRange()));
}

void TRov_FaceOffForm::Accept() {
  if (MsgSender) MsgSender->SendFaceOff(Look, Face, kFaceOffKind);
  HideSoon();
}

void TRov_FaceOffForm::Draw(const TPaintContext& ctx) {
  DrawBackground(ctx);
  DrawPreview(ctx, Look, Look == 1 || Look == 2 || Look == kSecondBottom);
  if (!CachePicDB) return;
  const int32_t face =
      Face >= kSecondBottom ? CachePicDB->GaugePicture(1, 0, Face - 127) : CachePicDB->GaugePicture(0, 0, Face);
  CachePicDB->DrawPicture(face, ctx.Target, Left + kPictureX, Top + kPictureY, 1);
}

// --- The stall-style window --------------------------------------------------------

TRov_FaceOffForm2::TRov_FaceOffForm2() : TSpinnerChoiceForm(kStallLeft) {
  for (size_t i = 0; i < CarpetPictures.size(); ++i) CarpetPictures[i] = UiPicture("Venda" + std::to_string(i + 1));
}

void TRov_FaceOffForm2::ShowChoice(int32_t carpet, int32_t style) {
  Present();
  Carpet = static_cast<uint8_t>(carpet < 1 ? 1 : carpet > CarpetMax ? CarpetMax : carpet);
  Style = static_cast<uint8_t>(style < 1 ? 1 : style > StyleMax ? StyleMax : style);
  FirstDownButton->SetEnabled(Carpet != 1);
  FirstUpButton->SetEnabled(Carpet != CarpetMax);
  SecondDownButton->SetEnabled(Style != 1);
  SecondUpButton->SetEnabled(Style != StyleMax);
  PlaceFirstThumb();
  PlaceSecondThumb();
}

void TRov_FaceOffForm2::FirstUp() {
  if (StepOneRange(Carpet, 1, CarpetMax, FirstDownButton, FirstUpButton)) PlaceFirstThumb();
}

void TRov_FaceOffForm2::FirstDown() {
  if (StepOneRange(Carpet, -1, CarpetMax, FirstDownButton, FirstUpButton)) PlaceFirstThumb();
}

void TRov_FaceOffForm2::SecondUp() {
  if (StepOneRange(Style, 1, StyleMax, SecondDownButton, SecondUpButton)) PlaceSecondThumb();
}

void TRov_FaceOffForm2::SecondDown() {
  if (StepOneRange(Style, -1, StyleMax, SecondDownButton, SecondUpButton)) PlaceSecondThumb();
}

void TRov_FaceOffForm2::FirstThumbMoved() {
  Carpet = static_cast<uint8_t>(ThumbValue(FirstThumb->Left, kFirstThumbMin, kFirstThumbMax, 1, CarpetMax));
  SetSpinButtons(FirstDownButton, FirstUpButton, Carpet, 1, CarpetMax);
}

void TRov_FaceOffForm2::SecondThumbMoved() {
  Style = static_cast<uint8_t>(ThumbValue(SecondThumb->Left, kSecondThumbMin, kSecondThumbMax, 1, StyleMax));
  SetSpinButtons(SecondDownButton, SecondUpButton, Style, 1, StyleMax);
}

void TRov_FaceOffForm2::PlaceFirstThumb() {
  FirstThumb->SetPosition(ThumbPlace(Carpet, kFirstThumbMin, kFirstThumbMax, 1, CarpetMax));
}

void TRov_FaceOffForm2::PlaceSecondThumb() {
  SecondThumb->SetPosition(ThumbPlace(Style, kSecondThumbMin, kSecondThumbMax, 1, StyleMax));
}

void TRov_FaceOffForm2::Accept() {
  if (MsgSender)
    MsgSender->SendFamilyA0(kStallStyleSubCode, std::string{static_cast<char>(Carpet), static_cast<char>(Style)});
  HideSoon();
}

void TRov_FaceOffForm2::Draw(const TPaintContext& ctx) {
  DrawBackground(ctx);
  if (ChineseText)
    ChineseText->DrawTextLarge(Left + kTitleX, Top + kTitleY, 1, ctx.Target, kStallTitle, 30, 250, 0, kFaceOffFormTitleColour, 1);
  DrawPreview(ctx, StyleFigure(Style), false);
  if (CachePicDB && Carpet >= 1 && Carpet <= CarpetPictures.size())
    CachePicDB->DrawPicture(CarpetPictures[Carpet - 1], ctx.Target, Left + kPictureX, Top + kPictureY, 1);
}

// --- Opening -----------------------------------------------------------------------------

void OpenAppearanceChoice(int32_t face, int32_t look, uint8_t mode) {
  if (!Rov_FaceOffForm) CreateGlobalWindow(Rov_FaceOffForm, "Rov_FaceOffForm", true);
  Rov_FaceOffForm->ShowChoice(face, look, mode);
}

void OpenStallStyleChoice() {
  if (!Rov_FaceOffForm2) CreateGlobalWindow(Rov_FaceOffForm2, "Rov_FaceOffForm2", true);
  Rov_FaceOffForm2->ShowChoice(1, 1);
}
