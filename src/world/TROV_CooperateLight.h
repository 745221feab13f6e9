#pragma once
// The cooperative-skill light: the strip of light a cooperative skill shows
// on the battle screen. One instance for the whole run (program lifetime),
// made on first use and kept: the cooperative skill message makes it (and
// starts it with kind 0) the first time one arrives, and the fighter
// sprites start it with kind 1 above a player who stands again. A start
// names the kind; the position fields say where the light stands.
#include <cstdint>

// Least version: the light strip ("383" of "pic\KongFu6.mrg", 180-pixel frames) is not loaded or drawn and no 50 ms frame timer runs; Start only records the kind and counts the starts
class TROV_CooperateLight {
 public:
  // Starts the light of `kind` (0 the cooperative skill's, 1 the standing
  // player's) at the position fields.
  void Start(int32_t kind);

  int32_t X = 0, Y = 0;
  // The kind of the last start, -1 before the first; how often it started.
  int32_t Kind = -1;
  int32_t Starts = 0;
};

extern TROV_CooperateLight* ROV_CooperateLight;

// The light, made into the program lifetime when it does not exist yet.
TROV_CooperateLight* CooperateLight();
