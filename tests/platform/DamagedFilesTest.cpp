// What a start-up's recovery and the file reads do with files that are not
// what they should be: a journal naming a file outside the program's
// folders, a journal of a process id used again, a journal older than the
// files it names, a pipe, a device or an outsized file where a file is
// read; and the permissions saved files get.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "support/FileSteps.h"
#include "support/TestSupport.h"

using testing_support::TempDir;

namespace {

// A journal of a process that is gone (an id above any the system gives).
constexpr const char* kPlantedJournal = "~qoset.4294967296.0.journal";

std::string JournalNaming(const std::string& target) {
  return "qo file set 1\nremove\tvictim.~4294967296.1.tmp\t" + target + "\nend\t1\n";
}

int ModeOf(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

// Resident memory of this process in KiB.
long ResidentKiB() {
  long pages = 0, resident = 0;
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return -1;
  const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
  std::fclose(f);
  return read == 2 ? resident * (::sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// The three kinds of thing that are no file to read whole.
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
    ASSERT_EQ(::ftruncate(fd, int64_t{64} << 30), 0);  // 64 GiB, no block of it written
    ::close(fd);
  }
}

}  // namespace

TEST(DamagedFiles, APlantedJournalNamingAFileOutsideTheFoldersIsRefused) {
  TempDir dir, outside;
  outside.Write("victim", "keep me");
  ASSERT_EQ(::symlink(outside.Path().c_str(), dir.File("linked").c_str()), 0);
  // Outside as a full path, through "..", and through a link in the folder.
  const std::string rel = dir.Path() + "/../" + outside.Path().substr(outside.Path().rfind('/') + 1) + "/victim";
  for (const std::string& target : {outside.File("victim"), rel, dir.File("linked/victim")}) {
    SCOPED_TRACE(target);
    dir.Write(kPlantedJournal, JournalNaming(target));
    const platform::SaveRecovery r = platform::RecoverInterruptedSaves({dir.Path()});
    EXPECT_EQ(r.refused, 1);
    EXPECT_EQ(r.completed, 0);
    EXPECT_EQ(outside.Read("victim"), "keep me");
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_NE(r.notes[0].find("outside the program's folders"), std::string::npos) << r.notes[0];
    EXPECT_FALSE(platform::FileExists(dir.File(kPlantedJournal)));
  }
  // A file of the folder itself is followed.
  dir.Write("mine", "old");
  dir.Write(kPlantedJournal, JournalNaming(dir.File("mine")));
  EXPECT_EQ(platform::RecoverInterruptedSaves({dir.Path()}).completed, 1);
  EXPECT_FALSE(platform::FileExists(dir.File("mine")));
}

// The journal's lock, not its process id, tells whether its owner runs: a
// locked journal is left whoever has the id (here this process, which
// counts as gone), and one that is free is replayed.
TEST(DamagedFiles, AJournalIsLeftWhileItsOwnerHoldsItWhateverItsProcessId) {
  TempDir dir;
  dir.Write("a", "old");
  const std::string temp = "a.~" + std::to_string(::getpid()) + ".7.tmp";
  dir.Write(temp, "new");
  const std::string name = "~qoset." + std::to_string(::getpid()) + ".8.journal";
  const std::string journal = dir.File(name);
  dir.Write(name, "qo file set 1\nrename\t" + temp + "\ta\nend\t1\n");
  const int held = ::open(journal.c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  platform::SaveRecovery r = platform::RecoverInterruptedSaves({dir.Path()});
  EXPECT_EQ(r.completed, 0);
  EXPECT_EQ(r.removed, 0);  // its temporary file stays with it
  EXPECT_EQ(dir.Read("a"), "old");
  ::close(held);
  r = platform::RecoverInterruptedSaves({dir.Path()});
  EXPECT_EQ(r.completed, 1);
  EXPECT_EQ(dir.Read("a"), "new");
  EXPECT_FALSE(platform::FileExists(journal));
}

// A set killed after its journal was in place, then saved over by a
// later save: the old journal must not put its files back.
TEST(DamagedFiles, AJournalOlderThanItsFilesIsDroppedNotReplayed) {
  TempDir dir;
  dir.Write("a", "a0");
  dir.Write("b", "b0");
  const auto save = [&] {
    platform::AtomicFileSet set;
    set.Add(dir.File("a"), "a1");
    set.Add(dir.File("b"), "b1");
    set.Commit();
  };
  const std::vector<std::string> steps = testing_support::FileStepsOf(save);
  dir.Write("a", "a0");
  dir.Write("b", "b0");
  size_t firstRename = 0;
  while (firstRename < steps.size() &&
         !(steps[firstRename].rfind("rename ", 0) == 0 && steps[firstRename].find("~qoset.") == std::string::npos))
    ++firstRename;
  ASSERT_LT(firstRename, steps.size());
  // Killed after the first file was put in place, before the second.
  ASSERT_TRUE(testing_support::RunKilledAtFileStep(firstRename + 1, save));
  // The next save of the half-done set, written after the journal.
  dir.Write("a", "a2");
  dir.Write("b", "b2");
  const struct timespec later[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 60, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, dir.File("b").c_str(), later, 0), 0);
  const platform::SaveRecovery r = platform::RecoverInterruptedSaves({dir.Path()});
  EXPECT_EQ(r.stale, 1);
  EXPECT_EQ(dir.Read("a"), "a2");
  EXPECT_EQ(dir.Read("b"), "b2");
  EXPECT_EQ(platform::ListDirectory(dir.Path()).size(), 2u);  // no journal, no temporary file
}

// A temporary file whose process id a running process has now, written
// before that process started, is stale: pid 1 started long after 1970.
TEST(DamagedFiles, ATemporaryFileOfAnIdUsedAgainIsRemoved) {
  TempDir dir;
  dir.Write("x.~1.0.tmp", "left by a killed save");
  dir.Write("x.~1.1.tmp", "written now");
  const struct timespec old[2] = {{0, UTIME_OMIT}, {1000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, dir.File("x.~1.0.tmp").c_str(), old, 0), 0);
  EXPECT_EQ(platform::RecoverInterruptedSaves({dir.Path()}).removed, 1);
  EXPECT_FALSE(platform::FileExists(dir.File("x.~1.0.tmp")));
  EXPECT_TRUE(platform::FileExists(dir.File("x.~1.1.tmp")));  // pid 1 may be writing it
}

TEST(DamagedFiles, ReadsRefuseWhatIsNoRegularFileOrTooLarge) {
  TempDir dir;
  const std::string path = dir.File("file");
  struct Case {
    Bad kind;
    const char* fault;
  } cases[] = {{Bad::Sparse, "is larger than"}, {Bad::Pipe, "is not a regular file"},
               {Bad::ZeroDevice, "is not a regular file"}};
  // What the reads add is measured, not what the whole test program holds:
  // the tests before this one in the same run raise that.
  const long before = ResidentKiB();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    Plant(c.kind, path);
    std::string out = "x", fault, found;
    EXPECT_FALSE(platform::ReadWholeFile(path, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(platform::ReadBoundedFile(path, platform::kMostSettingFileBytes, out, fault));
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    const platform::FoundFile read = platform::FindAndReadFile(path, found, out);
    EXPECT_EQ(read, c.kind == Bad::Sparse ? platform::FoundFile::Unreadable : platform::FoundFile::None);
    platform::ReadOnlyFile archive;
    EXPECT_EQ(archive.Open(path), c.kind == Bad::Sparse);  // read in place: a large file is fine
    EXPECT_LT(ResidentKiB() - before, 100 * 1024);
  }
  // /proc tells no size: read to its end all the same.
  std::string own;
  EXPECT_TRUE(platform::ReadWholeFile("/proc/self/stat", own));
  EXPECT_FALSE(own.empty());
}

TEST(DamagedFiles, NewSavedFilesArePrivateAndReplacedOnesKeepTheirMode) {
  TempDir dir;
  const mode_t before = ::umask(022);
  EXPECT_TRUE(platform::WriteFileAtomic(dir.File("new"), "1"));
  EXPECT_EQ(ModeOf(dir.File("new")), 0600);
  ASSERT_EQ(::chmod(dir.File("new").c_str(), 0640), 0);
  EXPECT_TRUE(platform::WriteFileAtomic(dir.File("new"), "2"));
  EXPECT_EQ(ModeOf(dir.File("new")), 0640);
  {
    platform::AtomicFileSet set;
    set.Add(dir.File("new"), "3");
    set.Add(dir.File("other"), "3");
    EXPECT_TRUE(set.Commit());
  }
  EXPECT_EQ(ModeOf(dir.File("new")), 0640);
  EXPECT_EQ(ModeOf(dir.File("other")), 0600);
  ::umask(before);
}
