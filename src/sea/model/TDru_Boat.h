#pragma once
// One player ship on the sea map, the ship a character sails (its id is the
// captain's id), as the ship manager keeps it and the map viewport draws
// it: the kind table set at creation, the tick (dead reckoning from the
// server's motion records, the captain's character carried along, the
// stop at islands, the harbour gates of the sea headquarters, the
// explosive ship's contact report), the captain's steering, the figure,
// the night lanterns and the name, and the click that goes on deck.
//
// Kinds 1..8 (7 the ghost ship, 8 the explosive ship):
//   kind  look   frame ms  frame     anchor
//   1     20601  400       214x114   (110, 55)
//   2     20602  400       214x114   (110, 55)
//   3     20603  500       220x224   (110, 120)
//   4     20604  500       220x224   (110, 120)
//   5     20605  600       270x224   (135, 130)
//   6     20606  600       270x224   (135, 130)
//   7     20602  400       214x114   (110, 55)
//   8     20601  500       214x114   (110, 55)
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "sea/model/ShipLooks.h"
#include "world/map/TMapObject.h"

struct TShipPoint {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TShipPoint&) const = default;
};

// The size of one figure frame and the offset of the ship's position inside
// it, by kind group: kinds 1, 2, 7, 8 214 x 114 at (110, 55), kinds 3, 4
// 220 x 224 at (110, 120), kinds 5, 6 270 x 224 at (135, 130).
struct TShipFrame {
  int16_t Width = 0, Height = 0;
  uint16_t AnchorX = 0, AnchorY = 0;
};

class TDru_Boat : public TMapObject {
 public:
  enum : uint8_t { kIdle = 0, kMoving = 1, kSunk = 3 };
  // Clears the manager's own-ship reference when it is this ship.
  ~TDru_Boat() override;

  TMapObjectClass ClassTag() const override { return TMapObjectClass::Boat; }
  void DrawOnMap(int32_t viewLeft, int32_t viewTop) override { Draw(viewLeft, viewTop); }
  // The figure (style 10 for the explosive ship and an unsunk ghost ship)
  // and, at night, the lanterns; nothing while hidden or off the tile map.
  void Draw(int32_t viewX, int32_t viewY);
  // The lantern picture of the kind laid over the figure's frame with the
  // brighter of the two pixels, the part inside the 800 x 600 screen.
  void DrawLights(int32_t viewX, int32_t viewY);
  // The name in the small font at NameOrigin, in NameColour.
  void DrawName(int32_t viewX, int32_t viewY) override;

  // --- Shared with the NPC ships (sea/model/TDru_NpcBoat.h) --------------------------------
  // The frame of a kind (kinds 1..8; another kind has an empty frame).
  static TShipFrame FrameOf(uint8_t kind);
  // The figure action of a ship's action: 2 idle or sunk, 1 moving, else 0.
  static int32_t FigureAction(uint8_t action) { return action == kIdle || action == kSunk ? 2 : action == kMoving ? 1 : 0; }
  // The figure frame once more than `interval` ms (0: never) have passed
  // since `frameTime`, wrapping at `count`; the lantern frame every 150 ms,
  // wrapping to 0 above `lightCount`.
  static void AdvanceFrame(uint32_t now, uint16_t interval, uint8_t count, uint8_t& frame, uint32_t& frameTime);
  static void AdvanceLight(uint32_t now, uint8_t lightCount, uint8_t& lightFrame, uint32_t& lightTime);
  // The lantern picture of `kind` in `lightFrame` laid over the frame
  // rectangle with its top-left corner at (left, top) on the screen, the
  // part inside the 800 x 600 screen, with the brighter of the two pixels.
  static void DrawLanterns(uint8_t kind, uint8_t lightFrame, int32_t left, int32_t top, const TShipFrame& frame);
  // A ship's name in the small font at NameOrigin of (x, y) in `colour`.
  static void DrawNameAt(const std::string& name, int32_t x, int32_t y, int32_t viewX, int32_t viewY, uint16_t colour);
  // One tick at game clock `now`: the contact report of the own explosive
  // ship, the harbour gates of the sea headquarters, the movement (the own
  // character carried along, the obstacle test, the rain left behind) and
  // the animation, which a sunk ship no longer has.
  void Step(uint32_t now);
  // A click on the ship in the sea view: the captain or a crew member
  // without a post goes on deck.
  void ClickDeck();
  // The sea headquarters' two harbour gates open while a ship lies in
  // their areas (the looks of the gate equipment).
  void StepGates();
  // The explosive ship's contact with the headquarters zone, an active
  // mine, another ship or an NPC ship near (x, y): [9E 45] once per ship.
  void ReportContact(int32_t x, int32_t y);

  // A ship of the kind with the kind table's values, idle, facing 7 (up-
  // right), heading 45, four frames, no velocity; nil for a kind outside
  // 1..8.
  static std::unique_ptr<TDru_Boat> Create(uint8_t kind);

  // Takes the look of the durability of the maximum (ShipLookFor); a sunk
  // ship also faces 0 with no frames. The condition tells the manager
  // whether the own ship now shows damage.
  TShipCondition UpdateLook(int16_t durability, uint16_t maximum);
  // Sets the action; a change restarts the figure at frame 0.
  void SetAction(uint8_t action);
  // One coordinate a movement step reaches: origin + velocity x 0.1259 in
  // extended precision, stored as a single float, then taken to the
  // nearest integer (halves to even).
  static int32_t DeadReckon(int32_t origin, int32_t velocity);
  // The obstacle test of a movement step: when the bow point lies inside
  // the 12800 x 9600 sea and the sea map's obstacle mask is set at the bow
  // or at the position, the ship loses its velocity (true). A bow outside
  // the sea stops nothing; the server's next motion record moves it again.
  bool StopAtObstacle();
  // The figure frame (every frame interval) and the lantern frame (every
  // 150 ms) at game clock `now`.
  void Animate(uint32_t now);
  // The captain's steering toward a map point: a hidden ship is not
  // steered; otherwise the ship moves on and, when it is the manager's own
  // ship and the point is not the destination it had, a heading at least 3
  // degrees from the present one is taken and asked for ([9C 10]: heading,
  // the point clamped to 16 bits, the direction toward it); the control
  // panel then shows the ship sailing.
  void Steer(int32_t tx, int32_t ty);
  // Where the name pass draws the ship's name: 20 px above the position,
  // centred in a 128-px box around it for names of up to 16 bytes (8 px a
  // byte; a longer one reaches further left), the division truncating
  // toward zero.
  static TShipPoint NameOrigin(int32_t x, int32_t y, int32_t viewX, int32_t viewY, size_t nameBytes);
  // White, or 0xFC00 on the warring sides 2 and above of the sea
  // headquarters.
  static uint16_t NameColour(uint8_t side) { return side >= 2 ? 0xFC00 : 0xFFFF; }
  // The point ahead of the ship by its kind group and direction.
  TShipPoint BowPoint() const;
  // The bow point of a ship of `kind` facing `direction` at (x, y), for
  // the NPC ships too (kinds 1..6 share the table).
  static TShipPoint BowPointOf(uint8_t kind, uint8_t direction, int32_t x, int32_t y);
  // The heading from (x, y) toward (tx, ty) seen in `direction`
  // (sea/model/SeaGeometry.h).
  static uint16_t HeadingDegrees(uint8_t direction, int32_t x, int32_t y, int32_t tx, int32_t ty);
  // 1 inside the gate-1 area of map 9857, 2 inside the gate-2 area, else 0
  // (non-zero winding).
  static uint8_t GateAreaOf(int32_t x, int32_t y);

  int32_t Id = 0;
  int32_t X = 0, Y = 0;
  int32_t DestX = 0, DestY = 0;
  int32_t PrevDestX = 0, PrevDestY = 0;
  uint32_t MoveTime = 0, FrameTime = 0, LightTime = 0;
  uint8_t Action = kIdle;
  uint8_t Direction = 7;
  uint8_t Frame = 0;
  uint8_t LightFrame = 0;
  uint8_t FrameCount = 4;
  uint16_t FrameInterval = 0;
  bool Shown = false;
  uint32_t Look = 0;
  uint8_t Kind = 0;
  uint8_t LightFrameCount = 1;
  int16_t FrameWidth = 0, FrameHeight = 0;
  uint16_t AnchorX = 0, AnchorY = 0;
  std::string Name;
  int16_t Durability = 0;  // -1: sunk (the look only)
  uint16_t MaxDurability = 0;
  uint16_t Heading = 45;
  // In units of 0.1259 px per 100 ms.
  int32_t VelocityX = 0, VelocityY = 0;
  bool Hidden = false;
  uint8_t Side = 0;
  // The fort blockhouse the own ship asked to enter (0: none).
  uint16_t RequestedFort = 0;
  bool ContactReported = false;
  int32_t OriginX = 0, OriginY = 0;

 private:
  TDru_Boat() = default;
};
