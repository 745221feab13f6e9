#pragma once
// Counting and cutting the steps of the file layer (platform::SetFileFaultHook)
// for tests of interrupted saves.
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// The steps `body` takes, as "<step> <path>" strings, in order.
std::vector<std::string> FileStepsOf(const std::function<void()>& body);

// Runs `body` in a child process that ends at once, as a killed program
// would (no clean-up, no destructors), when the file layer is about to take
// its step number `step` (from 0); the steps before it are done. Returns
// true when the child was stopped there, false when `body` ended first.
bool RunKilledAtFileStep(size_t step, const std::function<void()>& body);

}  // namespace testing_support
