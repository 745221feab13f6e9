#include "scene/TZil_objArray.h"

TZil_objArray* Zil_objArray = nullptr;
