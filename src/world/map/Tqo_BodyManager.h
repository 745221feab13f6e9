#pragma once
// The corpses lying on the current map (up to 2800): a heap of bones with a
// small icon over it, named after the dead player. The player carries a
// corpse with the mouse onto the own character to pick it up; the request
// stays pending until the server confirms or refuses it.
//
// Slots as for the ground items (world/map/Tqo_GdItemManager.h), except that a
// removal lowers Top only when it freed the last slot (Top - 1). A full
// table ignores a new corpse and logs it once.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "world/map/TMapObject.h"

class Tqo_MapCtrl;

class Tqo_Body : public TMapObject {
 public:
  // The item whose ground picture and icon a corpse shows.
  static constexpr uint16_t kIconItem = 40193;
  static constexpr uint8_t kLying = 0, kPickUpPending = 1;

  TMapObjectClass ClassTag() const override { return TMapObjectClass::Body; }
  void DrawOnMap(int32_t viewLeft, int32_t viewTop) override { DrawIcon(viewLeft, viewTop); }

  // Stores the values and names the corpse: the owner's player name + "的骸骨",
  // "某人的骸骨" for an owner not in the directory, "无名骸骨" for owner 0.
  void Setup(int32_t ownerId, int16_t itemId, uint16_t y, uint16_t x, int16_t extra);
  // The bones under everything (the map's corpse pre-pass); the frame is
  // the item id mod 4, the id taken unsigned.
  void DrawBones(int32_t viewLeft, int32_t viewTop);
  // The icon in the draw list's pass, with its hover test.
  void DrawIcon(int32_t viewLeft, int32_t viewTop);
  // The name while the mouse rests on the corpse (the overlay pass calls it
  // for the hovered corpse only, with the map's view).
  using TMapObject::DrawName;
  void DrawName();
  // A press on the hovered corpse: a lying one is carried by the cursor.
  void MouseDown();
  // The release (or the cursor's reset): dropped onto the hovered object.
  void MouseUp();
  // Onto the own map character: the pick-up request and the pending mark.
  void DropOn(Tqo_HoverObject* target);

  int32_t Owner = 0;
  std::string Name;
  uint16_t X = 0, Y = 0;
  int16_t ItemId = 0;
  int16_t Extra = 0;
  uint8_t State = kLying;
  uint8_t Dragging = 0;
};

class Tqo_BodyManager {
 public:
  static constexpr int32_t kSlots = 2800;

  Tqo_BodyManager() = default;
  ~Tqo_BodyManager();
  Tqo_BodyManager(const Tqo_BodyManager&) = delete;
  Tqo_BodyManager& operator=(const Tqo_BodyManager&) = delete;

  // Frees every corpse (before a new corpse list).
  void Clear();
  void AddBody(int32_t owner, int16_t itemId, int16_t extra, uint16_t x, uint16_t y);
  // Removes the corpse found lying, else the pending one.
  void RemoveFromGround(int16_t itemId, int16_t extra, uint16_t x, uint16_t y);
  void RemoveTaken(int16_t itemId, int16_t extra, uint16_t x, uint16_t y);
  // The own pick-up was refused: the first corpse with these values lies
  // again, and the notice tells why.
  void PickUpRefused(int16_t itemId, int16_t extra);
  void MarkPickUp(Tqo_Body* body);
  void AddVisibleToDrawList(Tqo_MapCtrl& map, int32_t viewLeft, int32_t viewTop);
  void RemoveAt(int32_t index);
  int32_t Find(int16_t itemId, int16_t extra, uint16_t x, uint16_t y, uint8_t state) const;
  int32_t IndexOf(const Tqo_Body* body) const;
  Tqo_Body* BodyAt(int32_t index) const {
    return index >= 0 && index < Top ? Bodies[static_cast<size_t>(index)].get() : nullptr;
  }

  int32_t Count = 0;
  std::array<std::unique_ptr<Tqo_Body>, kSlots> Bodies;
  int32_t Top = 0;
  int64_t Refused = 0;  // new corpses ignored on a full table

 private:
  bool fullLogged_ = false;
};

extern Tqo_BodyManager* BodyManager;
