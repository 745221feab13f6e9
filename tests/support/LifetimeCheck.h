#pragma once
// The check that runs after every test (the tests' main installs it as a
// GoogleTest listener): a test must end what it began. A test fails when,
// after it and its fixture have ended, a lifetime still holds an object or
// a global pointer of the program still holds one.
#include <span>

#include "core/GlobalPointer.h"

namespace testing_support {

// The global pointers a test binary sees: the table of the layer it links
// (the model's, the views' or every one).
using TGlobalPointerTable = std::span<const TGlobalPointer> (*)();

// Adds one failure to the running test naming every object a lifetime
// still holds and every global pointer set outside any lifetime; ends every
// lifetime and clears those globals, so the next test starts clean. True
// when nothing was left.
bool CheckNothingLeftAlive();

// Appends the listener that runs CheckNothingLeftAlive at the end of every
// test, over the globals of `table`.
void InstallLifetimeListener(TGlobalPointerTable table);

}  // namespace testing_support
