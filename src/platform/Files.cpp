#include "platform/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <dirent.h>
#include <sys/file.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

FileFaultHook gFaultHook;
std::string gExeFolderOverride;
// Numbers this process's temporary files and journals.
uint64_t gNameCounter = 0;

// The folders read while a FolderListingScope lives on this thread. The
// entries' names are kept in one string, each ended by a NUL, so a folder
// read costs one allocation however many entries it has.
struct TFolderListing {
  std::string folder;
  bool readable = false;
  std::string names;
};
thread_local int gListingScopes = 0;
thread_local std::vector<TFolderListing> gListings;

// A folder changed through this unit: what was read of it is read again.
void FoldersChanged() {
  if (gListingScopes > 0) gListings.clear();
}

constexpr char kTempMark[] = ".~";
constexpr char kTempEnd[] = ".tmp";
constexpr char kJournalStart[] = "~qoset.";
constexpr char kJournalEnd[] = ".journal";
constexpr char kJournalHeader[] = "qo file set 1";
// A journal names a few dozen files: anything past this is no journal.
constexpr int64_t kJournalMaxBytes = int64_t{4} << 20;

bool Step(const char* step, const std::string& path) { return !gFaultHook || gFaultHook(step, path); }

bool Exists(const std::string& path) {
  struct stat st{};
  return ::lstat(path.c_str(), &st) == 0;
}

// The folder part of `path`, without a copy.
std::string_view FolderView(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : std::string_view(path).substr(0, slash);
}

std::string FolderOf(const std::string& path) { return std::string(FolderView(path)); }

// The last name of `path`, without a copy.
std::string_view NameView(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
}

// A path the journal can name whatever the current directory is later.
std::string Absolute(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  return JoinPath(CurrentDirectory(), path);
}

// Reads "<digits>" (no sign, no leading zero, at most 18 digits) at `pos`
// up to `end`; -1 when anything else is there.
int64_t Number(const std::string& s, size_t pos, size_t end) {
  if (end <= pos || end - pos > 18 || (s[pos] == '0' && end - pos > 1)) return -1;
  int64_t v = 0;
  for (size_t i = pos; i < end; ++i) {
    if (s[i] < '0' || s[i] > '9') return -1;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

bool EndsWith(const std::string& s, const char* end) {
  size_t n = std::strlen(end);
  return s.size() >= n && s.compare(s.size() - n, n, end) == 0;
}

// "<pid>.<n>" exactly; the pid, or -1.
int64_t PidAndCounter(const std::string& s, size_t pos, size_t end, int64_t* counter = nullptr) {
  size_t dot = s.find('.', pos);
  if (dot == std::string::npos || dot >= end) return -1;
  int64_t pid = Number(s, pos, dot);
  int64_t n = Number(s, dot + 1, end);
  if (pid <= 0 || n < 0) return -1;
  if (counter) *counter = n;
  return pid;
}

// The process that made a temporary file "<name>.~<pid>.<n>.tmp", or -1
// when `name` is not of that form.
int64_t TempOwner(const std::string& name) {
  if (!EndsWith(name, kTempEnd)) return -1;
  size_t end = name.size() - std::strlen(kTempEnd);
  size_t mark = name.rfind(kTempMark, end);
  if (mark == std::string::npos || mark == 0) return -1;
  return PidAndCounter(name, mark + std::strlen(kTempMark), end);
}

// The process that wrote a journal "~qoset.<pid>.<n>.journal", or -1.
int64_t JournalOwner(const std::string& name, int64_t* counter = nullptr) {
  size_t start = std::strlen(kJournalStart);
  if (name.compare(0, start, kJournalStart) != 0 || !EndsWith(name, kJournalEnd)) return -1;
  size_t end = name.size() - std::strlen(kJournalEnd);
  if (end < start) return -1;
  return PidAndCounter(name, start, end, counter);
}

// This process's id, asked of the system once, and again in a child that
// fork made: every temporary name and journal carries it.
std::atomic<pid_t> gProcessId{0};
pid_t ProcessId() {
  static const bool forgottenInChildren =
      ::pthread_atfork(nullptr, nullptr, [] { gProcessId.store(0, std::memory_order_relaxed); }) == 0;
  (void)forgottenInChildren;
  pid_t pid = gProcessId.load(std::memory_order_relaxed);
  if (pid == 0) {
    pid = ::getpid();
    gProcessId.store(pid, std::memory_order_relaxed);
  }
  return pid;
}

std::string NextNumber() { return std::to_string(ProcessId()) + "." + std::to_string(gNameCounter++); }

std::string TempNameFor(const std::string& path) { return path + kTempMark + NextNumber() + kTempEnd; }

// A process that no longer runs left the file. This process counts as
// gone: recovery runs before it saves anything, so a file with its id is
// from an earlier process that had the same one.
bool ProcessGone(int64_t pid) {
  if (pid == ProcessId()) return true;
  if (pid > INT32_MAX) return true;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// A small system file (/proc) read whole: at most 4 KiB.
std::string SmallSystemFile(const char* path) {
  std::string text;
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return text;
  char buffer[4096];
  const ssize_t n = ::read(fd, buffer, sizeof buffer);
  if (n > 0) text.assign(buffer, static_cast<size_t>(n));
  ::close(fd);
  return text;
}

// When the process now running with id `pid` started, in seconds of wall
// time, or -1 when that cannot be told: its start in clock ticks after boot
// (/proc/<pid>/stat, field 22) and the boot's time (/proc/stat "btime").
int64_t ProcessStartSeconds(int64_t pid) {
  const std::string stat = SmallSystemFile(("/proc/" + std::to_string(pid) + "/stat").c_str());
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  // After the name: field 3 (the state) onwards, so field 22 is the 20th.
  size_t at = close + 1;
  std::string field;
  for (int i = 0; i < 20; ++i) {
    while (at < stat.size() && stat[at] == ' ') ++at;
    const size_t end = std::min(stat.find(' ', at), stat.size());
    field = stat.substr(at, end - at);
    at = end;
  }
  const int64_t ticks = Number(field, 0, field.size());
  const std::string system = SmallSystemFile("/proc/stat");
  const size_t line = system.find("\nbtime ");
  const long perSecond = ::sysconf(_SC_CLK_TCK);
  if (ticks < 0 || line == std::string::npos || perSecond <= 0) return -1;
  const size_t from = line + 7, to = std::min(system.find('\n', from), system.size());
  const int64_t boot = Number(system, from, to);
  return boot < 0 ? -1 : boot + ticks / perSecond;
}

// The process that left a file with its id in the name no longer runs, or
// the one that has its id now started after the file was last written (an
// id used again). Two seconds of slack for the boot time's rounding.
bool OwnerGone(int64_t pid, const std::string& path) {
  if (ProcessGone(pid)) return true;
  struct stat st{};
  if (::lstat(path.c_str(), &st) != 0) return false;
  const int64_t started = ProcessStartSeconds(pid);
  return started >= 0 && static_cast<int64_t>(st.st_mtim.tv_sec) + 2 < started;
}

// A saved file keeps the permissions of the file it replaces; a new one is
// private to its owner (0600, less what the umask takes).
void KeepMode(int fd, const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd, st.st_mode & 07777);
}

// Writes `data` to a fresh temporary file beside `path`, flushed to disk;
// returns its name, or empty on failure.
// With `locked`, the file is locked (flock) before anything is written and
// stays open, locked, with its descriptor there: a journal is held so while
// its process carries the set out.
std::string WriteTemporary(const std::string& path, const std::string& data, int* locked = nullptr) {
  FoldersChanged();
  std::string tmp = TempNameFor(path);
  if (!Step("open", tmp)) return {};
  int fd = -1;
  // A name already taken (left by an earlier process with this id) is
  // never written over: the next number is tried.
  for (int tries = 0; tries < 1000; ++tries) {
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) break;
    tmp = TempNameFor(path);
  }
  if (fd < 0) return {};
  KeepMode(fd, path);
  bool ok = Step("write", tmp);
  if (ok && locked) ok = ::flock(fd, LOCK_EX) == 0;
  size_t done = 0;
  while (ok && done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += static_cast<size_t>(n);
  }
  if (ok) ok = Step("flush", tmp) && ::fsync(fd) == 0;
  if (ok && locked) *locked = fd;
  else ::close(fd);
  if (!ok) {
    ::unlink(tmp.c_str());
    return {};
  }
  return tmp;
}

bool RenameInto(const std::string& tmp, const std::string& path) {
  FoldersChanged();
  if (!Step("rename", path) || ::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

// The folders a set's commit flushes, each opened at its first flush and
// closed when the commit ends: a commit flushes its folder four times.
struct TOpenFolder {
  std::string path;
  int fd;
};
thread_local std::vector<TOpenFolder>* gCommitFolders = nullptr;

class TCommitFolders {
 public:
  TCommitFolders() {
    if (!gCommitFolders) gCommitFolders = &open_;
  }
  ~TCommitFolders() {
    if (gCommitFolders != &open_) return;
    for (const TOpenFolder& folder : open_) ::close(folder.fd);
    gCommitFolders = nullptr;
  }
  TCommitFolders(const TCommitFolders&) = delete;
  TCommitFolders& operator=(const TCommitFolders&) = delete;

 private:
  std::vector<TOpenFolder> open_;
};

// Flushes a folder's entries (the names created, renamed and removed in it)
// to disk. A file system that cannot flush folders counts as done.
bool SyncFolder(const std::string& folder) {
  if (!Step("sync", folder)) return false;
  int fd = -1;
  if (gCommitFolders)
    for (const TOpenFolder& open : *gCommitFolders)
      if (open.path == folder) fd = open.fd;
  const bool kept = fd >= 0;
  if (!kept) {
    fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
  }
  bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  if (kept) return ok;
  if (gCommitFolders) gCommitFolders->push_back({folder, fd});
  else ::close(fd);
  return ok;
}

bool SyncFolders(const std::vector<AtomicFileSet::Entry>& entries) {
  std::vector<std::string_view> folders;
  for (const AtomicFileSet::Entry& e : entries) {
    std::string_view f = FolderView(e.target);
    if (std::find(folders.begin(), folders.end(), f) == folders.end()) folders.push_back(f);
  }
  for (std::string_view f : folders)
    if (!SyncFolder(std::string(f))) return false;
  return true;
}

bool RemoveStep(const std::string& path) {
  FoldersChanged();
  return Step("remove", path) && (::unlink(path.c_str()) == 0 || errno == ENOENT);
}

// Closes a descriptor when it goes (and with it the lock it holds).
struct TDescriptor {
  explicit TDescriptor(int descriptor) : fd(descriptor) {}
  ~TDescriptor() {
    if (fd >= 0) ::close(fd);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int fd;
};

// Reads the open file `fd` whole into `out` when it is a regular file of
// at most `maxBytes` (a file that grows past them while it is read counts
// as larger); false with the reason in `fault` otherwise. Its size is
// allocated at once, and a file that tells none (as in /proc) is read in
// pieces to its end.
bool ReadRegular(int fd, int64_t maxBytes, std::string& out, std::string& fault) {
  out.clear();
  struct stat st{};
  if (::fstat(fd, &st) != 0) {
    fault = "cannot be read";
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    fault = "is not a regular file";
    return false;
  }
  const auto tooLarge = [&] {
    out.clear();
    out.shrink_to_fit();
    fault = "is larger than " + std::to_string(maxBytes) + " bytes";
    return false;
  };
  if (st.st_size > maxBytes) return tooLarge();
  size_t have = 0;
  out.resize(static_cast<size_t>(st.st_size));
  char chunk[4096];
  for (;;) {
    const bool direct = have < out.size();
    char* to = direct ? out.data() + have : chunk;
    const ssize_t n = ::read(fd, to, direct ? out.size() - have : sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.clear();
      fault = "cannot be read";
      return false;
    }
    if (n == 0) break;
    if (!direct) {
      if (static_cast<int64_t>(out.size()) + n > maxBytes) return tooLarge();
      out.append(chunk, static_cast<size_t>(n));
    }
    have += static_cast<size_t>(n);
  }
  out.resize(have);
  return true;
}

// Opens a file to be read without waiting: a pipe or a device there is
// opened at once (and then refused as no regular file), never waited on.
int OpenForReading(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// The folder's path with every link and ".." resolved, or "" when it has
// none (missing).
std::string RealFolder(const std::string& folder) {
  char* real = ::realpath(folder.c_str(), nullptr);
  if (!real) return {};
  std::string out = real;
  ::free(real);
  return out;
}

// `real` (a resolved path) is one of `folders` (resolved) or lies under one.
bool InsideFolders(const std::string& real, const std::vector<std::string>& folders) {
  for (const std::string& f : folders) {
    if (real == f) return true;
    if (real.size() > f.size() && real.compare(0, f.size(), f) == 0 && (f == "/" || real[f.size()] == '/'))
      return true;
  }
  return false;
}

// --- Journal text ----------------------------------------------------------------------------------

// Appends `s` with "%", tab, CR and LF as "%25", "%09", "%0D", "%0A": the
// journal's fields are tab-separated lines.
void AppendEscaped(std::string& out, std::string_view s) {
  for (char c : s) {
    if (c == '%') out += "%25";
    else if (c == '\t') out += "%09";
    else if (c == '\r') out += "%0D";
    else if (c == '\n') out += "%0A";
    else out += c;
  }
}

bool Unescape(const std::string& s, std::string& out) {
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    std::string code = s.substr(i + 1, 2);
    if (code == "25") out += '%';
    else if (code == "09") out += '\t';
    else if (code == "0D") out += '\r';
    else if (code == "0A") out += '\n';
    else return false;
    i += 2;
  }
  return true;
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t pos = 0;
  for (;;) {
    size_t next = s.find(sep, pos);
    parts.push_back(s.substr(pos, next - pos));
    if (next == std::string::npos) return parts;
    pos = next + 1;
  }
}

std::string JournalText(const std::string& folder, const std::vector<AtomicFileSet::Entry>& entries) {
  std::string text = std::string(kJournalHeader) + "\n";
  for (const AtomicFileSet::Entry& e : entries) {
    // Files of the journal's folder by name alone, so a folder moved
    // as a whole keeps its journal good; others by their full path.
    const std::string_view target = FolderView(e.target) == folder ? NameView(e.target) : e.target;
    text.append(e.remove ? "remove" : "rename").append("\t");
    AppendEscaped(text, NameView(e.temp));
    text.append("\t");
    AppendEscaped(text, target);
    text.append("\n");
  }
  return text + "end\t" + std::to_string(entries.size()) + "\n";
}

bool ParseJournal(const std::string& folder, const std::string& text, std::vector<AtomicFileSet::Entry>& entries) {
  entries.clear();
  std::vector<std::string> lines = Split(text, '\n');
  if (lines.size() < 3 || lines[0] != kJournalHeader || !lines.back().empty()) return false;
  lines.pop_back();
  std::vector<std::string> end = Split(lines.back(), '\t');
  if (end.size() != 2 || end[0] != "end" || Number(end[1], 0, end[1].size()) != static_cast<int64_t>(lines.size() - 2))
    return false;
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    std::vector<std::string> f = Split(lines[i], '\t');
    AtomicFileSet::Entry e;
    std::string temp, target;
    if (f.size() != 3 || (f[0] != "rename" && f[0] != "remove") || !Unescape(f[1], temp) || !Unescape(f[2], target))
      return false;
    // The temporary name is one of ours, beside its target; a target is a
    // plain name in this folder or a full path.
    if (temp.find('/') != std::string::npos || TempOwner(temp) < 0 || target.empty() || target == "." ||
        target == "..")
      return false;
    if (target[0] != '/') {
      if (target.find('/') != std::string::npos) return false;
      target = JoinPath(folder, target);
    }
    e.remove = f[0] == "remove";
    e.target = target;
    e.temp = JoinPath(FolderOf(target), temp);
    entries.push_back(e);
  }
  return true;
}

// Carries a set whose journal is in place to its end: every file renamed
// into place (one whose temporary file is gone already is), every file
// that goes moved to its temporary name (one whose temporary name exists
// already is), the folders flushed, the journal removed, and last the
// moved files deleted. Each step may be repeated after a crash: the
// temporary names say what is done, as they are never reused. False at the
// first step that fails before the journal is gone; the journal stays.
bool ApplyJournal(const std::string& journal, const std::vector<AtomicFileSet::Entry>& entries) {
  FoldersChanged();
  for (const AtomicFileSet::Entry& e : entries) {
    if (e.remove) {
      if (!gFaultHook) {
        // In one step where the system has it: the move itself tells that
        // the temporary name is taken or the file gone (moved already).
        if (::renameat2(AT_FDCWD, e.target.c_str(), AT_FDCWD, e.temp.c_str(), RENAME_NOREPLACE) == 0 ||
            errno == EEXIST || errno == ENOENT)
          continue;
        if (errno != EINVAL && errno != ENOSYS) return false;
      }
      if (Exists(e.temp) || !Exists(e.target)) continue;
      if (!Step("remove", e.target) || ::rename(e.target.c_str(), e.temp.c_str()) != 0) return false;
    } else if (gFaultHook) {
      // A temporary file that is gone was renamed into place already; the
      // hook is asked only about the renames still to do.
      if (!Exists(e.temp)) continue;
      if (!Step("rename", e.target) || ::rename(e.temp.c_str(), e.target.c_str()) != 0) return false;
    } else if (::rename(e.temp.c_str(), e.target.c_str()) != 0 && errno != ENOENT) {
      // The same without a look first: the rename itself tells that the
      // temporary file is gone (it lies beside its target).
      return false;
    }
  }
  if (!SyncFolders(entries) || !RemoveStep(journal) || !SyncFolder(FolderOf(journal))) return false;
  // Tidying only: a moved file that stays is removed at the next start.
  for (const AtomicFileSet::Entry& e : entries)
    if (e.remove) RemoveStep(e.temp);
  return true;
}

}  // namespace

void NormalizePathInPlace(std::string& path) {
  // Most paths have no backslash left: one library search instead of a
  // look at every character.
  for (size_t at = path.find('\\'); at != std::string::npos; at = path.find('\\', at + 1)) path[at] = '/';
}

std::string NormalizePath(const std::string& path) {
  std::string out = path;
  NormalizePathInPlace(out);
  return out;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  std::string f = NormalizePath(folder);
  std::string n = NormalizePath(name);
  if (f.empty()) return n;
  if (!n.empty() && n[0] == '/') return n;
  if (f.back() != '/') f += '/';
  return f + n;
}

namespace {

// Calls `each` with the name of every entry of `folder` ("" for the
// current one) in the order the folder gives them, until it returns true;
// false when the folder cannot be read (missing, not a folder, not
// readable). The entries are read into a buffer on the stack instead of
// opendir's 32 KB allocation: this runs for every name not spelt as on disk.
template <class Each>
bool ForEachEntry(const std::string& folder, Each&& each) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  alignas(alignof(dirent64)) char entries[4096];
  bool done = false;
  while (!done) {
    const ssize_t n = ::getdents64(fd, entries, sizeof entries);
    if (n <= 0) break;
    for (ssize_t at = 0; at < n && !done;) {
      const auto* e = reinterpret_cast<const dirent64*>(entries + at);
      done = each(e->d_name);
      at += e->d_reclen;
    }
  }
  ::close(fd);
  return true;
}

const TFolderListing& ListingOf(std::string_view folder) {
  for (const TFolderListing& listing : gListings)
    if (listing.folder == folder) return listing;
  TFolderListing& listing = gListings.emplace_back();
  listing.folder = folder;
  listing.names.reserve(512);  // a folder of a dozen files in one allocation
  listing.readable = ForEachEntry(listing.folder, [&](const char* name) {
    listing.names.append(name, std::strlen(name) + 1);
    return false;
  });
  return listing;
}

// Finds the entry of `folder` ("" for the current one, else ending in "/")
// whose name matches `name` regardless of case: kMatched with the folder
// and the entry's name in `found`, kNoMatch, or kNoFolder when the folder
// cannot be read (missing, not a folder, not readable).
enum TMatch { kNoFolder, kNoMatch, kMatched };
TMatch MatchEntry(std::string_view folder, const char* name, std::string& found) {
  bool matched = false;
  const auto match = [&](const char* entry) {
    if (::strcasecmp(entry, name) != 0) return false;
    found.assign(folder).append(entry);
    matched = true;
    return true;
  };
  if (gListingScopes > 0) {
    const TFolderListing& listing = ListingOf(folder);
    if (!listing.readable) return kNoFolder;
    for (size_t at = 0; at < listing.names.size(); at += std::strlen(listing.names.c_str() + at) + 1)
      if (match(listing.names.c_str() + at)) break;
  } else if (!ForEachEntry(std::string(folder), match)) {
    return kNoFolder;
  }
  return matched ? kMatched : kNoMatch;
}

// ResolvePath of a normalised path that does not exist as written.
std::string ResolveMissing(const std::string& norm) {
  struct stat st{};
  // Mostly the folder exists as written and only the last name is spelt
  // otherwise or missing (a file about to be created): one look at the
  // folder instead of a walk that examines every component from the root.
  // Every component of a folder that opens as written matches as written,
  // so the walk would give the same; one that does not open is walked.
  const size_t slash = norm.rfind('/');
  const std::string_view folder =
      slash == std::string::npos ? std::string_view() : std::string_view(norm).substr(0, slash + 1);
  if (slash + 1 < norm.size() && norm.find("//") == std::string::npos) {
    std::string found;
    const TMatch match = MatchEntry(folder, norm.c_str() + folder.size(), found);
    if (match != kNoFolder) return match == kMatched ? found : norm;
  }

  // Walk the components, matching each one without regard to case.
  std::string result;
  size_t pos = 0;
  if (norm[0] == '/') {
    result = "/";
    pos = 1;
  }
  bool matching = true;
  while (pos <= norm.size()) {
    size_t next = norm.find('/', pos);
    if (next == std::string::npos) next = norm.size();
    std::string part = norm.substr(pos, next - pos);
    pos = next + 1;
    if (part.empty()) continue;
    std::string candidate = result + part;
    if (matching && ::stat(candidate.c_str(), &st) != 0 && MatchEntry(result, part.c_str(), candidate) != kMatched)
      matching = false;
    result = candidate;
    if (next < norm.size()) result += '/';
  }
  return result;
}

// stat of the resolved `path`, which `resolved` receives: the path as
// written first, since most are.
bool StatResolved(const std::string& path, struct stat& st, std::string& resolved) {
  resolved.assign(path);
  NormalizePathInPlace(resolved);
  if (::stat(resolved.c_str(), &st) == 0) return true;
  if (resolved.empty()) return false;
  std::string found = ResolveMissing(resolved);
  if (found == resolved) return false;
  resolved = std::move(found);
  return ::stat(resolved.c_str(), &st) == 0;
}

bool StatResolved(const std::string& path, struct stat& st) {
  std::string resolved;
  return StatResolved(path, st, resolved);
}

}  // namespace

std::string ResolvePath(const std::string& path) {
  std::string norm = NormalizePath(path);
  struct stat st{};
  if (norm.empty() || ::stat(norm.c_str(), &st) == 0) return norm;
  return ResolveMissing(norm);
}

bool FileExists(const std::string& path) {
  struct stat st{};
  return StatResolved(path, st) && S_ISREG(st.st_mode);
}

bool EntryExists(const std::string& path) {
  struct stat st{};
  return ::lstat(ResolvePath(path).c_str(), &st) == 0;
}

FolderListingScope::FolderListingScope() { ++gListingScopes; }

FolderListingScope::~FolderListingScope() {
  if (--gListingScopes == 0) std::vector<TFolderListing>().swap(gListings);
}

bool FindFile(const std::string& path, std::string& found) {
  struct stat st{};
  return StatResolved(path, st, found) && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st{};
  return StatResolved(path, st) && S_ISDIR(st.st_mode);
}

bool CreateDirectories(const std::string& path) {
  std::string p = ResolvePath(path);
  FoldersChanged();
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  if (p.empty()) return false;
  // Mostly the folder is there already: nothing to create.
  struct stat st{};
  if (::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
  for (size_t i = 1; i <= p.size(); ++i) {
    if (i == p.size() || p[i] == '/') {
      std::string part = p.substr(0, i);
      if (::mkdir(part.c_str(), 0755) == 0) {
        // The new folder's name reaches the disk before anything is put in it.
        const TDescriptor parent(::open(FolderOf(part).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (parent.fd < 0 || (::fsync(parent.fd) != 0 && errno != EINVAL)) return false;
      } else if (errno != EEXIST) {
        return false;
      }
    }
  }
  return DirectoryExists(p);
}

int64_t FileSize(const std::string& path) {
  struct stat st{};
  if (!StatResolved(path, st) || !S_ISREG(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

namespace {

// Opens `path` (as written first, since most are; looked up regardless of
// case when that fails) with OpenForReading; the descriptor, or -1 with
// `missing` telling whether nothing is there. `opened` gets the path used.
int OpenResolved(const std::string& path, std::string& opened, bool& missing) {
  opened.assign(path);
  NormalizePathInPlace(opened);
  missing = false;
  if (opened.empty()) return -1;
  int fd = OpenForReading(opened);
  if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) {
    std::string resolved = ResolveMissing(opened);
    if (resolved == opened) {
      missing = true;
      return -1;
    }
    opened = std::move(resolved);
    fd = OpenForReading(opened);
    missing = fd < 0 && (errno == ENOENT || errno == ENOTDIR);
  }
  return fd;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& out, int64_t maxBytes) {
  out.clear();
  std::string opened, fault;
  bool missing = false;
  const TDescriptor file(OpenResolved(path, opened, missing));
  return file.fd >= 0 && ReadRegular(file.fd, maxBytes, out, fault);
}

FoundFile FindAndReadFile(const std::string& path, std::string& found, std::string& data, int64_t maxBytes) {
  data.clear();
  bool missing = false;
  const TDescriptor file(OpenResolved(path, found, missing));
  if (file.fd < 0) {
    if (missing || found.empty()) return FoundFile::None;
    // There but not to be opened: a file that cannot be read; anything
    // else is no file.
    struct stat st{};
    return ::stat(found.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? FoundFile::Unreadable : FoundFile::None;
  }
  struct stat st{};
  // A pipe or a device there is no file, and is only looked at.
  if (::fstat(file.fd, &st) == 0 && !S_ISREG(st.st_mode)) return FoundFile::None;
  std::string fault;
  return ReadRegular(file.fd, maxBytes, data, fault) ? FoundFile::Read : FoundFile::Unreadable;
}

bool ReadBoundedFile(const std::string& path, int64_t maxBytes, std::string& out, std::string& fault) {
  out.clear();
  fault.clear();
  std::string opened;
  bool missing = false;
  const bool allowed = !gFaultHook || gFaultHook("open", ResolvePath(path));
  const TDescriptor file(allowed ? OpenResolved(path, opened, missing) : -1);
  if (file.fd < 0) {
    fault = "cannot be read";
    return false;
  }
  if (!Step("read", opened)) {
    fault = "cannot be read";
    return false;
  }
  return ReadRegular(file.fd, maxBytes, out, fault);
}

bool RemoveFile(const std::string& path) {
  const std::string resolved = ResolvePath(path);
  FoldersChanged();
  if (!Step("remove", resolved) || ::unlink(resolved.c_str()) != 0) return false;
  return SyncFolder(FolderOf(resolved));
}

bool MoveFile(const std::string& from, const std::string& to) {
  const std::string source = ResolvePath(from), target = ResolvePath(to);
  FoldersChanged();
  if (!Step("rename", target) || ::rename(source.c_str(), target.c_str()) != 0) return false;
  const std::string sourceFolder = FolderOf(source), targetFolder = FolderOf(target);
  return SyncFolder(targetFolder) && (sourceFolder == targetFolder || SyncFolder(sourceFolder));
}

std::vector<std::string> ListDirectory(const std::string& path) {
  std::vector<std::string> names;
  const std::string folder = ResolvePath(path);
  if (folder.empty()) return names;  // no folder named ("" would be the current one)
  ForEachEntry(folder, [&names](const char* name) {
    if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) names.emplace_back(name);
    return false;
  });
  return names;
}

bool WriteFileAtomic(const std::string& path, const std::string& data) {
  std::string target = ResolvePath(path);
  std::string tmp = WriteTemporary(target, data);
  // The folder flushed after the rename: a save reported done is on disk.
  return !tmp.empty() && RenameInto(tmp, target) && SyncFolder(FolderOf(target));
}

AtomicFileSet::~AtomicFileSet() { Discard(); }

void AtomicFileSet::Discard() {
  FoldersChanged();
  for (const Entry& e : entries_)
    if (!e.remove) ::unlink(e.temp.c_str());
  entries_.clear();
}

void AtomicFileSet::Add(const std::string& path, const std::string& data) {
  if (failed_) return;
  std::string target = Absolute(ResolvePath(path));
  std::string tmp = WriteTemporary(target, data);
  if (tmp.empty()) failed_ = true;
  else entries_.push_back({target, tmp, false});
}

void AtomicFileSet::Remove(const std::string& path) {
  if (failed_) return;
  std::string target = Absolute(ResolvePath(path));
  for (const Entry& e : entries_)
    if (e.target == target) return;  // written or removed with the set already
  entries_.push_back({target, TempNameFor(target), true});
}

bool AtomicFileSet::Commit() {
  if (failed_) {
    Discard();
    return false;
  }
  if (entries_.empty()) return true;
  TCommitFolders openFolders;
  // The temporary files' names reach the disk before a journal names them.
  if (!SyncFolders(entries_)) {
    Discard();
    return false;
  }
  std::string folder = FolderOf(entries_.front().target);
  std::string journal;
  do journal = JoinPath(folder, kJournalStart + NextNumber() + kJournalEnd);
  while (Exists(journal));
  // The journal is locked while this process carries the set out, so a
  // start-up that finds it locked knows its owner runs, whatever its id.
  int lockFd = -1;
  std::string tmp = WriteTemporary(journal, JournalText(folder, entries_), &lockFd);
  const TDescriptor lock(lockFd);
  if (tmp.empty() || !RenameInto(tmp, journal)) {
    Discard();
    return false;
  }
  if (!SyncFolder(folder)) {
    // The journal may not be on disk, so the renames may not begin: the
    // set is taken back. A journal that cannot be removed stays, and the
    // set is completed at the next start.
    if (RemoveStep(journal)) Discard();
    entries_.clear();
    return false;
  }
  // From here the journal owns the temporary files.
  std::vector<Entry> entries = std::move(entries_);
  entries_.clear();
  return ApplyJournal(journal, entries);
}

SaveRecovery RecoverInterruptedSaves(const std::vector<std::string>& folderPaths) {
  FoldersChanged();
  SaveRecovery report;
  std::vector<std::string> folders;
  for (const std::string& path : folderPaths) {
    std::string folder = ResolvePath(path);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (folder.empty() || !DirectoryExists(folder)) continue;
    folder = Absolute(folder);
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }

  // Where a journal's files may lie: its own folder's and these folders'
  // insides, links and ".." resolved. A journal that names anything else
  // was not written by a save of this program and is not followed.
  std::vector<std::string> allowed;
  for (const std::string& folder : folders) {
    std::string real = RealFolder(folder);
    if (!real.empty()) allowed.push_back(std::move(real));
  }

  // Every journal first, the oldest of a process first: a journal may name
  // temporary files in any of the folders.
  struct Journal {
    int64_t pid, counter;
    std::string folder, name;
  };
  std::vector<Journal> journals;
  for (const std::string& folder : folders) {
    for (const std::string& name : ListDirectory(folder)) {
      int64_t counter = 0;
      int64_t pid = JournalOwner(name, &counter);
      if (pid > 0) journals.push_back({pid, counter, folder, name});
    }
  }
  std::sort(journals.begin(), journals.end(), [](const Journal& a, const Journal& b) {
    return a.pid != b.pid ? a.pid < b.pid : a.counter < b.counter;
  });
  std::vector<int64_t> keep;  // processes whose journal still needs its files
  for (const Journal& j : journals) {
    const std::string path = JoinPath(j.folder, j.name);
    // A journal is locked by its process while that carries the set out:
    // one that can be locked here has no running owner, whoever has its
    // process id now; the lock is held while it is replayed.
    const TDescriptor journal(OpenForReading(path));
    if (journal.fd < 0) continue;
    if (::flock(journal.fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      keep.push_back(j.pid);
      continue;
    }
    std::string text, fault;
    std::vector<AtomicFileSet::Entry> entries;
    struct stat written{};
    if (!ReadRegular(journal.fd, kJournalMaxBytes, text, fault) || ::fstat(journal.fd, &written) != 0 ||
        !ParseJournal(j.folder, text, entries)) {
      ++report.damaged;
      report.notes.push_back("the file set journal " + path + " " + (fault.empty() ? "is damaged" : fault) +
                             ": removed");
      if (!RemoveStep(path)) keep.push_back(j.pid);
      continue;
    }
    std::string outside;
    std::vector<std::string> own = allowed;
    own.push_back(RealFolder(j.folder));
    for (const AtomicFileSet::Entry& e : entries)
      if (outside.empty() && !InsideFolders(RealFolder(FolderOf(e.target)), own)) outside = e.target;
    if (!outside.empty()) {
      ++report.refused;
      report.notes.push_back("the file set journal " + path + " names " + outside +
                             ", outside the program's folders: nothing done, journal removed");
      if (!RemoveStep(path)) keep.push_back(j.pid);
      continue;
    }
    // A file of the set written after the journal was saved over since
    // (the set was loaded half done and saved again): replaying the steps
    // still to do would put the older set back over it. Its temporary
    // files go instead. A journal whose steps are all done replays as
    // nothing but its removal.
    bool newer = false, undone = false;
    for (const AtomicFileSet::Entry& e : entries) {
      struct stat st{};
      const bool there = ::lstat(e.target.c_str(), &st) == 0;
      if (there && (st.st_mtim.tv_sec > written.st_mtim.tv_sec ||
                    (st.st_mtim.tv_sec == written.st_mtim.tv_sec && st.st_mtim.tv_nsec > written.st_mtim.tv_nsec)))
        newer = true;
      if (e.remove ? there && !Exists(e.temp) : Exists(e.temp)) undone = true;
    }
    if (newer && undone) {
      ++report.stale;
      report.notes.push_back("the file set journal " + path + " is older than its files: dropped");
      bool gone = true;
      for (const AtomicFileSet::Entry& e : entries) gone = RemoveStep(e.temp) && gone;
      if (!gone || !RemoveStep(path)) keep.push_back(j.pid);
    } else if (ApplyJournal(path, entries)) {
      ++report.completed;
    } else {
      ++report.unfinished;
      keep.push_back(j.pid);
    }
  }

  for (const std::string& folder : folders) {
    for (const std::string& name : ListDirectory(folder)) {
      const int64_t pid = TempOwner(name);
      if (pid <= 0 || std::find(keep.begin(), keep.end(), pid) != keep.end()) continue;
      const std::string path = JoinPath(folder, name);
      if (OwnerGone(pid, path) && RemoveStep(path)) ++report.removed;
    }
  }
  return report;
}

ReadOnlyFile::~ReadOnlyFile() { Close(); }

FileStamp StampOf(const std::string& path) {
  struct stat st{};
  FileStamp stamp;
  if (::stat(path.c_str(), &st) != 0) return stamp;
  stamp.Device = static_cast<uint64_t>(st.st_dev);
  stamp.Inode = static_cast<uint64_t>(st.st_ino);
  stamp.Size = static_cast<int64_t>(st.st_size);
  stamp.ModifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stamp.ChangedNs = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return stamp;
}

bool ReadOnlyFile::Open(const std::string& path) {
  Close();
  missing_ = false;
  std::string resolved = ResolvePath(path);
  if (!Step("open", resolved)) return false;
  fd_ = OpenForReading(resolved);
  if (fd_ < 0) missing_ = errno == ENOENT;
  path_ = resolved;
  // Read in place, so only a regular file: a pipe or a device is refused.
  struct stat st{};
  if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) Close();
  return fd_ >= 0;
}

int64_t ReadOnlyFile::Size() const {
  struct stat st{};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

size_t ReadOnlyFile::ReadAt(uint64_t offset, void* buffer, size_t n) const {
  if (fd_ < 0 || !Step("read", path_)) return 0;
  size_t done = 0;
  while (done < n) {
    ssize_t r = ::pread(fd_, static_cast<char*>(buffer) + done, n - done, static_cast<off_t>(offset + done));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    done += static_cast<size_t>(r);
  }
  return done;
}

void ReadOnlyFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

AppendFile::~AppendFile() { Close(); }

bool AppendFile::Open(const std::string& path) {
  Close();
  std::string resolved = ResolvePath(path);
  FoldersChanged();
  if (!Step("open", resolved)) return false;
  // Opened without waiting and only onto a regular file: a pipe put in
  // a log's place would hold every line.
  fd_ = ::open(resolved.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  struct stat st{};
  if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) Close();
  if (fd_ >= 0) path_ = resolved;
  return fd_ >= 0;
}

bool AppendFile::WriteLine(const std::string& line) {
  if (fd_ < 0 || !Step("append", path_)) return false;
  std::string bytes;
  bytes.reserve(line.size() + 2);
  bytes.append(line).append("\r\n");
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

void AppendFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  path_.clear();
}

bool DirectoryWritable(const std::string& path) {
  std::string resolved = ResolvePath(path);
  return DirectoryExists(resolved) && ::access(resolved.c_str(), W_OK) == 0;
}

void SetFileFaultHook(FileFaultHook hook) { gFaultHook = std::move(hook); }

std::string ExecutableFolder() {
  if (!gExeFolderOverride.empty()) return gExeFolderOverride;
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "./";
  std::string p(buf, static_cast<size_t>(n));
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? "./" : p.substr(0, slash + 1);
}

void SetExecutableFolder(const std::string& folder) {
  gExeFolderOverride = folder.empty() ? std::string() : JoinPath(folder, "");
}

std::string CurrentDirectory() {
  char buf[4096];
  if (!::getcwd(buf, sizeof buf)) return "./";
  std::string s = buf;
  if (s.back() != '/') s += '/';
  return s;
}

}  // namespace platform
