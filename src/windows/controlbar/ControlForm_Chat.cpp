// The bar's chat input: SendChatInput with the channel rules of the normal,
// contest and WCG modes, the input ring, the forbidden-word filter, the
// channel selection and the whisper target.
#include <string_view>
#include <vector>

#include "core/GameTickMs.h"
#include "core/SmallHelpers.h"
#include "core/TextUtils.h"
#include "net/Tqo_Commute.h"
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "session/ChatPermission.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "text/DGL_DirtyWord.h"
#include "text/GameCodeTables.h"
#include "ui/DoubleByteText.h"
#include "ui/TInputFilter.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/controlbar/Tqo_DlgButton.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/chat/Tqo_SelectTalkerForm.h"
#include "world/travel/TDru_CartManager.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kControlFormChatComaLimit = 70;
constexpr int kMaxRemovalsPerWord = 101;
constexpr uint8_t kDrinkOfChannel = 2;
constexpr uint8_t kDrinkOfContestWorld = 5;
constexpr uint32_t kContestDrinkFromExp = 100;
constexpr int32_t kViewWidth = 800;
constexpr int32_t kViewHeight = 600;
constexpr size_t kMaxListeners = 255;
constexpr int32_t kWcgWhisperChannel = 3;
constexpr uint16_t kControlFormChatFirstWcgLobbyMap = 17334;
constexpr uint16_t kControlFormChatLastWcgLobbyMap = 17336;
constexpr int32_t kFirstEditionChannel = 7;  // the edition switches close 7 and above

// Echo kinds of the chat log.
constexpr uint8_t kShoutKind = 0;
constexpr uint8_t kWorldKind = 1;
constexpr uint8_t kTargetSetKind = 2;
constexpr uint8_t kWhisperKind = 3;
constexpr uint8_t kSectKind = 4;
constexpr uint8_t kOrganisationKind = 5;
constexpr uint8_t kTeamKind = 6;
constexpr uint8_t kNearKind = 7;
constexpr uint8_t kFriendsKind = 13;

const char kComaText[] = "昏迷中......";
const char kJailText[] = "被关在监狱内的玩家，仅能使用\"传音入密\",\"轻声细语\"和\"好友交谈\"频道";
const char kNoDrinkText[] = "饮水度不足";
const char kRepeatText[] = "换个话题吧";
const char kNoTargetText[] = "未选定交谈对象";
const char kOfflineText[] = "此人不在线上";
const char kWhisperClosedText[] = "你的密频没有打开喔！";
const char kNoTalkFriendText[] = "请在好友名单设定交谈的朋友";
const char kTargetSetText[] = "交谈对象设为 ";
const char kNotInGameText[] = " 不在游戏中";
const char kWcgWhisperCaption[] = "点人密频";
const char kTalkFriendTag[] = "“";
const char kMaskedName[] = "蒙面人";

std::string ControlFormChatOwnName() {
  const Tqo_Man* own = OwnMan();
  return own ? own->PlayerName() : std::string();
}

uint16_t ControlFormChatOwnMap() {
  const Tqo_Man* own = OwnMan();
  return own ? own->MapNo : 0;
}

bool InWcgLobby() { return ControlFormChatOwnMap() >= kControlFormChatFirstWcgLobbyMap && ControlFormChatOwnMap() <= kControlFormChatLastWcgLobbyMap; }

bool ControlFormChatAnyEditionSwitch() {
  return ProgramSettings &&
         (ProgramSettings->FeatureSwitch1 || ProgramSettings->FeatureSwitch2 || ProgramSettings->FeatureSwitch3);
}

// The drink rules.
bool DrinkExempt() { return Role && (Role->NoThirst || Role->NoHungerNoThirst); }
bool CostsNoDrink() {
  // A companion expert would make it free too; the own map character has no
  // companion yet.
  return DrinkExempt() || (mek_HighLevelSkill && mek_HighLevelSkill->DrinkKept);
}
bool TooLittleDrink(uint8_t needed) { return !DrinkExempt() && (!Role || Role->Hydration < needed); }
void PayDrink(uint8_t cost) {
  if (!Role || CostsNoDrink()) return;
  Role->Hydration = Role->Hydration > cost ? static_cast<uint8_t>(Role->Hydration - cost) : 0;
}

// Whether byte `pos` of the text starts a character (or is its end).
bool OnCharacterBoundary(std::string_view text, size_t pos) {
  size_t at = 0;
  while (at < pos) {
    const size_t length = TextCharLength(text, at);
    if (length == 0) break;
    at += length;
  }
  return at == pos;
}

// The ids of the other characters in the 800 x 600 view, at most 255.
std::vector<int32_t> ListenersInView() {
  std::vector<int32_t> ids;
  if (!qo_Mans) return ids;
  const TPoint origin = MenuHandler && MenuHandler->MapInput() ? MenuHandler->MapInput()->ViewOrigin() : TPoint{};
  for (int32_t i = 0; i < qo_Mans->Top && ids.size() < kMaxListeners; ++i) {
    const Tqo_Man* man = qo_Mans->ManAt(i);
    if (!man || man == qo_Mans->MyRole) continue;
    const int64_t x = man->X(), y = man->Y();
    if (x >= origin.X && y >= origin.Y && x < static_cast<int64_t>(origin.X) + kViewWidth &&
        y < static_cast<int64_t>(origin.Y) + kViewHeight)
      ids.push_back(man->Id);
  }
  return ids;
}

// The near chat: to the fellow passengers while in a cart's cabin, else to
// the characters in view. The speech bubble over the own character waits
// for the map characters to show speech.
void SendNearChat(const std::string& text) {
  if (Role && Role->CoachId != 0 && Dru_CartManager) {
    if (MsgSender) MsgSender->SendNearChat(ChatLinkBlock(), Dru_CartManager->FellowPassengers() + text);
  } else if (Session) {
    Session->SendNearChatWithItems(ListenersInView(), ChatLinkBlock(), text);
  }
}

void SendWcgChat(int32_t channel, const std::string& text) {
  TRequestWriter{0x31, 0x2E}.UInt8(channel).Text(text).Send();
}

}  // namespace

std::string ChatLinkBlock() {
  if (ControlForm && ControlForm->ChatEditor) return EditorItemLinks(*ControlForm->ChatEditor);
  return std::string(1, '\0');
}

// --- Forbidden words ----------------------------------------------------------------------

std::string Tqo_ControlForm::FilterDirtyWords(std::string text, std::string upper) {
  // The result is the reduced text only when the forbidden-word test finds
  // a word in the input. The test is run alongside the removals: while
  // `upper` is still the input itself, each word's first search answers
  // both, so the common call (text, text) walks the text once per word.
  if (!Session || !DirtyWords) return text;
  const int group = ServerGroup(Session->ServerNumber);
  if (group == 3 || group == 4) return text;
  const std::string input = text;
  bool upperIsInput = upper == input;
  bool inputHasWord = false;
  bool removed = false;
  for (const std::string& word : DirtyWords->Words()) {
    if (word.empty()) continue;
    int removals = 0;
    size_t from = 0;
    bool first = true;
    while (removals < kMaxRemovalsPerWord) {
      const size_t at = upper.find(word, from);
      if (first && upperIsInput && at != std::string::npos) inputHasWord = true;
      first = false;
      if (at == std::string::npos || at + word.size() > text.size()) break;
      // A match that starts or ends inside a character would cut it.
      if (!OnCharacterBoundary(text, at) || !OnCharacterBoundary(text, at + word.size())) {
        from = at + 1;
        continue;
      }
      upper.erase(at, word.size());
      text.erase(at, word.size());
      upperIsInput = false;
      removed = true;
      ++removals;
      from = 0;
    }
  }
  if (!removed) return input;
  if (!inputHasWord) inputHasWord = DirtyWords->HasDirtyWord(input);
  return inputHasWord ? text : input;
}

// --- Sending ---------------------------------------------------------------------------------

void Tqo_ControlForm::Echo(const std::string& line, uint8_t kind, bool onlyListedLinks) {
  if (NoteLog) NoteLog->AddChatLine(line, kind, onlyListedLinks, -1);
}

bool Tqo_ControlForm::RepeatRuleAllows(const std::string& text) {
  if (!GameSet) return true;
  if (TrimText(text) == GameSet->LastWorldText || text == GameSet->LastWorldText) {
    if (GameSet->WorldRepeatCount < 2) {
      ++GameSet->WorldRepeatCount;
      return true;
    }
    Notice(kRepeatText);
    return false;
  }
  GameSet->LastWorldText = text;
  GameSet->WorldRepeatCount = 0;
  return true;
}

bool Tqo_ControlForm::WhisperRule(const std::string& text, const std::string& upper, bool wcg) {
  if (WhisperTargetId == 0) {
    Notice(kNoTargetText);
    return true;
  }
  const Tqo_Player* target = PlayerManager ? PlayerManager->PlayerOfId(WhisperTargetId) : nullptr;
  if (!target) {
    Notice(kOfflineText);
    return true;
  }
  const std::string sent = FilterDirtyWords(text, upper);
  if (wcg) TRequestWriter{0x31, 0x2F}.Int32(WhisperTargetId).Text(sent).Send();
  else if (Session) Session->SendWhisperChat(WhisperTargetId, ChatLinkBlock(), sent);
  Echo("<密>" + ControlFormChatOwnName() + "->" + target->Name() + ": " + text, kWhisperKind, wcg);
  if (!GameSet || !GameSet->WhisperOpen()) Notice(kWhisperClosedText);
  return true;
}

bool Tqo_ControlForm::RunNormalChannel(const std::string& text, const std::string& upper) {
  const std::string name = ControlFormChatOwnName();
  const Tqo_Player* own = OwnPlayer();
  switch (SelectedChannel()) {
    case kWorld:
      if (!PublicChatAllowed || !RepeatRuleAllows(text)) return false;
      if (Session) Session->SendWorldChat(ChatLinkBlock(), FilterDirtyWords(text, upper));
      Echo("<全>" + name + ": " + text, kWorldKind, false);
      return true;
    case kWhisper:
      return WhisperRule(text, upper, false);
    case kNear:
      SendNearChat(FilterDirtyWords(text, upper));
      Echo("<轻>" + name + ": " + text, kNearKind, false);
      return true;
    case kSect:
      if (!PublicChatAllowed || !own || own->SectId == 0) return false;
      if (TooLittleDrink(kDrinkOfChannel)) {
        Notice(kNoDrinkText);
        return true;
      }
      if (Session) Session->SendSectChat(ChatLinkBlock(), FilterDirtyWords(text, upper));
      Echo("<门>" + name + ": " + text, kSectKind, false);
      PayDrink(kDrinkOfChannel);
      return true;
    case kOrganisation:
      if (!PublicChatAllowed || !own || own->OrgId == 0) return false;
      if (Session) Session->SendOrgChat(ChatLinkBlock(), FilterDirtyWords(text, upper));
      Echo("<组>" + name + ": " + text, kOrganisationKind, false);
      return true;
    case kTeam:
      if (!PublicChatAllowed || !Role || !Role->Team.InTeam) return false;
      if (Session) Session->SendTeamChat(ChatLinkBlock(), FilterDirtyWords(text, upper));
      Echo("<队>" + name + ": " + text, kTeamKind, false);
      return true;
    case kFriends: {
      bool anyTalkFriend = false;
      if (GameSet)
        for (const std::string& tag : GameSet->FriendTags) anyTalkFriend = anyTalkFriend || tag == kTalkFriendTag;
      if (!anyTalkFriend) {
        Notice(kNoTalkFriendText);
        return true;
      }
      // Sends nothing while none of the talk friends is online.
      if (MsgSender) MsgSender->SendSpecialChat(ChatPartnerIds(), ChatLinkBlock(), FilterDirtyWords(text, upper));
      Echo("<友>" + name + ": " + text, kFriendsKind, false);
      return true;
    }
    case kService:
      if (Session) Session->SendServiceChat(FilterDirtyWords(text, upper));
      Echo("<客>" + name + ": " + text, kNearKind, false);
      return true;
    case kShout:
      if (!PublicChatAllowed) return false;
      if (Session) Session->SendShoutChat(ChatLinkBlock(), FilterDirtyWords(text, upper));
      Echo("<仙>" + name + ": " + text, kShoutKind, true);
      return true;
    default:
      return true;
  }
}

bool Tqo_ControlForm::RunContestChannel(const std::string& text, const std::string& upper) {
  const std::string name = ControlFormChatOwnName();
  const bool drinkCounts = Role && Role->CombatExp > kContestDrinkFromExp;
  switch (SelectedChannel()) {
    case kWorld:
      if (!PublicChatAllowed) return false;
      if (drinkCounts && TooLittleDrink(kDrinkOfContestWorld)) {
        Notice(kNoDrinkText);
        return true;
      }
      if (!RepeatRuleAllows(text)) return false;
      if (Session) Session->SendWorldChat(ChatLinkBlock(), FilterDirtyWords(text, upper));
      Echo("<全>" + name + ": " + text, kWorldKind, false);
      if (drinkCounts) PayDrink(kDrinkOfContestWorld);
      return true;
    case kNear:
      SendNearChat(FilterDirtyWords(text, upper));
      Echo(std::string("<轻>") + kMaskedName + ": " + text, kNearKind, false);
      return true;
    case kOrganisation: {
      const Tqo_Player* own = OwnPlayer();
      if (!PublicChatAllowed || !own || own->OrgId == 0) return false;
      if (TooLittleDrink(kDrinkOfChannel)) {
        Notice(kNoDrinkText);
        return true;
      }
      if (Session) Session->SendOrgChat(ChatLinkBlock(), FilterDirtyWords(text, upper));
      Echo("<组>" + name + ": " + text, kOrganisationKind, false);
      return true;
    }
    case kTeam:
      if (Session) Session->SendTeamChat(ChatLinkBlock(), FilterDirtyWords(text, upper));
      Echo("<队>" + name + ": " + text, kTeamKind, false);
      return true;
    case kWhisper:
    case kSect:
    case kFriends:
      return RunNormalChannel(text, upper);
    default:
      return true;
  }
}

bool Tqo_ControlForm::RunWcgChannel(const std::string& text, const std::string& upper) {
  const std::string name = ControlFormChatOwnName();
  switch (SelectedChannel()) {
    case 0:
      if (!PublicChatAllowed || !RepeatRuleAllows(text)) return false;
      SendWcgChat(1, FilterDirtyWords(text, upper));
      Echo("<全>" + name + ": " + text, kWorldKind, true);
      return true;
    case 1:
      SendWcgChat(2, FilterDirtyWords(text, upper));
      Echo("<桌>" + name + ": " + text, kNearKind, true);
      return true;
    case 2:
      if (!PublicChatAllowed) return false;
      SendWcgChat(3, FilterDirtyWords(text, upper));
      Echo("<队>" + name + ": " + text, kOrganisationKind, true);
      return true;
    case kWcgWhisperChannel:
      return WhisperRule(text, upper, true);
    default:
      return true;
  }
}

void Tqo_ControlForm::SendChatInput() {
  const uint32_t now = GameClockMs();
  if (now - LastChatTime < kChatIntervalMs) return;
  if (Session && Session->ContainsDirtyWord(ChatEditor->Text))
    ChatEditor->SetText(FilterDirtyWords(ChatEditor->Text, UpperCaseAscii(ChatEditor->Text)));
  if (Role && Role->Condition(Tqo_Role::kComaCondition) > kControlFormChatComaLimit) {
    Notice(kComaText);
    return;
  }
  if (ChatEditor->Text.empty()) return;
  // From here an Enter counts against the interval even when it is refused.
  LastChatTime = now;
  const int32_t channel = SelectedChannel();
  if (channel != kService && !ChatAllowed) return;
  ChatEditor->SetText(FilterDirtyWords(ChatEditor->Text, ChatEditor->Text));
  const std::string text = ChatEditor->Text;
  // With item links the channel's filter finds nothing to remove.
  const std::string upper = ChatEditor->ItemLinks.empty() ? UpperCaseAscii(text) : std::string();
  if (Tqo_CommandForm::IsJailScene(ControlFormChatOwnMap()) &&
      (channel == kWorld || channel == kSect || channel == kOrganisation || channel == kTeam)) {
    Notice(kJailText);
    return;
  }
  if (NoteLog) NoteLog->DisplayMode = 1;
  if (NoteForm) NoteForm->ChatLinesShown = 1;
  bool done = true;
  if (Commute && Commute->ContestMode) done = RunContestChannel(text, upper);
  else if (Commute && Commute->WcgMode) done = RunWcgChannel(text, upper);
  else done = RunNormalChannel(text, upper);
  if (!done) return;
  InputRing[static_cast<size_t>(RingIndex)] = text;
  RingIndex = RingIndex >= kInputRing - 1 ? 0 : RingIndex + 1;
  ChatEditor->Clear();
}

void Tqo_ControlForm::RecallPrevInput() {
  RingIndex = RingIndex <= 0 || RingIndex >= kInputRing ? kInputRing - 1 : RingIndex - 1;
  ChatEditor->SetText(InputRing[static_cast<size_t>(RingIndex)]);
}

void Tqo_ControlForm::RecallNextInput() {
  RingIndex = RingIndex < 0 || RingIndex >= kInputRing - 1 ? 0 : RingIndex + 1;
  ChatEditor->SetText(InputRing[static_cast<size_t>(RingIndex)]);
}

// --- Channels and the whisper target ---------------------------------------------------------

int32_t Tqo_ControlForm::SelectedChannel() const { return ChannelButton ? ChannelButton->ChannelIndex : 0; }

void Tqo_ControlForm::SetChannelButton(int32_t channel, const std::string& caption) {
  ChannelButton->ChannelIndex = channel;
  ChannelButton->SetCaption(caption);
}

void Tqo_ControlForm::SelectChannel(int32_t channel) {
  if (ProgramSettings && ControlFormChatAnyEditionSwitch() && !ProgramSettings->FeatureSwitch1 && channel >= kFirstEditionChannel)
    channel = 0;
  ChannelButton->ShowChannel(channel);
  if (MenuHandler) MenuHandler->SetFocus(ChatEditor);
  if (channel == kWhisper && !(Commute && Commute->WcgMode) && SelectTalkerForm) SelectTalkerForm->FocusName();
}

void Tqo_ControlForm::SetChannel(int32_t channel) {
  if (ControlFormChatAnyEditionSwitch() && channel >= kFirstEditionChannel) channel = 0;
  ChannelButton->ShowChannel(channel);
  if (MenuHandler) MenuHandler->SetFocus(ChatEditor);
}

void Tqo_ControlForm::SetWhisperTarget(int32_t playerId) {
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(playerId) : nullptr;
  if (!player) return;
  if (Dru_CtrlBoat && Dru_CtrlBoat->PanelVisible) {
    Dru_CtrlBoat->SetTalkTarget(playerId);
    return;
  }
  WhisperTargetId = player->Id;
  Echo(kTargetSetText + player->Name(), kWhisperKind, true);
  if (Commute && Commute->WcgMode && !InWcgLobby()) {
    SetChannel(kWcgWhisperChannel);
    ChannelButton->SetCaption(kWcgWhisperCaption);
  } else {
    SetChannel(kWhisper);
  }
}

void Tqo_ControlForm::SetWhisperTargetByName(bool accepted, const std::string& name) {
  if (!accepted) return;
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerAt(PlayerManager->IndexOfName(name)) : nullptr;
  if (!player) {
    Notice(name + kNotInGameText);
    return;
  }
  if (Dru_CtrlBoat && Dru_CtrlBoat->PanelVisible) {
    Dru_CtrlBoat->SetTalkTarget(player->Id);
    return;
  }
  WhisperTargetId = player->Id;
  Echo(kTargetSetText + name, kTargetSetKind, true);
  SetChannel(kWhisper);
}
