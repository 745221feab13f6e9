#include <gtest/gtest.h>

#include "MediaTestSupport.h"
#include "core/TextUtils.h"
#include "media/CharacterSet.h"
#include "media/CpuFeatures.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "text/SystemLocale.h"

using media_test::DataFolderFixture;

TEST(DataFolders, ZedirLayoutAndPlainLayout) {
  struct Case {
    const char* exe;
    const char* data;
    const char* program;
  } cases[] = {
      {"/opt/game/", "/opt/game/", "/opt/game/"},
      {"/opt/game/zedir/", "/opt/game/share/", "/opt/game/zedir/"},
      {"/opt/Game/ZeDir/", "/opt/Game/share/", "/opt/Game/ZeDir/"},
      {"/srv/zedir/bin/", "/srv/share/", "/srv/zedir/"},
      {"/home/zed/game/", "/home/zed/game/", "/home/zed/game/"},
  };
  for (const Case& c : cases) {
    platform::SetExecutableFolder(c.exe);
    InitDataFolders();
    EXPECT_EQ(DataFolder(), c.data) << c.exe;
    EXPECT_EQ(ProgramFolder(), c.program) << c.exe;
  }
  platform::SetExecutableFolder("");
  SetDataFolders("");
}

TEST(DataFolders, DataPathsAreUnderTheDataFolderRegardlessOfCase) {
  DataFolderFixture f;
  f.Dir().Write("Pic/Menu.MRG", "x");
  EXPECT_EQ(DataPath("pic\\menu.mrg"), f.File("Pic/Menu.MRG"));
  EXPECT_EQ(DataPath("dat\\Item.dat"), f.File("dat/Item.dat"));  // not there: the asked name
  EXPECT_EQ(DataPath(f.File("pic\\menu.mrg")), f.File("Pic/Menu.MRG"));  // already holds the folder
  EXPECT_EQ(DataPath("/elsewhere/x.mrg"), "/elsewhere/x.mrg");

  // One look: the same path as DataPath, and whether a file is there.
  std::string found;
  EXPECT_TRUE(FindDataFile("pic\\menu.mrg", found));
  EXPECT_EQ(found, f.File("Pic/Menu.MRG"));
  EXPECT_TRUE(FindDataFile(f.File("pic\\menu.mrg"), found));
  EXPECT_EQ(found, f.File("Pic/Menu.MRG"));
  EXPECT_FALSE(FindDataFile("dat\\Item.dat", found));
  EXPECT_EQ(found, f.File("dat/Item.dat"));
  EXPECT_FALSE(FindDataFile("PIC", found)) << "a folder is no file";
  EXPECT_EQ(found, f.File("Pic"));

  // The place as written, for a call that resolves it itself.
  EXPECT_EQ(DataPathAsWritten("pic\\menu.mrg"), f.File("pic/menu.mrg"));
  EXPECT_EQ(DataPathAsWritten(f.File("Pic/Menu.MRG")), f.File("Pic/Menu.MRG"));
  EXPECT_EQ(DataPathAsWritten("/elsewhere/x.mrg"), "/elsewhere/x.mrg");
  EXPECT_TRUE(DataFolderExists("pic"));
  EXPECT_TRUE(DataFolderExists("PIC"));
  EXPECT_FALSE(DataFolderExists("pic\\menu.mrg")) << "a file is no folder";
  EXPECT_FALSE(DataFolderExists("prlfile"));

  SetDataFolders(f.File("data"), f.File("prog"));
  EXPECT_EQ(DataFolder(), f.File("data/"));
  EXPECT_EQ(ProgramPath("GameSetting.ini"), f.File("prog/GameSetting.ini"));
}

TEST(DataFolders, MigrationOnlyLogs) {
  DataFolderFixture f;
  f.Dir().Write("zedir/pic/a.mrg", "x");
  MigrateZedirFolders();
  EXPECT_TRUE(platform::FileExists(f.File("zedir/pic/a.mrg")));
  EXPECT_FALSE(platform::DirectoryExists(f.File("share")));
}

TEST(CharacterSet, SettingAndSystemLocale) {
  ChineseType = 0;
  EXPECT_TRUE(IsSimplifiedChinese(false));
  ChineseType = 1;
  EXPECT_FALSE(IsSimplifiedChinese(false));
  SetSimplifiedLocale(false);
  EXPECT_FALSE(IsSimplifiedChinese(true));
  EXPECT_FALSE(IsSimplifiedChinese(false));
  SetSimplifiedLocale(true);
  EXPECT_TRUE(IsSimplifiedChinese(true));
  ChineseType = 0;
}

namespace {
int gFontLoads = 0;
int gSaved = -1;
int gTypeWhenLoading = -1;
}  // namespace

TEST(CharacterSet, SetChineseTypeStoresLoadsFontsAndSaves) {
  SetChineseType(1);  // no loader or saver installed: only stored
  EXPECT_EQ(ChineseType, 1);

  SetFontFilesLoader([] {
    ++gFontLoads;
    gTypeWhenLoading = ChineseType;
  });
  SetChineseTypeSaver([](int32_t t) { gSaved = t; });
  SetChineseType(0);
  EXPECT_EQ(ChineseType, 0);
  EXPECT_EQ(gFontLoads, 1);
  EXPECT_EQ(gTypeWhenLoading, 0);  // the fonts of the new set
  EXPECT_EQ(gSaved, 0);
  SetFontFilesLoader(nullptr);
  SetChineseTypeSaver(nullptr);
}

TEST(CpuFeatures, MmxOnThisProcessor) {
#if defined(__x86_64__)
  EXPECT_TRUE(HasMmx());
#endif
}
