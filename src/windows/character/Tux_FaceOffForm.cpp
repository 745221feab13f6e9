#include "windows/character/Tux_FaceOffForm.h"

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

Tux_FaceOffForm* FaceOffForm = nullptr;

namespace face_off_form {

constexpr int32_t kLeft = 200;
// The third-turn sprites a figure may come back as from the role data.
constexpr int32_t kThirdTurnSpriteFirst = 20, kThirdTurnSpriteLast = 25;
constexpr int32_t kThirdTurnFemaleSpriteFirst = 146, kThirdTurnFemaleSpriteLast = 151;
// The head pictures are numbered 1 to 16.
constexpr int32_t kHeadPictureParts = 16;

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

bool IsSpecialNumber(int32_t value) {
  return InRange(value, Tux_FaceOffForm::kSpecialStart, Tux_FaceOffForm::kSpecialMaleCap) ||
         InRange(value, Tux_FaceOffForm::kSpecialFemaleBase, Tux_FaceOffForm::kSpecialFemaleCap);
}

bool ThirdTurnDone() { return Role && Role->ThirdRebirth != 0; }

uint8_t OwnPortrait() {
  const Tqo_Man* own = OwnMan();
  return own ? own->PlayerLook() : 0;
}

}  // namespace face_off_form

using namespace face_off_form;

Tux_FaceOffForm::Tux_FaceOffForm() : TSpinnerChoiceForm(kLeft) {
  UseSet(IsSpecialNumber(OwnPortrait()));
  Portrait = Figure = MaleStart();
}

void Tux_FaceOffForm::UseSet(bool special) {
  Special = special;
  if (Special) {
    MaxMalePortrait = 14, MaxFemalePortrait = 141;
    MaxMaleFigure = kSpecialMaleCap, MaxFemaleFigure = kSpecialFemaleCap;
    return;
  }
  MaxMalePortrait = 4, MaxFemalePortrait = 132;
  MaxMaleFigure = ThirdTurnDone() ? kThirdTurnLast : 8;
  MaxFemaleFigure = ThirdTurnDone() ? kThirdTurnFemaleLast : 134;
}

bool Tux_FaceOffForm::PortraitInSet(int32_t portrait) const {
  if (Special) return IsSpecialNumber(portrait);
  return InRange(portrait, 1, MaxMalePortrait) || InRange(portrait, kFemaleBase, MaxFemalePortrait);
}

bool Tux_FaceOffForm::FigureInSet(int32_t figure) const {
  if (!Special && (figure == kSkippedFigure || figure == kSkippedFemaleFigure)) return false;
  return InRange(figure, MaleStart(), MaxMaleFigure) || InRange(figure, FemaleBase(), MaxFemaleFigure);
}

void Tux_FaceOffForm::ShowChoice(int32_t portrait, int32_t figure, int32_t kind) {
  Kind = InRange(kind, 0, 3) ? static_cast<uint8_t>(kind) : static_cast<uint8_t>(kAppearanceByNpc);
  Present();
  // The set follows the own character as it is now: a window hidden by a
  // scene change may be shown again after the third turn.
  UseSet(IsSpecialNumber(OwnPortrait()));
  if (ThirdTurnDone()) {
    if (InRange(figure, kThirdTurnSpriteFirst, kThirdTurnSpriteLast)) figure = 1;
    else if (InRange(figure, kThirdTurnFemaleSpriteFirst, kThirdTurnFemaleSpriteLast)) figure = kFemaleBase;
  }
  if (!PortraitInSet(portrait) || !FigureInSet(figure)) {
    // Values of no set (bad role data) start on the normal set's first.
    UseSet(false);
    portrait = figure = 1;
  }
  Portrait = static_cast<uint8_t>(portrait);
  Figure = static_cast<uint8_t>(figure);
  const bool femalePortrait = Portrait >= FemaleBase(), femaleFigure = Figure >= FemaleBase();
  // An own special portrait above the set's maximum steps on to its cap.
  const uint8_t portraitMax = femalePortrait ? MaxFemalePortrait : MaxMalePortrait;
  const uint8_t portraitCap = femalePortrait ? kSpecialFemaleCap : kSpecialMaleCap;
  SetSpinButtons(FirstDownButton, FirstUpButton, Portrait, femalePortrait ? FemaleBase() : MaleStart(),
                 Special && Portrait > portraitMax ? portraitCap : portraitMax);
  SetSpinButtons(SecondDownButton, SecondUpButton, Figure, femaleFigure ? FemaleBase() : MaleStart(),
                 femaleFigure ? MaxFemaleFigure : MaxMaleFigure);
  PlacePortraitThumb();
  PlaceFigureThumb();
}

// --- Arrows -------------------------------------------------------------------------

void Tux_FaceOffForm::NextPortrait() {
  const bool female = Portrait >= FemaleBase();
  const uint8_t max = female ? MaxFemalePortrait : MaxMalePortrait;
  // The special set keeps own portraits above its maxima, up to its caps.
  const uint8_t cap = Special ? (female ? kSpecialFemaleCap : kSpecialMaleCap) : max;
  if (Portrait < cap) ++Portrait;
  if (Portrait == max || Portrait >= cap) FirstUpButton->SetEnabled(false);
  FirstDownButton->SetEnabled(true);
  PlacePortraitThumb();
}

void Tux_FaceOffForm::PreviousPortrait() {
  const uint8_t start = Portrait >= FemaleBase() ? FemaleBase() : MaleStart();
  if (Portrait > start) --Portrait;
  if (Portrait <= start) FirstDownButton->SetEnabled(false);
  FirstUpButton->SetEnabled(true);
  PlacePortraitThumb();
}

void Tux_FaceOffForm::NextFigure() {
  const uint8_t max = Figure >= FemaleBase() ? MaxFemaleFigure : MaxMaleFigure;
  if (Figure < max) {
    ++Figure;
    if (!Special && (Figure == kSkippedFigure || Figure == kSkippedFemaleFigure)) ++Figure;
  }
  if (Figure >= max) SecondUpButton->SetEnabled(false);
  SecondDownButton->SetEnabled(true);
  PlaceFigureThumb();
}

void Tux_FaceOffForm::PreviousFigure() {
  const uint8_t start = Figure >= FemaleBase() ? FemaleBase() : MaleStart();
  if (Figure > start) {
    --Figure;
    if (!Special && (Figure == kSkippedFigure || Figure == kSkippedFemaleFigure)) --Figure;
  }
  if (Figure <= start) SecondDownButton->SetEnabled(false);
  SecondUpButton->SetEnabled(true);
  PlaceFigureThumb();
}

// --- Sliders ------------------------------------------------------------------------

void Tux_FaceOffForm::PortraitThumbDragged() {
  const bool female = Portrait >= FemaleBase();
  const uint8_t start = female ? FemaleBase() : MaleStart();
  const uint8_t max = female ? MaxFemalePortrait : MaxMalePortrait;
  Portrait = static_cast<uint8_t>(ThumbValue(FirstThumb->Left, kFirstThumbMin, kFirstThumbMax, start, max));
  SetSpinButtons(FirstDownButton, FirstUpButton, Portrait, start, max);
}

void Tux_FaceOffForm::FigureThumbDragged() {
  const bool female = Figure >= FemaleBase();
  const uint8_t start = female ? FemaleBase() : MaleStart();
  const uint8_t max = female ? MaxFemaleFigure : MaxMaleFigure;
  Figure = static_cast<uint8_t>(ThumbValue(SecondThumb->Left, kSecondThumbMin, kSecondThumbMax, start, max));
  if (Figure == kSkippedFigure || Figure == kSkippedFemaleFigure) --Figure;
  SetSpinButtons(SecondDownButton, SecondUpButton, Figure, start, max);
}

void Tux_FaceOffForm::PlacePortraitThumb() {
  const bool female = Portrait >= FemaleBase();
  FirstThumb->SetPosition(ThumbPlace(Portrait, kFirstThumbMin, kFirstThumbMax, female ? FemaleBase() : MaleStart(),
                                     female ? MaxFemalePortrait : MaxMalePortrait));
}

void Tux_FaceOffForm::PlaceFigureThumb() {
  const bool female = Figure >= FemaleBase();
  SecondThumb->SetPosition(ThumbPlace(Figure, kSecondThumbMin, kSecondThumbMax, female ? FemaleBase() : MaleStart(),
                                      female ? MaxFemaleFigure : MaxMaleFigure));
}

// --- Pictures -------------------------------------------------------------------------

int32_t Tux_FaceOffForm::SpriteOfFigure(int32_t figure, bool thirdTurn) {
  if (thirdTurn && (InRange(figure, kThirdTurnFirst, kThirdTurnLast) ||
                    InRange(figure, kThirdTurnFemaleFirst, kThirdTurnFemaleLast)))
    return figure + kThirdTurnSpriteOffset;
  return figure;
}

Tux_FaceOffForm::TPortraitPicture Tux_FaceOffForm::PortraitPictureOf(int32_t portrait, bool special) {
  TPortraitPicture picture;
  picture.Sex = portrait >= kFemaleBase ? 1 : 0;
  if (!special) {
    picture.Number = portrait >= kFemaleBase ? portrait - 127 : portrait;
  } else {
    picture.Set = 4;
    if (portrait == 11 || portrait == 138) picture.Number = 1;
    else if (portrait == 12 || portrait == 139) picture.Number = 3;
    else if (InRange(portrait, 13, kSpecialMaleCap)) picture.Number = portrait - 8;
    else if (InRange(portrait, 140, kSpecialFemaleCap)) picture.Number = portrait - 135;
  }
  if (!InRange(picture.Number, 1, kHeadPictureParts)) picture.Number = 0;
  return picture;
}

void Tux_FaceOffForm::Draw(const TPaintContext& ctx) {
  DrawBackground(ctx);
  // Figures 1, 2 and 128 have the long idle sheet.
  DrawPreview(ctx, SpriteOfFigure(Figure, ThirdTurnDone()), Figure == 1 || Figure == 2 || Figure == kFemaleBase);
  if (!CachePicDB) return;
  const TPortraitPicture picture = PortraitPictureOf(Portrait, Special);
  if (picture.Number == 0) return;
  CachePicDB->DrawPicture(CachePicDB->HeadPicture(picture.Sex, picture.Set, picture.Number), ctx.Target,
                          Left + kPictureX, Top + kPictureY, 1);
}

// --- OK, cancel, close ----------------------------------------------------------------

void Tux_FaceOffForm::Confirm() {
  const int32_t kind = Kind == kAppearanceByThirdTurn ? static_cast<int32_t>(kAppearanceByItem) : Kind;
  if (MsgSender) MsgSender->SendFaceOff(SpriteOfFigure(Figure, ThirdTurnDone()), Portrait, kind);
  Close();
}

void Tux_FaceOffForm::Cancel() {
  if (Kind == kAppearanceByThirdTurn) {
    if (Role) Role->ThirdRebirth = 0;
    Kind = kAppearanceByItem;
  }
  Close();
}

// Runs inside the window's own buttons: the window leaves the manager at
// once and is freed after the handler.
void Tux_FaceOffForm::Close() {
  WithdrawWindow(this);
  if (FaceOffForm == this) FreeGlobalLater(FaceOffForm);
}
