// The include rule between the client's layers, checked by the script CI
// runs before it builds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "support/TestSupport.h"

namespace {

// Runs the check on a source tree; its exit status.
int CheckLayers(const std::string& root) {
  const std::string command = std::string("python3 \"") + QO_CHECK_LAYERS_PATH + "\" \"" + root + "\" 2> /dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(LayerCheck, AcceptsIncludesDownwardsAndAcrossTheGameLayer) {
  testing_support::TempDir src;
  src.Write("platform/Host.h", "#pragma once\n");
  src.Write("core/FileLog.h", "#include \"platform/Host.h\"\n");
  src.Write("ui/Tqo_Form.h", "#include \"media/Tqo_MemSur.h\"\n#include \"core/FileLog.h\"\n");
  src.Write("media/Tqo_MemSur.h", "#include \"text/GbBig5Order.h\"\n");
  src.Write("net/Tqo_Commute.h", "#include \"core/FileLog.h\"\n");
  src.Write("windows/Tqo_NoteForm.cpp", "#include \"shell/Tqo_StageCtrl.h\"\n#include \"ui/Tqo_Form.h\"\n");
  src.Write("shell/Tqo_StageCtrl.cpp", "#include \"windows/Tqo_NoteForm.h\"\n#include \"net/Tqo_Commute.h\"\n");
  EXPECT_EQ(CheckLayers(src.Path()), 0);
}

TEST(LayerCheck, RefusesAnIncludeOfAHigherLayer) {
  struct Case {
    const char* file;
    const char* include;
  };
  const Case cases[] = {
      {"ui/Tqo_Cursor.cpp", "windows/Tqo_NoteForm.h"},  // framework into the game
      {"media/Tqo_Chinese.cpp", "ui/Tqo_Form.h"},
      {"core/TextUtils.cpp", "text/TGBBIG5Convert.h"},
      {"platform/Host.cpp", "core/FileLog.h"},
      {"net/Tqo_Commute.cpp", "media/DataFolders.h"},  // net stands beside text, media and ui
      {"text/GbBig5Order.h", "net/WireTables.h"},
  };
  for (const Case& c : cases) {
    testing_support::TempDir src;
    src.Write("platform/Files.h", "#pragma once\n");
    src.Write(c.file, "#include \"platform/Files.h\"\n  #  include \"" + std::string(c.include) + "\"\n");
    EXPECT_EQ(CheckLayers(src.Path()), 1) << c.file << " including " << c.include;
  }
}

TEST(LayerCheck, RefusesAFolderOfNoLayer) {
  testing_support::TempDir src;
  src.Write("gadgets/Thing.h", "#pragma once\n");
  EXPECT_EQ(CheckLayers(src.Path()), 1);
}

TEST(LayerCheck, TheClientSourcesKeepTheRule) { EXPECT_EQ(CheckLayers(QO_SOURCE_ROOT), 0); }
