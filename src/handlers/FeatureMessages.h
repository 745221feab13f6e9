#pragma once
// The handlers of the second-level features' messages (organisation
// dissolution, item effects, mercenaries, house furniture, the sea base,
// customer service) and their registration in the receive dispatcher's
// table, with the jail's (handlers/social/JailMessages.h) and the resource
// areas' (handlers/lifeskills/ResourceAreaMessages.h); and the
// handler that opcode 50 passes some of its sub-codes on to. They run only
// in the game stage.
#include <string>

class TMessageTable;

void RegisterFeatureMessages(TMessageTable& table);

void OnOrgDissolved(const std::string& payload);         // 133
void OnHouseFurniture(const std::string& payload);       // 187
void OnSeaZoneBase(const std::string& payload);          // 194
// Opcode 50's fight-state sub-codes (the whole payload, sub-code included):
// OnBattleSchoolSkill.
void OnFightStateMessage(const std::string& payload);
