#pragma once
// The NPC dialogue window: the stage controller creates it with the game
// windows, shown or hidden as they are. The server's NPC text (message 94)
// sets its text, which is kept but not shown.
#include <string>

#include "ui/Tqo_Form.h"

// Least version: no pages, choices, portraits, drawing or input; SetText only keeps the text
class Tqo_TalkForm : public Tqo_Form {
 public:
  void SetText(const std::string& text) { Text = text; }
  std::string Text;
};

extern Tqo_TalkForm* TalkForm;
