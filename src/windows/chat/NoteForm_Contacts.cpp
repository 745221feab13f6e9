// The chat log's contact lists and the sender pop-up's actions: the ignore
// and friend lists with their files (session/ContactFiles.h) and the
// sparring invitation. The friends' online notices are the log's
// (session/TNoteLog.h).
//
// The ignore list is read from its ".stp" file, or while none exists from
// the older ".txt" form ("id*name" per line). The ".txt" goes only once the
// ".stp" holding its entries is in place, and only after it was read to its
// end: one read in part (the player is told "读档不完整") is renamed aside
// to ".txt.unread", so the entries it still holds can be recovered by hand.
// A ".txt" line without "*", or whose id is no number, gives no entry.
#include <algorithm>
#include <array>

#include "core/FileLog.h"
#include "core/NetCommon.h"
#include "core/TextUtils.h"
#include "games/windows/TableGameWindows.h"
#include "platform/Files.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ContactFiles.h"
#include "session/ContactLists.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "ui/Tqo_Button.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/GameRules.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

const char kAlreadySet[] = "已经设定过";

constexpr int32_t kSparAction = 2;
constexpr int32_t kSparSubCode = 20;
constexpr int32_t kNoteFormContactsSparSeconds = 60;
constexpr int32_t kSparCancelLeft = 70;
constexpr uint16_t kTicketMap = 2807;
constexpr std::array<uint16_t, 4> kSpecialMaps = {1741, 1742, 1743, 6457};

}  // namespace

// --- Ignore list --------------------------------------------------------------------

bool Tqo_NoteForm::AddIgnoredPlayer(int32_t id, const std::string& name) {
  const int32_t own = OwnCharacterId();
  const std::string stp = ContactFilePath(IgnoreFileName(own));
  const std::string txt = ContactFilePath(OldIgnoreFileName(own));
  std::vector<int32_t> ids;
  std::vector<std::string> names;
  const TContactRead read = ReadIgnoreList(stp, txt, ids, names);
  if (read == TContactRead::Unreadable) {
    // The list cannot be read: writing it anew would lose it.
    WriteErrorLog("the ignore list " + stp + " cannot be read; nobody was added");
    return false;
  }
  if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
    Notice(kAlreadySet);
    return false;
  }
  ids.push_back(id);
  names.push_back(name);
  std::vector<TIgnoreRecord> records;
  records.reserve(ids.size());
  if (GameSet) GameSet->IgnoreIds.clear();
  for (size_t i = 0; i < ids.size(); ++i) {
    records.push_back({ids[i], names[i]});
    if (GameSet) GameSet->IgnoreIds.push_back(std::to_string(ids[i]));
  }
  if (!platform::WriteFileAtomic(stp, EncodeIgnoreFile(records))) {
    WriteErrorLog("the contact file " + stp + " could not be written");
    return false;
  }
  // The ".stp" holds the entries now; the older form goes, or moves aside
  // when part of it could not be read.
  RetireOldContactFile(txt, read);
  return true;
}

void Tqo_NoteForm::AddIgnoredPlayer() {
  const Tqo_Player* player = DirectoryPlayer(SelectedSender);
  if (player) AddIgnoredPlayer(player->Id, player->Name());
}

// --- Friend list --------------------------------------------------------------------

bool Tqo_NoteForm::AddFriend(const std::string& tag, const std::string& name, int32_t id) {
  if (!GameSet) return false;
  if (std::find(GameSet->FriendNames.begin(), GameSet->FriendNames.end(), name) != GameSet->FriendNames.end()) {
    Notice(kAlreadySet);
    return false;
  }
  GameSet->FriendNames.push_back(name);
  GameSet->FriendTags.push_back(tag);
  GameSet->FriendIds.push_back(std::to_string(id));
  std::vector<TFriendRecord> records;
  const size_t n = std::min({GameSet->FriendTags.size(), GameSet->FriendNames.size(), GameSet->FriendIds.size()});
  records.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    TFriendRecord r;
    r.Tag = GameSet->FriendTags[i];
    r.Name = GameSet->FriendNames[i];
    r.Id = StrToIntOrZero(GameSet->FriendIds[i]);
    records.push_back(std::move(r));
  }
  const int32_t own = OwnCharacterId();
  const std::string frd = ContactFilePath(FriendFileName(own));
  if (!platform::WriteFileAtomic(frd, EncodeFriendFile(records))) {
    WriteErrorLog("the contact file " + frd + " could not be written");
    return false;
  }
  // The options read the older text form at the game's start; the record
  // file holds its names now.
  const std::string txt = ContactFilePath(OldFriendFileName(own));
  if (platform::FileExists(txt)) platform::RemoveFile(txt);
  return true;
}

void Tqo_NoteForm::AddFriend() {
  const Tqo_Player* player = DirectoryPlayer(SelectedSender);
  if (!player || player->Id <= TNoteLog::kLastReservedId) return;
  AddFriend("__", player->Name(), player->Id);
}

// --- Sparring -----------------------------------------------------------------------

void Tqo_NoteForm::InviteSelectedToSpar() {
  const uint16_t map = SceneCtrl ? SceneCtrl->MapNumber : 0;
  if (std::find(kSpecialMaps.begin(), kSpecialMaps.end(), map) != kSpecialMaps.end()) {
    Notice("特殊场景不能使用此指令");
    return;
  }
  if (IsSparringBannedMap(map)) {
    Notice("此场景不能使用此指令");
    return;
  }
  if (SceneCtrl && SceneCtrl->MapForbidsAction(kSparAction)) return;
  // Nobody is invited away from a game table or the shark-race room.
  if (Dru_Casino || (SharkRaceMenu && SharkRaceWindowsVisible())) return;
  const int32_t target = SelectedSender;
  if (target <= 0) return;
  const bool inTeam = Role && Role->Team.InTeam;
  if (inTeam) {
    if (Role->Team.LeaderId != OwnCharacterId()) {
      Notice("你不是队长");
      return;
    }
    const Tqo_Man* man = qo_Mans ? qo_Mans->ManAt(qo_Mans->IndexOfId(target)) : nullptr;
    if (man && IsMerchantStatusByte(man->PlayerLook())) {
      Notice("无法与商人进行切磋");
      return;
    }
    if (Role->Team.MemberCount > 0) {
      const Tqo_Player* player = DirectoryPlayer(target);
      if (CommandForm) CommandForm->InviteToSparByName(player ? player->Name() : std::string());
      return;
    }
  }
  if (CommandForm) CommandForm->ChallengeKind = 0;
  if (Dru_OKCancelForm) {
    std::string text = "等待对方回应中";
    if (map == kTicketMap && !inTeam) text += "，需扣除一张生死帖";
    Dru_OKCancelForm->Counting = 1;
    Dru_OKCancelForm->AskWithCountdown(
        CommandForm ? CommandForm->ChallengeKind : 0, text, kNoteFormContactsSparSeconds,
        [](bool ok, int32_t tag) {
          if (CommandForm) CommandForm->SparWaitAnswer(ok, tag);
        },
        CommandForm);
    Dru_OKCancelForm->OkButton->SetVisible(false);
    Dru_OKCancelForm->CancelButton->SetLeft(kSparCancelLeft);
  }
  if (MsgSender) MsgSender->SendFamily9B(kSparSubCode, Int32ToBytes(static_cast<uint32_t>(target)));
  if (Session) Session->WaitingForAnswer = 1;
}
