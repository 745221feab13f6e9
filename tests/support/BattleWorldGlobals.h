#pragma once
// The globals a battle's test world makes besides the character world's:
// the session with the own character's id, the message sender, the sound
// player, the battle controller, the bottom bar's state, and the free
// memory a battle start asks for (SetFreeMemoryBytes(0) gives it back).
namespace character_test {

void MakeBattleGlobals();

}  // namespace character_test
