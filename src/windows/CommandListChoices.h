#pragma once
// The line handler of the equipment work menu ("镶嵌强化", command 2035),
// which the command panel shows for a feature of its own.
#include <cstdint>

// Least version: opens nothing; the equipment work choices are not built
void EquipmentWorkChoice(int32_t line);
