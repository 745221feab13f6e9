#include "world/housing/HeadquartersNames.h"

#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"

const std::array<const char*, kLandHeadquartersCount> HeadquartersNames = {
    "破军城", "贪狼城", "天魁城", "艮山城", "巽风城", "光明顶", "大燕城", "五毒城"};

const std::array<const char*, kSiegeSlotCount> SiegeTimeSlotLabels = {
    "00:00\xA1\xE3" "01:30", "16:00\xA1\xE3" "17:30", "18:00\xA1\xE3" "19:30", "20:00\xA1\xE3" "21:30",
    "22:00\xA1\xE3" "23:30"};

std::string HeadquartersName(int32_t number) {
  if (number < 1 || number > kLandHeadquartersCount) return {};
  return HeadquartersNames[static_cast<size_t>(number - 1)];
}

std::string SiegeSlotLabel(int32_t code) {
  if (code < 1 || code > 2 * kSiegeSlotCount) return {};
  if (code > kSiegeSlotCount) code -= kSiegeSlotCount;
  return SiegeTimeSlotLabels[static_cast<size_t>(code - 1)];
}

bool IsOwnHeadquarters(int32_t number) {
  if (!OrgManager || number < 1 || number > kLandHeadquartersCount) return false;
  const Tqo_Player* me = OwnPlayer();
  const uint16_t own = me ? me->OrgId : 0;
  return own != 0 && OrgManager->SiteHolders[static_cast<size_t>(number)] == own;
}

int32_t CurrentHeadquarters() { return OrgManager ? OrgManager->SiteChoice : 0; }
