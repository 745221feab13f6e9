#include "support/TestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <vector>
#include <filesystem>
#include <unistd.h>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "platform/Host.h"

namespace testing_support {

namespace {
TObjectFreedHook gFreedBefore = nullptr;
std::vector<const void*> gFreedObjects;

void RecordFreedObject(const void* object) {
  gFreedObjects.push_back(object);
  if (gFreedBefore) gFreedBefore(object);
}
}  // namespace

ScopedFreedObjects::ScopedFreedObjects() {
  gFreedBefore = ObjectFreedHook();
  gFreedObjects.clear();
  SetObjectFreedHook(RecordFreedObject);
}

ScopedFreedObjects::~ScopedFreedObjects() {
  // A hook set while the watch ran (the standard dialogs made anew) stays.
  if (ObjectFreedHook() == RecordFreedObject) SetObjectFreedHook(gFreedBefore);
  gFreedBefore = nullptr;
  gFreedObjects.clear();
}

bool ScopedFreedObjects::Freed(const void* object) const {
  for (const void* freed : gFreedObjects)
    if (freed == object) return true;
  return false;
}

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "qotest-XXXXXX").string();
  char* made = ::mkdtemp(tmpl.data());
  path_ = made ? std::string(made) + "/" : std::string("/tmp/");
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::File(const std::string& name) const { return platform::JoinPath(path_, name); }

void TempDir::Write(const std::string& name, const std::string& bytes) const {
  std::filesystem::path p = File(name);
  std::filesystem::create_directories(p.parent_path());
  FILE* f = std::fopen(p.c_str(), "wb");
  if (!f) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

std::string TempDir::Read(const std::string& name) const {
  std::string out;
  platform::ReadWholeFile(File(name), out);
  return out;
}

ScopedFakeClock::ScopedFakeClock(platform::LocalTime start) : clock_(start) { platform::SetClock(&clock_); }
ScopedFakeClock::~ScopedFakeClock() { platform::SetClock(nullptr); }

ScopedCurrentDir::ScopedCurrentDir(const std::string& path) : old_(platform::CurrentDirectory()) {
  if (::chdir(path.c_str()) != 0) std::abort();
}
ScopedCurrentDir::~ScopedCurrentDir() {
  if (::chdir(old_.c_str()) != 0) std::abort();
}

ScopedProgramLogs::ScopedProgramLogs() { OpenProgramLogs(dir_.Path()); }
ScopedProgramLogs::~ScopedProgramLogs() { CloseProgramLogs(); }

std::string ScopedProgramLogs::ErrorText() const {
  std::string text;
  if (ErrorLog) platform::ReadWholeFile(ErrorLog->CurrentFileName(), text);
  return text;
}

std::string ScopedProgramLogs::LogText() const {
  std::string text;
  if (MainLog) platform::ReadWholeFile(MainLog->CurrentFileName(), text);
  return text;
}

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v & 0xFF));
  return s;
}

std::string Hex(const std::string& text) {
  std::string out;
  int nibbles = 0, acc = 0;
  for (char c : text) {
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else continue;
    acc = acc * 16 + v;
    if (++nibbles == 2) {
      out.push_back(static_cast<char>(acc));
      nibbles = acc = 0;
    }
  }
  return out;
}

std::string ToHex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

ScopedExecutableFolder::ScopedExecutableFolder(const std::string& folder) {
  platform::SetExecutableFolder(folder);
  InitDataFolders();
}

ScopedExecutableFolder::~ScopedExecutableFolder() {
  platform::SetExecutableFolder("");
  InitDataFolders();
}

void ResetHeadlessHost() { platform::InitHost(platform::BackendKind::Headless); }

}  // namespace testing_support
