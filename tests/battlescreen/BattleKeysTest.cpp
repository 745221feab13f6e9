// The battle's keys and mouse through the window manager: the letter hot
// keys and their rules, the function-key skills and the skill refresh they
// wait for, Ctrl with a loading firearm, the arrows, the exit keys, the game
// master's keys and target-id filter, the double click on the selected
// enemy, the war-mode panel's keys, and what a focused widget, a window
// over the battle or a dialog keeps from the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/CommandButtons.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattleInput.h"
#include "core/Lifetime.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/gm/Trov_Warkind_19_Form.h"
#include "windows/social/Tux_MercenaryForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_keys_test {

using platform::ssAlt;
using platform::ssCtrl;
using platform::ssShift;
constexpr uint16_t kCtrl = platform::VK_CONTROL;
constexpr uint16_t FKey(int n) { return static_cast<uint16_t>(platform::VK_F1 + n - 1); }
constexpr int32_t kOwnId = character_test::kOwnId;
// A fighter id of the game masters' staff band and one of the fixed list.
constexpr int32_t kStaffId = 150, kGameMasterId = 341;
constexpr uint16_t kNamedSkill = 1201;  // the catalogue names it
constexpr uint16_t kOtherSkill = 1302;
constexpr uint16_t kSectArt = 5500;
constexpr uint8_t kSectSlot = 16;

std::string U16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string U32(uint32_t v) { return U16(static_cast<uint16_t>(v)) + U16(static_cast<uint16_t>(v >> 16)); }

// A widget that lies under the mouse.
class Hovered : public Tqo_GrBasic {
 public:
  Hovered() {
    Visible = true;
    Enabled = true;
  }
};

class BattleKeysTest : public battle_screen_test::BattleScreenWorld {
 protected:
  BattleKeysTest() {
    MakeUiCache({});
    CreateStandardDialogs();
    CreateGlobal(StageLifetime(), KFManager, "KFManager");
    std::string record = U32(kNamedSkill) + static_cast<char>(std::string("剑法").size()) + "剑法";
    record.resize(LBW_KFManager::kNameRecordBytes, '\0');
    KFManager->LoadNameTable(U16(1) + record);
    SceneCtrl->SceneMode = Tqo_SceneCtrl::kBattleMode;
    SceneCtrl->MapNumber = 100;
    Role->InnerForce = Role->MaxInnerForce = 100;
    input.Attach();
    Battle(1);
  }
  ~BattleKeysTest() override { ClearAskedBattleCommands(); }

  // A battle of the war kind whose local fighter is the own character,
  // standing with a full gauge and the command bar up.
  TVH_Fight& Battle(uint8_t warKind) {
    if (VH_Fight) VH->LeaveBattle();
    TVH_Fight& f = Enter(warKind);
    Human& local = f.sideA[0];
    local.inUse = 1;
    local.fighterId = local.characterId = kOwnId;
    local.cellY = 30;
    local.cellX = 40;
    local.actionGauge = 35;
    f.areaSizeMinus1 = 60;
    f.commandUi.uiState = 1;
    ClearAskedBattleCommands();
    NoteLog->Notices.clear();
    TakeQueued();
    return f;
  }
  static TVH_Fight& F() { return *VH_Fight; }
  static void Down(uint16_t key, uint8_t shift = 0) { MenuHandler->KeyDown(key, shift); }
  static void Up(uint16_t key, uint8_t shift = 0) { MenuHandler->KeyUp(key, shift); }
  // Ctrl held, the letter, then Ctrl let go.
  static void CtrlKey(uint16_t key) {
    Down(kCtrl, ssCtrl);
    Down(key, ssCtrl);
    Up(kCtrl);
  }
  static std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& n : NoteLog->Notices) out.push_back(n.Text);
    NoteLog->Notices.clear();
    return out;
  }
  // The select-skill requests [61] queued (slot, skill); others are dropped.
  struct TSkillRequest {
    int slot;
    int skill;
    bool operator==(const TSkillRequest&) const = default;
  };
  std::vector<TSkillRequest> SkillRequests() {
    std::vector<TSkillRequest> out;
    for (const std::string& r : TakeQueued()) {
      if (r.size() != 4 || static_cast<uint8_t>(r[0]) != 0x61) continue;
      out.push_back({static_cast<uint8_t>(r[1]), static_cast<uint8_t>(r[2]) | static_cast<uint8_t>(r[3]) << 8});
    }
    return out;
  }
  static bool Asked(const TAskedBattleCommand& c) {
    return std::find(AskedBattleCommands().begin(), AskedBattleCommands().end(), c) != AskedBattleCommands().end();
  }
  // The game master typed `text` into the target-id dialog and pressed OK;
  // the dialog is gone with the focus.
  static void TypeTargetId(const std::string& text) {
    TextInputForm->AskText("", nullptr, nullptr);
    AnswerTargetId(text);
  }
  static void AnswerTargetId(const std::string& text) {
    testing_support::AnswerTextInput(*TextInputForm, true, text);
    MenuHandler->SetWindowVisible(TextInputForm, false);
  }
  // The command the last letter hot key prepared (0 none); cleared.
  static uint8_t TakeHotkeyCommand() {
    const uint8_t c = F().ExecutedCommand;
    F().ExecutedCommand = 0;
    F().commandUi.pendingCommand = 0;
    F().commandUi.uiState = 1;
    F().sideA[0].actionGauge = 35;
    return c;
  }

  TBattleInput input;
};

// --- Letter hot keys -------------------------------------------------------------------

TEST_F(BattleKeysTest, SWithoutCtrlDoesNothingAndCtrlSPreparesAndExecutesTheSpecialAttack) {
  F().buttons[3].entryCount = 2;  // executing opens its entry list
  Down('S');
  EXPECT_EQ(F().commandUi.pendingCommand, 0);
  EXPECT_EQ(F().ExecutedCommand, 0);
  EXPECT_EQ(F().commandUi.uiState, 1);
  Down('S', ssShift);
  EXPECT_EQ(F().ExecutedCommand, 0) << "Shift+S is S";
  CtrlKey('S');
  EXPECT_EQ(F().commandUi.pendingCommand, 3);
  EXPECT_EQ(F().ExecutedCommand, 3) << "the last command";
  EXPECT_EQ(F().commandUi.uiState, 2) << "executed: the special attack's entries show";
}

TEST_F(BattleKeysTest, EachLetterPreparesItsCommandButton) {
  struct Case {
    char letter;
    uint8_t command;
    const char* name;
  };
  const Case cases[] = {{'W', 1, "移动(W)"},  {'A', 2, "一般攻击(A)"}, {'S', 3, "特殊攻击(S)"}, {'T', 4, "暗器(T)"},
                        {'P', 5, "毒术(P)"},  {'M', 6, "医疗(M)"},     {'G', 7, "防御(G)"},     {'R', 9, "养精蓄锐(R)"},
                        {'E', 10, "逃跑(E)"}, {'D', 16, "阵法(D)"},    {'I', 17, "内功(I)"},    {'J', 18, "轻功(J)"},
                        {'H', 19, "封穴(H)"}, {'F', 27, "绝学(F)"},    {'Z', 30, "跌(Z)"},      {'X', 31, "留(X)"},
                        {'C', 32, "召(C)"},   {'V', 33, "酬(V)"},      {'L', 34, "和平(L)"}};
  Role->Arts[0].SkillId = kSectArt;  // the ultimate (F) needs a sect art
  for (const Case& c : cases) {
    EXPECT_STREQ(CommandButtonCaption(c.command, 1), c.name) << c.letter;
    CtrlKey(static_cast<uint16_t>(c.letter));
    // The weapon commands need an attribute weapon, which the own
    // character does not hold.
    const uint8_t expected = c.command >= 30 && c.command <= 33 ? 0 : c.command;
    EXPECT_EQ(TakeHotkeyCommand(), expected) << c.letter;
  }
  for (char other : {'B', 'K', 'N', 'O', 'Q', 'U', 'Y', '1'}) {
    CtrlKey(static_cast<uint16_t>(other));
    EXPECT_EQ(TakeHotkeyCommand(), 0) << other;
  }
}

TEST_F(BattleKeysTest, TheLetterHotKeysWaitForAStandingFighterWithAFullGaugeAndTheBar) {
  struct Case {
    const char* name;
    void (*set)(TVH_Fight&);
  };
  const Case cases[] = {
      {"watching", [](TVH_Fight& f) { f.viewMode = 6; }},
      {"gauge not full", [](TVH_Fight& f) { f.sideA[0].actionGauge = 34; }},
      {"walking", [](TVH_Fight& f) { f.sideA[0].actionState = 1; }},
      {"no command bar", [](TVH_Fight& f) { f.commandUi.uiState = 2; }},
      {"a system command pending", [](TVH_Fight& f) { f.commandUi.pendingCommand = 13; }},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(1);
    c.set(f);
    CtrlKey('W');
    EXPECT_EQ(f.ExecutedCommand, 0) << c.name;
    EXPECT_NE(f.commandUi.pendingCommand, 1) << c.name;
  }
}

TEST_F(BattleKeysTest, TheRulesStopChangeOrRefuseTheCommandInOrder) {
  struct Case {
    const char* name;
    uint8_t warKind;
    uint16_t map;
    uint8_t warRole;
    uint16_t hotkeyBlock;
    char letter;
    uint8_t executed;
    bool stops;  // no target-id step follows
    bool blockNotice;
  };
  const Case cases[] = {
      {"arena: hidden weapons", 1, 2807, 0, 0, 'T', 0, true, false},
      {"arena: rest", 1, 2807, 0, 0, 'R', 0, true, false},
      {"arena: flight", 1, 2807, 0, 0, 'E', 0, true, false},
      {"arena: the move goes on", 1, 2807, 0, 0, 'W', 1, false, false},
      {"war kind 19: defence", 19, 100, 0, 0, 'G', 0, true, false},
      {"war kind 19: no command", 19, 100, 0, 0, 'K', 0, true, false},
      {"no sect art: the ultimate is no command", 1, 100, 0, 0, 'F', 0, false, false},
      {"blocked hot keys", 1, 100, 0, 3, 'A', 0, false, true},
      {"blocked, no command: no notice", 1, 100, 0, 3, 'K', 0, false, false},
      {"siege: poison", 15, 100, 0, 0, 'P', 0, true, false},
      {"siege: no command", 15, 100, 0, 0, 'K', 0, true, false},
      {"siege: flight", 15, 100, 0, 0, 'E', 10, false, false},
      {"siege: hidden weapons", 15, 100, 0, 0, 'T', 4, false, false},
      {"role 1: attack", 1, 100, 1, 0, 'A', 0, true, false},
      {"role 2: special attack", 1, 100, 2, 0, 'S', 3, false, false},
      {"role 2: flight", 1, 100, 2, 0, 'E', 10, false, false},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(1);
    f.warKind = c.warKind;
    SceneCtrl->MapNumber = c.map;
    f.sideA[0].warRole = c.warRole;
    f.sideA[0].hotkeyBlock = c.hotkeyBlock;
    // A game master awaiting a target id when the letter comes: the
    // target-id step reads it.
    f.sideA[0].fighterId = kStaffId;
    Down(kCtrl, ssCtrl);
    f.TargetIdFilter = 1;
    TypeTargetId("#777");
    Down(static_cast<uint16_t>(c.letter), ssCtrl);
    Up(kCtrl);
    EXPECT_EQ(f.ExecutedCommand, c.executed) << c.name;
    EXPECT_EQ(f.TargetIdFilter, c.stops ? 1 : 777) << c.name;
    const std::vector<std::string> notices = Notices();
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "此状态下无法使用热键"), c.blockNotice ? 1 : 0) << c.name;
  }
}

TEST_F(BattleKeysTest, InWarKind19TheWarModePanelTakesItsKeys) {
  CreateGlobal(StageLifetime(), rov_Warkind_19_Form, "rov_Warkind_19_Form");
  F().warKind = 19;
  for (char key : {'A', 'W', 'B', 'D', 'F', 'G', 'I', 'O', 'S', 'T', 'Q'}) CtrlKey(static_cast<uint16_t>(key));
  const std::vector<uint16_t> panel = {'A', 'W', 'B', 'D', 'F', 'G', 'I', 'O', 'S'};
  EXPECT_EQ(rov_Warkind_19_Form->HandledKeys, panel);
  EXPECT_EQ(F().ExecutedCommand, 0) << "no letter selects a command";
  // Elsewhere the same keys are the letter hot keys.
  rov_Warkind_19_Form->HandledKeys.clear();
  F().warKind = 1;
  CtrlKey('A');
  EXPECT_TRUE(rov_Warkind_19_Form->HandledKeys.empty());
  EXPECT_EQ(F().ExecutedCommand, 2);
}

// --- Function-key skills ------------------------------------------------------------

TEST_F(BattleKeysTest, CtrlF5SendsTheWeaponHotKeysSkillAndTheFieldWaitsForTheSkillRefresh) {
  // Bare hands: the martial-arts list of slot 11.
  Role->WeaponHotkeys[11][4] = kNamedSkill;
  Down(FKey(5), ssCtrl);
  EXPECT_EQ(SkillRequests(), (std::vector<TSkillRequest>{{11, kNamedSkill}}));
  EXPECT_EQ(Notices(), std::vector<std::string>{"选用剑法"});
  EXPECT_EQ(F().hotkeySelectA, 1);
  // A press on the field is dropped until the refresh.
  MenuHandler->MouseDown(platform::mbLeft, 0, 400, 300);
  EXPECT_EQ(F().mouseHeld, 0);
  MenuHandler->MouseUp(platform::mbLeft, 0, 400, 300);
  F().AssignSkillsToButtons();
  EXPECT_EQ(F().hotkeySelectA, 0) << "the refresh ran the special attack";
  MenuHandler->MouseDown(platform::mbLeft, 0, 400, 300);
  EXPECT_EQ(F().mouseHeld, 1);
}

TEST_F(BattleKeysTest, AnEmptyHotKeyShowsItsNoticeAndSendsNothing) {
  Down(FKey(5), ssCtrl);
  Role->Arts[0].SkillId = kSectArt;
  Down(FKey(5), ssAlt);
  EXPECT_TRUE(SkillRequests().empty());
  EXPECT_EQ(Notices(), (std::vector<std::string>{"无此武功热键", "无此武功热键"}));
  EXPECT_EQ(F().hotkeySelectA + F().hotkeySelectB, 0);
  // Alt+F1..F12 need a sect art at all; without one nothing is said.
  Role->Arts[0].SkillId = 0;
  Role->SectHotkeys[4] = kOtherSkill;
  Down(FKey(5), ssAlt);
  EXPECT_TRUE(SkillRequests().empty());
  EXPECT_TRUE(Notices().empty());
}

TEST_F(BattleKeysTest, TheWeaponInHandChoosesTheHotKeysList) {
  struct Case {
    uint16_t weapon;
    int slot;
  };
  // The firearms name their lists; bare hands and unknown items list 11.
  const Case cases[] = {{15901, 11}, {15902, 0}, {15903, 1}, {15904, 2}, {15905, 3}, {15906, 4}, {0, 11}};
  for (const Case& c : cases) {
    Role->Equipment[6].ItemId = c.weapon;
    Role->WeaponHotkeys = {};
    Role->WeaponHotkeys[static_cast<size_t>(c.slot)][11] = kOtherSkill;
    Down(FKey(12), ssCtrl);
    EXPECT_EQ(SkillRequests(), (std::vector<TSkillRequest>{{c.slot, kOtherSkill}})) << c.weapon;
  }
}

TEST_F(BattleKeysTest, SectHotKeysFollowTheWeaponRule) {
  Role->Arts[0].SkillId = kSectArt;
  struct Case {
    uint16_t weapon;
    uint16_t skill;
    bool allowed;
    int slot;  // as the request carries it: the builder fixes the sect arts' slots
  };
  const Case cases[] = {
      {0, kOtherSkill, true, kSectSlot},  // not a sect art: any weapon
      {15902, 5507, true, 0},             // the firearm counts as a blade (class 11)
      {15904, 5507, false, 0},            // a sword is not a blade
      {15904, 5501, true, 2},
      {15906, 5510, true, 4},
      {15903, 5522, true, 1},
      {15905, 5509, true, 3},
      {15901, 5500, true, 11},  // class 0: outside 11..15
      {15902, 5500, false, 0},
      {0, 5506, false, 0},
      {15902, 5506, false, 0},
      {15904, 5506, false, 0},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(1);
    Role->Equipment[6].ItemId = c.weapon;
    Role->SectHotkeys[0] = c.skill;
    Down(FKey(1), ssAlt);
    const std::vector<TSkillRequest> sent = SkillRequests();
    if (c.allowed) {
      EXPECT_EQ(sent, (std::vector<TSkillRequest>{{c.slot, c.skill}})) << c.weapon << " " << c.skill;
      EXPECT_EQ(f.hotkeySelectB, 1) << c.weapon << " " << c.skill;
    } else {
      EXPECT_TRUE(sent.empty()) << c.weapon << " " << c.skill;
      EXPECT_EQ(Notices(), std::vector<std::string>{"无此武功热键"}) << c.weapon << " " << c.skill;
    }
  }
  // The assistant's three sect hot keys are the first three entries.
  Battle(1);
  Role->Equipment[6].ItemId = 0;
  Role->SectHotkeys = {};
  Role->SectHotkeys[2] = kNamedSkill;
  VH->SelectHotkeySkill(0, 3);
  EXPECT_EQ(SkillRequests(), (std::vector<TSkillRequest>{{kSectSlot, kNamedSkill}}));
  VH->SelectHotkeySkill(0, 4);
  EXPECT_TRUE(SkillRequests().empty());
}

TEST_F(BattleKeysTest, TheFunctionKeySkillsWaitForAFreeFighter) {
  struct Case {
    const char* name;
    void (*set)(TVH_Fight&);
  };
  const Case cases[] = {
      {"a system command pending", [](TVH_Fight& f) { f.commandUi.pendingCommand = 12; }},
      {"walking", [](TVH_Fight& f) { f.sideA[0].actionState = 1; }},
      {"war kind 9", [](TVH_Fight& f) { f.warKind = 9; }},
      {"war kind 19", [](TVH_Fight& f) { f.warKind = 19; }},
      {"role 1", [](TVH_Fight& f) { f.sideA[0].warRole = 1; }},
      {"role 2", [](TVH_Fight& f) { f.sideA[0].warRole = 2; }},
  };
  Role->Arts[0].SkillId = kSectArt;
  Role->SectHotkeys[0] = kOtherSkill;
  Role->WeaponHotkeys[11][0] = kOtherSkill;
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(1);
    c.set(f);
    Down(FKey(1), ssCtrl);
    Down(FKey(1), ssAlt);
    EXPECT_TRUE(SkillRequests().empty()) << c.name;
    EXPECT_TRUE(Notices().empty()) << c.name;
    EXPECT_EQ(f.hotkeySelectA + f.hotkeySelectB, 0) << c.name;
  }
}

// --- The window manager's route ------------------------------------------------------

TEST_F(BattleKeysTest, AFocusedWidgetKeepsTheKeysButNotTheSkillKeys) {
  Tqo_Button button;
  MenuHandler->SetFocus(&button);
  Down(kCtrl, ssCtrl);
  Down(platform::VK_LEFT, ssCtrl);
  EXPECT_EQ(F().gmViewFlag, 0);
  EXPECT_EQ(F().arrowLeftHeld, 0);
  Role->WeaponHotkeys[11][4] = kNamedSkill;
  Down(FKey(5), ssCtrl);
  EXPECT_EQ(SkillRequests(), (std::vector<TSkillRequest>{{11, kNamedSkill}})) << "Ctrl+F5 whenever a battle runs";
  Role->Arts[0].SkillId = kSectArt;
  Role->SectHotkeys[4] = kOtherSkill;
  Down(FKey(5), ssAlt);
  EXPECT_EQ(SkillRequests(), (std::vector<TSkillRequest>{{kSectSlot, kOtherSkill}}));
  // Without the focus the keys reach the battle; a key let go always does.
  MenuHandler->SetFocus(nullptr);
  Down(platform::VK_LEFT);
  EXPECT_EQ(F().arrowLeftHeld, 1);
  MenuHandler->SetFocus(&button);
  Up(platform::VK_LEFT);
  EXPECT_EQ(F().arrowLeftHeld, 0);
  MenuHandler->SetFocus(nullptr);
}

TEST_F(BattleKeysTest, AFocusedEditorKeepsOnlyTheKeysItTypesWith) {
  // The chat line keeps the focus through the battle: its typing stays
  // its own, Ctrl and the keys it does not type with reach the battle too.
  Tqo_Editor editor;
  MenuHandler->SetFocus(&editor);
  Down(kCtrl, ssCtrl);
  EXPECT_EQ(F().gmViewFlag, 1) << "Ctrl";
  Up(kCtrl);
  Down(platform::VK_LEFT);
  EXPECT_EQ(F().arrowLeftHeld, 1) << "an arrow";
  Up(platform::VK_LEFT);
  CtrlKey('S');
  EXPECT_EQ(F().ExecutedCommand, 3) << "Ctrl+S";
  // A key the editor types with stays with it: in war kind 19 the panel
  // takes a bare W only without the focus.
  CreateGlobal(StageLifetime(), rov_Warkind_19_Form, "rov_Warkind_19_Form");
  F().warKind = 19;
  Down('W');
  EXPECT_TRUE(rov_Warkind_19_Form->HandledKeys.empty());
  MenuHandler->SetFocus(nullptr);
  Down('W');
  EXPECT_EQ(rov_Warkind_19_Form->HandledKeys, std::vector<uint16_t>{'W'});
}

TEST_F(BattleKeysTest, KeysReachTheBattleOnlyWhileTheSceneShowsIt) {
  SceneCtrl->SceneMode = 0;
  Down(platform::VK_UP);
  EXPECT_EQ(F().arrowUpHeld, 0);
  SceneCtrl->SceneMode = Tqo_SceneCtrl::kBattleMode;
  Down(platform::VK_UP);
  EXPECT_EQ(F().arrowUpHeld, 1);
  // Without a battle model nothing is taken.
  VH->LeaveBattle();
  uint16_t key = FKey(5);
  MenuHandler->KeyDown(key, ssCtrl);
  EXPECT_TRUE(SkillRequests().empty());
  EXPECT_TRUE(Notices().empty());
}

TEST_F(BattleKeysTest, TheArrowsScrollWhileHeldAndTheMouseReachesTheModel) {
  struct Case {
    uint16_t key;
    uint8_t TVH_Fight::*flag;
  } cases[] = {{platform::VK_LEFT, &TVH_Fight::arrowLeftHeld},
               {platform::VK_RIGHT, &TVH_Fight::arrowRightHeld},
               {platform::VK_UP, &TVH_Fight::arrowUpHeld},
               {platform::VK_DOWN, &TVH_Fight::arrowDownHeld}};
  for (const Case& c : cases) {
    Down(c.key);
    EXPECT_EQ(F().*c.flag, 1) << c.key;
    Up(c.key);
    EXPECT_EQ(F().*c.flag, 0) << c.key;
  }
  Down(platform::VK_SPACE);
  EXPECT_EQ(F().arrowLeftHeld + F().arrowRightHeld + F().arrowUpHeld + F().arrowDownHeld, 0);
  MenuHandler->MouseMove(0, 798, 12);
  EXPECT_EQ(F().mouseX, 798);
  EXPECT_EQ(F().mouseY, 12);
}

TEST_F(BattleKeysTest, AWindowAPopUpOrADialogOverTheBattleKeepsThePress) {
  Hovered window, popup;
  // A window around the press point, found there by the frame's hover pass.
  window.Left = 380;
  window.Top = 280;
  window.Width = 40;
  window.Height = 40;
  MenuHandler->AddWindow(&window);
  struct Case {
    const char* name;
    bool windowShown;
    Tqo_GrBasic* popup;
    bool modal;
  };
  const Case cases[] = {{"a window under the mouse", true, nullptr, false},
                        {"an open pop-up", false, &popup, false},
                        {"a modal dialog", false, nullptr, true}};
  for (const Case& c : cases) {
    F().mouseHeld = 0;
    window.SetVisible(c.windowShown);
    MenuHandler->Popup = c.popup;
    MenuHandler->ModalOn = c.modal;
    testing_support::PressAt(400, 300);
    EXPECT_EQ(MenuHandler->HoverObject, c.windowShown ? static_cast<Tqo_HoverObject*>(&window) : nullptr) << c.name;
    EXPECT_EQ(F().mouseHeld, 0) << c.name;
    MenuHandler->HoverObject = nullptr;
    MenuHandler->Popup = nullptr;
    MenuHandler->ModalOn = false;
  }
  MenuHandler->RemoveWindow(&window);
  MenuHandler->MouseDown(platform::mbRight, 0, 400, 300);
  EXPECT_EQ(F().mouseHeld, 1);
  EXPECT_EQ(F().lastMouseButton, 1);
  MenuHandler->MouseUp(platform::mbRight, 0, 400, 300);
  EXPECT_EQ(F().mouseHeld, 0) << "a release reaches the battle";
}

// --- Ctrl and the firearm ------------------------------------------------------------

TEST_F(BattleKeysTest, CtrlShowsTheDetailViewAndArmsAClickOverAnAimedCell) {
  TBattleCell& hovered = *F().CellAt(F().clickedCellY, F().clickedCellX);
  Down(kCtrl, ssCtrl);
  EXPECT_EQ(F().gmViewFlag, 1);
  EXPECT_EQ(F().ctrlClickArmed, 0) << "the hovered cell carries no aim mark";
  Up(kCtrl);
  hovered.aimMark = 1;
  Down(kCtrl, ssCtrl);
  EXPECT_EQ(F().ctrlClickArmed, 1);
  Up(kCtrl);
  EXPECT_EQ(F().gmViewFlag, 0);
  EXPECT_EQ(F().ctrlClickArmed, 0);
}

TEST_F(BattleKeysTest, CtrlWithALoadingFirearmDropsTheAimMarks) {
  struct Case {
    const char* name;
    uint16_t weapon;
    int32_t id;
    bool timer;
    uint8_t loaded;
    bool armed, cleared;
  };
  const Case cases[] = {
      {"loading", 14905, kOwnId, true, 0, false, true},
      {"loaded", 14905, kOwnId, true, 1, false, false},
      {"no timer", 14905, kOwnId, false, 0, true, false},
      {"no firearm", 14801, kOwnId, true, 0, true, false},
      {"another character", 14905, kOwnId + 1, true, 0, true, false},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(1);
    Human& local = f.sideA[0];
    local.weaponItem = c.weapon;
    local.fighterId = c.id;
    if (c.timer) {
      local.reloadTimer.Make();
      local.reloadTimer->countdownDone = c.loaded;
    }
    TBattleCell& hovered = *f.CellAt(f.clickedCellY, f.clickedCellX);
    TBattleCell& inside = *f.CellAt(60, 12);
    TBattleCell& outside = *f.CellAt(61, 12);  // past the grid in use
    for (TBattleCell* cell : {&hovered, &inside, &outside}) cell->moveMark = cell->aimMark = cell->areaMark = 1;
    Down(kCtrl, ssCtrl);
    EXPECT_EQ(f.ctrlClickArmed, c.armed ? 1 : 0) << c.name;
    const uint8_t marks = c.cleared ? 0 : 1;
    EXPECT_EQ(inside.aimMark, marks) << c.name;
    EXPECT_EQ(inside.areaMark, marks) << c.name;
    EXPECT_EQ(hovered.aimMark, marks) << c.name;
    EXPECT_EQ(inside.moveMark, 1) << c.name;
    EXPECT_EQ(outside.aimMark + outside.areaMark, 2) << c.name;
    Up(kCtrl);
  }
}

// --- Exits and the game master's keys --------------------------------------------------

TEST_F(BattleKeysTest, F11LeavesOnlyAWatchedBattleAtOnce) {
  // Both camps still stand: only the key ends the watching.
  F().sideA[0].camp = 1;
  F().sideB[0].inUse = 1;
  F().sideB[0].camp = 2;
  F().countA = F().countB = 1;
  F().BuildCombinedList();
  Down(platform::VK_F1 + 10);
  EXPECT_EQ(F().endCode, 0) << "still in the fight";
  EXPECT_EQ(F().leaveClicked, 0);
  F().viewMode = 6;
  Down(platform::VK_F1 + 10);
  EXPECT_EQ(F().endCode, 33 + 1000) << "asked at once, then reported";
  EXPECT_TRUE(Asked({230, 0, 0}));
  EXPECT_EQ(F().endJudgeForced, 0);
}

TEST_F(BattleKeysTest, AnyKeyPushesAPendingExitRequestButInWarKind14) {
  for (uint8_t warKind : {uint8_t{1}, uint8_t{14}}) {
    TVH_Fight& f = Battle(1);
    f.warKind = warKind;
    f.endCode = 11;
    Down(platform::VK_SPACE);
    EXPECT_EQ(f.leaveClicked, warKind == 14 ? 0 : 1) << int{warKind};
  }
}

TEST_F(BattleKeysTest, GameMastersSendTheirCommandAndPauseTheFighters) {
  struct Case {
    const char* name;
    int32_t id;
    uint8_t gmMode;
    bool master;
  };
  const Case cases[] = {{"a listed game master", kGameMasterId, 0, true},
                        {"a reserved character in game-master mode", 2, 1, true},
                        {"a reserved character otherwise", 2, 0, false},
                        {"a player", kOwnId, 1, false}};
  const uint8_t savedMode = GmMode;
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(1);
    GmMode = c.gmMode;
    f.sideA[0].fighterId = c.id;
    f.gmMark = 0;
    Down(platform::VK_INSERT);
    EXPECT_EQ(Asked({245, 1, 0}), c.master) << c.name;
    Down(platform::VK_PAUSE);
    EXPECT_EQ(f.gmMark, c.master ? 1 : 0) << c.name;
    Down(platform::VK_PAUSE);
    EXPECT_EQ(f.gmMark, 0) << c.name;
  }
  GmMode = savedMode;
}

// --- The target-id filter ----------------------------------------------------------------

TEST_F(BattleKeysTest, CtrlZAsksAGameMasterForTheTargetIdWhichTheNextKeyReads) {
  F().sideA[0].fighterId = kStaffId;
  Down(kCtrl, ssCtrl);
  Down('Z', ssCtrl);
  EXPECT_EQ(F().TargetIdFilter, 1);
  EXPECT_EQ(F().gmViewFlag, 0) << "the ask lets Ctrl go";
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "输入目标者ID");
  AnswerTargetId("#12345");
  Up(kCtrl);
  Down(platform::VK_SPACE);
  EXPECT_EQ(F().TargetIdFilter, 12345);
  EXPECT_EQ(TextInputForm->Editor->Text, "12345") << "the leading character left the editor";
  // A player's Ctrl+Z asks nothing.
  Battle(1);
  CtrlKey('Z');
  EXPECT_EQ(F().TargetIdFilter, 0);
  EXPECT_FALSE(TextInputForm->Visible);
}

TEST_F(BattleKeysTest, ATargetIdThatIsNoNumberLeavesTheFilterWithItsNotice) {
  struct Case {
    std::string text;
    int32_t filter;  // 1: unchanged, with the notice
  };
  const Case cases[] = {
      // Read: the leading character goes unless it is a digit.
      {"#123", 123},
      {"123", 123},
      {"-5", 5},
      {"#-5", -5},
      {"#2147483647", 2147483647},
      {"#-2147483648", -2147483647 - 1},
      // Refused: empty, no number after the first character, past 32 bits.
      {"", 1},
      {"#", 1},
      {"abc", 1},
      {"#12a", 1},
      {"# 12", 1},
      {"#-", 1},
      {"#2147483648", 1},
      {"#99999999999999999999", 1},
  };
  for (const Case& c : cases) {
    Battle(1);
    F().sideA[0].fighterId = kStaffId;
    F().TargetIdFilter = 1;
    TypeTargetId(c.text);
    Down(platform::VK_SPACE);
    EXPECT_EQ(F().TargetIdFilter, c.filter) << c.text;
    EXPECT_EQ(Notices(), c.filter == 1 ? std::vector<std::string>{"输入ID不正确"} : std::vector<std::string>{})
        << c.text;
  }
  // Outside the staff band nothing is read.
  Battle(1);
  F().TargetIdFilter = 1;
  TypeTargetId("#99");
  Down(platform::VK_SPACE);
  EXPECT_EQ(F().TargetIdFilter, 1);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(BattleKeysTest, TheBattleEntryResetsTheFilterAndThePendingSkills) {
  F().TargetIdFilter = 12345;
  F().hotkeySelectA = F().hotkeySelectB = 1;
  VH->EnterBattle();
  EXPECT_EQ(F().TargetIdFilter, 0);
  EXPECT_EQ(F().hotkeySelectA + F().hotkeySelectB, 0);
}

// --- Double click ------------------------------------------------------------------------

TEST_F(BattleKeysTest, ADoubleClickOnTheSelectedEnemysCellOpensTheMercenaryList) {
  Human& enemy = F().sideB[2];
  enemy.inUse = 1;
  enemy.cellX = F().clickedCellX = 21;
  enemy.cellY = F().clickedCellY = 17;
  MenuHandler->DblClick();
  EXPECT_TRUE(TakeQueued().empty()) << "no enemy selected";
  F().SelectedEnemy = 2;
  MenuHandler->DblClick();
  EXPECT_TRUE(TakeQueued().empty()) << "no mercenary window";
  Tux_MercenaryForm& window = Tux_MercenaryForm::Open();
  F().clickedCellX = 22;
  MenuHandler->DblClick();
  EXPECT_FALSE(window.ListShown()) << "another cell";
  F().clickedCellX = 21;
  MenuHandler->DblClick();
  EXPECT_TRUE(window.ListShown());
  EXPECT_EQ(window.Mode, 0);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{std::string("\x97\x1A", 2)});
  F().SelectedEnemy = 250;  // no such slot
  MenuHandler->DblClick();
  EXPECT_TRUE(TakeQueued().empty());
}

}  // namespace battle_keys_test
