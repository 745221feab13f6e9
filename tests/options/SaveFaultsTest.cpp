// A save interrupted at any step of the file layer, by a failure or a kill,
// leaves the whole old set or the whole new one once start-up has run, and
// the set loads as one.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <map>

#include "OptionsTestSupport.h"
#include "media/DataFolders.h"
#include "support/FileSteps.h"

using namespace options_test;

namespace {

using FileSet = std::map<std::string, std::string>;  // name in the folder -> bytes

FileSet ReadFolder(const std::string& folder) {
  FileSet files;
  for (const std::string& name : platform::ListDirectory(folder)) {
    std::string bytes;
    platform::ReadWholeFile(platform::JoinPath(folder, name), bytes);
    files[name] = bytes;
  }
  return files;
}

void RestoreFolder(const std::string& folder, const FileSet& files) {
  for (const std::string& name : platform::ListDirectory(folder)) platform::RemoveFile(platform::JoinPath(folder, name));
  for (const auto& [name, bytes] : files) platform::WriteFileAtomic(platform::JoinPath(folder, name), bytes);
}

void SetState(Tqo_GameSet& options, int version) {
  options.SetDefaults();
  options.SetMusicOn(static_cast<uint8_t>(version));
  options.CommandPage = static_cast<uint16_t>(version + 1);
  options.DeathNotes = {"death " + std::to_string(version)};
  options.KillerNotes.clear();
  if (version == 0) options.KillerNotes = {"killer"};  // the new set has none: the file goes
  options.CarriedList = std::vector<std::string>{"carried " + std::to_string(version)};
  SoundForm->SetCustomTrack(0, "track" + std::to_string(version));
  ControlForm->SmallLogStep = static_cast<uint8_t>(version);  // 0 and 1 load as they are
}

// The options as `version` left them, read back by a fresh load: every
// file of the set from the same save.
void ExpectLoadsAs(const std::string& path, int version) {
  Tqo_GameSet loaded;
  loaded.Load(path);
  EXPECT_EQ(loaded.MusicOn, version);
  EXPECT_EQ(loaded.CommandPage, version + 1);  // the options file is whole
  EXPECT_EQ(loaded.DeathNotes, std::vector<std::string>{"death " + std::to_string(version)});
  EXPECT_EQ(loaded.KillerNotes.size(), version == 0 ? 1u : 0u);
  ASSERT_TRUE(loaded.CarriedList.has_value());
  EXPECT_EQ(*loaded.CarriedList, std::vector<std::string>{"carried " + std::to_string(version)});
  EXPECT_EQ(SoundForm->CustomTrackName(), "track" + std::to_string(version));
  EXPECT_EQ(ControlForm->SmallLogStep, version);
}

// Removes the file fault hook however the test ends.
struct FaultHookReset {
  ~FaultHookReset() { platform::SetFileFaultHook(nullptr); }
};

}  // namespace

TEST(OptionsSaveFaults, ASaveInterruptedAtAnyStepLoadsAsTheOldSetOrTheNewOne) {
  OptionsWorld world;
  Tqo_GameSet& options = world.Options();
  std::string folder = world.Data().File("prlfile");
  FaultHookReset reset;

  SetState(options, 0);
  ASSERT_TRUE(options.Save(world.OptionsPath()));
  FileSet before = ReadFolder(folder);
  ASSERT_EQ(before.size(), 6u);  // options, carried list, two note files, music, layout

  SetState(options, 1);
  std::vector<std::string> steps =
      testing_support::FileStepsOf([&] { ASSERT_TRUE(options.Save(world.OptionsPath())); });
  FileSet after = ReadFolder(folder);
  ASSERT_EQ(after.size(), 5u);  // the killer notes went with the set
  ASSERT_GT(steps.size(), 0u);

  // After the failure or the kill, start-up completes or clears what the
  // save left; the folder is then exactly the old set or the new one.
  auto check = [&](bool saved) {
    RecoverSavedFiles();
    FileSet now = ReadFolder(folder);
    EXPECT_TRUE(now == before || now == after);
    if (saved) {
      EXPECT_EQ(now, after);
    }
    ExpectLoadsAs(world.OptionsPath(), now == before ? 0 : 1);
    SetState(options, 1);
  };
  for (size_t failAt = 0; failAt < steps.size(); ++failAt) {
    SCOPED_TRACE(steps[failAt] + " failed");
    RestoreFolder(folder, before);
    size_t step = 0;
    platform::SetFileFaultHook([&](const char*, const std::string&) { return step++ != failAt; });
    bool saved = options.Save(world.OptionsPath());
    platform::SetFileFaultHook(nullptr);
    check(saved);
  }
  for (size_t killAt = 0; killAt < steps.size(); ++killAt) {
    SCOPED_TRACE("killed before " + steps[killAt]);
    RestoreFolder(folder, before);
    ASSERT_TRUE(testing_support::RunKilledAtFileStep(killAt, [&] { options.Save(world.OptionsPath()); }));
    check(false);
  }
  EXPECT_EQ(world.ErrorLog().find("cut short"), std::string::npos);
}

// A saved options file keeps the permissions it had (owner only here);
// the files a save makes anew are readable by their owner alone.
TEST(OptionsSaveFaults, AnOptionsFileKeepsItsModeAndNewFilesArePrivate) {
  OptionsWorld world;
  Tqo_GameSet& options = world.Options();
  const mode_t umaskBefore = ::umask(022);
  SetState(options, 0);
  ASSERT_TRUE(options.Save(world.OptionsPath()));
  struct stat st{};
  for (const std::string& name : platform::ListDirectory(world.Data().File("prlfile"))) {
    ASSERT_EQ(::stat(world.Data().File("prlfile/" + name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << name;
  }
  ASSERT_EQ(::chmod(world.OptionsPath().c_str(), 0600), 0);
  SetState(options, 1);
  ASSERT_TRUE(options.Save(world.OptionsPath()));
  ASSERT_EQ(::stat(world.OptionsPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ::umask(umaskBefore);
}

// A pipe, a link to /dev/zero or a 64 GiB sparse file in the options
// file's place: the load neither waits nor reads it whole, logs one line,
// and the defaults apply (or nothing of it, for the outsized file).
TEST(OptionsSaveFaults, AnOptionsFileThatIsNoFileIsRefusedAtOnce) {
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind);
    OptionsWorld world;
    const std::string path = world.OptionsPath();
    std::remove(path.c_str());
    if (kind == 0) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else if (kind == 1) {
      ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
    } else {
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::ftruncate(fd, int64_t{64} << 30), 0);
      ::close(fd);
    }
    Tqo_GameSet loaded, expected;
    loaded.MusicOn = expected.MusicOn = 7;
    if (kind < 2) expected.SetDefaults();
    loaded.Load(path);
    EXPECT_EQ(loaded.MusicOn, expected.MusicOn);
    const std::string errors = world.ErrorLog();
    const char* line = kind < 2 ? "is not a regular file" : "cannot be read or is cut short";
    EXPECT_NE(errors.find("the options file " + path + " " + line), std::string::npos) << errors;
  }
}
