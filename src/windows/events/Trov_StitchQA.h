#pragma once
// The quiz event's question window: the current question with four
// answers, OK (sends the choice and hides the window until the next
// question), a second button (only a notice that the event goes on) and a
// close box (leaves the quiz). While shown it is modal, asserted every
// frame. One global (Rov_StitchQA, nil while closed), made on the first
// question and kept, hidden, between questions; a close queues it with
// the window manager's deferred free.
//
// When the event has ended the question holds "「智力大挑战活动结束」",
// the answer lines the summary and Finished is 1; OK then closes it.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;

class Trov_StitchQA : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 180, kTop = 60, kWidth = 500, kHeight = 400, kBorder = 8;
  static constexpr int8_t kNoAnswer = 10;
  // The answer byte sent when no answer was ever chosen.
  static constexpr uint8_t kNoAnswerByte = 11;
  static constexpr size_t kQuestionChars = 100, kAnswerChars = 30;

  Trov_StitchQA();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  // OK: closes a finished window; otherwise sends [31 09 answer] (the
  // selected answer + 1, or 11) and hides the window.
  void Confirm();
  // The second button: the notice that the event goes on.
  void NotYetOver();
  // The close box: [31 20], the leaving notice, the own character's
  // quiz flag cleared, the window closed.
  void GiveUp();
  // Clears the modal state, leaves the window manager and queues the
  // window's free; the global is nil at once.
  void Close();
  // Focuses OK and makes the window modal.
  void KeepModal();
  // The answer row 0..3 whose rectangle holds the screen point; -1 none.
  int32_t AnswerRowAt(int32_t x, int32_t y) const;
  // Whether the point lies where the warning over the close box shows.
  bool WarningAreaHolds(int32_t x, int32_t y) const;
  // Shows the window again (the next question) through the window manager.
  void ShowQuestion();

  std::string Question;                          // up to 100 characters
  std::array<std::string, 4> Answers;            // up to 30 characters each
  int8_t SelectedAnswer = kNoAnswer;             // 0..3, or 10 for none
  uint8_t Finished = 0;
  Tqo_Button* OkButton = nullptr;                // "Buy002"
  Tqo_Button* NotOverButton = nullptr;           // "Buy003"
  Tqo_CloseButton* CloseBox = nullptr;           // "cls002"
  int32_t BackPicture = -1;                      // "ash006"
  int32_t MarkPicture = -1;                      // "ash009"
  int32_t SelectedMarkPicture = -1;              // "ash010"
};

extern Trov_StitchQA* Rov_StitchQA;

// The question window of the global, made (hidden) and registered when
// absent. The caller fills the question, answers and Finished, then calls
// ShowQuestion.
Trov_StitchQA& StitchQAWindow();
