// The solo creation of a self-made art over the loopback, as the demo plays
// it: "#create" raises the scripted role to the first set and the sword
// kind, then opens the wizard; step 1 takes the solo category, step 2 the
// sword, the self-challenge is accepted and passed at once; step 3 takes
// the reference art and a name; the light chooser gets four lights dragged
// onto its slots and a sound from its pop-up; the preview plays and is
// closed; OK and yes send the creation, which the server answers.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "platform/Input.h"
#include "scene/MapRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/ArtWizardScript.h"
#include "testkit/LightChooserPictures.h"
#include "testkit/LightPreviewSamples.h"
#include "testkit/LittleEndian.h"
#include "testkit/SkillTables.h"
#include "testkit/WorldTableWriters.h"
#include "text/GbBig5Order.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/arts/TDru_BuildLight.h"
#include "windows/arts/TDru_LightForm.h"
#include "windows/arts/TDru_MainWugon.h"
#include "windows/arts/TDru_WugonPop.h"
#include "windows/arts/TROV_EditLight.h"
#include "windows/arts/TROV_KFDemo.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace art_creation_demo_test {

using session_test::NoticeQueued;
using Script = testkit::ArtWizardScript;
using ArtCreationDemo = session_test::LoopbackDemo;

constexpr uint8_t kSwordKind = 2;
constexpr const char* kArtName = "飞云剑";
// The thumbnails dragged onto slots 1..4 (page 1: thumbnail t is light t).
constexpr int32_t kThumbnails[] = {2, 5, 11, 16};
// The sound row chosen: with the constant random source the 30 sounds
// offered are 1..30, sorted as text ("1", "10", "11", "12", ...).
constexpr int32_t kSoundRow = 3;
constexpr uint8_t kSound = 12;

// A left click through the window manager: the move and a paint make the
// widget under the mouse the hovered one, then press and release.
void Click(int32_t x, int32_t y) { testing_support::ClickAt(x, y); }

// The centre of a widget's rectangle (window coordinates of `left`, `top`).
void ClickCentre(const Tqo_GrBasic& window, int32_t x, int32_t y, int32_t w, int32_t h) {
  Click(window.Left + x + w / 2, window.Top + y + h / 2);
}

// Row `row` of a wizard or sound pop-up once it is open.
void ClickPopRow(const TDru_WugonPop& pop, int32_t row) {
  Click(pop.Left + TDru_WugonPop::kRowLeft + 10, pop.Top + TDru_WugonPop::kRowTop + TDru_WugonPop::kRowStep * row + 8);
}

// The wizard's list button (its place by the step), then row `row`.
void ChooseWizardRow(int32_t listX, int32_t listY, int32_t row) {
  ClickCentre(*Dru_MainWugon, listX, listY, 17, 20);
  ASSERT_TRUE(Dru_MainWugon->Pop->Visible) << "the list opens";
  ClickPopRow(*Dru_MainWugon->Pop, row);
}

// Thumbnail t dragged onto stage slot `slot` with the mouse held down.
void Drag(int32_t t, int32_t slot) {
  const int32_t fromX = 84 * t + 22 - (t <= 8 ? 0 : 672), fromY = t <= 8 ? 244 : 328;
  const int32_t toX = 160 * slot, toY = 138;
  testing_support::DragFromTo(fromX, fromY, toX, toY);
}

// The family-96 requests the server took, the bytes after the opcode.
std::vector<std::string> ArtRequests(const testkit::TestGameServer& server) {
  std::vector<std::string> out;
  for (const testkit::ClientRequest& r : server.Requests)
    if (r.Opcode() == Script::kFamily) out.push_back(r.request.substr(1));
  return out;
}

TEST_F(ArtCreationDemo, TheSoloCreationRunsFromTheChatCommandToTheServersAnswer) {
  const std::string data = world.Data().Path();
  std::string error;
  ASSERT_TRUE(testkit::WriteStartupTables(data));  // the worn 木剑 is a sword
  LoadItemTable(0);
  BuildItemIdIndex();
  ASSERT_TRUE(testkit::WriteSampleSkillTables(data, error)) << error;
  ASSERT_TRUE(testkit::WriteLightChooserArchive(data, nullptr, error)) << error;
  ASSERT_TRUE(testkit::WriteLightPreviewArchives(data, error)) << error;
  CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  KFManager->Create();
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role && Role->ArtCount > 0; }))
      << world.ErrorLog();
  ASSERT_EQ(Role->Fame, 200u) << "the scripted role starts short of the first set";
  const uint8_t mapMode = SceneCtrl->SceneMode;

  // "#create": the role's values first, then the wizard's step 1.
  Chat("#create");
  ASSERT_TRUE(StepUntil([] { return Dru_MainWugon != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Role->Fame, Script::kFame);
  EXPECT_EQ(Role->Comprehension, Script::kComprehension);
  EXPECT_EQ(Role->LearningPoints, Script::kLearningPoints);
  EXPECT_EQ(Role->BasicSkills[kSwordKind].Level, Script::kSwordLevel);
  EXPECT_EQ(Role->SkillLevel(testkit::kSampleReferenceArt), Script::kReferenceLevel);
  EXPECT_EQ(accounts.Role.Values.fame, Script::kFame) << "the server's role keeps the raised values";
  EXPECT_EQ(Dru_MainWugon->Step, 1);
  EXPECT_EQ(CommandForm->CreationSet, 1);

  // Step 1: the solo category, OK.
  ChooseWizardRow(213, 86, 0);
  EXPECT_EQ(Dru_MainWugon->ChoiceText, "一般武学");
  ClickCentre(*Dru_MainWugon, 67, 135, 48, 20);
  ASSERT_NE(Dru_MainWugon, nullptr);
  ASSERT_EQ(Dru_MainWugon->Step, 2);
  EXPECT_EQ(Dru_MainWugon->Category, TDru_MainWugon::kSolo);

  // Step 2: the sword (row 0), OK; the self-challenge question, yes.
  ChooseWizardRow(213, 86, 0);
  EXPECT_EQ(Dru_MainWugon->ChoiceText, "剑");
  ClickCentre(*Dru_MainWugon, 67, 135, 48, 20);
  ASSERT_TRUE(OKCancelForm && OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "自创武功前，必须自我挑战成功，你现在是否愿意接受跟自己战斗？");
  OKCancelForm->Confirm();

  // [96 0D] answered by 182/7 (1, 1): step 3 of the sword kind.
  ASSERT_TRUE(StepUntil([] { return Dru_MainWugon && Dru_MainWugon->Step == 3; })) << world.ErrorLog();
  EXPECT_EQ(accounts.ArtWizard.ChallengeFights, 1);
  EXPECT_EQ(Dru_MainWugon->Step3Kind, kSwordKind);
  ASSERT_EQ(Dru_MainWugon->ReferenceIds, std::vector<uint16_t>{testkit::kSampleReferenceArt})
      << "the only sword art weak enough";

  // Step 3: the reference art, the name, Finish.
  ChooseWizardRow(223, 127, 0);
  EXPECT_EQ(Dru_MainWugon->ReferenceId, testkit::kSampleReferenceArt);
  EXPECT_EQ(Dru_MainWugon->ChoiceText, "越女剑法");
  Dru_MainWugon->Editor->SetText(kArtName);
  ClickCentre(*Dru_MainWugon, 102, 259, 90, 25);
  EXPECT_EQ(Dru_MainWugon, nullptr) << "the wizard hands over";
  ASSERT_NE(Dru_LightForm, nullptr);
  ASSERT_NE(Dru_BuildLight, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, kLightChooserMode);
  EXPECT_TRUE(Dru_LightForm->Visible);
  EXPECT_EQ(Dru_BuildLight->Mode, TDru_BuildLight::kSoloMode);
  EXPECT_EQ(Dru_BuildLight->Sounds, 30) << "a score of 31 offers 30 sounds";

  // Four thumbnails onto the four slots.
  for (int32_t slot = 1; slot <= 4; ++slot) Drag(kThumbnails[slot - 1], slot);
  EXPECT_EQ(Dru_BuildLight->StageLights, (std::array<int32_t, 5>{0, 2, 5, 11, 16}));

  // The sound list's button, a row of its pop-up.
  ClickCentre(*Dru_LightForm, 332, 18, 17, 20);
  ASSERT_TRUE(Dru_LightForm->SoundPop->Visible);
  ClickPopRow(*Dru_LightForm->SoundPop, kSoundRow);
  EXPECT_EQ(Dru_LightForm->SoundNumber, kSound);

  // Preview: the preview scene, then its close button back to the chooser.
  ClickCentre(*Dru_LightForm, 575, 16, 90, 25);
  ASSERT_NE(ROV_EditLight, nullptr);
  ASSERT_NE(ROV_KFDemo, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, kLightPreviewMode);
  EXPECT_FALSE(Dru_LightForm->Visible);
  EXPECT_EQ(ROV_EditLight->Lights, (std::array<int32_t, 4>{2, 5, 11, 16}));
  // The frames draw the preview scene and step its timeline.
  ASSERT_TRUE(world.StepUntil([] { return ROV_EditLight->Step > 0; }, 100, [] { StageCtrl->Draw(); }))
      << "the preview plays";
  ClickCentre(*ROV_KFDemo, 700, 40, 50, 25);
  world.Tick();
  EXPECT_EQ(ROV_KFDemo, nullptr);
  EXPECT_EQ(ROV_EditLight, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, kLightChooserMode);
  ASSERT_NE(Dru_LightForm, nullptr);
  EXPECT_TRUE(Dru_LightForm->Visible);

  // OK and yes: the creation goes out and the server answers it.
  ClickCentre(*Dru_LightForm, 302, 66, 48, 20);
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, std::string("确定要完成此自创「") + GbToBig5Text(kArtName, IsSimplifiedChinese(false)) + "」武功？");
  OKCancelForm->Confirm();
  EXPECT_EQ(Dru_LightForm, nullptr);
  EXPECT_EQ(Dru_BuildLight, nullptr);
  ASSERT_TRUE(StepUntil([] { return NoticeQueued("自创一般武学成功"); })) << world.ErrorLog();

  // What the server took: the accepted challenge of the sword kind and the
  // creation, reference id + kind + four lights + sound + name.
  const std::string name = GbToBig5Text(kArtName, IsSimplifiedChinese(false));
  const std::string creation = std::string("\x04", 1) + testkit::Le16(testkit::kSampleReferenceArt) +
                               testkit::Byte(kSwordKind) + testkit::Byte(2) + testkit::Byte(5) + testkit::Byte(11) +
                               testkit::Byte(16) + testkit::Byte(kSound) + name;
  EXPECT_EQ(ArtRequests(server), (std::vector<std::string>{std::string("\x0D\x02", 2), creation}));
  ASSERT_EQ(accounts.ArtLights.Creations.size(), 1u);
  const testkit::ArtLightScript::Creation& made = accounts.ArtLights.Creations.front();
  EXPECT_EQ(made.Reference, testkit::kSampleReferenceArt);
  EXPECT_EQ(made.Kind, kSwordKind);
  EXPECT_EQ(made.Lights, (std::array<uint8_t, 4>{2, 5, 11, 16}));
  EXPECT_EQ(made.Sound, kSound);
  EXPECT_EQ(made.Name, name);
  EXPECT_EQ(SceneCtrl->SceneMode, mapMode) << "the scene is back where it was";
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace art_creation_demo_test
