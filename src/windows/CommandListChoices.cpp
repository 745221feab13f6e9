#include "windows/CommandListChoices.h"

namespace {
int32_t storageWay = 0;
}  // namespace

void PorterStorageChoice(int32_t line) {
  if (line == 1 || line == 2) storageWay = line;
}

int32_t PorterStorageWay() { return storageWay; }

void EquipmentWorkChoice(int32_t line) { (void)line; }
