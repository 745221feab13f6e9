#pragma once
// The sounds a self-created martial art may carry, by sound number 1..120:
// the sound entry played for it and the name the sound chooser lists. Both
// tables are indexed by the number itself and hold kLightSoundCount + 1
// entries (entry 0 is the empty text), so LightSoundFiles[n] is sound n's
// file; the lookups below also check the number.
#include <cstdint>
#include <string>

constexpr int32_t kLightSoundCount = 120;

extern const char* const LightSoundFiles[];
extern const char* const LightSoundNames[];

// Sound n's entry name and listed name; the empty text outside 1..120.
std::string LightSoundFile(int32_t number);
std::string LightSoundName(int32_t number);
