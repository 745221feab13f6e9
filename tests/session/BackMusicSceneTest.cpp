// The background music window's choice across map changes: without one the
// scene change plays the map's music; with a confirmed one the next map
// keeps playing the chosen track; OK with nothing chosen gives the map's
// music back to the next change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "media/TsoundForm.h"
#include "scene/MapRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "windows/events/TN_SetBackMusicForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"

namespace back_music_scene_test {

struct BackMusicScene : ::testing::Test {
  BackMusicScene() {
    world.EnterGame();
    world.TakeQueued();
    if (!SoundForm) CreateGlobal(ProgramLifetime(), SoundForm, "SoundForm", std::vector<std::string>{});
    // Music off: the player only keeps the name of what it was asked to play.
    if (SoundForm->MusicOn()) SoundForm->ToggleMusic();
  }
  // A scene change to `map` from a music kind of none, so the map's music
  // is chosen again.
  static void ChangeMap(uint16_t map) {
    PlayMusic("intro");
    SceneCtrl->CurrentMusicKind = 0;
    SceneCtrl->ChangeScene(map);
  }
  static std::string MapTrack() {
    const char* track = MusicTrackOfKind(SceneCtrl->MusicKind());
    return track ? track : "intro";
  }
  static void ChooseRow(int32_t row) {
    TN_SetBackMusicForm& w = TN_SetBackMusicForm::Open();
    w.Show();
    if (row >= 0) w.Preview(row);
    w.OkClick();
    if (row >= 0 && row < TN_SetBackMusicForm::kMapMusicRow) OKCancelForm->Confirm();
  }
  session_test::SessionWorld world;
};

TEST_F(BackMusicScene, AConfirmedTrackOutlastsTheMapChangeUntilOkWithNothingChosen) {
  ChangeMap(1002);
  ASSERT_NE(MapTrack(), "intro") << "every map has a music kind";
  EXPECT_EQ(SoundForm->CurrentMusic(), MapTrack());
  ChooseRow(4);
  EXPECT_EQ(SoundForm->CurrentMusic(), "fight3");
  ChangeMap(1003);
  EXPECT_EQ(SoundForm->CurrentMusic(), "fight3");
  ChooseRow(-1);
  EXPECT_EQ(SoundForm->CurrentMusic(), MapTrack());
  ChangeMap(1002);
  EXPECT_EQ(SoundForm->CurrentMusic(), MapTrack());
  EXPECT_EQ(SoundForm->CustomTrackOn(), 0);
}

}  // namespace back_music_scene_test
