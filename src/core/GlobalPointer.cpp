#include "core/GlobalPointer.h"

std::vector<std::string> HeldGlobalPointers(std::span<const TGlobalPointer> table) {
  std::vector<std::string> names;
  for (const TGlobalPointer& g : table)
    if (g.held()) names.emplace_back(g.name);
  return names;
}
