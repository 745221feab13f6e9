#pragma once
// The sample skill effects (docs/testkit.md "Sample data: the skill
// effects"): three scripts in "dat\KKF.dat", their glow pictures in
// "pic\KongFu.mrg" and the sound of one self-made art's light in
// "Sound\Lighten.mrg".
//
// - kSampleTravellingMove (type 1): a spark gathers at the attacker, then
//   flies to the target; entry 0 of the archive, so it is also what a move
//   without a script of its own plays.
// - kSampleSpreadingMove (type 3): a ring bursts at the attacker and its
//   four mirror images spread outwards.
// - kSampleItemEffect (type 0, shown whatever the effects option): a gold
//   glow that pulses on one point; the item effect of item 40304 (message
//   158) plays it over a map character.
#include <cstdint>
#include <string>

namespace testkit {

class MrgWriter;

constexpr int32_t kSampleTravellingMove = 120101;
constexpr int32_t kSampleSpreadingMove = 120201;
constexpr int32_t kSampleItemEffect = 900001;
// The pictures, by number: the item effect's glow (eight 64 x 64 frames one
// under another), the spark (four 32 x 32) and the ring (six 96 x 96).
constexpr int32_t kSampleGlowPicture = 501;
constexpr int32_t kSampleSparkPicture = 502;
constexpr int32_t kSampleRingPicture = 503;
constexpr int32_t kSampleGlowSide = 64;
// The glow's middle 8 x 8 pixels keep this colour in every frame, so the
// glow's centre is found on the screen whichever frame shows.
uint16_t SampleGlowCore();
// The self-made art whose light sound the sample carries (sound 7 of
// SampleSelfMadeArts' first art).
constexpr int32_t kSampleLightSound = 7;

// "dat\KKF.dat": the three scripts in the order above.
std::string SampleEffectScriptArchive();
// Adds the three pictures to "pic\KongFu.mrg".
void AddSampleEffectPictures(MrgWriter& kongFu);
// Writes "dat\KKF.dat" and "Sound\Lighten.mrg" under the data folder;
// false with `error` set when a file cannot be written.
bool WriteSampleEffectScripts(const std::string& dataFolder, std::string& error);

}  // namespace testkit
