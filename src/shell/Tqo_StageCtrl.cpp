// The stage machine, the tick and the frame of the stage controller.
#include "shell/Tqo_StageCtrl.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "core/SecureText.h"
#include "media/Blit16.h"
#include "media/CharacterSet.h"
#include "media/DataFolders.h"
#include "media/SharedPictures.h"
#include "media/TIJL_JpgToBmp.h"
#include "media/Tqo_DXSurItemDB.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"
#include "media/TsoundForm.h"
#include "net/Tqo_Commute.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ContactFiles.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "shell/SettingFiles.h"
#include "shell/TForm1.h"
#include "shell/Tqo_DarkCodeForm.h"
#include "shell/Tqo_LoginForm.h"
#include "shell/Tqo_NewRoleForm.h"
#include "ui/StageWindows.h"
#include "ui/TInputFilter.h"
#include "ui/Tqo_DragButton.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/travel/TDru_CartButton.h"
#include "windows/assistant/TForm3.h"
#include "windows/dialogs/Tqo_DatePop.h"
#include "windows/dialogs/Tqo_MonthPop.h"
#include "windows/controlbar/Tqo_SysButton.h"
#include "world/characters/Tqo_Man.h"
#include "world/items/ItemTable.h"

Tqo_StageCtrl* StageCtrl = nullptr;

namespace {

constexpr uint32_t kAddressReportDelayMs = 100000;
constexpr int32_t kAddressReportSpreadMs = 100000;
constexpr uint32_t kFirstNoticeMs = 3000000;  // 50 minutes
constexpr uint32_t kNoticeIntervalMs = 3600000;
constexpr uint32_t kTimeUnitMs = 5000;
constexpr int kPlayNoticeKind = 12;
constexpr uint8_t kColourKeyed = 1;

const char* const kPlayTimeNotices[] = {
    "系统讯息: 坐在电脑前已一个小时了，该起来活动活动吧！",
    "系统讯息: 你已经玩了两个钟头的游戏罗！记得让眼睛休息个十分钟吧",
    "系统讯息: 已经玩了三个小时，肚子有点饿，好想吃东西喔.....",
    "系统讯息: 暂停一下，不跟你玩了，盯著电脑已四个小时了",
    "系统讯息: 厉害厉害，已经玩五个小时没休息了，玩游戏不用这么拼吧",
    "系统讯息: 明天再继续玩吧，我好想睡觉喔.....",
};

// Runs one step of a stage change; a failure is logged and the change goes on.
template <typename Step>
void Guarded(const char* what, Step&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    WriteErrorLog(std::string(what) + " failed: " + e.what());
  } catch (...) {
    WriteErrorLog(std::string(what) + " failed");
  }
}

// The login and new-character stages' background is a surface picture: it
// is recorded in the surface lifetime, whose end drops it while one of those
// stages runs (the news picture is no surface picture).
void DropSurfaceBackground(void* background) {
  if (!StageCtrl || StageCtrl->CurrentStage == Tqo_StageCtrl::kLoginStage ||
      StageCtrl->CurrentStage == Tqo_StageCtrl::kNewRoleStage)
    static_cast<std::unique_ptr<Tqo_PlainPic>*>(background)->reset();
}

// Drops the stage's background picture and its record.
void DropBackground(std::unique_ptr<Tqo_PlainPic>& background) {
  SurfaceLifetime().Free(&background);
  background.reset();
}

// Decodes an opened JPEG picture whole into `picture`.
bool DecodeJpeg(TIJL_JpgToBmp& jpeg, Tqo_PlainPic& picture) {
  if (!picture.LoadFromJpeg(jpeg, TRect{0, 0, jpeg.Width(), jpeg.Height()})) return false;
  picture.SetColorKey(0);
  picture.SetColorKeyEnabled(kColourKeyed);
  return true;
}

}  // namespace

class TStageInputFilter : public TInputFilter {
 public:
  explicit TStageInputFilter(Tqo_StageCtrl& stage) : stage_(stage) {}
  bool FilterKeyDown(uint16_t& /*key*/, uint8_t /*shift*/) override { return PressTaken(); }
  bool FilterMouseDown(uint8_t /*button*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) override {
    return PressTaken();
  }

 private:
  bool PressTaken() {
    if (stage_.TransferPending) return true;
    if (stage_.CurrentStage != Tqo_StageCtrl::kNewsStage) return false;
    stage_.LeaveStage();
    return true;
  }
  Tqo_StageCtrl& stage_;
};

// --- Creation ------------------------------------------------------------------

Tqo_StageCtrl::Tqo_StageCtrl() {
  // The connection is the stage controller's: created with it and freed
  // with it.
  CreateGlobal(ProgramLifetime(), Commute, "Commute");
  // So is the session's shared state, and the column of the system
  // buttons the game stage fills.
  CreateGlobal(ProgramLifetime(), Session, "Session");
  CreateGlobal(ProgramLifetime(), SysButtonColumn, "SysButtonColumn");
  StageHooks.QuitGame.Set([this] { QuitGame(); });
  StageHooks.RequestQuit.Set([this] {
    ClosingGame = true;
    RequestQuit();
  });
  StageHooks.SceneReady.Set([this] { OnSceneReady(); });
  StageHooks.InGameStage.Set([this] { return CurrentStage == kGameStage; });
  StageHooks.SysButtonsLater.Set([](bool show) {
    if (!MenuHandler || !SysButtonColumn) return;
    for (auto& button : SysButtonColumn->SysButtons) {
      if (!button) continue;
      if (show)
        MenuHandler->ShowLater(button.get());
      else
        MenuHandler->HideLater(button.get());
    }
  });
  StageHooks.PressSysButton.Set([](int32_t tag, int32_t x, int32_t y) {
    if (!SysButtonColumn || tag < 0 || static_cast<size_t>(tag) >= SysButtonColumn->SysButtons.size()) return;
    if (Tqo_SysButton* button = SysButtonColumn->SysButtons[static_cast<size_t>(tag)].get())
      button->MouseDown(platform::mbLeft, 0, x, y);
  });
  StageHooks.CheckChatText.Set([this](const std::string& text) { return CheckChatText(text); });
  if (Tqo_MenuHandler* m = MenuHandler) {
    KeyDownEvent = [m](uint16_t& key, uint8_t shift) { m->KeyDown(key, shift); };
    KeyUpEvent = [m](uint16_t& key, uint8_t shift) { m->KeyUp(key, shift); };
    MouseDownEvent = [m](uint8_t button, uint8_t shift, int x, int y) { m->MouseDown(button, shift, x, y); };
    MouseUpEvent = [m](uint8_t button, uint8_t shift, int x, int y) { m->MouseUp(button, shift, x, y); };
    MouseMoveEvent = [m](uint8_t shift, int x, int y) { m->MouseMove(shift, x, y); };
    CharEvent = [m](const std::string& character) { m->KeyPress(character); };
    DblClickEvent = [m] { m->DblClick(); };
    inputFilter_ = std::make_unique<TStageInputFilter>(*this);
    m->AddInputFilter(inputFilter_.get(), kFilterStage, true);
  }
  NextStage = kNewsStage;
  EnterStage();
  TransferPending = false;
}

Tqo_StageCtrl::~Tqo_StageCtrl() {
  if (CurrentStage != kQuitStage) Guarded("freeing the stage", [this] { TearDownStage(); });
  // Whatever the stage still holds ends with the stage controller.
  Guarded("ending the stage", [] { StageLifetime().End(); });
  DropBackground(Background);
  WipeText(Password);
  WipeText(NewPassword);
  WipeText(NewSecondPassword);
  StageHooks.QuitGame.Clear();
  StageHooks.RequestQuit.Clear();
  StageHooks.SceneReady.Clear();
  StageHooks.InGameStage.Clear();
  StageHooks.SysButtonsLater.Clear();
  StageHooks.PressSysButton.Clear();
  StageHooks.CheckChatText.Clear();
  FreeGlobal(&SysButtonColumn);
  FreeGlobal(&Session);
  FreeGlobal(&Commute);
}

// --- Stages ----------------------------------------------------------------------

void Tqo_StageCtrl::EnterStage() {
  CurrentStage = NextStage;
  if (MenuHandler) MenuHandler->PrevHoverObject = nullptr;
  switch (CurrentStage) {
    case kNewsStage:
      NextStage = kLoginStage;
      LoadNewsPicture();
      break;
    case kLoginStage:
      NextStage = kNewRoleStage;
      // The message sender lives from the first login to the end of the
      // game stage.
      if (!MsgSender) CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
      EnterLoginStage();
      break;
    case kNewRoleStage:
      NextStage = kGameStage;
      EnterNewRoleStage();
      break;
    case kGameStage:
      EnterGameStage();
      break;
    default:
      break;
  }
}

void Tqo_StageCtrl::LeaveStage() {
  Guarded("leaving the stage", [this] { TearDownStage(); });
  DrawReady = false;
  Guarded("entering the stage", [this] { EnterStage(); });
}

void Tqo_StageCtrl::TearDownStage() {
  switch (CurrentStage) {
    case kNewsStage:
      DropBackground(Background);
      break;
    case kLoginStage:
      StageLifetime().End();
      if (EnteringGame) DropBackground(Background);
      break;
    case kNewRoleStage:
      StageLifetime().End();
      DropBackground(Background);
      break;
    case kGameStage:
      LeaveGameStage();
      break;
    default:
      CloseMainForm();
      break;
  }
}

bool Tqo_StageCtrl::LoadBackgroundPicture() {
  std::string name = LanguageType == 2 ? "backpic_gat.jpg" : "backpic.jpg";
  auto picture = std::make_unique<Tqo_PlainPic>();
  TIJL_JpgToBmp jpeg;
  if (!jpeg.OpenFile(platform::ResolvePath(ProgramPath(name))) || !DecodeJpeg(jpeg, *picture)) return false;
  DropBackground(Background);
  Background = std::move(picture);
  SurfaceLifetime().Record("stage background", &Background, DropSurfaceBackground);
  return true;
}

void Tqo_StageCtrl::LoadNewsPicture() {
  // A news picture that cannot be read leaves the stage without a picture:
  // a key or mouse press still moves on to the login.
  DropBackground(Background);
  Tqo_MrgFile archive("pic\\newinfo.mrg");
  const char* entry = IsSimplifiedChinese(false) ? "ver001s" : "ver001";
  int32_t index = archive.IndexOf(entry);
  TIJL_JpgToBmp jpeg;
  auto picture = std::make_unique<Tqo_PlainPic>();
  if (index < 0 || !jpeg.OpenEntry(index, archive) || !DecodeJpeg(jpeg, *picture)) {
    WriteErrorLog(std::string("the news picture ") + entry + " of pic\\newinfo.mrg cannot be read");
    return;
  }
  Background = std::move(picture);
}

void Tqo_StageCtrl::RestoreStageSurface() {
  if (CurrentStage == kLoginStage || CurrentStage == kNewRoleStage) LoadBackgroundPicture();
}

void Tqo_StageCtrl::EnterLoginStage() {
  LoadBackgroundPicture();  // without it the stage has no background
  CreateGlobalWindow(LoginForm, "LoginForm", true);
  CreateGlobalWindow(DarkCodeForm, "DarkCodeForm", false);
}

void Tqo_StageCtrl::EnterNewRoleStage() {
  CreateGlobalWindow(NewRoleForm, "NewRoleForm", false);
  CreateGlobalWindow(MonthPop, "MonthPop", false);
  CreateGlobalWindow(DatePop, "DatePop", false);
  if (MenuHandler) MenuHandler->SetFocus(NewRoleForm->NameEditor);
}

void Tqo_StageCtrl::EnterGameStage() {
  uint32_t now = GameClockMs();
  GameEntryTime = now;
  AddressReportTime = now + kAddressReportDelayMs + static_cast<uint32_t>(ProgramRandom(kAddressReportSpreadMs));
  GameEntryTime2 = now;
  CreateItemPictureDB();
  NextStage = kQuitStage;
  if (!Commute || !Commute->UseAlternate) CheckServerIni();
  // Only while the game stage runs do worn pieces reach the controller.
  Tqo_Man::PieceChangedHook = [](const Tqo_Man& man, int16_t itemId, int16_t, uint8_t, uint8_t mode) {
    OnLookPieceChanged(man, itemId, mode);
  };
  // An item link in an editor shows its item's name, as the chat log does.
  SetEditorLinkNamer([](std::string_view linkData) {
    const auto lo = static_cast<uint8_t>(linkData.size() > 0 ? linkData[0] : 0);
    const auto hi = static_cast<uint8_t>(linkData.size() > 1 ? linkData[1] : 0);
    return "【" + ItemRecord(static_cast<uint16_t>(lo | hi << 8)).Name() + "】";
  });
  CreateGameWindows();
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->CreateWorld();
  if (GameSet) {
    std::string name = OptionsFileName(Session->OwnId);
    GameSet->Load(platform::DirectoryExists(platform::ResolvePath(DataPath("prlfile"))) ? DataPath("prlfile\\" + name)
                                                                                       : name);
  }
}

void Tqo_StageCtrl::LeaveGameStage() {
  // The game stage's windows (those made on first use too), the scene and
  // its world.
  Tqo_Man::PieceChangedHook = nullptr;
  SetEditorLinkNamer(nullptr);
  Guarded("freeing the game stage", [] {
    StopMusic();
    // The world's objects go first, in the world's own order; the lifetime
    // then frees what remains, the last made first.
    if (SceneCtrl) SceneCtrl->FreeWorld();
    StageLifetime().End();
  });
  FreeGlobal(&MsgSender);
  FreeGlobal(&ItemPictureDB);
}

void Tqo_StageCtrl::CreateItemPictureDB() {
  // A surface object while the game stage runs: the end of the surface or
  // of the game stage frees it.
  uint8_t videoClass = GameSet ? GameSet->VideoClass : 0;
  if (videoClass >= 2) CreateGlobal(SurfaceLifetime(), ItemPictureDB, "ItemPictureDB", 80, 200, true);
  else CreateGlobal(SurfaceLifetime(), ItemPictureDB, "ItemPictureDB", 40, 100, videoClass == 1);
  ItemPictureDB->OpenArchives("pic\\items.mrg");
}

void Tqo_StageCtrl::CloseMainForm() {
  if (Form1) Form1->Close();
}

// --- Tick -------------------------------------------------------------------------

void Tqo_StageCtrl::CountPlayTime() {
  if (!TimeCounting) return;
  uint32_t now = GameClockMs();
  uint32_t difference = now - TimeCounterMark;
  if (difference < kTimeUnitMs) return;
  TimeCounterUnits += difference / kTimeUnitMs;
  TimeCounterMark = now - difference % kTimeUnitMs;
}

void Tqo_StageCtrl::PlayTimeNotice() {
  uint32_t elapsed = GameClockMs() - GameEntryTime;
  uint64_t due = static_cast<uint64_t>(PlayNoticeCount) * kNoticeIntervalMs + kFirstNoticeMs;
  if (elapsed <= due) return;
  ++PlayNoticeCount;
  size_t last = std::size(kPlayTimeNotices) - 1;
  size_t i = std::min(static_cast<size_t>(PlayNoticeCount - 1), last);
  if (NoteLog) NoteLog->AddChatLine(kPlayTimeNotices[i], kPlayNoticeKind, true, -1);
}

void Tqo_StageCtrl::Tick() {
  DrawReady = true;
  CountPlayTime();

  // Everything received since the last tick, in arrival order, before the
  // send queues are flushed, so that requests of the handlers leave now.
  uint8_t opcode = 0;
  std::string payload;
  while (Commute && Commute->TakeReceived(opcode, payload)) DispatchMessage(opcode, payload);

  uint32_t now = GameClockMs();
  if (Commute) {
    Commute->FlushSendQueues(now);
    Commute->FlushPending();
  }
  if (MenuHandler) MenuHandler->ProcessDeferred();

  switch (CurrentStage) {
    case kLoginStage:
      if (Connecting && now - ConnectStartTime > kConnectTimeoutMs) CloseOnTimeout();
      break;
    case kGameStage:
      PlayTimeNotice();
      if (!AddressReported && AddressReportTime < now) {
        AddressReported = true;
        if (MsgSender) MsgSender->SendServerAddress();
      }
      Session->FlushPendingWalk();
      if (SoundForm) SoundForm->UpdateMusic();
      if (SceneCtrl) SceneCtrl->Update();
      if (Form3) Form3->Tick();
      break;
    case kQuitStage:
      LeaveStage();
      break;
    default:
      break;
  }
}

// --- Frame -------------------------------------------------------------------------

void Tqo_StageCtrl::Draw() {
  if (MenuHandler) {
    try {
      MenuHandler->DispatchHoverChange();
    } catch (...) {
      // A widget's hover reaction never stops the frame.
    }
  }
  if (WorkPicture && WorkPicture->Width() == platform::kScreenWidth && WorkPicture->Height() >= platform::kScreenHeight)
    FillBuffer16(WorkPicture->Pixels(), 0, platform::kScreenHeight);
  if (MenuHandler) MenuHandler->BeginHoverPass();
  if (!platform::HostReady()) return;
  platform::Host& host = platform::host();

  switch (CurrentStage) {
    case kNewsStage:
    case kLoginStage:
    case kNewRoleStage:
      if (Background && !Background->Empty()) {
        Tqo_PlainPic screen;
        screen.Attach(host.BackBuffer());
        screen.Draw(0, 0, kColourKeyed, *Background);
      }
      break;
    case kGameStage: {
      if (!SceneCtrl) break;
      SceneCtrl->Draw();
      if (WorkPicture && LightMap && WorkPicture->Width() == platform::kScreenWidth &&
          LightMap->Width() == platform::kScreenWidth) {
        platform::Surface16 back = host.BackBuffer();
        auto blend = host.Rgb555() ? BlendLightRows555 : BlendLightRows565;
        blend(WorkPicture->Pixels(), back.pixels, back.pitch, LightMap->Pixels(), static_cast<uint16_t>(SceneCtrl->LightTint),
              platform::kScreenHeight);
      }
      SceneCtrl->DrawMiniGameOverlay();
      SceneCtrl->DrawOverlays();
      break;
    }
    default:
      break;
  }
}
