#pragma once
// The character sheet: the stage controller creates it with the game windows,
// shown or hidden as they are, but it is an empty window that draws nothing
// and takes no input.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

// Least version: an empty window; no content, drawing or input (it keeps its page number and the two poison-resistance texts)
class Tqo_InfoForm : public Tqo_Form {
 public:
  uint8_t Page = 0;  // the page shown, 0 the first
  // The running poison resistances: of item poison ("抗3等级物品毒") and of
  // common poison ("抗一般毒"); empty when none runs.
  std::string ItemPoisonText;
  std::string CommonPoisonText;
};

extern Tqo_InfoForm* InfoForm;
