#pragma once
// What every object standing on the map is to the map viewport
// (world/map/Tqo_MapCtrl.h): something it can sort into its draw list and call
// in the main pass, the overlay steps and the name step, with a class tag
// that decides in which scene modes it is drawn at all. Destroying an
// object takes it out of the viewport's draw list at once, so an object
// removed while a frame is under way is never drawn or hovered afterwards.
#include <cstdint>

#include "ui/Tqo_HoverObject.h"

// The classes of map objects, as the viewport's table of scene modes
// names them.
enum class TMapObjectClass : uint8_t {
  Man,
  Child,
  Npc,
  Hunter,
  Car,
  Pet,
  Horse,
  Cart,
  GroundItem,
  GushItem,
  Body,
  Boat,
  NpcBoat,
  ItemNpc,
  GuessLight,
  WishLight,
  SeaZoneEqu,
};

class TMapObject : public Tqo_HoverObject {
 public:
  TMapObject() = default;
  ~TMapObject() override;

  virtual TMapObjectClass ClassTag() const = 0;
  // The main pass: the object's figure at (its X - viewLeft, its Y - viewTop).
  virtual void DrawOnMap(int32_t viewLeft, int32_t viewTop) = 0;
  // Overlay steps 1..3 of the viewport's overlay pass (status marks,
  // texts, expressions and signs); nothing unless the class has one.
  virtual void DrawOverlayStep(int32_t /*step*/, int32_t /*viewLeft*/, int32_t /*viewTop*/) {}
  // The name step (shown with the names option).
  virtual void DrawName(int32_t /*viewLeft*/, int32_t /*viewTop*/) {}
};
