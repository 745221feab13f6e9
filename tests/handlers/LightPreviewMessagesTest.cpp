// The combined art's preview message (182 sub-code 9) on the creator's and
// the partner's client: lights 1..4 in order, the sound file of the
// number, a number outside 1..120, a second message, and the end of the
// creation closing the preview.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "commands/LightPreviewWorld.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/WorldMessages.h"
#include "media/Tqo_Mem8bit.h"
#include "scene/MapRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/LittleEndian.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/arts/TDru_LightForm.h"
#include "windows/arts/TDru_MainWugon.h"
#include "windows/arts/TROV_EditLight.h"
#include "windows/arts/TROV_KFDemo.h"
#include "world/arts/LightSounds.h"

namespace light_preview_messages_test {

using command_test::kOwnId;
using testkit::Byte;
using testkit::Le32;

constexpr int32_t kOther = 5100;

std::string PreviewMessage(int32_t creator, int32_t partner, std::array<int, 4> lights, int sound) {
  std::string m = Byte(9) + Le32(static_cast<uint32_t>(creator)) + Le32(static_cast<uint32_t>(partner));
  for (int l : lights) m += Byte(l);
  return m + Byte(sound);
}

class LightPreviewMessages : public command_test::LightPreviewWorld {
 protected:
  LightPreviewMessages() { SceneCtrl->SceneMode = kSceneMapMode; }
};

TEST_F(LightPreviewMessages, OnTheCreatorsClientItHidesTheStripAndStartsThePreviewOnce) {
  CreateGlobalWindow(Dru_LightForm, "Dru_LightForm", true);
  SceneCtrl->SceneMode = kLightChooserMode;
  OnSkillCreation(PreviewMessage(kOwnId, kOther, {1, 2, 81, 4}, 7));
  EXPECT_FALSE(Dru_LightForm->Visible);
  ASSERT_NE(ROV_EditLight, nullptr);
  EXPECT_EQ(ROV_EditLight->Lights, (std::array<int32_t, 4>{1, 2, 81, 4})) << "lights 1..4 at offsets 9..12";
  EXPECT_EQ(ROV_EditLight->SoundName, LightSoundFile(7));
  EXPECT_EQ(ROV_EditLight->CreatorId, kOwnId);
  EXPECT_EQ(ROV_EditLight->PartnerId, kOther);
  EXPECT_EQ(ROV_EditLight->SavedSceneMode, kLightChooserMode);
  EXPECT_EQ(SceneCtrl->SceneMode, kLightPreviewMode);
  // A second one while the preview runs changes nothing.
  OnSkillCreation(PreviewMessage(kOwnId, kOther, {5, 6, 7, 8}, 9));
  EXPECT_EQ(ROV_EditLight->Lights, (std::array<int32_t, 4>{1, 2, 81, 4}));
  // The creator closes it: back to the chooser.
  ROV_KFDemo->CloseButton();
  EXPECT_EQ(ROV_EditLight, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, kLightChooserMode);
  EXPECT_TRUE(Dru_LightForm->Visible);
  FreeGlobal(&Dru_LightForm);
}

TEST_F(LightPreviewMessages, ASoundOutsideOneTo120StartsNothingOnTheCreatorsClient) {
  CreateGlobalWindow(Dru_LightForm, "Dru_LightForm", true);
  for (int sound : {0, 121, 255}) {
    EXPECT_THROW(OnSkillCreation(PreviewMessage(kOwnId, kOther, {1, 2, 3, 4}, sound)), TProtocolError) << sound;
    EXPECT_EQ(ROV_EditLight, nullptr) << sound;
    EXPECT_TRUE(Dru_LightForm->Visible) << "the strip stays: " << sound;
  }
  OnSkillCreation(PreviewMessage(kOwnId, kOther, {1, 2, 3, 4}, 120));
  ASSERT_NE(ROV_EditLight, nullptr);
  EXPECT_EQ(ROV_EditLight->SoundName, LightSoundFile(120));
  FreeGlobal(&Dru_LightForm);
}

TEST_F(LightPreviewMessages, OnThePartnersClientItHidesTheWizardAndANewOneRestartsWithTheNewLights) {
  CreateGlobalWindow(Dru_MainWugon, "Dru_MainWugon", true, 4, 2);
  MenuHandler->SetModal(true, Dru_MainWugon);
  OnSkillCreation(PreviewMessage(kOther, kOwnId, {1, 2, 3, 4}, 5));
  EXPECT_FALSE(Dru_MainWugon->Visible);
  EXPECT_FALSE(MenuHandler->ModalOn);
  ASSERT_NE(ROV_EditLight, nullptr);
  EXPECT_EQ(ROV_EditLight->PartnerId, kOwnId);
  EXPECT_EQ(ROV_EditLight->SoundStarts, 1);
  RunSteps(8);
  const Tqo_Mem8bit* first = ROV_EditLight->Stages[0].get();
  OnSkillCreation(PreviewMessage(kOther, kOwnId, {81, 6, 7, 8}, 6));
  EXPECT_EQ(ROV_EditLight->Lights, (std::array<int32_t, 4>{81, 6, 7, 8}));
  EXPECT_EQ(ROV_EditLight->Stages[0].get(), first) << "its pictures are reused";
  EXPECT_EQ(ROV_EditLight->Stages[0]->Height(), 12 * TROV_EditLight::kLightSide);
  EXPECT_EQ(ROV_EditLight->Step, 0);
  EXPECT_EQ(ROV_EditLight->SoundName, LightSoundFile(6));
  // The partner cannot close it; the end of the creation does.
  ROV_KFDemo->CloseButton();
  ASSERT_NE(ROV_EditLight, nullptr);
  OnSkillCreation(Byte(10) + Byte(1));
  EXPECT_EQ(ROV_EditLight, nullptr);
  EXPECT_EQ(ROV_KFDemo, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, kSceneMapMode);
}

TEST_F(LightPreviewMessages, ASoundOutsideOneTo120MakesAnIdlePreviewOnThePartnersClient) {
  OnSkillCreation(PreviewMessage(kOther, kOwnId, {1, 2, 3, 4}, 0));
  ASSERT_NE(ROV_EditLight, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, kLightPreviewMode);
  EXPECT_EQ(ROV_EditLight->SoundStarts, 0);
  EXPECT_TRUE(ROV_EditLight->Ended());
  EXPECT_EQ(ROV_EditLight->Counts, (std::array<int32_t, 4>{}));
  // A running preview ignores one.
  OnSkillCreation(PreviewMessage(kOther, kOwnId, {1, 2, 3, 4}, 3));
  OnSkillCreation(PreviewMessage(kOther, kOwnId, {5, 6, 7, 8}, 121));
  EXPECT_EQ(ROV_EditLight->Lights, (std::array<int32_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(ROV_EditLight->SoundName, LightSoundFile(3));
  OnSkillCreation(Byte(11) + Byte(2));
  EXPECT_EQ(ROV_EditLight, nullptr);
}

}  // namespace light_preview_messages_test
