#pragma once
// The headless world a fuzz target runs in: a fake clock, the headless host
// and a data folder of its own (removed when the target exits). Made once,
// on the target's first input.
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include <sanitizer/asan_interface.h>

#include "core/Lifetime.h"

#include "media/DataFolders.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "testkit/FakeClock.h"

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
  static testkit::FakeClock clock;
  platform::SetClock(&clock);
  platform::InitHost(platform::BackendKind::Headless);
  MakeFuzzDataFolder(name);
}

// CreateGlobal for the world objects a target makes for every input: the
// same, a new object value-made and recorded in `lifetime`, but in memory
// kept for the run, one block per type. Made anew from the allocator, the
// big managers (the own role alone is 96 KB) land on fresh pages every time,
// since the sanitizer holds freed memory back for long, and the page faults
// cost more than the rest of an input. The object is still a new one each
// time (its constructor makes it), so inputs stay independent; between
// inputs the block is poisoned, so a pointer kept across inputs is caught
// as a use after free would be.
template <class T>
T* CreateFuzzGlobal(TLifetime& lifetime, T*& global, const char* name) {
  struct alignas(T) TBlock {
    unsigned char Bytes[sizeof(T)];
  };
  static TBlock* const block = new TBlock;
  FreeGlobal(&global);
  ASAN_UNPOISON_MEMORY_REGION(block, sizeof(T));
  global = new (block) T();
  lifetime.Record(name, &global, [](void* slot) {
    T*& held = *static_cast<T**>(slot);
    if (!held) return;
    NotifyObjectFreed(ObjectAddress(held));
    T* object = held;
    held = nullptr;
    object->~T();
    ASAN_POISON_MEMORY_REGION(object, sizeof(T));
  });
  return global;
}

// A world object kept for the run instead of one made for every input, for
// the objects whose unit has a routine (`Clear`) that brings one back to a
// new one's state, tested against a new one there. Made on the first input
// (and cleared at once, so every input finds the same object); on each input
// it is put in `global` and recorded in `lifetime` as CreateGlobal would,
// and where the lifetime ends, in the same order as a freed object, `Clear`
// runs and the global is emptied.
template <class T, void (T::*Clear)()>
T* KeepFuzzGlobal(TLifetime& lifetime, T*& global, const char* name) {
  static T* const kept = [] {
    T* made = new T();
    (made->*Clear)();
    return made;
  }();
  FreeGlobal(&global);
  global = kept;
  lifetime.Record(name, &global, [](void* slot) {
    T*& held = *static_cast<T**>(slot);
    if (held) (held->*Clear)();
    held = nullptr;
  });
  return kept;
}
