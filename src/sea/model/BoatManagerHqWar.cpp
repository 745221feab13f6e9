// The ship manager's side of the sea-headquarters war: the equipment the
// war messages read and change, the ships' camps and visibility.
#include <cstddef>
#include <memory>
#include <string>

#include "net/TPayloadReader.h"
#include "scene/TDru_AmmuManager.h"
#include "scene/TGYT_SeaZoneEdit.h"
#include "sea/model/TDru_AmmuFire.h"
#include "sea/model/TDru_Boat.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/Tmek_SeaZoneEqu.h"

namespace boat_manager_hq_war {
constexpr uint8_t kCannonTower = 40;
constexpr size_t kShipRecordBytes = 5;

Tmek_SeaZoneEqu* EquipmentAt(const TDru_BoatManager& m, int32_t index) {
  if (index < 0 || index >= m.SeaZoneEquCount || index >= static_cast<int32_t>(TDru_BoatManager::kSeaZoneEquCapacity))
    return nullptr;
  return m.SeaZoneEquipment[static_cast<size_t>(index)].get();
}

// Each whole (32-bit ship id, byte) record of `body` given to the player
// ship of the id.
template <typename F>
void ForEachShipRecord(TDru_BoatManager& m, const std::string& body, F&& f) {
  const TPayloadReader r(body);
  for (size_t at = 0; at + kShipRecordBytes <= body.size(); at += kShipRecordBytes)
    if (TDru_Boat* b = m.BoatOfId(r.Int32(at))) f(*b, r.Byte(at + 4));
}
}  // namespace boat_manager_hq_war

using boat_manager_hq_war::EquipmentAt;

bool TDru_BoatManager::Equipment(int32_t index, TSeaZoneEquipmentState& out) const {
  const Tmek_SeaZoneEqu* e = EquipmentAt(*this, index);
  if (!e) return false;
  out.Kind = e->Kind;
  out.X = e->X;
  out.Y = e->Y;
  out.Durability = e->Durability;
  out.Look = e->Look;
  out.TargetX = e->TargetX;
  out.TargetY = e->TargetY;
  return true;
}

void TDru_BoatManager::EquipmentShoot(int32_t index, int32_t x, int32_t, int32_t y) {
  Tmek_SeaZoneEqu* e = EquipmentAt(*this, index);
  if (!e || e->Kind != boat_manager_hq_war::kCannonTower) return;
  e->TargetX = x;
  e->TargetY = y;
}

void TDru_BoatManager::AddEquipmentFlash(int32_t index, uint8_t kind, int32_t slot, int32_t y, int32_t x) {
  Tmek_SeaZoneEqu* e = EquipmentAt(*this, index);
  if (!e || slot < 0 || slot > 1) return;
  std::unique_ptr<TDru_AmmuFire> flash = TDru_AmmuFire::Create(kind, FlashArchives[0].get(), FlashArchives[1].get());
  if (!flash) return;
  flash->X = x;
  flash->Y = y;
  flash->Owner = this;
  e->Flashes[slot] = std::move(flash);
}

void TDru_BoatManager::SetEquipmentDurability(int32_t index, int32_t durability) {
  if (Tmek_SeaZoneEqu* e = EquipmentAt(*this, index)) e->Durability = durability;
}

void TDru_BoatManager::SetEquipmentLook(int32_t index, uint32_t look) {
  if (Tmek_SeaZoneEqu* e = EquipmentAt(*this, index)) e->Look = look;
}

void TDru_BoatManager::StartEquipmentNumber(int32_t index, int32_t value, int32_t x, int32_t y) {
  Tmek_SeaZoneEqu* e = EquipmentAt(*this, index);
  if (e && e->HitNumber) e->HitNumber->Start(value, x, y);
}

void TDru_BoatManager::SetSeaGateCells(uint8_t mode, int32_t x, int32_t y) { SetGateState(mode, x, y); }

void TDru_BoatManager::SetShipSides(const std::string& body) {
  boat_manager_hq_war::ForEachShipRecord(*this, body, [](TDru_Boat& b, uint8_t side) { b.Side = side; });
}

void TDru_BoatManager::SetShipsHidden(const std::string& body) {
  boat_manager_hq_war::ForEachShipRecord(*this, body, [](TDru_Boat& b, uint8_t value) {
    if (value == 1) b.Hidden = true;
    else if (value == 2) b.Hidden = false;
  });
}

void TDru_BoatManager::ClearRequestedFort() {
  if (OwnShip) OwnShip->RequestedFort = 0;
}

void TDru_BoatManager::StartMarkNumber(int32_t value, int32_t x, int32_t y) {
  if (SeaZoneMark) SeaZoneMark->HitNumber.Start(value, x, y);
}

// The headquarters gun is the projectile manager's (made when missing): a
// lobbed shell (key 1, kind 13, strength 45, reporting its landing with the
// ships around) from the gun at (7368, 3912), and its free flashes.
void TDru_BoatManager::LaunchHeadquartersShot(int32_t x, int32_t y) {
  TDru_AmmuManager::Create().Launch(1, 13, 5, 0, 1, y, x, 3912, 7368, 45);
}

void TDru_BoatManager::AddHeadquartersFlash(uint8_t kind, int32_t x, int32_t y) {
  TDru_AmmuManager::Create().AddFire(1, kind, 0, 0, y, x);
}
