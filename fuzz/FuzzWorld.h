#pragma once
// The headless world a fuzz target runs in: a fake clock, the headless host
// and a data folder of its own (removed when the target exits). Made once,
// on the target's first input.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "media/DataFolders.h"
#include "platform/Clock.h"
#include "platform/Host.h"

// The folder the targets' data folders go in: memory-backed where the system
// has it, since the program's saves sync every file they write and a synced
// write to a disk costs more than the whole input it stores.
inline std::string FuzzScratchRoot() {
  std::error_code error;
  return std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : "/tmp";
}

// Gives the target a data and program folder of its own, empty until it
// writes there, removed when the target exits; `name` tells the targets'
// folders apart ("<root>/qo_fuzz_<name>_XXXXXX"). Without one the folders
// are the executable's, the build folder: every archive a constructor
// opens is then looked up by scanning a folder of binaries, logs and
// corpora, per input, and what the target finds would depend on what lies
// there. Returns the folder, with a slash at its end.
inline std::string MakeFuzzDataFolder(const char *name) {
  static std::string folder;
  folder = FuzzScratchRoot() + "/qo_fuzz_" + name + "_XXXXXX";
  if (!mkdtemp(folder.data()))
    std::abort();
  std::atexit([] { std::filesystem::remove_all(folder); });
  SetDataFolders(folder);
  return folder + "/";
}

// The whole world: the fake clock, the headless host and the folders.
inline void MakeFuzzWorld(const char *name) {
  static platform::FakeClock clock;
  platform::SetClock(&clock);
  platform::InitHost(platform::BackendKind::Headless);
  MakeFuzzDataFolder(name);
}
