// The files the start-up reads replaced by what is no file to read whole:
// a 64 GiB sparse file, a pipe and a link to /dev/zero in the place of
// GameSetting.ini, Other.dat, a file set journal and Altar.dat. Each is
// refused at once with one clear line in the error log, the defaults
// apply, and memory grows by little: the other tests of the program may
// already hold much, so the growth is what is measured.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "media/CharacterSet.h"
#include "media/DataFolders.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "scene/TZil_AltarFile.h"
#include "session/TProgramSettings.h"
#include "shell/SettingFiles.h"
#include "shell/TForm1.h"
#include "support/TestSupport.h"

using testing_support::ScopedCurrentDir;
using testing_support::ScopedExecutableFolder;
using testing_support::ScopedFakeClock;
using testing_support::ScopedProgramLogs;
using testing_support::TempDir;

namespace {

long ResidentKiB() {
  long pages = 0, resident = 0;
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return -1;
  const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
  std::fclose(f);
  return read == 2 ? resident * (::sysconf(_SC_PAGESIZE) / 1024) : -1;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

enum class Bad { Sparse, Pipe, ZeroDevice };

void Plant(Bad kind, const std::string& path) {
  std::remove(path.c_str());
  if (kind == Bad::Pipe) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  } else if (kind == Bad::ZeroDevice) {
    ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
  } else {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, int64_t{64} << 30), 0);
    ::close(fd);
  }
}

}  // namespace

TEST(DamagedStartupFiles, EachIsRefusedWithOneLineAndTheDefaultsApply) {
  struct Case {
    Bad kind;
    const char* fault;
  } cases[] = {{Bad::Sparse, "is larger than"}, {Bad::Pipe, "is not a regular file"},
               {Bad::ZeroDevice, "is not a regular file"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    TempDir dir;
    ScopedCurrentDir cd(dir.Path());
    ScopedExecutableFolder exe(dir.Path());
    ScopedFakeClock clock;
    ScopedProgramLogs logs;
    platform::CreateDirectories(dir.File("prlfile"));
    const std::string journal = "~qoset.4294967296.0.journal";
    for (const char* name : {"GameSetting.ini", "Other.dat", "prlfile/Altar.dat", "prlfile/~qoset.4294967296.0.journal"})
      Plant(c.kind, dir.File(name));
    const long residentBefore = ResidentKiB();
    ChineseType = 5;
    FullScreen = 0;
    SilentDisplaySwitch = 3;

    // In the start-up's order: the journals, then the setting files.
    RecoverSavedFiles();
    LoadGameSettingIni();
    LoadOtherDat();
    TZil_AltarFile altar;
    altar.Read();

    EXPECT_EQ(ChineseType, 0);
    EXPECT_EQ(FullScreen, 0);
    EXPECT_EQ(SilentDisplaySwitch, 0);
    EXPECT_EQ(altar.Layout(0, 0), TZil_AltarFile().Layout(0, 0));
    const std::string errors = logs.ErrorText();
    EXPECT_EQ(Count(errors, "GameSetting.ini " + std::string(c.fault)), 1u) << errors;
    EXPECT_EQ(Count(errors, "Other.dat " + std::string(c.fault)), 1u) << errors;
    EXPECT_EQ(Count(errors, "Altar.dat " + std::string(c.fault)), 1u) << errors;
    EXPECT_EQ(Count(errors, journal + " " + c.fault), 1u) << errors;
    EXPECT_LT(ResidentKiB() - residentBefore, 32 * 1024);
  }
}
