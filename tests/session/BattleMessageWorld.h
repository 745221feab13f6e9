// A battle's world for the battle messages without a server: the session
// with the own character's id, the message sender, the sound player, the
// battle controller, the bottom bar's state, and the free memory a battle
// start asks for.
#pragma once

#include <cstdint>
#include <string>

#include "support/CharacterWorld.h"

class TVH_Fight;

namespace session_test {

class BattleMessageWorld : public character_test::CharacterWorld {
 protected:
  BattleMessageWorld();
  ~BattleMessageWorld() override;
  // The message through the battle protocol's one receiver; whether it was
  // dropped as malformed (raised the protocol error).
  static bool Receive(uint8_t opcode, const std::string& payload);
  // A new battle of the war kind on the battle map (a running one is left
  // first); its fighters are still to be put in.
  static TVH_Fight& NewBattle(uint8_t warKind, int32_t battleMap = 0);
};

}  // namespace session_test
