#include "session/ContactFiles.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "session/TGameSession.h"
#include "world/RecordFields.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr size_t kCountSize = 2;
constexpr size_t kMaxRecords = std::numeric_limits<uint16_t>::max();
// Friend record fields.
constexpr size_t kTagField = 0;     // length byte + 2
constexpr size_t kContactFilesNameField = 3;    // length byte + 16
constexpr size_t kFriendIdField = 20;

const uint8_t* ContactFilesAt(const std::string& bytes, size_t offset) {
  return reinterpret_cast<const uint8_t*>(bytes.data()) + offset;
}
uint8_t* ContactFilesAt(std::string& bytes, size_t offset) { return reinterpret_cast<uint8_t*>(bytes.data()) + offset; }

// The count the file states and the number of whole records it holds.
size_t RecordsHeld(const std::string& bytes, size_t recordSize, bool& complete) {
  if (bytes.size() < kCountSize) {
    complete = false;
    return 0;
  }
  size_t count = GetU16(ContactFilesAt(bytes, 0));
  size_t held = (bytes.size() - kCountSize) / recordSize;
  complete = held >= count;
  return complete ? count : held;
}

std::string CountField(size_t count) {
  std::string out(kCountSize, '\0');
  PutU16(ContactFilesAt(out, 0), static_cast<uint16_t>(count));
  return out;
}

}  // namespace

int32_t OwnCharacterId() {
  if (Role) return Role->RoleId;
  return Session ? Session->OwnId : 0;
}

std::string PerCharacterFileName(const std::string& prefix, int32_t id, int digits, const std::string& extension) {
  char number[24];
  const int length = std::snprintf(number, sizeof number, "%.*d", digits, id);
  std::string name;
  name.reserve(prefix.size() + static_cast<size_t>(std::max(length, 0)) + extension.size());
  name.append(prefix).append(number).append(extension);
  return name;
}

std::string ContactFilePath(const std::string& name) {
  if (DataFolderExists("prlfile")) return DataPath("prlfile\\" + name);
  return platform::ResolvePath(name);
}

bool FindContactFile(const std::string& name, std::string& found) {
  // A file found in the folder means the folder is there: the folder is
  // looked at on its own only when the file is not.
  if (FindDataFile("prlfile\\" + name, found)) return true;
  if (DataFolderExists("prlfile")) return false;
  return platform::FindFile(name, found);
}

platform::FoundFile ReadContactFile(const std::string& name, std::string& found, std::string& data) {
  // As FindContactFile: the folder is looked at on its own only when the
  // file is not in it.
  const platform::FoundFile inFolder = ReadDataFile("prlfile\\" + name, found, data);
  if (inFolder != platform::FoundFile::None || DataFolderExists("prlfile")) return inFolder;
  return platform::FindAndReadFile(name, found, data);
}

bool MoveContactFilesIntoFolder(int32_t id) {
  const std::string folder = DataPathAsWritten("prlfile");
  if (!platform::CreateDirectories(folder)) {
    WriteErrorLog("Cannot create " + DataFolder() + "prlfile");
    return false;
  }
  platform::AtomicFileSet files;
  bool any = false;
  for (const std::string& name : {IgnoreFileName(id), FriendFileName(id)}) {
    std::string found, data;
    if (platform::FindAndReadFile(name, found, data, platform::kMostSettingFileBytes) != platform::FoundFile::Read)
      continue;
    files.Add(DataPathAsWritten("prlfile\\" + name), data);
    files.Remove(found);
    any = true;
  }
  if (!any || files.Commit()) return true;
  WriteErrorLog("the contact lists could not be moved into " + folder);
  return false;
}

std::string IgnoreFileName(int32_t id) { return PerCharacterFileName("qv", id, 10, ".stp"); }
std::string OldIgnoreFileName(int32_t id) { return PerCharacterFileName("qv", id, 10, ".txt"); }
std::string FriendFileName(int32_t id) { return PerCharacterFileName("qv", id, 11, ".frd"); }
std::string OldFriendFileName(int32_t id) { return PerCharacterFileName("qv", id, 11, ".txt"); }
std::string OptionsFileName(int32_t id) { return PerCharacterFileName("gn3", id, 10, ".prl"); }

bool DecodeIgnoreFile(const std::string& bytes, std::vector<TIgnoreRecord>& out) {
  bool complete = false;
  size_t n = RecordsHeld(bytes, kIgnoreRecordSize, complete);
  out.reserve(out.size() + n);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* record = ContactFilesAt(bytes, kCountSize + i * kIgnoreRecordSize);
    out.push_back({GetI32(record), GetShortString(record + 4, kMaxContactName + 1)});
  }
  return complete;
}

bool DecodeFriendFile(const std::string& bytes, std::vector<TFriendRecord>& out) {
  bool complete = false;
  size_t n = RecordsHeld(bytes, kFriendRecordSize, complete);
  out.reserve(out.size() + n);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* record = ContactFilesAt(bytes, kCountSize + i * kFriendRecordSize);
    TFriendRecord r;
    r.Tag = GetShortString(record + kTagField, kMaxFriendTag + 1);
    r.NameLength = record[kContactFilesNameField];
    r.Name = GetShortString(record + kContactFilesNameField, kMaxContactName + 1);
    r.Id = GetI32(record + kFriendIdField);
    out.push_back(std::move(r));
  }
  return complete;
}

std::string EncodeIgnoreFile(const std::vector<TIgnoreRecord>& records) {
  size_t n = std::min(records.size(), kMaxRecords);
  std::string out = CountField(n);
  out.resize(kCountSize + n * kIgnoreRecordSize, '\0');
  for (size_t i = 0; i < n; ++i) {
    uint8_t* record = ContactFilesAt(out, kCountSize + i * kIgnoreRecordSize);
    PutU32(record, static_cast<uint32_t>(records[i].Id));
    PutShortString(record + 4, kMaxContactName + 1, records[i].Name);
  }
  return out;
}

std::string EncodeFriendFile(const std::vector<TFriendRecord>& records) {
  size_t n = std::min(records.size(), kMaxRecords);
  std::string out = CountField(n);
  out.resize(kCountSize + n * kFriendRecordSize, '\0');
  for (size_t i = 0; i < n; ++i) {
    uint8_t* record = ContactFilesAt(out, kCountSize + i * kFriendRecordSize);
    PutShortString(record + kTagField, kMaxFriendTag + 1, records[i].Tag);
    PutShortString(record + kContactFilesNameField, kMaxContactName + 1, records[i].Name);
    PutU32(record + kFriendIdField, static_cast<uint32_t>(records[i].Id));
  }
  return out;
}
