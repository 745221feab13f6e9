// The skill-effect player: the opening and travelling phases, the paths of
// the script types (straight, four-way mirror images, spread points), what
// the additive and keyed drawings put on the work picture, the effects
// option, the screen bounds, the sound rules, the frame timer's delays on
// the injected clock, the finish and the rewind for the next play.
//
// Pictures come from the effect picture cache over a small archive; sounds
// from the sound player over an archive of long tones (a started sound keeps
// playing, so the test asks which names play, and stops them).
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/DataFolders.h"
#include "media/SharedPictures.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"
#include "media/TsoundForm.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "support/TestSupport.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/SkillEffectScripts.h"
#include "testkit/WavWriter.h"
#include "world/arts/LBW_KFHandle.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/TROV_CooperateLight.h"
#include "world/arts/Tqo_CachePictures.h"

namespace effect_player_test {

using Sounds = std::vector<std::string>;

constexpr int kEffectsSwitch = 12;  // "武功光影"
// The sound entries the scripts name; a started one plays for a second.
const Sounds kSoundNames = {"S1", "S2", "801201"};
// Picture "f<n>" is one pixel of blue n + 1; "keyed" is two pixels, the
// colour key 0 and blue 5.
constexpr int kFramePictures = 4;
constexpr int32_t kPictureKeyBase = 5000;

class EffectPlayer : public ::testing::Test {
 protected:
  EffectPlayer() {
    testing_support::ResetHeadlessHost();
    SetDataFolders(dir.Path());
    Test_KongFuFSPLV = 0;  // no delay: every drawing steps a frame
    testkit::MrgWriter pictures;
    for (int f = 0; f < kFramePictures; ++f)
      pictures.Add("f" + std::to_string(f), testkit::EncodeMem8bit(1, 1, 0, 0, {static_cast<uint16_t>(f + 1)}));
    pictures.Add("keyed", testkit::EncodeMem8bit(2, 1, 0, 0, {0, 5}));
    EXPECT_TRUE(pictures.Write(dir.File("effects.mrg")));
    archive = std::make_unique<Tqo_MrgFile>(dir.File("effects.mrg"));
    testkit::MrgWriter sounds;
    for (const std::string& name : kSoundNames)
      sounds.Add(name, testkit::EncodeWav(44100, 2, std::vector<int16_t>(88200, 100)));
    EXPECT_TRUE(sounds.Write(dir.File("sounds.mrg")));
    CreateGlobal(ProgramLifetime(), SoundForm, "SoundForm", std::vector<std::string>{dir.File("sounds.mrg")});
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    GameSet->OptionSwitches[kEffectsSwitch - 1] = 1;
    CreateGlobal(ProgramLifetime(), CachePictures, "CachePictures");
    CachePictures->SetBudget(int64_t{1} << 20);
    CreateGlobal(ProgramLifetime(), WorkPicture, "WorkPicture", 800, 600);
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  }
  ~EffectPlayer() override {
    Test_KongFuFSPLV = 0;
    SetProgramRandomHook(nullptr);
    EndAllLifetimes();
  }

  // A script of `frames` frames of the type; frame f shows picture
  // "f<f % 4>" (one pixel) under the layer name `name` (the first frame's
  // under `firstName` when given).
  std::unique_ptr<LBW_KFHandle> Script(uint8_t type, int frames, const std::string& name = "100",
                                       const std::string& firstName = "") {
    auto h = std::make_unique<LBW_KFHandle>();
    h->ScriptType = type;
    h->LastFrame = static_cast<uint8_t>(frames - 1);
    h->LoopStart = 0;
    for (int f = 0; f < kFramePictures; ++f) {
      const int32_t entry = archive->IndexOf("f" + std::to_string(f));
      h->Pictures.push_back(EffectPicture{PictureRequest{kPictureKeyBase + f, archive.get(), entry, 0}, 1});
    }
    h->Pages.resize(static_cast<size_t>(frames));
    for (int f = 0; f < frames; ++f) {
      EffectLayer layer;
      layer.Name = f == 0 && !firstName.empty() ? firstName : name;
      layer.Slot = static_cast<int16_t>(f % kFramePictures);
      layer.Right = 1;
      layer.Bottom = 1;
      h->Pages[static_cast<size_t>(f)].Layers = {layer};
      h->Pages[static_cast<size_t>(f)].LayerCount = 1;
    }
    return h;
  }

  // The blue added onto the work picture since the last call (then cleared):
  // each drawing of picture "f<n>" adds n + 1.
  int32_t Drawn() {
    int32_t sum = 0;
    for (int y = 0; y < WorkPicture->Height(); ++y)
      for (int x = 0; x < WorkPicture->Width(); ++x) sum += WorkPicture->Pixel(x, y) & 0x1F;
    WorkPicture->Fill(0);
    return sum;
  }
  // The sounds playing (in the order of kSoundNames); they are stopped, and
  // the clock moves past the repeat guard.
  Sounds Played() {
    Sounds playing;
    for (const std::string& name : kSoundNames) {
      const int before = SoundForm->PlayingEffects();
      SoundForm->StopSoundEffect(name);
      if (SoundForm->PlayingEffects() < before) playing.push_back(name);
    }
    clock->Advance(kSoundRepeatGuardMs + 1);
    return playing;
  }

  testing_support::ScopedFakeClock clock;
  testing_support::TempDir dir;
  std::unique_ptr<Tqo_MrgFile> archive;
};

// --- Drawing, the effects option and the screen ---------------------------------------

TEST_F(EffectPlayer, TheEffectsOptionOffDrawsOnlyFirstLayers160ButFramesStepAndSoundsPlay) {
  struct TCase {
    uint8_t option;
    std::string first;
    int32_t drawn;
  };
  const std::vector<TCase> cases = {{1, "100", 1}, {0, "100", 0}, {0, "160", 1}, {1, "160", 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.first + " option " + std::to_string(c.option));
    GameSet->OptionSwitches[kEffectsSwitch - 1] = c.option;
    auto h = Script(0, 3, "100", c.first);
    h->Sound1 = "S1";
    h->Sound1Frame = 0;
    EXPECT_FALSE(h->PlayAdditive(400, 300, 500, 300));
    EXPECT_EQ(Drawn(), c.drawn);
    EXPECT_EQ(h->CurrentFrame, 1);
    EXPECT_EQ(Played(), Sounds{"S1"});
  }
}

TEST_F(EffectPlayer, TheScreenReachesFromMinus200To800AcrossAndTo600Down) {
  struct TCase {
    int32_t x, y;
    bool on;
  };
  const std::vector<TCase> cases = {{-200, -200, true}, {800, 600, true},   {801, 0, false},
                                    {0, 601, false},    {-201, 0, false},   {0, -201, false}};
  for (const TCase& c : cases) EXPECT_EQ(LBW_KFManager::IsOnScreen(c.x, c.y), c.on) << c.x << ", " << c.y;
}

TEST_F(EffectPlayer, APointOffTheScreenIsNotDrawnAndSilencesTheFramesSounds) {
  struct TCase {
    int32_t x, y;
    int32_t drawn;
    Sounds sounds;
  };
  const std::vector<TCase> cases = {
      {799, 300, 1, {"S1"}}, {801, 300, 0, {}}, {400, 599, 1, {"S1"}}, {400, 601, 0, {}}, {-201, 300, 0, {}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    auto h = Script(0, 3);
    h->Sound1 = "S1";
    h->Sound1Frame = 0;
    h->PlayAdditive(c.x, c.y, 0, 0);
    EXPECT_EQ(Drawn(), c.drawn);
    EXPECT_EQ(Played(), c.sounds);
    EXPECT_EQ(h->CurrentFrame, 1) << "the frame steps all the same";
  }
}

TEST_F(EffectPlayer, TheLayerIsCentredOnThePointByItsWidthAndHeight) {
  auto h = Script(0, 3);
  h->Pictures[0].Width = 9;  // half: 4
  EffectLayer& layer = h->Pages[0].Layers[0];
  layer.Dx = 10;
  layer.Dy = -5;
  layer.Top = 0;
  layer.Bottom = 7;  // half: 3; the picture holds one row, so one pixel shows
  h->PlayAdditive(400, 300, 0, 0);
  EXPECT_EQ(WorkPicture->Pixel(400 + 10 - 4, 300 - 5 - 3), 1);
  EXPECT_EQ(Drawn(), 1);
}

TEST_F(EffectPlayer, TheKeyedDrawingCopiesWithoutTheKeyColourWhateverTheOption) {
  struct TCase {
    bool keyed;
    uint8_t option;
    uint16_t left, right;  // over a ground of blue 3
  };
  const std::vector<TCase> cases = {
      {false, 1, 3, 8}, {false, 0, 3, 3}, {true, 1, 3, 5}, {true, 0, 3, 5}};
  const int32_t entry = archive->IndexOf("keyed");
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.keyed) + " option " + std::to_string(c.option));
    GameSet->OptionSwitches[kEffectsSwitch - 1] = c.option;
    auto h = Script(0, 3);
    h->Pictures[0] = EffectPicture{PictureRequest{kPictureKeyBase + 10, archive.get(), entry, 0}, 0};
    h->Pages[0].Layers[0].Right = 2;
    WorkPicture->Fill(3);
    if (c.keyed) EXPECT_FALSE(h->PlayKeyed(100, 100, 0, 0));
    else h->PlayAdditive(100, 100, 0, 0);
    EXPECT_EQ(WorkPicture->Pixel(100, 100), c.left);
    EXPECT_EQ(WorkPicture->Pixel(101, 100), c.right);
    EXPECT_EQ(h->CurrentFrame, 1);
  }
}

TEST_F(EffectPlayer, LayersWithoutAPictureAreSkippedAndABoundSlotPastThePicturesEndsTheFrame) {
  auto h = Script(0, 3);
  auto& layers = h->Pages[0].Layers;
  EffectLayer second = layers[0];
  second.Slot = 1;  // picture "f1", blue 2
  EffectLayer noPicture = layers[0];
  noPicture.Slot = 2;
  h->Pictures[2].Request.Key = 0;  // a name no archive had
  EffectLayer past = layers[0];
  past.Slot = 40;
  EffectLayer bound = past;
  bound.BoundFlag = 1;
  layers = {noPicture, layers[0], past, second, bound, layers[0]};
  h->PlayAdditive(400, 300, 0, 0);
  // "f0" and "f1" show; the layer after the bound one does not.
  EXPECT_EQ(Drawn(), 1 + 2);
}

TEST_F(EffectPlayer, ARunningCooperativeLightStandsAtTheDrawingsSecondPoint) {
  TROV_CooperateLight* light = CooperateLight();
  auto h = Script(1, 4);
  light->Active = false;
  h->PlayAdditive(100, 200, 800, 200);  // the opening, at the source
  EXPECT_EQ(std::make_pair(light->X, light->Y), std::make_pair(0, 0)) << "an idle light is left alone";
  light->Active = true;
  h->Rewind();
  h->PlayAdditive(100, 200, 800, 200);
  EXPECT_EQ(std::make_pair(light->X, light->Y), std::make_pair(100, 200)) << "the opening's point";
  h->PlayAdditive(100, 200, 800, 200);
  EXPECT_EQ(std::make_pair(light->X, light->Y), std::make_pair(700, 0)) << "the target from the origin";
}

// --- Sounds ---------------------------------------------------------------------------

TEST_F(EffectPlayer, TheSoundRulesFollowTheFirstLayersName) {
  struct TCase {
    std::string name;  // "-" a frame without layers
    std::string sound1, sound2;
    int16_t frame1, frame2;
    int32_t random;  // what the program's random source answers
    std::vector<Sounds> perFrame;
  };
  const std::vector<TCase> cases = {
      // A sound starts a frame early once per frame 0 pass, and at its frame.
      {"100", "S1", "S2", 2, 4, 0, {{}, {"S1"}, {"S1"}, {}, {"S2"}}},
      {"100", "", "S2", -1, 3, 0, {{}, {}, {"S2"}, {"S2"}, {}}},
      // A script without sounds has the fallback sound, once.
      {"100", "", "", -1, -1, 0, {{"801201"}, {}, {}, {}, {}}},
      // Light pictures: sound 1 once per cycle.
      {"1090", "S1", "S2", 3, 3, 0, {{"S1"}, {}, {}, {}, {}}},
      // "990" and "991": sound 1 one time in eight.
      {"990", "S1", "S2", 3, 3, 0, {{"S1"}, {"S1"}, {"S1"}, {"S1"}, {"S1"}}},
      {"991", "S1", "S2", 3, 3, 5, {{}, {}, {}, {}, {}}},
      // No layers, or an empty first name: the sounds at their frames.
      {"-", "S1", "S2", 1, 3, 0, {{}, {"S1"}, {}, {"S2"}, {}}},
      {"", "S1", "S2", 1, 3, 0, {{}, {"S1"}, {}, {"S2"}, {}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE("\"" + c.name + "\" " + c.sound1 + "/" + c.sound2);
    SetProgramRandomHook([c](int32_t range) { return range == 8 ? c.random : 0; });
    auto h = Script(0, 12, c.name == "-" ? "100" : c.name);
    if (c.name == "-")
      for (EffectPage& page : h->Pages) page.Layers.clear();
    h->Sound1 = c.sound1;
    h->Sound2 = c.sound2;
    h->Sound1Frame = c.frame1;
    h->Sound2Frame = c.frame2;
    for (size_t f = 0; f < c.perFrame.size(); ++f) {
      ASSERT_EQ(h->CurrentFrame, static_cast<int32_t>(f));
      h->DrawFrameAdditive(400, 300, 400, 300);
      EXPECT_EQ(Played(), c.perFrame[f]) << "frame " << f;
    }
  }
}

TEST_F(EffectPlayer, TheKeyedDrawingPlaysEachSoundAtItsFrame) {
  auto h = Script(0, 12);
  h->Sound1 = "S1";
  h->Sound2 = "S2";
  h->Sound1Frame = 1;
  h->Sound2Frame = 2;
  const std::vector<Sounds> expected = {{}, {"S1"}, {"S2"}, {}};
  for (const Sounds& sounds : expected) {
    h->DrawFrameKeyed(400, 300);
    EXPECT_EQ(Played(), sounds);
  }
}

// --- Frames and their timer ------------------------------------------------------------

TEST_F(EffectPlayer, LastFrame3LoopStart0ShowsFrames012ThenCycles12) {
  auto h = Script(1, 4);  // a long way: the effect goes on
  std::vector<int32_t> shown;
  for (int call = 0; call < 7; ++call) {
    EXPECT_FALSE(h->PlayAdditive(0, 300, 700, 300));
    shown.push_back(Drawn() - 1);  // frame f shows picture "f<f>", blue f + 1
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{0, 1, 2, 1, 2, 1, 2}));
}

TEST_F(EffectPlayer, TheFrameWaitsByTheSpeedFactorAndThePhase) {
  struct TCase {
    const char* what;
    int32_t configured;  // Test_KongFuFSPLV
    uint8_t factor;      // the catalogue's
    uint8_t idle;
    int32_t totalFrames, frameDelay;
    int64_t delay;
  };
  const std::vector<TCase> cases = {
      {"opening: f x 30 div 10", -1, 10, 1, 0, 15, 30},
      {"opening of the catalogue's factor 4", -1, 4, 1, 0, 15, 12},
      {"opening, the configured speed in place of the factor", 7, 10, 1, 0, 15, 21},
      {"opening, the configured speed 0", 0, 10, 1, 0, 15, 0},
      {"opening of 25 frames or more", -1, 10, 1, 25, 15, 0},
      {"opening of 24 frames", -1, 10, 1, 24, 15, 30},
      {"travelling: |FrameDelay - 20| x f div 10", -1, 10, 0, 0, 50, 30},
      {"travelling below 20", -1, 4, 0, 0, 5, 6},
      {"travelling at 20", -1, 10, 0, 0, 20, 0},
      {"travelling, 25 frames", -1, 10, 0, 25, 125, 105},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    Test_KongFuFSPLV = c.configured;
    KFManager->EffectSpeedFactor = c.factor;
    auto h = Script(0, 60);
    h->Idle = c.idle;
    h->TotalFrames = c.totalFrames;
    h->FrameDelay = c.frameDelay;
    EXPECT_FALSE(h->AdvanceFrame());  // the timer starts here
    if (c.delay == 0) {
      EXPECT_EQ(h->CurrentFrame, 1);
      continue;
    }
    EXPECT_EQ(h->CurrentFrame, 0);
    clock->Advance(c.delay - 1);
    h->AdvanceFrame();
    EXPECT_EQ(h->CurrentFrame, 0);
    clock->Advance(1);
    h->AdvanceFrame();
    EXPECT_EQ(h->CurrentFrame, 1);
    h->AdvanceFrame();
    EXPECT_EQ(h->CurrentFrame, 1) << "the next wait starts with the step";
  }
}

TEST_F(EffectPlayer, TheCycleEndsAtTheLastFrameAndTheFrameStaysBelow80) {
  struct TCase {
    uint8_t lastFrame, loopStart;
    int32_t from;
    bool ended;
    int32_t after;
  };
  const std::vector<TCase> cases = {
      {3, 0, 1, false, 2}, {3, 0, 2, true, 1}, {3, 1, 2, true, 2}, {0, 0, 0, true, 1},
      {5, 200, 4, true, 79}, {100, 0, 79, false, 79}, {3, 5, 9, true, 6}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.lastFrame) + "/" + std::to_string(c.loopStart) + " from " + std::to_string(c.from));
    auto h = Script(0, 3);
    h->LastFrame = c.lastFrame;
    h->LoopStart = c.loopStart;
    h->CurrentFrame = c.from;
    h->CycleSoundDone = 1;
    EXPECT_EQ(h->AdvanceFrame(), c.ended);
    EXPECT_EQ(h->CurrentFrame, c.after);
    EXPECT_EQ(h->CycleSoundDone, c.ended ? 0 : 1);
  }
}

// --- Paths -------------------------------------------------------------------------------

using Points = std::vector<std::pair<int32_t, int32_t>>;

Points PathOf(const LBW_KFHandle& h) {
  Points points;
  for (size_t i = 0; i < h.PathX.size() && i < h.PathY.size(); ++i) points.emplace_back(h.PathX[i], h.PathY[i]);
  return points;
}

TEST_F(EffectPlayer, TheTravellingPhaseBuildsThePathOfTheScriptType) {
  struct TCase {
    const char* what;
    uint8_t type;
    int32_t tx, ty;  // from the source (100, 300)
    bool pathless;   // the battle's own fighter plays a move of skill 5524
    Points path;
  };
  const Points type1 = {{70, 0},  {140, 0}, {210, 0}, {280, 0}, {350, 0}, {420, 0},
                        {490, 0}, {560, 0}, {630, 0}, {700, 0}, {700, 0}, {700, 0}};
  const std::vector<TCase> cases = {
      {"type 1 across 700 px: 10 steps + 2", 1, 700, 0, false, type1},
      {"type 1, two steps: + 2", 1, 140, 0, false, {{70, 0}, {140, 0}, {140, 0}, {140, 0}}},
      {"type 1, no whole step: one step + 1", 1, 0, -30, false, {{0, -70}, {0, 0}}},
      {"type 2, 5 steps or more: + 4", 2, 350, 0, false,
       {{70, 0}, {140, 0}, {210, 0}, {280, 0}, {350, 0}, {350, 0}, {350, 0}, {350, 0}, {350, 0}}},
      {"type 2, 4 steps", 2, 280, 0, false, {{70, 0}, {140, 0}, {210, 0}, {280, 0}}},
      {"type 2, no whole step: the one point left at the source", 2, 30, 0, false, {{0, 0}}},
      {"type 4: four mirror images of each step", 4, 0, -100, false, {{0, -70}, {0, 70}, {0, 70}, {0, -70}}},
      {"type 9: spread points after each four", 9, 0, 420, false,
       {{0, 70}, {0, 140}, {0, 210}, {0, 280}, {0, -190}, {0, 190}, {0, 350}, {0, 420}}},
      {"type 9, the battle's skills 5523..5526: no step points", 9, 0, 420, true,
       {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, -190}, {0, 190}, {0, 0}, {0, 0}}},
      {"type 9, one point: no spread", 9, 30, 0, false, {{0, 0}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.pathless) {
      CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
      VH_Fight->sideA[0].moveCode = 552403;
    }
    auto h = Script(c.type, 40);
    h->Idle = 0;  // straight to the travelling phase
    h->PlayAdditive(100, 300, 100 + c.tx, 300 + c.ty);
    EXPECT_EQ(PathOf(*h), c.path);
    EXPECT_EQ(std::make_pair(h->TargetX, h->TargetY), std::make_pair(c.tx, c.ty));
    EXPECT_EQ(h->PathFlag, 0);
    if (c.pathless) FreeGlobal(&VH_Fight);
  }
}

TEST_F(EffectPlayer, ATypeOneEffectAcross700PxDrawsItsPointsFrom70PxOnOnePerCycle) {
  auto h = Script(1, 3);  // every travelling frame ends a cycle
  EXPECT_FALSE(h->PlayAdditive(50, 300, 750, 300));
  EXPECT_EQ(WorkPicture->Pixel(50, 300), 1) << "the opening at the source";
  Drawn();
  std::vector<int32_t> xs;
  bool finished = false;
  for (int call = 0; call < 20 && !finished; ++call) {
    finished = h->PlayAdditive(50, 300, 750, 300);
    for (int x = 0; x < 800; ++x)
      if (WorkPicture->Pixel(x, 300) != 0) xs.push_back(x);
    Drawn();
  }
  EXPECT_TRUE(finished);
  EXPECT_EQ(xs, (std::vector<int32_t>{120, 190, 260, 330, 400, 470, 540, 610, 680, 750, 750}));
  EXPECT_EQ(h->Idle, 1);
  EXPECT_EQ(h->PathFlag, 1);
}

TEST_F(EffectPlayer, FourWayStepsGiveTheFourMirrorImagesOfAPointMovingOut) {
  struct TStep {
    int32_t x, y;
    uint8_t phase;
    int32_t steps;
  };
  // Toward (300, 400): the first step mirrors the target's y (the point is
  // above it) and goes 70 px to (42, -56); the next three calls mirror the
  // point; the fifth takes it back and steps it on (430 px left: 6 x 4).
  const std::vector<TStep> expected = {
      {42, -56, 1, 28}, {42, 56, 2, 28}, {-42, 56, 3, 28}, {-42, -56, 0, 28}, {84, -112, 1, 24}};
  auto h = Script(3, 3);
  int32_t x = 0, y = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    h->StepPath(x, y, 300, 400);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(expected[i].x, expected[i].y));
    EXPECT_EQ(h->MirrorPhase, expected[i].phase);
    EXPECT_EQ(h->StepCount, expected[i].steps);
  }
  // Less than a step away, four steps are counted.
  h->MirrorPhase = 0;
  x = y = 0;
  h->StepPath(x, y, 30, 0);
  EXPECT_EQ(h->StepCount, 4);
  EXPECT_FLOAT_EQ(h->Distance, 30.0f);
}

TEST_F(EffectPlayer, OnlyThePathTypesStep) {
  struct TCase {
    uint8_t type;
    bool steps;
  };
  const std::vector<TCase> cases = {{0, false}, {1, true},  {2, true},  {3, true},   {4, true},  {5, true},
                                    {6, false}, {7, false}, {8, false}, {9, true},   {10, true}, {11, false},
                                    {12, false}, {98, false}, {99, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.type));
    auto h = Script(c.type, 3);
    h->Distance = 5;
    h->StepCount = 9;
    int32_t x = 0, y = 0;
    h->StepPath(x, y, 700, 0);
    EXPECT_EQ(x != 0, c.steps);
    EXPECT_EQ(h->StepCount != 9, c.steps);
    EXPECT_EQ(h->Distance != 5, c.steps);
  }
}

TEST_F(EffectPlayer, SpreadPointsStandAboveAndBelowTheStartAfterEachFourPoints) {
  struct TCase {
    const char* what;
    int32_t points, distance;
    Points path;
  };
  // Step point i is (i + 1, 0); the start is (5, 7).
  const std::vector<TCase> cases = {
      {"nine points: two pairs, w = (50 + 150) div 4", 9, 50,
       {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, -43}, {5, 57}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {5, -93}, {5, 107}, {9, 0}}},
      {"four points: one pair, w = 150 div 2", 4, 0, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, -68}, {5, 82}}},
      {"three points: none", 3, 500, {{1, 0}, {2, 0}, {3, 0}}},
      {"one point: none (no spacing)", 1, 500, {{1, 0}}},
      {"no point", 0, 500, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto h = Script(9, 3);
    h->StartX = 5;
    h->StartY = 7;
    h->DistanceInt = c.distance;
    h->PathX.clear();
    h->PathY.clear();
    for (int32_t i = 0; i < c.points; ++i) {
      h->PathX.push_back(i + 1);
      h->PathY.push_back(0);
    }
    h->AddSpreadPoints();
    EXPECT_EQ(PathOf(*h), c.path);
    EXPECT_EQ(h->UpperY.size(), static_cast<size_t>(c.points / 4));
  }
}

TEST_F(EffectPlayer, ShortPathsDrawNoPointPastThePath) {
  struct TCase {
    uint8_t type;
    bool keyed;
    int32_t distance;
    int32_t drawings;  // per travelling frame, none ending a cycle
  };
  const std::vector<TCase> cases = {
      {9, false, 30, 1},  {9, true, 30, 1},   {9, false, 140, 2}, {9, true, 140, 3},
      {3, false, 30, 4},  {3, true, 30, 4},   {5, false, 30, 6},  {5, true, 30, 6},
      {10, false, 30, 6}, {10, true, 30, 6},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + (c.keyed ? " keyed" : " additive") + " over " + std::to_string(c.distance));
    auto h = Script(c.type, 70);
    h->Idle = 0;
    for (int call = 1; call <= 2; ++call) {
      const int32_t before = h->CurrentFrame;
      EXPECT_FALSE(c.keyed ? h->PlayKeyed(400, 300, 400 + c.distance, 300)
                           : h->PlayAdditive(400, 300, 400 + c.distance, 300));
      EXPECT_EQ(h->CurrentFrame - before, c.drawings) << "call " << call;
    }
  }
}

TEST_F(EffectPlayer, EachTypeFinishesByItsOwnTest) {
  struct TCase {
    uint8_t type;
    int32_t tx;
    int32_t calls;  // to finish, the opening's one included; 0 never
  };
  // Two frames: every travelling drawing ends a cycle.
  const std::vector<TCase> cases = {
      {0, 700, 2}, {8, 700, 2},  {6, 700, 2},  {11, 700, 2}, {1, 700, 12}, {1, 30, 2},  {2, 700, 2},
      {4, 700, 2}, {3, 300, 2},  {9, 30, 2},   {5, 30, 2},   {7, 700, 0},  {12, 700, 0}, {98, 700, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " over " + std::to_string(c.tx));
    auto h = Script(c.type, 3);
    int32_t calls = 0;
    bool finished = false;
    while (!finished && calls < 30) {
      finished = h->PlayAdditive(50, 300, 50 + c.tx, 300);
      ++calls;
    }
    EXPECT_EQ(finished ? calls : 0, c.calls);
    if (finished) {
      EXPECT_EQ(h->Idle, 1);
      EXPECT_EQ(h->PathFlag, 1);
      EXPECT_EQ(h->MirrorPhase, 0);
    }
  }
}

TEST_F(EffectPlayer, TheOpeningPlaysAtTheSourceOrForLightsAtTheTargetAndMayEndThePlay) {
  struct TCase {
    uint8_t type;
    bool keyed;
    int32_t x;
    bool finished;
  };
  // One frame: the opening's drawing ends the cycle at once.
  const std::vector<TCase> cases = {
      {0, false, 100, true}, {99, false, 600, true}, {98, false, 600, true}, {99, true, 100, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + (c.keyed ? " keyed" : ""));
    auto h = Script(c.type, 1);
    EXPECT_EQ(c.keyed ? h->PlayKeyed(100, 300, 600, 300) : h->PlayAdditive(100, 300, 600, 300), c.finished);
    EXPECT_EQ(WorkPicture->Pixel(c.x, 300), 1);
    EXPECT_EQ(Drawn(), 1);
  }
}

TEST_F(EffectPlayer, AFirstLayer160SkipsTheOpening) {
  auto h = Script(1, 5, "100", "160");
  EXPECT_FALSE(h->PlayAdditive(100, 300, 800, 300));
  EXPECT_EQ(h->Idle, 0);
  EXPECT_EQ(WorkPicture->Pixel(170, 300), 1) << "drawn at the path's first point";
}

TEST_F(EffectPlayer, DamagedValuesNeverReadOutside) {
  auto h = Script(9, 3);
  h->Pages.resize(1);  // frames 1 and 2 were not loaded
  h->Pages[0].Layers[0].Slot = -3;
  h->Idle = 0;
  h->CurrentFrame = 2;
  h->MirrorPhase = 200;
  for (int call = 0; call < 10; ++call) {
    h->PlayAdditive(-2000000000, 0, 100000000, 0);  // 30 million steps away
    h->PlayKeyed(INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX);
  }
  EXPECT_LE(h->PathX.size(), 4096u + 2048u);
  EXPECT_EQ(Drawn(), 0);
  auto four = Script(5, 3);
  four->Idle = 0;
  four->PlayKeyed(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
  EXPECT_LE(four->PathX.size(), 4096u + 2048u);
}

// --- The catalogue's players -----------------------------------------------------------

class EffectPlayerCatalogue : public EffectPlayer {
 protected:
  EffectPlayerCatalogue() {
    testkit::MrgWriter scripts;
    testkit::EffectScriptData script = testkit::OnePictureScript(1, 3, "100", 1, 1);
    scripts.Add("120301", testkit::EncodeEffectScript(script));
    EXPECT_TRUE(scripts.Write(dir.File("dat/KKF.dat")));
    testkit::MrgWriter pictures;
    pictures.Add("100", testkit::EncodeMem8bit(1, 1, 0, 0, {1}));
    EXPECT_TRUE(pictures.Write(dir.File("pic/KongFu.mrg")));
    KFManager->OpenEffectArchives();
    int32_t kind = 0;
    handle = KFManager->LoadMoveEffect(120301, kind, 0, 0);
    h = KFManager->Handle(handle);
  }
  int32_t handle = -1;
  LBW_KFHandle* h = nullptr;
};

TEST_F(EffectPlayerCatalogue, AFinishedEffectIsRewoundAndPlaysAgainFromFrame0) {
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(h->Pages.size(), 3u);
  // Across 140 px: the opening, then path points 0, 1 and 2, one a cycle.
  std::vector<int32_t> xs;
  for (int round = 0; round < 2; ++round) {
    for (int call = 1; call <= 4; ++call) {
      EXPECT_EQ(KFManager->PlayEffectFrame(100, 300, handle, 240, 300), call == 4) << "call " << call;
      for (int x = 0; x < 800; ++x)
        if (WorkPicture->Pixel(x, 300) != 0) xs.push_back(x);
      Drawn();
    }
    EXPECT_EQ(h->CurrentFrame, 0);
    EXPECT_EQ(h->PathIndex, 0);
    EXPECT_EQ(h->PathFlag, 1);
    EXPECT_EQ(h->Idle, 1);
  }
  EXPECT_EQ(xs, (std::vector<int32_t>{100, 170, 240, 240, 100, 170, 240, 240}));
}

TEST_F(EffectPlayerCatalogue, TheKeyedPlayerFinishesAndRewindsAlike) {
  ASSERT_NE(h, nullptr);
  int32_t calls = 0;
  bool finished = false;
  while (!finished && calls < 20) {
    finished = KFManager->PlayEffectFrameKeyed(100, 300, 1, handle, 240, 300);
    ++calls;
  }
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(h->CurrentFrame, 0);
  EXPECT_EQ(h->PathFlag, 1);
}

TEST_F(EffectPlayerCatalogue, RewindingInTheMiddleStartsTheNextPlayWithTheOpening) {
  ASSERT_NE(h, nullptr);
  KFManager->PlayEffectFrame(100, 300, handle, 240, 300);
  KFManager->PlayEffectFrame(100, 300, handle, 240, 300);
  EXPECT_EQ(h->Idle, 0);
  KFManager->RewindEffect(handle);
  EXPECT_EQ(h->CurrentFrame, 0);
  EXPECT_EQ(h->Idle, 1);
  EXPECT_EQ(h->PathFlag, 1);
  EXPECT_EQ(h->MirrorPhase, 0);
  Drawn();
  EXPECT_FALSE(KFManager->PlayEffectFrame(100, 300, handle, 240, 300));
  EXPECT_EQ(WorkPicture->Pixel(100, 300), 1) << "the opening at the source again";
}

TEST_F(EffectPlayerCatalogue, AHandleTheCacheDoesNotHoldEndsAtOnce) {
  for (int32_t bad : {-1, handle + 1, 5000}) {
    EXPECT_TRUE(KFManager->PlayEffectFrame(0, 0, bad, 10, 10)) << bad;
    EXPECT_TRUE(KFManager->PlayEffectFrameKeyed(0, 0, 1, bad, 10, 10)) << bad;
    KFManager->RewindEffect(bad);
  }
  EXPECT_EQ(Drawn(), 0);
}

}  // namespace effect_player_test
