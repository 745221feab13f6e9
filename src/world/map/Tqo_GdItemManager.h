#pragma once
// What lies on the ground of the current map: the items (up to 10000) and
// their table. The server reports what lies where; the own pick-ups and
// drops lie in a pending state until the server confirms or refuses them,
// and the goods laid out around personal stalls are items of the table too.
//
// Slots: a fixed array of references with Count (items held) and Top (one
// past the highest slot that may be in use). A new item fills the first
// hole below Top before Top grows; lookups scan the slots below Top in
// order and answer the first match (-1 when none), found through an index
// of the items' identities (item id, extra, x, y), so a message of
// thousands of records does not scan the table per record; a removal frees
// the slot and lowers Top past trailing free slots. A full table (10000 items and no
// hole) ignores a new item and logs it once.
//
// The item's own routines (carrying it with the cursor, dropping it on the
// own character, drawing, names) are in GroundItemRoutines.cpp; the map's
// presses and releases reach them through the manager's input filter.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "world/map/TMapObject.h"

class Tqo_MapCtrl;

// One item on the ground.
class Tqo_GroundItem : public TMapObject {
 public:
  // States: lying; the own pick-up request is pending; the own drop is
  // pending; 20 + n: goods of a stall on its stall slot n (n >= 1).
  static constexpr uint8_t kLying = 0, kPickUpPending = 1, kDropPending = 16, kStallGoods = 20;
  // The belt-bag item, and map 6461 where every item is shown as item 40941.
  static constexpr uint16_t kBeltBagItem = 40943;
  static constexpr uint16_t kDisguiseMap = 6461;
  static constexpr uint16_t kDisguiseItem = 40941;

  TMapObjectClass ClassTag() const override { return TMapObjectClass::GroundItem; }
  void DrawOnMap(int32_t viewLeft, int32_t viewTop) override { Draw(viewLeft, viewTop); }
  void DrawName(int32_t, int32_t) override { DrawName(); }

  // A press on the item: stall goods are asked about; a lying item is
  // carried by the cursor.
  void BeginDrag();
  // The release (or the cursor's reset): the cursor stops carrying it and it
  // is dropped onto the object under the mouse.
  void EndDrag(int32_t screenX, int32_t screenY);
  // Dropped onto the own map character: the weight test and the pick-up
  // request; onto anything else nothing happens (it lies where it lay).
  void DropOnto(Tqo_HoverObject* target);
  // In the draw list's pass, by scene mode, with its hover test.
  void Draw(int32_t viewLeft, int32_t viewTop);
  // The overlay pass's name (only while the item-name switch is off).
  void DrawName();
  // Whether the item is shown as the disguise item (map 6461, scene modes
  // 1, 6 and 8).
  static bool Disguised();

  uint16_t X = 0, Y = 0;
  uint8_t Key = 0;
  uint8_t State = kLying;
  uint8_t Dragging = 0;
  int32_t Owner = 0;  // the stall's world-object id (stall goods)
  uint16_t ItemId = 0;
  int16_t Extra = 0;
};

class Tqo_GdItemManager {
 public:
  static constexpr int32_t kSlots = 10000;

  Tqo_GdItemManager();
  ~Tqo_GdItemManager();
  Tqo_GdItemManager(const Tqo_GdItemManager&) = delete;
  Tqo_GdItemManager& operator=(const Tqo_GdItemManager&) = delete;

  // Before a new ground list: every item goes except, while the world
  // objects' stall group is loaded (stalls stand on the map), the stall
  // goods; an own pending pick-up or drop is undone in the bags first.
  void ClearForNewList();
  // Brings the manager back to what a new one holds: every item goes (one
  // the cursor carries is let go quietly, the bags left as they are), the
  // refusals count from nothing and a full table is logged again. Its map
  // mouse routes stay installed, as a new one installs them.
  void Clear();
  // A lying item.
  void AddItem(uint16_t itemId, int16_t extra, uint16_t x, uint16_t y, uint8_t key);
  // Owner -1: the own pending drop (state 16); else goods of stall `owner`
  // with the given state (20 + slot).
  void AppendItem(uint16_t itemId, int16_t extra, uint16_t x, uint16_t y, uint8_t key, int32_t owner, uint8_t state);
  // The server reports a drop: the own pending drop with these values lies
  // now; otherwise a new lying item (none when the table is full).
  void AddDropped(int32_t dropperId, uint16_t itemId, int16_t extra, uint16_t x, uint16_t y, uint8_t key);
  // The server removes an item: the lying one, else the own pending pick-up
  // (undone in the bags), else a thrown icon with these values.
  void RemoveFromGround(uint16_t itemId, int16_t extra, uint16_t x, uint16_t y, uint8_t key);
  void RemovePickedUp(uint16_t itemId, int16_t extra, uint16_t x, uint16_t y, uint8_t key);
  // The own pick-up was refused: the pending item lies again.
  void CancelPickUp(uint16_t itemId, int16_t extra, uint16_t x, uint16_t y, uint8_t key);
  // Another player took it: as RemoveFromGround without the thrown icons.
  void RemoveTaken(uint16_t itemId, int16_t extra, uint16_t x, uint16_t y, uint8_t key);
  // The first own pending drop with these values (its item wore out).
  void RemoveOwnDrop(uint16_t itemId, int16_t extra, uint8_t key);
  // A stall's goods: slot -1 all of them, else the one on that slot. A
  // carried item among them is dropped from the cursor first.
  void RemoveItems(int32_t owner, int32_t slot);
  // The own pick-up request was sent: a lying item becomes pending and a
  // placeholder enters the own bags.
  void MarkPickUp(Tqo_GroundItem* item);
  // Asks the server about a stall's goods (not the own stall's).
  void QueryStallItem(int32_t owner, int32_t slot);
  // Adds the items inside the view's margins (pending pick-ups excepted).
  void AddVisibleToDrawList(Tqo_MapCtrl& map, int32_t viewLeft, int32_t viewTop);
  // Removes one item; a carried one is dropped from the cursor with
  // "物品已被别人捡走".
  void RemoveAt(int32_t index);

  int32_t Find(uint16_t itemId, int16_t extra, uint16_t x, uint16_t y, uint8_t key, uint8_t state) const;
  int32_t FindByOwner(int32_t owner, int32_t slot) const;
  int32_t IndexOf(const Tqo_GroundItem* item) const;
  Tqo_GroundItem* ItemAt(int32_t index) const {
    return index >= 0 && index < Top ? Items[static_cast<size_t>(index)].get() : nullptr;
  }

  // The thrown-icon manager's removal (item id, extra, x, y, key); unset
  // while no thrown icons exist.
  static std::function<void(uint16_t, int16_t, uint16_t, uint16_t, uint8_t)> RemoveThrownIconHook;

  std::array<std::unique_ptr<Tqo_GroundItem>, kSlots> Items;
  int32_t Count = 0;
  int32_t Top = 0;
  // New items ignored because the table was full (logged once).
  int64_t Refused = 0;

 private:
  // Places a record in the first free slot; nullptr (logged once) when full.
  Tqo_GroundItem* Place(std::unique_ptr<Tqo_GroundItem> item);
  void Free(int32_t index);
  void LowerTop();
  // Identity of an item in the index (its key byte is compared on a match).
  static uint64_t IdentityOf(uint16_t itemId, int16_t extra, uint16_t x, uint16_t y);
  std::unordered_multimap<uint64_t, int32_t> index_;
  class MouseRoutes;
  std::unique_ptr<MouseRoutes> mouse_;
  bool fullLogged_ = false;
};

extern Tqo_GdItemManager* GdItemManager;

// Whether the cursor carries this map object now.
bool CarriedByCursor(const Tqo_HoverObject* object);
// Ends the cursor's drag of a removed object, with "物品已被别人捡走"
// unless `quiet`.
void DropFromCursor(Tqo_HoverObject* object, bool quiet = false);
