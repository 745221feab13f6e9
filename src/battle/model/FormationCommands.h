#pragma once
// The formation commands and the lag answer, all through SendBattleCommand:
//
// 232 (value: the reference side-A slot, 0..249; the callers pass 0, the
//     local fighter): sub-code 1 = the fighter now stands in formation,
//     0 = it left it; the sub-code byte, the check byte and, for sub-code
//     1 only, the 4-byte ids of the other side-A fighters below countA (in
//     slot order, in use or not) of the reference fighter's camp and
//     formationGranted whose cell carries the formation mark (the cell's
//     `flashing`).
// 236 (short form): the local fighter's `formation` (32-bit), then the
//     check byte. The caller sets `formation` first: 0 when the formation is
//     dissolved, the chosen formation code when one is formed.
// 237: one byte, the battle's frameSkipPeak (the most action frames one
//     step has had to catch up); no check byte, no stamp.
// 238: the check byte alone (the battle-map set-up's report in view modes
//     5, 6 and 8).
//
// Each goes only with sub-code 0, 232 also with 1; another sub-code or a
// 232 reference slot outside 0..249 is refused.
class TBattleCommandTable;
class TBattleCommandBuild;

void RegisterFormationCommands(TBattleCommandTable& table);
void BuildFormationStandingCommand(TBattleCommandBuild& build);  // 232
void BuildFormationReport(TBattleCommandBuild& build);           // 236
void BuildLagAnswer(TBattleCommandBuild& build);                 // 237
void BuildFormationValuesReport(TBattleCommandBuild& build);     // 238
