#pragma once
// The loopback server's duel ("#battle 6", war kind 6): the fighter
// snapshot [220] of the own fighter against the scripted player 赵灵儿,
// one on each side of the sample battle area.
#include <cstdint>
#include <vector>

#include "testkit/BattleFighterList.h"

namespace testkit {

std::vector<SnapshotFighter> DuelFighters(int32_t ownId);

}  // namespace testkit
