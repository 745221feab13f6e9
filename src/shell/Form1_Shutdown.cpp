// The main form's shut-down.
#include <cstdio>
#include <string>

#include "media/DataFolders.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "shell/FileLog.h"
#include "shell/SettingFiles.h"
#include "shell/TForm1.h"
#include "shell/Timers.h"
#include "shell/Tqo_Commute.h"
#include "shell/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_Role.h"

namespace {

std::string FormatId(const char* format, int32_t id) {
  char text[16];
  std::snprintf(text, sizeof text, format, id);
  return text;
}

void SaveOptions(int32_t ownId) {
  if (Role && GameSet) GameSet->Save(DataPath("prlfile\\gn3" + FormatId("%.10d", ownId) + ".prl"));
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
  if (!platform::CreateDirectories(platform::ResolvePath(folder))) {
    WriteErrorLog("Cannot create " + DataFolder() + "prlfile");
    return;
  }
  if (qo_Mans) {
    // A file that is not there, or cannot be moved, stays where it is.
    std::string contacts = "qv" + FormatId("%.10d", ownId) + ".stp";
    std::string friends = "qv" + FormatId("%.11d", ownId) + ".frd";
    platform::MoveFile(contacts, DataPath("prlfile\\" + contacts));
    platform::MoveFile(friends, DataPath("prlfile\\" + friends));
  }
  SaveOptions(ownId);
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
  if (StageCtrl) {
    delete StageCtrl;
    StageCtrl = nullptr;
  }
  DXDraw1.Finalize();
  delete GmTimer;
  GmTimer = nullptr;
}
