#include "sea/model/TDru_BoatManager.h"

#include <cmath>
#include <exception>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/NetCommon.h"
#include "media/DataFolders.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"
#include "net/TPayloadReader.h"
#include "platform/Files.h"
#include "scene/SceneRequests.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/DeckView.h"
#include "sea/model/NpcShipRules.h"
#include "sea/model/SailedDistance.h"
#include "sea/model/SeaGeometry.h"
#include "sea/model/ShipHooks.h"
#include "sea/model/ShipLanterns.h"
#include "sea/model/ShipLooks.h"
#include "sea/model/TDru_AmmuFire.h"
#include "sea/model/TDru_Ammunition.h"
#include "sea/model/TDru_BoatFire.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "sea/model/TDru_NpcBoat.h"
#include "sea/model/TDru_SeaRain.h"
#include "sea/model/Tmek_SeaZoneEqu.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/travel/CartWindowHooks.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

TDru_BoatManager* Dru_BoatManager = nullptr;
TShipHooks ShipHooks;

namespace {
// The bytes of a ship table; empty when the file is missing (a table the
// data folder does not hold) or unreadable (logged).
std::string ReadShipTable(const char* name) {
  std::string found, data;
  const platform::FoundFile file = ReadDataFile(name, found, data);
  if (file == platform::FoundFile::Unreadable) WriteErrorLog(found + ": the ship table cannot be read");
  if (file != platform::FoundFile::Read) data.clear();
  return data;
}

constexpr int32_t kOwnCursorKind = 11;
constexpr int32_t kDeckCursor = 20, kDeckSpotCursor = 21;
constexpr uint32_t kAlertCheckMs = 4000;
constexpr uint8_t kGhostShipKind = 7;
constexpr int32_t kNpcAlertSub = 63;
constexpr int32_t kSetSailSub = 18, kCrewListSub = 15;

int32_t ManagerOwnCharacterId() {
  if (const Tqo_Man* own = OwnMan()) return own->Id;
  return OwnRoleId();
}

void LinkMapCharacter(int32_t id) {
  if (!qo_Mans) return;
  if (Tqo_Man* man = qo_Mans->ManAt(qo_Mans->IndexOfId(id))) man->ShipId = id;
}

std::string IdBytes(int32_t id) { return Int32ToBytes(static_cast<uint32_t>(id)); }

bool InArea(const TSeaArea4& a, int32_t x, int32_t y) { return x >= a.Left && x <= a.Right && y >= a.Top && y <= a.Bottom; }

bool InNearBox(int32_t cx, int32_t cy, int32_t x, int32_t y) {
  return x >= cx - 500 && x < cx + 500 && y >= cy - 400 && y < cy + 400;
}
}  // namespace

TDru_BoatManager::TDru_BoatManager() {
  LoadShipItems();
  LoadFixedShips();
  // The lanterns' and deck fires' pictures; an entry that is missing or does
  // not hold the size it states is an empty picture.
  Tqo_MrgFile fires(kFirePictureArchive);
  for (size_t i = 0; i < kFirePictureCount; ++i) {
    auto picture = std::make_unique<Tqo_PlainPic>();
    const int32_t entry = fires.IndexOf(kFirePictureNames[i]);
    if (entry >= 0 && !picture->LoadFromMrg(fires, entry)) {
      WriteErrorLog(std::string(kFirePictureArchive) + ": the fire picture " + kFirePictureNames[i] + " is damaged");
      picture->SetSize(0, 0);
    } else if (entry < 0 && fires.IsOpen()) {
      WriteErrorLog(std::string(kFirePictureArchive) + ": no fire picture " + kFirePictureNames[i]);
    }
    picture->SetColorKeyEnabled(1);
    FirePictures[i] = std::move(picture);
  }
  FlashArchives[0] = std::make_unique<Tqo_MrgFile>("pic\\DruShip.mrg");
  FlashArchives[1] = std::make_unique<Tqo_MrgFile>("pic\\DruShip01.mrg");
  SeaZoneMark = std::make_unique<Tmek_SeaZoneMark>();
  SeaHqBattle = this;
}

TDru_BoatManager::~TDru_BoatManager() {
  if (SeaHqBattle == this) SeaHqBattle = nullptr;
  FreeDeckFires();
  OwnShip = nullptr;
  Ships.Clear();
  NpcShips.Clear();
  Flashes.Clear();
  Projectiles.Clear();
}

void TDru_BoatManager::LoadShipItems() { ShipItems = ParseShipItems(ReadShipTable(kShipItemFile)); }

void TDru_BoatManager::LoadFixedShips() { FixedShipCount = ParseFixedShips(ReadShipTable(kFixedShipFile), FixedShips); }

int32_t TDru_BoatManager::IndexOfFixedShip(int32_t id) const {
  // Only the records the file gave: the zeroed rest are no ships.
  for (int32_t i = 0; i < FixedShipCount; ++i)
    if (FixedShips[static_cast<size_t>(i)].Id == id) return i;
  return -1;
}

int32_t TDru_BoatManager::IndexOfShipItem(uint8_t key) const {
  for (size_t i = ShipItems.size(); i-- > 0;)
    if (ShipItems[i].PartId == key) return static_cast<int32_t>(i);
  return -1;
}

// --- Lookups -------------------------------------------------------------------------------

TDru_NpcBoat* TDru_BoatManager::NpcAt(int32_t index) const { return NpcShips.At(index); }

int32_t TDru_BoatManager::IndexOfBoatId(int32_t id) const {
  for (int32_t i = 0; i < Ships.Used(); ++i)
    if (const TDru_Boat* b = Ships.At(i); b && b->Id == id) return i;
  return -1;
}

int32_t TDru_BoatManager::IndexOfNpcId(int32_t id) const {
  for (int32_t i = 0; i < NpcShips.Used(); ++i)
    if (const TDru_NpcBoat* b = NpcShips.At(i); b && b->Id == id) return i;
  return -1;
}

uint8_t TDru_BoatManager::VoyageKind() const { return Dru_CtrlBoat ? Dru_CtrlBoat->Kind : 0; }

// --- Ships ---------------------------------------------------------------------------------

int32_t TDru_BoatManager::AddShip(int32_t id, uint8_t kind, const std::string& name, int32_t x, int32_t y,
                                  int16_t durability, uint16_t maximum) {
  // The own ship's reference follows the own ship id: a boarding that names
  // a new own ship whose kind is refused must not leave the old ship there.
  if (id == OwnShipId) OwnShip = nullptr;
  if (const int32_t known = IndexOfBoatId(id); known >= 0) {
    TDru_Boat* ship = Ships.At(known);
    if (id == OwnShipId) {
      OwnShip = ship;
      ship->Durability = durability;
      ship->MaxDurability = maximum;
    } else {
      LinkMapCharacter(id);
    }
    return known;
  }
  std::unique_ptr<TDru_Boat> ship = TDru_Boat::Create(kind);
  if (!ship) return -1;
  TDru_Boat& b = *ship;
  b.Id = id;
  b.Name = name;
  b.X = b.OriginX = b.DestX = x;
  b.Y = b.OriginY = b.DestY = y;
  b.Shown = true;
  b.Durability = durability;
  b.MaxDurability = maximum;
  const int32_t slot = Ships.Add(std::move(ship));
  if (slot < 0) return -1;
  UpdateShipLook(b, durability, maximum);
  LinkMapCharacter(id);
  if (id == OwnShipId) OwnShip = &b;
  return slot;
}

void TDru_BoatManager::UpdateShipLook(TDru_Boat& ship, int16_t durability, uint16_t maximum) {
  const TShipCondition condition = ship.UpdateLook(durability, maximum);
  if (ship.Id != OwnShipId || OwnShipId == 0) return;
  if (condition == TShipCondition::Healthy) {
    if (OwnShipDamaged) FreeDeckFires();
    OwnShipDamaged = false;
    DeckFiresPlaced = false;
  } else if (condition == TShipCondition::Damaged) {
    OwnShipDamaged = true;
  }
}

void TDru_BoatManager::UpdateNpcLook(TDru_NpcBoat& ship, int16_t durability, uint16_t maximum) {
  const TShipLook next = ShipLookFor(ship.Kind, durability, maximum, ship.Look);
  if (next.Condition == TShipCondition::Sunk) {
    ship.Direction = 0;
    ship.Frame = 0;
    ship.FrameCount = 0;
  }
  ship.Look = next.Look;
}

namespace {
struct TNpcArrival {
  int32_t Id = 0;
  int16_t Durability = 0;
  int32_t X = 0, Y = 0;
  int32_t Target = 0;
  bool Fixed = false;
};
}  // namespace

static int32_t AddNpc(TDru_BoatManager& m, TNpcArrival a) {
  // A player ship's id in the NPC table could never be reached again.
  const uint8_t kind = IsNpcShipId(a.Id) ? NpcShipKind(a.Id) : 0;
  if (kind == 0) return -1;
  const uint16_t maximum = NpcMaxDurability(kind);
  const int32_t record = m.IndexOfFixedShip(a.Id);
  const TFixedShipRecord* fixed = record >= 0 ? &m.FixedShips[static_cast<size_t>(record)] : nullptr;
  if (a.Fixed) {
    a.X = fixed ? fixed->HomeX : 0;
    a.Y = fixed ? fixed->HomeY : 0;
    a.Durability = static_cast<int16_t>(maximum);
    a.Target = 0;
  }
  std::unique_ptr<TDru_NpcBoat> ship = TDru_NpcBoat::Create(kind);
  TDru_NpcBoat& b = *ship;
  b.Id = a.Id;
  b.Name = fixed ? fixed->Name : std::string();
  b.X = b.OriginX = b.DestX = a.X;
  b.Y = b.OriginY = b.DestY = a.Y;
  b.Durability = a.Durability;
  b.MaxDurability = maximum;
  b.GunCount = NpcGunCount(kind);
  b.AlertArea = fixed ? AlertAreaAround(fixed->HomeX, fixed->HomeY) : AlertAreaAround(a.X, a.Y);
  b.ChaseArea = ChaseAreaAround(a.X, a.Y);
  b.BuildPatrolCells();
  b.Action = a.Target != 0 ? TDru_NpcBoat::kMoving : TDru_NpcBoat::kIdle;
  b.Target = a.Target;
  const int32_t slot = m.NpcShips.Add(std::move(ship));
  if (slot < 0) return -1;
  m.UpdateNpcLook(b, a.Durability, maximum);
  return slot;
}

int32_t TDru_BoatManager::AddNpcShip(const std::string& record) {
  const TPayloadReader r(record);
  TNpcArrival a;
  a.Id = r.Int32(0);
  a.Durability = static_cast<int16_t>(r.Word(4));
  a.X = r.Word(6);
  a.Y = r.Word(8);
  a.Target = r.Int32(10);
  return AddNpc(*this, a);
}

int32_t TDru_BoatManager::AddFixedNpcShip(int32_t id) {
  TNpcArrival a;
  a.Id = id;
  a.Fixed = true;
  return AddNpc(*this, a);
}

void TDru_BoatManager::RemoveShip(int32_t id) {
  if (const int32_t i = IndexOfBoatId(id); i >= 0) {
    Ships.Free(i);
    return;
  }
  if (const int32_t i = IndexOfNpcId(id); i >= 0) NpcShips.Free(i);
}

void TDru_BoatManager::ClearShips() {
  const Tqo_Man* own = OwnMan();
  const int32_t link = own ? own->ShipId : 0;
  for (int32_t i = 0; i < Ships.Used(); ++i) {
    const TDru_Boat* b = Ships.At(i);
    if (b && (link == 0 || b->Id != link)) Ships.Free(i);
  }
  if (link != 0) {
    OwnShip = BoatOfId(link);
    SailedDistance = 0;
    if (Inside) ShipHooks.LeaveVehicle();
  }
  NpcShips.Clear();
}

// --- Flashes, shots, deck fires ------------------------------------------------------------

int32_t TDru_BoatManager::AddFlash(int32_t id, uint8_t kind, int32_t x, int32_t y, int32_t shipId) {
  std::unique_ptr<TDru_AmmuFire> flash = TDru_AmmuFire::Create(kind, FlashArchives[0].get(), FlashArchives[1].get());
  if (!flash) return -1;
  TDru_AmmuFire& f = *flash;
  f.Owner = this;
  f.Id = id;
  f.X = x;
  f.Y = y;
  if (shipId != 0) {
    if (!IsNpcShipId(shipId)) {
      if (const int32_t i = IndexOfBoatId(shipId); i >= 0) {
        const TDru_Boat* b = Ships.At(i);
        f.AttachedIndex = i;
        f.OffsetX = b->X - x;
        f.OffsetY = b->Y - y;
      }
    } else if (const int32_t i = IndexOfNpcId(shipId); i >= 0) {
      const TDru_NpcBoat* b = NpcShips.At(i);
      f.AttachedIndex = i;
      f.OffsetX = b->X - x;
      f.OffsetY = b->Y - y;
      f.AttachedNpc = true;
    }
  }
  const int32_t slot = Flashes.Add(std::move(flash));
  if (slot >= 0) EffectsPresent = true;
  return slot;
}

int32_t TDru_BoatManager::AddProjectile(uint16_t id, uint8_t kind, uint8_t angle, int32_t sx, int32_t sy, int32_t tx,
                                        int32_t ty, bool reportLanding, bool npcShot, uint8_t launcherClass) {
  auto shot = std::make_unique<TDru_Ammunition>();
  // The ship guns' shots take no hand offset (that is the throw's).
  shot->Create(kind, angle, sx, sy, tx, ty, launcherClass, false);
  shot->Id = id;
  shot->State = TDru_Ammunition::kBallistic;
  shot->ReportLanding = reportLanding;
  shot->NpcShot = npcShot;
  shot->Owner = this;
  return Projectiles.Add(std::move(shot));
}

void TDru_BoatManager::RemoveProjectiles(uint32_t id) {
  for (int32_t i = 0; i < Projectiles.Used(); ++i)
    if (const TDru_Ammunition* p = Projectiles.At(i); p && p->Id == id) Projectiles.Free(i);
  Projectiles.Trim();
}

void TDru_BoatManager::AddDeckFire(int32_t id, uint8_t kind, int32_t x, int32_t y) {
  for (auto& slot : DeckFires) {
    if (slot) continue;
    slot = std::make_unique<TDru_BoatFire>(kind);
    slot->Id = id;
    slot->X = x;
    slot->Y = y;
    return;
  }
}

void TDru_BoatManager::FreeDeckFires() {
  for (auto& slot : DeckFires) slot.reset();
}

std::string TDru_BoatManager::ShipIdsNear(int32_t x, int32_t y) const {
  std::string ids;
  Ships.ForEach([&](int32_t, const TDru_Boat& b) {
    if (b.Id != OwnShipId && InNearBox(x, y, b.X, b.Y)) ids += IdBytes(b.Id);
  });
  NpcShips.ForEach([&](int32_t, const TDru_NpcBoat& b) {
    if (InNearBox(x, y, b.X, b.Y)) ids += IdBytes(b.Id);
  });
  return ids;
}

std::string TDru_BoatManager::PlayerShipIdsNear(int32_t x, int32_t y) const {
  std::string ids;
  Ships.ForEach([&](int32_t, const TDru_Boat& b) {
    if (InNearBox(x, y, b.X, b.Y)) ids += IdBytes(b.Id);
  });
  return ids;
}

std::vector<int32_t> TDru_BoatManager::ShipIdsNear(int32_t x, int32_t y, bool playersOnly) const {
  const std::string bytes = playersOnly ? PlayerShipIdsNear(x, y) : ShipIdsNear(x, y);
  const TPayloadReader r(bytes);
  std::vector<int32_t> ids;
  for (size_t at = 0; at + 4 <= bytes.size(); at += 4) ids.push_back(r.Int32(at));
  return ids;
}

void TDru_BoatManager::AddSplash(uint8_t kind, int32_t x, int32_t y) { AddFlash(0, kind, x, y, 0); }

void TDru_BoatManager::TrimFlashMark() { Flashes.Trim(); }

bool TDru_BoatManager::FollowedPosition(int32_t index, bool npc, int32_t& x, int32_t& y) const {
  if (npc) {
    const TDru_NpcBoat* n = NpcShips.At(index);
    if (!n) return false;
    x = n->X;
    y = n->Y;
    return true;
  }
  const TDru_Boat* b = Ships.At(index);
  if (!b) return false;
  x = b->X;
  y = b->Y;
  return true;
}

bool TDru_BoatManager::IsNearView(int32_t x, int32_t y) const {
  // The box is measured from the map viewport's top-left corner (what the
  // screen shows), not from the point the view was last centred on.
  const int64_t vx = MapCtrl ? MapCtrl->ViewLeft : 0, vy = MapCtrl ? MapCtrl->ViewTop : 0;
  return x >= vx - 800 && x <= vx + 1200 && y >= vy - 600 && y <= vy + 600;
}

bool TDru_BoatManager::IsOwnShipMoving() const { return OwnShip && (OwnShip->VelocityX != 0 || OwnShip->VelocityY != 0); }

void TDru_BoatManager::SendShipPosition(int32_t x, int32_t y) const {
  constexpr int32_t kShipPositionSub = 46;
  RequestFamily9C(kShipPositionSub, Int16ToBytes(static_cast<uint32_t>(x)) + Int16ToBytes(static_cast<uint32_t>(y)));
}

// --- Tick ----------------------------------------------------------------------------------

template <typename F>
void TDru_BoatManager::Guarded(const char* what, F&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    if (!stepFailureLogged_) WriteErrorLog(std::string("ship manager: a step of ") + what + " failed: " + e.what());
    stepFailureLogged_ = true;
  }
}

void TDru_BoatManager::Update() { Update(GameClockMs()); }

void TDru_BoatManager::Update(uint32_t now) {
  // 1. The player ships.
  for (int32_t i = 0; i < Ships.Used(); ++i)
    if (TDru_Boat* b = Ships.At(i)) Guarded("a ship", [&] { b->Step(now); });
  // 2. The shots: one that ends frees itself (and every shot of its id)
  // inside its own step, so nothing touches it afterwards.
  for (int32_t i = 0; i < Projectiles.Used(); ++i)
    if (TDru_Ammunition* p = Projectiles.At(i)) Guarded("a shot", [p] { p->Step(); });
  // 3. The NPC ships: the sunk ones that are to go leave the table, the
  // others step.
  for (int32_t i = 0; i < NpcShips.Used(); ++i) {
    TDru_NpcBoat* b = NpcShips.At(i);
    if (!b) continue;
    if (b->Remove) Guarded("an NPC ship", [&] { RemoveShip(b->Id); });
    else Guarded("an NPC ship", [&] { b->Step(now); });
  }
  // 5. The equipment's flashes that are done.
  for (auto& e : SeaZoneEquipment)
    if (e)
      for (auto& f : e->Flashes)
        if (f && f->Done) f.reset();
  // 6. The flashes that are done.
  if (EffectsPresent)
    for (int32_t i = 0; i < Flashes.Used(); ++i)
      if (const TDru_AmmuFire* f = Flashes.At(i); f && f->Done) Flashes.Free(i);
  // 7. The screen shake.
  int32_t dx = 0, dy = 0;
  if (Shake.Step(now, dx, dy) && SceneCtrl) {
    SceneCtrl->ViewX += dx;
    SceneCtrl->ViewY += dy;
  }
  // 9. The deck cursor over the deck's hot spots.
  if (Inside && Cursor && MenuHandler) {
    const bool over = IsOverDeckSpot(MenuHandler->MouseX, MenuHandler->MouseY);
    if (Cursor->Kind == kDeckCursor && over) {
      Cursor->SetKind(kDeckSpotCursor);
      if (Zil_Draw) Zil_Draw->HoveredWorkKind = 2;
    } else if (Cursor->Kind == kDeckSpotCursor && !over) {
      Cursor->SetKind(kDeckCursor);
      if (Zil_Draw) Zil_Draw->HoveredWorkKind = -1;
    }
  }
  // 10. The NPC alert check.
  if (now - LastAlertCheck > kAlertCheckMs && OwnShip && OwnShipId == ManagerOwnCharacterId() && OwnShip->Kind != kGhostShipKind) {
    LastAlertCheck = now;
    CheckNpcAlerts();
    MarkNpcTargetsInRange();
  }
}

void TDru_BoatManager::CheckNpcAlerts() {
  if (!OwnShip) return;
  const int32_t x = OwnShip->X, y = OwnShip->Y, me = ManagerOwnCharacterId();
  NpcShips.ForEach([&](int32_t, TDru_NpcBoat& n) {
    const bool inside = InArea(n.AlertArea, x, y);
    if (n.Target == 0 && inside) {
      RequestFamily9C(kNpcAlertSub, IdBytes(n.Id) + std::string(1, '\x01'));
      n.Target = OwnShipId;
    } else if (n.Target == me && !inside) {
      RequestFamily9C(kNpcAlertSub, IdBytes(n.Id) + std::string(1, '\x02'));
      n.Target = 0;
    }
  });
}

void TDru_BoatManager::MarkNpcTargetsInRange() {
  NpcShips.ForEach([&](int32_t, TDru_NpcBoat& n) {
    if (n.Target == 0) return;
    const TDru_Boat* target = BoatOfId(n.Target);
    if (target && InArea(n.AlertArea, target->X, target->Y)) n.TargetInRange = true;
  });
}

void TDru_BoatManager::ReleaseNpcsChasing(int32_t id) {
  for (int32_t i = 0; i < NpcShips.Used(); ++i) {
    TDru_NpcBoat* n = NpcShips.At(i);
    if (!n || n->Target != id) continue;
    RequestFamily9C(kNpcAlertSub, IdBytes(n->Id) + std::string(1, '\x02'));
    n->Target = 0;
    return;
  }
}

// --- Frame ---------------------------------------------------------------------------------

void TDru_BoatManager::Draw(Tqo_MapCtrl& map, int32_t viewX, int32_t viewY) {
  if (!SceneCtrl || SceneCtrl->SceneMode != 0) return;
  const int64_t left = int64_t{viewX} - 150, right = int64_t{viewX} + 950, top = viewY, bottom = int64_t{viewY} + 740;
  const auto inView = [&](int32_t x, int32_t y) { return x >= left && x < right && y >= top && y < bottom; };
  Ships.ForEach([&](int32_t, TDru_Boat& b) {
    if (b.Shown && inView(b.X, b.Y)) map.AddToDrawList(&b, 0, b.X, b.Y);
  });
  // A sunk NPC ship off the view is not drawn, so it keeps its slot until
  // it is (its draw marks it for removal).
  NpcShips.ForEach([&](int32_t, TDru_NpcBoat& n) {
    if (inView(n.X, n.Y)) map.AddToDrawList(&n, 0, n.X, n.Y);
  });
}

void TDru_BoatManager::DrawEffects(int32_t viewX, int32_t viewY) {
  if (EffectsPresent) DrawFlashes(viewX, viewY);
  for (auto& e : SeaZoneEquipment)
    if (e) {
      for (auto& f : e->Flashes)
        if (f) f->DrawOnEquipment(viewX, viewY);
      if (e->HitNumber && !e->HitNumber->Finished) e->HitNumber->Draw();
    }
  // The headquarters mark's floating number over everything of the zone.
  if (SeaZoneMark && !SeaZoneMark->HitNumber.Finished) SeaZoneMark->HitNumber.Draw();
}

void TDru_BoatManager::DrawFlashes(int32_t viewX, int32_t viewY) {
  // Each flash steps as it draws (a wood burst may add splashes behind the
  // loop's position; they draw from the next frame). The flag goes when no
  // flash is left.
  bool any = false;
  for (int32_t i = 0; i < Flashes.Used(); ++i)
    if (TDru_AmmuFire* f = Flashes.At(i)) {
      any = true;
      f->Draw(viewX, viewY);
    }
  if (!any) EffectsPresent = false;
}

void TDru_BoatManager::DrawProjectiles() {
  Projectiles.ForEach([](int32_t, const TDru_Ammunition& p) { p.Draw(); });
}

// --- Voyage --------------------------------------------------------------------------------

void TDru_BoatManager::SteerOwnShip(int32_t x, int32_t y) {
  if (!OwnShip || OwnShipId != ManagerOwnCharacterId()) return;
  OwnShip->Steer(x, y);
  if (Dru_CtrlBoat) AddSailedLeg(SailedDistance, Dru_CtrlBoat->LastSteerX, Dru_CtrlBoat->LastSteerY, x, y);
}

void TDru_BoatManager::GoOnDeck(bool click) {
  const uint8_t kind = OwnShip ? OwnShip->Kind : VoyageKind();
  if (kind < 1 || kind > (click ? 8 : 6)) return;
  if (Cursor) Cursor->SetKind(kOwnCursorKind);
  Inside = true;
  if (Dru_CtrlBoat) Dru_CtrlBoat->Inside = true;
  if (Zil_Draw) Zil_Draw->LoadTileMap(DeckSceneOfKind(kind));
  if (SceneCtrl && Zil_Draw) {
    SceneCtrl->MapWidth = Zil_Draw->Width * TZil_Draw::kTile;
    SceneCtrl->MapHeight = Zil_Draw->Height * TZil_Draw::kTile;
  }
  CartWindowHooks.ShowCartButtons();
  if (OwnShipDamaged && !DeckFiresPlaced) PlaceDeckFires();
}

bool TDru_BoatManager::IsOverDeckSpot(int32_t mouseX, int32_t mouseY) const {
  const int64_t vx = SceneCtrl ? SceneCtrl->ViewX : 0, vy = SceneCtrl ? SceneCtrl->ViewY : 0;
  return ::IsOverDeckSpot(VoyageKind(), static_cast<int32_t>(mouseX + vx), static_cast<int32_t>(mouseY + vy));
}

void TDru_BoatManager::PlaceDeckFires() {
  for (const TDeckFirePlace& p : DeckFirePlaces(VoyageKind())) AddDeckFire(kDeckFireId, p.Kind, p.X, p.Y);
  DeckFiresPlaced = true;
}

void TDru_BoatManager::LeaveShip() {
  if (Inside) ShipHooks.LeaveVehicle();
  Sailing = 0;
  if (Dru_CtrlBoat) {
    for (int32_t member : Dru_CtrlBoat->CrewIds)
      if (qo_Mans && member != 0)
        if (Tqo_Man* man = qo_Mans->ManAt(qo_Mans->IndexOfId(member))) man->ShipId = 0;
    Dru_CtrlBoat->ResetVoyage();
  }
  RemoveShip(OwnShipId);
  OwnShipId = 0;
  OwnShip = nullptr;
  if (Tqo_Man* own = OwnMan()) own->ShipId = 0;
  if (Role) Role->BoatId = 0;
}

void TDru_BoatManager::ReseatOnShip() {
  if (Tqo_Man* own = OwnMan()) {
    if (TDru_Boat* b = BoatOfId(own->ShipId)) {
      b->SetAction(TDru_Boat::kMoving);
      b->X = b->OriginX = own->X();
      b->Y = b->OriginY = own->Y();
    }
    own->ShipId = OwnShipId;
  }
  SeaAreaName = ::SeaAreaName();
  if (Dru_CtrlBoat) Dru_CtrlBoat->GunReloading = false;
}

void TDru_BoatManager::StartRain() {
  const int32_t x = OwnShip ? OwnShip->X : 0, y = OwnShip ? OwnShip->Y : 0;
  constexpr int32_t kHalfSide = 1000;
  RainLeft = x - kHalfSide;
  RainTop = y - kHalfSide;
  RainRight = x + kHalfSide;
  RainBottom = y + kHalfSide;
  Raining = true;
  for (size_t c = 0; c < 3; ++c)
    for (size_t r = 0; r < 5; ++r)
      RainDrops[c * 5 + r] = std::make_unique<TDru_SeaRain>(static_cast<int32_t>(300 * c), static_cast<int32_t>(100 * r));
}

void TDru_BoatManager::StopRain() {
  for (auto& drop : RainDrops) drop.reset();
  Raining = false;
}

void TDru_BoatManager::OnSetSailAnswer(bool yes) {
  if (!yes) {
    RequestFamily9C(kSetSailSub, std::string(1, '\x02'));
    return;
  }
  if (Dru_CtrlBoat && !Dru_CtrlBoat->CrewList.empty()) RequestFamily9C(kCrewListSub, Dru_CtrlBoat->CrewList);
  RequestFamily9C(kSetSailSub, std::string(1, '\x01'));
}

// --- Messages ------------------------------------------------------------------------------

void TDru_BoatManager::UpdateShipMotion(const std::string& record) {
  // The record's fields as the message counts them, from 1.
  const TPayloadReader r(record);
  const int32_t id = r.Int32(0);
  const int32_t vx = int32_t{r.Word(4)} - 30000, vy = int32_t{r.Word(6)} - 30000;
  const int32_t x = r.Word(10), y = r.Word(12);
  const int32_t dx = r.Word(14), dy = r.Word(16);
  const uint8_t direction = r.Byte(18);
  const uint32_t now = GameClockMs();
  if (!IsNpcShipId(id)) {
    TDru_Boat* b = BoatOfId(id);
    if (!b || b->Action == TDru_Boat::kSunk) return;
    b->VelocityX = vx;
    b->VelocityY = vy;
    b->X = b->OriginX = x;
    b->Y = b->OriginY = y;
    b->DestX = dx;
    b->DestY = dy;
    b->SetAction(TDru_Boat::kMoving);
    b->MoveTime = now;
    b->Direction = direction;
    if (id == OwnShipId && Dru_CtrlBoat) {
      static constexpr uint8_t kCompass[8] = {1, 8, 7, 6, 5, 4, 3, 2};
      if (direction < 8) Dru_CtrlBoat->Compass = kCompass[direction];
    }
    if (dx != 0 && dy != 0) b->Heading = TDru_Boat::HeadingDegrees(direction, x, y, dx, dy);
    return;
  }
  TDru_NpcBoat* n = NpcShips.At(IndexOfNpcId(id));
  if (!n || n->Action == TDru_NpcBoat::kSunk) return;
  n->VelocityX = vx;
  n->VelocityY = vy;
  n->X = n->OriginX = x;
  n->Y = n->OriginY = y;
  n->DestX = dx;
  n->DestY = dy;
  n->Action = TDru_NpcBoat::kMoving;
  n->MoveTime = now;
  n->Direction = direction;
}

void TDru_BoatManager::SetShipMoving(int32_t id, bool moving) {
  const uint8_t action = moving ? 1 : 0;
  if (TDru_Boat* b = BoatOfId(id)) b->SetAction(action);
  else if (TDru_NpcBoat* n = NpcShips.At(IndexOfNpcId(id))) n->Action = action;
}

void TDru_BoatManager::SetShipDurability(int32_t id, int16_t durability) {
  if (TDru_Boat* b = BoatOfId(id)) {
    b->Durability = durability;
    UpdateShipLook(*b, durability, b->MaxDurability);
    if (id == OwnShipId && Dru_CtrlBoat) Dru_CtrlBoat->Durability = Dru_CtrlBoat->ShownDurability = durability;
  } else if (TDru_NpcBoat* n = NpcShips.At(IndexOfNpcId(id))) {
    n->Durability = durability;
    UpdateNpcLook(*n, durability, n->MaxDurability);
  }
}

void TDru_BoatManager::SinkShip(int32_t id, int32_t x, int32_t y) {
  const uint32_t now = GameClockMs();
  if (TDru_Boat* b = BoatOfId(id)) {
    b->X = b->OriginX = x;
    b->Y = b->OriginY = y + 70;
    b->Frame = 0;
    b->FrameCount = 1;
    b->Action = TDru_Boat::kSunk;
    b->MoveTime = now;
    UpdateShipLook(*b, -1, b->MaxDurability);
    ReleaseNpcsChasing(id);
  } else if (TDru_NpcBoat* n = NpcShips.At(IndexOfNpcId(id))) {
    n->X = n->OriginX = x;
    n->Y = n->OriginY = y + 70;
    n->Frame = 0;
    n->FrameCount = 1;
    n->Action = TDru_NpcBoat::kSunk;
    n->MoveTime = n->SinkTime = now;
    UpdateNpcLook(*n, -1, n->MaxDurability);
  }
}

void TDru_BoatManager::SetNpcTarget(int32_t id, int32_t target) {
  TDru_NpcBoat* n = NpcShips.At(IndexOfNpcId(id));
  if (!n || n->Action == TDru_NpcBoat::kSunk) return;
  n->Target = target;
  n->Action = TDru_NpcBoat::kMoving;
}

void TDru_BoatManager::FireShot(int32_t shooter, int32_t tx, int32_t ty, uint16_t projectile, uint8_t kind, uint8_t angle,
                                bool reportLanding, uint8_t launcherClass) {
  TShooter who;
  who.Npc = IsNpcShipId(shooter);
  if (!who.Npc) {
    const TDru_Boat* b = BoatOfId(shooter);
    if (!b) return;
    who.Kind = b->Kind;
    who.Direction = b->Direction;
    who.X = b->X;
    who.Y = b->Y;
  } else {
    const TDru_NpcBoat* n = NpcShips.At(IndexOfNpcId(shooter));
    if (!n) return;
    who.Kind = n->Kind;
    who.Direction = n->Direction;
    who.X = n->X;
    who.Y = n->Y;
    // The own client reports where an NPC's shot at it lands.
    who.TargetsOwnCharacter = n->Target != 0 && n->Target == ManagerOwnCharacterId();
  }
  ::FireShot(*this, who, tx, ty, projectile, kind, angle, reportLanding, launcherClass);
}

void TDru_BoatManager::ShowShotImpact(uint16_t flash, uint8_t shipKind, int32_t x, int32_t y, int32_t shipId,
                                      uint8_t hitKind) {
  ::ShowShotImpact(*this, flash, shipKind, x, y, shipId, hitKind);
}
