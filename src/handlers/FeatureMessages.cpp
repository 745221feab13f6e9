// The handlers of the second-level features' messages (jail, mercenaries,
// houses and land, resource areas, the sea base, customer service, fight
// states and contests) whose features are not built yet: until a feature
// exists, its messages reach their handler and change nothing.
#include "shell/Tqo_StageCtrl.h"

void Tqo_StageCtrl::OnOrgDissolved(const std::string& /*payload*/) {}
void Tqo_StageCtrl::OnCharacterItemEffect(const std::string& /*payload*/) {}
void Tqo_StageCtrl::OnJail(const std::string& /*payload*/) {}
void Tqo_StageCtrl::OnMercenary(const std::string& /*payload*/) {}
void Tqo_StageCtrl::OnMiscFeatures(const std::string& /*payload*/) {}
void Tqo_StageCtrl::OnHouseFurniture(const std::string& /*payload*/) {}
void Tqo_StageCtrl::OnLandAndHouse(const std::string& /*payload*/) {}
void Tqo_StageCtrl::OnResourceArea(const std::string& /*payload*/) {}
void Tqo_StageCtrl::OnSeaZoneBase(const std::string& /*payload*/) {}
void Tqo_StageCtrl::OnServiceChat(const std::string& /*payload*/) {}
void Tqo_StageCtrl::OnFightStateMessage(const std::string& /*payload*/) {}
void Tqo_StageCtrl::OnContestMessage(const std::string& /*payload*/) {}
