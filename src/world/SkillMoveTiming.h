#pragma once
// How long a move's attack shows and which moves show without a repeat
// delay.
#include <cstdint>

// Least version: IsNoDelaySkillMove, and AttackAnimTime answering 0 for every move; no move timing table, CustomSkillFrames, SpeedClassOf or HasSkill3004
// The skill of the move (code div 100) is one of those whose moves repeat
// without the wait after an attack.
bool IsNoDelaySkillMove(int32_t code);

// How long (ms) the move's attack animation runs at speed 0..10.
int32_t AttackAnimTime(int32_t code, int32_t speed);
