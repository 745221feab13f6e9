#include "handlers/SecondLevelRoutines.h"

std::vector<std::string> SecondLevelCalls;

namespace {
void Record(const char* name, int32_t sub, const std::string& body) {
  SecondLevelCalls.push_back(std::string(name) + " " + std::to_string(sub) + " " + std::to_string(body.size()));
}
}  // namespace

void OnFeatures172(const std::string& payload) { Record("OnFeatures172", payload.empty() ? -1 : static_cast<uint8_t>(payload[0]), payload); }
void HandleSeaZoneEquipmentList(const std::string& text) { Record("HandleSeaZoneEquipmentList", 0, text); }
void OnLifelongNpcSect(uint8_t sub, const std::string& body) { Record("OnLifelongNpcSect", sub, body); }
void OnBonusStateEnded(const std::string& body, uint8_t sub) { Record("OnBonusStateEnded", sub, body); }
void OnInlayDone(const std::string& body) { Record("OnInlayDone", 0, body); }
void OnTeleportMemory(uint8_t sub, const std::string& body) { Record("OnTeleportMemory", sub, body); }
void OnMentorAndStrongBox(uint8_t sub, const std::string& body) { Record("OnMentorAndStrongBox", sub, body); }
void HandleBattleItemUse(const std::string& body) { Record("HandleBattleItemUse", 0, body); }
void HandleBattleItemResult(const std::string& body) { Record("HandleBattleItemResult", 0, body); }
void BattleItemBanCheck() { Record("BattleItemBanCheck", 0, std::string()); }
