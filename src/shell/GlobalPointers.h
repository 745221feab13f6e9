#pragma once
// Every global pointer of the program: the views' table
// (windows/ViewGlobalPointers.h, which holds the model's) and the
// control's globals.
#include <span>
#include <string>
#include <vector>

#include "core/GlobalPointer.h"

std::span<const TGlobalPointer> GlobalPointers();
// The names of the globals that hold an object, in the table's order.
std::vector<std::string> HeldGlobalPointers();
