#include "windows/GameRules.h"

#include "battle/TVH.h"
#include "world/Tqo_Role.h"

bool IsRoleBattleFlagSet() { return Role && Role->BattleFlag && !(VH && VH->warKind == TVH::kWarKindNoPacing); }
