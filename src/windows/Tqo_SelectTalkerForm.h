#pragma once
// The whisper-target dialog: the stage controller creates it with the game
// windows, shown or hidden as they are, but it is an empty window that draws
// nothing and takes no input. FocusName (the bar's whisper channel asks for
// the name) is only counted.
#include <cstdint>

#include "ui/Tqo_Form.h"

// Least version: an empty window; no name editor, drawing or input
class Tqo_SelectTalkerForm : public Tqo_Form {
 public:
  void FocusName() { ++NameRequests; }
  int32_t NameRequests = 0;
};

extern Tqo_SelectTalkerForm* SelectTalkerForm;
