#include "windows/ThirdRebirthRules.h"

bool ThirdRebirthSkillTest() { return false; }
