#include <gtest/gtest.h>

#include <filesystem>

#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "platform/headless/HeadlessHost.h"
#include "shell/ExpansionData.h"
#include "support/TestSupport.h"

using testing_support::ScopedExecutableFolder;
using testing_support::TempDir;

namespace {

// Sparse files of the given sizes: nothing is written but the length.
void SizedFile(const TempDir& dir, const std::string& name, int64_t size) {
  dir.Write(name, "");
  std::filesystem::resize_file(dir.File(name), static_cast<uintmax_t>(size));
}

}  // namespace

TEST(ExpansionData, BothArchivesWithTheirMinimumSizes) {
  TempDir dir;
  ScopedExecutableFolder exe(dir.Path());
  EXPECT_FALSE(CheckExpansionData());
  SizedFile(dir, "Role\\NPC31.mrg", kNpc31MinimumBytes);
  EXPECT_FALSE(CheckExpansionData());
  SizedFile(dir, "Role\\NPC32.mrg", kNpc32MinimumBytes);
  EXPECT_TRUE(CheckExpansionData());
  SizedFile(dir, "Role\\NPC32.mrg", kNpc32MinimumBytes - 1);
  EXPECT_FALSE(CheckExpansionData());
  SizedFile(dir, "Role\\NPC32.mrg", kNpc32MinimumBytes);
  SizedFile(dir, "Role\\NPC31.mrg", kNpc31MinimumBytes - 1);
  EXPECT_FALSE(CheckExpansionData());
}

TEST(ExpansionData, TheStopNamesTheExpansionOfTheCharacterSet) {
  TempDir dir;
  ScopedExecutableFolder exe(dir.Path());
  SizedFile(dir, "role\\npc31.mrg", kNpc31MinimumBytes - 1);
  SizedFile(dir, "role\\npc32.mrg", kNpc32MinimumBytes);
  for (int32_t type : {0, 1}) {
    testing_support::ResetHeadlessHost();
    CreateForm1();
    ChineseType = type;
    StartupStep step = RequireExpansionData();
    EXPECT_TRUE(step.stop);
    EXPECT_EQ(step.exitCode, 0);
    EXPECT_EQ(Form1->StartupStopped, 1);
    ASSERT_EQ(platform::headless().MessageBoxes().size(), 1u);
    EXPECT_EQ(platform::headless().MessageBoxes()[0].text,
              type == 0 ? "版本错误，请安装「Quillfen」资料片再进行游戏！" : "版本错误，请安装「Harrowmere」资料片再进行游戏！");
    FreeGlobal(&Form1);
  }
  ChineseType = 0;
  SizedFile(dir, "role\\npc31.mrg", kNpc31MinimumBytes);
  testing_support::ResetHeadlessHost();
  CreateForm1();
  EXPECT_FALSE(RequireExpansionData().stop);
  EXPECT_TRUE(platform::headless().MessageBoxes().empty());
  FreeGlobal(&Form1);
}
