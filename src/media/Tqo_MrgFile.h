#pragma once
// A ".mrg" archive: named entries, read in place from the file (never loaded
// whole). The layout is ours (docs/formats.md): a header, a directory sorted
// by name without regard to case, a name block and the entry data. An entry's
// index is its position in that sorted order. Each entry keeps its own read
// position. A missing or damaged archive behaves as one without entries.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class ReadOnlyFile;
struct FileStamp;
}

// Layout constants, shared with the archive writer of the tools.
constexpr char kMrgMagic[4] = {'Q', 'M', 'R', 'G'};
constexpr int kMrgHeaderSize = 12;  // magic, entry count, name-block length
constexpr int kMrgRecordSize = 16;  // name offset, name length, reserved, data offset, data size
constexpr int kMrgMaxNameLength = 255;

// Compares two entry names the way the directory is sorted: bytes, with
// ASCII letters compared as upper case. <0, 0 or >0.
int CompareMrgNames(std::string_view a, std::string_view b);

class Tqo_MrgFile {
 public:
  // Opens the archive `path` (Windows separators allowed); the data folder
  // is put in front unless the path is absolute or already holds it. A
  // missing archive is created empty when its folder exists and can be
  // written, and behaves as an empty archive either way.
  explicit Tqo_MrgFile(const std::string& path);
  ~Tqo_MrgFile();
  Tqo_MrgFile(const Tqo_MrgFile&) = delete;
  Tqo_MrgFile& operator=(const Tqo_MrgFile&) = delete;

  const std::string& Path() const { return path_; }
  // Whether the file at Path() is no longer the one this archive read: a
  // file written over it (or removed, or made where there was none), or the
  // file changed in place since.
  bool Changed() const;
  // The file was found and its directory is sound.
  bool IsOpen() const { return open_; }
  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }

  // Index of the entry named `name` (case ignored), -1 when absent.
  int32_t IndexOf(const std::string& name) const;
  bool Contains(const std::string& name) const { return IndexOf(name) >= 0; }
  // Name of entry i; empty for a bad index.
  std::string EntryName(int32_t i) const;
  // Size of entry i in bytes, -1 for a bad index.
  int32_t EntrySize(int32_t i) const;

  // The read position of entry i (0 for a bad index).
  int32_t Position(int32_t i) const;
  // Sets the read position of entry i, kept within 0..size; a bad index does
  // nothing.
  void Seek(int32_t i, int32_t position);
  // Reads up to `count` bytes of entry i from `offset`; the entry's read
  // position is left just after the bytes read. Returns the bytes read; a
  // bad index, a negative offset or count reads nothing.
  int32_t ReadAt(int32_t i, void* buffer, int32_t count, int32_t offset);
  // Reads up to `count` bytes from the entry's read position.
  int32_t ReadNext(int32_t i, void* buffer, int32_t count);
  // Reads the whole of entry i into `out`; false for a bad index or a read
  // that came up short (then `out` holds what was read).
  bool ReadEntry(int32_t i, std::string& out);
  // The same by name; false (and a cleared `out`) when the entry is absent.
  bool ReadEntry(const std::string& name, std::string& out);

 private:
  struct Entry {
    uint32_t nameOffset;
    uint32_t nameLength;
    uint32_t dataOffset;
    uint32_t dataSize;
  };
  bool Load();
  std::string_view NameOf(const Entry& e) const {
    return std::string_view(names_).substr(e.nameOffset, e.nameLength);
  }
  bool Valid(int32_t i) const { return i >= 0 && i < Count(); }

  std::string path_;
  std::unique_ptr<platform::ReadOnlyFile> file_;
  // The file's stamp before it was read (after it was made, for a missing
  // archive created empty): a change after that shows.
  std::unique_ptr<platform::FileStamp> stamp_;
  bool open_ = false;
  std::vector<Entry> entries_;
  std::vector<int32_t> positions_;
  std::string names_;
};
