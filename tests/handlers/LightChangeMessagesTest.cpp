// The light change of a self-made art over message 182: sub-code 12 opens
// the chooser in its light-change mode for the command panel's art (or says
// "非创始者"), sub-code 13 reports the change and charges its learning
// points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "handlers/WorldMessages.h"
#include "scene/MapRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "windows/arts/TDru_BuildLight.h"
#include "windows/arts/TDru_LightForm.h"
#include "windows/arts/TDru_WugonPop.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/role/Tqo_Role.h"

namespace light_change_messages_test {

using B = TDru_BuildLight;

constexpr uint16_t kArt = 15002;
constexpr uint8_t kCameFrom = 1;

std::string Message(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

class LightChangeMessages : public command_test::CommandWorld {
 protected:
  LightChangeMessages() {
    SetProgramRandomHook([](int32_t) { return 0; });
    InstallLightChooserHooks();
    SceneCtrl->SceneMode = kCameFrom;
    Role->Arts = {};
    Role->Arts[0] = {0, 60, 1, kArt};
    Role->ArtCount = 1;
  }
  ~LightChangeMessages() override { SetProgramRandomHook(nullptr); }
};

TEST_F(LightChangeMessages, Result1OpensTheChooserForTheCommandPanelsArt) {
  CommandForm->CreationArt = kArt;
  OnSkillCreation(Message({12, 1}));
  ASSERT_NE(Dru_LightForm, nullptr);
  ASSERT_NE(Dru_BuildLight, nullptr);
  EXPECT_TRUE(Dru_LightForm->Visible);
  EXPECT_EQ(Dru_BuildLight->Mode, B::kLightChangeMode);
  EXPECT_EQ(Dru_BuildLight->SkillId, kArt);
  EXPECT_EQ(Dru_BuildLight->OfferScore, 60);  // the art's own level
  EXPECT_EQ(Dru_LightForm->SoundNumbers.size(), 90u);
  EXPECT_EQ(SceneCtrl->SceneMode, kLightChooserMode);
  EXPECT_EQ(Dru_LightForm->SavedSceneMode, kCameFrom);
  // The cancel button of a light change tells the server nothing.
  Dru_LightForm->Cancel();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(SceneCtrl->SceneMode, kCameFrom);
  EXPECT_EQ(Dru_BuildLight, nullptr);
  Frame();
}

TEST_F(LightChangeMessages, AFreshSessionsChangeCarriesArt0) {
  OnSkillCreation(Message({12, 1}));
  ASSERT_NE(Dru_BuildLight, nullptr);
  for (int32_t i = 1; i <= 4; ++i) Dru_BuildLight->StageLights[static_cast<size_t>(i)] = i;
  Dru_LightForm->ChooseSound(0);
  Dru_LightForm->Confirm();
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{Request("[96 0C] + uint16 0 + uint8 1 + uint8 2 + uint8 3 + uint8 4 + uint8 1")});
}

TEST_F(LightChangeMessages, AnotherResultSaysNotTheCreatorAndOpensNothing) {
  for (int result : {0, 2, 255}) {
    OnSkillCreation(Message({12, result}));
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"非创始者"});
    EXPECT_EQ(Dru_LightForm, nullptr);
    EXPECT_EQ(Dru_BuildLight, nullptr);
    EXPECT_EQ(SceneCtrl->SceneMode, kCameFrom);
  }
}

TEST_F(LightChangeMessages, ASecondOpeningStillEndsInTheSceneModeBeforeTheFirst) {
  OnSkillCreation(Message({12, 1}));
  OnSkillCreation(Message({12, 1}));
  ASSERT_NE(Dru_LightForm, nullptr);
  Dru_LightForm->Cancel();
  EXPECT_EQ(SceneCtrl->SceneMode, kCameFrom);
  Frame();
}

TEST_F(LightChangeMessages, TheChangesReportChargesTenThousandLearningPointsNotBelow0) {
  struct Case {
    int result;
    uint16_t before, after;
    const char* notice;
  } cases[] = {{1, 25000, 15000, "修改光影成功"}, {1, 10000, 0, "修改光影成功"}, {1, 4000, 0, "修改光影成功"},
               {0, 25000, 25000, "修改光影失败"}, {2, 4000, 4000, "修改光影失败"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.result << " " << c.before);
    Role->LearningPoints = c.before;
    OnSkillCreation(Message({13, c.result}));
    EXPECT_EQ(Role->LearningPoints, c.after);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice});
  }
}

}  // namespace light_change_messages_test
