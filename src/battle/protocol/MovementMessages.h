#pragma once
// The relayed steps: 211 (a side-A fighter moved) and 212 (a side-B
// fighter moved). Payload: the mover's fighter id (4 bytes), the new row
// and column, and when the payload is exactly 7 bytes the run kind.
//
// 211 first looks at the local fighter's exit cells (the supply exits of
// maps 1750 and 1751, war kind 13's escape lines on battle map 9601, war
// kind 11's exit cells), then moves the mover found among side-A slots 1
// up to countA - 1 (the local fighter moved itself when it sent its step),
// then places its formation anew. 212 moves the side-B fighter of the
// slot the id names, only when that slot holds the id.
//
// A payload shorter than 6 bytes or a cell past 250 changes nothing.
#include <string>

class TBattleMessageTable;
class TVH_Fight;

void RegisterMovementMessages(TBattleMessageTable& table);

void OnSideAStep(TVH_Fight& fight, const std::string& payload);  // 211
void OnSideBStep(TVH_Fight& fight, const std::string& payload);  // 212
