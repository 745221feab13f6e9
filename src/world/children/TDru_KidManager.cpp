// The travelling children: their records, their placing on the current map
// part-way along their trips, their arrivals and their expiry.
#include "world/children/TDru_KidManager.h"

#include <algorithm>

#include "core/GameTickMs.h"
#include "scene/Tqo_SceneCtrl.h"
#include "world/PlacementRoutines.h"
#include "world/RecordFields.h"
#include "world/children/TChild_Route.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"

TDru_KidManager* Dru_KidManager = nullptr;

namespace {

constexpr size_t kAppearanceSize = TDru_ChildManager::kAppearanceRecordSize;

const uint8_t* KidManagerBytesOf(const std::string& r) { return reinterpret_cast<const uint8_t*>(r.data()); }
uint16_t KidManagerCurrentMap() { return SceneCtrl ? SceneCtrl->MapNumber : 0; }
bool KidManagerOnErrand(uint8_t activity) { return activity == 5 || activity == 6; }

// A route code or destination map lies in the region of its hundreds.
bool InRegion(int32_t code, int32_t region) { return region >= 0 && code / 100 == region; }

// The waypoint list of a destination region, -1 for any other region.
int32_t ListOfRegion(int32_t region) {
  switch (region) {
    case 107: return 0;
    case 13: return 1;
    case 28: return 2;
    case 33: return 3;
    case 81: return 4;
    default: return -1;
  }
}

// The codes of a child walking a destination's waypoint list.
bool IsDestinationCode(int32_t code) {
  return code == 1300 || code == 2800 || code == 3300 || code == 8100 || code == 10701;
}

const std::vector<TChildWaypoint>* WaypointList(int32_t list) {
  if (!Child_Route || list < 0 || list >= TChild_Route::kWaypointLists) return nullptr;
  return &Child_Route->Waypoints[static_cast<size_t>(list)];
}

bool ListPassesMap(int32_t list, int32_t map) {
  const std::vector<TChildWaypoint>* w = WaypointList(list);
  return w && std::any_of(w->begin(), w->end(), [map](const TChildWaypoint& p) { return p.MapNo == map; });
}

uint16_t ToWord(int32_t v) { return static_cast<uint16_t>(std::clamp(v, 0, 65535)); }

void ReadIdentity(TKidRecord& k, const uint8_t* b) {
  k.ChildId = GetI32(b);
  k.BodyKind = b[4];
  k.Look = b[5];
  for (size_t i = 0; i < k.PieceItems.size(); ++i) k.PieceItems[i] = static_cast<int16_t>(GetU16(b + 6 + 2 * i));
  k.Name = GetShortString(b + 12, TDru_ChildMan::kNameBytes + 1);
  k.Activity = b[29];
}

}  // namespace

// --- Records ---------------------------------------------------------------------------------

int32_t TDru_KidManager::IndexOfId(int32_t childId) const {
  if (childId == 0) return -1;
  for (int32_t i = 0; i < Top; ++i)
    if (records_[static_cast<size_t>(i)].ChildId == childId) return i;
  return -1;
}

const TKidRecord* TDru_KidManager::RecordAt(int32_t index) const {
  if (index < 0 || index >= Top) return nullptr;
  const TKidRecord& k = records_[static_cast<size_t>(index)];
  return k.ChildId != 0 ? &k : nullptr;
}

int32_t TDru_KidManager::StoreIndex(int32_t childId) {
  if (childId == 0) return -1;  // 0 marks a free record
  if (const int32_t known = IndexOfId(childId); known >= 0) return known;
  for (int32_t i = 0; i < Top; ++i)
    if (records_[static_cast<size_t>(i)].ChildId == 0) return i;
  if (Top >= kCapacity) return -1;
  if (static_cast<size_t>(Top) == records_.size()) records_.emplace_back();
  return Top++;
}

TKidRecord* TDru_KidManager::Store(const std::string& record, size_t size, int32_t& index) {
  index = -1;
  if (record.size() < size) return nullptr;
  const uint8_t* b = KidManagerBytesOf(record);
  index = StoreIndex(GetI32(b));
  if (index < 0) return nullptr;
  TKidRecord& k = records_[static_cast<size_t>(index)];
  ReadIdentity(k, b);
  return &k;
}

int32_t TDru_KidManager::SetTravelRecord(const std::string& record) {
  int32_t index = -1;
  TKidRecord* k = Store(record, kTravelRecordSize, index);
  if (!k) return index;
  const uint8_t* b = KidManagerBytesOf(record);
  k->RouteCode = GetU16(b + 30);
  k->Seconds = b[32];
  k->TransformLook = GetU16(b + 33);
  k->ReceivedAt = GameClockMs();
  return index;
}

int32_t TDru_KidManager::SetAppearRecord(const std::string& record) {
  int32_t index = -1;
  TKidRecord* k = Store(record, kAppearanceSize, index);
  if (!k) return index;
  const uint8_t* b = KidManagerBytesOf(record);
  k->WorkItem = GetU16(b + 30);
  k->WorkSpot = b[32];
  k->X = GetU16(b + 33);
  k->Y = GetU16(b + 35);
  return index;
}

std::string TDru_KidManager::GetAppearRecord(int32_t childId, int32_t& index) const {
  index = IndexOfId(childId);
  if (index < 0) return std::string();
  const TKidRecord& k = records_[static_cast<size_t>(index)];
  std::string out(kAppearanceSize, '\0');
  uint8_t* b = reinterpret_cast<uint8_t*>(out.data());
  PutU32(b, static_cast<uint32_t>(k.ChildId));
  b[4] = k.BodyKind;
  b[5] = k.Look;
  for (size_t i = 0; i < k.PieceItems.size(); ++i) PutU16(b + 6 + 2 * i, static_cast<uint16_t>(k.PieceItems[i]));
  PutShortString(b + 12, TDru_ChildMan::kNameBytes + 1, k.Name);
  b[29] = k.Activity;
  PutU16(b + 30, k.WorkItem);
  PutU16(b + 33, k.X);
  PutU16(b + 35, k.Y);
  return out;
}

void TDru_KidManager::Remove(int32_t childId) {
  const int32_t index = IndexOfId(childId);
  if (index < 0) return;
  records_[static_cast<size_t>(index)] = TKidRecord{};
  while (Top > 0 && records_[static_cast<size_t>(Top - 1)].ChildId == 0) --Top;
}

void TDru_KidManager::SetActivity(int32_t childId, uint8_t activity) {
  const int32_t index = IndexOfId(childId);
  if (index >= 0) records_[static_cast<size_t>(index)].Activity = activity;
}

// --- Travellers ------------------------------------------------------------------------------

void TDru_KidManager::ReadTravellers(const std::string& records) {
  for (size_t at = 0; at + kTravelRecordSize <= records.size(); at += kTravelRecordSize) {
    const std::string record = records.substr(at, kTravelRecordSize);
    const int32_t id = GetI32(KidManagerBytesOf(record));
    if (PlayerManager)
      if (Tqo_Player* p = PlayerManager->PlayerOfId(static_cast<int32_t>(id - TDru_ChildManager::kChildIdOffset)))
        p->ChildShown = true;
    const int32_t index = SetTravelRecord(record);
    if (index < 0) continue;  // the table is full: the record is not kept
    if (!Dru_ChildManager) continue;
    const TKidRecord& k = records_[static_cast<size_t>(index)];
    const int32_t region = RegionOfCurrentMap();
    const int32_t figure = Dru_ChildManager->IndexOfId(id);
    if (figure < 0) {
      if (InRegion(k.RouteCode, region)) PlaceTraveller(index, region);
      continue;
    }
    TDru_ChildMan* c = Dru_ChildManager->ChildAt(figure);
    c->Route = Child_Route ? Child_Route->RouteByCode(k.RouteCode) : TChildRouteRecord{};
    c->Activity = k.Activity;
    if (k.TransformLook != 0) {
      c->TransformLook = k.TransformLook;
      c->Transformed = 1;
    }
    Dru_ChildManager->StartEffect(figure, InRegion(k.RouteCode, region) ? 1 : 3);
  }
}

void TDru_KidManager::PlaceTraveller(int32_t index, int32_t region) {
  const TKidRecord* k = RecordAt(index);
  if (!k || !Dru_ChildManager || Dru_ChildManager->IndexOfId(k->ChildId) >= 0) return;
  const int32_t list = ListOfRegion(region);
  const uint32_t since = (GameClockMs() - k->ReceivedAt) / 1000;
  const int32_t seconds = static_cast<int32_t>(std::min<uint32_t>(k->Seconds + std::min<uint32_t>(since, kMaxSeconds),
                                                                  kMaxSeconds));
  int32_t n = 0;
  bool found = false;
  if (Child_Route) {
    if (IsDestinationCode(k->RouteCode)) found = Child_Route->CityWalkProgress(list, seconds, n);
    else found = Child_Route->LineWalkProgress(k->RouteCode, seconds, n);
  }
  if (!found) return;
  if (list >= 0 && !ListPassesMap(list, KidManagerCurrentMap())) return;
  int32_t at = -1;
  Dru_ChildManager->AddOrUpdateChild(GetAppearRecord(k->ChildId, at));
  TDru_ChildMan* c = Dru_ChildManager->ChildOfId(k->ChildId);
  if (!c) return;
  if (list >= 0) {
    const std::vector<TChildWaypoint>& w = *WaypointList(list);
    if (n < static_cast<int32_t>(w.size()) - 1) {
      c->WaypointList = static_cast<uint8_t>(list);
      c->RoutePoint = static_cast<uint8_t>(n);
      c->WalkWaypointLeg();
    } else {
      const TChildWaypoint& last = w.back();
      c->PlaceAt(last.X, last.Y, c->Direction);
      c->MapNo = static_cast<uint16_t>(last.MapNo);
      c->Shown = 0;
      c->State = TDru_ChildMan::kStanding;
    }
    return;
  }
  c->Route = Child_Route->RouteByCode(k->RouteCode);
  if (n <= TDru_ChildMan::kLastRouteLeg - 2) {
    c->WalkRouteLeg(n);
  } else {
    const TChildRoutePoint& end = c->Route.RoutePoints[TDru_ChildMan::kLastRouteLeg];
    c->PlaceAt(end.X, end.Y, c->Direction);
    c->State = TDru_ChildMan::kStanding;
  }
}

void TDru_KidManager::Resume(int32_t figureIndex, int32_t region, uint16_t code) {
  TDru_ChildMan* c = Dru_ChildManager ? Dru_ChildManager->ChildAt(figureIndex) : nullptr;
  if (!c) return;
  if (const int32_t list = ListOfRegion(region); list >= 0) {
    c->WaypointList = static_cast<uint8_t>(list);
    c->RoutePoint = 0;
    c->WalkWaypointLeg();
    return;
  }
  c->Route = Child_Route ? Child_Route->RouteByCode(code) : TChildRouteRecord{};
  c->JumpToRouteStart();
}

void TDru_KidManager::TravellerArrived(int32_t childId, uint16_t code) {
  if (!Dru_ChildManager) return;
  const int32_t region = RegionOfCurrentMap();
  const int32_t index = IndexOfId(childId);
  TKidRecord* k = index >= 0 ? &records_[static_cast<size_t>(index)] : nullptr;
  const uint32_t now = GameClockMs();
  int32_t figure = Dru_ChildManager->IndexOfId(childId);
  if (!InRegion(code, region)) {
    if (TDru_ChildMan* c = Dru_ChildManager->ChildAt(figure)) {
      c->Activity = 0;
      Dru_ChildManager->RemoveChild(childId);
    }
    if (k) {
      k->RouteCode = code;
      k->ReceivedAt = now;
    }
    return;
  }
  auto restart = [&] {
    if (!k) return;
    k->RouteCode = code;
    k->Seconds = 0;
    k->ReceivedAt = now;
  };
  if (figure < 0) {
    const int32_t list = ListOfRegion(region);
    if (list >= 0 && !ListPassesMap(list, KidManagerCurrentMap())) {
      restart();
      return;
    }
    if (!k) return;  // an unknown child has no figure to make
    int32_t at = -1;
    Dru_ChildManager->AddOrUpdateChild(GetAppearRecord(childId, at));
    figure = Dru_ChildManager->IndexOfId(childId);
  }
  restart();
  Resume(figure, region, code);
}

void TDru_KidManager::PlaceTravellersHere() {
  const int32_t region = RegionOfCurrentMap();
  for (int32_t i = 0; i < Top; ++i) {
    const TKidRecord& k = records_[static_cast<size_t>(i)];
    if (k.ChildId != 0 && KidManagerOnErrand(k.Activity) && InRegion(k.RouteCode, region)) PlaceTraveller(i, region);
  }
}

int32_t TDru_KidManager::OwnerAppeared(int32_t playerId, int32_t manIndex) {
  if (!PlayerManager || !Dru_ChildManager || !qo_Mans) return -1;
  const Tqo_Player* player = PlayerManager->PlayerOfId(playerId);
  int32_t childId = 0;
  if (!player || !player->ChildShown || !ChildIdOfOwner(playerId, childId)) return -1;
  const int32_t index = IndexOfId(childId);
  if (index < 0 || records_[static_cast<size_t>(index)].Activity != 0) return -1;
  if (manIndex == -1) manIndex = qo_Mans->IndexOfId(playerId);
  const Tqo_Man* man = qo_Mans->ManAt(manIndex);
  if (!man) return -1;
  TKidRecord& k = records_[static_cast<size_t>(index)];
  k.X = ToWord(man->X());
  k.Y = ToWord(man->Y());
  int32_t at = -1;
  Dru_ChildManager->AddOrUpdateChild(GetAppearRecord(childId, at));
  if (man->ShipId != 0) {
    Dru_ChildManager->BoardShip(manIndex, -1);
  } else if (man->BoatOwnerId != 0) {
    Dru_ChildManager->SetBoatOwner(playerId, 1);
    Dru_ChildManager->PlaceOnDeck(playerId, man->X(), man->Y());
  }
  return Dru_ChildManager->IndexOfId(childId);
}

void TDru_KidManager::ExpireTravellers() {
  const uint32_t now = GameClockMs();
  for (int32_t i = 0; i < Top; ++i) {
    const TKidRecord& k = records_[static_cast<size_t>(i)];
    if (k.ChildId != 0 && KidManagerOnErrand(k.Activity) && now - k.ReceivedAt > kExpiryMs) Remove(k.ChildId);
  }
}
