#pragma once
// What the NPC units read of the world around them: the own map, the
// scene's map, mode and clock, in one place.
#include <cstdint>

#include "core/GameTickMs.h"
#include "scene/MapRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace npc_rules {

inline uint16_t OwnMap() {
  const Tqo_Man* own = OwnMan();
  return own ? own->MapNo : 0;
}
inline uint16_t SceneMap() { return SceneCtrl ? SceneCtrl->MapNumber : 0; }
inline uint8_t SceneMode() { return SceneCtrl ? SceneCtrl->SceneMode : 0; }
inline uint8_t Shichen() { return SceneCtrl ? SceneCtrl->Shichen : 0; }
inline uint8_t Ke() { return SceneCtrl ? SceneCtrl->Ke : 0; }
inline uint32_t Now() { return GameClockMs(); }
// Nothing of the NPCs runs in the headquarters and home views.
inline bool HousingView() { return SceneMode() == 6 || SceneMode() == 8; }
inline bool In(int32_t v, int32_t first, int32_t last) { return v >= first && v <= last; }

// The practice NPCs of map 2885 and the golden-pig event NPCs.
inline bool PracticeKind(uint16_t kind) { return In(kind, 56660, 56665); }
inline bool EventPigKind(uint16_t kind) { return In(kind, 60028, 60063); }
inline bool CostumeKind(uint16_t kind) { return In(kind, 55001, 55004); }

}  // namespace npc_rules
