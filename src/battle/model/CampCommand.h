#pragma once
// The camp report 214: the fighter id and the camp of the local fighter
// (sub-code 0) or of the side-B fighter in the slot given by the value
// (sub-code 1, the thinker's), then the check byte; 7 bytes with the
// opcode. No war-kind rule and no send token. Other sub-codes and a slot
// outside 0..249 send nothing.
class TBattleCommandTable;
class TBattleCommandBuild;

void RegisterCampCommand(TBattleCommandTable& table);
void BuildCampCommand(TBattleCommandBuild& build);
