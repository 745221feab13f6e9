#pragma once
// The battle-area command 210 the thinker sends once its battle map is
// ready: the battle number widened to 32 bits and the cells per side of
// the battle area (6 bytes with the opcode; no check byte, stamp or tick).
class TBattleCommandTable;
class TBattleCommandBuild;

void RegisterBattleAreaCommand(TBattleCommandTable& table);
void BuildBattleAreaCommand(TBattleCommandBuild& build);
