// The handlers of the second-level features' messages (organisation
// dissolution, item effects, house furniture, the sea base, customer
// service and fight states; the jail's are in handlers/social/JailMessages.h).
// The dissolution (133: player id, organisation id, name) removes the
// organisation, leaves its members without one and notices
// name + "解散了" + organisation + "组织". The house furniture is
// handlers/housing/HomeFurnishingMessages.h.
// Opcode 183 is read by handlers/pets/MercenaryMessages.h.
// Opcodes 158 and 199 and opcode 50's fight states are read by
// handlers/SmallSecondLevelMessages.h.
// Opcode 189 is read by handlers/lifeskills/ResourceAreaMessages.h. Opcode 194 sets
// the advanced-skill object's base bonus levels (sub-code 6); its sub-codes
// 1 to 5 are the sea headquarters' (handlers/housing/SeaZoneMessages.h).
#include "handlers/FeatureMessages.h"

#include "handlers/world/EffectMessages.h"
#include "handlers/housing/HomeFurnishingMessages.h"
#include "handlers/social/JailMessages.h"
#include "handlers/pets/MercenaryMessages.h"
#include "handlers/lifeskills/ResourceAreaMessages.h"
#include "handlers/SmallSecondLevelMessages.h"
#include "handlers/housing/SeaZoneMessages.h"

#include "net/TPayloadReader.h"
#include "shell/MessageTable.h"
#include "session/TNoteLog.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

void RegisterFeatureMessages(TMessageTable& table) {
  constexpr TMessageScope kWorld = TMessageScope::World;
  table.Add(133, kWorld, OnOrgDissolved, "OnOrgDissolved");
  table.Add(158, kWorld, OnItemEffect, "OnItemEffect");
  table.Add(175, kWorld, OnJail, "OnJail");
  table.Add(183, kWorld, OnMercenary, "OnMercenary");
  table.Add(187, kWorld, OnHouseFurniture, "OnHouseFurniture");
  table.Add(189, kWorld, OnResourceArea, "OnResourceArea");
  table.Add(194, kWorld, OnSeaZoneBase, "OnSeaZoneBase");
  table.Add(199, kWorld, OnServiceChat, "OnServiceChat");
}

// 133: the organisation leaves the table and its members are left without
// one, also when the table did not hold it.
void OnOrgDissolved(const std::string& payload) {
  const TPayloadReader r(payload);
  const int32_t id = r.Int32(0);
  const uint16_t org = r.Word(4);
  const std::string orgName = r.Rest(6);
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr;
  const std::string name = player ? player->Name() : std::string();
  if (OrgManager) OrgManager->RemoveOrg(org);
  if (PlayerManager) PlayerManager->ClearGuildId(org);
  Notice(name + "解散" + "了" + orgName + "组织");
}
// The home furnishings (handlers/housing/HomeFurnishingMessages.h).
void OnHouseFurniture(const std::string& payload) { OnHomeFurnishing(payload); }
void OnSeaZoneBase(const std::string& payload) {
  constexpr uint8_t kBaseBonusLevels = 6;
  TPayloadReader r(payload);
  if (r.Size() == 0) return;
  if (OnSeaHeadquartersMessage(r.SubCode(), r.Rest(1))) return;
  if (r.SubCode() == kBaseBonusLevels && mek_HighLevelSkill) {
    mek_HighLevelSkill->SetBaseBonusLevels(r.Rest(1));
    // The levels feed the defence and ice totals.
    mek_HighLevelSkill->RecomputeBonuses();
  }
}
void OnFightStateMessage(const std::string& payload) { OnBattleSchoolSkill(payload); }
