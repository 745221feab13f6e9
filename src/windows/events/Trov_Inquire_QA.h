#pragma once
// The quiz score window the command panel opens: its creation asks the
// server for the score ([31 0A]); line 1 switches to score mode (the
// questions answered correctly and the points, 0 until the score arrives),
// line 2 opens the prize exchange with those numbers and closes this
// window. Modal while shown. One global (Inquire_QA, nil while closed).
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_CloseButton;

class Trov_Inquire_QA : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 200, kWidth = 254, kHeight = 240, kBorder = 8;

  // Sends [31 0A].
  Trov_Inquire_QA();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  // Clears the modal state, leaves the window manager and is freed (the
  // global nil at once, the object after the running handler).
  void Close();
  // Focuses the window and makes it modal.
  void KeepModal();
  // The menu line 0..1 whose click area (hover: false) or lit area
  // (hover: true) holds the screen point; -1 none.
  int32_t MenuLineAt(int32_t x, int32_t y, bool hover) const;
  // The score lines of score mode, from the two numbers.
  void BuildScoreLines();

  uint8_t ScoreMode = 0;
  int32_t RightAnswers = 0;  // questions answered correctly
  int32_t Points = 0;
  std::string ScoreLines[2];
  Tqo_CloseButton* CloseBox = nullptr;  // "cls002"
  int32_t FramePicture = -1;            // "ash002"
};

extern Trov_Inquire_QA* Inquire_QA;

// The command panel's opener: makes and registers the window when none
// exists and keeps it modal.
void OpenInquireQA();
