#pragma once
// Every global pointer of the program, by name, so that a check can tell
// which of them still hold an object (the tests' listener fails a test that
// leaves one set). A test compares the table with the `extern` pointer
// declarations of the sources, so a new global cannot be missing from it.
#include <span>
#include <string>
#include <vector>

struct TGlobalPointer {
  const char* name;
  bool (*held)();   // the global holds an object (an array: any element)
  void (*clear)();  // sets it to nullptr; frees nothing
};

std::span<const TGlobalPointer> GlobalPointers();
// The names of the globals that hold an object, in the table's order.
std::vector<std::string> HeldGlobalPointers();
