#include "windows/TDru_StudyWugon.h"

TDru_StudyWugon* Dru_StudyWugon = nullptr;
