// The children's registry: adding, refreshing and removing child figures,
// the own child's record, the scene base of errands, the effects, the
// per-frame update and the draw-list pass. The own child's items and its
// gathering work are ChildItems.cpp.
#include "world/children/TDru_ChildManager.h"

#include <exception>
#include <limits>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "media/Tqo_Mem8bit.h"
#include "media/DataFolders.h"
#include "media/Tqo_MrgFile.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "world/PlacementRoutines.h"
#include "world/RecordFields.h"
#include "world/SlotTables.h"
#include "world/children/TDru_ChildMan.h"
#include "world/arts/LBW_KFManager.h"
#include "world/children/TDru_KidManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

TDru_ChildManager* Dru_ChildManager = nullptr;

namespace {

constexpr int32_t kInnerForceCode = 27;

uint8_t ChildManagerSceneMode() { return SceneCtrl ? SceneCtrl->SceneMode : 0; }
uint16_t ChildManagerCurrentMap() { return SceneCtrl ? SceneCtrl->MapNumber : 0; }

const uint8_t* ChildManagerBytesOf(const std::string& r) { return reinterpret_cast<const uint8_t*>(r.data()); }

}  // namespace

bool ChildIdOfOwner(int64_t ownerId, int32_t& childId) {
  const int64_t id = ownerId + TDru_ChildManager::kChildIdOffset;
  if (id > std::numeric_limits<int32_t>::max() || id < std::numeric_limits<int32_t>::min()) return false;
  childId = static_cast<int32_t>(id);
  return true;
}

TDru_ChildManager::TDru_ChildManager() {
  if (qo_Mans) qo_Mans->Links.RemoveChild = [](int32_t id) {
    if (Dru_ChildManager) Dru_ChildManager->RemoveChild(id);
  };
  if (PlayerManager) PlayerManager->Links.RemoveChild = [](int32_t id) {
    if (Dru_ChildManager) Dru_ChildManager->RemoveChild(id);
    if (Dru_KidManager) Dru_KidManager->Remove(id);
  };
  InstallFollowLinks();
  Tqo_Role::ChildInnerForceHook = [](int32_t innerForce) {
    TDru_ChildManager* m = Dru_ChildManager;
    if (m && m->OwnChild && innerForce <= m->MinInnerForce)
      m->GiveRestoratives(kInnerForceCode, innerForce, m->MinInnerForce);
  };
}

TDru_ChildManager::~TDru_ChildManager() {
  if (qo_Mans) {
    TCharacterLinks& l = qo_Mans->Links;
    l.RemoveChild = nullptr;
    l.WalkChildren = nullptr;
    l.DeckWalkChildren = nullptr;
    l.LeapChildren = nullptr;
    l.SetChildrenSpeed = nullptr;
    l.SetOwnChildSpeed = nullptr;
  }
  if (PlayerManager) PlayerManager->Links.RemoveChild = nullptr;
  Tqo_Role::ChildInnerForceHook = nullptr;
  OwnChild = nullptr;
  for (auto& child : children_) child.reset();
}

int32_t TDru_ChildManager::OwnChildId() const {
  int64_t own = 0;
  if (Role) own = Role->RoleId;
  else if (const Tqo_Man* man = OwnMan()) own = man->Id;
  else return 0;
  int32_t id = 0;
  return ChildIdOfOwner(own, id) ? id : 0;
}

// --- The table -------------------------------------------------------------------------------

int32_t TDru_ChildManager::IndexOfId(int32_t id) const {
  for (int32_t i = 0; i < Top; ++i)
    if (const TDru_ChildMan* c = children_[static_cast<size_t>(i)].get(); c && c->Id == id) return i;
  return -1;
}

TDru_ChildMan* TDru_ChildManager::ChildAt(int32_t index) const {
  return index >= 0 && index < Top ? children_[static_cast<size_t>(index)].get() : nullptr;
}

int32_t TDru_ChildManager::AddChild(int32_t id) {
  if (IndexOfId(id) >= 0) return -1;
  // The lowest free slot; past Top every slot is free.
  int32_t slot = Top < kCapacity ? Top : -1;
  for (int32_t i = 0; i < Top; ++i)
    if (!children_[static_cast<size_t>(i)]) {
      slot = i;
      break;
    }
  if (slot < 0) {
    WriteLog("children table full: child " + std::to_string(id) + " dropped");
    return -1;
  }
  if (slot >= Top) {
    Top = slot + 1;
    children_.resize(static_cast<size_t>(Top));
  }
  auto child = std::make_unique<TDru_ChildMan>();
  child->SetId(id);
  if (id == OwnChildId() && id != 0) OwnChild = child.get();
  children_[static_cast<size_t>(slot)] = std::move(child);
  ++Count;
  return slot;
}

void TDru_ChildManager::FreeSlot(int32_t index) {
  auto& slot = children_[static_cast<size_t>(index)];
  if (!slot) return;
  const bool own = slot.get() == OwnChild || (slot->Id == OwnChildId() && slot->Id != 0);
  slot.reset();
  --Count;
  TrimFreeSlots(children_, Top);
  if (own) {
    ClearBags();
    OwnChild = nullptr;
  }
}

void TDru_ChildManager::RemoveChild(int32_t id) {
  const int32_t index = IndexOfId(id);
  if (index >= 0) FreeSlot(index);
}

void TDru_ChildManager::KeepOwnChildOnly() {
  const int32_t own = OwnChildId();
  for (int32_t i = 0; i < Top; ++i) {
    const TDru_ChildMan* c = children_[static_cast<size_t>(i)].get();
    if (c && (c->Id != own || own == 0)) FreeSlot(i);
  }
  const int32_t at = own != 0 ? IndexOfId(own) : -1;
  Top = at + 1;
  children_.resize(static_cast<size_t>(Top));
}

void TDru_ChildManager::RenameChild(int32_t id, const std::string& name) {
  if (TDru_ChildMan* c = ChildOfId(id)) c->SetName(name);
}

// --- Records ---------------------------------------------------------------------------------

void TDru_ChildManager::AddOrUpdateChild(const std::string& record) {
  if (record.size() < kAppearanceRecordSize) return;
  const int32_t id = GetI32(ChildManagerBytesOf(record));
  const int32_t added = AddChild(id);
  if (added >= 0) {
    TDru_ChildMan* c = ChildAt(added);
    c->ReadAppearance(record);
    c->SetState(TDru_ChildMan::kStanding, 0, 100, 8);
  } else if (TDru_ChildMan* c = ChildOfId(id)) {
    c->Activity = static_cast<uint8_t>(record[29]);
    c->BodyKind = static_cast<uint8_t>(record[4]);
    c->Look = static_cast<uint8_t>(record[5]);
  } else {
    return;  // the table is full: the record is dropped
  }
  if (Tqo_Man* owner = ManOfId(static_cast<int32_t>(id - kChildIdOffset))) owner->HasChildren = 1;
}

void TDru_ChildManager::ReadChildren(const std::string& records) {
  for (size_t at = 0; at + kAppearanceRecordSize <= records.size(); at += kAppearanceRecordSize) {
    const std::string record = records.substr(at, kAppearanceRecordSize);
    const uint8_t activity = static_cast<uint8_t>(record[29]);
    // Children on errands come with the travelling children.
    if (activity == 5 || activity == 6) continue;
    AddOrUpdateChild(record);
    if (Dru_KidManager) Dru_KidManager->SetAppearRecord(record);
    const int32_t id = GetI32(ChildManagerBytesOf(record));
    if (PlayerManager)
      if (Tqo_Player* p = PlayerManager->PlayerOfId(static_cast<int32_t>(id - kChildIdOffset))) p->ChildShown = true;
    TDru_ChildMan* c = ChildOfId(id);
    if (activity == 4 && c) {
      c->WorkItem = GetU16(ChildManagerBytesOf(record) + 30);
      c->WorkSpot = static_cast<uint8_t>(record[32]);
      c->StartWork();
    }
  }
}

void TDru_ChildManager::ReadOwnChild(const std::string& r) {
  if (r.size() < kOwnChildRecordSize) return;
  const uint8_t* b = ChildManagerBytesOf(r);
  RecordWord = GetU16(b);
  RecordValueA = GetU32(b + 3);
  RecordValueB = GetU32(b + 7);
  const int32_t id = GetI32(b + 11);
  MotherId = GetI32(b + 15);
  FatherId = GetI32(b + 19);
  GuardianId = GetI32(b + 23);
  RecordByte = b[27];
  const uint8_t bodyKind = b[28];
  const uint8_t look = b[29];
  for (size_t i = 0; i < RecordBytes.size(); ++i) RecordBytes[i] = b[31 + i];
  const uint16_t x = GetU16(b + 38), y = GetU16(b + 40);
  ChildMapNo = GetU16(b + 42);
  const std::string name = GetShortString(b + 44, TDru_ChildMan::kNameBytes + 1);
  FatherName = GetShortString(b + 61, 17);
  MotherName = GetShortString(b + 78, 17);
  Birthday = GetI32(b + 95);
  for (size_t s = 1; s <= 9; ++s) {
    const size_t at = 99 + (s - 1) * kItemEntrySize;
    Equipment[s] = TChildItem{GetU16(b + at), GetU16(b + at + 2), b[at + 4]};
  }
  SetSkills(r.substr(1684, 24));
  for (size_t i = 1; i <= 10; ++i) {
    KeepList[i] = GetU16(b + 1708 + 2 * (i - 1));
    PickUpList[i] = GetU16(b + 1728 + 2 * (i - 1));
  }
  KeepAll = b[1748];
  PickUpAll = b[1749];
  MinQi = GetU32(b + 1750);
  MinInnerForce = GetI32(b + 1754);

  // The server's record is authoritative: a figure that already stands on
  // the map takes the record's name, look, pieces and bags where it stands.
  int32_t index = IndexOfId(id);
  const bool existed = index >= 0;
  if (!existed) index = AddChild(id);
  TDru_ChildMan* c = ChildAt(index);
  if (!c) return;
  c->SetName(name);
  c->BodyKind = bodyKind;
  c->Look = look;
  LoadBagEntries(r.substr(144, kRecordBagEntries * kItemEntrySize));
  static constexpr size_t kPieceSlots[3] = {1, 3, 6};
  for (size_t p = 0; p < 3; ++p) {
    const TChildItem& e = Equipment[kPieceSlots[p]];
    c->Pieces[p] = TDru_ChildMan::TPiece{static_cast<int16_t>(e.ItemId), static_cast<int16_t>(e.Extra), e.Key};
  }
  if (!existed) {
    c->MapNo = ChildMapNo;
    if (Tqo_Man* own = OwnMan()) c->Speed = own->GroupPace();
    c->Direction = 4;
    int32_t sx = 0, sy = 0;
    if (FindFreeSpotAround(x, y, 60, 4, sx, sy)) c->PlaceAt(sx, sy, 4);
    else c->PlaceAt(x, y, 4);
  }
  OwnChild = c;
  if (Tqo_Man* own = OwnMan()) own->HasChildren = 1;
}

void TDru_ChildManager::SetSkills(const std::string& bytes) {
  Skills = {};
  for (size_t s = 1; s <= 4; ++s) {
    const size_t at = (s - 1) * 6;
    if (at + 6 > bytes.size()) break;
    const uint8_t* b = ChildManagerBytesOf(bytes) + at;
    Skills[s] = TChildSkill{b[0], b[1], GetU32(b + 2)};
  }
}

void TDru_ChildManager::SetSceneBase() {
  if (!SceneCtrl) return;
  const int32_t map = SceneCtrl->MapNumber;
  int32_t base = 4000;
  switch (map / 100) {
    case 13: base = 1000; break;
    case 28: base = 2000; break;
    case 33: base = 3000; break;
    case 81: base = 7000; break;
    case 107: base = 9852; break;
    default: break;
  }
  if (map >= 9801 && map <= 9825) base = 7000;
  SceneCtrl->SceneBase = base;
}

int32_t TDru_ChildManager::StoreCityRouteCodes() {
  if (SceneCtrl && SceneCtrl->SceneBase == 0) SetSceneBase();
  const int32_t base = SceneCtrl ? (SceneCtrl->SceneBase == 9804 ? 7000 : SceneCtrl->SceneBase) : 0;
  int32_t first = base, second = 0, third = 0;
  TChild_Route::CityRouteCodes(first, second, third);
  LegCodes = {static_cast<int16_t>(first), static_cast<int16_t>(second), static_cast<int16_t>(third)};
  Leg = 0;
  return first;
}

void TDru_ChildManager::SetOwnRoute(int32_t code) {
  if (OwnChild && Child_Route) OwnChild->Route = Child_Route->RouteByCode(code);
}

// --- Effects, frames and the draw list ---------------------------------------------------------

void TDru_ChildManager::LoadEffectSheets() {
  if (!fadePicture_ && !sheetsTried_) {
    Tqo_MrgFile archive("pic\\ItemNpc2.mrg");
    fadePicture_ = Tqo_Mem8bit::FromMrg(archive, "wind");
    sheetsTried_ = true;
  }
  // The glow sheet is an effect picture of the skill catalogue's third
  // archive (opened for the load when the catalogue has not opened it).
  if (!glowPicture_) {
    if (Tqo_MrgFile* open = KFManager ? KFManager->PictureArchive(3) : nullptr) {
      glowPicture_ = Tqo_Mem8bit::FromMrg(*open, "207");
    } else if (std::string found; FindDataFile("pic\\KongFu3.mrg", found)) {
      Tqo_MrgFile archive("pic\\KongFu3.mrg");
      glowPicture_ = Tqo_Mem8bit::FromMrg(archive, "207");
    }
  }
}

void TDru_ChildManager::StartEffect(int32_t index, int32_t kind) {
  LoadEffectSheets();
  TDru_ChildMan* c = ChildAt(index);
  if (!c) return;
  const uint32_t now = GameClockMs();
  c->EffectFlags |= TDru_ChildMan::kEffectBit;
  c->EffectFrame = 0;
  c->SpinClock = c->EffectClock = now;
  c->EffectInterval = 100;
  if (kind == 1 || kind == 3) {
    c->Fade = 0;
    c->EffectKind = static_cast<uint8_t>(kind);
    c->Speed = TDru_ChildMan::kDefaultSpeed;
    c->ReportTime = now;
  } else {
    c->Fade = 40;
    c->EffectKind = 2;
    c->Shown = 1;
    if (const Tqo_Man* owner = ManOfId(c->OwnerId())) c->Speed = owner->Speed;
  }
}

void TDru_ChildManager::Update() {
  const bool deck = BoatViewActive();
  // A figure may free itself (its vanish effect, the end of an errand):
  // every slot is read afresh.
  for (int32_t i = 0; i < Top; ++i) {
    TDru_ChildMan* c = children_[static_cast<size_t>(i)].get();
    if (!c) continue;
    try {
      if (deck) c->UpdateOnDeck();
      else c->Update();
    } catch (const std::exception& e) {
      WriteErrorLog(std::string("child update: ") + e.what());
    }
  }
  if (Dru_KidManager) Dru_KidManager->ExpireTravellers();
  StepOwnPath();
}

void TDru_ChildManager::AddToDrawList(Tqo_MapCtrl& map, int32_t viewLeft, int32_t viewTop) {
  int32_t left = 0, top = viewTop, right = 0, bottom = 0;
  const uint8_t mode = ChildManagerSceneMode();
  if (mode == 0) {
    left = viewLeft - 45;
    right = viewLeft + 845;
    bottom = viewTop + 630;
  } else if (mode == 1 || mode == 6 || mode == 8) {
    left = viewLeft - 60;
    right = viewLeft + 860;
    bottom = viewTop + 660;
  } else {
    return;
  }
  const uint16_t mapNo = ChildManagerCurrentMap();
  for (int32_t i = 0; i < Top; ++i) {
    TDru_ChildMan* c = children_[static_cast<size_t>(i)].get();
    if (!c || c->MapNo != mapNo || c->Shown != 1) continue;
    if (c->X() < left || c->X() >= right || c->Y() < top || c->Y() >= bottom) continue;
    map.AddToDrawList(c, 0, c->X(), c->Y());
  }
}

int32_t TDru_ChildManager::PlaceBesideOwner(int32_t childId, int32_t index) {
  const int32_t ownerId = static_cast<int32_t>(childId - kChildIdOffset);
  TDru_ChildMan* c = ChildAt(index);
  if (!c || c->Id != childId) {
    index = IndexOfId(childId);
    c = ChildAt(index);
  }
  if (!c) return Dru_KidManager ? Dru_KidManager->OwnerAppeared(ownerId, -1) : -1;
  if (Tqo_Man* owner = ManOfId(ownerId)) {
    int32_t x = owner->X(), y = owner->Y();
    int32_t sx = 0, sy = 0;
    if (FindFreeSpotAround(x, y, 60, owner->Direction, sx, sy)) {
      x = sx;
      y = sy;
    }
    c->SetX(x);
    c->SetY(y);
    if (owner->ShipId != 0) {
      BoardShip(qo_Mans->IndexOfId(ownerId), -1);
    } else if (owner->BoatOwnerId != 0) {
      c->BoatOwnerId = owner->BoatOwnerId;
      c->DeckX = owner->DeckX;
      c->DeckY = owner->DeckY;
    }
  }
  c->MapNo = ChildManagerCurrentMap();
  return index;
}

void TDru_ChildManager::BoardShip(int32_t ownerIndex, int32_t value) {
  const Tqo_Man* owner = qo_Mans ? qo_Mans->ManAt(ownerIndex) : nullptr;
  if (!owner) return;
  int32_t childId = 0;
  if (!ChildIdOfOwner(owner->Id, childId)) return;
  TDru_ChildMan* c = ChildOfId(childId);
  if (!c || c->Activity != 0) return;
  int32_t sx = 0, sy = 0;
  if (FindFreeSpotAround(owner->X(), owner->Y(), 40, owner->Direction, sx, sy)) {
    c->SetX(sx);
    c->SetY(sy);
  } else {
    c->SetX(owner->X());
    c->SetY(owner->Y());
  }
  c->Direction = 4;
  c->ShipId = value == -1 ? owner->ShipId : value;
}

void TDru_ChildManager::PlaceOwnChildBeside(const Tqo_Man& own, uint16_t mapNo) {
  if (OwnChild && OwnChild->Activity == 0) {
    int32_t x = own.X(), y = own.Y();
    int32_t sx = 0, sy = 0;
    if (FindFreeSpotAround(x, y, 90, own.Direction, sx, sy)) {
      x = sx;
      y = sy;
    }
    OwnChild->PlaceAt(x, y, own.Direction);
    OwnChild->MapNo = mapNo;
    OwnChild->Speed = own.Speed;
  }
  if (Dru_KidManager) Dru_KidManager->PlaceTravellersHere();
}

void TDru_ChildManager::SetChildAtSea(int32_t childId, uint8_t flag) {
  if (TDru_ChildMan* child = ChildOfId(childId)) child->AtSea = flag;
}
