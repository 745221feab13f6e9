#include "shell/ClientMain.h"

#include <exception>

#include "battle/TVH.h"
#include "battle/TVH_Handle.h"
#include "battle/TVH_Menu.h"
#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "media/CharacterSet.h"
#include "media/DataFolders.h"
#include "media/SharedPictures.h"
#include "media/Tmainrole.h"
#include "media/Tqo_Chinese.h"
#include "media/TsoundForm.h"
#include "net/TPing.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "shell/CommandLine.h"
#include "shell/DGL_DirtyWord.h"
#include "shell/SettingFiles.h"
#include "shell/StandardDialogs.h"
#include "shell/StartupTables.h"
#include "shell/TApplication.h"
#include "shell/TFal_ForTeststr.h"
#include "shell/TForm1.h"
#include "shell/Tqo_GameSet.h"
#include "shell/Tqo_RankUnion.h"
#include "shell/Tqo_StageCtrl.h"
#include "text/SystemLocale.h"
#include "windows/LBW_KFManager.h"
#include "windows/TForm3.h"
#include "windows/Tqo_CachePictures.h"
#include "world/TEffectManager.h"

namespace {

template <typename T>
void Free(T*& global) {
  delete global;
  global = nullptr;
}

// Start-up's objects that the original left to the end of the process.
void FreeStartupObjects() {
  Free(StageCtrl);
  if (Form1) Form1->DXDraw1.Finalize();
  FreeStandardDialogs();
  Free(RankUnion);
  Free(CachePictures);
  Free(KFManager);
  Free(SoundForm);
  Free(Mainrole);
  Free(Fal_ForTeststr);
  Free(GameSet);
  Free(EffectManager);
  FreeStartupTables();
  Free(VH);
}

}  // namespace

void InitializeProgramUnits() {
  platform::host();
  DetectChineseLocale();
  ResetProgramValues();
  InitDataFolders();
  MigrateZedirFolders();
  InitSettingFiles();
  ClearLauncherValues();
  DirtyWords = new DGL_DirtyWord();
  OpenProgramLogs();
  Ping = new TPing();
  InstallChineseFontLoader();
  CreateSharedPictures();
  Application = new TApplication();
}

void FinalizeProgramUnits() {
  FreeStartupObjects();
  Free(Application);
  FreeSharedPictures();
  Free(Ping);
  Free(DirtyWords);
  SetChineseTypeSaver(nullptr);
  CloseProgramLogs();
}

int RunClient(const std::vector<std::string>& args) {
  InitializeProgramUnits();
  CreateForm1();
  Form3 = new TForm3();

  StartupStep step;
  try {
    step = Form1->FormCreate(args);
  } catch (const std::exception& e) {
    WriteErrorLog(std::string("start-up failed: ") + e.what());
    step = Form1->StopStartup(1);
  }
  if (!step.stop) {
    platform::Clock& clock = platform::clock();
    int64_t start = clock.MonotonicMs();
    int64_t ticksBefore = Form1->DXTimer1.TickCount();
    Application->Run();
    WriteLog("main loop: " + std::to_string(Form1->DXTimer1.TickCount() - ticksBefore) + " ticks in " +
             std::to_string(clock.MonotonicMs() - start) + " ms");
  }
  Application->Guarded([] { Form1->FormDestroy(); });

  FreeStartupObjects();
  Free(Form3);
  DestroyForm1();
  FinalizeProgramUnits();
  return step.exitCode;
}
