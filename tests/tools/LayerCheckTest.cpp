// The include rule between the client's layers, checked by the script CI
// runs before it builds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "support/PythonCommand.h"
#include "support/TestSupport.h"

namespace {

// Runs the check with `arguments` (none: the repository's own sources,
// tests and testkit); its exit status.
int RunCheck(const std::string& arguments) {
  const std::string command = testing_support::PythonCommand() + " \"" + QO_CHECK_LAYERS_PATH + "\" " + arguments + " 2> /dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int CheckLayers(const std::string& root) { return RunCheck("\"" + root + "\""); }

// What the check prints with `arguments` (its faults, one a line).
std::string FaultsOf(const std::string& arguments) {
  const std::string command = testing_support::PythonCommand() + " \"" + QO_CHECK_LAYERS_PATH + "\" " + arguments + " 2>&1";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

std::string Faults(const std::string& root) { return FaultsOf("\"" + root + "\""); }

}  // namespace

TEST(LayerCheck, AcceptsIncludesDownwards) {
  testing_support::TempDir src;
  src.Write("platform/Host.h", "#pragma once\n");
  src.Write("core/FileLog.h", "#include \"platform/Host.h\"\n");
  src.Write("text/GbBig5Order.h", "#include \"core/FileLog.h\"\n");
  src.Write("media/Tqo_MemSur.h", "#include \"text/GbBig5Order.h\"\n");
  src.Write("ui/Tqo_Form.h", "#include \"media/Tqo_MemSur.h\"\n#include \"core/FileLog.h\"\n");
  src.Write("net/Tqo_Commute.h", "#include \"core/FileLog.h\"\n");
  src.Write("requests/Tqo_MsgSender.h", "#include \"net/Tqo_Commute.h\"\n");
  src.Write("world/role/Tqo_Role.h", "#include \"requests/Tqo_MsgSender.h\"\n#include \"ui/Tqo_Form.h\"\n");
  src.Write("session/TGameSession.h", "#include \"world/role/Tqo_Role.h\"\n");
  src.Write("scene/Tqo_SceneCtrl.h", "#include \"session/TGameSession.h\"\n");
  src.Write("battle/model/TVH.h", "#include \"scene/Tqo_SceneCtrl.h\"\n");
  src.Write("sea/model/TDru_BoatManager.h", "#include \"battle/model/TVH.h\"\n");
  src.Write("games/model/TMiniGame.h", "#include \"sea/model/TDru_BoatManager.h\"\n");
  src.Write("windows/chat/Tqo_NoteForm.h", "#include \"games/model/TMiniGame.h\"\n#include \"ui/Tqo_Form.h\"\n");
  src.Write("battle/screen/TVH_Menu.h", "#include \"battle/model/TVH.h\"\n#include \"windows/chat/Tqo_NoteForm.h\"\n");
  src.Write("sea/windows/ShipWindows.h", "#include \"battle/screen/TVH_Menu.h\"\n");
  src.Write("games/windows/TableGameWindows.h", "#include \"sea/windows/ShipWindows.h\"\n");
  src.Write("shell/Tqo_StageCtrl.h", "#include \"games/windows/TableGameWindows.h\"\n#include \"net/Tqo_Commute.h\"\n");
  src.Write("handlers/chat/ChatMessages.h", "#include \"shell/Tqo_StageCtrl.h\"\n");
  src.Write("battle/protocol/BattleMessages.h", "#include \"handlers/chat/ChatMessages.h\"\n#include \"battle/screen/TVH_Menu.h\"\n");
  EXPECT_EQ(CheckLayers(src.Path()), 0);
}

TEST(LayerCheck, RefusesAnIncludeOfAHigherLayer) {
  struct Case {
    const char* file;
    const char* include;
  };
  const Case cases[] = {
      {"ui/Tqo_Cursor.cpp", "windows/chat/Tqo_NoteForm.h"},  // framework into the game
      {"media/Tqo_Chinese.cpp", "ui/Tqo_Form.h"},
      {"core/TextUtils.cpp", "text/TGBBIG5Convert.h"},
      {"platform/Host.cpp", "core/FileLog.h"},
      {"net/Tqo_Commute.cpp", "media/DataFolders.h"},  // net stands beside text, media and ui
      {"text/GbBig5Order.h", "net/WireTables.h"},
      {"net/TPing.cpp", "requests/TRequestWriter.h"},
      // The request builders stand below the model and every window.
      {"requests/MsgSender_Chat.cpp", "world/role/Tqo_Role.h"},
      {"requests/TRequestWriter.cpp", "ui/Tqo_Editor.h"},
      // The model never reaches a window, the battle screen or the control.
      {"world/role/Tqo_Role.cpp", "windows/chat/Tqo_NoteForm.h"},
      {"scene/Tqo_SceneCtrl.cpp", "shell/Tqo_StageCtrl.h"},
      {"session/Tqo_GameSet.cpp", "windows/controlbar/Tqo_ControlForm.h"},
      {"world/npcs/NpcClick.cpp", "handlers/chat/ChatMessages.h"},
      {"battle/model/TVH.cpp", "battle/screen/TMyImage.h"},
      {"battle/model/TVH_Fight.cpp", "battle/protocol/BattleMessages.h"},
      {"sea/model/TDru_BoatManager.cpp", "sea/windows/TDru_CtrlBoat.h"},
      {"games/model/TMiniGame.cpp", "games/windows/TableGameWindows.h"},
      // The windows never reach the handlers or the session controller.
      {"windows/commands/Tqo_CommandForm.cpp", "handlers/chat/ChatMessages.h"},
      {"windows/controlbar/Tqo_SysForm.cpp", "shell/Tqo_StageCtrl.h"},
      {"battle/screen/TVH_Menu.cpp", "battle/protocol/BattleMessages.h"},
      {"sea/windows/ShipWindows.cpp", "shell/TForm1.h"},
  };
  // One tree holds every case, each in a file of its own, so one run of the
  // check must name them all.
  testing_support::TempDir src;
  for (const Case& c : cases) {
    src.Write(c.include, "#pragma once\n");
    src.Write(c.file, "#include <string>\n  #  include \"" + std::string(c.include) + "\"\n");
  }
  const std::string faults = Faults(src.Path());
  for (const Case& c : cases)
    EXPECT_NE(faults.find(std::string(c.file) + ":2: "), std::string::npos) << c.file << " including " << c.include;
  EXPECT_EQ(CheckLayers(src.Path()), 1);
}

TEST(LayerCheck, RefusesAFolderOrFileOfNoLayer) {
  const char* const strays[] = {"gadgets/Thing.h", "battle/Loose.cpp", "battle/gadgets/Thing.h"};
  for (const char* stray : strays) {
    testing_support::TempDir src;
    src.Write("platform/Files.h", "#pragma once\n");
    src.Write(stray, "#pragma once\n");
    EXPECT_EQ(CheckLayers(src.Path()), 1) << stray;
  }
  testing_support::TempDir src;
  src.Write("world/role/Tqo_Role.cpp", "#include \"battle/Loose.h\"\n");
  EXPECT_NE(Faults(src.Path()).find("world/role/Tqo_Role.cpp:1: includes 'battle/...', a folder of no layer"), std::string::npos);
}

TEST(LayerCheck, EachTestFolderKeepsTheRuleOfTheLayerItLinks) {
  struct Case {
    const char* layer;  // nullptr: the folder has no LAYER file
    const char* include;
    int expected;
  };
  const Case cases[] = {
      {"model", "world/role/Tqo_Role.h", 0},
      {"model", "windows/chat/Tqo_NoteForm.h", 1},
      {"model", "battle/screen/TVH_Menu.h", 1},
      {"views", "windows/chat/Tqo_NoteForm.h", 0},
      {"views", "handlers/chat/ChatMessages.h", 1},
      {"control", "handlers/chat/ChatMessages.h", 0},
      {"framework", "world/role/Tqo_Role.h", 1},  // no such test layer
      {nullptr, "world/role/Tqo_Role.h", 1},
  };
  // One tree holds every case, each in a test folder of its own.
  testing_support::TempDir tree;
  tree.Write("src/platform/Files.h", "#pragma once\n");
  tree.Write("tests/support/TestSupport.h", "#pragma once\n");
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string area = "tests/area" + std::to_string(i) + "/";
    if (cases[i].layer) tree.Write(area + "LAYER", std::string(cases[i].layer) + "\n");
    tree.Write(area + "AreaTest.cpp", "#include \"support/TestSupport.h\"\n#include \"testkit/MrgWriter.h\"\n#include \"" +
                                          std::string(cases[i].include) + "\"\n");
  }
  const std::string faults = FaultsOf("\"" + tree.Path() + "/src\" --tests \"" + tree.Path() + "/tests\"");
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string area = "tests/area" + std::to_string(i);
    const bool named = faults.find(area + "/AreaTest.cpp:3: ") != std::string::npos ||
                       faults.find(area + ": no LAYER") != std::string::npos ||
                       faults.find(area + "/LAYER: ") != std::string::npos;
    EXPECT_EQ(named, cases[i].expected == 1)
        << (cases[i].layer ? cases[i].layer : "no LAYER") << " including " << cases[i].include;
  }
}

// A test may build on another folder's helpers only where that folder's
// layer is at or below its own; the shared helpers are model code, but for
// the test main, built once per layer.
TEST(LayerCheck, TestHelpersKeepTheRuleOfTheirFolder) {
  testing_support::TempDir tree;
  tree.Write("src/platform/Files.h", "#pragma once\n");
  tree.Write("tests/panels/LAYER", "views\n");
  tree.Write("tests/panels/PanelWorld.h", "#include \"windows/commands/Tqo_CommandForm.h\"\n");
  tree.Write("tests/worldmodel/LAYER", "model\n");
  tree.Write("tests/worldmodel/RoleTest.cpp", "#include \"panels/PanelWorld.h\"\n");
  tree.Write("tests/panelviews/LAYER", "views\n");
  tree.Write("tests/panelviews/PanelTest.cpp", "#include \"panels/PanelWorld.h\"\n");
  tree.Write("tests/messages/LAYER", "control\n");
  tree.Write("tests/messages/MessageTest.cpp", "#include \"panels/PanelWorld.h\"\n");
  tree.Write("tests/support/StageWorld.h", "#include \"shell/Tqo_StageCtrl.h\"\n");
  tree.Write("tests/support/TestMain.cpp", "#include \"shell/GlobalPointers.h\"\n");
  const std::string faults = FaultsOf("\"" + tree.Path() + "/src\" --tests \"" + tree.Path() + "/tests\"");
  EXPECT_NE(faults.find("tests/worldmodel/RoleTest.cpp:1: model includes the helpers of tests/panels, of the views layer"),
            std::string::npos)
      << faults;
  EXPECT_EQ(faults.find("tests/panelviews/"), std::string::npos) << faults;
  EXPECT_EQ(faults.find("tests/messages/"), std::string::npos) << faults;
  EXPECT_NE(faults.find("tests/support/StageWorld.h:1: model includes 'shell'"), std::string::npos) << faults;
  EXPECT_EQ(faults.find("TestMain.cpp"), std::string::npos) << faults;
}

TEST(LayerCheck, TheTestkitIsModelCode) {
  for (const auto& [include, expected] : {std::pair{"scene/MapTables.h", 0}, std::pair{"windows/CommandTables.h", 1}}) {
    testing_support::TempDir tree;
    tree.Write("src/platform/Files.h", "#pragma once\n");
    tree.Write("testkit/SampleData.cpp", std::string("#include \"testkit/MrgWriter.h\"\n#include \"") + include + "\"\n");
    EXPECT_EQ(RunCheck("\"" + tree.Path() + "/src\" --testkit \"" + tree.Path() + "/testkit\""), expected) << include;
  }
}

TEST(LayerCheck, TheClientSourcesTestsAndTestkitKeepTheRule) { EXPECT_EQ(RunCheck(""), 0); }
