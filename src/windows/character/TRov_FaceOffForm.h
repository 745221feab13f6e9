#pragma once
// Two look-alike modal choice windows that pick two numbers with spinners
// (a down and an up button and a thumb each) while a live preview shows the
// choice, then send it:
// - TRov_FaceOffForm, the appearance change (item 40759): a face (1-4, or
//   128-132) and a look (1-8 without 5, or 128-134 without 131); a value
//   with the top bit set stays in the second range. OK sends the face-off
//   request (look, face, 2).
// - TRov_FaceOffForm2, the portable stall's style: a carpet (1-10) and a
//   role style (1-16). OK sends [A0] sub-code 45 with the carpet and style.
// Each is made on first use (Open...: created into its global, registered
// and visible) and shown again with ShowChoice for every use, which focuses
// it and makes it modal until OK or Cancel hides it at the end of the frame.
//
// Layout (window coordinates): 410 x 476 on "cfc001" (colour-keyed); the
// first value's down "new007" (62, 287) 20 x 18, up "new008" (165, 287)
// 20 x 18 and thumb "new009" (87, 286) 24 x 20 moving over 87-138; the
// second value's down (223, 318), up (326, 318) 20 x 16 and thumb (248, 317)
// over 248-299; OK "Saf001" (100, 376) and Cancel "Saf002" (251, 376),
// 56 x 30. A thumb being dragged sets its value from its place; let go it
// snaps to the place of the value. The preview figure stands at (Left + 285,
// Top + 238), facing direction 4; the face or carpet picture at (Left + 65,
// Top + 142).
//
// Values outside the ranges given to ShowChoice are clamped before any
// picture is looked up: below the first range to its bottom, between the
// ranges to the first range's top, above the second range to its top (and
// a look of 5 or 131 to the value below).
#include <array>
#include <cstdint>

#include "ui/PreviewAnimation.h"
#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_ScrollButton;

// The layout and the thumb arithmetic the two windows share.
class TSpinnerChoiceForm : public Tqo_Form {
 public:
  static constexpr int32_t kFirstThumbMin = 87, kFirstThumbMax = 138;
  static constexpr int32_t kSecondThumbMin = 248, kSecondThumbMax = 299;
  static constexpr int32_t kPreviewX = 285, kPreviewY = 238;
  static constexpr int32_t kPictureX = 65, kPictureY = 142;
  static constexpr int32_t kPreviewDirection = 4;

  explicit TSpinnerChoiceForm(int32_t left);

  // The value a thumb at `position` stands for in the range [bottom, top]:
  // the first range from 1, a second range from 128.
  static int32_t ThumbValue(int32_t position, int32_t min, int32_t max, int32_t bottom, int32_t top);
  // The thumb place of `value` in [bottom, top].
  static int32_t ThumbPlace(int32_t value, int32_t min, int32_t max, int32_t bottom, int32_t top);

  // The children's events.
  virtual void FirstDown() = 0;
  virtual void FirstUp() = 0;
  virtual void FirstThumbMoved() = 0;
  virtual void PlaceFirstThumb() = 0;
  virtual void SecondDown() = 0;
  virtual void SecondUp() = 0;
  virtual void SecondThumbMoved() = 0;
  virtual void PlaceSecondThumb() = 0;
  virtual void Accept() = 0;
  // Hidden at the end of the frame without sending.
  virtual void Cancel();

  // Only while visible: Draw, the hover where the mouse is over the
  // window, the children.
  void Paint(const TPaintContext& ctx) override;

  TPreviewAnimation Animation;
  Tqo_Button* FirstDownButton = nullptr;
  Tqo_Button* FirstUpButton = nullptr;
  Tqo_ScrollButton* FirstThumb = nullptr;
  Tqo_Button* SecondDownButton = nullptr;
  Tqo_Button* SecondUpButton = nullptr;
  Tqo_ScrollButton* SecondThumb = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;

 protected:
  // Focuses the window (which shows it) and makes it modal.
  void Present();
  void DrawBackground(const TPaintContext& ctx);
  // Steps the animation and draws the figure of `bodyKind` at the preview
  // place.
  void DrawPreview(const TPaintContext& ctx, int32_t bodyKind, bool longCycle);
  void HideSoon();
  // The arrows of a value on a side running from `bottom` to `top`: at the
  // bottom only the right one; otherwise the left one, and the right one
  // unless at the top.
  static void SetSpinButtons(Tqo_Button* down, Tqo_Button* up, int32_t value, int32_t bottom, int32_t top);
};

class TRov_FaceOffForm : public TSpinnerChoiceForm {
 public:
  static constexpr uint8_t kFaceTop = 4, kLookTop = 8;
  static constexpr uint8_t kSecondFaceTop = 132, kSecondLookTop = 134;
  static constexpr uint8_t kSecondBottom = 128;
  // The looks no figure exists for: the steps go over them.
  static constexpr uint8_t kSkippedLook = 5, kSecondSkippedLook = 131;

  TRov_FaceOffForm();

  void ShowChoice(int32_t face, int32_t look, uint8_t mode);
  // A face or look brought into its ranges.
  static uint8_t ClampFace(int32_t face);
  static uint8_t ClampLook(int32_t look);

  void FirstDown() override;
  void FirstUp() override;
  void FirstThumbMoved() override;
  void PlaceFirstThumb() override;
  void SecondDown() override;
  void SecondUp() override;
  void SecondThumbMoved() override;
  void PlaceSecondThumb() override;
  void Accept() override;
  void Draw(const TPaintContext& ctx) override;

  uint8_t Face = 1;
  uint8_t Look = 1;
  uint8_t FaceMax = kFaceTop, LookMax = kLookTop;
  uint8_t SecondFaceMax = kSecondFaceTop, SecondLookMax = kSecondLookTop;
  uint8_t Mode = 0;

 private:
  uint8_t FaceBottom() const { return Face >= kSecondBottom ? kSecondBottom : 1; }
  uint8_t FaceTopOfRange() const { return Face >= kSecondBottom ? SecondFaceMax : FaceMax; }
  uint8_t LookBottom() const { return Look >= kSecondBottom ? kSecondBottom : 1; }
  uint8_t LookTopOfRange() const { return Look >= kSecondBottom ? SecondLookMax : LookMax; }
};

class TRov_FaceOffForm2 : public TSpinnerChoiceForm {
 public:
  static constexpr uint8_t kCarpets = 10, kStyles = 16;
  static constexpr int32_t kTitleX = 100, kTitleY = 46;

  TRov_FaceOffForm2();

  void ShowChoice(int32_t carpet, int32_t style);
  // The figure of a style: style + 10 for 1-8, style + 129 for 9-16.
  static int32_t StyleFigure(uint8_t style) { return style <= 8 ? style + 10 : style + 129; }

  void FirstDown() override;
  void FirstUp() override;
  void FirstThumbMoved() override;
  void PlaceFirstThumb() override;
  void SecondDown() override;
  void SecondUp() override;
  void SecondThumbMoved() override;
  void PlaceSecondThumb() override;
  void Accept() override;
  void Draw(const TPaintContext& ctx) override;

  uint8_t Carpet = 1;
  uint8_t Style = 1;
  uint8_t CarpetMax = kCarpets, StyleMax = kStyles;
  // "Venda1".."Venda10", looked up at creation.
  std::array<int32_t, kCarpets> CarpetPictures{};
};

// The windows made on first use, then given the choice.
void OpenAppearanceChoice(int32_t face, int32_t look, uint8_t mode);
void OpenStallStyleChoice();

extern TRov_FaceOffForm* Rov_FaceOffForm;
extern TRov_FaceOffForm2* Rov_FaceOffForm2;
