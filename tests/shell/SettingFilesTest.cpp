#include <gtest/gtest.h>

#include "media/CharacterSet.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "session/TProgramSettings.h"
#include "shell/SettingFiles.h"
#include "shell/TForm1.h"
#include "support/TestSupport.h"

using testing_support::Bytes;
using testing_support::ScopedCurrentDir;
using testing_support::ScopedExecutableFolder;
using testing_support::TempDir;

TEST(SettingFiles, SettingIniKeepsItsFourSwitches) {
  TempDir dir;
  ScopedCurrentDir cd(dir.Path());
  dir.Write("Setting\\SETTING.INI",
            "[SpWugon]\r\nSp_Wugon_Open=1\r\nSp_Wugon_ProcessTime=3\r\n[KongFuId]\r\nTest_KongFuId=512\r\n"
            "[KongFuFSPLV]\r\nTest_KongFuFSPLV=-1\r\n[Other]\r\nIgnored=9\r\n");
  LoadSettingIni();
  EXPECT_EQ(Sp_Wugon_Open, 1);
  EXPECT_EQ(Sp_Wugon_ProcessTime, 3000);
  EXPECT_EQ(Test_KongFuId, 512);
  EXPECT_EQ(Test_KongFuFSPLV, -1);

  dir.Write("Setting\\SETTING.INI", "[SpWugon]\r\nSp_Wugon_ProcessTime=3000000\r\n");
  LoadSettingIni();  // missing keys take their defaults; seconds past the range stay at its end
  EXPECT_EQ(Sp_Wugon_Open, 0);
  EXPECT_EQ(Sp_Wugon_ProcessTime, INT32_MAX);
  EXPECT_EQ(Test_KongFuId, 0);
  EXPECT_EQ(Test_KongFuFSPLV, 0);

  platform::RemoveFile(dir.File("Setting/SETTING.INI"));
  Test_KongFuId = 7;
  LoadSettingIni();
  EXPECT_EQ(Test_KongFuId, 0);
}

TEST(SettingFiles, GameSettingIniIsCreatedReadAndWrittenBackOnlyWhenItExists) {
  TempDir dir;
  ScopedExecutableFolder exe(dir.Path());
  ChineseType = 1;
  LoadGameSettingIni();  // missing: created empty, the type is 0
  EXPECT_EQ(ChineseType, 0);
  EXPECT_EQ(dir.Read("GameSetting.ini"), "");

  dir.Write("GameSetting.ini", "[ChineseTranslate]\r\nChineseType=1\r\n");
  InitSettingFiles();
  EXPECT_EQ(ChineseType, 1);
  SetChineseType(0);  // the installed saver writes the choice at once
  LoadGameSettingIni();
  EXPECT_EQ(ChineseType, 0);
  ChineseType = 1;
  SaveGameSettingIni();
  LoadGameSettingIni();
  EXPECT_EQ(ChineseType, 1);

  // Writing never creates the file.
  platform::RemoveFile(dir.File("GameSetting.ini"));
  SaveChineseType(1);
  EXPECT_FALSE(platform::FileExists(dir.File("GameSetting.ini")));
  EXPECT_FALSE(WriteIniInteger(dir.File("Other.ini"), "A", "B", 1));
  EXPECT_FALSE(platform::FileExists(dir.File("Other.ini")));
  SetChineseTypeSaver(nullptr);
  ChineseType = 0;
}

TEST(SettingFiles, LanguageTypeFromTheVersionFile) {
  TempDir dir;
  ScopedExecutableFolder exe(dir.Path());
  LanguageType = 5;
  ReadLanguageType();
  EXPECT_EQ(LanguageType, 0);
  dir.Write("Version\\ovmrver.ini", "[LanguageType]\r\nType=2\r\n");
  ReadLanguageType();
  EXPECT_EQ(LanguageType, 2);
  LanguageType = 0;
}

TEST(SettingFiles, OtherDatFlags) {
  TempDir dir;
  ScopedExecutableFolder exe(dir.Path());
  struct Case {
    bool present;
    std::string bytes;
    uint8_t fullScreen, silent;
  } cases[] = {
      {false, "", 0, 0},                       // windowed, asking first
      {true, Bytes({1, 1}), 1, 1},
      {true, Bytes({0, 0}), 0, 0},
      {true, Bytes({2, 1}), 0, 1},             // 2 in byte 0: windowed
      {true, Bytes({1}), 1, 0},                // one byte: byte 1 counts as 0
      {true, "", 0, 0},
  };
  for (const Case& c : cases) {
    platform::RemoveFile(dir.File("Other.dat"));
    if (c.present) dir.Write("Other.dat", c.bytes);
    FullScreen = 0;
    SilentDisplaySwitch = 9;
    LoadOtherDat();
    EXPECT_EQ(FullScreen, c.fullScreen) << testing_support::ToHex(c.bytes);
    EXPECT_EQ(SilentDisplaySwitch, c.silent) << testing_support::ToHex(c.bytes);
  }
  FullScreen = 0;
}

TEST(SettingFiles, OtherDatByteOneIsWrittenWithTheMeaningItIsReadWith) {
  TempDir dir;
  ScopedExecutableFolder exe(dir.Path());
  dir.Write("Other.dat", Bytes({1, 1}));
  LoadOtherDat();
  ASSERT_TRUE(SaveOtherDat());
  EXPECT_EQ(dir.Read("Other.dat"), Bytes({1, 1}));
  // Switched to windowed during the run: byte 0 follows, byte 1 stays the
  // silent switch the player chose.
  FullScreen = 0;
  ASSERT_TRUE(SaveOtherDat());
  EXPECT_EQ(dir.Read("Other.dat"), Bytes({0, 1}));
  platform::RemoveFile(dir.File("Other.dat"));
  LoadOtherDat();
  ASSERT_TRUE(SaveOtherDat());
  EXPECT_EQ(dir.Read("Other.dat"), Bytes({0, 0}));
  LoadOtherDat();
  EXPECT_EQ(SilentDisplaySwitch, 0);
}
