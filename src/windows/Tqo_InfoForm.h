#pragma once
// The character sheet: the stage controller creates it with the game windows,
// shown or hidden as they are, but it is an empty window that draws nothing
// and takes no input.
#include <cstdint>

#include "ui/Tqo_Form.h"

// Least version: an empty window; no content, drawing or input; only the page number is kept
class Tqo_InfoForm : public Tqo_Form {
 public:
  uint8_t Page = 0;  // the page shown, 0 the first
};

extern Tqo_InfoForm* InfoForm;
