#include "windows/housing/Tmek_RegraterForm.h"

void CloseRegraterForm() {}
