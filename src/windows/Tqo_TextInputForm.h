#pragma once
// The standard text-input dialog. Today it keeps the question and the
// callback; it has no editor or buttons and draws nothing, so only a caller
// of Answer ends it: answering hides it (unless the answer asks again) and
// calls the callback with the OK flag and the text.
#include <functional>
#include <string>

#include "ui/Tqo_Form.h"

using TTextAnswer = std::function<void(bool ok, const std::string& text)>;

// Least version: no editor, buttons or drawing; the player cannot answer it yet
class Tqo_TextInputForm : public Tqo_Form {
 public:
  void AskText(const std::string& question, TTextAnswer answer);
  // The player's answer: queues the hide, then calls the callback.
  void Answer(bool ok, const std::string& text);

  std::string Question;
  TTextAnswer OnAnswer;
};

extern Tqo_TextInputForm* TextInputForm;
