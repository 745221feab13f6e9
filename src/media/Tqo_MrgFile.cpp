#include "media/Tqo_MrgFile.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "media/LittleEndian.h"
#include "platform/Files.h"

namespace {

unsigned char MrgFileUpper(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c; }

std::string EmptyArchive() {
  std::string bytes(kMrgMagic, sizeof kMrgMagic);
  bytes.append(8, '\0');
  return bytes;
}

}  // namespace

int CompareMrgNames(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = MrgFileUpper(static_cast<unsigned char>(a[i]));
    unsigned char y = MrgFileUpper(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

Tqo_MrgFile::Tqo_MrgFile(const std::string& path)
    : path_(DataPath(path)),
      file_(std::make_unique<platform::ReadOnlyFile>()),
      stamp_(std::make_unique<platform::FileStamp>(platform::StampOf(path_))) {
  if (!file_->Open(path_)) {
    // Created empty where the folder allows it; never an error when not.
    if (file_->Missing()) {
      size_t slash = path_.rfind('/');
      std::string folder = slash == std::string::npos ? std::string(".") : path_.substr(0, slash + 1);
      if (platform::DirectoryWritable(folder) && platform::WriteFileAtomic(path_, EmptyArchive()))
        *stamp_ = platform::StampOf(path_);
    }
    return;
  }
  open_ = Load();
  if (!open_) {
    file_->Close();
    entries_.clear();
    positions_.clear();
    names_.clear();
  }
}

Tqo_MrgFile::~Tqo_MrgFile() = default;

bool Tqo_MrgFile::Changed() const { return platform::StampOf(path_) != *stamp_; }

bool Tqo_MrgFile::Load() {
  auto damaged = [this](const char* why) {
    WriteErrorLog("archive " + path_ + " is damaged (" + why + "); it is read as empty");
    return false;
  };
  const int64_t size = file_->Size();
  if (size < 0) return damaged("cannot be examined");
  const uint64_t fileSize = static_cast<uint64_t>(size);
  unsigned char header[kMrgHeaderSize];
  if (file_->ReadAt(0, header, sizeof header) != sizeof header) return damaged("short header");
  if (std::memcmp(header, kMrgMagic, sizeof kMrgMagic) != 0) return damaged("not an archive");
  const uint64_t count = Le32(header + 4);
  const uint64_t nameBlock = Le32(header + 8);
  const uint64_t directoryEnd = kMrgHeaderSize + count * kMrgRecordSize;
  if (directoryEnd + nameBlock > fileSize) return damaged("directory past the end of the file");

  std::string directory(count * kMrgRecordSize, '\0');
  names_.assign(nameBlock, '\0');
  if (file_->ReadAt(kMrgHeaderSize, directory.data(), directory.size()) != directory.size() ||
      file_->ReadAt(directoryEnd, names_.data(), names_.size()) != names_.size())
    return damaged("short directory");

  entries_.resize(count);
  for (uint64_t i = 0; i < count; ++i) {
    const unsigned char* r = reinterpret_cast<const unsigned char*>(directory.data()) + i * kMrgRecordSize;
    Entry& e = entries_[i];
    e.nameOffset = Le32(r);
    e.nameLength = Le16(r + 4);
    e.dataOffset = Le32(r + 8);
    e.dataSize = Le32(r + 12);
    if (e.nameLength == 0 || e.nameLength > kMrgMaxNameLength ||
        static_cast<uint64_t>(e.nameOffset) + e.nameLength > nameBlock)
      return damaged("bad entry name");
    if (e.dataSize > static_cast<uint32_t>(INT32_MAX) ||
        static_cast<uint64_t>(e.dataOffset) + e.dataSize > fileSize)
      return damaged("entry past the end of the file");
    // Names must be strictly ascending, or lookups and indexes break.
    if (i > 0 && CompareMrgNames(NameOf(entries_[i - 1]), NameOf(e)) >= 0) return damaged("names out of order");
  }
  positions_.assign(count, 0);
  return true;
}

int32_t Tqo_MrgFile::IndexOf(const std::string& name) const {
  size_t lo = 0, hi = entries_.size();
  while (lo < hi) {
    size_t mid = lo + (hi - lo) / 2;
    int c = CompareMrgNames(NameOf(entries_[mid]), name);
    if (c == 0) return static_cast<int32_t>(mid);
    if (c < 0) lo = mid + 1;
    else hi = mid;
  }
  return -1;
}

std::string Tqo_MrgFile::EntryName(int32_t i) const {
  return Valid(i) ? std::string(NameOf(entries_[i])) : std::string();
}

int32_t Tqo_MrgFile::EntrySize(int32_t i) const {
  return Valid(i) ? static_cast<int32_t>(entries_[i].dataSize) : -1;
}

int32_t Tqo_MrgFile::Position(int32_t i) const { return Valid(i) ? positions_[i] : 0; }

void Tqo_MrgFile::Seek(int32_t i, int32_t position) {
  if (!Valid(i)) return;
  positions_[i] = std::clamp(position, 0, EntrySize(i));
}

int32_t Tqo_MrgFile::ReadAt(int32_t i, void* buffer, int32_t count, int32_t offset) {
  if (!Valid(i) || count < 0 || offset < 0) return 0;
  const Entry& e = entries_[i];
  int32_t start = std::min(offset, static_cast<int32_t>(e.dataSize));
  int32_t n = std::min(count, static_cast<int32_t>(e.dataSize) - start);
  size_t got = n > 0 ? file_->ReadAt(static_cast<uint64_t>(e.dataOffset) + start, buffer, static_cast<size_t>(n)) : 0;
  positions_[i] = start + static_cast<int32_t>(got);
  return static_cast<int32_t>(got);
}

int32_t Tqo_MrgFile::ReadNext(int32_t i, void* buffer, int32_t count) {
  return ReadAt(i, buffer, count, Position(i));
}

bool Tqo_MrgFile::ReadEntry(int32_t i, std::string& out) {
  out.clear();
  if (!Valid(i)) return false;
  out.resize(entries_[i].dataSize);
  int32_t got = ReadAt(i, out.data(), static_cast<int32_t>(out.size()), 0);
  if (got != static_cast<int32_t>(out.size())) {
    out.resize(static_cast<size_t>(got));
    WriteErrorLog("archive " + path_ + ": entry " + EntryName(i) + " could not be read whole");
    return false;
  }
  return true;
}

bool Tqo_MrgFile::ReadEntry(const std::string& name, std::string& out) {
  int32_t i = IndexOf(name);
  if (i < 0) {
    out.clear();
    return false;
  }
  return ReadEntry(i, out);
}
