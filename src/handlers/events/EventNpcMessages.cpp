#include "handlers/events/EventNpcMessages.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/ProgramRandom.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TControlBarState.h"
#include "session/TNoteLog.h"
#include "windows/arts/TFal_LogoutStudy.h"
#include "windows/arts/Trov_DrillWugon.h"
#include "world/npcs/EventSpotTables.h"
#include "world/npcs/NpcRules.h"
#include "world/npcs/NpcTable.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr size_t kEventNpcSpotRecord = 9;
constexpr uint8_t kEventNpcArrives = 1, kEventNpcLeaves = 2;
constexpr int32_t kEventNpcFirstCityNpc = 59005, kEventNpcLastCityNpc = 59010;
constexpr uint16_t kEventNpcCityNpcHomeMaps[] = {4000, 5000, 6000, 7000, 8000, 9151};
constexpr uint16_t kEventNpcPracticeMap = 2885;
constexpr uint16_t kEventNpcFirstPracticeNpc = 56660, kEventNpcLastPracticeNpc = 56665;
constexpr uint16_t kEventNpcWanderingNpc = 60375;
constexpr int32_t kEventNpcFirstFightGroup = 12021;
constexpr int32_t kEventNpcFightSerials = 99999;  // a serial 0..99998
constexpr size_t kEventNpcTrainingRecord = 8;
constexpr size_t kEventNpcTrainingEntries = 50;
constexpr size_t kEventNpcNameBytes = 20;
constexpr size_t kEventNpcHpOverrides = 10;

// The first NPC of the kind on the current map, or nil.
Tqo_NPC* EventNpcFirstNpcOfKind(int32_t kind) {
  if (!NPCManager || kind < 0 || kind > 0xFFFF) return nullptr;
  return NPCManager->NpcAt(NPCManager->IndexOfKind(static_cast<uint16_t>(kind)));
}

void EventNpcPlaceNpc(Tqo_NPC& npc, int32_t x, int32_t y) {
  npc.X = npc.HomeX = x;
  npc.Y = npc.HomeY = y;
}

void EventNpcShowFirstNpc(int32_t kind, bool shown) {
  if (Tqo_NPC* npc = EventNpcFirstNpcOfKind(kind)) npc->Show(shown);
}

void ApplyEventNpcSpotRecord(int32_t kind, uint16_t x, uint16_t y, uint8_t mode) {
  if (!PlayerManager) return;
  auto& placed = PlayerManager->PlacedNpcs;
  if (mode == kEventNpcLeaves) {
    for (size_t r = 0; r <= kLastEventSpotRecord; ++r)
      if (placed[r].Kind == kind && placed[r].X == x && placed[r].Y == y) {
        placed[r] = TPlacedNpcRecord{};
        break;
      }
  }
  const TEventSpot* spot = EventSpot(EventSpotAt(x, y));
  if (!spot) return;
  if (mode == kEventNpcArrives) {
    const int32_t record = PlacedNpcRecordOf(kind);
    if (record < 0 || record > kLastEventSpotRecord) return;
    placed[static_cast<size_t>(record)] = {static_cast<uint16_t>(kind), spot->Map, x, y};
  }
  if (spot->Map != npc_rules::OwnMap()) return;
  Tqo_NPC* npc = EventNpcFirstNpcOfKind(kind);
  if (!npc) return;
  EventNpcPlaceNpc(*npc, x, y);
  if (mode == kEventNpcArrives) npc->Show(true);
  else if (mode == kEventNpcLeaves) npc->Show(false);
}

void SetCityEventNpcFlags(const TPayloadReader& p, uint8_t present) {
  for (size_t at = 1; at < p.Size(); at += 4) {
    const int32_t kind = p.Int32(at);
    if (!npc_rules::In(kind, kEventNpcFirstCityNpc, kEventNpcLastCityNpc) || !PlayerManager) continue;
    PlayerManager->SpecialNpcFlags[static_cast<size_t>(kind - 59004)] = present;
    if (npc_rules::OwnMap() == kEventNpcCityNpcHomeMaps[kind - kEventNpcFirstCityNpc]) EventNpcShowFirstNpc(kind, present != 0);
  }
}

}  // namespace

std::string EventNpcRegionName(uint16_t map) {
  static const char* const kTowns[9] = {"蝴蝶谷", "恒山", "崆峒", "衡山", "京城", "西夏城", "泰山", "扬州", "辽国"};
  if (map >= 1000 && map <= 9000) return kTowns[map / 1000 - 1];
  switch (map) {
    case 9151: return "大兴安岭";
    case 9350: return "外国市集";
    case 9351: return "大里城";
    case 9352: return "回族市集";
    default: return std::string();
  }
}

std::string NpcArrivalText(uint16_t kind, uint16_t map, uint16_t x, uint16_t y) {
  // The towns' map pieces lie side by side: the shown coordinates are
  // those of the whole region, in the 16 bits the server's values have.
  uint16_t shownX = x, shownY = y;
  if (map == 2000 || map == 4000) shownX = static_cast<uint16_t>(x + 12800);
  if (map == 3000 || map == 4000) shownY = static_cast<uint16_t>(y + 9600);
  if (map == 5000) shownX = static_cast<uint16_t>(x + 25600);
  const uint16_t row = NpcIndexOf(kind);
  const std::string name = NpcTable && row != 0 ? CutTextAt(NpcTable[row].Name(), kEventNpcNameBytes) : std::string();
  return name + " " + "出现在" + EventNpcRegionName(map) + std::to_string(shownX) + "," + std::to_string(shownY);
}

int32_t EventNpcFightGroup(int32_t v) { return v >= 1 && v <= 24 ? kEventNpcFirstFightGroup + (v - 1) / 4 : 0; }

void OnEventNpcSpots(const TPayloadReader& p) {
  for (size_t at = 1; at < p.Size(); at += kEventNpcSpotRecord) {
    const int32_t kind = p.Int32(at);
    const uint16_t x = p.Word(at + 4), y = p.Word(at + 6);
    const uint8_t mode = p.Byte(at + 8);
    ApplyEventNpcSpotRecord(kind, x, y, mode);
  }
}

void OnCityEventNpcsHidden(const TPayloadReader& p) { SetCityEventNpcFlags(p, 0); }
void OnCityEventNpcsShown(const TPayloadReader& p) { SetCityEventNpcFlags(p, 1); }

void OnPracticeSpotValues(const TPayloadReader& p) {
  const bool here = npc_rules::OwnMap() == kEventNpcPracticeMap;
  if (ControlBarState) ControlBarState->PracticeCounters.fill(0);
  if (here && NPCManager)
    for (int32_t i = 0; i < NPCManager->Top; ++i)
      if (Tqo_NPC* npc = NPCManager->NpcAt(i); npc && npc_rules::In(npc->KindId, kEventNpcFirstPracticeNpc, kEventNpcLastPracticeNpc))
        npc->Show(false);
  for (size_t at = 1; at < p.Size(); at += 3) {
    const uint8_t s = p.Byte(at);
    const uint16_t value = p.Word(at + 1);
    const TPracticeSpot* spot = PracticeSpot(s);
    if (!spot) throw TProtocolError("activity 21: spot " + std::to_string(s) + " outside 1-24");
    if (ControlBarState) ControlBarState->PracticeCounters[s - 1u] = value;
    if (!here || !NPCManager) continue;
    for (int32_t i = 0; i < NPCManager->Top; ++i)
      if (Tqo_NPC* npc = NPCManager->NpcAt(i); npc && npc->X == spot->X && npc->Y == spot->Y) {
        npc->Show(true);
        break;
      }
  }
}

void OnEventNpcFight(const TPayloadReader& p) {
  const int32_t group = EventNpcFightGroup(p.Byte(1));
  if (group == 0 || !MsgSender) return;
  MsgSender->SendFightRequest(0, 1, 1, 0, 3, 0, 0, group, ProgramRandom(kEventNpcFightSerials), 0, 0, OwnRoleId());
}

void OnTrainingResults(const TPayloadReader& p) {
  std::vector<TSkillPointCap> entries;
  for (size_t at = 1; at < p.Size(); at += kEventNpcTrainingRecord) entries.push_back({p.Word(at), p.Word(at + 2), p.Int32(at + 4)});
  const std::span<const TSkillPointCap> kept(entries.data(), std::min(entries.size(), kEventNpcTrainingEntries));
  if (rov_DrillWugon) {
    rov_DrillWugon->SetCaps(kept);
  } else if (LogoutStudy) {
    auto& table = LogoutStudy->TrainingEntries;
    std::copy(kept.begin(), kept.end(), table.begin());
    std::fill(table.begin() + static_cast<std::ptrdiff_t>(kept.size()), table.end(), TSkillPointCap{});
  } else {
    return;
  }
  if (entries.size() > kEventNpcTrainingEntries) throw TProtocolError("activity 23: a training entry past 49");
}

void OnNpcArrivalNotice(const TPayloadReader& p) {
  const uint16_t kind = p.Word(1), map = p.Word(3), x = p.Word(5), y = p.Word(7);
  Notice(NpcArrivalText(kind, map, x, y));
  if (Role && Role->DebugDisplay != 0)
    Notice("** " + std::to_string(map) + "-" + std::to_string(x) + "-" + std::to_string(y) + "**", 1);
}

void OnWanderingNpc(const TPayloadReader& p) {
  const uint8_t s = p.Byte(1);
  const uint16_t own = npc_rules::OwnMap();
  if (ControlBarState) ControlBarState->EventMap = 0;
  for (int32_t n = 1; n <= kWanderingSpotCount; ++n)
    if (WanderingSpot(n)->Map == own) EventNpcShowFirstNpc(kEventNpcWanderingNpc, false);
  if (s > kWanderingSpotCount) throw TProtocolError("activity 92: spot " + std::to_string(s) + " outside 0-24");
  if (s == 0) return;
  const TEventSpot& spot = *WanderingSpot(s);
  if (spot.Map == own)
    if (Tqo_NPC* npc = EventNpcFirstNpcOfKind(kEventNpcWanderingNpc)) {
      EventNpcPlaceNpc(*npc, spot.X, spot.Y);
      npc->Show(true);
    }
  if (ControlBarState) ControlBarState->EventMap = spot.Map;
}

void OnNpcHpOverrides(const TPayloadReader& p) {
  std::array<TControlBarState::TNpcHpOverride, kEventNpcHpOverrides> pairs{};
  for (size_t i = 0; i < kEventNpcHpOverrides; ++i) pairs[i] = {p.Int32(1 + 8 * i), p.Int32(5 + 8 * i)};
  if (ControlBarState) ControlBarState->NpcHpOverrides = pairs;
}
