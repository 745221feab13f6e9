#pragma once
// The data folder of a fuzz target that makes the character registry.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "platform/Files.h"
#include "world/characters/Tqo_ManManager.h"

// The picture folder and the archives the set-up left in it.
struct TFuzzPictures {
  std::string Folder;
  std::vector<std::string> Archives;
};
inline TFuzzPictures &FuzzPictures() {
  static TFuzzPictures pictures;
  return pictures;
}

// Gives the target its data folder (MakeFuzzDataFolder) with a picture
// folder in which the registry's shared-picture archives lie empty. The
// registry's constructor opens eight of them, thirteen times, on every
// input; a missing one costs several case-blind walks of its path (the
// lookup, the open, the writable-folder test), a present one a single
// look-up, and the constructor was most of an input's time. Empty archives are what the
// program itself leaves behind: it creates a missing archive empty where
// the folder is writable, and a registry made once here does exactly that.
// An empty archive and a missing one leave every shared picture empty
// alike. An archive that a message opens once per manager for one entry (the
// children's effect sheet) reads the same either way too; for the targets
// whose messages test whether an archive is there (a teleport's) or open a
// map's, a present empty archive is not the same as a missing one, so they
// keep the plain data folder.
inline void MakeFuzzCharacterFolder(const char *name) {
  TFuzzPictures &pictures = FuzzPictures();
  pictures.Folder = MakeFuzzDataFolder(name) + "pic";
  if (!platform::CreateDirectories(pictures.Folder))
    std::abort();
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  StageLifetime().End();
  pictures.Archives = platform::ListDirectory(pictures.Folder);
  std::sort(pictures.Archives.begin(), pictures.Archives.end());
}

// After each input: an archive the input's messages opened that the set-up
// did not make was created empty by that opening; it is removed, so every
// input starts with the same picture folder, whatever the inputs before it
// opened.
inline void FreshFuzzPictures() {
  const TFuzzPictures &pictures = FuzzPictures();
  for (const std::string &name : platform::ListDirectory(pictures.Folder))
    if (!std::binary_search(pictures.Archives.begin(), pictures.Archives.end(), name))
      platform::RemoveFile(pictures.Folder + "/" + name);
}

// The character registry for an input: one kept for the run
// (KeepFuzzGlobal) instead of a new one per input. Where a new one would be
// made (after the players directory, whose links it installs) it is linked
// to the input's players directory; where the stage would free it, Clear
// frees its characters, lets go of the directory and brings it back to what
// a new registry is. Only its shared pictures are kept: a new one would load
// them alike from the same archives, and their loading was most of the
// registry's cost.
inline Tqo_ManManager *KeepFuzzRegistry(TLifetime &lifetime) {
  Tqo_ManManager *kept = KeepFuzzGlobal<Tqo_ManManager, &Tqo_ManManager::Clear>(lifetime, qo_Mans, "qo_Mans");
  kept->LinkPlayerDirectory();
  return kept;
}
