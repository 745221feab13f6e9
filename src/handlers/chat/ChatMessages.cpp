#include "handlers/chat/ChatMessages.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/ProtocolError.h"
#include "core/SmallHelpers.h"
#include "core/TextUtils.h"
#include "core/Timers.h"
#include "handlers/WorldMessages.h"
#include "net/RequestChecks.h"
#include "net/TPayloadReader.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "session/ChatPermission.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "ui/StageWindows.h"
#include "world/GameRules.h"
#include "shell/MessageTable.h"
#include "shell/Tqo_StageCtrl.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm2.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "windows/chat/Tqo_TalkerPop.h"
#include "windows/rewards/TDay_Login.h"
#include "world/TextFilters.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

std::string ServerTimeText;
uint8_t ServerSaving = 0;

namespace {

constexpr uint8_t kFightNoticeKind = 21;
constexpr size_t kChatHeader = 5;  // channel kind and sender id
constexpr size_t kLinkKeyBytes = 5;
constexpr int32_t kLastNamedRumourReader = 1099;  // higher own ids read rumours without a name
constexpr int32_t kLastPrivilegedViewer = 1100;   // a privileged role up to this id sees sender ids

constexpr uint8_t kAnyoneChannel = 2;
constexpr uint8_t kWhisperChannel = 3;
constexpr uint8_t kTeamChannel = 6;
constexpr uint8_t kChatMessagesNearChannel = 7;
constexpr uint8_t kRumourChannel = 9;
constexpr uint8_t kLoveChannel = 11;
constexpr uint8_t kFriendChannel = 12;
constexpr uint8_t kWishChannel = 13;

const char* const kChannelTags[] = {"", "<全>", "<仙>", "<密>", "<门>", "<组>", "<队>", "<轻>", "<卖>", "<谣>"};

// A chat message as it came: channel, sender, the item-link table (with its
// count byte), the love or wish target and the text. A probe carries no
// table: its whole text is the probe word.
struct TChatMessage {
  uint8_t Kind = 0;
  int32_t Sender = 0;
  bool Probe = false;
  std::string LinkTable;
  int32_t Target = 0;
  std::string Text;
};

TChatMessage DecodeChatMessage(const std::string& payload) {
  TPayloadReader in(payload);
  TChatMessage m;
  m.Kind = in.ReadByte();
  m.Sender = in.ReadInt32();
  if (m.Kind == kWhisperChannel && in.Rest(kChatHeader) == kChatProbeWord) {
    m.Probe = true;
    return m;
  }
  const size_t count = in.Byte(kChatHeader);
  m.LinkTable = in.ReadBytes(1 + count * kLinkKeyBytes);
  if (m.Kind == kLoveChannel || m.Kind == kWishChannel) m.Target = in.ReadInt32();
  m.Text = in.ReadRest();
  return m;
}

// The kill and death logs of the options: a fight notice that begins with
// "你杀死" goes to the kill log, one that ends with "将你杀死" to the death log
// (both for a text that does both), each line the time + ":" + the text.
void KeepFightNote(const std::string& text) {
  if (!GameSet) return;
  const std::string line = DateTimeToLocalText(NowDateTime()) + ":" + text;
  const auto keep = [&line](std::vector<std::string>& notes) {
    notes.push_back(line);
    if (notes.size() > Tqo_GameSet::kMaxNotes) notes.erase(notes.begin());
  };
  if (std::string_view(text).ends_with("将你杀死")) keep(GameSet->DeathNotes);
  if (std::string_view(text).starts_with("你杀死")) keep(GameSet->KillerNotes);
}

// The server's time ("...目前伺服器的时间为..." with its first "/" at byte
// 22: the time is the text from byte 18) and its saving state.
void TakeServerState(const std::string& text) {
  constexpr size_t kSlashAt = 22;
  constexpr size_t kTimeFrom = 18;
  if (text.find("目前伺服器的时间为") != std::string::npos && text.find('/') == kSlashAt)
    ServerTimeText = text.substr(kTimeFrom);
  if (text.find("系统存档中") != std::string::npos) {
    ServerSaving = 1;
    if (StageCtrl && StageCtrl->CurrentStage == Tqo_StageCtrl::kGameStage)
      if (Tqo_Man* own = OwnMan()) own->StopWalking();
  } else if (text.find("系统存档结束") != std::string::npos) {
    ServerSaving = 0;
  }
}

// A nearby line over its speaker's head.
void ShowSpeech(int32_t sender, const std::string& text) {
  if (!qo_Mans) return;
  if (Tqo_Man* man = qo_Mans->ManAt(qo_Mans->IndexOfId(sender))) man->SetSpeech(text, true);
}

bool Ignored(int32_t id) {
  if (!GameSet) return false;
  const std::string text = std::to_string(id);
  return std::find(GameSet->IgnoreIds.begin(), GameSet->IgnoreIds.end(), text) != GameSet->IgnoreIds.end();
}

int32_t ChatMessagesOwnId() { return Session ? Session->OwnId : 0; }

// The own character stands on a contest map (17334-17336).
bool OnContestMap() {
  const Tqo_Man* own = OwnMan();
  return own && own->MapNo >= 17334 && own->MapNo <= 17336;
}

std::string OwnName() {
  const Tqo_Man* own = OwnMan();
  return own ? own->PlayerName() : std::string();
}

// The love line: false when its target is unknown (the message is dropped).
bool LoveLine(const std::string& name, const TChatMessage& m, std::string& line) {
  if (m.Target == ChatMessagesOwnId()) {
    line = "<情>" + name + ": " + OwnName() + ", " + m.Text;
    return true;
  }
  const Tqo_Player* target = DirectoryPlayer(m.Target);
  if (!target) return false;
  const std::string targetName = MapUnsupportedChars(target->Name());
  line = TrimText(m.Text).empty() ? "<情>" + name + "送花给" + targetName
                                  : "<情>" + name + "封" + targetName + "说" + ": " + m.Text;
  return true;
}

bool WishLine(const std::string& name, const TChatMessage& m, std::string& line) {
  const char* silent = "默然不语地送了一个天灯给";
  if (m.Target == ChatMessagesOwnId()) {
    line = m.Text.empty() ? "<愿>" + name + silent + "你" : "<愿>" + name + ": " + OwnName() + "," + m.Text;
    return true;
  }
  const Tqo_Player* target = DirectoryPlayer(m.Target);
  if (!target) return false;
  const std::string targetName = MapUnsupportedChars(target->Name());
  line = m.Text.empty() ? "<愿>" + name + silent + targetName : "<愿>" + name + "为" + targetName + "许愿" + ": " + m.Text;
  return true;
}

}  // namespace

void RegisterChatMessages(TMessageTable& table) {
  constexpr TMessageScope kWorld = TMessageScope::World;
  table.Add(4, kWorld, OnChatMessage, "OnChatMessage");
  table.Add(20, kWorld, OnServerNotice, "OnServerNotice");
  table.Add(26, kWorld, OnStatusNotice, "OnStatusNotice");
  table.Add(120, kWorld, OnSellChat, "OnSellChat");
}

void OnChatMessage(const std::string& payload) {
  const TChatMessage m = DecodeChatMessage(payload);
  if (m.Probe) {
    if (Commute) Commute->Send(std::string(kChatProbeReply, sizeof kChatProbeReply));
    return;
  }
  if (!NoteLog) return;
  std::string name;
  if (IsStaffBandId(m.Sender)) {
    name = "GM" + std::to_string(m.Sender);
  } else {
    const Tqo_Player* sender = DirectoryPlayer(m.Sender);
    if (!sender && m.Kind != kAnyoneChannel) return;
    if (Ignored(m.Sender)) return;
    name = sender ? MapUnsupportedChars(PlayerDisplayName(*sender)) : std::string();
  }
  if (Role && Role->GmFlag != 0 && ChatMessagesOwnId() <= kLastPrivilegedViewer) name = std::to_string(m.Sender) + " " + name;
  TChatMessage shown = m;
  shown.Text = Tqo_ControlForm::FilterDirtyWords(m.Text, UpperCaseAscii(m.Text));

  std::string line;
  uint8_t kind = m.Kind;
  if (m.Kind == kTeamChannel && OnContestMap()) {
    // On the contest maps team lines reach only the members of the own
    // contest team, under the server's label.
    const Tqo_Player* sender = DirectoryPlayer(m.Sender);
    if (!sender || !PlayerManager || sender->ContestTeam != PlayerManager->OwnContestTeam) return;
    line = "<伺服器>" + MapUnsupportedChars(sender->Name()) + ": " + shown.Text;
  } else if (m.Kind == kChatMessagesNearChannel && OnContestMap()) {
    // The contest hides who speaks nearby; the bubble still shows.
    line = "<轻>蒙面人: " + shown.Text;
    ShowSpeech(m.Sender, shown.Text);
  } else if (m.Kind >= 1 && m.Kind <= kRumourChannel) {
    const bool nameless = m.Kind == kRumourChannel && ChatMessagesOwnId() > kLastNamedRumourReader;
    line = nameless ? std::string("<谣>: ") + shown.Text : kChannelTags[m.Kind] + name + ": " + shown.Text;
    if (m.Kind == kWhisperChannel && TalkerPop) TalkerPop->AddTalker(m.Sender, name);
    if (m.Kind == kChatMessagesNearChannel) ShowSpeech(m.Sender, shown.Text);
  } else if (m.Kind == kLoveChannel) {
    if (!LoveLine(name, shown, line)) return;
    kind = 14;
  } else if (m.Kind == kFriendChannel) {
    if (GameSet && !GameSet->FriendChatOn) return;
    line = "<友>" + name + ": " + shown.Text;
    kind = 13;
  } else if (m.Kind == kWishChannel) {
    if (!WishLine(name, shown, line)) return;
    kind = 14;
  } else {
    line = shown.Text;
  }
  std::string table = m.LinkTable;
  NoteLog->ReadItemLinkTable(table);
  NoteLog->AddChatLine(line, kind, true, m.Sender);
}

void ShowServerNotice(uint8_t kind, const std::string& text, int32_t, int32_t second, int32_t third) {
  switch (kind) {
    case 1:
      if (NoteLog) NoteLog->AddChatLine("每日公告: " + text, 10, true, -1);
      break;
    case 2:
      if (NoteForm2) NoteForm2->AddLine(text, kFightNoticeKind);
      KeepFightNote(text);
      break;
    case 3:
      if (NoteLog) NoteLog->AddChatLine("系统讯息: " + text, 12, true, -1);
      TakeServerState(text);
      break;
    case 4:
      if (MsgSender) MsgSender->SetServerValue(third);
      // The second value is the amount the own food and job items spoil by.
      if (Role) Role->SpoilItems(static_cast<uint32_t>(std::max(second, 0)));
      // The daily-login reward waits while keyed value 5 holds a value and
      // switch 10 (the reward was shown) is clear.
      if (Session && !Session->TestSwitchBit(10) && Session->FindKeyedValue(5).Value != 0)
        GlobalWindowOnce(Day_Login, "Day_Login").Show();
      break;
    case 13:
      if (NoteLog) NoteLog->AddChatLine(text, 14, true, -1);
      break;
    default:
      // Kinds 5-12: the second log's coloured kinds 21-28.
      if (kind >= 5 && kind <= 12 && NoteForm2) NoteForm2->AddLine(text, static_cast<uint8_t>(kind + 16));
      break;
  }
}

void OnServerNotice(const std::string& payload) {
  constexpr uint8_t kValuesKind = 4;
  TPayloadReader in(payload);
  const uint8_t kind = in.ReadByte();
  if (kind != kValuesKind) {
    ShowServerNotice(kind, in.ReadRest(), 0, 0, 0);
    return;
  }
  const int32_t first = in.ReadInt32();
  const int32_t second = in.ReadInt32();
  const int32_t third = in.Has(in.Position(), 4) ? in.ReadInt32() : 0;
  if (second < 0 || third < 0) throw TProtocolError("a server value below 0");
  ShowServerNotice(kind, std::string(), first, second, third);
}

void OnSellChat(const std::string& payload) {
  TPayloadReader in(payload);
  const std::string text = in.ReadRest();
  if (NoteLog) NoteLog->AddChatLine("<卖>: " + text, 15, true, -1);
}

// --- Mail notice and mute ------------------------------------------------------

namespace {

constexpr uint8_t kMailboxFull = 255;
constexpr int32_t kSystemMailSender = 100000000;

struct TMailNotice {
  int32_t Sender = 0;
  uint8_t State = 0;
};

TMailNotice DecodeMailNotice(const std::string& payload) {
  TPayloadReader in(payload);
  TMailNotice m;
  m.Sender = in.ReadInt32();
  m.State = in.ReadByte();
  return m;
}

Tqo_BirdButton* ChatMessagesMailBird() { return ControlForm ? ControlForm->MailBird : nullptr; }

void PostNotice(const std::string& text) {
  if (NoteLog) NoteLog->AddSystemMessage(text, 0);
}

}  // namespace

void OnMailNotice(const std::string& payload) {
  const TMailNotice m = DecodeMailNotice(payload);
  if (m.State == kMailNoticeProbe) {
    if (Commute) Commute->Send(std::string(kMailNoticeProbeReply));
    return;
  }
  if (m.Sender == kSystemMailSender) PostNotice("系统寄信给你");
  else if (m.Sender > kSystemMailSender) PostNotice("客服中心 GM" + std::to_string(m.Sender - kSystemMailSender) + "寄信给你");
  if (m.Sender == 0) {
    if (Tqo_BirdButton* bird = ChatMessagesMailBird()) bird->SetMailWaiting(m.State != 0);
    return;
  }
  if (m.State == kMailboxFull) {
    if (const Tqo_Player* sender = DirectoryPlayer(m.Sender)) PostNotice(sender->Name() + "想寄信给你，但信箱已满");
    return;
  }
  if (Tqo_BirdButton* bird = ChatMessagesMailBird()) {
    bird->SetMailWaiting(true);
    bird->LetterFlag = 0;
  }
}

void OnModeration(const std::string& payload) {
  TPayloadReader in(payload);
  switch (in.ReadByte()) {
    case 1:
      ChatAllowed = 0;
      PostNotice("您已经被禁言了");
      break;
    case 2:
      PublicChatAllowed = 1;
      ChatAllowed = 1;
      PostNotice("您已经被解言了");
      break;
    case 3:
      PublicChatAllowed = 0;
      PostNotice("您已经被禁言了");
      break;
    case 5:  // the combat counts of a game-master query
      ShowCombatCounts(payload);
      break;
    default:
      break;
  }
}

// --- Fight assessment and NPC text ------------------------------------------------

void OnFightAssessment(const std::string& payload) {
  TPayloadReader in(payload);
  const uint8_t n = in.ReadByte();
  const std::string name = CommandForm ? CommandForm->AssessedName : std::string();
  std::string text;
  switch (n) {
    case 1: text = name + " 简直就是不堪一击!"; break;
    case 2: text = "你赤手空拳就可以打败 " + name + " 这种对手"; break;
    case 3: text = "嘿嘿! 这下看 " + name + " 要往哪里跑?"; break;
    case 4: text = name + " 看起来好像很好欺负的样子"; break;
    case 5: text = name + " 看起来比你弱小一些"; break;
    case 6: text = name + " 看起来跟你旗鼓相当"; break;
    case 7: text = "你需要些运气才能打败这样的敌人..."; break;
    case 8: text = "看来你可能需要很多的运气跟一些超级装备!"; break;
    case 9: text = "你为什么不干脆先帮自己挖好坟墓呢?"; break;
    default: return;
  }
  PostNotice(text);
}

void OnTalkText(const std::string& payload) {
  TPayloadReader in(payload);
  const std::string text = in.ReadRest();
  if (TalkForm) TalkForm->SetText(text);
}
