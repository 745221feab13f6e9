#include "session/ContactLists.h"

#include <algorithm>

#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "platform/Files.h"
#include "session/ContactFiles.h"
#include "session/TNoteLog.h"
#include "world/social/Tqo_PlayerManager.h"

const char kFriendPlainTag[] = "__";
const char kFriendPartnerTag[] = "“";

namespace contact_lists {

constexpr size_t kTextReadChunk = 1024;
const char kReadIncomplete[] = "读档不完整";
const char kAsideSuffix[] = ".unread";

// Reads a file in pieces; false when a read failed before its end (the
// bytes read so far are kept).
bool ReadFilePieces(const std::string& path, std::string& data) {
  data.clear();
  platform::ReadOnlyFile file;
  if (!file.Open(path)) return false;
  const int64_t size = file.Size();
  if (size < 0) return false;
  char chunk[kTextReadChunk];
  for (uint64_t at = 0; at < static_cast<uint64_t>(size);) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(kTextReadChunk, static_cast<uint64_t>(size) - at));
    const size_t got = file.ReadAt(at, chunk, want);
    data.append(chunk, got);
    if (got < want) return false;
    at += got;
  }
  return true;
}

// The lines of an older text form; a file read in part keeps its whole
// lines only, and the player is told.
TContactRead ReadTextLines(const std::string& txt, std::vector<std::string>& lines) {
  std::string data;
  TContactRead read = TContactRead::Read;
  if (!ReadFilePieces(txt, data)) {
    read = TContactRead::Partly;
    Notice(kReadIncomplete);
    const size_t end = data.rfind('\n');
    data.resize(end == std::string::npos ? 0 : end + 1);
  }
  lines = SplitTextLines(data);
  return read;
}

}  // namespace contact_lists

int32_t DirectoryIdOfName(const std::string& name) {
  if (!PlayerManager) return -1;
  const Tqo_Player* player = PlayerManager->PlayerAt(PlayerManager->IndexOfName(name));
  return player ? player->Id : -1;
}

bool MayBeFriend(const std::string& name) {
  const int32_t known = DirectoryIdOfName(name);
  return known < 0 || known > kLastReservedFriendId;
}

TContactRead ReadIgnoreList(const std::string& stp, const std::string& txt, std::vector<int32_t>& ids,
                            std::vector<std::string>& names) {
  if (platform::FileExists(stp)) {
    std::string data;
    if (!contact_lists::ReadFilePieces(stp, data)) {
      WriteErrorLog("the ignore list " + stp + " cannot be read");
      return TContactRead::Unreadable;
    }
    std::vector<TIgnoreRecord> records;
    if (!DecodeIgnoreFile(data, records)) WriteErrorLog("the ignore list " + stp + " is cut short");
    for (const TIgnoreRecord& r : records) {
      ids.push_back(r.Id);
      names.push_back(r.Name);
    }
    return TContactRead::Read;
  }
  if (!platform::FileExists(txt)) return TContactRead::Read;
  std::vector<std::string> lines;
  const TContactRead read = contact_lists::ReadTextLines(txt, lines);
  for (const std::string& line : lines) {
    const std::string text = TrimText(line);
    if (text.empty()) continue;
    const size_t star = text.find('*');
    int32_t id = 0;
    if (star == std::string::npos || !TryStrToInt(TrimText(text.substr(0, star)), id)) {
      WriteErrorLog("the old ignore list " + txt + " has a line without an id: left out");
      continue;
    }
    ids.push_back(id);
    names.push_back(text.substr(star + 1));
  }
  return read;
}

TContactRead ReadFriendList(const std::string& frd, const std::string& txt, std::vector<TFriendEntry>& entries) {
  if (platform::FileExists(frd)) {
    std::string data;
    if (!contact_lists::ReadFilePieces(frd, data)) {
      WriteErrorLog("the friend list " + frd + " cannot be read");
      return TContactRead::Unreadable;
    }
    std::vector<TFriendRecord> records;
    if (!DecodeFriendFile(data, records)) WriteErrorLog("the friend list " + frd + " is cut short");
    for (const TFriendRecord& r : records) {
      if (TrimText(r.Name).empty() || r.NameLength > kMaxContactName || !MayBeFriend(r.Name)) continue;
      entries.push_back({r.Tag, r.Name, std::to_string(r.Id)});
    }
    return TContactRead::Read;
  }
  if (!platform::FileExists(txt)) return TContactRead::Read;
  std::vector<std::string> lines;
  const TContactRead read = contact_lists::ReadTextLines(txt, lines);
  for (const std::string& line : lines) {
    const std::string name = TrimText(line);
    if (name.empty() || name.size() > kMaxContactName) continue;
    const int32_t known = DirectoryIdOfName(name);
    if (known >= 0 && known <= kLastReservedFriendId) continue;
    entries.push_back({kFriendPlainTag, name, known < 0 ? "0" : std::to_string(known)});
  }
  return read;
}

void RetireOldContactFile(const std::string& txt, TContactRead read) {
  if (!platform::FileExists(txt)) return;
  if (read != TContactRead::Partly) {
    if (!platform::RemoveFile(txt)) WriteErrorLog("the old contact list " + txt + " could not be removed");
    return;
  }
  const std::string aside = txt + contact_lists::kAsideSuffix;
  if (platform::MoveFile(txt, aside)) {
    WriteErrorLog("the old contact list " + txt + " was read in part; kept as " + aside);
  } else {
    WriteErrorLog("the old contact list " + txt + " was read in part and could not be moved aside");
  }
}
