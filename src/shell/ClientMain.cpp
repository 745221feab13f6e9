#include "shell/ClientMain.h"

#include <exception>
#include <utility>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/CharacterSet.h"
#include "media/DataFolders.h"
#include "media/SharedPictures.h"
#include "media/Tqo_Chinese.h"
#include "net/TPing.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "scene/TElmHandle.h"
#include "shell/CommandLine.h"
#include "shell/SettingFiles.h"
#include "shell/TApplication.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"
#include "text/DGL_DirtyWord.h"
#include "text/SystemLocale.h"
#include "windows/assistant/PlugInHotKeys.h"
#include "windows/assistant/TForm3.h"

void InitializeProgramUnits() {
  platform::host();
  DetectChineseLocale();
  ResetProgramValues();
  InitDataFolders();
  MigrateZedirFolders();
  // The logs first, so what the files' reads find is logged, and the
  // interrupted saves completed before a setting file is read or made.
  OpenProgramLogs();
  RecoverSavedFiles();
  InitSettingFiles();
  ClearLauncherValues();
  CreateGlobal(ProgramLifetime(), DirtyWords, "DirtyWords");
  CreateGlobal(ProgramLifetime(), Ping, "Ping");
  InstallChineseFontLoader();
  CreateSharedPictures();
  // The four glow pairs light lanterns, pets and world objects at night;
  // a missing archive is logged and the glows stay dark.
  LoadLightMaskPictures();
  OpenScenePicArchive();
  CreateGlobal(ProgramLifetime(), Application, "Application");
}

void FinalizeProgramUnits() {
  // As shut-down does: the stage controller (which ends the stage) first,
  // then the surface while the main form that draws it exists, then
  // everything else, the last created first.
  FreeGlobal(&StageCtrl);
  if (Form1) Form1->DXDraw1.Finalize();
  EndAllLifetimes();
  SetChineseTypeSaver(nullptr);
}

int RunClient(std::vector<std::string> args) {
  // Before anything else: the launcher's password out of what others see
  // of the process.
  HideLauncherPassword(args);
  StartupStep step;
  try {
    // The program units' own reads (the setting files, the journals) run
    // inside the start-up's error handling too.
    InitializeProgramUnits();
    CreateForm1();
    step = Form1->FormCreate(std::move(args));
  } catch (const std::exception& e) {
    WriteErrorLog(std::string("start-up failed: ") + e.what());
    if (!Form1) {
      FinalizeProgramUnits();
      return 1;
    }
    step = Form1->StopStartup(1);
  }
  if (!step.stop) {
    // The assistant after the main form's start-up: its lists take the item
    // names and its window the window manager made there.
    CreateGlobal(ProgramLifetime(), Form3, "Form3");
    CreateGlobal(ProgramLifetime(), PlugInHotKeys, "PlugInHotKeys");
    platform::Clock& clock = platform::clock();
    int64_t start = clock.MonotonicMs();
    int64_t ticksBefore = Form1->DXTimer1.TickCount();
    Application->Run();
    WriteLog("main loop: " + std::to_string(Form1->DXTimer1.TickCount() - ticksBefore) + " ticks in " +
             std::to_string(clock.MonotonicMs() - start) + " ms");
  }
  Application->Guarded([] { Form1->FormDestroy(); });
  FinalizeProgramUnits();
  return step.exitCode;
}
