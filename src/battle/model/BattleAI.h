#pragma once
// The decisions of the computer's fighters. The thinker client decides for
// every side-B fighter; every client decides for the local player's own
// companion (kind 38179) while it fights automatically. A decision reaches
// the server only as an ordinary command (a rest 222, an action 215, a step
// 212 or, for the companion, the local fighter's own step 211), so every
// client sees the same fighters act. Every random number comes from the
// program's own source (ProgramRandom), never from the shared battle table.
//
// The fighter fields read and written: the target is `targetIndex` (a
// combined-list index, or for class 3 a battle object and for class 4 a
// map structure) with `lastTargetClass` (1 side A, 2 side B, 3 battle
// object, 4 structure); the command under way is `actionState` (2 normal
// attack, 3 special, 4 hidden weapon, 5 poison, 6 heal); the rest's
// standing code is `actionSubState`; the action and aim cells are
// `targetX/Y` and `target2X/Y`; the chosen move is `moveCode` at level
// `actionParam`, its range shape `actionLevel`; `actionPhase` 1 marks the
// begun action; a fighter out of the target lists has `placement` set.
// The behaviour parameters are the fighter's copy of its block (`aiParams`,
// the named bytes of fighter_ai), except the engage range of the special
// choice, which is read from the model's `aiBlocks`.
//
// All routines take a side-B slot 0..249 and do nothing without a battle or
// for a slot outside; every index they follow is checked first.
#include <cstdint>

// One thinking step of side-B fighter `slot` (the automation calls it for
// each fighter standing on its cell): whether it thinks now, rests, whom it
// targets, and then acts on the target, walks towards it or wanders.
void AIThinkStep(int32_t slot);
// The war kind's random gate: true when the fighter thinks this time.
bool AIMayThink(int32_t slot);
// Whether the companion (for its owner) or the fighter rests now.
bool CompanionWantsRest(int32_t slot);
bool WantsRest(int32_t slot);
// Sends the rest: the companion's owner rests in its place (222 sub-code
// 0), another fighter itself (222 sub-code 1 with the slot).
void AIRest(int32_t slot);
// The combined-list index of the fighter's target, or -1; `distance` the
// best distance found (the sight range when none).
int32_t AIChooseTarget(int32_t slot, int32_t& distance);
// The battle object the fighter targets, or -1.
int32_t AIChooseObjectTarget(int32_t slot, int32_t& distance);
// Begins an action on target `target` (of the fighter's lastTargetClass)
// when it is in reach, else walks towards it; `distance` becomes the
// remembered target's distance.
void AIActOnTarget(int32_t slot, int32_t target, int32_t& distance);
// Walks a fighter without a target to a random nearby cell.
void AIWander(int32_t slot);
