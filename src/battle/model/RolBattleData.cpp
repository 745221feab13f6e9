// The "rol" data of the listed maps: start placements, scripted talk, the
// scene and area, AI blocks and end rules, one archive entry each.
#include <algorithm>
#include <cstring>

#include "battle/model/BattleMapLoading.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "media/Tqo_MrgFile.h"

namespace battle_map {

namespace rol_bytes {
uint16_t Le16At(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}
uint32_t Le32At(const std::string& s, size_t at) {
  return static_cast<uint32_t>(Le16At(s, at)) | static_cast<uint32_t>(Le16At(s, at + 2)) << 16;
}
}  // namespace rol_bytes

std::string RolPath(int32_t battleMapId) { return DataPath("rol\\" + std::to_string(battleMapId) + ".xxx"); }

std::string RolEntryName(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = path.find_last_of('.');
  const size_t end = dot == std::string::npos || dot < start ? path.size() : dot;
  return path.substr(start, end - start);
}

bool ReadRolEntry(const char* archive, const std::string& path, std::string& out) {
  out.clear();
  Tqo_MrgFile file(archive);
  if (!file.IsOpen()) return false;
  const std::string name = RolEntryName(path);
  if (!file.Contains(name)) return false;
  if (!file.ReadEntry(name, out)) {
    WriteErrorLog(std::string(archive) + ": entry " + name + " could not be read whole; " +
                  std::to_string(out.size()) + " bytes kept");
  }
  return true;
}

void ApplyPlacements(TVH_Fight& fight, const std::string& entry) {
  const size_t records = std::min<size_t>(entry.size() / kPlacementBytes, kMostPlacements);
  for (size_t i = 0; i < records; ++i) {
    const size_t at = i * kPlacementBytes;
    TVH_Fight::TPlacementEntry& p = fight.placementList[i];
    p.row = static_cast<uint8_t>(entry[at]);
    p.col = static_cast<uint8_t>(entry[at + 1]);
    p.kind = static_cast<int16_t>(rol_bytes::Le16At(entry, at + 2));
    p.value = static_cast<uint8_t>(entry[at + 4]);
    if (p.row <= kLastPlacedCell && p.col <= kLastPlacedCell) {
      TBattleCell* cell = fight.CellAt(p.row, p.col);
      cell->placedKind = p.kind;
      cell->placedValue = p.value;
    }
    if (p.kind == 0) break;
  }
}

void ApplyTalkList(TVH_Fight& fight, const std::string& entry) {
  const size_t records = std::min<size_t>(entry.size() / kTalkBytes, kMostTalkRecords);
  for (size_t i = 0; i < records; ++i) {
    const size_t at = i * kTalkBytes;
    fight.talkList[i].kind = static_cast<int16_t>(rol_bytes::Le16At(entry, at));
    fight.talkList[i].text = static_cast<int32_t>(rol_bytes::Le32At(entry, at + 2));
  }
}

void ApplyAiBlocks(TVH_Fight& fight, const std::string& entry) {
  const size_t blocks = std::min<size_t>(entry.size() / kAiBlockBytes, kMostAiBlocks);
  for (size_t i = 0; i < blocks; ++i) std::memcpy(fight.aiBlocks[i].data(), entry.data() + i * kAiBlockBytes, kAiBlockBytes);
}

bool ApplyBattleLimits(TVH_Fight& fight, const std::string& entry) {
  if (entry.size() < static_cast<size_t>(2 * kLimitBytes)) return false;
  for (size_t r = 0; r < 2; ++r) {
    std::array<uint8_t, kLimitBytes> bytes{};
    std::memcpy(bytes.data(), entry.data() + r * kLimitBytes, kLimitBytes);
    fight.limitBytes[r] = bytes;
    fight.endRules[r] = TEndRuleRecord::FromBytes(bytes);
  }
  return true;
}

bool ParseSceneEntry(const std::string& entry, std::string& name, uint8_t& areaIndex) {
  if (entry.size() < static_cast<size_t>(kSceneEntryBytes)) return false;
  const size_t length = std::min<size_t>(static_cast<uint8_t>(entry[0]), kSceneNameChars);
  name = entry.substr(1, length);
  areaIndex = static_cast<uint8_t>(entry[kSceneEntryBytes - 1]);
  return true;
}

}  // namespace battle_map

// A missing entry leaves its list as it was (empty in a new battle).
void TVH::LoadPlacements(const std::string& path) {
  std::string entry;
  if (VH_Fight && battle_map::ReadRolEntry("rol\\Rol.mrg", path, entry)) battle_map::ApplyPlacements(*VH_Fight, entry);
}

void TVH::LoadTalkList(const std::string& path) {
  std::string entry;
  if (VH_Fight && battle_map::ReadRolEntry("rol\\Tlk.mrg", path, entry)) battle_map::ApplyTalkList(*VH_Fight, entry);
}

void TVH::LoadAiBlocks(const std::string& path) {
  std::string entry;
  if (VH_Fight && battle_map::ReadRolEntry("rol\\Beh.mrg", path, entry)) battle_map::ApplyAiBlocks(*VH_Fight, entry);
}

void TVH::LoadBattleLimits(const std::string& path) {
  std::string entry;
  if (!VH_Fight || !battle_map::ReadRolEntry("rol\\Lim.mrg", path, entry)) return;
  if (!battle_map::ApplyBattleLimits(*VH_Fight, entry))
    WriteErrorLog("battle limits " + battle_map::RolEntryName(path) + ": an entry of " + std::to_string(entry.size()) +
                  " bytes is short; the end rules stay");
}

void TVH::LoadRolBattleData(const std::string& path) {
  if (!VH_Fight) return;
  LoadPlacements(path);
  LoadTalkList(path);
  LoadListedBattleScene(path);
  LoadAiBlocks(path);
  LoadBattleLimits(path);
  // Byte 17 of the first end-rule record.
  VH_Fight->sceneBackground = VH_Fight->limitBytes[0][17];
}
