#pragma once
// The line handlers of two lists the command panel shows for other
// features: the porter's storage way ("请选择要存放的方式", command 2033)
// and the equipment work menu ("镶嵌强化", command 2035).
#include <cstdint>

// Least version: keeps the chosen storage way (1 bank, 2 strong box); no strong-box test and no porter storage window
void PorterStorageChoice(int32_t line);
// The storage way chosen last (0 none).
int32_t PorterStorageWay();

// Least version: opens nothing; the equipment work choices are not built
void EquipmentWorkChoice(int32_t line);
