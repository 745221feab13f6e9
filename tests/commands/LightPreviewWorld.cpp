#include "commands/LightPreviewWorld.h"

#include "core/Lifetime.h"
#include "media/SharedPictures.h"
#include "media/Tqo_PlainPic.h"
#include "scene/ImportantNewsHooks.h"
#include "session/TGameSession.h"
#include "testkit/LightPreviewSamples.h"
#include "testkit/MrgWriter.h"
#include "windows/arts/TROV_EditLight.h"
#include "world/role/Tqo_Role.h"

namespace command_test {

namespace {

// Encoded once per process; written into each world's own folder.
const testkit::MrgWriter& LightPreviewWorldArchive(int which) {
  static const testkit::MrgWriter first = testkit::LightPreviewLightArchive(testkit::kLightPreviewFirstArchiveLights);
  static const testkit::MrgWriter second = testkit::LightPreviewLightArchive(testkit::kLightPreviewSecondArchiveLights);
  static const testkit::MrgWriter background = [] {
    testkit::MrgWriter a;
    a.Add("g10002", testkit::LightPreviewBackground());
    return a;
  }();
  static const testkit::MrgWriter gauge = [] {
    testkit::MrgWriter a;
    a.Add("chip2", testkit::LightPreviewGauge());
    return a;
  }();
  switch (which) {
    case 0: return first;
    case 1: return second;
    case 2: return background;
    default: return gauge;
  }
}

}  // namespace

LightPreviewWorld::LightPreviewWorld(bool withBackground) {
  EXPECT_TRUE(LightPreviewWorldArchive(0).Write(data_.File("pic/KongFu6.mrg")));
  EXPECT_TRUE(LightPreviewWorldArchive(1).Write(data_.File("pic/KongFu7.mrg")));
  if (withBackground) EXPECT_TRUE(LightPreviewWorldArchive(2).Write(data_.File("pic/SceneBG.mrg")));
  EXPECT_TRUE(LightPreviewWorldArchive(3).Write(data_.File("FightPic/FightPic.mrg")));
  CreateGlobal(SurfaceLifetime(), WorkPicture, "WorkPicture", 800, 600);
  InstallLightPreviewHooks();
  StageHooks.SysButtonsLater.Set([this](bool show) { SysButtonsShown = show ? 1 : 0; });
  ImportantNewsHooks.ShowLater.Set([this](bool show) { NewsShown = show ? 1 : 0; });
  Role->MaxQi = 100;
  Role->Qi = 100;
}

LightPreviewWorld::~LightPreviewWorld() {
  StageHooks.SysButtonsLater.Clear();
  ImportantNewsHooks.ShowLater.Clear();
}

void LightPreviewWorld::RunSteps(int32_t steps, int32_t ms, int32_t frames) {
  if (!ROV_EditLight) return;
  const int32_t goal = ROV_EditLight->Step + steps;
  for (int32_t i = 0; i < frames && ROV_EditLight->Step < goal; ++i) {
    Wait(ms);
    ROV_EditLight->Animate();
  }
}

}  // namespace command_test
