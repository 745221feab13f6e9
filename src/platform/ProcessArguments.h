#pragma once
// The process's own argument strings, as the system shows them to other
// users (ps, /proc/<pid>/cmdline). A secret passed on the command line stays
// readable there until the process overwrites that memory itself.

namespace platform {

// Remembers main's argc and argv; argv's strings are the system's argument
// area, one string after the other.
void SetProcessArguments(int argc, char** argv);

// Removes `count` arguments starting at `first` (0 is the program name) from
// the argument area: the later arguments move down over them, the freed
// bytes at the end are zeroed, and argv is updated to match. False when no
// arguments were set or the range lies outside them.
bool RemoveProcessArguments(int first, int count);

}  // namespace platform
