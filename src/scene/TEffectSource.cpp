#include "scene/TEffectSource.h"

#include "scene/TZil_objArray.h"
#include "world/characters/Tqo_Man.h"
#include "world/npcs/Tqo_NPC.h"

TEffectSource TEffectSource::OfNpc(Tqo_NPC* npc) {
  TEffectSource s;
  s.object_.Reset(npc);
  return s;
}

TEffectSource TEffectSource::OfSlot(int32_t slot) {
  TEffectSource s;
  if (slot >= 0 && slot < TZil_objArray::kSlots) s.slot_ = slot;
  return s;
}

Tqo_NPC* TEffectSource::Npc() const {
  return man_ || !object_ ? nullptr : static_cast<Tqo_NPC*>(static_cast<TMapObject*>(object_.Get()));
}

Tqo_Man* TEffectSource::Man() const {
  return man_ && object_ ? static_cast<Tqo_Man*>(static_cast<TMapObject*>(object_.Get())) : nullptr;
}

const TZil_Object* TEffectSource::MapObject() const {
  if (slot_ < 0 || !Zil_objArray) return nullptr;
  const TZil_Object& o = Zil_objArray->Items[static_cast<size_t>(slot_)];
  return o.PicId == -1 ? nullptr : &o;
}

