#pragma once
// The appearance window: the player picks a new portrait (the head picture
// of the interface) and a new figure (the body walking on the map) with an
// arrow pair and a slider per row, sees both previewed, and sends the
// choice. It is opened by the appearance NPC (kind 0), the appearance item
// 40759 (kind 1) and the third-turn choice (kind 3); it is modal while open
// and freed by OK or cancel (a scene change only hides it, and the next
// opener shows the hidden instance again).
//
// Numbers are bytes, 128 and above female. The normal set: portraits 1-4
// and 128-132, figures 1-8 and 128-134 (1-14 and 128-140 after the third
// turn, the figures 9-14 and 135-140 standing for the sprites 20-25 and
// 146-151) without the missing figures 5 and 131. The special set of the
// special characters (own portrait 11-18 or 138-145): portraits 11-14 and
// 138-141 (their own portraits up to 18 and 145 are kept), figures 11-18
// and 138-145. Values the role data gives outside the set in use open the
// window on portrait 1 and figure 1 of the normal set.
//
// The layout, the sliders and the preview's stand-and-act cycle are those
// of the spinner choice windows (TSpinnerChoiceForm).
#include <cstdint>

#include "windows/character/TRov_FaceOffForm.h"

// Who asked for the choice; it goes out as the request's last byte.
enum AppearanceChoiceKind : uint8_t {
  kAppearanceByNpc = 0,
  kAppearanceByItem = 1,
  kAppearanceByThirdTurn = 3,
};

class Tux_FaceOffForm : public TSpinnerChoiceForm {
 public:
  static constexpr uint8_t kFemaleBase = 128, kSpecialFemaleBase = 138;
  static constexpr uint8_t kSpecialStart = 11;
  // The highest own numbers the special set keeps.
  static constexpr uint8_t kSpecialMaleCap = 18, kSpecialFemaleCap = 145;
  static constexpr uint8_t kSkippedFigure = 5, kSkippedFemaleFigure = 131;
  // The third-turn figures and how far their sprites lie above them.
  static constexpr uint8_t kThirdTurnFirst = 9, kThirdTurnLast = 14;
  static constexpr uint8_t kThirdTurnFemaleFirst = 135, kThirdTurnFemaleLast = 140;
  static constexpr uint8_t kThirdTurnSpriteOffset = 11;

  // At (200, 10), portrait 1, figure 1, kind 0, pose 2; the special set
  // (starting at 11) for a special own character, else the normal set.
  Tux_FaceOffForm();

  // Takes the kind and the values (with the third-turn flag a figure of
  // 20-25 opens as 1 and one of 146-151 as 128), focuses the window and
  // makes it modal, sets the arrows and places the sliders.
  void ShowChoice(int32_t portrait, int32_t figure, int32_t kind);

  void NextPortrait();
  void PreviousPortrait();
  void NextFigure();
  void PreviousFigure();
  // The value of the slider's place on the side of the value before the
  // drag; the arrows follow.
  void PortraitThumbDragged();
  void FigureThumbDragged();
  void PlacePortraitThumb();
  void PlaceFigureThumb();

  // Sends [91] figure (its sprite for a third-turn figure), portrait and the
  // kind (3 goes out as 1), then closes.
  void Confirm();
  // Sends nothing; a third-turn choice clears the third-turn flag. Closes.
  void Cancel() override;
  // Leaves the window manager (the modal state with it) and frees the window
  // after the running handler.
  void Close();

  void Draw(const TPaintContext& ctx) override;

  // The sprite drawn and sent for a figure.
  static int32_t SpriteOfFigure(int32_t figure, bool thirdTurn);
  // The head picture's sex, set and number of a portrait (set 4 in the
  // special set); number 0 when the portrait has none.
  struct TPortraitPicture {
    int32_t Sex = 0, Set = 0, Number = 0;
  };
  static TPortraitPicture PortraitPictureOf(int32_t portrait, bool special);

  uint8_t Portrait = 1;
  uint8_t Figure = 1;
  uint8_t MaxMalePortrait = 4, MaxFemalePortrait = 132;
  uint8_t MaxMaleFigure = 8, MaxFemaleFigure = 134;
  uint8_t Kind = kAppearanceByNpc;
  // The special set is in use.
  bool Special = false;

  // The spinner children's events.
  void FirstDown() override { PreviousPortrait(); }
  void FirstUp() override { NextPortrait(); }
  void FirstThumbMoved() override { PortraitThumbDragged(); }
  void PlaceFirstThumb() override { PlacePortraitThumb(); }
  void SecondDown() override { PreviousFigure(); }
  void SecondUp() override { NextFigure(); }
  void SecondThumbMoved() override { FigureThumbDragged(); }
  void PlaceSecondThumb() override { PlaceFigureThumb(); }
  void Accept() override { Confirm(); }

 private:
  // The set in use and its maxima (the normal set's figures by the
  // third-turn flag).
  void UseSet(bool special);
  uint8_t FemaleBase() const { return Special ? kSpecialFemaleBase : kFemaleBase; }
  uint8_t MaleStart() const { return Special ? kSpecialStart : 1; }
  bool PortraitInSet(int32_t portrait) const;
  bool FigureInSet(int32_t figure) const;
};

extern Tux_FaceOffForm* FaceOffForm;
