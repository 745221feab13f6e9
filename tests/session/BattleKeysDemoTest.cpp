// The battle keys and the numbers over the fighters over the loopback, as
// the demo shows them in the accepted "#challenge": the keys go through the
// window manager to the battle's input; Ctrl shows the detail labels,
// Ctrl+S prepares the special attack, Ctrl+F5 chooses the weapon hot key's
// skill, which the server confirms with the skill switch, and "#hits" makes
// 李逍遥 strike back with the numbers, "Miss" and the art names rising over
// the fighters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattleFrames.h"
#include "battle/screen/BattleInput.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "support/StyledTextRecorder.h"
#include "testkit/AccountScript.h"
#include "testkit/BattleFighterList.h"
#include "testkit/BattleHitShow.h"
#include "testkit/BattleScript.h"
#include "testkit/SkillTables.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/gm/Trov_Warkind_19_Form.h"
#include "world/arts/LBW_KFManager.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace battle_keys_demo_test {

using session_test::BattleDemoWorld;
using session_test::BattleScreenFrame;
using testkit::BattleScript;
using testkit::DemoBattleFighters;

constexpr uint16_t kCtrl = platform::VK_CONTROL, kF5 = platform::VK_F1 + 4;
constexpr uint8_t kCtrlHeld = platform::ssCtrl;
constexpr uint8_t kSpecialAttack = 3;
constexpr size_t kWeaponPlace = 6;
// 太极剑法, a sword art the demo's role has learned (testkit/MartialArtsDemo.h).
constexpr uint16_t kHotkeySkill = 1202;

void Press(uint16_t key, uint8_t shift) {
  uint16_t k = key;
  MenuHandler->KeyDown(k, shift);
}
void Release(uint16_t key, uint8_t shift) {
  uint16_t k = key;
  MenuHandler->KeyUp(k, shift);
}

bool Noticed(const std::string& text) {
  if (!NoteLog) return false;
  bool found = false;
  for (const auto& line : NoteLog->SystemMessages) found = found || line.Text == text;
  return found;
}

const Human* FighterOf(const TVH_Fight& f, int32_t id) {
  for (int32_t i = 0; i < f.countA; ++i)
    if (f.sideA[static_cast<size_t>(i)].fighterId == id) return &f.sideA[static_cast<size_t>(i)];
  return nullptr;
}

bool Shown(const battle_screen_test::StyledTextRecorder& texts, const std::string& text) {
  return texts.Find(text) != nullptr;
}

constexpr uint16_t kWhite = 0xFFFF, kRed = 0xF800;

// An option switch of the game's options set for the scope's time.
class ScopedOptionSwitch {
 public:
  ScopedOptionSwitch(int number, uint8_t value) : number_(number), kept_(GameSet->Option(number)) {
    GameSet->OptionSwitches[static_cast<size_t>(number - 1)] = value;
  }
  ~ScopedOptionSwitch() {
    if (GameSet) GameSet->OptionSwitches[static_cast<size_t>(number_ - 1)] = kept_;
  }
  ScopedOptionSwitch(const ScopedOptionSwitch&) = delete;
  ScopedOptionSwitch& operator=(const ScopedOptionSwitch&) = delete;

 private:
  int number_;
  uint8_t kept_;
};

// The digits of `number` drawn one after another, 10 pixels apart on one
// line, in `colour`; `y` is their line.
bool NumberDrawn(const battle_screen_test::StyledTextRecorder& texts, const std::string& number, uint16_t colour,
                 int32_t& y) {
  const auto& calls = texts.calls;
  for (size_t i = 0; i + number.size() <= calls.size(); ++i) {
    bool all = true;
    for (size_t d = 0; d < number.size() && all; ++d) {
      const battle_screen_test::TStyledTextCall& c = calls[i + d];
      all = c.text == std::string(1, number[d]) && c.colour == colour && c.y == calls[i].y &&
            c.x == calls[i].x + 10 * static_cast<int32_t>(d);
    }
    if (all) {
      y = calls[i].y;
      return true;
    }
  }
  return false;
}

// The hit-point text of every fighter in the detail view.
std::string LifeText(const Human& h) { return std::to_string(h.curHp) + "/" + std::to_string(h.maxHp); }

// Logs in, accepts 李逍遥's challenge and waits until the command bar is up.
// The battle's input filter is the battle widget kit's on a real surface.
class BattleKeysDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    // The start-up tables' sword tells the own fighter's weapon class, and
    // with it the arts its special attack offers.
    LoadItemTable(0);
    BuildItemIdIndex();
    // The skill catalogue names the chosen skills and the arts in use.
    std::string error;
    ASSERT_TRUE(testkit::WriteSampleSkillTables(demo.world.Data().Path(), error)) << error;
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    KFManager->Create();
    // The demo's role enters injured (内伤), which forbids the special
    // attack until the wound medicine heals it; here it enters healed.
    demo.accounts.Role.Values.conditions[2] = 0;
    ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << demo.world.ErrorLog();
    input.Attach();
    demo.Type("#challenge");
    ASSERT_TRUE(demo.world.StepUntil(
        [] { return OKCancelForm && OKCancelForm->Visible && OKCancelForm->IntTag == BattleScript::kChallengerId; },
        100));
    // The player presses OK; the ended press hides the dialog (when the
    // button is next drawn: the loopback world draws no windows), which
    // takes its focus along, so the keys reach the battle.
    testing_support::ClickCentreOf(*OKCancelForm->OkButton);
    MenuHandler->SetWindowVisible(OKCancelForm, false);
    const testkit::SceneReportLog& reports = demo.accounts.Battles.SceneReports;
    ASSERT_TRUE(demo.world.StepUntil(
        [&] {
          return VH_Fight && SceneCtrl && SceneCtrl->SceneMode == Tqo_SceneCtrl::kBattleMode &&
                 reports.Opcodes.size() + reports.Refused >= 3;
        },
        200))
        << demo.world.ErrorLog();
    ASSERT_TRUE(demo.accounts.Battles.ChallengeRunning);
    ASSERT_EQ(MenuHandler->FocusWidget, nullptr);
    ASSERT_TRUE(demo.world.StepUntil(session_test::BattleBarUp, 200, BattleScreenFrame)) << demo.world.ErrorLog();
  }

  BattleDemoWorld demo;
  TBattleInput input;
};

TEST_F(BattleKeysDemo, CtrlShowsTheDetailLabelsAndCtrlSPreparesTheSpecialAttack) {
  TVH_Fight& f = *VH_Fight;
  // Without Ctrl the letter is no command.
  Press('S', 0);
  Release('S', 0);
  EXPECT_EQ(f.commandUi.pendingCommand, 0);
  EXPECT_EQ(f.gmViewFlag, 0);

  {
    battle_screen_test::StyledTextRecorder texts;
    BattleDrawFrame();
    for (int32_t i = 0; i < f.countA; ++i)
      EXPECT_FALSE(Shown(texts, LifeText(f.sideA[static_cast<size_t>(i)]))) << i;
  }
  // Ctrl held: every fighter shows its hit points (the detail view).
  Press(kCtrl, kCtrlHeld);
  EXPECT_EQ(f.gmViewFlag, 1);
  {
    battle_screen_test::StyledTextRecorder texts;
    BattleDrawFrame();
    for (int32_t i = 0; i < f.countA; ++i)
      EXPECT_TRUE(Shown(texts, LifeText(f.sideA[static_cast<size_t>(i)]))) << i;
  }

  // Ctrl+S: the special attack, prepared as its button would prepare it.
  Press('S', kCtrlHeld);
  Release('S', kCtrlHeld);
  EXPECT_EQ(f.commandUi.pendingCommand, kSpecialAttack);
  EXPECT_EQ(f.ExecutedCommand, kSpecialAttack);
  EXPECT_EQ(f.commandUi.screenReady, 0) << "the bar gives way to the aim";
  Release(kCtrl, 0);
  EXPECT_EQ(f.gmViewFlag, 0);
  EXPECT_TRUE(demo.server.Faults.empty());
}

TEST_F(BattleKeysDemo, CtrlF5ChoosesTheWeaponHotkeySkillAndTheServersRefreshArmsTheSpecialAttack) {
  TVH_Fight& f = *VH_Fight;
  ASSERT_NE(Role, nullptr);
  // Nothing fills the hot keys yet but the player in the skill window, so
  // the demo puts 太极剑法 at F5 of the held sword's list.
  const uint8_t slot = TVH_Fight::WeaponGroupOfItem(Role->Equipment[kWeaponPlace].ItemId);
  ASSERT_LT(slot, Tqo_Role::kHotkeySlots);
  const auto& choices = demo.accounts.Role.Arts.Choices;
  ASSERT_TRUE(choices.empty());

  // An empty hot key asks nothing.
  Press(platform::VK_F1 + 5, kCtrlHeld);
  EXPECT_TRUE(Noticed("无此武功热键"));
  EXPECT_EQ(f.hotkeySelectA, 0);

  Role->WeaponHotkeys[slot][4] = kHotkeySkill;
  const int32_t assignments = f.SkillAssignments;
  Press(kF5, kCtrlHeld);
  EXPECT_TRUE(Noticed("选用太极剑法"));
  EXPECT_EQ(f.hotkeySelectA, 1);
  // Until the refresh, a press on the field is dropped (a press the field
  // takes holds the mouse).
  MenuHandler->MouseDown(0, 0, 400, 300);
  EXPECT_EQ(f.mouseHeld, 0);
  MenuHandler->MouseUp(0, 0, 400, 300);

  // The request [61] (slot, skill) reaches the server, whose skill switch
  // [110] makes the client assign the skills again and arm the special
  // attack.
  ASSERT_TRUE(demo.world.StepUntil([&] { return !choices.empty() && f.hotkeySelectA == 0; }, 100))
      << demo.world.ErrorLog();
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0].first, slot);
  EXPECT_EQ(choices[0].second, kHotkeySkill);
  EXPECT_GT(f.SkillAssignments, assignments);
  EXPECT_EQ(Role->EquippedArts[slot], static_cast<int16_t>(kHotkeySkill));
  EXPECT_EQ(f.commandUi.pendingCommand, kSpecialAttack);
  EXPECT_TRUE(demo.server.Faults.empty());
}

TEST_F(BattleKeysDemo, AltF5ChoosesTheSectHotkeySkillAndItsRefreshEndsTheWaitThoughItsSlotIsOutsideTheTable) {
  TVH_Fight& f = *VH_Fight;
  ASSERT_NE(Role, nullptr);
  // A unique art known makes the sect hot keys usable; 太极剑法 at F5 of
  // the sect list goes out with slot 16, which the server echoes.
  auto free = std::find_if(Role->Arts.begin(), Role->Arts.end(), [](const TArt& a) { return a.SkillId == 0; });
  ASSERT_NE(free, Role->Arts.end());
  free->SkillId = 5507;
  Role->SectHotkeys[4] = kHotkeySkill;
  const auto& choices = demo.accounts.Role.Arts.Choices;
  Press(kF5, platform::ssAlt);
  EXPECT_TRUE(Noticed("选用太极剑法"));
  EXPECT_EQ(f.hotkeySelectB, 1);
  ASSERT_TRUE(demo.world.StepUntil([&] { return !choices.empty(); }, 100)) << demo.world.ErrorLog();
  EXPECT_EQ(choices[0].first, 16);
  // The refresh stores nothing in slot 16 but ends the wait: the field
  // takes presses again.
  ASSERT_TRUE(demo.world.StepUntil([&] { return f.hotkeySelectB == 0; }, 100)) << demo.world.ErrorLog();
  MenuHandler->MouseDown(0, 0, 400, 300);
  EXPECT_EQ(f.mouseHeld, 1);
  MenuHandler->MouseUp(0, 0, 400, 300);
}

TEST_F(BattleKeysDemo, TheHitShowRaisesNumbersMissAndArtNamesOverTheFighters) {
  TVH_Fight& f = *VH_Fight;
  const int32_t ownId = static_cast<int32_t>(demo.server.CharacterId);
  const Human* own = FighterOf(f, ownId);
  const Human* lin = FighterOf(f, DemoBattleFighters::kLinId);
  const Human* challenger = FighterOf(f, BattleScript::kChallengerId);
  ASSERT_TRUE(own && lin && challenger);
  const int32_t ownHp = own->curHp, challengerHp = challenger->curHp;

  demo.Type("#hits");
  const testkit::BattleHitShow& hits = demo.accounts.Battles.Hits;
  ASSERT_TRUE(demo.world.StepUntil([&] { return hits.Shows == 1 && lin->label1Text == "Miss"; }, 100))
      << demo.world.ErrorLog();
  // The hit points are the server's, each a blow lower.
  const testkit::BattleStrikes& strikes = demo.accounts.Battles.Strikes;
  EXPECT_EQ(own->curHp, strikes.HitPoints(ownId));
  EXPECT_EQ(challenger->curHp, strikes.HitPoints(BattleScript::kChallengerId));
  const int32_t ownLoss = ownHp - own->curHp, challengerLoss = challengerHp - challenger->curHp;
  EXPECT_GT(ownLoss, 0);
  EXPECT_GT(challengerLoss, 0);
  EXPECT_EQ(challenger->label3Text, "双手互搏");
  EXPECT_EQ(own->label4Text, "降龙十八掌");
  EXPECT_EQ(own->label2Text, "九阳真气[回复]");

  // The losses go into the number lists, and his stroke writes its art's
  // name over him.
  const auto listed = [](const Human& h, int32_t v) {
    return std::find(h.hitTrail.begin(), h.hitTrail.end(), v) != h.hitTrail.end();
  };
  ASSERT_TRUE(demo.world.StepUntil(
      [&] { return listed(*own, ownLoss) && listed(*challenger, challengerLoss); }, 100, BattleScreenFrame))
      << demo.world.ErrorLog();
  ASSERT_TRUE(demo.world.StepUntil([&] { return challenger->skillLabelFrame != 0; }, 100, BattleScreenFrame))
      << demo.world.ErrorLog();
  EXPECT_EQ(challenger->skillLabel, "华山剑法");

  // Drawn in the small font (the option "损益效果" off: the digit pictures
  // are the sample data's): the art names, "Miss" in white, and the own
  // fighter's loss in red, digit by digit, higher up a few steps later.
  ASSERT_NE(GameSet, nullptr);
  ASSERT_TRUE(GameSet->ShowJumpNumbers());
  const ScopedOptionSwitch fontNumbers(Tqo_GameSet::kPictureNumbersSwitch, 0);
  const std::string loss = std::to_string(ownLoss);
  int32_t firstY = 0, laterY = 0;
  {
    battle_screen_test::StyledTextRecorder texts;
    BattleDrawFrame();
    EXPECT_TRUE(Shown(texts, "华山剑法"));
    EXPECT_TRUE(Shown(texts, "双手互搏"));
    const battle_screen_test::TStyledTextCall* miss = texts.Find("Miss");
    ASSERT_NE(miss, nullptr);
    EXPECT_EQ(miss->colour, kWhite);
    ASSERT_TRUE(NumberDrawn(texts, loss, kRed, firstY));
  }
  const auto place = [&] {
    return std::find(own->hitTrail.begin(), own->hitTrail.end(), ownLoss) - own->hitTrail.begin();
  };
  const auto firstPlace = place();
  ASSERT_TRUE(demo.world.StepUntil([&] { return place() >= firstPlace + 3; }, 100, BattleScreenFrame));
  {
    battle_screen_test::StyledTextRecorder texts;
    BattleDrawFrame();
    ASSERT_TRUE(NumberDrawn(texts, loss, kRed, laterY));
  }
  EXPECT_LT(laterY, firstY);
  EXPECT_EQ(strikes.Refused, 0) << strikes.LastRefusal;
  EXPECT_TRUE(demo.server.Faults.empty());
}

// "#warmode": the demo battle as war kind 19. The letters the war-mode
// panel knows go to it, with Ctrl or without; any other letter prepares no
// command there.
TEST(BattleKeysWarModeDemo, ThePanelLettersGoToTheWarModePanelAndNoOtherLetterPreparesACommand) {
  BattleDemoWorld demo;
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << demo.world.ErrorLog();
  TBattleInput input;
  input.Attach();
  demo.Type("#warmode");
  ASSERT_TRUE(demo.world.StepUntil(
      [] {
        return VH_Fight && VH_Fight->warKind == BattleScript::kWarModeWarKind && SceneCtrl &&
               SceneCtrl->SceneMode == Tqo_SceneCtrl::kBattleMode;
      },
      200))
      << demo.world.ErrorLog();
  ASSERT_NE(rov_Warkind_19_Form, nullptr);
  ASSERT_TRUE(demo.world.StepUntil(session_test::BattleBarUp, 200, BattleScreenFrame)) << demo.world.ErrorLog();
  TVH_Fight& f = *VH_Fight;
  rov_Warkind_19_Form->HandledKeys.clear();
  const uint8_t executed = f.ExecutedCommand;

  Press('W', 0);
  Press(kCtrl, kCtrlHeld);
  for (const uint16_t key : {'A', 'S', 'T', 'E'}) {
    Press(key, kCtrlHeld);
    Release(key, kCtrlHeld);
  }
  Release(kCtrl, 0);
  EXPECT_EQ(rov_Warkind_19_Form->HandledKeys, (std::vector<uint16_t>{'W', 'A', 'S'}));
  // Ctrl+T and Ctrl+E (hidden weapons, flight) stop before any command is
  // chosen.
  EXPECT_EQ(f.ExecutedCommand, executed);
  EXPECT_EQ(f.commandUi.pendingCommand, 0);
  EXPECT_TRUE(demo.server.Faults.empty());
}

}  // namespace battle_keys_demo_test
