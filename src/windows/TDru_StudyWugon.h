#pragma once
// The learn-from-teacher window's object; the global is nil while it is
// closed. It is an empty window that draws nothing and takes no input.
#include "ui/Tqo_Form.h"

// Least version: an empty window; no content, drawing or input
class TDru_StudyWugon : public Tqo_Form {};

extern TDru_StudyWugon* Dru_StudyWugon;
