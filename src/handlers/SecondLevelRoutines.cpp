#include "handlers/SecondLevelRoutines.h"

#include "handlers/HorseMessages.h"
#include "handlers/StrongBoxMessages.h"
#include "net/TPayloadReader.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "windows/MasterAndSearchAnswers.h"
#include "windows/Tqo_CommandForm.h"
#include "windows/Tqo_OKCancelForm.h"
#include "world/Tqo_PlayerManager.h"

std::vector<std::string> SecondLevelCalls;

namespace {
void SecondLevelRoutinesRecord(const char* name, int32_t sub, const std::string& body) {
  SecondLevelCalls.push_back(std::string(name) + " " + std::to_string(sub) + " " + std::to_string(body.size()));
}
}  // namespace

void OnFeatures172(const std::string& payload) {
  constexpr uint8_t kHorseList = 8;
  if (!payload.empty() && static_cast<uint8_t>(payload[0]) == kHorseList) return OnHorseList(payload.substr(1));
  SecondLevelRoutinesRecord("OnFeatures172", payload.empty() ? -1 : static_cast<uint8_t>(payload[0]), payload);
}
void HandleSeaZoneEquipmentList(const std::string& text) { SecondLevelRoutinesRecord("HandleSeaZoneEquipmentList", 0, text); }
void OnLifelongNpcSect(uint8_t sub, const std::string& body) { SecondLevelRoutinesRecord("OnLifelongNpcSect", sub, body); }
void OnBonusStateEnded(const std::string& body, uint8_t sub) { SecondLevelRoutinesRecord("OnBonusStateEnded", sub, body); }
void OnInlayDone(const std::string& body) { SecondLevelRoutinesRecord("OnInlayDone", 0, body); }
void OnTeleportMemory(uint8_t sub, const std::string& body) { SecondLevelRoutinesRecord("OnTeleportMemory", sub, body); }
// A player asks to become the own apprentice: the asker is kept for the
// answer, which is asked only when the asker is in the players directory.
void AskApprenticeRequest(const std::string& body) {
  const int32_t id = TPayloadReader(body).Int32(0);
  if (Session) Session->ApprenticeRequester = id;
  const Tqo_Player* asker = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr;
  if (!asker || !OKCancelForm) return;
  OKCancelForm->AskYesNo(0, asker->Name() + "要拜你为师", [](bool ok, int32_t) { ApprenticeAnswer(ok); }, CommandForm);
}

void OnMentorAndStrongBox(uint8_t sub, const std::string& body) {
  constexpr uint8_t kApprenticeRequest = 16;
  constexpr uint8_t kFirstStrongBox = 34, kLastStrongBox = 40;
  if (sub == kApprenticeRequest) return AskApprenticeRequest(body);
  if (sub >= kFirstStrongBox && sub <= kLastStrongBox) return OnStrongBoxMessage(sub, body);
  SecondLevelRoutinesRecord("OnMentorAndStrongBox", sub, body);
}
void HandleBattleItemUse(const std::string& body) { SecondLevelRoutinesRecord("HandleBattleItemUse", 0, body); }
void HandleBattleItemResult(const std::string& body) { SecondLevelRoutinesRecord("HandleBattleItemResult", 0, body); }
void BattleItemBanCheck() { SecondLevelRoutinesRecord("BattleItemBanCheck", 0, std::string()); }
