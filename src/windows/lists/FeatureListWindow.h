#pragma once
// The feature list routine: the one routine that fills and shows the shared
// list dialog (TDru_Form) for one of the feature kinds 1-29 and 32-46
// (rewards and prizes, weapon attributes and skills, travel and memory
// points, storage and crystals, guardian gods, life-skill stages, records
// and menus; windows/lists/FeatureListKinds.h lists them with their units). Server
// messages, item uses, the command panel, scene effects, map-object clicks
// and the dialog's own pick handlers call it. Kinds 0, 30, 31 and every kind
// above 46 show nothing; kind 44, the lucky draw, shows no dialog but hands
// the activity handler its draw.
//
// `mode` is the flag every caller passes as 0; the kinds do not read it.
// The data string is the server's bytes or the caller's text, as the kind
// reads it.
#include <cstdint>
#include <string>

void FillFeatureListWindow(int32_t mode, int32_t kind, const std::string& text);

// Sets FeatureListHooks (the world's and the scene's fills) to this window,
// cleared when the stage ends.
void InstallFeatureListHooks();
