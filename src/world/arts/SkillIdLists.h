#pragma once
// The skill catalogue's lists of skill ids: the stage classes (three
// steps, five steps, two steps), the skills barred for castrated
// characters (under sex rule 2 of the learn records, and in training and
// the point windows, which bar a few arts more), and the arts that may be
// trained on the map where the command panel refuses commands, and the
// training window's list rule there.
#include <cstdint>

bool InThreeStepList(int32_t id);
bool InFiveStepList(int32_t id);
bool InTwoStepList(int32_t id);
bool OnCastrationList(int32_t id);
// The castration list and 3827, 4018-4021, 4023-4028, 4031: a castrated
// character may no longer train these arts or give them points.
bool IsBarredForCastrated(int32_t id);
// The 215 arts that may be trained on the training map (10718,
// IsCommandBannedMap).
bool IsTrainableSkill(int32_t id);
// Whether the self-training window lists an art-table entry on `map`: on
// the training map only trainable arts of level 200 or more, elsewhere
// every learned art (an empty entry, skill 0, never).
bool IsTrainingListArt(int32_t skill, uint16_t level, int32_t map);
