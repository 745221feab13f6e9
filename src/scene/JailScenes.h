#pragma once
// The jail each warden's town sends its prisoners to: the scene number a
// jail warden asks the prisoner list of.
#include <cstdint>

// The value that names no jail (a town without one).
inline constexpr int32_t kNoJailScene = -1;

// The jail scene of an NPC's town code: the nineteen towns with a jail
// give their jail's scene, the towns known to have none kNoJailScene
// (13, 17, 18, 28-31, 34, 37, 52-55), any other code 0.
int32_t JailSceneOfTown(int32_t town);
