#pragma once
// The home's furnishing part pictures and the drawing of one part of a
// furnishing at a cell of the home grid. 150 picture slots hold pictures of
// "pic\HomeObj.mrg" (named "t" and the part picture id in five digits);
// a missing one is loaded into the next slot, the oldest loaded being
// replaced first. Drawing a part animates multi-frame parts, aligns and
// nudges the picture, reddens a cursor part the layout editor cannot place,
// and draws a furnishing standing in front of the own character see-through.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

struct TPathPoint;
class Tqo_HoverObject;
class Tqo_Mem8bit;
class Tqo_MrgFile;
class TFurnishingCatalogue;

// The animation state of the home view: a ring of frame counters (one per
// animated part drawn in a frame, in drawing order), its cursor and the
// frame number.
struct TFurnitureAnimation {
  static constexpr int32_t kRingSize = 1024;
  std::array<uint8_t, kRingSize> Ring{};
  uint16_t Cursor = 0;
  uint8_t FrameNumber = 0;  // 0..99
  // Every counter a random 0..99.
  void Seed();
  // The start of a frame's drawing: the cursor back to 0, the frame number
  // one further (modulo 100).
  void StartFrame();
};

// What a part draw needs of the view and the world, filled by the view.
struct TPartDrawEnv {
  const TFurnishingCatalogue* Catalogue = nullptr;
  TFurnitureAnimation* Animation = nullptr;
  // The map point of cell (u, v)'s centre (the grid's CellToPoint).
  TPathPoint (*CellCentre)(const void* grid, int32_t u, int32_t v) = nullptr;
  const void* Grid = nullptr;
  uint8_t SceneMode = 8;       // 9: the layout editor
  int32_t OwnX = 0, OwnY = 0;  // the own character's map position
  int32_t MouseX = 0, MouseY = 0;  // screen
};

// The pixel nudge of a part picture id (dx right, dy down).
struct TPartNudge {
  int32_t Dx = 0, Dy = 0;
};
TPartNudge PartNudge(uint16_t id);

// The click target of a furnishing when it is enabled (the store's
// TROV_NPCModule of record `owner`), else nullptr: the hover hit test makes
// it the hovered object, and a map press on it uses the furnishing.
Tqo_HoverObject* FurnishingClickTarget(int32_t owner);

class TKROV_CachePic {
 public:
  static constexpr int32_t kSlotCount = 150;

  TKROV_CachePic();
  ~TKROV_CachePic();
  TKROV_CachePic(const TKROV_CachePic&) = delete;
  TKROV_CachePic& operator=(const TKROV_CachePic&) = delete;

  // Opens the archive (the data folder's "pic\HomeObj.mrg" by default) and
  // creates the 150 empty pictures.
  void Create(const std::string& archive = "pic\\HomeObj.mrg");
  // The slot holding the picture of part picture id `id`, loading it into
  // the next slot when no slot holds it.
  int32_t GetPicture(uint16_t id);
  // Draws one part on the sink's target: view origin (viewX, viewY), cell
  // (u, v), layer (0 floor), part picture id, tint (1: the editor's refusal
  // tint) and owner (furnishing index 0..119).
  void DrawPart(int32_t viewX, int32_t viewY, int32_t u, int32_t v, int32_t layer, uint16_t id, uint8_t tint,
                int32_t owner);
  static std::string PictureName(uint16_t id);

  const Tqo_Mem8bit& SlotPicture(int32_t slot) const;
  uint16_t SlotId(int32_t slot) const { return slotIds_[static_cast<size_t>(slot)]; }
  uint8_t NextSlot() const { return nextSlot_; }
  int32_t SeeThroughOwner() const { return seeThroughOwner_; }
  bool SeeThrough() const { return seeThrough_; }

  TPartDrawEnv Env;

 private:
  std::unique_ptr<Tqo_MrgFile> archive_;
  std::array<std::unique_ptr<Tqo_Mem8bit>, kSlotCount> slots_;
  std::array<uint16_t, kSlotCount> slotIds_{};
  uint8_t nextSlot_ = 0;
  int32_t seeThroughOwner_ = -1;
  bool seeThrough_ = false;
};

extern TKROV_CachePic* KROV_CachePic;
