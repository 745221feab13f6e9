#include "scene/TZil_Work.h"

TZil_Work* Zil_Work = nullptr;
