// A save interrupted at any step of the file layer, by a failure or a kill,
// leaves the whole old set or the whole new one once start-up has run, and
// the set loads as one.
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
