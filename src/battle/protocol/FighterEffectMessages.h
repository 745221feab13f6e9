#pragma once
// The messages that start a fighter's short visual effects:
// - 229, the cooperative skill: fighter id (4), skill id (16-bit), two
//   bytes kept with the effect (effectCounter, effectDone). The side-A
//   fighter below countA with the id (an NPC id is never found) shows the
//   skill: effectMove = skill x 100 + 1 and effectName its catalogue name.
//   The first one of the run makes the cooperative-skill light and starts
//   it with kind 0. A message shorter than 8 bytes changes nothing.
// - 239, the effect labels: 5-byte entries of a fighter id and an effect
//   code (0 = none, skipped); trailing bytes are ignored. A side-A fighter
//   (below fighterLimit) shows the floating label of its code ("Miss" for
//   1..19, "双手互搏" for 47, the art names of codes 48..58 and 70..83),
//   the inner-art notices of 44..46 and takes the effect fields its code
//   sets; a side-B fighter only shows "Miss" (1..19) and takes the codes
//   17..20. Every applied entry turns its fighter (code 11 toward the
//   fighter bytes 6..9 of the message name), a side-B one also flees when
//   it is a struck wild horse. A side-B id whose slot lies past 249 ends
//   the message there; the entries before it stay applied.
// Both raise TProtocolError for a malformed message.
#include <cstdint>
#include <string>

class TBattleMessageTable;
class TVH_Fight;

void RegisterFighterEffectMessages(TBattleMessageTable& table);

void OnCooperativeSkill(TVH_Fight& fight, const std::string& payload);  // 229
void OnEffectLabels(TVH_Fight& fight, const std::string& payload);      // 239

// The art name label 4 shows for codes 48..58, label 2 or 5 for codes 70
// and 71..83 (73 none); the empty text for any other code.
std::string EffectArtName(uint8_t code);
