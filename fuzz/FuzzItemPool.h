#pragma once
// The item table of a window target: a pool of items, each with its kind
// (which names its bag) and its transfer class, written as the data
// folder's item file ("item" + the id as each name) and loaded.
#include <cstdint>
#include <span>
#include <string>

#include "FuzzWorld.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"

struct TFuzzPoolItem {
  uint16_t Id;
  uint8_t Kind, TransferClass;
};

inline void LoadFuzzItemPool(std::span<const TFuzzPoolItem> pool) {
  platform::CreateDirectories(DataPath("Dat"));
  std::string items = testkit::ItemFileHeader();
  for (const TFuzzPoolItem& i : pool) items += testkit::ItemFileRecord(i.Id, "item" + std::to_string(i.Id), i.Kind);
  platform::WriteFileAtomic(DataPath("Dat\\Item3.dat"), items);
  LoadItemTable(0);
  BuildItemIdIndex();
  for (const TFuzzPoolItem& i : pool) ItemTable[ItemIndexOf(i.Id)].Bytes[TItemRecord::kTransferClass] = i.TransferClass;
}
