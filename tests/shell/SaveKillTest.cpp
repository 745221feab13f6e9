// Saves of several files killed after every step of the file layer: once
// the start-up's recovery has run, each set is all old or all new and no
// temporary file is left. The screenshot's picture with its information
// file, and the shut-down's move of the contact lists into a new
// "prlfile"; the options set has its own (tests/options).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "media/DataFolders.h"
#include "platform/Files.h"
#include "session/ContactFiles.h"
#include "shell/ROV_PhCamera.h"
#include "support/FileSteps.h"
#include "support/TestSupport.h"

using testing_support::ScopedCurrentDir;
using testing_support::ScopedExecutableFolder;
using testing_support::TempDir;

namespace {

// Path under the folder -> size: the information file holds a random
// value, so a save's two runs agree in the files' sizes, not their bytes.
using Files = std::map<std::string, int64_t>;

// Every file under `folder` with its sub-folders.
Files ReadTree(const std::string& folder) {
  Files files;
  for (const std::string& name : platform::ListDirectory(folder)) {
    const std::string path = platform::JoinPath(folder, name);
    if (platform::DirectoryExists(path)) {
      for (const auto& [inner, size] : ReadTree(path)) files[name + "/" + inner] = size;
      continue;
    }
    files[name] = platform::FileSize(path);
  }
  return files;
}

// Runs `save` killed before each of its steps in turn, then the start-up's
// recovery: the folder is then `before` or `after` exactly (no temporary
// file, no journal). `reset` puts the old state back.
void ExpectAllOldOrAllNew(const std::string& folder, const std::function<void()>& reset,
                          const std::function<void()>& save) {
  reset();
  const Files before = ReadTree(folder);
  const std::vector<std::string> steps = testing_support::FileStepsOf(save);
  const Files after = ReadTree(folder);
  ASSERT_NE(before, after);
  ASSERT_GT(steps.size(), 3u);
  for (size_t killAt = 0; killAt < steps.size(); ++killAt) {
    SCOPED_TRACE("killed before " + steps[killAt]);
    reset();
    ASSERT_TRUE(testing_support::RunKilledAtFileStep(killAt, save));
    RecoverSavedFiles();
    const Files now = ReadTree(folder);
    EXPECT_TRUE(now == before || now == after) << now.size() << " files";
  }
}

}  // namespace

TEST(SaveKill, TheScreenshotAndItsInformationFileAreOneSet) {
  TempDir dir;
  ScopedCurrentDir cd(dir.Path());
  ScopedExecutableFolder exe(dir.Path());
  const std::string picture = dir.File("screenshot/shot.bmp");
  ExpectAllOldOrAllNew(
      dir.Path(),
      [&] {
        platform::RemoveFile(picture);
        platform::RemoveFile(ROV_PhCamera::InfoFilePath(picture));
        platform::CreateDirectories(dir.File("screenshot"));
      },
      [&] {
        ROV_PhCamera camera;
        camera.WriteInfoFile(picture, 1, 45000.5, std::string(4096, 'p'));
      });
}

TEST(SaveKill, TheContactListsMoveIntoTheNewFolderAsOneSet) {
  TempDir dir;
  ScopedCurrentDir cd(dir.Path());
  ScopedExecutableFolder exe(dir.Path());
  constexpr int32_t kId = 5000;
  ExpectAllOldOrAllNew(
      dir.Path(),
      [&] {
        platform::RemoveFile(dir.File("prlfile/" + IgnoreFileName(kId)));
        platform::RemoveFile(dir.File("prlfile/" + FriendFileName(kId)));
        ::rmdir(dir.File("prlfile").c_str());
        dir.Write(IgnoreFileName(kId), "ignored list");
        dir.Write(FriendFileName(kId), "friend list");
      },
      [&] { MoveContactFilesIntoFolder(kId); });
  // Moved, the lists are private to their owner.
  dir.Write(FriendFileName(kId), "friend list");
  ASSERT_TRUE(MoveContactFilesIntoFolder(kId));
  struct stat st{};
  ASSERT_EQ(::stat(dir.File("prlfile/" + FriendFileName(kId)).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u);
}
