#pragma once
// The martial-arts skill catalogue: name, index, kind and power of every
// skill id. One instance exists from the first drawing surface on.
class LBW_KFManager {};

extern LBW_KFManager* KFManager;
