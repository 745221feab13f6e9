#pragma once
// The roadside encounter's fight: the talk of the encounter sets up the
// battle controller's request from the current scene, overrides its fight
// kind and opponent, reads the opponent's two fighter records and sends the
// fight request.
#include <cstdint>

class TVH;

namespace encounter_fight {
constexpr uint8_t kFightKind = 3;           // the request's fight-kind byte
constexpr int32_t kOpponentFigure = 14015;  // the encounter's opponent
}  // namespace encounter_fight

// Reads the two 26-byte fighter records of the figure's entry (its number
// in decimal) of "rol\Lim.mrg" into the controller's encounter set-up. A
// missing archive or entry reads nothing and answers false (the records
// stay as they were); an entry shorter than two records fills the whole
// records it holds.
bool LoadEncounterFighter(TVH& controller, int32_t figure);

// The encounter's fight: the scene's fill of the request (side 1, the
// fight kind in its kind byte, the purpose 1 of an NPC fight), the scene
// marked as waiting for the battle, the set-up's kind and figure, the
// fighter records (a missing entry is logged once a run and the request
// still goes), then the fight request against the figure. Nothing without
// the scene controller or the battle controller.
void StartEncounterFight();
