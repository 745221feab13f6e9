#pragma once
// One NPC ship on the sea map (ids above 100,000,000): the record the ship
// manager fills when the server shows the ship, with the durability and
// look, the guns, its home alert area and the smaller chase area, the ship
// it chases and the movement the server's motion records give it.
#include <cstdint>
#include <memory>
#include <string>

#include "sea/model/NpcShipCourse.h"
#include "sea/model/NpcShipRules.h"
#include "world/map/TMapObject.h"

// Its course and guns are decided only on the client whose own character
// it chases: every 4000 ms a steering decision (wander through the twelve
// patrol cells of the chase area, or after the chased ship), every 8000 ms
// the gun targets, and one gun a second; each decision is told to the
// server ([9C 3C], [9C 3E]).
//
// The map viewport draws it from its draw list as it draws the player
// ships (the figure and frame of its kind, the lanterns at night), with its
// flag picture "seaf78" and its name in white in the name pass. A sunk ship
// stays on the map for 4000 ms: the first draw after that marks it for
// removal instead of drawing it, and the manager's next tick frees it; one
// that is not drawn (off the screen) keeps its slot until it is.
class TDru_NpcBoat : public TMapObject {
 public:
  enum : uint8_t { kIdle = 0, kMoving = 1, kSunk = 3 };
  static constexpr uint32_t kSunkShownMs = 4000;
  // A ship of kind 1..6 with its default look, idle; nil for another kind.
  static std::unique_ptr<TDru_NpcBoat> Create(uint8_t kind);

  TMapObjectClass ClassTag() const override { return TMapObjectClass::NpcBoat; }
  void DrawOnMap(int32_t viewLeft, int32_t viewTop) override { Draw(viewLeft, viewTop); }
  // A sunk ship whose sinking lies more than 4000 ms back (game clock) is
  // marked for removal and not drawn; otherwise, on the sea map (scene mode
  // 0), the figure of the look at (x - viewX, y - viewY), hovered by the
  // mouse as a player ship is, and the lanterns at night unless sunk.
  void Draw(int32_t viewX, int32_t viewY);
  // The lantern picture of the kind over the figure's frame (as a player
  // ship's lanterns).
  void DrawLights(int32_t viewX, int32_t viewY);
  // The flag picture at (x - viewX - 14, y - viewY - 120) with its colour
  // key, then the name as a player ship's, always white; nothing once
  // marked for removal.
  void DrawName(int32_t viewX, int32_t viewY) override;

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
  uint8_t LightFrame = 0;
  uint8_t FrameCount = 4;
  uint8_t LightFrameCount = 1;
  uint32_t MoveTime = 0, SinkTime = 0, LightTime = 0;
  // The figure frame's size and the position's offset inside it, by kind
  // group as for the player ships.
  int16_t FrameWidth = 0, FrameHeight = 0;
  uint16_t AnchorX = 0, AnchorY = 0;
  // The UI picture of "seaf78", looked up at creation (-1: none).
  int32_t FlagPicture = -1;
  int16_t Durability = 0;
  uint16_t MaxDurability = 0;
  uint8_t GunCount = 0;
  uint32_t Look = 0;
  TSeaArea4 AlertArea{}, ChaseArea{};
  int32_t Target = 0;
  bool TargetInRange = false;
  // Set when the sunk ship is to leave the table (the next tick frees it).
  bool Remove = false;
  uint16_t FrameInterval = 0;
  uint32_t FrameTime = 0;
  uint16_t Heading = 45;
  // Target point of gun g (0..2) at target t (0..2); (0, 0) = empty.
  int32_t GunTargetX[3][3] = {}, GunTargetY[3][3] = {};
  uint32_t LastFireTime = 0, LastTargetScan = 0, LastSteerTime = 0;
  TPatrolCells PatrolCells{};
  uint8_t CurrentCell = 12;
  uint8_t VolleyGun = 1;
  bool VolleyDone = false;

  // The twelve patrol cells of the chase area.
  void BuildPatrolCells();
  // One tick at game clock `now`.
  void Step(uint32_t now);
  // A new leg toward (x, y), told to the server ([9C 3C]: id, heading, x,
  // y, octant).
  void Steer(int32_t x, int32_t y);
  // Beside or at the chased ship when it is in range, else a point of the
  // next patrol cell; false when the chased ship is not on the map.
  bool ChooseDestination(int32_t& x, int32_t& y, uint32_t now);
  // Target 1 the chased ship, then up to two more player ships in the alert
  // area, each for every gun; a new volley starts.
  void ChooseTargets(uint32_t now);
  // The volley gun's shots at each of its targets in range ([9C 3E]: id,
  // x, y, angle, 3); the next gun fires next.
  void FireVolley(uint32_t now);
  int32_t AimAngle(int32_t x, int32_t y) const { return ::AimAngle(X, Y, x, y); }

 private:
  TDru_NpcBoat() = default;
};
