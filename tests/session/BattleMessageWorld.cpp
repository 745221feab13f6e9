#include "BattleMessageWorld.h"

#include "platform/SystemInfo.h"
#include "support/BattleWorldGlobals.h"

namespace session_test {

BattleMessageWorld::BattleMessageWorld() { character_test::MakeBattleGlobals(); }

BattleMessageWorld::~BattleMessageWorld() { platform::SetFreeMemoryBytes(0); }

}  // namespace session_test
