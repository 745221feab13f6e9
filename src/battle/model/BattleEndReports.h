#pragma once
// The end commands 229 (the local fighter is alone in its camp) and 230
// (otherwise) that report the end code the judgement set, as a one-byte
// outcome class masked with the battle's outcome mask, then the stamp and
// the check byte.
#include <cstdint>

class TBattleCommandTable;
class TBattleCommandBuild;

void RegisterBattleEndReports(TBattleCommandTable& table);
void BuildEndReportAlone(TBattleCommandBuild& build);  // 229
void BuildEndReport(TBattleCommandBuild& build);       // 230

// The outcome class of an end code for command 229 or 230 (the last
// decimal digit decides; a range class draws the program's random number).
uint8_t EndReportClass(uint8_t opcode, uint16_t endCode);
