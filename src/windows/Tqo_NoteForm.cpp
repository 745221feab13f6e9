#include "windows/Tqo_NoteForm.h"

#include <algorithm>

#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "platform/Files.h"
#include "shell/ContactFiles.h"
#include "shell/Tqo_GameSet.h"
#include "world/Tqo_PlayerManager.h"

Tqo_NoteForm* NoteForm = nullptr;

namespace {

bool WriteContactFile(const std::string& path, const std::string& bytes) {
  if (platform::WriteFileAtomic(path, bytes)) return true;
  WriteErrorLog("the contact file " + path + " could not be written");
  return false;
}

}  // namespace

void Tqo_NoteForm::AddSystemMessage(const std::string& text, int colour) { SystemMessages.push_back({text, colour}); }

void Tqo_NoteForm::AddChatLine(const std::string& text, int kind, bool parseLinks, int32_t sender) {
  ChatLines.push_back({text, kind, parseLinks, sender});
}

bool Tqo_NoteForm::AddIgnoredPlayer(int32_t id, const std::string& name) {
  // The file keeps the names the options list does not; without a file the
  // list (perhaps read from the older text form) is the starting point.
  std::string path = ContactFilePath(IgnoreFileName(OwnCharacterId()));
  std::vector<TIgnoreRecord> records;
  std::string data;
  if (platform::FileExists(path) && platform::ReadWholeFile(path, data)) {
    DecodeIgnoreFile(data, records);
  } else if (GameSet) {
    for (const std::string& ignored : GameSet->IgnoreIds) records.push_back({StrToIntOrZero(ignored), ""});
  }
  records.push_back({id, name});
  if (GameSet) GameSet->IgnoreIds.push_back(std::to_string(id));
  return WriteContactFile(path, EncodeIgnoreFile(records));
}

bool Tqo_NoteForm::AddFriend(const std::string& tag, const std::string& name, int32_t id) {
  if (!GameSet) return false;
  GameSet->FriendTags.push_back(tag);
  GameSet->FriendNames.push_back(name);
  GameSet->FriendIds.push_back(std::to_string(id));
  std::vector<TFriendRecord> records;
  size_t n = std::min({GameSet->FriendTags.size(), GameSet->FriendNames.size(), GameSet->FriendIds.size()});
  for (size_t i = 0; i < n; ++i) {
    TFriendRecord r;
    r.Tag = GameSet->FriendTags[i];
    r.Name = GameSet->FriendNames[i];
    r.Id = StrToIntOrZero(GameSet->FriendIds[i]);
    records.push_back(std::move(r));
  }
  return WriteContactFile(ContactFilePath(FriendFileName(OwnCharacterId())), EncodeFriendFile(records));
}

void Tqo_NoteForm::NotifyFriendOnline(int32_t id, int32_t state) {
  constexpr int32_t kFirstGameId = 100, kLastGameId = 300;  // the game's own characters
  if ((id >= kFirstGameId && id <= kLastGameId) || !PlayerManager || !GameSet) return;
  const Tqo_Player* player = PlayerManager->PlayerAt(PlayerManager->IndexOfId(id));
  if (!player) return;
  if (std::find(GameSet->FriendNames.begin(), GameSet->FriendNames.end(), player->Name()) == GameSet->FriendNames.end())
    return;
  AddSystemMessage("好友：" + player->Name() + (state == 1 ? "  上线罗！" : "  下线罗！"), 0);
}
