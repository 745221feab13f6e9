#pragma once
// What caused an event or a queued effect: an NPC, a map character, or a
// slot of the map's objects; or nothing. The source is not owned: an NPC or
// character is held by a reference that its destruction clears, and a map
// object by its slot number, looked up again on every use (an emptied slot
// or a freed object table reads as no source). So an effect that waits
// while the server frees its NPC, or while the map changes, never reaches a
// freed object.
#include <cstdint>

#include "ui/TObjectRef.h"

class Tqo_NPC;
class Tqo_Man;
struct TZil_Object;

class TEffectSource {
 public:
  TEffectSource() = default;
  TEffectSource(std::nullptr_t) {}  // NOLINT: no source
  static TEffectSource OfNpc(Tqo_NPC* npc);
  static TEffectSource OfSlot(int32_t slot);

  // Each nil unless the source is of that kind and still alive.
  Tqo_NPC* Npc() const;
  Tqo_Man* Man() const;
  const TZil_Object* MapObject() const;
  // The map-object slot of a map-object source, else -1.
  int32_t Slot() const { return slot_; }
  bool IsNil() const { return !Npc() && !Man() && !MapObject(); }

 private:
  TObjectRef object_;
  bool man_ = false;
  int32_t slot_ = -1;
};
