#include "battle/model/BattleAI.h"

void AIThinkStep(int32_t) {}
bool AIMayThink(int32_t) { return true; }
bool CompanionWantsRest(int32_t) { return false; }
bool WantsRest(int32_t) { return false; }
void AIRest(int32_t) {}
int32_t AIChooseTarget(int32_t, int32_t& d) { d = 0; return -1; }
int32_t AIChooseObjectTarget(int32_t, int32_t& d) { d = 0; return -1; }
void AIActOnTarget(int32_t, int32_t, int32_t&) {}
void AIWander(int32_t) {}
