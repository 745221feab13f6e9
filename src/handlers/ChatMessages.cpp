#include "handlers/ChatMessages.h"

#include <algorithm>

#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "handlers/ChatPermission.h"
#include "net/Tqo_Commute.h"
#include "net/RequestChecks.h"
#include "net/TPayloadReader.h"
#include "shell/MessageTable.h"
#include "shell/TextFilters.h"
#include "shell/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "windows/Tqo_BirdButton.h"
#include "windows/Tqo_ControlForm.h"
#include "windows/Tqo_NoteForm.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_PlayerManager.h"
#include "world/Tqo_Role.h"

namespace {

constexpr size_t kChatHeader = 5;  // channel kind and sender id
constexpr size_t kLinkKeyBytes = 5;
constexpr int32_t kLastNamedRumourReader = 1099;  // higher own ids read rumours without a name

constexpr uint8_t kAnyoneChannel = 2;
constexpr uint8_t kRumourChannel = 9;
constexpr uint8_t kLoveChannel = 11;
constexpr uint8_t kFriendChannel = 12;
constexpr uint8_t kWishChannel = 13;

const char* const kChannelTags[] = {"", "<全>", "<仙>", "<密>", "<门>", "<组>", "<队>", "<轻>", "<卖>", "<谣>"};

// A chat message as it came: channel, sender, the item-link table (with its
// count byte), the love or wish target and the text.
struct TChatMessage {
  uint8_t Kind = 0;
  int32_t Sender = 0;
  std::string LinkTable;
  int32_t Target = 0;
  std::string Text;
};

TChatMessage DecodeChatMessage(const std::string& payload) {
  TPayloadReader in(payload);
  TChatMessage m;
  m.Kind = in.ReadByte();
  m.Sender = in.ReadInt32();
  const size_t count = in.Byte(kChatHeader);
  m.LinkTable = in.ReadBytes(1 + count * kLinkKeyBytes);
  if (m.Kind == kLoveChannel || m.Kind == kWishChannel) m.Target = in.ReadInt32();
  m.Text = in.ReadRest();
  return m;
}

const Tqo_Player* KnownPlayer(int32_t id) {
  return PlayerManager ? PlayerManager->PlayerAt(PlayerManager->IndexOfId(id)) : nullptr;
}

bool Ignored(int32_t id) {
  if (!GameSet) return false;
  const std::string text = std::to_string(id);
  return std::find(GameSet->IgnoreIds.begin(), GameSet->IgnoreIds.end(), text) != GameSet->IgnoreIds.end();
}

int32_t OwnId() { return StageCtrl ? StageCtrl->OwnId : 0; }

std::string OwnName() {
  const Tqo_Man* own = OwnMan();
  return own ? own->PlayerName() : std::string();
}

// The love line: false when its target is unknown (the message is dropped).
bool LoveLine(const std::string& name, const TChatMessage& m, std::string& line) {
  if (m.Target == OwnId()) {
    line = "<情>" + name + ": " + OwnName() + ", " + m.Text;
    return true;
  }
  const Tqo_Player* target = KnownPlayer(m.Target);
  if (!target) return false;
  const std::string targetName = MapUnsupportedChars(target->Name());
  line = TrimText(m.Text).empty() ? "<情>" + name + "送花给" + targetName
                                  : "<情>" + name + "封" + targetName + "说" + ": " + m.Text;
  return true;
}

bool WishLine(const std::string& name, const TChatMessage& m, std::string& line) {
  const char* silent = "默然不语地送了一个天灯给";
  if (m.Target == OwnId()) {
    line = m.Text.empty() ? "<愿>" + name + silent + "你" : "<愿>" + name + ": " + OwnName() + "," + m.Text;
    return true;
  }
  const Tqo_Player* target = KnownPlayer(m.Target);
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
  if (!NoteForm) return;
  std::string name;
  if (m.Sender >= kFirstStaffId && m.Sender <= kLastStaffId) {
    name = "GM" + std::to_string(m.Sender);
  } else {
    const Tqo_Player* sender = KnownPlayer(m.Sender);
    if (!sender && m.Kind != kAnyoneChannel) return;
    if (Ignored(m.Sender)) return;
    name = sender ? MapUnsupportedChars(sender->Name()) : std::string();
  }
  std::string line;
  uint8_t kind = m.Kind;
  if (m.Kind >= 1 && m.Kind <= kRumourChannel) {
    const bool nameless = m.Kind == kRumourChannel && OwnId() > kLastNamedRumourReader;
    line = nameless ? std::string("<谣>: ") + m.Text : kChannelTags[m.Kind] + name + ": " + m.Text;
  } else if (m.Kind == kLoveChannel) {
    if (!LoveLine(name, m, line)) return;
    kind = 14;
  } else if (m.Kind == kFriendChannel) {
    line = "<友>" + name + ": " + m.Text;
    kind = 13;
  } else if (m.Kind == kWishChannel) {
    if (!WishLine(name, m, line)) return;
    kind = 14;
  } else {
    line = m.Text;
  }
  std::string table = m.LinkTable;
  NoteForm->ReadItemLinkTable(table);
  NoteForm->AddChatLine(line, kind, true, m.Sender);
}

void ShowServerNotice(uint8_t kind, const std::string& text, int32_t, int32_t, int32_t) {
  if (!NoteForm) return;
  switch (kind) {
    case 1:
      NoteForm->AddChatLine("每日公告: " + text, 10, true, -1);
      break;
    case 3:
      NoteForm->AddChatLine("系统讯息: " + text, 12, true, -1);
      break;
    case 13:
      NoteForm->AddChatLine(text, 14, true, -1);
      break;
    default:
      break;  // the second log and the server values are not kept yet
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
  // The second value is the amount the own food and job items spoil by.
  if (Role) Role->SpoilItems(static_cast<uint32_t>(second));
  ShowServerNotice(kind, std::string(), first, second, third);
}

void OnStatusNotice(const std::string& payload) {
  TPayloadReader in(payload);
  const uint8_t code = in.ReadByte();
  const std::string rest = in.ReadRest();
  if (!NoteForm) return;
  switch (code) {
    case 100:
    case 104:
    case 105:
    case 106:
      NoteForm->AddSystemMessage(rest, 0);
      break;
    case 102:
      NoteForm->AddChatLine(rest, 10, true, -1);
      break;
    default:
      break;  // the other codes' notices and effects come with their features
  }
}

void OnSellChat(const std::string& payload) {
  TPayloadReader in(payload);
  const std::string text = in.ReadRest();
  if (NoteForm) NoteForm->AddChatLine("<卖>: " + text, 15, true, -1);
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

Tqo_BirdButton* MailBird() { return ControlForm ? ControlForm->MailBird : nullptr; }

void PostNotice(const std::string& text) {
  if (NoteForm) NoteForm->AddSystemMessage(text, 0);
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
    if (Tqo_BirdButton* bird = MailBird()) bird->SetMailWaiting(m.State != 0);
    return;
  }
  if (m.State == kMailboxFull) {
    if (const Tqo_Player* sender = KnownPlayer(m.Sender)) PostNotice(sender->Name() + "想寄信给你，但信箱已满");
    return;
  }
  if (Tqo_BirdButton* bird = MailBird()) {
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
    default:
      break;
  }
}
