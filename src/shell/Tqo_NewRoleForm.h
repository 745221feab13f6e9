#pragma once
// The character-creation window, in two pages.
//
// The birthplace page covers the screen with a map marked with four
// birthplaces (circles, tested in table order); the first press anywhere
// leaves it for good, choosing the birthplace under the press (map 1305
// when none is).
//
// The attribute page: the name and nickname editors, the birth month and
// day (from the month and day pop-ups), seven attributes with plus and
// minus buttons and the free points to give out (no attribute above 30, none
// below its base value), a button that asks the server once for new base
// values, the body kind, portrait and figure choice (buttons and a thumb
// each; the figure is drawn animated), and OK. OK checks the texts locally
// and that every point is given out, then sends the name check and blocks
// all input until the answer; an accepted name is followed by the creation
// request, whose payload BuildCreatePayload builds.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_AddButton;
class Tqo_Button;
class Tqo_Editor;
class Tqo_ScrollButton;

// A birthplace of the birthplace page: the circle (screen pixels), the map
// it chooses and its highlight picture, drawn at (PictureX, PictureY).
struct TBirthplace {
  int32_t X, Y, Radius;
  int16_t Map;
  const char* Picture;
  int32_t PictureX, PictureY;
};
extern const std::array<TBirthplace, 4> Birthplaces;
// The birthplace whose circle holds the point (the first in table order),
// -1 for none. A point lies inside when its distance (a single-precision
// square root) is below the radius.
int BirthplaceAt(int32_t x, int32_t y);

class Tqo_NewRoleForm : public Tqo_Form {
 public:
  static constexpr int kAttributeCount = 7;
  static constexpr int16_t kDefaultBirthplace = 1305;
  static constexpr int32_t kMaxNameBytes = 16;
  static constexpr int32_t kBirthplaceCursorKind = 4;
  static constexpr uint16_t kTextColour = 2113;
  // The thumbs' travel: left end and length.
  static constexpr int32_t kPortraitThumbMin = 338;
  static constexpr int32_t kFigureThumbMin = 499;
  static constexpr int32_t kThumbTravel = 52;

  // Create: the birthplace page, birthplace 1305, portrait and figure 1
  // (128 kept for body kind 2), the children, then ResetAttributes.
  Tqo_NewRoleForm();

  // --- Attributes -----------------------------------------------------------
  // The base values from the stage controller; every point free again; the
  // new-values request allowed once more.
  void ResetAttributes();
  void AddPoint(int32_t index);
  void RemovePoint(int32_t index);
  void UpdatePlusButtons();
  void UpdateMinusButtons();
  // Asks the server for new base values ([76 03]), once per set of values.
  void RequestNewAttributes();
  // The free points of a new character, from the main form's edition flags.
  static int32_t InitialFreePoints();

  // --- Appearance -------------------------------------------------------------
  // 1 while the portrait is below 128, else 2.
  int BodyKind() const { return Portrait < 128 ? 1 : 2; }
  void PrevPortrait();
  void NextPortrait();
  void PrevFigure();
  void NextFigure();
  void PortraitThumbMoved();
  void FigureThumbMoved();
  void PlacePortraitThumb();
  void PlaceFigureThumb();
  void ChooseBodyKind1();
  void ChooseBodyKind2();

  // --- OK -----------------------------------------------------------------------
  void Submit();
  // The character rule of names (see the source); the bytes as typed.
  static bool IsValidName(const std::string& name);
  // Replaces the text with the creation payload: birthplace (uint16), the
  // name and the nickname (a length byte each), the seven attributes,
  // portrait, figure, birth month and day.
  void BuildCreatePayload(std::string& payload) const;
  int32_t BirthMonth() const;
  int32_t BirthDay() const;

  int32_t GetCursorKind() override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int16_t Birthplace = kDefaultBirthplace;
  int32_t MapPicture = -1;
  std::array<int32_t, 4> BirthplacePictures{};
  uint32_t LastAnimationStep = 0;
  uint8_t FrameCounter = 0;
  uint8_t Action = 2;
  bool Submitted = false;  // the name check is out; cleared by a refused name
  int32_t AttributeMaximum = 30;
  int32_t FreePoints = 0;
  std::array<int32_t, kAttributeCount> CurrentAttributes{};
  std::array<int32_t, kAttributeCount> BaseAttributes{};
  std::array<std::string, kAttributeCount> AttributeTexts;
  std::string FreePointsText;
  bool NewAttributesRequested = false;
  bool BirthplacePageShown = true;

  // Children of the window.
  std::array<Tqo_AddButton*, kAttributeCount> PlusButtons{};
  std::array<Tqo_AddButton*, kAttributeCount> MinusButtons{};
  Tqo_Button* NewAttributesButton = nullptr;
  Tqo_Button* BodyKind1Button = nullptr;
  Tqo_Button* BodyKind2Button = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Editor* NameEditor = nullptr;
  Tqo_Editor* NicknameEditor = nullptr;
  Tqo_Button* FigurePrevButton = nullptr;
  Tqo_Button* FigureNextButton = nullptr;
  Tqo_ScrollButton* FigureThumb = nullptr;
  Tqo_Button* PortraitPrevButton = nullptr;
  Tqo_Button* PortraitNextButton = nullptr;
  Tqo_ScrollButton* PortraitThumb = nullptr;
  Tqo_Button* MonthButton = nullptr;
  Tqo_Button* DayButton = nullptr;

  uint8_t Portrait = 1;
  uint8_t KeptPortrait = 128;
  uint8_t Figure = 1;
  uint8_t KeptFigure = 128;

 private:
  void SetAttributeText(int index);
  void SetFreePoints(int32_t points);
  // Low and high portrait or figure of the current body kind.
  int32_t PortraitLow() const;
  int32_t PortraitHigh() const;
  int32_t FigureLow() const;
  int32_t FigureHigh() const;
  void UpdateAppearanceButtons();
  void SwapBodyKind();
  void DrawBirthplacePage(const TPaintContext& ctx);
  void DrawAttributePage(const TPaintContext& ctx);
  void StepAnimation();
};

extern Tqo_NewRoleForm* NewRoleForm;
