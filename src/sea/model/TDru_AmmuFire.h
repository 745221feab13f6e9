#pragma once
// A short frame animation at a map position: a muzzle flash, a water
// splash, wood splinters, a fire, a snow burst or a firecracker burst, kinds
// 1..21 (17..20 are empty). The frames are stacked vertically in the kind's
// picture (frame f: rows f x height to (f + 1) x height) and run 0 to
// LastFrame. Kinds 1..10 read their picture from the two flash archives the
// ship manager holds open, the others open their archive for the load and
// close it again.
//
// A flash advances only while it is drawn (every draw steps it first):
// ship flashes (1..10) by one frame per 100 ms, the others per 60 ms. When
// the last frame has run out the flash is done and its owner frees it;
// kinds 7 and 8 then leave eight small splashes, kinds 13 and 21 give the
// character they hit the splash or hit picture and end the shots of their
// id. A flash attached to a ship keeps the ship's offset while the ship
// exists; one whose ship is gone stays where it is.
#include <cstdint>
#include <memory>

#include "media/Tqo_Mem8bit.h"

class Tqo_MrgFile;
class TDru_AmmuFire;
struct TRect;

// What a flash asks of the one that holds it.
class TAmmuFireOwner {
 public:
  virtual ~TAmmuFireOwner();
  // A free-standing flash of `kind` at (x, y) with owner id 0 (a full table
  // drops it).
  virtual void AddSplash(uint8_t kind, int32_t x, int32_t y);
  // After a burst of splashes: lowers the flash table's mark.
  virtual void TrimFlashMark();
  // The position of the ship followed (`npc`: an NPC ship's slot, else a
  // player ship's); false when it is gone.
  virtual bool FollowedPosition(int32_t index, bool npc, int32_t& x, int32_t& y) const;
  // A snow (kind 13) or firecracker (kind 21) hit ran out: the character at
  // `fire.AttachedIndex` gets its picture and the shots of `fire.Id`
  // end.
  virtual void FinishCharacterHit(const TDru_AmmuFire& fire);
};

class TDru_AmmuFire {
 public:
  static constexpr uint8_t kLastKind = 21;
  static constexpr int32_t kClipWidth = 800, kClipHeight = 490;

  virtual ~TDru_AmmuFire() = default;

  // The flash of `kind` (nil outside 1..21, logged): frame size and last
  // frame from the kind table, frame 0, not done, free-standing, its
  // picture read with colour key 0 from `shipArchive` ("pic\DruShip.mrg",
  // kinds 1..6) or `shipArchive2` ("pic\DruShip01.mrg", kinds 7..10), or
  // from its own archive for the other kinds. A missing archive or entry
  // leaves the picture empty (nothing drawn).
  static std::unique_ptr<TDru_AmmuFire> Create(uint8_t kind, Tqo_MrgFile* shipArchive = nullptr,
                                               Tqo_MrgFile* shipArchive2 = nullptr);
  // The entry name of a kind (empty for 17..20).
  static const char* EntryOf(uint8_t kind);

  // One step of the animation (see the header comment); nothing once done.
  void Step();
  // Step, then the frame added onto the map picture at (X - viewX, Y -
  // viewY) (saturating, key pixels skipped); nothing once done.
  void Draw(int32_t viewX, int32_t viewY);
  // The same for the flashes of the sea-zone equipment.
  void DrawOnEquipment(int32_t viewX, int32_t viewY) { Draw(viewX, viewY); }
  // Step, then DrawClipped at (X - viewX, Y - viewY).
  void DrawKeyed(int32_t viewX, int32_t viewY);
  // The frame added at the screen point (x, y), clipped to the 800 x 490
  // game area; nothing when none of it is inside.
  void DrawClipped(int32_t x, int32_t y) const;
  // The frame's rectangle in the picture; false when the frame lies beyond
  // the picture (drawn as nothing).
  bool FrameRect(TRect& out) const;

  // --- Fields, in the game's order -----------------------------------------
  uint8_t Kind = 0;
  int32_t Id = 0;
  int32_t X = 0, Y = 0;
  uint16_t FrameWidth = 0, FrameHeight = 0;
  uint32_t LastStepTime = 0;
  uint8_t Frame = 0;
  uint8_t LastFrame = 0;
  Tqo_Mem8bit Picture;
  bool Done = false;
  int32_t AttachedIndex = -1;
  int32_t OffsetX = 0, OffsetY = 0;
  bool AttachedNpc = false;

  // Who holds the flash; nil: nobody (no splashes, no following).
  TAmmuFireOwner* Owner = nullptr;
};
