#pragma once
// The battle screen's two per-frame entry points, which the scene
// controller reaches through BattleScreenHooks in its battle mode.
#include <functional>
#include <string_view>

// The logic frame, once per main-loop tick: the battle map is set up once,
// the model runs its frame, the war map is set up on the first frame after
// a battle entry. True when the battle is over (the scene then returns to
// the map); the war-map set-up of the same frame does not change it.
bool BattleLogicFrame();

// The drawn frame: the battle field onto the work picture, bottom layer
// first, in the order of BattleDrawSteps(); then the fighters' effects play
// and report their end, and the battle's fog drifts over everything.
void BattleDrawFrame();

// The names of the drawn frame's steps, in drawing order.
std::string_view BattleDrawStepName(int index);
constexpr int kBattleDrawSteps = 19;
// Called with each step's index before the step draws (tests watch the
// order); an empty observer is skipped.
void SetBattleDrawObserver(std::function<void(int)> observer);
