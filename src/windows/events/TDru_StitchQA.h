#pragma once
// The timed quiz window of the server-run quizzes, in seven kinds: the
// ten-question stitching quiz (1, judged here, the questions drawn from the
// file's first 60 records), the lantern riddle (2, world/events/TDru_GuessLight.h)
// and the single-question festival quizzes (3-7, named by the server). The
// questions come from the kind's quiz file (world/events/QuizFiles.h); the server
// fixes at which of the four places the correct answer is shown. The
// player picks an answer against the countdown (run from Draw); confirm,
// give-up and time-out send the kind's answer and close.
//
// One modal global (Dru_StitchQA, nil while closed), made by OpenStitchQA;
// Close queues its free at the end of the frame. A file or payload that
// cannot give the questions opens nothing (logged) and sends nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "world/events/QuizFiles.h"

class Tqo_Button;

class TDru_StitchQA : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 180, kTop = 60, kWidth = 500, kHeight = 400, kBorder = 8;
  static constexpr uint8_t kNoneSelected = 10;
  // The place sent when nothing is selected.
  static constexpr uint8_t kNoPlace = 11;
  static constexpr size_t kStitchQuestions = 10;
  // Kind 1 draws its questions from this many first records.
  static constexpr size_t kStitchPool = 60;

  TDru_StitchQA();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  // Loads and arranges the questions of `kind` with the message body after
  // the sub-code, focuses the confirm button and makes the window modal;
  // false (logged) when the questions cannot be given, nothing else done.
  bool Open(int32_t kind, const std::string& payload);
  // Puts question i's correct answer at `place` (1-4) and the other three
  // into the free places; the countdown starts afresh.
  void ArrangeAnswers(size_t question, uint8_t place);
  void Confirm();
  void GiveUp();
  // Clears the lantern's quiz-open flag (kind 2), releases the modal
  // state and queues the window's free; the global is nil at once.
  void Close();
  // The answer row 0..3 at a screen point; -1 none.
  int32_t AnswerRowAt(int32_t x, int32_t y) const;
  // The countdown of a kind in seconds (0 outside 1-7).
  static uint8_t CountdownOf(int32_t kind);
  // Where answer row i (0..3) draws, relative to the window: its bar and
  // its text line.
  static int32_t BarTop(int32_t row);
  static int32_t AnswerLineTop(int32_t row);

  uint8_t Kind = 0;
  uint8_t Countdown = 0;
  uint8_t Current = 0;
  uint8_t Selected = kNoneSelected;
  uint32_t LastTick = 0;
  std::vector<uint8_t> AnswerPlaces;
  std::vector<QuizRecord> Questions;
  int32_t BackPicture = -1;         // "ash006"
  int32_t BarPicture = -1;          // "ash009"
  int32_t SelectedBarPicture = -1;  // "ash010"
  Tqo_Button* ConfirmButton = nullptr;  // "Buy002"
  Tqo_Button* GiveUpButton = nullptr;   // "Buy003"

 private:
  bool ChooseStitchQuestions(const std::vector<QuizRecord>& records);
  void SendAnswer(uint8_t place);
};

extern TDru_StitchQA* Dru_StitchQA;

// The openers' one step: nothing while a quiz window exists (unless
// `replaceOpen`, which closes the open one first, so one window is held);
// otherwise the window is made and opened, and freed again when Open
// refuses.
void OpenStitchQA(int32_t kind, const std::string& payload, bool replaceOpen = false);

// "以上皆非" or "以上皆是" after trimming spaces (the kind-1 draw's test).
bool IsTrimmedCatchAll(const std::string& answer);
