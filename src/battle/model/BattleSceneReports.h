#pragma once
// The thinker's reports of the loaded battle scene, sent once the battle
// map is set up: the exit cells of the battle area (217), side B as this
// client sees it (218) and the scene's background byte (219). Each is a
// battle command built here for SendBattleCommand (its sub-code and value
// play no part).
//
// 217: battle number (16 bits), check byte, then row and column of every
//      exit cell in play, column by column (not in war kind 14 on battle
//      map 1739700).
// 218: the 32-bit sum of every byte after it, the entry count M, the check
//      byte of the opcode and M, then M entries of 10 bytes (fighter id,
//      camp, step-target row and column, the check byte of those 7 bytes,
//      the 16-bit map-object slot: slots reach 3199, no byte holds them)
//      for the side-B slots in use, in slot order (not in war kind 28).
// 219: the scene's background byte (not in war kinds 19 and 28); the
//      server's 219 is another message (players joining).
#include <cstdint>
#include <string>
#include <string_view>

class TBattleCommandTable;
class TBattleCommandBuild;

void RegisterBattleSceneReports(TBattleCommandTable& table);
void BuildExitCellReport(TBattleCommandBuild& build);        // 217
void BuildSideBReport(TBattleCommandBuild& build);           // 218
void BuildSceneBackgroundReport(TBattleCommandBuild& build);  // 219

// One request can carry no more exit cells; the rest are left out (logged).
constexpr int32_t kMostExitCells = 32000;
constexpr size_t kSideBEntryBytes = 10;

// The check bytes of 218: the message's over its opcode and entry count,
// an entry's over the entry's first seven bytes. Both ends compute them.
uint8_t SideBReportCheck(uint8_t entryCount, int32_t ownId, int32_t battleSeed);
uint8_t SideBEntryCheck(std::string_view entryHead, int32_t ownId, int32_t battleSeed);
// The sum 218 puts in front: every byte counted 0..255, modulo 2^32.
uint32_t ReportByteSum(std::string_view bytes);
