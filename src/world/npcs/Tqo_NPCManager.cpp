#include "world/npcs/Tqo_NPCManager.h"

#include <exception>

#include "core/FileLog.h"
#include "core/MapGeometry.h"
#include "core/ProgramRandom.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_EventPack.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "world/npcs/EventSpotTables.h"
#include "world/npcs/NpcRules.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_RankUnion.h"


Tqo_NPCManager* NPCManager = nullptr;

namespace {

// A statue standing on a scene map blocks the cells of its shape.
void BlockStatueShape(const Tqo_NPC& npc) {
  if (!SceneHandle) return;
  SceneHandle->MarkBlockShape(static_cast<uint16_t>(ClampToWord(npc.Sprite)), static_cast<uint16_t>(ClampToWord(npc.X)),
                              static_cast<uint16_t>(ClampToWord(npc.Y)));
}

constexpr uint16_t kGuildStatueNumber = 37;
constexpr uint16_t kFirstRankSprite = 41387;   // look byte 1
constexpr uint16_t kSecondRankSprite = 41390;  // look byte 2
constexpr uint16_t kChampionMap = 2800;
constexpr uint16_t kRankStatueMaps[] = {2800, 1300, 3300, 8100};
constexpr uint16_t kRankStatueNumbers[] = {13, 14, 37};

// The champions' statues: number, the champion record (0-2) and the sprites
// of look bytes 2 and 1.
constexpr struct {
  uint16_t Number;
  int Record;
  uint16_t Look2, Look1;
} kChampionStatues[] = {{38, 0, 41388, 41385}, {39, 1, 41389, 41386}, {36, 2, 41390, 41387}};

// The instance maps' eight slots: which slot a kind takes (the second
// choice while slot 1 is held).
constexpr struct {
  uint16_t Kind;
  uint8_t Free, Held;
} kInstanceKinds[] = {{60777, 1, 2}, {60778, 3, 3}, {60779, 4, 4}, {60780, 5, 6}, {60781, 7, 8}};

uint8_t ChampionLook(int record) {
  return Session ? Session->Champions[static_cast<size_t>(record)].Look : 0;
}

template <typename T, size_t N>
bool NPCManagerListed(const T (&list)[N], int32_t value) {
  for (const T& v : list)
    if (v == value) return true;
  return false;
}

}  // namespace

Tqo_NPCManager::Tqo_NPCManager() = default;
Tqo_NPCManager::~Tqo_NPCManager() { Clear(); }

// --- Slots ---------------------------------------------------------------------------------

bool Tqo_NPCManager::IsRefused(uint16_t kind) {
  if (kind == 58021 && npc_rules::SceneMap() == 3501 && npc_rules::Shichen() != 0) return true;
  return kind == 60441 && npc_rules::SceneMap() == 8206;
}

int32_t Tqo_NPCManager::AddNpc(uint16_t number, uint16_t kind, const std::string& /*name*/) {
  if (IsRefused(kind)) return -1;
  // Slots are dense (RemoveAt fills its hole), so the new NPC takes Top.
  if (Top >= kCapacity) return -1;
  const int32_t slot = Top;
  auto npc = std::make_unique<Tqo_NPC>();
  npc->Number = number;
  npc->KindId = kind;
  npc->LoadKind(NpcIdIndex ? NpcIdIndex[kind] : 0);
  items_.push_back(std::move(npc));
  ++Top;
  ++Count;
  return slot;
}

Tqo_NPC* Tqo_NPCManager::NpcAt(int32_t slot) const {
  return slot >= 0 && slot < Top ? items_[static_cast<size_t>(slot)].get() : nullptr;
}

int32_t Tqo_NPCManager::KindOfNumber(uint16_t number) const {
  const Tqo_NPC* npc = NpcOfNumber(number);
  return npc ? npc->KindId : -1;
}

Tqo_NPC* Tqo_NPCManager::NpcOfNumber(uint16_t number) const {
  for (int32_t i = 0; i < Top; ++i)
    if (Tqo_NPC* npc = items_[static_cast<size_t>(i)].get(); npc && npc->Number == number) return npc;
  return nullptr;
}

int32_t Tqo_NPCManager::IndexOfKind(uint16_t kind, int32_t number) const {
  for (int32_t i = 0; i < Top; ++i) {
    const Tqo_NPC* npc = items_[static_cast<size_t>(i)].get();
    if (npc && npc->KindId == kind && (number == -1 || npc->Number == number)) return i;
  }
  return -1;
}

int32_t Tqo_NPCManager::IndexOfKindAt(uint16_t kind, int32_t x, int32_t y) const {
  for (int32_t i = 0; i < Top; ++i) {
    const Tqo_NPC* npc = items_[static_cast<size_t>(i)].get();
    if (npc && npc->KindId == kind && npc->HomeX == x && npc->HomeY == y) return i;
  }
  return -1;
}

void Tqo_NPCManager::RemoveAt(int32_t slot) {
  if (slot < 0 || slot >= Top) return;
  const int32_t last = Top - 1;
  items_[static_cast<size_t>(slot)] = std::move(items_[static_cast<size_t>(last)]);
  items_.pop_back();
  --Top;
  --Count;
}

void Tqo_NPCManager::Clear() {
  items_.clear();
  Top = Count = ServerAdded = 0;
}

Tqo_NPC* Tqo_NPCManager::StatueOfNumber(uint16_t number) const {
  for (int32_t i = 0; i < Top; ++i)
    if (Tqo_NPC* npc = items_[static_cast<size_t>(i)].get();
        npc && npc->KindId == kStatueKind && npc->Number == number)
      return npc;
  return nullptr;
}

// --- Loading a map's NPCs ---------------------------------------------------------------------

void Tqo_NPCManager::PlaceFromRecord(Tqo_NPC& npc, int32_t index, int32_t cell) {
  const NpcEntry& r = Zil_Event->NpcDirectory[static_cast<size_t>(index)];
  npc.SetName(r.ObjName);
  npc.X = npc.HomeX = npc.LegStartX = npc.TargetX = cell * r.CellX;
  npc.Y = npc.HomeY = npc.LegStartY = npc.TargetY = cell * r.CellY;
  npc.Direction = r.Facing;
  npc.WanderMode = r.WanderMode;
  npc.SecondX = cell * r.PatrolX;
  npc.SecondY = cell * r.PatrolY;
  npc.ShowFrom = r.Bytes5A;
  npc.ShowUntil = r.Bytes5B;
}

void Tqo_NPCManager::ApplyMapRules(Tqo_NPC& npc, int32_t index) {
  const NpcEntry& r = Zil_Event->NpcDirectory[static_cast<size_t>(index)];
  const uint16_t map = npc_rules::OwnMap();
  const uint32_t now = npc_rules::Now();
  if (map == 8206 && npc.KindId == 39003) npc.SetName("对对碰特使");
  if (map == 8206 && npc.KindId == 39007) npc.SetName("兑换商人");
  if (map == 2885 && npc_rules::PracticeKind(npc.KindId)) {
    if (const int32_t spot = PracticeSpotAt(npc.X, npc.Y)) npc.PracticeSlot = static_cast<uint8_t>(spot);
  }
  npc.EvaluateVisibility();
  ChatterIndex = 0;
  npc.ChatterId = r.NpcValues[0];
  if (npc.ChatterId != 0) {
    npc.Chatter = Zil_Event->EventText(npc.ChatterId);
    npc.ChatterTime = now;
    for (int j = 0; j < Tqo_NPC::kChatterTexts; ++j)
      npc.ChatterTexts[static_cast<size_t>(j)] = Zil_Event->EventText(npc.ChatterId + j);
  }
  if (npc_rules::In(map, 17216, 17235)) {
    for (const auto& k : kInstanceKinds) {
      if (k.Kind != npc.KindId) continue;
      const uint8_t slot = InstanceSlots[1] == 0 ? k.Free : k.Held;
      InstanceSlots[slot] = npc.KindId;
      if (ControlBarState && ControlBarState->InstanceFlags[slot - 1u] == 0) npc.SetVisible(0);
    }
  }
  if (npc.KindId == kStatueKind && map == kChampionMap) {
    for (const auto& c : kChampionStatues) {
      if (c.Number != npc.Number) continue;
      const uint8_t look = ChampionLook(c.Record);
      if (look == 2) npc.Sprite = c.Look2;
      if (look == 1) npc.Sprite = c.Look1;
    }
    BlockStatueShape(npc);
  }
  if (npc.KindId == kStatueKind && NPCManagerListed(kRankStatueMaps, map)) {
    if (NPCManagerListed(kRankStatueNumbers, npc.Number) && RankUnion) {
      if (RankUnion->LookByte == 2) npc.Sprite = kSecondRankSprite;
      if (RankUnion->LookByte == 1) npc.Sprite = kFirstRankSprite;
    }
    if (RankUnion) {
      RankUnion->StatueX = npc.X;
      RankUnion->StatueY = npc.Y;
      RankUnion->RankLook = npc.Sprite;
    }
    if (npc.Sprite != 0) BlockStatueShape(npc);
  }
  if (ControlBarState && ControlBarState->IsEventTableScene() && !npc_rules::CostumeKind(npc.KindId) &&
      !npc_rules::In(npc.AltSprite, 41000, 41999))
    npc.AltSprite = static_cast<uint16_t>(10664 + ProgramRandom(4));
}

void Tqo_NPCManager::LoadMapNpcs() {
  if (npc_rules::HousingView()) return;
  const uint8_t mode = npc_rules::SceneMode();
  const int32_t cell = mode == kTileMapMode ? 48 : mode == kSceneMapMode ? 20 : 0;
  const uint16_t map = npc_rules::OwnMap();
  if (npc_rules::In(map, 17216, 17235)) InstanceSlots.fill(0);
  if (Zil_Event) {
    const int32_t records = std::clamp(Zil_Event->NpcCount, 0, TZil_EventPack::kMaxNpcEntries);
    for (int32_t i = 0; i < records; ++i) {
      const NpcEntry& r = Zil_Event->NpcDirectory[static_cast<size_t>(i)];
      Tqo_NPC* npc = NpcAt(AddNpc(r.ObjID, r.PicId, r.ObjName));
      if (!npc) continue;
      PlaceFromRecord(*npc, i, cell);
      ApplyMapRules(*npc, i);
    }
  }
  if (!ControlBarState) return;
  if (map == 15195) ControlBarState->ShuffleEventNpcs(2);
  if (npc_rules::In(map, 15462, 15468)) ControlBarState->ShuffleEventNpcs(1);
}

void Tqo_NPCManager::AddFromPlacement(int32_t index) {
  if (!Zil_Event || index < 0 || index >= TZil_EventPack::kMaxNpcEntries) return;
  // Past the map's own NPCs only an entry a placed object wrote counts.
  if (index >= Zil_Event->NpcCount && Zil_Event->NpcDirectory[static_cast<size_t>(index)].PicId == 0) return;
  const uint8_t mode = npc_rules::SceneMode();
  if (mode == 6 || mode == 8) return;
  const int32_t cell = mode == kTileMapMode ? 48 : mode == kSceneMapMode ? 20 : 0;
  const NpcEntry& r = Zil_Event->NpcDirectory[static_cast<size_t>(index)];
  Tqo_NPC* npc = NpcAt(AddNpc(r.ObjID, r.PicId, r.ObjName));
  if (!npc) return;
  PlaceFromRecord(*npc, index, cell);
  npc->EvaluateVisibility();
}

// --- The tick ------------------------------------------------------------------------------------

void Tqo_NPCManager::UpdateAll() {
  if (npc_rules::HousingView()) return;
  for (int32_t i = 0; i < Top; ++i) {
    Tqo_NPC* npc = items_[static_cast<size_t>(i)].get();
    if (!npc) continue;
    try {
      npc->Update(ChatterIndex);
    } catch (const std::exception& e) {
      if (UpdateFaults++ == 0)
        WriteErrorLog("Tqo_NPCManager.UpdateAll: NPC " + std::to_string(npc->KindId) + " number " +
                      std::to_string(npc->Number) + " failed (" + e.what() + "); it is skipped");
    }
  }
}

// --- Server-driven changes --------------------------------------------------------------------------

void Tqo_NPCManager::ServerAddOrRemove(uint16_t kind, int32_t x, int32_t mode, int32_t y) {
  if (mode == 1) {
    const Tqo_NPC* source = NpcAt(IndexOfKind(kind));
    if (!source) return;
    ++ServerAdded;
    Tqo_NPC* npc = NpcAt(AddNpc(source->Number, kind, source->Name));
    if (!npc) return;
    npc->SetName(source->Name);
    npc->X = npc->LegStartX = npc->TargetX = npc->HomeX = npc->SecondX = x;
    npc->Y = npc->LegStartY = npc->TargetY = npc->HomeY = npc->SecondY = y;
    npc->Direction = source->Direction;
    npc->WanderMode = source->WanderMode;
    npc->ShowFrom = source->ShowFrom;
    npc->ShowUntil = source->ShowUntil;
    npc->SetVisible(1);
  } else if (mode == 2) {
    RemoveAt(IndexOfKindAt(kind, x, y));
    --ServerAdded;
  }
}

void Tqo_NPCManager::SetStatueSprite(uint16_t number, uint16_t sprite) {
  if (sprite == 0) return;
  if (Tqo_NPC* statue = StatueOfNumber(number)) statue->Sprite = sprite;
}

void Tqo_NPCManager::RefreshChampionStatues() {
  for (const auto& c : kChampionStatues) {
    const uint8_t look = ChampionLook(c.Record);
    if (Tqo_NPC* statue = StatueOfNumber(c.Number))
      statue->Sprite = look == 2 ? c.Look2 : look == 1 ? c.Look1 : kPlainStatueSprite;
  }
}

void RefreshGuildStatue() {
  if (!RankUnion || !NPCManager) return;
  Tqo_NPC* statue = NPCManager->StatueOfNumber(kGuildStatueNumber);
  if (!statue) return;
  if (RankUnion->LookByte == 1 || RankUnion->LookByte == 2) {
    uint16_t sprite = RankUnion->LookByte == 2 ? kSecondRankSprite : kFirstRankSprite;
    RankUnion->RankLook = sprite;
    statue->Sprite = sprite;
    return;
  }
  if (RankUnion->RankLook != 0) statue->Sprite = Tqo_NPCManager::kPlainStatueSprite;
  RankUnion->RankLook = 0;
}
