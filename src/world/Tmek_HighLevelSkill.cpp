#include "world/Tmek_HighLevelSkill.h"

Tmek_HighLevelSkill* mek_HighLevelSkill = nullptr;
