#include "windows/SharedListWindows.h"

#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"

TDru_StopListen* Dru_StopListen = nullptr;
TDru_ChannelHotKey* Dru_ChannelHotKey = nullptr;

void TDru_StopListen::Open(int32_t kind) {
  Kind = kind;
  if (MenuHandler) MenuHandler->SetWindowVisible(this, true);
  else SetVisible(true);
}

void OpenStopListen(int32_t kind) {
  if (!Dru_StopListen) CreateGlobalWindow(Dru_StopListen, "Dru_StopListen", false);
  Dru_StopListen->Open(kind);
}

void OpenChannelHotKey() {
  if (!Dru_ChannelHotKey) CreateGlobalWindow(Dru_ChannelHotKey, "Dru_ChannelHotKey", false);
  if (MenuHandler) MenuHandler->SetWindowVisible(Dru_ChannelHotKey, true);
}

