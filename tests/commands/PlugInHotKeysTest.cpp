// The play assistant's hot-key rows: capture, duplicate clearing, matching
// in a battle (a skill row sends its sect hot key's skill) and the rows
// that stop on map 2807.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/model/BattleCommands.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "text/SystemLocale.h"
#include "windows/assistant/PlugInHotKeys.h"
#include "world/role/Tqo_Role.h"

namespace {

using platform::ssAlt;
using platform::ssCtrl;
using platform::ssShift;
// A carried-out button command: (code, report flag).
using Command = std::pair<int, int>;
constexpr uint16_t kShift = 16, kCtrl = 17, kAlt = 18;
// The own character's sect hot keys 1..3 (no sect art, so the weapon in
// hand does not matter) and the sect art that lets them be used.
constexpr uint16_t kSectHotkeySkills[3] = {1201, 1302, 1403};
constexpr uint16_t kSectArt = 5500;
constexpr uint8_t kSectSkillSlot = 16;
constexpr uint16_t F(int n) { return static_cast<uint16_t>(111 + n); }

class HotKeyRows : public ::testing::Test {
 protected:
  HotKeyRows() {
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(ProgramLifetime(), Commute, "Commute");
    CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
    CreateGlobal(ProgramLifetime(), PlugInHotKeys, "PlugInHotKeys");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->MapNumber = 100;
    CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
    CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  }
  // The own character knows a sect art and has its three sect hot keys.
  static void GiveSectHotkeys() {
    CreateGlobal(StageLifetime(), Role, "Role");
    Role->Arts[0].SkillId = kSectArt;
    for (size_t i = 0; i < 3; ++i) Role->SectHotkeys[i] = kSectHotkeySkills[i];
  }
  ~HotKeyRows() override { EndAllLifetimes(); }

  std::string& Row(int32_t row) { return PlugInHotKeys->Texts[row - 1]; }
  // Key downs (key, shift) into one row's editor, then its key up.
  void Capture(int32_t row, std::vector<std::pair<uint16_t, uint8_t>> keys) {
    for (auto [key, shift] : keys) PlugInHotKeyRows_Capture(row, key, shift);
    PlugInHotKeyRows_KeyUp();
  }
  // The last command a row carried out (the rows name it before the battle
  // prepares it, from the keyboard: report flag 1); none while 0.
  std::vector<Command> Commands() const {
    if (VH_Fight->ExecutedCommand == 0) return {};
    EXPECT_EQ(VH_Fight->commandUi.hoveredButton, VH_Fight->ExecutedCommand) << "the row names the command it executes";
    return {{VH_Fight->ExecutedCommand, 1}};
  }
  // The skills the skill rows chose: the select-skill requests [61] that
  // went out, each with the sect hot keys' slot (the queue is emptied).
  std::vector<uint16_t> Skills() const {
    std::vector<uint16_t> skills;
    for (const std::string& r : Commute->NormalQueue) {
      if (r.empty() || static_cast<uint8_t>(r[0]) != 0x61) continue;
      EXPECT_EQ(r.size(), 4u);
      if (r.size() != 4) continue;
      EXPECT_EQ(static_cast<uint8_t>(r[1]), kSectSkillSlot);
      skills.push_back(static_cast<uint16_t>(static_cast<uint8_t>(r[2]) | static_cast<uint8_t>(r[3]) << 8));
    }
    Commute->NormalQueue.clear();
    return skills;
  }
  static std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& n : NoteLog->Notices) out.push_back(n.Text);
    NoteLog->Notices.clear();
    return out;
  }
};

}  // namespace

TEST_F(HotKeyRows, EmptyRowsUseNoKeyInABattle) {
  GiveSectHotkeys();
  const std::pair<uint16_t, uint8_t> keys[] = {
      {'A', ssCtrl}, {'A', 0}, {F(1), ssAlt}, {F(5), ssCtrl}, {kCtrl, ssCtrl | ssShift}, {kAlt, ssAlt}, {'9', ssAlt}};
  for (auto [key, shift] : keys) EXPECT_FALSE(PlugInHotKeyRows_Check(key, shift)) << key;
  EXPECT_TRUE(Commands().empty());
  EXPECT_TRUE(Skills().empty());
}

TEST_F(HotKeyRows, CtrlAInRowOneExecutesTheMoveCommandAndUsesTheKey) {
  Capture(1, {{kCtrl, ssCtrl}, {'A', ssCtrl}});
  ASSERT_EQ(PlugInHotKeyRows_Text(1), "Ctrl + A");
  EXPECT_TRUE(PlugInHotKeyRows_Check('A', ssCtrl));
  EXPECT_EQ(Commands(), (std::vector<Command>{{1, 1}}));
  EXPECT_EQ(VH_Fight->commandUi.pendingCommand, 1);
  EXPECT_EQ(VH_Fight->ExecutedCommand, 1);
  // The first word must be held, and the key must be the row's.
  EXPECT_FALSE(PlugInHotKeyRows_Check('A', ssAlt));
  EXPECT_FALSE(PlugInHotKeyRows_Check('A', 0));
  EXPECT_FALSE(PlugInHotKeyRows_Check('B', ssCtrl));
  EXPECT_EQ(Commands().size(), 1u);
  VH_Fight->ExecutedCommand = 0;
  EXPECT_FALSE(PlugInHotKeyRows_Check('B', ssCtrl));
  EXPECT_TRUE(Commands().empty());
}

TEST_F(HotKeyRows, OutsideABattleNoRowIsTried) {
  Row(1) = "Ctrl + A";
  FreeGlobal(&VH_Fight);
  EXPECT_FALSE(PlugInHotKeyRows_Check('A', ssCtrl));
}

TEST_F(HotKeyRows, AMarkedRowOnMap2807EndsTheCheckBeforeLaterRows) {
  GiveSectHotkeys();
  Row(11) = "Alt + F5";
  Row(12) = "Alt + F5";
  SceneCtrl->MapNumber = 2807;
  EXPECT_FALSE(PlugInHotKeyRows_Check(F(5), ssAlt));
  EXPECT_TRUE(Commands().empty());
  EXPECT_TRUE(Skills().empty());
  // Elsewhere the rest row fires by its function key.
  SceneCtrl->MapNumber = 2806;
  EXPECT_TRUE(PlugInHotKeyRows_Check(F(5), ssAlt));
  EXPECT_EQ(Commands(), (std::vector<Command>{{9, 1}}));
}

TEST_F(HotKeyRows, OnMap2807EmptyMarkedRowsAndUnmarkedRowsStillMatch) {
  SceneCtrl->MapNumber = 2807;
  Row(5) = "Ctrl + D";  // defence: not marked; row 4 before it is empty
  EXPECT_TRUE(PlugInHotKeyRows_Check('D', ssCtrl));
  EXPECT_EQ(Commands(), (std::vector<Command>{{7, 1}}));
  // A marked row after a fired one ends the check with the answer so far.
  Row(7) = "Ctrl + P";
  VH_Fight->ExecutedCommand = 0;
  EXPECT_TRUE(PlugInHotKeyRows_Check('D', ssCtrl));
  EXPECT_EQ(Commands(), (std::vector<Command>{{7, 1}})) << "the defence row fired again";
}

TEST_F(HotKeyRows, CombinationsFireOnTheirSecondModifierOrFunctionKey) {
  struct Case {
    std::string text;
    uint16_t key;
    uint8_t shift;
    bool fires;
  };
  const Case cases[] = {
      {"Shift + Ctrl", kCtrl, ssShift | ssCtrl, true},
      {"Shift + Alt", kAlt, ssShift | ssAlt, true},
      {"Ctrl + Shift", kShift, ssCtrl | ssShift, true},
      {"Ctrl + Alt", kAlt, ssCtrl | ssAlt, true},
      {"Alt + Ctrl", kCtrl, ssAlt | ssCtrl, true},
      {"Alt + Shift", kShift, ssAlt | ssShift, true},
      {"Ctrl + F12", F(12), ssCtrl, true},
      {"Alt + F10", F(10), ssAlt, true},
      {"Shift + Ctrl", kCtrl, ssCtrl, false},   // the first word is not held
      {"Ctrl + F12", F(11), ssCtrl, false},     // another function key
      {"Ctrl + F4", F(4), ssCtrl, false},       // F4 is never a hot key
      {"Ctrl + Alt", kShift, ssCtrl | ssShift, false},
  };
  for (const Case& c : cases) {
    Row(6) = c.text;
    VH_Fight->ExecutedCommand = 0;
    EXPECT_EQ(PlugInHotKeyRows_Check(c.key, c.shift), c.fires) << c.text;
    EXPECT_EQ(Commands(), (c.fires ? std::vector<Command>{{18, 1}} : std::vector<Command>{})) << c.text;
  }
}

TEST_F(HotKeyRows, ALongerTextNeverFiresByItsLastCharacter) {
  const std::pair<std::string, uint16_t> cases[] = {
      {"Alt + F5", '5'}, {"Alt + F12", '2'}, {"Alt + Shift", 'T'}, {"Alt + Ctrl", 'L'}};
  for (auto [text, key] : cases) {
    Row(4) = text;
    EXPECT_FALSE(PlugInHotKeyRows_Check(key, ssAlt)) << text;
  }
  EXPECT_TRUE(Commands().empty());
}

TEST_F(HotKeyRows, SkillRowsSendTheirSectHotKeysSkill) {
  GiveSectHotkeys();
  Row(12) = "Alt + F1";
  EXPECT_TRUE(PlugInHotKeyRows_Check(F(1), ssAlt));
  EXPECT_EQ(Skills(), (std::vector<uint16_t>{kSectHotkeySkills[0]}));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"选用"})) << "the notice names the skill (no catalogue here)";
  EXPECT_EQ(VH_Fight->hotkeySelectB, 1) << "the skill refresh is awaited";
  Row(13) = "Alt + 2";
  Row(14) = "Alt + 2";
  // From row 4 on a single-key match lets the check go on: the second and
  // the third sect hot key.
  EXPECT_TRUE(PlugInHotKeyRows_Check('2', ssAlt));
  EXPECT_EQ(Skills(), (std::vector<uint16_t>{kSectHotkeySkills[1], kSectHotkeySkills[2]}));
  EXPECT_TRUE(Commands().empty());
}

TEST_F(HotKeyRows, ASkillRowWithoutItsHotKeyOrSectArtSendsNothing) {
  Row(12) = "Alt + F1";
  // No own character: no sect art, so not even the refusal shows.
  EXPECT_TRUE(PlugInHotKeyRows_Check(F(1), ssAlt));
  EXPECT_TRUE(Skills().empty());
  EXPECT_TRUE(Notices().empty());
  GiveSectHotkeys();
  Role->SectHotkeys[0] = 0;
  EXPECT_TRUE(PlugInHotKeyRows_Check(F(1), ssAlt));
  EXPECT_TRUE(Skills().empty());
  EXPECT_EQ(Notices(), (std::vector<std::string>{"无此武功热键"}));
  EXPECT_EQ(VH_Fight->hotkeySelectB, 0);
}

TEST_F(HotKeyRows, TheFirstThreeRowsEndTheCheckAtTheirSingleKeyMatch) {
  Row(2) = "Ctrl + S";
  Row(5) = "Ctrl + S";
  Row(8) = "Ctrl + S";
  EXPECT_TRUE(PlugInHotKeyRows_Check('S', ssCtrl));
  EXPECT_EQ(Commands(), (std::vector<Command>{{3, 1}}));
  Row(2).clear();
  VH_Fight->ExecutedCommand = 0;
  ClearAskedBattleCommands();
  EXPECT_TRUE(PlugInHotKeyRows_Check('S', ssCtrl));
  // Defend (row 5) went out as the state command; then row 8's sealing.
  EXPECT_EQ(Commands(), (std::vector<Command>{{19, 1}}));
  EXPECT_NE(std::find(AskedBattleCommands().begin(), AskedBattleCommands().end(), TAskedBattleCommand{222, 0, 0}),
            AskedBattleCommands().end());
}

TEST_F(HotKeyRows, CaptureWritesTheCombinationTexts) {
  struct Case {
    std::vector<std::pair<uint16_t, uint8_t>> keys;
    std::string text;
  };
  const Case cases[] = {
      {{{kShift, ssShift}}, ""},
      {{{kShift, ssShift}, {kCtrl, ssShift | ssCtrl}}, "Shift + Ctrl"},
      {{{kShift, ssShift}, {kAlt, ssShift | ssAlt}}, "Shift + Alt"},
      {{{kAlt, ssAlt}, {kCtrl, ssAlt | ssCtrl}}, "Alt + Ctrl"},
      {{{kAlt, ssAlt}, {kShift, ssAlt | ssShift}}, "Alt + Shift"},
      {{{kCtrl, ssCtrl}, {kAlt, ssCtrl | ssAlt}}, "Ctrl + Alt"},
      {{{kCtrl, ssCtrl}, {kShift, ssCtrl | ssShift}}, "Ctrl + Shift"},
      {{{kCtrl, ssCtrl}, {'Q', ssCtrl}}, "Ctrl + Q"},
      {{{kAlt, ssAlt}, {'7', ssAlt}}, "Alt + 7"},
      {{{kAlt, ssAlt}, {F(5), ssAlt}}, "Alt + F5"},
      {{{kCtrl, ssCtrl}, {F(12), ssCtrl}}, "Ctrl + F12"},
      {{{kCtrl, ssCtrl | ssAlt}, {'K', ssCtrl | ssAlt}}, "Alt + K"},  // Alt wins
      {{{kCtrl, ssCtrl}, {'K', ssCtrl}, {'X', 0}}, ""},                // no modifier held: emptied
      {{{kCtrl, ssCtrl}, {'Q', ssCtrl}, {'-', ssCtrl}}, "Ctrl + Q"},   // other keys leave it
  };
  for (const Case& c : cases) {
    Row(9).clear();
    Capture(9, c.keys);
    EXPECT_EQ(PlugInHotKeyRows_Text(9), c.text) << c.text;
    EXPECT_EQ(PlugInHotKeys->FirstModifier, 0);
  }
}

TEST_F(HotKeyRows, F4WithAltOrCtrlWritesNothingNew) {
  for (uint8_t shift : {ssAlt, ssCtrl}) {
    Row(3) = "Ctrl + B";
    Capture(3, {{F(4), shift}});
    EXPECT_EQ(Row(3), "Ctrl + B");
  }
}

TEST_F(HotKeyRows, TheFirstModifierHoldsUntilAKeyUp) {
  PlugInHotKeyRows_Capture(10, kAlt, ssAlt);
  EXPECT_EQ(PlugInHotKeys->FirstModifier, kAlt);
  PlugInHotKeyRows_Capture(10, kCtrl, ssAlt | ssCtrl);
  EXPECT_EQ(Row(10), "Alt + Ctrl");
  EXPECT_EQ(PlugInHotKeys->FirstModifier, kAlt);
  PlugInHotKeyRows_KeyUp();
  PlugInHotKeyRows_Capture(10, kCtrl, ssCtrl);
  EXPECT_EQ(PlugInHotKeys->FirstModifier, kCtrl);
  EXPECT_EQ(Row(10), "Alt + Ctrl");  // a lone modifier with Ctrl held leaves the text
}

TEST_F(HotKeyRows, ACapturedTextIsClearedFromTheFirstOtherRowHoldingIt) {
  Row(1) = "Ctrl + Q";
  Capture(4, {{kCtrl, ssCtrl}, {'Q', ssCtrl}});
  EXPECT_EQ(Row(1), "");
  EXPECT_EQ(Row(4), "Ctrl + Q");

  Row(2) = "Alt + 1";
  Row(3) = "Alt + 1";
  Capture(5, {{kAlt, ssAlt}, {'1', ssAlt}});
  EXPECT_EQ(Row(2), "");
  EXPECT_EQ(Row(3), "Alt + 1");  // only the first is cleared
  EXPECT_EQ(Row(5), "Alt + 1");

  Row(6) = "Alt + 11";  // same last character, other text: kept
  Capture(7, {{kAlt, ssAlt}, {'1', ssAlt}});
  EXPECT_EQ(Row(6), "Alt + 11");
}

TEST_F(HotKeyRows, RowsOutsideTheTableAreIgnored) {
  for (int32_t row : {0, 16, -1}) {
    PlugInHotKeyRows_Capture(row, 'A', ssCtrl);
    EXPECT_EQ(PlugInHotKeyRows_Text(row), "");
    EXPECT_EQ(PlugInHotKeyRows_Label(row), "");
  }
  for (int32_t row = 1; row <= TPlugInHotKeys::kRows; ++row) EXPECT_EQ(Row(row), "");
  EXPECT_EQ(PlugInHotKeyRows_Label(1), LocalizeText("移动热键"));
  EXPECT_EQ(PlugInHotKeyRows_Label(15), LocalizeText("暗器热键"));
}

TEST_F(HotKeyRows, WithoutTheRowsObjectNothingHappens) {
  FreeGlobal(&PlugInHotKeys);
  EXPECT_FALSE(PlugInHotKeyRows_Check('A', ssCtrl));
  PlugInHotKeyRows_Capture(1, 'A', ssCtrl);
  PlugInHotKeyRows_KeyUp();
  EXPECT_EQ(PlugInHotKeyRows_Text(1), "");
}
