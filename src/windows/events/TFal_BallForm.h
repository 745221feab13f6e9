#pragma once
// The zodiac draw band: a strip across the top of the screen (800 x 101)
// in which a ball turns for three seconds and then reveals the animal the
// server drew. The draw message makes it on first use (registered with the
// window manager) and calls StartDraw; the band stays made between draws,
// only shown and hidden.
//
// Pictures: the band "Band", the turning ball "Ball_Luc" and the revealed
// ball "Ball_Bac" at (223, 50), the animal "Year_1" .. "Year_12" at
// (331, 115). With the options' effect switch on the band is drawn and
// confetti (the weather effect of kind 10) falls, bursting at the reveal;
// with it off nothing is drawn, the confetti is freed, and the reveal is a
// notice "元宵生肖猜猜乐:【" + the animal's name + "】！" instead.
// Reveal also reports the own character's zodiac prize ("恭喜获得" + the
// name of item 37915) and clears its flag. Three seconds after the reveal
// the band hides.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class TFal_BallForm : public Tqo_Form {
 public:
  static constexpr int32_t kWidth = 800, kHeight = 101;
  static constexpr uint32_t kTurnMs = 3000, kShowMs = 3000;
  static constexpr uint16_t kPrizeItem = 37915;
  static constexpr uint8_t kConfettiKind = 10, kConfettiIntensity = 2;

  TFal_BallForm();

  // The draw of a message: the band made when Fal_BallForm is nil, then
  // StartDraw; an animal outside 1..12 is ignored with a log line.
  static void ShowDraw(int32_t animal);

  // Starts the confetti when none falls, forgets the animal picture and
  // the reveal, turns the ball from now and queues the band to be shown.
  void StartDraw(int32_t animal);
  // The revealed ball and the animal's picture from now; the burst or the
  // text notice; the prize notice.
  void Reveal();
  // Frees the confetti, ends a modal state the band holds and queues the
  // band to be hidden.
  void Finish();

  void Paint(const TPaintContext& ctx) override;

  // The options' effect switch (option 12); on without options.
  static bool EffectsOn();

  int32_t Animal = 0;          // the drawn animal 1..12
  int32_t BallPicture = -1;    // "Ball_Luc" or "Ball_Bac"
  int32_t AnimalPicture = -1;  // "Year_" + animal, -1 none
  uint32_t TurnStart = 0;      // 0 = not turning
  uint32_t RevealTime = 0;     // 0 = not revealed

 private:
  int32_t band_ = -1, turning_ = -1, revealed_ = -1;
};

extern TFal_BallForm* Fal_BallForm;
