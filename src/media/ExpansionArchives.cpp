#include "media/ExpansionArchives.h"

#include "media/DataFolders.h"
#include "platform/Files.h"

bool CheckExpansionData() {
  return platform::FileSize(DataPath("role\\npc31.mrg")) >= kNpc31MinimumBytes &&
         platform::FileSize(DataPath("role\\npc32.mrg")) >= kNpc32MinimumBytes;
}
