#include "battle/model/TVH_Fight.h"

TVH_Fight* VH_Fight = nullptr;
