#pragma once
// Files and folders. The game names its files the Windows way ("dat\Item.dat")
// and its data folder comes from Windows, where names ignore case; every
// path the client opens goes through ResolvePath.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// "\" becomes "/"; nothing else changes.
std::string NormalizePath(const std::string& path);
// Joins a folder (with or without a trailing separator) and a relative name.
std::string JoinPath(const std::string& folder, const std::string& name);
// The existing file or folder whose name matches `path` regardless of case,
// component by component; when nothing matches, the normalised path (so a
// file about to be created lands where the caller asked, with the case of the
// components that do exist).
std::string ResolvePath(const std::string& path);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder and its parents; true when it exists afterwards.
bool CreateDirectories(const std::string& path);
// Size in bytes, or -1.
int64_t FileSize(const std::string& path);
bool ReadWholeFile(const std::string& path, std::string& out);
bool RemoveFile(const std::string& path);
// Renames, replacing the target; false when it failed.
bool MoveFile(const std::string& from, const std::string& to);
// Names (not paths) of the entries of a folder.
std::vector<std::string> ListDirectory(const std::string& path);

// Writes a whole file by writing a temporary file beside it, flushing it and
// renaming it over the target, so a crash leaves the old or the new file,
// never a torn one. Every file the client saves goes through this.
bool WriteFileAtomic(const std::string& path, const std::string& data);

// Several files saved as one set: each is written to a temporary name first;
// only when all are written are they renamed into place. Commit returns false
// (and leaves the old files) when any write failed.
class AtomicFileSet {
 public:
  ~AtomicFileSet();
  void Add(const std::string& path, const std::string& data);
  bool Commit();

 private:
  std::vector<std::pair<std::string, std::string>> staged_;  // target, temp
  bool failed_ = false;
};

// A file read in place at any offset, never loaded whole: archives read
// their entries straight from the file.
class ReadOnlyFile {
 public:
  ReadOnlyFile() = default;
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // Opens `path` (looked up regardless of case) for reading, closing what was
  // open before. False when it cannot be opened; Missing() then tells whether
  // nothing exists there.
  bool Open(const std::string& path);
  bool IsOpen() const { return fd_ >= 0; }
  bool Missing() const { return missing_; }
  // Size in bytes, or -1 when closed or the file cannot be examined.
  int64_t Size() const;
  // Reads `n` bytes from `offset` unless the file ends first or a read
  // fails; returns the count read. Reads at different offsets do not move
  // any shared position.
  size_t ReadAt(uint64_t offset, void* buffer, size_t n) const;
  void Close();

 private:
  int fd_ = -1;
  bool missing_ = false;
  std::string path_;  // as opened, for the fault hook
};

// A file written one line at a time at its end: the logs. Each line reaches
// the system in one write, so nothing waits in a buffer.
class AppendFile {
 public:
  AppendFile() = default;
  ~AppendFile();
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;

  // Opens `path` (looked up regardless of case) for appending, created when
  // missing; false when it cannot be opened.
  bool Open(const std::string& path);
  bool IsOpen() const { return fd_ >= 0; }
  // Appends `line` and "\r\n"; false when closed or the write failed.
  bool WriteLine(const std::string& line);
  void Close();

 private:
  int fd_ = -1;
  std::string path_;
};

// The folder exists and files can be created in it.
bool DirectoryWritable(const std::string& path);

// Fault injection for tests: called before every step of the file layer with
// a short step name and the path; returning false makes that step fail. The
// steps: "open", "write", "flush" and "rename" of WriteFileAtomic and
// AtomicFileSet; "open" and "read" (each ReadAt, which then reads nothing)
// of ReadOnlyFile; "open" of AppendFile; "append" of
// AppendFile::WriteLine (a name of its own, so a test that fails every save
// still finds the failure in the log). nullptr removes the hook.
using FileFaultHook = std::function<bool(const char* step, const std::string& path)>;
void SetFileFaultHook(FileFaultHook hook);

// Folder of the running executable, ending in "/".
std::string ExecutableFolder();
// Overrides ExecutableFolder (tests).
void SetExecutableFolder(const std::string& folder);
std::string CurrentDirectory();

}  // namespace platform
