#pragma once
// The pop-up of recent whisper partners, created with the game windows: an
// empty window that draws nothing and takes no input.
#include "ui/Tqo_Form.h"

// Least version: an empty window; no partner list, drawing or choice
class Tqo_TalkerPop : public Tqo_Form {};

extern Tqo_TalkerPop* TalkerPop;
