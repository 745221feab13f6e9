#pragma once
// The global pointers of the framework, the requests and the model.
#include <span>

#include "core/GlobalPointer.h"

std::span<const TGlobalPointer> ModelGlobalPointers();
