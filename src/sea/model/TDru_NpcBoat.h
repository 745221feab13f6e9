#pragma once
// One NPC ship on the sea map (ids above 100,000,000): the record the ship
// manager fills when the server shows the ship, with the durability and
// look, the guns, its home alert area and the smaller chase area, the ship
// it chases and the movement the server's motion records give it.
#include <cstdint>
#include <memory>
#include <string>

#include "sea/model/NpcShipRules.h"

// Least version: the record and its creation only; an NPC ship neither steps, steers, patrols, fires nor draws
class TDru_NpcBoat {
 public:
  enum : uint8_t { kIdle = 0, kMoving = 1, kSunk = 3 };
  // A ship of kind 1..6 with its default look, idle; nil for another kind.
  static std::unique_ptr<TDru_NpcBoat> Create(uint8_t kind);

  int32_t Id = 0;
  uint8_t Kind = 0;
  std::string Name;
  int32_t X = 0, Y = 0;
  int32_t OriginX = 0, OriginY = 0;
  int32_t DestX = 0, DestY = 0;
  int32_t VelocityX = 0, VelocityY = 0;
  uint8_t Action = kIdle;
  uint8_t Direction = 0;
  uint8_t Frame = 0;
  uint8_t FrameCount = 4;
  uint32_t MoveTime = 0, SinkTime = 0;
  int16_t Durability = 0;
  uint16_t MaxDurability = 0;
  uint8_t GunCount = 0;
  uint32_t Look = 0;
  TSeaArea4 AlertArea{}, ChaseArea{};
  int32_t Target = 0;
  bool TargetInRange = false;
  // Set when the sunk ship is to leave the table (the next tick frees it).
  bool Remove = false;

 private:
  TDru_NpcBoat() = default;
};
