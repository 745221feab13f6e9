#include "windows/CommandListChoices.h"

void EquipmentWorkChoice(int32_t line) { (void)line; }
