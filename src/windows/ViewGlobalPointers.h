#pragma once
// The global pointers of the model (session/ModelGlobalPointers.h) and of
// the views.
#include <span>

#include "core/GlobalPointer.h"

std::span<const TGlobalPointer> ViewGlobalPointers();
