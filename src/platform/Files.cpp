#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

FileFaultHook gFaultHook;
std::string gExeFolderOverride;

bool Step(const char* step, const std::string& path) { return !gFaultHook || gFaultHook(step, path); }

// Writes `data` to a fresh temporary file beside `path`; returns its name, or
// empty on failure.
std::string WriteTemporary(const std::string& path, const std::string& data) {
  std::string tmp = path + ".tmp";
  if (!Step("open", tmp)) return {};
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return {};
  bool ok = Step("write", tmp);
  size_t done = 0;
  while (ok && done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += static_cast<size_t>(n);
  }
  if (ok) ok = Step("flush", tmp) && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok) {
    ::unlink(tmp.c_str());
    return {};
  }
  return tmp;
}

bool RenameInto(const std::string& tmp, const std::string& path) {
  if (!Step("rename", path) || ::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace

std::string NormalizePath(const std::string& path) {
  std::string out = path;
  for (char& c : out)
    if (c == '\\') c = '/';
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

std::string ResolvePath(const std::string& path) {
  std::string norm = NormalizePath(path);
  struct stat st{};
  if (norm.empty() || ::stat(norm.c_str(), &st) == 0) return norm;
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
    if (matching && ::stat(candidate.c_str(), &st) != 0) {
      std::string folder = result.empty() ? "." : result;
      bool found = false;
      if (DIR* d = ::opendir(folder.c_str())) {
        while (dirent* e = ::readdir(d)) {
          if (::strcasecmp(e->d_name, part.c_str()) == 0) {
            candidate = result + e->d_name;
            found = true;
            break;
          }
        }
        ::closedir(d);
      }
      if (!found) matching = false;
    }
    result = candidate;
    if (next < norm.size()) result += '/';
  }
  return result;
}

bool FileExists(const std::string& path) {
  struct stat st{};
  return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st{};
  return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreateDirectories(const std::string& path) {
  std::string p = ResolvePath(path);
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  if (p.empty()) return false;
  for (size_t i = 1; i <= p.size(); ++i) {
    if (i == p.size() || p[i] == '/') {
      std::string part = p.substr(0, i);
      if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
  }
  return DirectoryExists(p);
}

int64_t FileSize(const std::string& path) {
  struct stat st{};
  if (::stat(ResolvePath(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

bool ReadWholeFile(const std::string& path, std::string& out) {
  out.clear();
  FILE* f = std::fopen(ResolvePath(path).c_str(), "rb");
  if (!f) return false;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

bool RemoveFile(const std::string& path) { return ::unlink(ResolvePath(path).c_str()) == 0; }

bool MoveFile(const std::string& from, const std::string& to) {
  return ::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

std::vector<std::string> ListDirectory(const std::string& path) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(ResolvePath(path).c_str())) {
    while (dirent* e = ::readdir(d)) {
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
    }
    ::closedir(d);
  }
  return names;
}

bool WriteFileAtomic(const std::string& path, const std::string& data) {
  std::string target = ResolvePath(path);
  std::string tmp = WriteTemporary(target, data);
  return !tmp.empty() && RenameInto(tmp, target);
}

AtomicFileSet::~AtomicFileSet() {
  for (auto& s : staged_) ::unlink(s.second.c_str());
}

void AtomicFileSet::Add(const std::string& path, const std::string& data) {
  if (failed_) return;
  std::string target = ResolvePath(path);
  std::string tmp = WriteTemporary(target, data);
  if (tmp.empty()) failed_ = true;
  else staged_.emplace_back(target, tmp);
}

bool AtomicFileSet::Commit() {
  if (failed_) return false;
  bool ok = true;
  for (auto& s : staged_) {
    if (!RenameInto(s.second, s.first)) ok = false;
  }
  staged_.clear();
  return ok;
}

ReadOnlyFile::~ReadOnlyFile() { Close(); }

bool ReadOnlyFile::Open(const std::string& path) {
  Close();
  missing_ = false;
  std::string resolved = ResolvePath(path);
  if (!Step("open", resolved)) return false;
  fd_ = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) missing_ = errno == ENOENT;
  path_ = resolved;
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
  if (!Step("open", resolved)) return false;
  fd_ = ::open(resolved.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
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
