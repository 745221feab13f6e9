#pragma once
// The skill catalogue's lists of skill ids: the stage classes (three
// steps, five steps, two steps), the skills barred for castrated
// characters (under sex rule 2 of the learn records, and in training and
// the point windows, which bar a few arts more), and the arts that may be
// trained on the map where the command panel refuses commands.
#include <cstdint>

bool InThreeStepList(int32_t id);
bool InFiveStepList(int32_t id);
bool InTwoStepList(int32_t id);
bool OnCastrationList(int32_t id);
// The castration list and 3827, 4018-4021, 4023-4028, 4031: a castrated
// character may no longer train these arts or give them points.
bool IsBarredForCastrated(int32_t id);
// The arts the training window lists on map 10718 (IsCommandBannedMap).
bool IsTrainableOnBannedMap(int32_t id);
