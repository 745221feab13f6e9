// The main form's start-up, FormCreate, and the drawing component's
// surface events: start-up's objects belong to the program lifetime, the
// surface-bound ones to the surface lifetime, which the surface's
// finalisation ends.
#include <string>
#include <utility>

#include "battle/model/TVH.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TVH_Handle.h"
#include "battle/screen/TVH_Menu.h"
#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/MachineClass.h"
#include "core/ProgramRandom.h"
#include "core/TextUtils.h"
#include "core/Timers.h"
#include "media/CharacterSet.h"
#include "media/CpuFeatures.h"
#include "media/DataFolders.h"
#include "media/DragIcon.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/TsoundForm.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "session/ChatPermission.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "shell/CommandLine.h"
#include "shell/Contract.h"
#include "shell/DisplaySetup.h"
#include "shell/ExpansionData.h"
#include "shell/SettingFiles.h"
#include "shell/SystemQueries.h"
#include "shell/TApplication.h"
#include "shell/TFal_ForTeststr.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"
#include "text/DGL_DirtyWord.h"
#include "text/FontOrderFiles.h"
#include "text/GbBig5Order.h"
#include "text/SystemLocale.h"
#include "windows/dialogs/StandardDialogs.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/TEffectManager.h"
#include "world/arts/Tqo_CachePictures.h"
#include "world/social/Tqo_RankUnion.h"

namespace {

constexpr const char* kExecutableName = "client";
constexpr const char* kMenuArchive = "pic\\menu.mrg";

// Creates a global instance through its lifetime (an old one freed first)
// and names it to the observer.
template <typename T, typename... Args>
void CreateInstance(TLifetime& lifetime, T*& global, const char* globalName, const char* observed, Args&&... args) {
  CreateGlobal(lifetime, global, globalName, std::forward<Args>(args)...);
  NoteCreated(observed);
}

// Display set-up: the desktop's colour depth, asked for where the player
// must agree, and the drawing component's full-screen options.
StartupStep SetUpDisplay(TForm1& form) {
  platform::Host& host = platform::host();
  SavedDisplayMode = host.DesktopMode();
  platform::DisplayMode mode = SavedDisplayMode;
  TDisplaySetupPlan plan = PlanDisplaySetup(FullScreen, SilentDisplaySwitch, form.OsVersionCode, mode.bitsPerPixel);
  if (plan.switchTo16Bits) {
    if (plan.ask) {
      platform::MsgResult answer =
          plan.localizedQuestion
              ? host.MessageBox(LocalizeText(kDisplaySwitchQuestion), LocalizeText(kDisplaySwitchCaption),
                                platform::MsgButtons::OkCancel)
              : host.MessageBox(kDisplaySwitchQuestion, kDisplaySwitchCaption, platform::MsgButtons::OkCancel);
      if (answer != platform::MsgResult::Ok) return form.StopStartup(0);
    }
    mode.bitsPerPixel = 16;
    host.ChangeDesktopMode(mode);
    DisplayModeChanged = 1;
  }
  if (plan.waitMs > 0) platform::clock().SleepMs(plan.waitMs);
  if (plan.fullScreen) form.DXDraw1.Options |= doFullScreen;
  else form.DXDraw1.Options &= ~static_cast<uint32_t>(doFullScreen);
  if (plan.allowReboot) form.DXDraw1.Options |= doAllowReboot;
  return StartupStep::GoOn();
}

}  // namespace

StartupStep TForm1::FormCreate(std::vector<std::string> args) {
  TransferKey = kNoTransferPending;
  ReconnectDone = 0;
  ProgramSettings->EditionFlag = 0;
  ProgramSettings->FeatureSwitch1 = 1;
  ProgramSettings->FeatureSwitch2 = 1;
  ProgramSettings->FeatureSwitch3 = 0;
  ProgramSettings->FeatureSwitch4 = 0;

  if (ReadFileVersion(kExecutableName).empty()) {
    ShowLocalizedMessage("请仔细查验执行文件的版本信息！");
    return StopStartup(0);
  }
  ReadLanguageType();
  StartupStep step = ParseCommandLine(args);
  if (step.stop) return step;
  SetChineseType(ChineseType);
  // The font-order files correct the built-in character tables; a start
  // after an earlier one in the same process begins from the built-in ones.
  FillOrderTables();
  LoadFontOrderTables(DataFolder());
  if (!HasMmx()) {
    platform::host().MessageBox("Playing the game needs MMX CPU !", "", platform::MsgButtons::Ok);
    return StopStartup(0);
  }
  step = RequireExpansionData();
  if (step.stop) return step;
  OsVersionCode = GetOSVersionCode();
  LoadOtherDat();
  step = SetUpDisplay(*this);
  if (step.stop) return step;

  delete GmTimer;
  GmTimer = new ROVTime();
  if (Application) {
    Application->OnException = [this](const std::exception* e) { OnAppException(e); };
    Application->OnDeactivate = [this] { OnAppDeactivate(); };
    Application->OnActivate = [this] { OnAppActivate(); };
  }
  Caption = LauncherValues.loginServerName + " " + LauncherValues.gameServerName;
  DXDraw1.Caption = Caption;
  platform::host().SetCaption(Caption);
  FirstSurface = 1;
  RandomizeProgramRandom();
  if (LauncherValues.showContract) {
    step = ShowContract();
    if (step.stop) return step;
  }
  SetProgramStartTime();
  UpdateImeName(0);

  CreateInstance(ProgramLifetime(), VH, "VH", "TVH");
  step = LoadStartupTables();
  if (step.stop) return step;
  LoggingOut = 0;
  if (DirtyWords) DirtyWords->LoadFromFile(DataPath("Dat\\DirtyWord.Dat"));
  CreateInstance(ProgramLifetime(), EffectManager, "EffectManager", "TEffectManager");

  TDrawingStartPlan start = PlanDrawingStart(OsVersionCode, FullScreen);
  if (start.waitMs > 0) platform::clock().SleepMs(start.waitMs);
  if (start.initializeNow && !DXDraw1.Initialize() && DXDraw1.WindowFailed) {
    WriteErrorLog("the game window could not be opened");
    return StopStartup(1);
  }
  CreateInstance(ProgramLifetime(), RankUnion, "RankUnion", "Tqo_RankUnion");
  return StartupStep::GoOn();
}

void TForm1::DXDraw1Initialize() {
  // The original swapped in a downloaded updater here without any check;
  // updates come from the installer instead.
  NoteCreated("DXDraw1");
  DXTimer1.SetEnabled(true, platform::clock().MonotonicMs());
  NoteCreated("DXTimer1");
  if (!FirstSurface) return;

  Rgb555Display = platform::host().Rgb555() ? 1 : 0;
  CreateInstance(ProgramLifetime(), GameSet, "GameSet", "Tqo_GameSet");
  GameSet->MemoryClass = MachineMemoryClass();
  CreateInstance(ProgramLifetime(), Fal_ForTeststr, "Fal_ForTeststr", "TFal_ForTeststr");
  CreateInstance(ProgramLifetime(), Mainrole, "Mainrole", "Tmainrole");
  CreateInstance(ProgramLifetime(), SoundForm, "SoundForm", "TsoundForm", SoundArchives());
  CreateInstance(ProgramLifetime(), KFManager, "KFManager", "LBW_KFManager");
  KFManager->Create();
  CreateInstance(ProgramLifetime(), CachePictures, "CachePictures", "Tqo_CachePictures");
  const MemoryBudgets& budgets = MemoryBudgetsOf(GameSet->MemoryClass);
  Mainrole->SetBodyCacheLimit(budgets.bodyLayerCacheBytes);
  Mainrole->SetEquipmentCacheLimit(budgets.equipmentLayerCacheBytes);
  Mainrole->SetFigureCacheLimit(budgets.figureCacheBytes);
  CachePictures->SetBudget(budgets.skillEffectCacheBytes);
  PublicChatAllowed = 1;
  ChatAllowed = 1;
}

void TForm1::DXDraw1InitializeSurface() {
  uint8_t videoClass = MachineVideoClass();
  uint8_t memoryClass = 0;
  if (GameSet) {
    GameSet->VideoClass = videoClass;
    memoryClass = GameSet->MemoryClass;
  }
  const VideoSettings& video = VideoSettingsOf(videoClass);
  // The renderer keeps its glyph caches itself (prepared from the font
  // bits), so the capacities are all the cache surfaces come to here.
  CreateInstance(SurfaceLifetime(), ChineseText, "ChineseText", "Tqo_Chinese", video.glyphCacheEntries[0],
                 video.glyphCacheEntries[1], video.glyphCacheEntries[2], video.glyphCacheEntries[3]);
  CreateDragIconPicture();
  NoteCreated("drag icon");
  SetCachePicPixelBudget(MemoryBudgetsOf(memoryClass).uiPicturePixels);
  CreateInstance(SurfaceLifetime(), CachePicDB, "CachePicDB", "Tqo_CachePicDB", kMenuArchive);
  if (VH) {
    VH->dataFolder = DataFolder();
    VH->LoadRandomTable();
    LoadBattlePictures();
    SurfaceLifetime().Record("battle pictures", nullptr, [](void*) { FreeBattlePictures(); });
    NoteCreated("battle pictures");
  }
  CreateInstance(SurfaceLifetime(), VH_Handle, "VH_Handle", "TVH_Handle");
  CreateInstance(SurfaceLifetime(), VH_Menu, "VH_Menu", "TVH_Menu");
  CachePicDB->SetSurfaceBudget(video.uiSurfaceBudgetBytes);
  CachePicDB->SetDrawFromMemory(video.drawFromMemoryOverBudget);

  if (FirstSurface) {
    CreateStandardDialogs();
    NoteCreated("standard dialogs");
    // The battle widget kit was made before the window manager existed.
    if (VH_Handle) VH_Handle->AttachInput();
    CreateInstance(ProgramLifetime(), StageCtrl, "StageCtrl", "Tqo_StageCtrl");
    FirstSurface = 0;
  }
  if (!StageCtrl) return;
  switch (StageCtrl->CurrentStage) {
    case Tqo_StageCtrl::kLoginStage:
    case Tqo_StageCtrl::kNewRoleStage:
      StageCtrl->RestoreStageSurface();
      break;
    case Tqo_StageCtrl::kGameStage:
      StageCtrl->CreateItemPictureDB();
      break;
    default:
      break;
  }
}

void TForm1::DXDraw1FinalizeSurface() { SurfaceLifetime().End(); }
