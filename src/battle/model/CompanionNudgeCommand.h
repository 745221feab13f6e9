#pragma once
// Command 226 as the local fighter sends it: the opcode alone, no fields
// and no check byte. The standing local fighter sends it while its
// companion stands idle and automatic fighting is off, which nudges the
// server to let the companion act. No send token; only sub-code 0.
class TBattleCommandTable;
class TBattleCommandBuild;

void RegisterCompanionNudgeCommand(TBattleCommandTable& table);
void BuildCompanionNudgeCommand(TBattleCommandBuild& build);
