#pragma once
// How long a move's attack shows and which moves show without a repeat
// delay.
#include <cstdint>

// Least version: only IsNoDelaySkillMove; no move timing table, AttackAnimTime, CustomSkillFrames, SpeedClassOf or HasSkill3004
// The skill of the move (code div 100) is one of those whose moves repeat
// without the wait after an attack.
bool IsNoDelaySkillMove(int32_t code);
