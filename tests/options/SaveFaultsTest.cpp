// A save interrupted at any step of the file layer leaves, for every file,
// the old contents or the new ones, and the set loads.
#include <map>

#include "OptionsTestSupport.h"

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
  ControlForm->SmallLogStep = static_cast<uint8_t>(version + 1);
}

}  // namespace

TEST(OptionsSaveFaults, EveryInterruptedSaveLeavesALoadableFileSet) {
  OptionsWorld world;
  Tqo_GameSet& options = world.Options();
  std::string folder = world.Data().File("prlfile");

  SetState(options, 0);
  ASSERT_TRUE(options.Save(world.OptionsPath()));
  FileSet before = ReadFolder(folder);
  ASSERT_EQ(before.size(), 6u);  // options, carried list, two note files, music, layout

  SetState(options, 1);
  int steps = 0;
  platform::SetFileFaultHook([&](const char*, const std::string&) {
    ++steps;
    return true;
  });
  ASSERT_TRUE(options.Save(world.OptionsPath()));
  platform::SetFileFaultHook(nullptr);
  FileSet after = ReadFolder(folder);
  ASSERT_EQ(after.size(), 5u);
  ASSERT_GT(steps, 0);

  for (int failAt = 0; failAt < steps; ++failAt) {
    SCOPED_TRACE(failAt);
    RestoreFolder(folder, before);
    int step = 0;
    platform::SetFileFaultHook([&](const char*, const std::string&) { return step++ != failAt; });
    EXPECT_FALSE(options.Save(world.OptionsPath()));
    platform::SetFileFaultHook(nullptr);

    // Each file is the old one or the new one; nothing else lies there.
    FileSet now = ReadFolder(folder);
    for (const auto& [name, bytes] : now) {
      bool old = before.count(name) && before.at(name) == bytes;
      bool fresh = after.count(name) && after.at(name) == bytes;
      EXPECT_TRUE(old || fresh) << name;
    }
    for (const auto& [name, bytes] : before) EXPECT_TRUE(now.count(name)) << name << " lost";

    Tqo_GameSet loaded;
    loaded.Load(world.OptionsPath());
    EXPECT_TRUE(loaded.MusicOn == 0 || loaded.MusicOn == 1);
    EXPECT_EQ(loaded.CommandPage, loaded.MusicOn + 1);  // the options file is whole
    EXPECT_EQ(loaded.DeathNotes.size(), 1u);
    ASSERT_TRUE(loaded.CarriedList.has_value());
    EXPECT_EQ(loaded.CarriedList->size(), 1u);
  }
  EXPECT_EQ(world.ErrorLog().find("cut short"), std::string::npos);
}
