#include "windows/services/MailArchive.h"

#include <algorithm>

#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "session/ContactFiles.h"
#include "windows/services/TZil_Mail.h"

namespace mail_archive {

constexpr size_t kCountBytes = 2;
constexpr size_t kTextBytes = kMailArchiveField - 1;
// Far more than ten entries take; a larger file is not read.
constexpr int64_t kMaxFileBytes = 1 << 20;
constexpr const char* kFolder = "prlfile";

std::string PathOf(const std::string& name) { return DataPath(std::string(kFolder) + "\\" + name); }

// A short string in its 256-byte field at `at`.
std::string Field(std::string_view bytes, size_t at) {
  const size_t length = static_cast<unsigned char>(bytes[at]);
  return std::string(bytes.substr(at + 1, length));
}

void PutField(std::string& out, const std::string& text) {
  out += static_cast<char>(text.size());
  out += text;
  out.append(kMailArchiveField - 1 - text.size(), '\0');
}

}  // namespace mail_archive

std::string MailArchiveFileName(int32_t id) { return PerCharacterFileName("qv", id, 10, "_mail.lst"); }
std::string OldMailArchiveFileName(int32_t id) { return PerCharacterFileName("qv", id, 11, "_mail.lst"); }

bool DecodeMailArchive(std::string_view bytes, std::vector<TMailArchiveEntry>& out) {
  using namespace mail_archive;
  if (bytes.size() < kCountBytes) return false;
  const size_t count = static_cast<unsigned char>(bytes[0]) | static_cast<size_t>(static_cast<unsigned char>(bytes[1])) << 8;
  const size_t whole = (bytes.size() - kCountBytes) / kMailArchiveEntryBytes;
  const size_t taken = std::min({count, whole, kMailArchiveEntries});
  for (size_t i = 0; i < taken; ++i) {
    const size_t at = kCountBytes + i * kMailArchiveEntryBytes;
    out.push_back({Field(bytes, at), ScrambleMailBody(Field(bytes, at + kMailArchiveField))});
  }
  return count <= kMailArchiveEntries && whole >= count;
}

std::string EncodeMailArchive(const std::vector<TMailArchiveEntry>& entries) {
  using namespace mail_archive;
  const size_t count = std::min(entries.size(), kMailArchiveEntries);
  std::string out;
  out.reserve(kCountBytes + count * kMailArchiveEntryBytes);
  out += static_cast<char>(count);
  out += '\0';
  for (size_t i = 0; i < count; ++i) {
    PutField(out, CutTextAt(entries[i].Title, kTextBytes));
    PutField(out, ScrambleMailBody(CutTextAt(entries[i].Body, kTextBytes)));
  }
  return out;
}

namespace {

enum class TArchiveRead : uint8_t { Missing, Read, Failed };

TArchiveRead ReadMailArchive(std::vector<TMailArchiveEntry>& out) {
  using namespace mail_archive;
  const std::string path = PathOf(MailArchiveFileName(OwnCharacterId()));
  out.clear();
  if (!platform::FileExists(path)) return TArchiveRead::Missing;
  std::string bytes, fault;
  if (!platform::ReadBoundedFile(path, kMaxFileBytes, bytes, fault)) {
    WriteErrorLog("the mail archive " + path + " " + fault);
    return TArchiveRead::Failed;
  }
  if (!DecodeMailArchive(bytes, out))
    WriteErrorLog("the mail archive " + path + " is damaged: " + std::to_string(out.size()) + " entries kept");
  return TArchiveRead::Read;
}

}  // namespace

bool LoadMailArchive(std::vector<TMailArchiveEntry>& out) { return ReadMailArchive(out) != TArchiveRead::Missing; }

void AppendMailArchive(const std::string& paddedTitle, const std::string& body) {
  using namespace mail_archive;
  std::vector<TMailArchiveEntry> entries;
  // An archive that is there but could not be read is not written over:
  // its mails would be lost for the one new.
  if (ReadMailArchive(entries) == TArchiveRead::Failed) {
    WriteErrorLog("the mail archive is kept as it is: the new mail is not archived");
    return;
  }
  if (entries.size() >= kMailArchiveEntries)
    entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(entries.size() - kMailArchiveEntries + 1));
  entries.push_back({paddedTitle, body + " "});
  if (!DataFolderExists(kFolder)) {
    WriteErrorLog(std::string("no ") + kFolder + " folder: the mail archive is not kept");
    return;
  }
  const std::string path = PathOf(MailArchiveFileName(OwnCharacterId()));
  if (!platform::WriteFileAtomic(path, EncodeMailArchive(entries))) WriteErrorLog("cannot write the mail archive " + path);
}

void RemoveOldMailArchive() {
  std::string found;
  if (FindDataFile(std::string(mail_archive::kFolder) + "\\" + OldMailArchiveFileName(OwnCharacterId()), found))
    platform::RemoveFile(found);
}
