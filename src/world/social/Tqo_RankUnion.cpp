#include "world/social/Tqo_RankUnion.h"

#include <limits>

#include "core/FileLog.h"
#include "core/NetCommon.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tqo_OrgManager.h"

Tqo_RankUnion* RankUnion = nullptr;

namespace {

// The organisation table is keyed by 16-bit ids; a larger id names none.
std::string OrganisationName(int32_t id) {
  if (!OrgManager || id > std::numeric_limits<uint16_t>::max()) return {};
  Tqo_Organization* org = OrgManager->OrgAt(OrgManager->IndexOfId(static_cast<uint16_t>(id)));
  return org ? org->Name : std::string();
}

}  // namespace

bool Tqo_RankUnion::ReadFrom(const std::string& payload) {
  TNetCommon_Read in;
  in.SetData(payload);
  int32_t orgId = in.ReadInt32();
  int32_t championId = 0;
  uint8_t look = 0;
  std::string name;
  if (orgId > 0) {
    championId = in.ReadInt32();
    look = in.ReadByte();
    name = in.ReadString();
  }
  if (in.Truncated()) {
    WriteErrorLog("organisation rank message of " + std::to_string(payload.size()) + " bytes dropped: cut short");
    return false;
  }

  OrgId = orgId;
  if (orgId <= 0) {
    SetFlag = 0;
    ChampionId = 0;
    LookByte = 0;
    ChampionName.clear();
    OrgName.clear();
  } else {
    ChampionId = championId;
    LookByte = look;
    ChampionName = name.substr(0, kMaxChampionName);
    OrgName = championId == 0 ? std::string() : OrganisationName(orgId);
  }
  RefreshGuildStatue();
  return true;
}
