#include "world/Tqo_FindPath.h"

#include "world/Tqo_FindDiamondPath.h"

Tqo_FindPath* FindPath1 = nullptr;
Tqo_FindPath* FindPath2 = nullptr;
Tqo_FindPath* FindPath3 = nullptr;
Tqo_FindPath* FindPath4 = nullptr;
Tqo_FindPath* FindPath5 = nullptr;
Tqo_FindPath* FindPath6 = nullptr;
Tqo_FindDiamondPath* FindDiamondPath1 = nullptr;
Tqo_FindDiamondPath* FindDiamondPath2 = nullptr;
