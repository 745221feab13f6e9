#pragma once
// The learn-from-teacher window's object; the global is nil while it is
// closed. It keeps the last study result the server handed it and draws
// nothing.
#include <string>

#include "ui/Tqo_Form.h"

// Least version: keeps the study result text; no content, drawing or input
class TDru_StudyWugon : public Tqo_Form {
 public:
  void SetListText(const std::string& text) { ListText = text; }
  std::string ListText;
};

extern TDru_StudyWugon* Dru_StudyWugon;
