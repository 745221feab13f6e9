#include "world/social/OrgRankWindowHooks.h"

TOrgRankWindowHooks OrgRankWindowHooks;
