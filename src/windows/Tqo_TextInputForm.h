#pragma once
// The standard text-input dialog: a question, an editor, OK and Cancel.
// Answering hides it (unless the answer asks again) and calls the callback
// with the OK flag and the typed text.
#include <functional>
#include <string>

#include "ui/Tqo_Form.h"

using TTextAnswer = std::function<void(bool ok, const std::string& text)>;

class Tqo_TextInputForm : public Tqo_Form {
 public:
  void AskText(const std::string& question, TTextAnswer answer);
  // The player's answer: queues the hide, then calls the callback.
  void Answer(bool ok, const std::string& text);

  std::string Question;
  TTextAnswer OnAnswer;
};

extern Tqo_TextInputForm* TextInputForm;
