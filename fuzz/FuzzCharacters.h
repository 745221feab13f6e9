#pragma once
// The data folder of a fuzz target that makes the character registry.
#include <string>

#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "platform/Files.h"
#include "world/Tqo_ManManager.h"

// Gives the target its data folder (MakeFuzzDataFolder) with a picture
// folder in which the registry's shared-picture archives lie empty. The
// registry opens some twenty of them in its constructor, on every input;
// a missing one costs several case-blind walks of its path (the lookup, the
// open, the writable-folder test), a present one a single look-up, and the
// constructor was most of an input's time. Empty archives are what the
// program itself leaves behind: it creates a missing archive empty where
// the folder is writable, and a registry made once here does exactly that.
// Every input then finds the same archives, read the same way (an empty
// archive and a missing one both leave every picture empty), whatever the
// inputs before it did. An archive that only an input opens (a lazily
// loaded sheet) is created empty by the first input that opens it and
// reads as empty thereafter, as it read when missing.
inline void MakeFuzzCharacterFolder(const char *name) {
  const std::string folder = MakeFuzzDataFolder(name);
  if (!platform::CreateDirectories(folder + "pic"))
    std::abort();
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  StageLifetime().End();
}
