#pragma once
// The headless world a fuzz target runs in: a fake clock, the headless host
// and a data folder of its own under /tmp (removed when the target exits).
// Made once, on the target's first input.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "media/DataFolders.h"
#include "platform/Clock.h"
#include "platform/Host.h"

// `name` tells the targets' folders apart ("/tmp/qo_fuzz_<name>_XXXXXX").
inline void MakeFuzzWorld(const char *name) {
  static platform::FakeClock clock;
  platform::SetClock(&clock);
  platform::InitHost(platform::BackendKind::Headless);
  static std::string folder;
  folder = std::string("/tmp/qo_fuzz_") + name + "_XXXXXX";
  if (!mkdtemp(folder.data()))
    std::abort();
  std::atexit([] { std::filesystem::remove_all(folder); });
  SetDataFolders(folder);
}
