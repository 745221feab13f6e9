// The session: connecting, logging in, the socket events, the server
// transfer's part in them, quitting, and the small requests of the login
// and new-character stages.
#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/SecureText.h"
#include "core/SmallHelpers.h"
#include "core/TextUtils.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "shell/CommandLine.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"
#include "text/DGL_DirtyWord.h"
#include "text/GameCodeTables.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/rewards/TRov_HappyPoke.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"

namespace {

// What the kept credentials hold once they are forgotten.
constexpr const char* kAccountFiller = "NOACCOUNTS";
constexpr const char* kPasswordFiller = "NOPASSWORD";
constexpr const char* kNewPasswordFiller = "NONEWPASSW";

constexpr const char* kServerBrokenText = "server connected broken. type: 12";
constexpr const char* kConnectionLostText = "网路传输中断，游戏即将结束";
constexpr const char* kTransferErrorText = "网路传输错误，游戏即将结束";
constexpr const char* kStageCtrlSessionReferrerQuestion = "请输入给你正式版游戏光碟的玩家ID";
constexpr const char* kReferrerPrefixes[] = {"QV", "GN", "HK", "TD", "JF", "SH", "SC"};

}  // namespace

// --- Connect and log in ------------------------------------------------------------

void Tqo_StageCtrl::ConnectAndLogin(const std::string& account, const std::string& password) {
  if (!Commute) return;
  Commute->Connect(Session->ServerHost, Session->ServerPort);
  ReplaceSecret(Session->Account, account);
  ReplaceSecret(Password, password);
  Commute->SetOnConnect([this] { OnConnected(); });
  Commute->SetOnDisconnect([this] { OnDisconnected(); });
  Commute->SetOnError([this](int kind, int code) { OnSocketError(kind, code); });
  Connecting = true;
  ConnectStartTime = GameClockMs();
}

void Tqo_StageCtrl::Relogin(const std::string& account, const std::string& password) {
  ReplaceSecret(Session->Account, account);
  ReplaceSecret(Password, password);
  if (MsgSender) MsgSender->SendLogin(Session->Account, Password, LauncherValues.account);
  Connecting = true;
  ConnectStartTime = GameClockMs();
}

void Tqo_StageCtrl::OnConnected() {
  if (!Commute) return;
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
  Connecting = false;
  Commute->Connected = true;
  if (MsgSender) MsgSender->SendLogin(Session->Account, Password, LauncherValues.account);
}

// --- Socket events --------------------------------------------------------------------

bool Tqo_StageCtrl::TryAutomaticQuit() {
  // With the automatic re-login option on and an automatic activity stored
  // for it, the client closes at once so that the launcher can start it
  // again; once only.
  if (!GameSet || !GameSet->AutoReloginOn() || Quitting || !SaveResumeState()) return false;
  Quitting = true;
  QuitGame();
  return true;
}

void Tqo_StageCtrl::OnDisconnected() {
  if (!Commute) return;
  if (ClosingGame) {
    // The client closes the connection itself on its way out.
    Commute->Connected = false;
    return;
  }
  int32_t ticket = Form1 ? Form1->TransferKey : TForm1::kNoTransferPending;
  if (ticket != 0 && ticket != TForm1::kNoTransferPending && !Commute->AlternateAnswered) {
    // A server transfer: the main loop connects to the new server.
    Commute->SwitchToAlternate = true;
    return;
  }
  if (ServerEnded) {
    // In the game the disconnect-reason message has told the player already.
    if (CurrentStage != kGameStage && !TryAutomaticQuit()) ShowQuitMessage(kConnectionLostText);
  } else {
    if (Rov_HappyPoke) Rov_HappyPoke->Close();
    if (!TryAutomaticQuit()) ShowQuitMessage(kServerBrokenText);
  }
  Commute->Connected = false;
}

void Tqo_StageCtrl::OnSocketError(int errorKind, int /*errorCode*/) {
  if (errorKind == eeSend || errorKind == eeReceive) ++SocketErrorCount;
  if (SocketErrorCount > kSocketErrorLimit) {
    // The message is shown once: further errors of the failing connection
    // would only show it again and again.
    if (ErrorMessageShown) return;
    ErrorMessageShown = true;
    if (!TryAutomaticQuit()) ShowQuitMessage(kTransferErrorText);
    return;
  }
  // A failed connect is left to the time-out of the login stage.
  if (errorKind == eeDisconnect && !TryAutomaticQuit()) ShowQuitMessage(kConnectionLostText);
}

void Tqo_StageCtrl::ShowQuitMessage(const std::string& text) {
  if (MessageForm) {
    MessageForm->ShowMessageThen(text, [this] { QuitGame(); });
  } else {
    WriteErrorLog("the game ends: " + text);
    QuitGame();
  }
}

// --- Quitting --------------------------------------------------------------------------

void Tqo_StageCtrl::WipeCredentials() {
  ReplaceSecret(Session->Account, kAccountFiller);
  ReplaceSecret(Password, kPasswordFiller);
  ReplaceSecret(NewPassword, kNewPasswordFiller);
  // The second password is never needed after the session either.
  WipeText(NewSecondPassword);
}

void Tqo_StageCtrl::CloseGame() {
  ClosingGame = true;
  WipeCredentials();
  if (Commute && Commute->Connected) Commute->Disconnect();
  CloseMainForm();
}

void Tqo_StageCtrl::CloseOnTimeout() {
  Connecting = false;
  CloseGame();
}

void Tqo_StageCtrl::QuitGame() {
  ClosingGame = true;
  if (Commute && Commute->Connected) Commute->Disconnect();
  Session->ReloginRecord.ForgetCredentials();
  WipeCredentials();
  CloseMainForm();
}

void Tqo_StageCtrl::RequestQuit() {
  if (MsgSender) MsgSender->SendQuit();
}

void Tqo_StageCtrl::KeepNewPassword(const std::string& password) { ReplaceSecret(NewPassword, password); }

void Tqo_StageCtrl::KeepSecondPassword(const std::string& password) { ReplaceSecret(NewSecondPassword, password); }

// --- Character requests ---------------------------------------------------------------

void Tqo_StageCtrl::SendNameCheck(const std::string& name) {
  uint32_t n = RoleCount;
  if (n == 0) RoleName1 = name;
  else if (n == 1) RoleName2 = name;
  PendingSlot = n + 1;
  if (MsgSender) MsgSender->SendNameCheck(static_cast<int32_t>(n + 1), name);
}

void Tqo_StageCtrl::SendEnterGame(int32_t slot, const std::string& data) {
  PendingSlot = static_cast<uint32_t>(slot);
  if (!MsgSender) return;
  MsgSender->SendClientCheck();
  MsgSender->SendEnterGame(slot, data);
}

void Tqo_StageCtrl::OnReferrerEntered(bool ok, const std::string& text) {
  ReferrerDone = false;
  int32_t id = 0;
  if (!ok) {
    if (TryStrToInt(Session->Account, id)) {
      if (MsgSender) MsgSender->SendReferrer(id, ReferrerValue);
    } else {
      WriteErrorLog("the referrer question was cancelled and the account is not a number: nothing sent");
    }
    return;
  }
  std::string number = text;
  const std::string head = UpperCaseAscii(number.substr(0, 2));
  for (const char* prefix : kReferrerPrefixes) {
    if (head == prefix) {
      number.erase(0, 2);
      break;
    }
  }
  if (TryStrToInt(number, id) && id > 0) {
    if (MsgSender) MsgSender->SendReferrer(id, ReferrerValue);
    return;
  }
  if (!TextInputForm) return;
  TextInputForm->AskText(
      kStageCtrlSessionReferrerQuestion, [this](bool again, const std::string& answer) { OnReferrerEntered(again, answer); }, this);
}
