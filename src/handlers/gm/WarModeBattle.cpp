#include "handlers/gm/WarModeBattle.h"

#include "core/NetCommon.h"
#include "handlers/WorldMessages.h"

std::string WarModeBattleStart(int32_t battleNumber) {
  constexpr char kWarMode = 19;
  std::string p;
  p += Int16ToBytes(0);                // battle scene number
  p += Int32ToBytes(0);                // battle id
  p += '\0';                           // battle flag
  p += '\x01';                         // set-up byte 1
  p += '\x01';                         // set-up byte 2
  p += kWarMode;                       // war kind
  p += '\0';                           // set-up byte 3
  p += '\x01';                         // set-up byte 4
  p += Int32ToBytes(static_cast<uint32_t>(battleNumber));
  p += Int32ToBytes(0);                // set-up value
  p += Int16ToBytes(0);                // event number: a plain battle
  p += Int16ToBytes(0);                // set-up word
  return p;
}

void BuildWarModeLocalMessage(int32_t battleNumber) { OnBattleStart(WarModeBattleStart(battleNumber)); }
