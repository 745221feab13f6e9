// A set of files saved together is all old or all new, whatever step a
// failure or a kill interrupts, once start-up recovery has run; temporary
// names never collide; recovery removes only our own stale files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "support/FileSteps.h"
#include "support/TestSupport.h"

using testing_support::TempDir;

namespace {

using Snapshot = std::map<std::string, std::string>;  // path in the folder -> bytes

// A name with the journal's field separator and escape character in it.
const std::string kOddName = "b%0A\t.txt";

const Snapshot kOld = {{"a", "a0"}, {kOddName, "b0"}, {"c", "c0"}, {"sub/e", "e0"}, {"sub/f", "f0"}};
const Snapshot kNew = {{"a", "a1"}, {kOddName, "b1"}, {"d", "d1"}, {"sub/e", "e1"}};

// Every file under the folder, sub-folders included.
Snapshot Read(const TempDir& dir) {
  Snapshot files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir.Path())) {
    if (!e.is_regular_file()) continue;
    std::string name = e.path().string().substr(dir.Path().size());
    files[name] = dir.Read(name);
  }
  return files;
}

void Reset(const TempDir& dir) {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path())) std::filesystem::remove_all(e.path(), ec);
  for (const auto& [name, bytes] : kOld) dir.Write(name, bytes);
}

// Two files changed, one added and one removed in the folder, one changed
// and one removed in a sub-folder.
bool SaveSet(const TempDir& dir) {
  platform::AtomicFileSet set;
  set.Add(dir.File("a"), "a1");
  set.Add(dir.File(kOddName), "b1");
  set.Add(dir.File("d"), "d1");
  set.Add(dir.File("sub/e"), "e1");
  set.Remove(dir.File("c"));
  set.Remove(dir.File("sub/f"));
  return set.Commit();
}

platform::SaveRecovery Recover(const TempDir& dir) {
  return platform::RecoverInterruptedSaves({dir.Path(), dir.File("sub")});
}

// Removes the file fault hook however the test ends.
struct FaultHookReset {
  ~FaultHookReset() { platform::SetFileFaultHook(nullptr); }
};

// The index of the step that puts the set's journal in place.
size_t JournalRenameStep(const std::vector<std::string>& steps) {
  for (size_t i = 0; i < steps.size(); ++i)
    if (steps[i].rfind("rename ", 0) == 0 && steps[i].find("~qoset.") != std::string::npos) return i;
  return steps.size();
}

const char* Name(const Snapshot& s) { return s == kOld ? "old" : s == kNew ? "new" : "mixed"; }

// The new set is in place (stale temporary files aside).
bool HasNewSet(const Snapshot& s) {
  for (const auto& [name, bytes] : kNew)
    if (!s.count(name) || s.at(name) != bytes) return false;
  return !s.count("c") && !s.count("sub/f");
}

}  // namespace

TEST(FileSet, ASaveTakesEveryStepThroughTheHook) {
  TempDir dir;
  Reset(dir);
  FaultHookReset reset;
  std::vector<std::string> steps = testing_support::FileStepsOf([&] { EXPECT_TRUE(SaveSet(dir)); });
  EXPECT_EQ(Read(dir), kNew);
  std::vector<std::string> names;
  for (const std::string& s : steps) names.push_back(s.substr(0, s.find(' ')));
  const std::vector<std::string> expected = {
      "open",   "write",  "flush",  "open",   "write",  "flush",  "open",   "write",  "flush",   // a, b, d
      "open",   "write",  "flush",                                                             // sub/e
      "sync",   "sync",                                                                        // the two folders
      "open",   "write",  "flush",  "rename", "sync",                                          // the journal
      "rename", "rename", "rename", "rename", "remove", "remove",                              // the set
      "sync",   "sync",   "remove", "sync",                                                    // folders, journal
      "remove", "remove",                                                                      // removed files
  };
  EXPECT_EQ(names, expected);
  EXPECT_EQ(Recover(dir).removed, 0);
}

TEST(FileSet, AFailureAtAnyStepLeavesAllOldOrAllNew) {
  TempDir dir;
  Reset(dir);
  FaultHookReset reset;
  std::vector<std::string> steps = testing_support::FileStepsOf([&] { SaveSet(dir); });
  const size_t commitPoint = JournalRenameStep(steps);
  ASSERT_LT(commitPoint, steps.size());
  for (size_t failAt = 0; failAt < steps.size(); ++failAt) {
    SCOPED_TRACE(steps[failAt] + " failed");
    Reset(dir);
    size_t step = 0;
    platform::SetFileFaultHook([&](const char*, const std::string&) { return step++ != failAt; });
    bool saved = SaveSet(dir);
    platform::SetFileFaultHook(nullptr);
    // Until the journal is on disk (the folder flushed after its rename)
    // a failure takes the set back; after it the set goes through.
    const bool expectNew = failAt > commitPoint + 1;
    if (saved) {
      EXPECT_TRUE(HasNewSet(Read(dir)));
    }
    if (!expectNew) {
      EXPECT_EQ(Name(Read(dir)), std::string("old"));
    }
    // The tidying after the journal is gone is the only step whose failure
    // still reports the set saved.
    EXPECT_EQ(saved, failAt + 2 >= steps.size());
    Recover(dir);
    EXPECT_EQ(Name(Read(dir)), std::string(expectNew ? "new" : "old"));
  }
}

TEST(FileSet, AKillAtAnyStepLeavesAllOldOrAllNew) {
  TempDir dir;
  Reset(dir);
  std::vector<std::string> steps = testing_support::FileStepsOf([&] { SaveSet(dir); });
  const size_t commitPoint = JournalRenameStep(steps);
  ASSERT_LT(commitPoint, steps.size());
  for (size_t killAt = 0; killAt < steps.size(); ++killAt) {
    SCOPED_TRACE("killed before " + steps[killAt]);
    Reset(dir);
    ASSERT_TRUE(testing_support::RunKilledAtFileStep(killAt, [&] { SaveSet(dir); }));
    Recover(dir);
    EXPECT_EQ(Name(Read(dir)), std::string(killAt > commitPoint ? "new" : "old"));
  }
  Reset(dir);
  EXPECT_FALSE(testing_support::RunKilledAtFileStep(steps.size(), [&] { SaveSet(dir); }));
  EXPECT_EQ(Read(dir), kNew);
}

TEST(FileSet, RecoveryItselfMayBeInterruptedAndRepeated) {
  TempDir dir;
  FaultHookReset reset;
  // The journal is in place and nothing else done: recovery has every step
  // of the set to take.
  auto interruptedSave = [&] {
    Reset(dir);
    std::vector<std::string> steps = testing_support::FileStepsOf([&] { SaveSet(dir); });
    Reset(dir);
    ASSERT_TRUE(testing_support::RunKilledAtFileStep(JournalRenameStep(steps) + 2, [&] { SaveSet(dir); }));
  };
  interruptedSave();
  std::vector<std::string> steps = testing_support::FileStepsOf([&] {
    platform::SaveRecovery r = Recover(dir);
    EXPECT_EQ(r.completed, 1);
    EXPECT_EQ(r.removed, 0);
  });
  ASSERT_EQ(Read(dir), kNew);
  for (size_t at = 0; at < steps.size(); ++at) {
    SCOPED_TRACE(steps[at]);
    interruptedSave();
    ASSERT_TRUE(testing_support::RunKilledAtFileStep(at, [&] { Recover(dir); }));
    Recover(dir);
    EXPECT_EQ(Name(Read(dir)), std::string("new"));

    interruptedSave();
    size_t step = 0;
    platform::SetFileFaultHook([&](const char*, const std::string&) { return step++ != at; });
    platform::SaveRecovery r = Recover(dir);
    platform::SetFileFaultHook(nullptr);
    EXPECT_EQ(r.completed + r.unfinished, 1);
    Recover(dir);
    EXPECT_EQ(Name(Read(dir)), std::string("new"));
  }
}

TEST(FileSet, AReplayedJournalLeavesAFileSavedAgainSince) {
  TempDir dir;
  Reset(dir);
  FaultHookReset reset;
  // The journal cannot be removed: the set is in place, its journal stays.
  platform::SetFileFaultHook([](const char* step, const std::string& path) {
    return !(std::string(step) == "remove" && path.find("~qoset.") != std::string::npos);
  });
  EXPECT_FALSE(SaveSet(dir));
  platform::SetFileFaultHook(nullptr);
  EXPECT_TRUE(HasNewSet(Read(dir)));
  // The run goes on and saves a file the set removed, and one it wrote.
  ASSERT_TRUE(platform::WriteFileAtomic(dir.File("c"), "c2"));
  ASSERT_TRUE(platform::WriteFileAtomic(dir.File("a"), "a2"));
  platform::SaveRecovery r = Recover(dir);
  EXPECT_EQ(r.completed, 1);
  Snapshot expected = kNew;
  expected["a"] = "a2";
  expected["c"] = "c2";
  EXPECT_EQ(Read(dir), expected);
}

TEST(FileSet, SetsStagingTheSameFileAtOnceDoNotShareTemporaryFiles) {
  TempDir dir;
  dir.Write("a", "a0");
  platform::AtomicFileSet first, second;
  first.Add(dir.File("a"), "first");
  second.Add(dir.File("a"), "second");
  EXPECT_TRUE(platform::WriteFileAtomic(dir.File("a"), "single"));
  EXPECT_TRUE(second.Commit());
  EXPECT_EQ(dir.Read("a"), "second");
  EXPECT_TRUE(first.Commit());
  EXPECT_EQ(dir.Read("a"), "first");
  EXPECT_EQ(platform::ListDirectory(dir.Path()), std::vector<std::string>{"a"});
}

TEST(FileSet, APathTheSetWritesIsNotRemovedByIt) {
  TempDir dir;
  dir.Write("Name.txt", "old");
  dir.Write("other", "o");
  platform::AtomicFileSet set;
  set.Add(dir.File("Name.txt"), "new");
  set.Remove(dir.File("NAME.TXT"));  // the same file, spelt otherwise
  set.Remove(dir.File("Name.txt"));
  set.Remove(dir.File("other"));
  set.Remove(dir.File("Other"));
  ASSERT_TRUE(set.Commit());
  EXPECT_EQ(dir.Read("Name.txt"), "new");
  EXPECT_EQ(platform::ListDirectory(dir.Path()), std::vector<std::string>{"Name.txt"});
  EXPECT_EQ(Recover(dir).removed, 0);
}

TEST(FileSet, ACommitLeavesNoFolderOpen) {
  TempDir dir;
  Reset(dir);
  FaultHookReset reset;
  auto openFiles = [] {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
  };
  const size_t before = openFiles();
  ASSERT_TRUE(SaveSet(dir));
  EXPECT_EQ(openFiles(), before) << "after a commit";
  // One that fails at its last folder flush, and one at its first.
  for (const char* failing : {"last", "first"}) {
    Reset(dir);
    std::vector<std::string> syncs;
    for (const std::string& step : testing_support::FileStepsOf([&] { SaveSet(dir); }))
      if (step.rfind("sync ", 0) == 0) syncs.push_back(step);
    Reset(dir);
    size_t sync = 0;
    const size_t failAt = std::string(failing) == "last" ? syncs.size() - 1 : 0;
    platform::SetFileFaultHook([&](const char* step, const std::string&) {
      return std::string(step) != "sync" || sync++ != failAt;
    });
    SaveSet(dir);
    platform::SetFileFaultHook(nullptr);
    EXPECT_EQ(openFiles(), before) << "after a commit that failed at its " << failing << " folder flush";
  }
  Recover(dir);
}

TEST(FileSet, TemporaryNamesCarryTheIdOfTheProcessThatWritesThem) {
  TempDir dir;
  FaultHookReset reset;
  // The process id in the name of the temporary file a save opens.
  auto writerId = [&]() -> long {
    std::string opened;
    platform::SetFileFaultHook([&](const char* step, const std::string& path) {
      if (std::string(step) == "open" && opened.empty()) opened = path;
      return true;
    });
    const bool saved = platform::WriteFileAtomic(dir.File("a"), "a");
    platform::SetFileFaultHook(nullptr);
    const size_t mark = opened.rfind(".~");
    if (!saved || mark == std::string::npos) return -1;
    return std::stol(opened.substr(mark + 2));  // "<pid>.<n>.tmp"
  };
  EXPECT_EQ(writerId(), ::getpid());
  const pid_t child = ::fork();
  if (child == 0) ::_exit(writerId() == ::getpid() ? 0 : 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a child names its files with its own id";
  EXPECT_EQ(writerId(), ::getpid());
}

TEST(FileSet, AFailedSetLeavesNoTemporaryFiles) {
  TempDir dir;
  FaultHookReset reset;
  platform::SetFileFaultHook([](const char* step, const std::string& p) {
    return !(std::string(step) == "write" && p.find("/c.") != std::string::npos);
  });
  {
    platform::AtomicFileSet set;
    set.Add(dir.File("a"), "a");
    set.Add(dir.File("b"), "b");
    set.Add(dir.File("c"), "c");  // fails
    set.Add(dir.File("d"), "d");  // not written
    EXPECT_FALSE(set.Commit());
  }
  {
    platform::AtomicFileSet uncommitted;
    uncommitted.Add(dir.File("a"), "a");
  }
  EXPECT_EQ(platform::ListDirectory(dir.Path()), std::vector<std::string>{});
}

namespace {

// The id of a process that has ended.
pid_t EndedProcess() {
  pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

}  // namespace

TEST(FileSet, RecoveryRemovesOnlyStaleFilesOfOurNaming) {
  TempDir dir;
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(::getppid());
  const std::string own = std::to_string(::getpid());
  struct Case {
    std::string name;
    bool removed;
  } cases[] = {
      {"a.~" + ended + ".3.tmp", true},
      {"gn3.prl.~" + ended + ".0.tmp", true},
      {"a.~" + own + ".3.tmp", true},  // an earlier process with this id
      {"a.~" + running + ".3.tmp", false},
      {"a.tmp", false},
      {"a.prl", false},
      {"a.~x.3.tmp", false},
      {"a.~" + ended + ".tmp", false},
      {"a.~" + ended + ".3.tmp.bak", false},
      {"a.~0.3.tmp", false},
      {"a.~" + ended + ".03.tmp", false},
      {"a.~-" + ended + ".3.tmp", false},
      {".~" + ended + ".3.tmp", false},
      {"a.~" + ended + ".3.TMP", false},
  };
  for (const Case& c : cases) dir.Write(c.name, "x");
  dir.Write("other/a.~" + ended + ".3.tmp", "x");  // a folder recovery is not given
  // A journal of a client that runs now is not replayed, and its files
  // stay: that client holds its journal locked while it carries the set out.
  dir.Write("~qoset." + running + ".1.journal",
            "qo file set 1\nrename\ta.~" + running + ".3.tmp\ta\nend\t1\n");
  const int held = ::open(dir.File("~qoset." + running + ".1.journal").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // A damaged journal of an ended process is removed.
  dir.Write("~qoset." + ended + ".2.journal", "qo file set 1\nrename\tnothing\ta\nend\t1\n");

  platform::SaveRecovery r = platform::RecoverInterruptedSaves({dir.Path(), dir.File("missing")});
  ::close(held);
  EXPECT_EQ(r.completed, 0);
  EXPECT_EQ(r.damaged, 1);
  // Names compared exactly: FileExists would find "A.TMP" for "a.tmp".
  std::vector<std::string> left = platform::ListDirectory(dir.Path());
  auto exists = [&](const std::string& name) { return std::find(left.begin(), left.end(), name) != left.end(); };
  int removed = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(exists(c.name), !c.removed) << c.name;
    removed += c.removed;
  }
  EXPECT_EQ(r.removed, removed);
  EXPECT_TRUE(platform::FileExists(dir.File("other/a.~" + ended + ".3.tmp")));
  EXPECT_TRUE(exists("~qoset." + running + ".1.journal"));
  EXPECT_FALSE(exists("~qoset." + ended + ".2.journal"));
  EXPECT_EQ(dir.Read("a.~" + running + ".3.tmp"), "x");
}

TEST(FileSet, DamagedJournalsAreNotReplayed) {
  TempDir dir;
  const std::string ended = std::to_string(EndedProcess());
  const std::string temp = "a.~" + ended + ".1.tmp";
  const std::string good = "qo file set 1\nrename\t" + temp + "\ta\nend\t1\n";
  struct Case {
    const char* what;
    std::string journal;
    bool replayed;
  } cases[] = {
      {"whole", good, true},
      {"a target in a sub-folder by a relative path", "qo file set 1\nrename\t" + temp + "\tx/a\nend\t1\n", false},
      {"a temporary file elsewhere", "qo file set 1\nrename\t../" + temp + "\ta\nend\t1\n", false},
      {"a temporary file not of our naming", "qo file set 1\nrename\ta.new\ta\nend\t1\n", false},
      {"cut before its end", good.substr(0, good.size() - 7), false},
      {"cut in the last line", good.substr(0, good.size() - 1), false},
      {"a wrong count", "qo file set 1\nrename\t" + temp + "\ta\nend\t2\n", false},
      {"an unknown step", "qo file set 1\nmove\t" + temp + "\ta\nend\t1\n", false},
      {"a bad escape", "qo file set 1\nrename\t" + temp + "\ta%2\nend\t1\n", false},
      {"another header", "qo file set 2\nrename\t" + temp + "\ta\nend\t1\n", false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("a", "old");
    dir.Write(temp, "new");
    dir.Write("~qoset." + ended + ".1.journal", c.journal);
    platform::SaveRecovery r = platform::RecoverInterruptedSaves({dir.Path()});
    EXPECT_EQ(r.completed, c.replayed ? 1 : 0);
    EXPECT_EQ(r.damaged, c.replayed ? 0 : 1);
    EXPECT_EQ(dir.Read("a"), c.replayed ? "new" : "old");
    EXPECT_EQ(platform::ListDirectory(dir.Path()), std::vector<std::string>{"a"});
  }
}
