#include "shell/TransferReconnect.h"

#include "media/DataFolders.h"
#include "net/Tqo_Commute.h"
#include "platform/IniFile.h"
#include "platform/TcpSocket.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"

namespace {
constexpr const char* kDefaultTransferPassword = "519628";
}  // namespace

std::string TransferLoginPassword() {
  platform::IniFile ini(ProgramPath("GameSetting.ini"));
  std::string password = ini.ReadString("Transfer", "Password", kDefaultTransferPassword);
  return password.empty() ? kDefaultTransferPassword : password;
}

void TransferReconnectTick() {
  if (!Commute || !Form1) return;
  if (Commute->UseAlternate && !Form1->ReconnectDone && !Commute->AlternateSocket->Active()) {
    Commute->ResetSession();
    if (MsgSender) MsgSender->ClearForReconnect();
    if (Session) StageCtrl->ConnectAndLogin(std::to_string(Session->OwnId), TransferLoginPassword());
    Form1->ReconnectDone = 1;
  }
  if (Commute->SwitchToAlternate) {
    Commute->UseAlternate = true;
    Commute->SwitchToAlternate = false;
  }
}
