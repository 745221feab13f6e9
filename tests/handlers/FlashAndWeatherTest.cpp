// Flashing pictures over characters (the definitions file, the frame
// strips, the player's frames, countdown, expiry request and remaining
// time) and the weather (map weather by map, hour and switch, the server's
// orders, the particles and the confetti bursts).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StageWorlds.h"
#include "core/GameTickMs.h"
#include "battle/screen/TTalk.h"
#include "core/ProgramRandom.h"
#include "core/ProtocolError.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "handlers/MessageRoutines.h"
#include "media/Tqo_Mem8bit.h"
#include "scene/MapDecorations.h"
#include "scene/TFlashPicManager.h"
#include "scene/TN_WeatherManager.h"
#include "scene/TSingleFlashPicDraw.h"
#include "session/TNoteLog.h"
#include "support/MapDrawWorld.h"
#include "testkit/FlashPicWriter.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "windows/chat/Tqo_NoteForm.h"

using namespace character_test;

namespace {

std::string Solid(int w, int h, int originX = 0, int originY = 0) {
  return testkit::EncodeMem8bit(w, h, originX, originY, std::vector<uint16_t>(static_cast<size_t>(w) * h, 0x0841));
}

testkit::FlashPicDefinition Def(int32_t id, const std::string& picture, int32_t w, int32_t h, uint16_t first = 0) {
  testkit::FlashPicDefinition d;
  d.Id = id;
  d.Archive = "pic\\flash.mrg";
  d.PictureName = picture;
  d.FrameWidth = w;
  d.FrameHeight = h;
  d.FirstFrame = first;
  d.Interval = 100;
  d.Name = "light" + std::to_string(id);
  return d;
}

class FlashTest : public handler_test::MapDrawStageWorld {
 protected:
  FlashTest() {
    testkit::MrgWriter archive;
    archive.Add("wide", Solid(480, 60, 60, 60));
    archive.Add("tall", Solid(60, 480, 60, 60));
    archive.Add("header", Solid(240, 40, 40, 40));
    archive.Add("flat", Solid(240, 40, 40, 0));
    EXPECT_TRUE(archive.Write(dir.File("pic/flash.mrg")));
  }
  ~FlashTest() override { FreeGlobal(&FlashPicManager); }
  void Definitions(const std::vector<testkit::FlashPicDefinition>& list, int32_t count = -1) {
    dir.Write("dat/SingleFlashPic.dat", testkit::EncodeFlashPicDefinitions(list, count));
    FreeGlobal(&FlashPicManager);
    CreateGlobal(StageLifetime(), FlashPicManager, "FlashPicManager");
    FlashPicManager->Load();
  }
  // Seven definitions; 5 plays the wide strip from frame 2, 7 the tall one.
  void Standard() {
    std::vector<testkit::FlashPicDefinition> list;
    for (int32_t id = 1; id <= 7; ++id) list.push_back(Def(id, id == 7 ? "tall" : "wide", 60, 60, id == 5 ? 2 : 0));
    Definitions(list);
  }
  // One draw after `ms`.
  void Step(TSingleFlashPicDraw& p, int64_t ms) {
    Advance(ms);
    p.Draw(100, 100, 0, 0);
  }
  std::vector<std::string> Expiries() {
    std::vector<std::string> out;
    for (const std::string& s : TakeQueued())
      if (s.rfind("9F", 0) == 0) out.push_back(s);
    return out;
  }
};

}  // namespace

TEST_F(FlashTest, StripsAreLaidOutSideBySideOrOneUnderAnother) {
  Standard();
  const TSingleFlashPicMem* wide = FlashPicManager->GetFrames(5);
  const TSingleFlashPicMem* tall = FlashPicManager->GetFrames(7);
  ASSERT_NE(wide, nullptr);
  ASSERT_NE(tall, nullptr);
  EXPECT_EQ(wide->FrameCount, 8);
  EXPECT_EQ(wide->Layout, 1);
  EXPECT_EQ(tall->FrameCount, 8);
  EXPECT_EQ(tall->Layout, 2);
  EXPECT_EQ(FlashPicManager->GetFrames(5), wide) << "loaded once";
  EXPECT_EQ(FlashPicManager->FindDefinition(6)->Name, "light6");
  EXPECT_EQ(FlashPicManager->FindDefinition(8), nullptr);
}

TEST_F(FlashTest, BadDefinitionsAndPicturesGiveNoFrames) {
  auto bad = Def(2, "wide", 0, 60);           // frame width 0
  auto negative = Def(3, "wide", 60, -4);     // frame height below 0
  auto outside = Def(9, "wide", 60, 60);      // slot 8 of 4
  auto header = Def(1, "header", 0, 0);       // the picture's header values
  header.SizeSource = 0;
  auto flat = Def(4, "flat", 0, 0);           // a header height of 0
  flat.SizeSource = 0;
  Definitions({header, bad, negative, flat, outside});
  EXPECT_EQ(FlashPicManager->GetFrames(2), nullptr);
  EXPECT_EQ(FlashPicManager->GetFrames(3), nullptr);
  EXPECT_EQ(FlashPicManager->GetFrames(4), nullptr);
  EXPECT_EQ(FlashPicManager->GetFrames(9), nullptr);
  const TSingleFlashPicMem* h = FlashPicManager->GetFrames(1);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->FrameCount, 6);
  TSingleFlashPicDraw p;
  EXPECT_FALSE(p.Start(9, 0));
  EXPECT_TRUE(p.IsEmpty());
}

TEST_F(FlashTest, AShortFileKeepsItsWholeRecordsAndStringsStayInTheirFields) {
  std::string file = testkit::EncodeFlashPicDefinitions({Def(1, "wide", 60, 60), Def(2, "wide", 60, 60)}, 5);
  file += std::string(100, '\x01');  // part of a third record
  file[4 + 5] = static_cast<char>(250);  // archive length beyond its field
  dir.Write("dat/SingleFlashPic.dat", file);
  CreateGlobal(StageLifetime(), FlashPicManager, "FlashPicManager");
  FlashPicManager->Load();
  EXPECT_EQ(FlashPicManager->Count(), 2);
  EXPECT_EQ(FlashPicManager->FindDefinition(1)->Archive.size(), 50u);
  EXPECT_EQ(FlashPicManager->FindDefinition(2)->Name, "light2");
}

TEST_F(FlashTest, APermanentFlashPlaysForEverAndSendsNothing) {
  Standard();
  TSingleFlashPicDraw p;
  ASSERT_TRUE(p.Start(5, 0));
  for (int i = 0; i < 100; ++i) Step(p, 101);
  EXPECT_TRUE(p.IsActive());
  EXPECT_TRUE(Expiries().empty());
  EXPECT_EQ(p.RemainingText(), "(永久)");
}

TEST_F(FlashTest, AnotherPictureIsRefusedUntilStopped) {
  Standard();
  TSingleFlashPicDraw p;
  ASSERT_TRUE(p.Start(7, 0));
  EXPECT_FALSE(p.Start(5, 10));
  EXPECT_EQ(p.PictureId(), 7);
  p.Stop();
  EXPECT_EQ(p.PictureId(), 0);
  EXPECT_EQ(p.RemainingText(), "失效");
  EXPECT_TRUE(p.Start(5, 10));
  EXPECT_EQ(p.PictureId(), 5);
}

TEST_F(FlashTest, FramesRunFromTheFirstFrameToTheLastAndBack) {
  Standard();
  TSingleFlashPicDraw p;
  ASSERT_TRUE(p.Start(5, 0));
  std::vector<int32_t> frames{p.CurrentFrame()};
  for (int i = 0; i < 7; ++i) {
    Step(p, 101);
    frames.push_back(p.CurrentFrame());
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 2, 3}));
  Step(p, 50);  // not yet an interval
  EXPECT_EQ(p.CurrentFrame(), 3);
}

TEST_F(FlashTest, ATimedFlashStopsAfterAboutTwoSecondsOfDrawingAndTellsTheServer) {
  Standard();
  TSingleFlashPicDraw p;
  ASSERT_TRUE(p.Start(5, 3));
  int64_t drawn = 0;
  while (p.IsActive() && drawn < 10000) {
    Step(p, 101);
    drawn += 101;
  }
  EXPECT_FALSE(p.IsActive());
  EXPECT_GE(drawn, 1800);
  EXPECT_LE(drawn, 2200);
  EXPECT_EQ(Expiries(), std::vector<std::string>{"9F 3A 03 05 00"});
  EXPECT_EQ(p.PictureId(), 5) << "still attached until Stop";
  EXPECT_EQ(p.Definition(), nullptr);
}

TEST_F(FlashTest, RemainingTimeTexts) {
  Standard();
  struct Case {
    uint32_t seconds;
    const char* text;
  } cases[] = {{3600, "(1时)"}, {90001, "(1天1时)"}, {330, "(5分30秒)"}, {86400, "(1天)"}, {59, "(59秒)"}};
  for (const Case& c : cases) {
    TSingleFlashPicDraw p;
    ASSERT_TRUE(p.Start(5, c.seconds));
    EXPECT_EQ(p.RemainingText(), c.text) << c.seconds;
  }
}

TEST_F(FlashTest, TheActivityMessageStartsAndStopsFlashesOnACharacter) {
  Standard();
  auto le = [](uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  const std::string own = le(kOwnId, 4);
  HandleActivityMessage("\x82\x02" + own + le(5, 2) + le(60000, 4));
  EXPECT_EQ(Own().FlashPictures[0]->PictureId(), 5);
  EXPECT_EQ(Own().FlashPictures[0]->RemainingSeconds(), 60u);
  ASSERT_FALSE(NoteLog->SystemMessages.empty());
  EXPECT_EQ(NoteLog->SystemMessages.back().Text, "恭喜你！获得光影[light5]");
  HandleActivityMessage("\x82\x03" + own + le(5, 2));
  EXPECT_EQ(Own().FlashPictures[0]->PictureId(), 0);
  EXPECT_EQ(NoteLog->SystemMessages.back().Text, "你已删除光影[light5]");
  // Three pairs at once; a truncated message changes nothing.
  HandleActivityMessage("\x82\x01" + own + le(1, 2) + le(0, 4) + le(0, 2) + le(0, 4) + le(3, 2) + le(1000, 4));
  EXPECT_EQ(Own().FlashPictures[0]->PictureId(), 1);
  EXPECT_EQ(Own().FlashPictures[1]->PictureId(), 3);
  EXPECT_THROW(HandleActivityMessage("\x82\x01" + own + le(4, 2) + le(0, 4)), TProtocolError);
  EXPECT_EQ(Own().FlashPictures[2]->PictureId(), 0);
}

// A negative duration would be a time of nearly 50 days: the whole message
// is refused, the pairs before it included; kind 0 reads no id and three
// zero pictures start nothing.
TEST_F(FlashTest, TheActivityMessageRefusesANegativeDuration) {
  Standard();
  auto le = [](uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  const std::string own = le(kOwnId, 4);
  const std::string refused[] = {
      "\x82\x01" + own + le(1, 2) + le(1000, 4) + le(3, 2) + le(0xFFFFFFFFu, 4) + le(0, 2) + le(0, 4),
      "\x82\x02" + own + le(5, 2) + le(0x80000000u, 4),
      "\x82\x04" + own + le(5, 2) + le(0xFFFFFC18u, 4),
  };
  for (const std::string& m : refused) EXPECT_THROW(HandleActivityMessage(m), TProtocolError);
  HandleActivityMessage(std::string("\x82\x00", 2));
  HandleActivityMessage("\x82\x01" + own + le(0, 2) + le(100, 4) + le(0, 2) + le(100, 4) + le(0, 2) + le(100, 4));
  for (const auto& slot : Own().FlashPictures) EXPECT_TRUE(!slot || slot->PictureId() == 0);
  // The same pairs with their durations whole start.
  HandleActivityMessage("\x82\x04" + own + le(5, 2) + le(1000, 4));
  EXPECT_EQ(Own().FlashPictures[0]->PictureId(), 5);
}

// The frame goes through the map's draw sink, added onto the map picture:
// at the character's screen point moved by the anchor, then by the
// placement of the scene mode (tile maps: mode 0, battles: mode 2).
TEST_F(FlashTest, TheFrameIsAddedAtTheAnchoredAndPlacedPoint) {
  struct Case {
    const char* name;
    uint8_t anchorMode, tilePlacement, battlePlacement, sceneMode;
    int32_t x, y;  // the frame's top-left for a character at (500, 400), view (300, 200)
  } cases[] = {
      {"offset from the point", 1, 0, 0, 1, 200 + 7, 200 - 9},
      {"centred on the point", 2, 0, 0, 1, 200 - 30 + 7, 200 - 30 - 9},
      {"tile map adds its offsets", 1, 1, 0, 0, 200 + 7 + 11, 200 - 9 + 13},
      {"tile map places by the view", 1, 2, 0, 0, 300 - 30 + 11, 200 - 30 + 13},
      {"the tile placement only on tile maps", 1, 1, 0, 1, 200 + 7, 200 - 9},
      {"battle adds its offsets", 1, 0, 1, 2, 200 + 7 - 5, 200 - 9 - 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = Def(1, "wide", 60, 60, 2);
    d.AnchorMode = c.anchorMode;
    d.AnchorX = 7;
    d.AnchorY = -9;
    d.TilePlacement = c.tilePlacement;
    d.TileX = 11;
    d.TileY = 13;
    d.BattlePlacement = c.battlePlacement;
    d.BattleX = -5;
    d.BattleY = -3;
    Definitions({d});
    SceneCtrl->SceneMode = c.sceneMode;
    TSingleFlashPicDraw p;
    ASSERT_TRUE(p.Start(1, 0));
    sink.calls.clear();
    p.Draw(500, 400, 200, 300);
    ASSERT_EQ(sink.calls.size(), 1u);
    const TDrawCall& call = sink.calls[0];
    EXPECT_EQ(call.Routine, "additive");
    EXPECT_EQ(call.X, c.x);
    EXPECT_EQ(call.Y, c.y);
    EXPECT_EQ(call.Source.Left, 120) << "frame 2 of the strip";
    EXPECT_EQ(call.Source.Right, 180);
    EXPECT_EQ(call.Source.Bottom, 60);
    EXPECT_EQ(call.Sheet, FlashPicManager->GetFrames(1)->Picture.get());
  }
}

// --- Weather -----------------------------------------------------------------------------------

namespace {

class WeatherTest : public handler_test::MapDrawStageWorld {
 protected:
  WeatherTest() { SetProgramRandomHook([](int32_t range) { return range / 2; }); }
  ~WeatherTest() override {
    SetProgramRandomHook(nullptr);
    FreeGlobal(&WeatherManager);
    FreeGlobal(&ConfettiManager);
    ServerWeather = {};
  }
  void OnMap(uint16_t map, uint8_t shichen) {
    SceneCtrl->MapNumber = map;
    SceneCtrl->Shichen = shichen;
  }
};

}  // namespace

TEST_F(WeatherTest, MapWeatherFollowsTheMapTheHourAndTheSwitch) {
  SceneCtrl->WeatherOn = 1;
  OnMap(1400, 0);
  UpdateWeatherForMap(1400);
  ASSERT_NE(WeatherManager, nullptr);
  EXPECT_EQ(WeatherManager->Kind, 1);
  EXPECT_EQ(WeatherManager->Elements.size(), 700u);
  WeatherManager->MapFlag = MapHasWeather(1400);
  WeatherManager->DrawFrame();
  EXPECT_EQ(WeatherManager->Kind, 1);

  SceneCtrl->Shichen = 2;
  WeatherManager->DrawFrame();
  EXPECT_EQ(WeatherManager->Kind, 0);
  EXPECT_TRUE(WeatherManager->Elements.empty());

  SceneCtrl->Shichen = 11;  // allowed again: the next frame starts it
  WeatherManager->DrawFrame();
  EXPECT_EQ(WeatherManager->Kind, 1);
  EXPECT_EQ(WeatherManager->Elements.size(), 700u);
}

TEST_F(WeatherTest, MapTables) {
  struct Case {
    uint16_t map;
    uint8_t intensity;
  } cases[] = {{1400, 3}, {1300, 2}, {1306, 1}, {1000, 2}, {66, 1}, {999, 0}, {22006, 2}, {22007, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(MapWeatherIntensity(c.map), c.intensity) << c.map;
    EXPECT_EQ(MapHasWeather(c.map), c.intensity != 0) << c.map;
  }
  EXPECT_EQ(TN_WeatherManager::ParticleCount(1, 2), 400);
  EXPECT_EQ(TN_WeatherManager::ParticleCount(4, 1), 8);
  EXPECT_EQ(TN_WeatherManager::ParticleCount(10, 7), 200);
  EXPECT_EQ(TN_WeatherManager::FrameName(9, 1, 4), TN_WeatherManager::FrameName(9, 1, 1));
  EXPECT_EQ(TN_WeatherManager::FrameName(3, 2, 1), "rain11");
  EXPECT_EQ(TN_WeatherManager::FrameName(5, 3, 2), "flower32");
  EXPECT_EQ(TN_WeatherManager::FrameName(10, 7, 5), "Piece0705");
}

TEST_F(WeatherTest, ServerWeatherShowsOnlyWhereTheMapAllowsIt) {
  OnMap(1000, 3);
  EXPECT_FALSE(MapAllowsServerWeather(2));
  EXPECT_TRUE(MapAllowsServerWeather(3));
  OnMap(1401, 3);
  EXPECT_TRUE(MapAllowsServerWeather(2));
  EXPECT_TRUE(MapAllowsServerWeather(3));

  OnMap(1000, 3);
  HandleWeatherOrder(1, 1);  // snow of kind 2 at intensity 3: waits on map 1000
  ASSERT_NE(WeatherManager, nullptr);
  EXPECT_EQ(WeatherManager->Kind, 0);
  EXPECT_EQ(ServerWeather.Kind, 2);
  EXPECT_EQ(ServerWeather.Intensity, 3);
  HandleWeatherOrder(2, 3);  // rain at intensity 1 shows at once
  EXPECT_EQ(WeatherManager->Kind, 3);
  EXPECT_EQ(WeatherManager->Elements.size(), 200u);
  HandleWeatherOrder(9, 2);  // only the intensity changes
  EXPECT_EQ(ServerWeather.Intensity, 2);
  EXPECT_EQ(WeatherManager->Kind, 3);
}

TEST_F(WeatherTest, TheWeatherOrderArrivesOnOpcode188) {
  OnMap(1401, 3);
  OnLandAndHouse(std::string{'\x40', '\x01', '\x02'});
  ASSERT_NE(WeatherManager, nullptr);
  EXPECT_EQ(WeatherManager->Kind, 2);
  EXPECT_EQ(WeatherManager->Elements.size(), 400u);
  EXPECT_THROW(OnLandAndHouse(std::string{'\x40', '\x02'}), TProtocolError);
  EXPECT_EQ(WeatherManager->Kind, 2);
}

TEST_F(WeatherTest, AnIntensityOutsideItsRangeKeepsTheOldParticles) {
  CreateGlobal(StageLifetime(), WeatherManager, "WeatherManager");
  WeatherManager->Start(4, 1);
  ASSERT_EQ(WeatherManager->Elements.size(), 8u);
  for (const TN_WeatherElement& e : WeatherManager->Elements) EXPECT_LE(e.Variant, 1);
  WeatherManager->Start(3, 9);
  EXPECT_EQ(WeatherManager->Elements.size(), 8u);
  EXPECT_EQ(WeatherManager->ArchiveName, "pic\\ItemNpc3.mrg");
}

TEST_F(WeatherTest, BurstsBringTheirBlockToLife) {
  CreateGlobal(StageLifetime(), ConfettiManager, "ConfettiManager");
  ConfettiManager->Start(10, 1);
  ASSERT_EQ(ConfettiManager->Elements.size(), 200u);
  ConfettiManager->Burst(2, 325, 287);
  for (size_t i = 0; i < 200; ++i) EXPECT_EQ(ConfettiManager->Elements[i].Live, i >= 100 ? 1 : 0) << i;
  ConfettiManager->Burst(3, 0, 0);  // no such block
  ConfettiManager->Burst(0, 0, 0);
  EXPECT_EQ(ConfettiManager->Elements[0].Live, 0);
  // A piece ends once its life animation has run.
  Advance(5000);
  ConfettiManager->MoveAll();
  EXPECT_EQ(ConfettiManager->Elements[150].Live, 0);
}

TEST_F(WeatherTest, ParticlesLandBelowTheirHeightAndStartAgainAboveTheView) {
  SetProgramRandomHook([](int32_t) { return 0; });
  CreateGlobal(StageLifetime(), WeatherManager, "WeatherManager");
  WeatherManager->Start(4, 1);
  TN_WeatherElement& e = WeatherManager->Elements[0];
  e.BaseY = MapCtrl->ViewTop + 400;  // below the 350 of intensity 1
  e.DrawY = e.BaseY;
  Advance(10);
  e.Move(GameClockMs());
  EXPECT_EQ(e.Landing, 1);
  Advance(static_cast<int64_t>(e.LandDuration) + 1);
  e.Move(GameClockMs());
  EXPECT_EQ(e.Landing, 0);
  EXPECT_EQ(e.BaseY, MapCtrl->ViewTop);
}

TEST_F(WeatherTest, RainBattlesOfWarKindThreeOnTheirMapsFallFaster) {
  struct Case {
    bool inBattle;
    uint8_t warKind;
    int32_t map;
    std::vector<uint32_t> durations;  // after each step, from 7,000
  } cases[] = {
      {true, 3, 5633, {4000, 1000, 1000}},
      {true, 3, 5640, {4000, 1000, 1000}},
      {true, 3, 5632, {7000, 7000}},
      {true, 3, 5641, {7000, 7000}},
      {true, 2, 5635, {7000, 7000}},
      {false, 3, 5635, {7000, 7000}},
  };
  CreateGlobal(StageLifetime(), WeatherManager, "WeatherManager");
  WeatherManager->Start(2, 1);
  TN_WeatherElement& e = WeatherManager->Elements[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.inBattle << " kind " << int(c.warKind) << " map " << c.map);
    VH->warKind = c.warKind;
    VH->battleMapId = c.map;
    if (c.inBattle) VH->EnterBattle();
    e.FallDuration = 7000;
    e.Landing = 0;
    for (const uint32_t expected : c.durations) {
      Advance(10);
      e.Move(GameClockMs());
      EXPECT_EQ(e.FallDuration, expected);
    }
    VH->LeaveBattle();
  }
  VH->warKind = 0;
  VH->battleMapId = 0;
}

TEST_F(WeatherTest, ABattleFrameDrawsTheFogAndTheSceneKeptWeather) {
  // The battle frame is the battle screen's, which the game stage installs.
  InstallBattleScreenHooks();
  SceneCtrl->SceneMode = Tqo_SceneCtrl::kBattleMode;
  CreateGlobal(StageLifetime(), mek_MovingPic, "mek_MovingPic");
  // The fog drifts only while the battle start's fog flag is on.
  ASSERT_NE(VH, nullptr);
  VH->movingPictureActive = 0;
  const uint32_t before = mek_MovingPic->LastStep;
  Advance(150);
  SceneCtrl->Draw();
  EXPECT_EQ(mek_MovingPic->LastStep, before) << "no fog without its flag";
  VH->movingPictureActive = 1;
  CreateGlobal(StageLifetime(), WeatherManager, "WeatherManager");
  WeatherManager->Start(2, 1);
  TN_WeatherElement& e = WeatherManager->Elements[0];
  for (const uint8_t kept : {0, 1}) {
    SCOPED_TRACE(int(kept));
    SceneCtrl->SceneWeather = kept;
    const int32_t y = e.DrawY;
    Advance(150);
    SceneCtrl->Draw();
    EXPECT_EQ(mek_MovingPic->LastStep, GameClockMs()) << "the fog drifts";
    EXPECT_EQ(e.DrawY != y, kept == 1) << "the particles fall only with a kept weather";
  }
  SceneCtrl->SceneWeather = 0;
  VH->movingPictureActive = 0;
  FreeGlobal(&mek_MovingPic);
}

TEST(WeatherRounding, MatchesTheLibraryRoundingOnHalvesAndTheirNeighbours) {
  // Halves round away from zero; the doubles just inside a half do not.
  std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 999.5, 1000.0, 0.49999999999999994,
                                -0.49999999999999994, 10.0, -10.0, 2147483646.5, -2147483647.5};
  for (double half = 0.5; half < 2000; half += 1.0) {
    values.push_back(std::nextafter(half, 0.0));
    values.push_back(std::nextafter(half, 1e9));
    values.push_back(-std::nextafter(half, 0.0));
  }
  // The motion's products: fractions of a phase times the fall, the sway
  // table's steps, the frame steps, and sway factors times amplitudes.
  for (int32_t elapsed = 0; elapsed <= 3500; elapsed += 7)
    for (int32_t duration : {1000, 1499, 3000, 3499}) {
      const double c = static_cast<double>(elapsed) / duration;
      for (double scale : {10.0, 11.0, 60.0, 100.0, 1000.0}) values.push_back(c * scale);
      values.push_back(std::sin(elapsed * 2 * 3.141592653589793 / 1000) * 10);
    }
  for (double v : values) EXPECT_EQ(RoundHalfAway(v), std::lround(v)) << std::hexfloat << v;
}
