// The handlers of the session's own messages, methods of the stage
// controller because they change the session state: the login result, the
// password results, the server's reasons for ending the session, the name
// check, the character deletion, the entry into the world, the referrer
// question, the play-time counter, the two small opcodes 3 and 255 and the
// scene-ready message (which also answers a server transfer); and their
// registration in the dispatcher's table, with the data-file checksum
// request.
//
// Every handler reads what it needs before it changes anything; the
// handlers of several fields first decode their payload into a plain record
// (a Decode routine, which raises TProtocolError through TPayloadReader for
// a field the payload does not hold), then apply the record: a cut message
// stops in the decoding and changes nothing.
#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "handlers/world/ChecksumReport.h"
#include "net/RequestChecks.h"
#include "net/TPayloadReader.h"
#include "net/TPing.h"
#include "net/Tqo_Commute.h"
#include "net/WireTables.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "shell/MessageTable.h"
#include "shell/Tqo_DarkCodeForm.h"
#include "shell/Tqo_LoginForm.h"
#include "shell/Tqo_NewRoleForm.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/rewards/TRov_HappyPoke.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/controlbar/Tqo_MonthCardForm3.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr size_t kSeedSize = 4;
constexpr size_t kSessionByteCount = 7;
constexpr uint8_t kLoginWaitAnswerLength = 3;
constexpr uint8_t kChecksumFirstMode = 2;
constexpr uint8_t kChecksumSecondMode = 1;
constexpr uint32_t kOwnRoleSlot = 1;
constexpr uint8_t kNewBaseValues = 3;
constexpr uint8_t kStartCounting = 1;
constexpr uint8_t kReportCount = 2;
constexpr const char* kStageCtrlSessionMessagesReferrerQuestion = "请输入给你正式版游戏光碟的玩家ID";

// What follows the OK of a refused login.
enum class AfterRefusal { BackToLogin, Quit, QuitAndDisconnect, RetryRegistration };

struct TLoginRefusal {
  uint8_t code;
  const char* text;
  AfterRefusal after;
};

constexpr TLoginRefusal kLoginRefusals[] = {
    {1, "账号登录错误", AfterRefusal::BackToLogin},
    {2, "用户名不存在", AfterRefusal::BackToLogin},
    {3, "账号或密码太简单,请重新输入", AfterRefusal::BackToLogin},
    {8, "密码错误", AfterRefusal::BackToLogin},
    {11, "帐号密码错误", AfterRefusal::Quit},
    {15, "帐号已有人使用", AfterRefusal::BackToLogin},
    {16, "账号封停,不能登录", AfterRefusal::BackToLogin},
    {17, "同一ip登陆帐号数超过阀值", AfterRefusal::BackToLogin},
    {20, "客户端版本与服务器版本不匹配！", AfterRefusal::Quit},
    {25, "连接不到服务器", AfterRefusal::Quit},
    {30, "连接不到服务器", AfterRefusal::BackToLogin},
    {51, "您所提供的认证资讯不规范", AfterRefusal::RetryRegistration},
    {52, "很抱歉，您属于未成年人，无法继续游戏，游戏即将结束。请您好好学习，天天向上。",
     AfterRefusal::QuitAndDisconnect},
    {53, "账号信息错误", AfterRefusal::QuitAndDisconnect},
    {54, "您已有身份证信息", AfterRefusal::QuitAndDisconnect},
    {55, "您所提供的认证资讯不规范", AfterRefusal::RetryRegistration},
    {56, "身份证信息已被注册", AfterRefusal::RetryRegistration},
};
constexpr uint8_t kOpenRegistration = 7;
constexpr uint8_t kRegistrationAccepted = 50;

// The reasons for which the server ends the own session, shown before the
// game quits.
struct TEndReason {
  uint8_t code;
  const char* text;
};
constexpr TEndReason kEndReasons[] = {
    {2, "游戏版本不对，请更新最新游戏"},
    {4, "密码错误，游戏即将结束"},
    {10, "帐号已有人使用，游戏即将结束"},
    {214, "在安全区停留过久,请重新进入"},
    {215, "离开竞技场"},
};
constexpr uint8_t kAccountLocked = 5;

// Password results with their message (quit after OK) for codes 3..5.
constexpr const char* kPasswordQuitTexts[] = {
    "设定暗码失败，游戏即将结束",
    "设定暗密码与原先暗密码相同,请重新设定",
    "设定密码与原先密码相同,请重新设定",
};

void StageCtrlSessionMessagesShowMessage(const std::string& text, std::function<void()> onClose = nullptr) {
  if (MessageForm) MessageForm->ShowMessageThen(text, std::move(onClose));
}

void CloseRegistrationWindow() {
  if (MonthCardForm3) MonthCardForm3->Close();
}

// Hides the login window and gives the password-setting window's first
// editor the focus (which shows that window).
void AskForPasswords() {
  if (!MenuHandler) return;
  if (LoginForm) MenuHandler->SetWindowVisible(LoginForm, false);
  if (DarkCodeForm) MenuHandler->SetFocus(DarkCodeForm->FirstEditor());
}

// --- Decoded payloads -------------------------------------------------------------

// Message 1: refused with a code, accepted while the server still asks for
// an answer (3 bytes), or accepted with the session's values.
struct TLoginResult {
  bool accepted = false;
  uint8_t refusalCode = 0;
  bool waiting = false;
  std::array<uint8_t, kSeedSize> seed{};
  std::string role;  // a marker word or the character's name
  std::string loginText;
  std::array<uint8_t, kSessionByteCount> values{};
  int32_t ownId = 0;
  bool hasClass = false;  // the attribute-point class is optional
  uint8_t attributeClass = 0;
};

// The first N bytes (the readers hand over exactly N; never more is copied).
template <size_t N>
std::array<uint8_t, N> ToByteArray(const std::string& bytes) {
  std::array<uint8_t, N> out{};
  for (size_t i = 0; i < N && i < bytes.size(); ++i) out[i] = static_cast<uint8_t>(bytes[i]);
  return out;
}

TLoginResult DecodeLoginResult(const std::string& payload) {
  TPayloadReader p(payload);
  TLoginResult r;
  r.accepted = p.Byte(0) != 0;
  if (!r.accepted) {
    r.refusalCode = p.Byte(1);
    return r;
  }
  if (p.Size() == kLoginWaitAnswerLength) {
    r.waiting = true;
    return r;
  }
  r.seed = ToByteArray<kSeedSize>(p.Bytes(1, kSeedSize));
  size_t roleLength = p.Byte(5);
  r.role = p.Bytes(6, roleLength);
  size_t textLength = p.Byte(6 + roleLength);
  r.loginText = p.Bytes(7 + roleLength, textLength);
  r.values = ToByteArray<kSessionByteCount>(p.Bytes(7 + roleLength + textLength, kSessionByteCount));
  r.ownId = p.Int32(14 + roleLength + textLength);
  if (r.ownId < 0) throw TProtocolError("negative own character id");
  size_t classAt = 19 + roleLength + textLength;
  r.hasClass = p.Has(classAt, 1);
  r.attributeClass = r.hasClass ? p.Byte(classAt) : 0;
  return r;
}

// Message 5: whose session ended, why, and for a locked account how long
// the lock lasts (present only in that case).
struct TDisconnectReason {
  int32_t id = 0;
  uint8_t code = 0;
  std::optional<uint16_t> lockMinutes;
};

TDisconnectReason DecodeDisconnectReason(const std::string& payload) {
  TPayloadReader p(payload);
  TDisconnectReason r;
  r.id = p.Int32(0);
  r.code = p.Byte(4);
  if (p.Has(5, 2)) r.lockMinutes = p.Word(5);
  return r;
}

// Message 30: the game clock, the own character's identity block and the
// rest of its data.
struct TWorldEntry {
  int32_t clock = 0;
  std::string identity;
  std::string roleData;
};

TWorldEntry DecodeWorldEntry(const std::string& payload) {
  TPayloadReader p(payload);
  TWorldEntry r;
  r.clock = p.Int32(0);
  const std::string data = p.Rest(4);
  TPayloadReader d(data);
  size_t blockAt = 47 + 5 * static_cast<size_t>(d.Word(0));
  r.identity = d.Bytes(blockAt, Tqo_Man::kEnterRecordBytes);
  r.roleData = data.substr(0, blockAt) + data.substr(blockAt + Tqo_Man::kEnterRecordBytes);
  return r;
}

// Message 148: the referrer value, and whether to ask for the referrer.
struct TReferrerPrompt {
  int32_t value = 0;
  bool ask = false;
};

TReferrerPrompt DecodeReferrerPrompt(const std::string& payload) {
  TPayloadReader p(payload);
  return {p.Int32(0), p.Byte(4) != 0};
}

// Message 137: start counting from a number of units (sub-code 1), or
// report the count (2); other sub-codes do nothing.
struct TPlayTimeCount {
  uint8_t sub = 0;
  uint32_t units = 0;  // sub-code 1 only
};

TPlayTimeCount DecodePlayTimeCount(const std::string& payload) {
  TPayloadReader p(payload);
  TPlayTimeCount r;
  r.sub = p.Byte(0);
  if (r.sub == kStartCounting) r.units = static_cast<uint32_t>(p.Int32(1));
  return r;
}

}  // namespace

// --- Registration -------------------------------------------------------------------

void RegisterSessionMessages(TMessageTable& table) {
  using S = Tqo_StageCtrl;
  constexpr TMessageScope kSession = TMessageScope::Session;
  table.Add(1, kSession, &S::OnLoginResult, "OnLoginResult");
  table.Add(3, kSession, &S::OnIgnoredMessage, "OnIgnoredMessage");
  table.Add(5, kSession, &S::OnDisconnectReason, "OnDisconnectReason");
  table.Add(22, kSession, &S::OnPasswordResult, "OnPasswordResult");
  table.Add(30, kSession, &S::OnEnterWorld, "OnEnterWorld");
  table.Add(37, kSession, &S::OnRoleNameResult, "OnRoleNameResult");
  // The scene change belongs to the game stage.
  table.Add(49, TMessageScope::World, &S::OnSceneReady, "OnSceneReady");
  table.Add(54, kSession, &S::OnDeleteRoleResult, "OnDeleteRoleResult");
  // Also new base values while a character is being created.
  table.Add(90, kSession, &S::OnOrgRecallVote, "OnOrgRecallVote");
  table.Add(137, kSession, &S::OnPlayTimeCount, "OnPlayTimeCount");
  table.Add(142, kSession, OnChecksumRequest, "OnChecksumRequest");
  table.Add(148, kSession, &S::OnReferrerPrompt, "OnReferrerPrompt");
  table.Add(255, kSession, &S::OnShowPayloadLength, "OnShowPayloadLength");
}

// --- Login result (1) -------------------------------------------------------------

void Tqo_StageCtrl::StoreAttributeClass(bool hasClass, uint8_t value, bool newAccount) {
  if (!ProgramSettings) return;
  TProgramSettings& s = *ProgramSettings;
  s.SpecialServer = hasClass && (value < 2 || value > 4) ? 1 : 0;
  if (!hasClass) return;
  uint8_t* flags[] = {&s.EditionFlag, &s.EditionFlag2, &s.EditionFlag3, &s.EditionFlag4};
  if (newAccount) {
    *flags[value >= 2 && value <= 4 ? value - 1 : 0] = 1;
  } else if (value >= 1 && value <= 4) {
    *flags[value - 1] = 1;
  }
}

void Tqo_StageCtrl::LoginRefused(uint8_t code) {
  if (code == kOpenRegistration) {
    ShowRealNameRegistration();
    return;
  }
  if (code == kRegistrationAccepted) {
    Connecting = true;
    CloseRegistrationWindow();
    return;
  }
  for (const TLoginRefusal& r : kLoginRefusals) {
    if (r.code != code) continue;
    switch (r.after) {
      case AfterRefusal::BackToLogin:
        StageCtrlSessionMessagesShowMessage(r.text, [] {
          if (LoginForm) LoginForm->OnMessageClosed();
        });
        break;
      case AfterRefusal::QuitAndDisconnect:
        ServerEnded = true;
        if (Commute) Commute->Disconnect();
        ShowQuitMessage(r.text);
        break;
      case AfterRefusal::Quit:
        ServerEnded = true;
        ShowQuitMessage(r.text);
        break;
      case AfterRefusal::RetryRegistration:
        StageCtrlSessionMessagesShowMessage(r.text, [] {
          if (MonthCardForm3) MonthCardForm3->Reset();
        });
        break;
    }
    return;
  }
}

void Tqo_StageCtrl::OnLoginResult(const std::string& payload) {
  // Any answer ends the login's wait cursor, even one that cannot be read.
  if (Cursor) Cursor->SetKind(0);
  const TLoginResult r = DecodeLoginResult(payload);
  if (!r.accepted) {
    Connecting = false;
    if (LoginForm) LoginForm->LastLoginResult = r.refusalCode;
    LoginRefused(r.refusalCode);
    return;
  }
  if (r.waiting) return;

  CloseRegistrationWindow();
  DeriveSessionValues(r.seed.data());
  Connecting = false;
  if (Ping) {
    Ping->Enabled = true;
    Ping->Reset();
  }

  if (r.role == kLoginMarkerFirstPassword || r.role == kLoginMarkerNoCharacter) {
    BaseAttributes = r.values;
    Session->OwnId = r.ownId;
    StoreAttributeClass(r.hasClass, r.attributeClass, true);
    if (r.role == kLoginMarkerNoCharacter) {
      LeaveStage();
      return;
    }
    FirstPasswordPending = true;
    AskForPasswords();
    return;
  }
  if (r.role == kLoginMarkerSetPassword) {
    LoginText = r.loginText;
    SessionBytes = r.values;
    Session->OwnId = r.ownId;
    StoreAttributeClass(r.hasClass, r.attributeClass, false);
    PasswordBeforeEntry = true;
    AskForPasswords();
    return;
  }
  // The role text is the character's name: report the data files, then ask
  // to enter the game with it; message 30 changes the stage.
  ReportDataChecksums(kChecksumFirstMode);
  ReportDataChecksums(kChecksumSecondMode);
  SendEnterGame(kOwnRoleSlot, "");
  NextStage = kGameStage;
  EnteringGame = true;
  RoleName1 = r.role;
  RoleCount = 1;
  LoginText = r.loginText;
  SessionBytes = r.values;
  Session->OwnId = r.ownId;
  StoreAttributeClass(r.hasClass, r.attributeClass, false);
}

// --- Small session messages ------------------------------------------------------------

void Tqo_StageCtrl::OnIgnoredMessage(const std::string& /*payload*/) {}

void Tqo_StageCtrl::OnShowPayloadLength(const std::string& payload) { StageCtrlSessionMessagesShowMessage(std::to_string(payload.size())); }

// --- Disconnect reason (5) ----------------------------------------------------------------

void Tqo_StageCtrl::OnDisconnectReason(const std::string& payload) {
  const TDisconnectReason r = DecodeDisconnectReason(payload);
  if (r.id == 0) return;
  if (r.id != Session->OwnId) {
    // Another character has left the game.
    if (qo_Mans) qo_Mans->RemoveMan(r.id);
    if (PlayerManager) PlayerManager->RemovePlayer(r.id);
    return;
  }
  std::string text;
  if (r.code == kAccountLocked) {
    if (!r.lockMinutes) throw TProtocolError("account lock without its minutes");
    text = std::string("帐号被锁，请等待约") + std::to_string(*r.lockMinutes) + "分钟再执行游戏";
  } else {
    for (const TEndReason& reason : kEndReasons)
      if (reason.code == r.code) text = reason.text;
  }
  // The flag goes first, so the disconnect event knows the server has said
  // why.
  ServerEnded = true;
  if (Commute) Commute->Disconnect();
  if (Rov_HappyPoke) Rov_HappyPoke->Close();
  if (text.empty()) {
    if (GameSet && GameSet->AutoReloginOn() && !AutoReloginTried && SaveResumeState()) {
      AutoReloginTried = true;
      QuitGame();
      return;
    }
    text = "server connected broken. type: " + std::to_string(r.code);
  }
  ShowQuitMessage(text);
}

// --- Password result (22) ---------------------------------------------------------------------

void Tqo_StageCtrl::OnPasswordResult(const std::string& payload) {
  uint8_t code = TPayloadReader(payload).Byte(0);
  switch (code) {
    case 0:
      if (FirstPasswordPending || PasswordBeforeEntry) ShowQuitMessage("第一次设定密码失败，游戏即将结束");
      else Notice("更改密码失败");
      break;
    case 1:
      if (FirstPasswordPending) {
        LeaveStage();
      } else if (PasswordBeforeEntry) {
        SendEnterGame(kOwnRoleSlot, "");
        NextStage = kGameStage;
        EnteringGame = true;
      } else {
        Notice("更改密码成功");
      }
      break;
    case 2:
      if (MsgSender) MsgSender->SendChangePassword(Session->Account, Password, NewPassword);
      break;
    case 3:
    case 4:
    case 5:
      ShowQuitMessage(kPasswordQuitTexts[code - 3]);
      break;
    default:
      break;
  }
}

// --- Name check (37) and character deletion (54) -----------------------------------------

void Tqo_StageCtrl::OnRoleNameResult(const std::string& payload) {
  uint8_t taken = TPayloadReader(payload).Byte(0);
  if (MenuHandler) MenuHandler->SetModal(false, nullptr);
  if (taken) {
    StageCtrlSessionMessagesShowMessage("此名字已有人使用");
    if (NewRoleForm) NewRoleForm->Submitted = false;
    return;
  }
  std::string creation = PendingSlot == 2 ? RoleName2 : RoleName1;
  if (NewRoleForm) NewRoleForm->BuildCreatePayload(creation);
  SendEnterGame(static_cast<int32_t>(PendingSlot), creation);
}

// --- New base values (90, first byte 3) ------------------------------------------------------

void Tqo_StageCtrl::OnOrgRecallVote(const std::string& payload) {
  // First byte 1 or 2: the own character cast or withdrew a recall vote;
  // 3, while a character is being created: seven new base attribute values.
  TPayloadReader p(payload);
  const uint8_t sub = p.Byte(0);
  if ((sub == 1 || sub == 2) && Role && NoteLog) {
    NoteLog->AddSystemMessage(Role->Name() + (sub == 1 ? "投下罢免票" : "撤销罢免"), 0);
    return;
  }
  if (!NewRoleForm || sub != kNewBaseValues) return;
  const std::string values = p.Bytes(1, BaseAttributes.size());
  std::copy(values.begin(), values.end(), BaseAttributes.begin());
  NewRoleForm->ResetAttributes();
}

void Tqo_StageCtrl::OnDeleteRoleResult(const std::string& payload) {
  switch (TPayloadReader(payload).Byte(0)) {
    case 1:
      StageCtrlSessionMessagesShowMessage("删除角色成功，游戏即将结束", [] {
        if (CommandForm) CommandForm->QuitAfterRoleDeleted();
        else if (StageCtrl) StageCtrl->QuitGame();
      });
      break;
    case 2:
      Notice("删除角色失败");
      break;
    default:
      break;
  }
}

// --- World entry (30) -----------------------------------------------------------------------

void Tqo_StageCtrl::OnEnterWorld(const std::string& payload) {
  // The whole message is decoded first: a short one leaves the stage as it
  // is rather than entering a game without the own character.
  const TWorldEntry entry = DecodeWorldEntry(payload);

  LeaveStage();
  if (!SceneCtrl) return;
  SceneCtrl->SetGameClock(entry.clock);
  Tqo_Man* own = OwnMan();
  if (own) own->ReadEnterRecord(entry.identity);
  if (Role) {
    // A role block the role cannot read is logged; the world is entered
    // with what was read before it.
    try {
      Role->LoadFullRoleData(entry.roleData);
    } catch (const TProtocolError& e) {
      WriteErrorLog(std::string("world entry: own role data dropped: ") + e.what());
    }
  }
  SceneCtrl->ChangeScene(own ? own->MapNo : 0);
  if (MenuHandler) MenuHandler->HoverObject = nullptr;
}

// --- Referrer question (148) and play-time counter (137) ----------------------------------

void Tqo_StageCtrl::OnReferrerPrompt(const std::string& payload) {
  const TReferrerPrompt prompt = DecodeReferrerPrompt(payload);
  ReferrerValue = prompt.value;
  if (!prompt.ask) {
    ReferrerDone = true;
    return;
  }
  if (TextInputForm)
    TextInputForm->AskText(
        kStageCtrlSessionMessagesReferrerQuestion, [this](bool ok, const std::string& text) { OnReferrerEntered(ok, text); }, this);
}

void Tqo_StageCtrl::OnPlayTimeCount(const std::string& payload) {
  const TPlayTimeCount count = DecodePlayTimeCount(payload);
  switch (count.sub) {
    case kStartCounting:
      TimeCounterUnits = count.units;
      TimeCounterMark = static_cast<uint32_t>(GameTickMs());
      TimeCounting = true;
      break;
    case kReportCount:
      if (MsgSender) MsgSender->SendEchoValue(static_cast<int32_t>(TimeCounterUnits));
      break;
    default:
      break;
  }
}

// --- Scene ready (49) ----------------------------------------------------------------------

void Tqo_StageCtrl::OnSceneReady() {
  if (Commute && Commute->UseAlternate) {
    // The transfer server has answered.
    Commute->AlternateAnswered = true;
    TransferPending = false;
  }
  // The map change is complete (also run by the scene tick when the server
  // has not said so within its wait).
  if (!SceneCtrl || !SceneCtrl->SceneChanging) return;
  SceneCtrl->EndSceneChange();
  if (MsgSender) MsgSender->SendSceneState(1);
  if (Session->GroupRebuildDue && GroupManager) GroupManager->Rebuild();
  Session->GroupRebuildDue = false;
  if (Role) {
    constexpr uint32_t kPeaceBattleValueCap = 750;
    Role->SceneWaitValue = 0;
    // Outside a commanded battle the battle value is capped; in one it
    // starts again from nothing.
    if (Role->BattleFlag == 0) Role->BattleValue = std::min(Role->BattleValue, kPeaceBattleValueCap);
    else if (Role->BattleFlag == 1) Role->BattleValue = 0;
    // The map's equipment rules; the sect kit is asked for or handed back.
    Role->CheckSectEquipment();
  }
  if (MsgSender) {
    MsgSender->ResetWalkTarget();
    MsgSender->SendReady();
  }
  // A member of a walking group tells the server where it stands.
  if (const Tqo_Man* own = OwnMan(); own && own->Group && !own->GroupLeader && MsgSender) {
    MsgSender->SendTeamState(3);
    RequestMoveStep(own->X(), own->Y(), own->Direction);
  }
  // A running activity of the last session starts again.
  ResumeActivity();
}
