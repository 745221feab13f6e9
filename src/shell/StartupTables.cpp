// The data tables start-up loads before the window opens, objects of the
// program lifetime.
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_DXSurItemDB.h"
#include "platform/Host.h"
#include "shell/TForm1.h"
#include "scene/MapTables.h"
#include "text/StringTables.h"
#include "world/items/ItemTable.h"
#include "world/npcs/NpcTable.h"
#include "world/rewards/TDayLoginItemTBManager.h"
#include "world/role/TEffectTBManager.h"

namespace {

constexpr int kMissingTableExitCode = 1;

StartupStep StopForMissingTable(TForm1& form, const char* name) {
  platform::host().MessageBox(std::string("do not find <") + name + ">", "", platform::MsgButtons::Ok);
  return form.StopStartup(kMissingTableExitCode);
}

}  // namespace

StartupStep TForm1::LoadStartupTables() {
  LoadItemTable(0);
  BuildItemIdIndex();
  // An item's pictures are numbered by its record's icon number.
  SetItemPictureResolver(&ItemPictureNumberOfRecord);
  LoadNpcTable(0);
  BuildNpcIdIndex();
  CreateGlobal(ProgramLifetime(), NPCRole, "NPCRole");
  CreateGlobal(ProgramLifetime(), EffectTBManager, "EffectTBManager");
  NoteCreated("TEffectTBManager");
  if (!EffectTBManager->Load(DataPath("dat\\Effect.dat"))) return StopForMissingTable(*this, "dat\\Effect.dat");
  CreateGlobal(ProgramLifetime(), DayLoginItemTBManager, "DayLoginItemTBManager");
  NoteCreated("TDayLoginItemTBManager");
  if (!DayLoginItemTBManager->Load(DataPath("dat\\DayLoginItem.dat")))
    return StopForMissingTable(*this, "dat\\DayLoginItem.dat");
  // Place names and master records: a missing or damaged file leaves their
  // entries empty (logged) and start-up goes on.
  CreateGlobal(ProgramLifetime(), StringTables, "StringTables");
  StringTables->Load(DataPath("dat\\StringTables.dat"));
  // Place-name runs and region origins of the maps: the same.
  CreateGlobal(ProgramLifetime(), MapTables, "MapTables");
  MapTables->Load(DataPath("dat\\MapTables.dat"));
  return StartupStep::GoOn();
}
