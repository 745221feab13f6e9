#pragma once
// The archives the battle picture layers are read from. The ten battle
// archives are open only while the battle pictures load (and the sea
// battles' "FightPic\FightM.mrg" while their on-demand layers are made);
// the skill catalogue's "pic\KongFu.mrg" and "pic\KongFu3.mrg" and the
// scene's "pic\ScenePic.mrg" are searched too when they are open.
#include <cstdint>
#include <string>

class Tqo_MrgFile;

// The ten battle archives (data-folder paths), in the order they open.
constexpr int32_t kBattleArchiveCount = 10;
const char* BattleArchivePath(int32_t i);  // 0..9; "" outside

// Opens the battle archive at `path` (one of the ten) unless it is open;
// true when this call opened it. A path that is not a battle archive
// opens nothing.
bool OpenBattleArchive(const std::string& path);
// Closes and frees it; nothing when it is not open.
void CloseBattleArchive(const std::string& path);
// The open battle archive at `path`, nil when it is not open.
Tqo_MrgFile* OpenedBattleArchive(const std::string& path);
void OpenBattleArchives();
void CloseBattleArchives();

// The archive a layer named `name` is read from: the first open archive of
// the layers' search order that holds the entry (`index` := its index), or,
// when none does, "pic\ScenePic.mrg" with index 0 while that archive is open
// and not empty; nil (index -1) otherwise.
Tqo_MrgFile* FindLayerEntry(const std::string& name, int32_t& index);
