#include "sea/model/TDru_CtrlBoat.h"

TDru_CtrlBoat* Dru_CtrlBoat = nullptr;
