#pragma once
// The learn-from-teacher window; the global is nil while it is closed.
#include "ui/Tqo_Form.h"

class TDru_StudyWugon : public Tqo_Form {};

extern TDru_StudyWugon* Dru_StudyWugon;
