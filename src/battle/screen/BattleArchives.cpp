#include "battle/screen/BattleArchives.h"

#include <array>
#include <memory>
#include <string>

#include "media/Tqo_MrgFile.h"
#include "scene/TElmHandle.h"
#include "world/arts/LBW_KFManager.h"

namespace battle_archives {

constexpr std::array<const char*, kBattleArchiveCount> kPaths = {
    "FightPic\\FightPic.mrg", "FightPic\\FightP2.mrg", "FightPic\\Chip2g.mrg", "FightPic\\Fight3t.mrg",
    "FightPic\\FightP3.mrg",  "FightPic\\FightM.mrg",  "Pic\\Tenth.mrg",       "Pic\\FightN.mrg",
    "Pic\\Twelve.mrg",        "Pic\\FightO.mrg"};

// The layers' search order. Battle archives are named by their index in
// kPaths; the other subsystems' archives by a negative code.
constexpr int32_t kKongFu = -1;
constexpr int32_t kKongFu3 = -2;
constexpr int32_t kScenePic = -3;
constexpr std::array<int32_t, 13> kSearchOrder = {1, kKongFu, kScenePic, 9, 8, 7, 6, 5, 4, 3, 2, kKongFu3, 0};

// The open battle archives, by their index in kPaths. They are closed again
// by the loader that opened them; what a run leaves open goes at its exit.
std::array<std::unique_ptr<Tqo_MrgFile>, kBattleArchiveCount>& Open() {
  static std::array<std::unique_ptr<Tqo_MrgFile>, kBattleArchiveCount> open;
  return open;
}

bool SamePath(const std::string& a, const char* b) { return CompareMrgNames(a, b) == 0; }

int32_t IndexOfPath(const std::string& path) {
  for (int32_t i = 0; i < kBattleArchiveCount; ++i)
    if (SamePath(path, kPaths[static_cast<size_t>(i)])) return i;
  return -1;
}

Tqo_MrgFile* ArchiveOf(int32_t code) {
  if (code >= 0) return Open()[static_cast<size_t>(code)].get();
  // "pic\KongFu.mrg" and "pic\KongFu3.mrg" are the skill catalogue's
  // picture archives 1 and 3, open from its creation (before the first
  // surface) for the whole run; several battle layers live only there.
  if (code == kKongFu) return KFManager ? KFManager->PictureArchive(1) : nullptr;
  if (code == kKongFu3) return KFManager ? KFManager->PictureArchive(3) : nullptr;
  if (code == kScenePic) return ScenePicArchive;
  return nullptr;
}

}  // namespace battle_archives

const char* BattleArchivePath(int32_t i) {
  if (i < 0 || i >= kBattleArchiveCount) return "";
  return battle_archives::kPaths[static_cast<size_t>(i)];
}

bool OpenBattleArchive(const std::string& path) {
  const int32_t i = battle_archives::IndexOfPath(path);
  if (i < 0) return false;
  std::unique_ptr<Tqo_MrgFile>& slot = battle_archives::Open()[static_cast<size_t>(i)];
  if (slot) return false;
  slot = std::make_unique<Tqo_MrgFile>(battle_archives::kPaths[static_cast<size_t>(i)]);
  return true;
}

void CloseBattleArchive(const std::string& path) {
  const int32_t i = battle_archives::IndexOfPath(path);
  if (i >= 0) battle_archives::Open()[static_cast<size_t>(i)].reset();
}

Tqo_MrgFile* OpenedBattleArchive(const std::string& path) {
  const int32_t i = battle_archives::IndexOfPath(path);
  return i < 0 ? nullptr : battle_archives::Open()[static_cast<size_t>(i)].get();
}

void OpenBattleArchives() {
  for (const char* path : battle_archives::kPaths) OpenBattleArchive(path);
}

void CloseBattleArchives() {
  for (std::unique_ptr<Tqo_MrgFile>& archive : battle_archives::Open()) archive.reset();
}

Tqo_MrgFile* FindLayerEntry(const std::string& name, int32_t& index) {
  using namespace battle_archives;
  for (int32_t code : kSearchOrder) {
    Tqo_MrgFile* archive = ArchiveOf(code);
    if (!archive) continue;
    index = archive->IndexOf(name);
    if (index >= 0) return archive;
  }
  if (ScenePicArchive && ScenePicArchive->Count() > 0) {
    index = 0;
    return ScenePicArchive;
  }
  index = -1;
  return nullptr;
}
