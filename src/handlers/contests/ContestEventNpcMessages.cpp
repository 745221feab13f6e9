#include "handlers/contests/ContestEventNpcMessages.h"

#include <array>

#include "core/ProgramRandom.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "world/npcs/RoamingPlaces.h"
#include "world/npcs/Tqo_HunterManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace contest_event_npc_messages {

constexpr uint16_t kCityNpc = 60007, kFirstEnemy = 60028, kLastEnemy = 60063, kPigNpc = 60862;
constexpr uint16_t kFirstKeptLook = 55001, kLastKeptLook = 55004;
constexpr int32_t kGhostLook = 10664, kGhostLooks = 4, kKeptLookFamily = 41;
constexpr uint8_t kPigWave = 3;
constexpr uint16_t kPigMap = 3300;
struct TPoint {
  int32_t X, Y;
};
struct TCityPlaces {
  uint16_t Map;
  TPoint Usual, Event;
};
// Index 1..4 is the city.
constexpr std::array<TCityPlaces, 5> kCities = {{{0, {0, 0}, {0, 0}},
                                                {3300, {920, 520}, {1000, 480}},
                                                {1300, {140, 460}, {320, 400}},
                                                {2800, {420, 1400}, {540, 1420}},
                                                {8100, {780, 460}, {920, 400}}}};
constexpr size_t kPlacementBytes = 7;

constexpr uint16_t kFirstRoamer = 60234, kSecondRoamer = 60235;
constexpr size_t kFirstRoamingSlot = 19, kRoamingSlots = 2;
constexpr size_t kRoamingRecordBytes = 9;

constexpr uint16_t kStageMap = 2806;
constexpr int32_t kSteps = 22;
struct TNpcPick {
  uint16_t Kind, Number;
};
// Stage 1..7: the NPC's kind and number.
constexpr std::array<TNpcPick, 8> kStageNpcs = {
    {{0, 0}, {41269, 6}, {41270, 9}, {41271, 7}, {41272, 10}, {41273, 11}, {41274, 12}, {41275, 8}}};
// Steps 13..20: the kind and which of that kind (1 the first).
constexpr int32_t kFirstStepNpc = 13, kLastStepNpc = 20;
constexpr std::array<TNpcPick, 8> kStepNpcs = {
    {{60777, 1}, {60777, 2}, {60778, 1}, {60779, 1}, {60780, 1}, {60780, 2}, {60781, 1}, {60781, 2}}};
constexpr uint8_t kDoubledStage = 5;

struct TSwitchedNpc {
  uint8_t Sub;
  uint16_t Kind;
  uint16_t Map;
  bool OnlyOn;
};
// Switch 1..6 in panel order (NpcSwitches[0] is switch 1).
constexpr std::array<TSwitchedNpc, 6> kSwitches = {{{183, 60913, 66, false},
                                                   {185, 60916, 1300, false},
                                                   {198, 60935, 3300, false},
                                                   {203, 60967, 2800, false},
                                                   {205, 60983, 1300, false},
                                                   {213, 38414, 2801, true}}};

uint16_t OwnMap() {
  const Tqo_Man* own = OwnMan();
  return own ? own->MapNo : 0;
}

// The city whose city map the own character is on (0 none).
size_t OwnCity() {
  const uint16_t map = OwnMap();
  for (size_t c = 1; c < kCities.size(); ++c)
    if (kCities[c].Map == map) return c;
  return 0;
}

template <typename F>
void ForEachNpc(F&& each) {
  if (!NPCManager) return;
  for (int32_t i = 0; i < NPCManager->Top; ++i)
    if (Tqo_NPC* npc = NPCManager->NpcAt(i)) each(*npc);
}

// The n-th (1 the first) NPC of the kind in table order, or nullptr.
Tqo_NPC* NthNpcOfKind(uint16_t kind, int32_t n) {
  Tqo_NPC* found = nullptr;
  ForEachNpc([&](Tqo_NPC& npc) {
    if (!found && npc.KindId == kind && --n == 0) found = &npc;
  });
  return found;
}

bool AtHome(const Tqo_NPC& npc, TPoint p) { return npc.HomeX == p.X && npc.HomeY == p.Y; }

void MoveNpc(Tqo_NPC& npc, int32_t x, int32_t y) {
  npc.X = npc.LegStartX = npc.TargetX = npc.HomeX = npc.SecondX = x;
  npc.Y = npc.LegStartY = npc.TargetY = npc.HomeY = npc.SecondY = y;
}

bool IsWaveEnemy(uint16_t kind) { return (kind >= kFirstEnemy && kind <= kLastEnemy) || kind == kPigNpc; }

template <typename T>
void GiveGhostLook(T& figure) {
  if (figure.AltSprite / 1000 == kKeptLookFamily) return;
  if (figure.KindId >= kFirstKeptLook && figure.KindId <= kLastKeptLook) return;
  figure.AltSprite = static_cast<uint16_t>(kGhostLook + ProgramRandom(kGhostLooks));
}

bool InHauntedScene() { return ControlBarState && ControlBarState->IsEventTableScene(); }

void EndInvasion() {
  TControlBarState& s = *ControlBarState;
  s.InvasionActive = 0;
  s.InvasionWave = 0;
  s.InvasionRemaining = 0;
  const size_t city = OwnCity();
  ForEachNpc([city](Tqo_NPC& npc) {
    if (npc.KindId == kCityNpc && city != 0) {
      if (AtHome(npc, kCities[city].Usual)) npc.SetVisible(1);
      else if (AtHome(npc, kCities[city].Event)) npc.SetVisible(0);
    } else if (IsWaveEnemy(npc.KindId)) {
      npc.SetVisible(0);
    }
  });
}

// The active and wave bytes are read as they are stored: a message cut
// short keeps what it set before the missing byte.
void StartInvasion(uint8_t city, const TPayloadReader& r) {
  TControlBarState& s = *ControlBarState;
  s.InvasionLook = 1;
  s.InvasionCity = city;
  s.InvasionActive = r.Byte(1);
  s.InvasionWave = r.Byte(2);
  const uint8_t wave = s.InvasionWave;
  if (wave == kPigWave) {
    if (OwnMap() != kPigMap) return;
    if (Tqo_NPC* pig = NthNpcOfKind(kPigNpc, 1)) pig->SetVisible(1);
    return;
  }
  if (InHauntedScene()) {
    ForEachNpc([](Tqo_NPC& npc) { GiveGhostLook(npc); });
    if (HunterManager)
      for (int32_t i = 0; i < HunterManager->Top; ++i)
        if (Tqo_Hunter* hunter = HunterManager->HunterAt(i)) GiveGhostLook(*hunter);
    return;
  }
  if (OwnCity() == 0) return;
  ForEachNpc([city](Tqo_NPC& npc) {
    if (npc.KindId != kCityNpc) return;
    if (AtHome(npc, kCities[city].Usual)) npc.SetVisible(0);
    else if (AtHome(npc, kCities[city].Event)) npc.SetVisible(1);
  });
}

void Place(uint16_t kind, int32_t x, int32_t y, uint8_t mode) {
  if (!NPCManager) return;
  if (InHauntedScene()) {
    if (mode == 1 || mode == 2) NPCManager->ServerAddOrRemove(kind, x, mode, y);
    return;
  }
  Tqo_NPC* target = nullptr;
  ForEachNpc([&](Tqo_NPC& npc) {
    if (target || npc.KindId != kind) return;
    if (mode == 1 && !npc.Visible) target = &npc;
    if (mode == 2 && npc.Visible && AtHome(npc, {x, y})) target = &npc;
  });
  if (!target) return;
  if (mode == 1) {
    MoveNpc(*target, x, y);
    target->SetVisible(1);
  } else {
    target->InBattle = 0;
    target->SetVisible(0);
  }
}

}  // namespace contest_event_npc_messages

void OnInvasionState(const std::string& fields) {
  using namespace contest_event_npc_messages;
  const TPayloadReader r(fields);
  const uint8_t city = r.Byte(0);
  if (!ControlBarState || city >= kCities.size()) return;
  // The end reads nothing past the city byte.
  if (city == 0) EndInvasion();
  else StartInvasion(city, r);
}

namespace contest_event_npc_messages {

// The placement records of 101 and 104: a 16-bit count, then (kind, x, y,
// one byte) records of 7 bytes each, read while whole records remain.
template <typename TRecord>
void ForEachPlacement(const std::string& fields, TRecord record) {
  TPayloadReader r(fields);
  const uint16_t count = r.ReadWord();
  for (uint16_t i = 0; i < count && r.Has(r.Position(), kPlacementBytes); ++i) {
    const uint16_t kind = r.ReadWord();
    const int32_t x = r.ReadWord(), y = r.ReadWord();
    record(kind, x, y, r.ReadByte());
  }
}

}  // namespace contest_event_npc_messages

void OnInvasionPlacements(const std::string& fields) {
  using namespace contest_event_npc_messages;
  ForEachPlacement(fields, [](uint16_t kind, int32_t x, int32_t y, uint8_t mode) { Place(kind, x, y, mode); });
}

void OnInvasionRemaining(const std::string& fields) {
  const uint16_t left = TPayloadReader(fields).Word(0);
  if (ControlBarState) ControlBarState->InvasionRemaining = left;
}

void OnInvasionCity(const std::string& fields) {
  const TPayloadReader r(fields);
  const uint8_t city = r.Byte(0);
  if (ControlBarState) ControlBarState->InvasionCity = city;
  const uint8_t look = r.Byte(1);
  if (ControlBarState) ControlBarState->InvasionLook = look;
}

void OnInvasionLabels(const std::string& fields) {
  using namespace contest_event_npc_messages;
  ForEachPlacement(fields, [](uint16_t kind, int32_t x, int32_t y, uint8_t label) {
    if (NPCManager)
      if (Tqo_NPC* npc = NPCManager->NpcAt(NPCManager->IndexOfKindAt(kind, x, y))) npc->InBattle = label;
  });
}

void OnRoamingNpcs(const std::string& fields) {
  using namespace contest_event_npc_messages;
  TPayloadReader r(fields);
  while (r.Has(r.Position(), kRoamingRecordBytes)) {
    const int32_t id = r.ReadInt32();
    const int32_t x = r.ReadWord(), y = r.ReadWord();
    const uint8_t mode = r.ReadByte();
    if (mode == 2 && PlayerManager) {
      for (size_t s = kFirstRoamingSlot; s < kFirstRoamingSlot + kRoamingSlots; ++s) {
        TPlacedNpcRecord& slot = PlayerManager->PlacedNpcs[s];
        if (slot.Kind == id && slot.X == x && slot.Y == y) {
          slot = TPlacedNpcRecord{};
          break;
        }
      }
    }
    const TRoamingPlace* place = RoamingPlaceAtPoint(x, y);
    if (!place) continue;
    if (mode == 1) {
      if (id != kFirstRoamer && id != kSecondRoamer) throw TProtocolError("roaming NPC id " + std::to_string(id));
      if (PlayerManager)
        PlayerManager->PlacedNpcs[kFirstRoamingSlot + static_cast<size_t>(id - kFirstRoamer)] =
            TPlacedNpcRecord{static_cast<uint16_t>(id), place->Map, x, y};
    }
    if (place->Map != OwnMap() || id < 0 || id > 0xFFFF) continue;
    if (Tqo_NPC* npc = NthNpcOfKind(static_cast<uint16_t>(id), 1)) {
      MoveNpc(*npc, x, y);
      if (mode == 1) npc->SetVisible(1);
      else if (mode == 2) npc->SetVisible(0);
    }
  }
}

void OnStagedEventStage(const std::string& fields) {
  using namespace contest_event_npc_messages;
  const uint8_t stage = TPayloadReader(fields).Byte(0);
  if (stage < 1 || stage >= kStageNpcs.size() || !ControlBarState) return;
  ControlBarState->ContestStage = stage;
  if (OwnMap() != kStageMap || !NPCManager) return;
  const TNpcPick& pick = kStageNpcs[stage];
  if (Tqo_NPC* npc = NPCManager->NpcAt(NPCManager->IndexOfKind(pick.Kind, pick.Number))) npc->SetVisible(1);
}

void OnStagedEventStep(const std::string& fields) {
  using namespace contest_event_npc_messages;
  const int32_t step = TPayloadReader(fields).Byte(0);
  if (!ControlBarState) return;
  TControlBarState& s = *ControlBarState;
  const uint8_t stage = s.ContestStage;
  if (stage >= 1 && stage <= 7 && stage != kDoubledStage && step >= 1 && step <= kSteps) s.StepMarks[step - 1] = 1;
  if (step >= kFirstStepNpc && step <= kLastStepNpc) {
    const TNpcPick& pick = kStepNpcs[static_cast<size_t>(step - kFirstStepNpc)];
    if (Tqo_NPC* npc = NthNpcOfKind(pick.Kind, pick.Number)) npc->SetVisible(1);
  }
  if (stage == kDoubledStage) {
    s.StepMarks[0] = s.StepMarks[1] = 1;
    if (step + 2 > kSteps) throw TProtocolError("staged event step " + std::to_string(step));
    s.StepMarks[static_cast<size_t>(step + 1)] = 1;
  }
}

void OnEventNpcSwitch(uint8_t sub, const std::string& fields) {
  using namespace contest_event_npc_messages;
  const uint8_t value = TPayloadReader(fields).Byte(0);
  if (!CommandPanelState) return;
  for (size_t i = 0; i < kSwitches.size(); ++i) {
    const TSwitchedNpc& sw = kSwitches[i];
    if (sw.Sub != sub) continue;
    uint8_t& on = CommandPanelState->NpcSwitches[i];
    if (value == 1) on = 1;
    else if (value == 2 && !sw.OnlyOn) on = 0;
    if (OwnMap() == sw.Map && NPCManager)
      if (Tqo_NPC* npc = NPCManager->NpcAt(NPCManager->IndexOfKind(sw.Kind))) npc->SetVisible(on);
    return;
  }
}
