#pragma once
// The skill catalogue's lists of skill ids: the stage classes (three
// steps, five steps, two steps) and the skills barred for castrated
// characters under sex rule 2 of the learn records.
#include <cstdint>

bool InThreeStepList(int32_t id);
bool InFiveStepList(int32_t id);
bool InTwoStepList(int32_t id);
bool OnCastrationList(int32_t id);
