// The main form's input events, window messages and activation.
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "platform/Host.h"
#include "shell/DisplaySetup.h"
#include "shell/TApplication.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"
#include "text/SystemLocale.h"

void TForm1::WndProc(const platform::InputEvent& e) {
  using platform::EventType;
  switch (e.type) {
    case EventType::KeyDown: {
      // Tab is no dialog key here: nothing moves the focus between
      // controls, and it reaches the game like any other key.
      uint16_t key = e.key;
      FormKeyDown(key, e.shift);
      break;
    }
    case EventType::KeyUp: {
      uint16_t key = e.key;
      FormKeyUp(key, e.shift);
      break;
    }
    case EventType::Char:
      if (e.shift & platform::ssAlt) WMSysChar();
      else WMChar(e.text);
      break;
    case EventType::MouseDown:
      DXDraw1MouseDown(e.button, e.shift, e.x, e.y);
      break;
    case EventType::MouseUp:
      DXDraw1MouseUp(e.button, e.shift, e.x, e.y);
      break;
    case EventType::MouseMove:
      DXDraw1MouseMove(e.shift, e.x, e.y);
      break;
    case EventType::DblClick:
      DXDraw1DblClick();
      break;
    case EventType::InputLanguageChanged:
      WMInputLangChange(0);
      break;
    case EventType::DisplayChanged:
      WMDisplayChange(e.bitsPerPixel);
      break;
    default:
      break;
  }
}

void TForm1::FormKeyDown(uint16_t& key, uint8_t shift) {
  if (StageCtrl && StageCtrl->KeyDownEvent) StageCtrl->KeyDownEvent(key, shift);
}

void TForm1::FormKeyUp(uint16_t& key, uint8_t shift) {
  if (StageCtrl && StageCtrl->KeyUpEvent) StageCtrl->KeyUpEvent(key, shift);
}

void TForm1::DXDraw1MouseDown(uint8_t button, uint8_t shift, int x, int y) {
  if (StageCtrl && StageCtrl->MouseDownEvent) StageCtrl->MouseDownEvent(button, shift, x, y);
}

void TForm1::DXDraw1MouseUp(uint8_t button, uint8_t shift, int x, int y) {
  if (StageCtrl && StageCtrl->MouseUpEvent) StageCtrl->MouseUpEvent(button, shift, x, y);
}

void TForm1::DXDraw1MouseMove(uint8_t shift, int x, int y) {
  if (StageCtrl && StageCtrl->MouseMoveEvent) StageCtrl->MouseMoveEvent(shift, x, y);
}

void TForm1::DXDraw1DblClick() {
  if (StageCtrl && StageCtrl->DblClickEvent) StageCtrl->DblClickEvent();
}

void TForm1::WMChar(const std::string& character) {
  if (StageCtrl && StageCtrl->CharEvent) StageCtrl->CharEvent(character);
}

void TForm1::WMDisplayChange(int bitsPerPixel) {
  uint8_t stage = StageCtrl ? StageCtrl->CurrentStage : static_cast<uint8_t>(Tqo_StageCtrl::kNewsStage);
  if (!DisplayChangeNeedsQuestion(bitsPerPixel, (DXDraw1.Options & doFullScreen) != 0, stage, WatchDisplayChanges))
    return;
  platform::Host& host = platform::host();
  platform::MsgResult answer = host.MessageBox(LocalizeText(kDisplayChangeQuestion),
                                               LocalizeText(kDisplayChangeCaption), platform::MsgButtons::YesNo);
  if (answer == platform::MsgResult::Yes) {
    platform::DisplayMode mode = host.DesktopMode();
    mode.width = SavedDisplayMode.width;
    mode.height = SavedDisplayMode.height;
    mode.bitsPerPixel = 16;
    host.ChangeDesktopMode(mode);
    return;
  }
  // The program ends at once: shut-down writes "Other.dat" and gives the
  // desktop its mode back, nothing else.
  StartupStopped = 1;
  if (Application) Application->Terminate();
}

void TForm1::OnAppActivate() {
  AppActive = 1;
  if (!DXDraw1.Initialized() && !AgreementShowing) DXDraw1.Initialize();
  if (VH_Fight) VH_Fight->reanchorCounter = 1;
}

void TForm1::OnAppDeactivate() {
  AppActive = 0;
  DXDraw1.Finalize();
}

void TForm1::OnAppException(const std::exception* e) {
  WriteErrorLog(std::string("an event handler failed: ") + (e ? e->what() : "unknown error"));
}
