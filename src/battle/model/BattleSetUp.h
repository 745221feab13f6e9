#pragma once
// The battle's tie to the program's frames: the clocks at battle start
// (TVH_Fight::StartClocks), the one-time set-up once the battle map is
// loaded (TVH_Fight::PrepareBattle) and the model's frame
// (TVH_Fight::AutomationFrame), which runs the automation step at its pace
// and the per-frame updaters every frame.
#include <cstdint>

namespace battle_set_up {
// The automation step runs when more than this has passed since the last.
constexpr uint32_t kStepPaceMs = 40;
// While arrivalStage is at most this (the battle is opening) the step runs
// every frame.
constexpr uint8_t kOpeningStages = 2;
}  // namespace battle_set_up
