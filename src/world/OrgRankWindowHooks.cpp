#include "world/OrgRankWindowHooks.h"

TOrgRankWindowHooks OrgRankWindowHooks;
