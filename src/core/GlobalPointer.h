#pragma once
// One global pointer of the program, by name, so that a check can tell
// whether it still holds an object (the tests' listener fails a test that
// leaves one set). Each layer lists its globals: the model's table
// (session/ModelGlobalPointers.h) names the framework's, the requests' and
// the model's, the views' table (windows/ViewGlobalPointers.h) adds the
// windows', and the control's (shell/GlobalPointers.h) is every global. A
// test compares each table with the `extern` pointer declarations of its
// layers' sources, so a new global cannot be missing from it.
#include <span>
#include <string>
#include <vector>

struct TGlobalPointer {
  const char* name;
  bool (*held)();   // the global holds an object (an array: any element)
  void (*clear)();  // sets it to nullptr; frees nothing
};

// The names of the globals of `table` that hold an object, in its order.
std::vector<std::string> HeldGlobalPointers(std::span<const TGlobalPointer> table);

// An entry of a table for the pointer `global`.
#define QO_GLOBAL(global) \
  TGlobalPointer { #global, [] { return global != nullptr; }, [] { global = nullptr; } }
