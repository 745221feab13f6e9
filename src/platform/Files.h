#pragma once
// Files and folders. The game names its files the Windows way ("dat\Item.dat")
// and its data folder comes from Windows, where names ignore case; every
// path the client opens goes through ResolvePath.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Every whole-file read is bounded and reads only regular files: the file
// is opened without waiting (a pipe or a device in a file's place is
// refused at once, never waited on or read without end) and examined
// before anything is allocated. The bound of a read that names none:
// nothing the program reads whole is near it.
constexpr int64_t kMostWholeFileBytes = int64_t{64} << 20;
// The bound of the small text files the program keeps (settings, lists).
constexpr int64_t kMostSettingFileBytes = int64_t{4} << 20;

// "\" becomes "/"; nothing else changes.
std::string NormalizePath(const std::string& path);
// The same on `path` itself, for a path just made (no copy).
void NormalizePathInPlace(std::string& path);
// Joins a folder (with or without a trailing separator) and a relative name.
std::string JoinPath(const std::string& folder, const std::string& name);
// The existing file or folder whose name matches `path` regardless of case,
// component by component; when nothing matches, the normalised path (so a
// file about to be created lands where the caller asked, with the case of the
// components that do exist).
std::string ResolvePath(const std::string& path);

bool FileExists(const std::string& path);
// Anything is at `path` (looked up regardless of case): a file, a folder, a
// pipe, a device, a link, even one that leads nowhere.
bool EntryExists(const std::string& path);
// ResolvePath and FileExists in one look: true when a file matches `path`
// regardless of case, with its path in `found`; otherwise false, with
// `found` as ResolvePath gives it (where the file would be created).
bool FindFile(const std::string& path, std::string& found);
bool DirectoryExists(const std::string& path);
// FindFile and ReadWholeFile in one look, for a file that is mostly there:
// Read with its bytes in `data`; None when no file matches `path` (`found`
// then as FindFile gives it); Unreadable when one matches but cannot be
// read (or is larger than maxBytes). `found` is the matching file's path
// otherwise. A pipe or a device there is no file (None).
enum class FoundFile : uint8_t { None, Read, Unreadable };
FoundFile FindAndReadFile(const std::string& path, std::string& found, std::string& data,
                          int64_t maxBytes = kMostWholeFileBytes);

// While one lives on a thread, the look-ups above read each folder they
// search for a name not spelt as on disk once and keep its entries, instead
// of reading it again for every such name: for a batch of look-ups in a few
// folders, most of the names missing (loading a character's files). A
// file made, renamed or removed through this unit meanwhile drops what was
// kept; a name another program makes in a folder already read is not seen
// until the scope ends. Scopes nest.
class FolderListingScope {
 public:
  FolderListingScope();
  ~FolderListingScope();
  FolderListingScope(const FolderListingScope&) = delete;
  FolderListingScope& operator=(const FolderListingScope&) = delete;
};

// Creates the folder and its parents, each new one's name flushed to disk;
// true when it exists afterwards.
bool CreateDirectories(const std::string& path);
// Size in bytes, or -1.
int64_t FileSize(const std::string& path);
// Reads a whole regular file of at most maxBytes into out; false (out
// empty) otherwise.
bool ReadWholeFile(const std::string& path, std::string& out, int64_t maxBytes = kMostWholeFileBytes);
// The same with the reason in fault ("cannot be read", "is not a regular
// file", "is larger than N bytes") when it fails.
bool ReadBoundedFile(const std::string& path, int64_t maxBytes, std::string& out, std::string& fault);
// Removes a file, its folder flushed after; false when it failed.
bool RemoveFile(const std::string& path);
// Renames, replacing the target, both folders flushed after; false when it
// failed. Within one file system only: files moved between folders that
// must survive a failure go as an AtomicFileSet (written anew, the old
// removed).
bool MoveFile(const std::string& from, const std::string& to);
// Names (not paths) of the entries of a folder.
std::vector<std::string> ListDirectory(const std::string& path);

// Writes a whole file by writing a temporary file beside it, flushing it and
// renaming it over the target, so a crash leaves the old or the new file,
// never a torn one; the folder is flushed after the rename, so true means
// the new file is on disk. A new file is private to its owner (0600, less
// the umask); a file written over keeps its permissions. Every file the
// client saves goes through this or AtomicFileSet (whose files are made
// the same way). Temporary files are named "<target>.~<pid>.<n>.tmp" (this
// process's id and a counter), so two clients sharing a folder never write
// the same one.
bool WriteFileAtomic(const std::string& path, const std::string& data);

// Several files saved as one set: after a failure, a crash or a kill at any
// moment the set is all old or all new. Add writes each file to a temporary
// name (flushed); Remove marks a file that is to go with the set. Commit
// flushes the folders, then puts a journal naming every step into the
// folder of the set's first file: from then on the set counts as saved.
// The renames (a file that goes is renamed to a temporary name first),
// the folder flushes and the journal's removal follow; whatever a crash
// leaves undone, RecoverInterruptedSaves completes at the next start.
//
// Commit returns true when the new set is in place and on disk. When it
// returns false, either every file is old and the temporary files are gone
// (a step failed before the journal was on disk), or a step after that
// failed and the journal stays: the set is completed when
// RecoverInterruptedSaves next runs on the journal's folder. The format of
// the journal is in docs/formats.md.
class AtomicFileSet {
 public:
  AtomicFileSet() = default;
  ~AtomicFileSet();
  AtomicFileSet(const AtomicFileSet&) = delete;
  AtomicFileSet& operator=(const AtomicFileSet&) = delete;

  void Add(const std::string& path, const std::string& data);
  // `path` is removed with the set (nothing happens when it does not
  // exist). A path the set writes already, under any spelling that
  // resolves to the same file, stays: the set writes it.
  void Remove(const std::string& path);
  bool Commit();

  // One step of a set: `temp` is the written file for an added path, the
  // name a removed file is moved to before it is deleted.
  struct Entry {
    std::string target;
    std::string temp;
    bool remove = false;
  };

 private:
  void Discard();
  std::vector<Entry> entries_;
  bool failed_ = false;
};

// What RecoverInterruptedSaves found.
struct SaveRecovery {
  int completed = 0;   // journals of interrupted sets replayed to the end
  int unfinished = 0;  // journals a failing step left for the next time
  int damaged = 0;     // journals that could not be read (removed)
  int removed = 0;     // stale temporary files removed
  int refused = 0;     // journals naming a file outside the folders (removed, not followed)
  int stale = 0;       // journals older than the files they name (dropped, not replayed)
  // One line for each journal damaged, refused or dropped, for the log.
  std::vector<std::string> notes;
};

// Finishes what interrupted saves left in `folders`, at start-up (before
// this process saves anything there). Every set journal in them that no
// running process holds (its process locks it while it carries the set
// out, so a process id used again is no owner) is replayed to the end and
// removed, unless a file it names was written after it (the set was saved
// over since: its temporary files go instead), or it names a file outside
// its own folder and `folders` (links and ".." resolved: refused,
// removed, nothing of it done). Then the temporary files of our naming are
// removed whose process no longer runs or started after the file was
// written, except those of a journal that could not be finished. Pass
// every folder the program saves into in one call: a journal may name
// files of another folder. Files of a client running now are left alone,
// and nothing but names of our pattern is ever removed.
SaveRecovery RecoverInterruptedSaves(const std::vector<std::string>& folders);

// What tells one file at a path from another (one written over it, or none)
// and from itself changed: its device, inode, size and times of change.
// Equal stamps of one path: the same file, as it was.
struct FileStamp {
  uint64_t Device = 0;
  uint64_t Inode = 0;
  int64_t Size = -1;  // -1: no file there
  int64_t ModifiedNs = 0;
  int64_t ChangedNs = 0;
  bool operator==(const FileStamp&) const = default;
};
// The stamp of what is at `path`, taken as written (not looked up
// regardless of case): one look at the file system.
FileStamp StampOf(const std::string& path);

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
// steps: "open", "write", "flush" and "rename" of WriteFileAtomic and of
// AtomicFileSet's files and journal; "sync" of WriteFileAtomic (its
// folder after the rename); "remove" of RemoveFile, "rename" of MoveFile
// (the target) and their "sync"s; "open" and "read" of ReadBoundedFile; of AtomicFileSet and
// RecoverInterruptedSaves also "sync" (a folder flushed, the folder's path),
// "remove" (a removed file of the set, the journal, a temporary file) and
// "rename" (a file put in place); "open" and "read" (each ReadAt, which then
// reads nothing) of ReadOnlyFile; "open" of AppendFile; "append" of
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
