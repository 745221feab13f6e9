#pragma once
// Message 230: a fighter leaves the battle. For the local fighter it ends
// the battle for this client (4-byte payload) or turns the player into a
// watcher who stays on the battle screen (5 bytes or more).
#include <string>

class TBattleMessageTable;
class TVH_Fight;

void RegisterFighterLeavingMessages(TBattleMessageTable& table);
void OnFighterLeaving(TVH_Fight& fight, const std::string& payload);
