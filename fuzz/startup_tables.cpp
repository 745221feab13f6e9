// The start-up table loaders on damaged files: the input is cut into the
// item, NPC, effect, daily-login and move-map files of a scratch data
// folder. Nothing may read or write past a record or a table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "FuzzWorld.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessHost.h"
#include "world/items/ItemTable.h"
#include "world/npcs/NpcTable.h"
#include "world/rewards/TDayLoginItemTBManager.h"
#include "world/role/TEffectTBManager.h"
#include "world/TPlugIn_Common.h"

namespace {
std::string gFolder;
const char* const kFiles[] = {"Dat/Item3.dat", "Dat/Npc3.Dat", "Dat/Npc4.Dat", "dat/Effect.dat",
                              "dat/DayLoginItem.dat", "dat/PlugIn_MoveMap.dat"};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QO_PLATFORM", "headless", 1);
  gFolder = FuzzScratchRoot() + "/qofuzz-tables-" + std::to_string(getpid()) + "/";
  platform::CreateDirectories(gFolder + "Dat");
  platform::CreateDirectories(gFolder + "dat");
  SetDataFolders(gFolder);
  std::atexit([] { std::filesystem::remove_all(gFolder); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first bytes give the lengths of the first five files; the rest is
  // the last file.
  if (size < 10) return 0;
  size_t at = 10;
  for (int i = 0; i < 6; ++i) {
    size_t n = i < 5 ? (data[2 * i] | data[2 * i + 1] << 8) * 8u : size;
    if (n > size - at) n = size - at;
    platform::WriteFileAtomic(gFolder + kFiles[i], std::string(reinterpret_cast<const char*>(data + at), n));
    at += n;
  }
  LoadItemTable(0);
  BuildItemIdIndex();
  LoadNpcTable(0);
  BuildNpcIdIndex();
  for (uint16_t id : {0, 1, 1000, 65535}) {
    ItemRecord(id).Name();
    NpcIndexOf(id);
  }
  TEffectTBManager effects;
  effects.Load(gFolder + kFiles[3]);
  effects.FindById(1);
  TDayLoginItemTBManager days;
  days.Load(gFolder + kFiles[4]);
  days.FindByKey(1);
  TPlugIn_Common moveMap;
  moveMap.Load(gFolder + kFiles[5]);
  for (size_t i = 0; i < moveMap.Count(); ++i) moveMap.RecordAt(i)->Text();
  platform::headless().ClearMessageBoxes();
  return 0;
}
