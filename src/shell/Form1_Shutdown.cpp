// The main form's shut-down.
#include <string>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/Timers.h"
#include "media/DataFolders.h"
#include "net/Tqo_Commute.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "session/ContactFiles.h"
#include "session/Tqo_GameSet.h"
#include "shell/SettingFiles.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

void SaveOptions(int32_t ownId) {
  if (Role && GameSet) GameSet->Save(DataPath("prlfile\\" + OptionsFileName(ownId)));
}

// The options file of the own character into "prlfile"; a client that had
// no such folder yet kept its contact files in the current directory, and
// they move into the new folder.
void SavePerCharacterFiles() {
  int32_t ownId = Role ? Role->RoleId : (qo_Mans && qo_Mans->MyRole ? qo_Mans->MyRole->Id : 0);
  std::string folder = DataPath("prlfile");
  if (platform::DirectoryExists(folder)) {
    SaveOptions(ownId);
    return;
  }
  // The contact lists move with the new folder; the options follow.
  // Lists that could not be moved stay where they are (logged).
  if (qo_Mans) MoveContactFilesIntoFolder(ownId);
  else if (!platform::CreateDirectories(platform::ResolvePath(folder))) WriteErrorLog("Cannot create " + DataFolder() + "prlfile");
  if (platform::DirectoryExists(folder)) SaveOptions(ownId);
}

}  // namespace

void TForm1::FormDestroy() {
  TransferKey = 0;
  SaveOtherDat();
  if (DisplayModeChanged) {
    WatchDisplayChanges = 0;
    platform::host().ChangeDesktopMode(SavedDisplayMode);
  }
  if (StartupStopped) return;

  SaveGameSettingIni();
  SavePerCharacterFiles();
  if (Commute && Commute->Connected) {
    LoggingOut = 1;
    Commute->Disconnect();
  }
  FreeGlobal(&StageCtrl);  // which ends the stage
  DXDraw1.Finalize();
  delete GmTimer;
  GmTimer = nullptr;
}
