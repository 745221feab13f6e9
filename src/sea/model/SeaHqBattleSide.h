#pragma once
// What the sea-headquarters war messages change on the sea-headquarters
// map: the sea-zone equipment (by its 0-based table index), the ships'
// camps and visibility, the own ship's requested fort, the floating
// numbers, and the headquarters' own shots and flashes (the projectile
// manager's). The holder of the equipment table implements it and sets
// SeaHqBattle while it exists; while it is nil the messages change nothing.
#include <cstdint>
#include <string>

// An equipment as the messages read it.
struct TSeaZoneEquipmentState {
  uint8_t Kind = 0;
  int32_t X = 0, Y = 0;
  int32_t Durability = 0;
  uint32_t Look = 0;
  // Where it fired last.
  int32_t TargetX = 0, TargetY = 0;
};

class TSeaHqBattleSide {
 public:
  virtual ~TSeaHqBattleSide();
  // The equipment in slot `index`; false when there is none.
  virtual bool Equipment(int32_t index, TSeaZoneEquipmentState& out) const = 0;
  // An equipment of kind 40 fires at (x, y) (its own shot, muzzle flash,
  // remembered target and sound); other kinds do nothing.
  virtual void EquipmentShoot(int32_t index, int32_t x, int32_t value, int32_t y) = 0;
  // A flash of `kind` in the equipment's flash slot 0 or 1 at (x, y).
  virtual void AddEquipmentFlash(int32_t index, uint8_t kind, int32_t slot, int32_t y, int32_t x) = 0;
  virtual void SetEquipmentDurability(int32_t index, int32_t durability) = 0;
  virtual void SetEquipmentLook(int32_t index, uint32_t look) = 0;
  // The equipment's floating number starts with `value` at (x, y).
  virtual void StartEquipmentNumber(int32_t index, int32_t value, int32_t x, int32_t y) = 0;
  // The sea passage cells of the gate at (x, y) rewritten with `mode`.
  virtual void SetSeaGateCells(uint8_t mode, int32_t x, int32_t y) = 0;
  // (32-bit ship id, byte) records: the camps, and hide (1) / show (2).
  virtual void SetShipSides(const std::string& body) = 0;
  virtual void SetShipsHidden(const std::string& body) = 0;
  // The own ship's requested fort := 0.
  virtual void ClearRequestedFort() = 0;
  // The sea-zone mark's floating number starts with `value` at (x, y).
  virtual void StartMarkNumber(int32_t value, int32_t x, int32_t y) = 0;
  // The projectile manager (made when missing): the headquarters gun's lob
  // from (7368, 3912) at (x, y), and a free flash with owner id 1.
  virtual void LaunchHeadquartersShot(int32_t x, int32_t y) = 0;
  virtual void AddHeadquartersFlash(uint8_t kind, int32_t x, int32_t y) = 0;
};

extern TSeaHqBattleSide* SeaHqBattle;
