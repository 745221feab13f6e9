// The pet on the map on the injected clock with a fixed random source: the
// kinds' sides, the legs, the own pet's needs and complaints, its lines,
// its work report, its roaming and where it is drawn.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/ProgramRandom.h"
#include "media/SharedPictures.h"
#include "scene/TZil_Draw.h"
#include "session/TNoteLog.h"
#include "support/RecordingSink.h"
#include "support/RoleWorld.h"
#include "support/TestSupport.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "world/map/Tqo_FindPath.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/pets/Tux_Pet.h"

using character_test::RecordingSink;
using character_test::TDrawCall;
using role_test::RoleWorld;
using testing_support::ToHex;

namespace {

struct PetOnMap : RoleWorld {
  // The own character at (1000, 1000) with pet 1 of `kind` following it.
  Tux_Pet& OwnPet(int32_t kind = 52001) {
    Own().PlaceAt(1000, 1000, 4);
    R().CurrentPet = 1;
    R().Pets[1].Name = "小白";
    R().Pets[1].Carried = 1;
    R().SetPetKind(kind);
    R().SetPetName("小白");
    return *Own().Pet;
  }
  // The program random answers these draws in order (then 0).
  void Draws(std::vector<int32_t> values) { character_test::QueueProgramRandom(std::move(values)); }
  std::vector<std::string> Chat() const {
    std::vector<std::string> out;
    for (const TChatLine& l : NoteLog->ChatLines) out.push_back(l.Text);
    return out;
  }
  // The notices since the last call.
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (size_t i = noticesSeen; i < NoteLog->SystemMessages.size(); ++i)
      out.push_back(NoteLog->SystemMessages[i].Text);
    noticesSeen = NoteLog->SystemMessages.size();
    return out;
  }
  size_t noticesSeen = 0;
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& r : TakeQueued()) out.push_back(ToHex(r));
    return out;
  }
};

}  // namespace

TEST_F(PetOnMap, KindsTakeTheirFigureAndTheSideOfTheRandomBit) {
  const struct {
    int32_t kind;
    int32_t figure;
    int32_t bit1DX, bit1DY, bit0DX, bit0DY, depth;
  } cases[] = {
      {52001, 20504, -20, -45, 20, 10, 10}, {52003, 20500, -15, -50, 15, 5, 15},
      {52004, 20501, -15, -75, 15, -25, 40}, {52012, 20510, -30, -30, 30, -30, -10},
      {52013, 20512, -25, -35, 23, -35, 20}, {52017, 20516, -20, -58, 20, 10, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Tux_Pet pet(&Own());
    Draws({1});
    pet.SetKind(c.kind);
    EXPECT_EQ(pet.Figure, c.figure);
    EXPECT_EQ(pet.FollowDX, c.bit1DX);
    EXPECT_EQ(pet.FollowDY, c.bit1DY);
    EXPECT_EQ(pet.FollowDepth, c.depth);
    Draws({0});
    pet.SetKind(c.kind);
    EXPECT_EQ(pet.FollowDX, c.bit0DX);
    EXPECT_EQ(pet.FollowDY, c.bit0DY);
  }
  // Kind 52019 stands on the same side whatever the random source says.
  for (int32_t bit : {0, 1}) {
    Tux_Pet pet(&Own());
    Draws({bit});
    pet.SetKind(52019);
    EXPECT_EQ(pet.Figure, 20518);
    EXPECT_EQ(pet.FollowDX, 15);
    EXPECT_EQ(pet.FollowDY, -25);
    EXPECT_EQ(pet.FollowDepth, 40);
  }
  // On scene maps the first side stands closer.
  SceneCtrl->SceneMode = 1;
  Tux_Pet pet(&Own());
  Draws({1});
  pet.SetKind(52001);
  EXPECT_EQ(pet.FollowDY, -17);
  Draws({1});
  pet.SetKind(52019);
  EXPECT_EQ(pet.FollowDX, 30);
  EXPECT_EQ(pet.FollowDY, 20);
  EXPECT_EQ(pet.FollowDepth, 25);
  // A kind outside the table changes only the kind.
  pet.SetKind(1234);
  EXPECT_EQ(pet.Kind, 1234);
  EXPECT_EQ(pet.Figure, 20518);
}

TEST_F(PetOnMap, ALongLegJumpsAndAFollowingPetNeverOvershoots) {
  Tux_Pet& pet = OwnPet();
  pet.PlaceAt(100, 100);
  pet.WalkTo(3200, 100);
  Advance(20);
  pet.Update();
  EXPECT_EQ(pet.X, 3200);
  EXPECT_EQ(pet.Y, 100);
  EXPECT_FALSE(pet.Walking);

  // Negative targets become 0.
  pet.WalkTo(-50, -7);
  EXPECT_EQ(pet.TargetX, 0);
  EXPECT_EQ(pet.TargetY, 0);

  // A pet following its owner only closes in on its target.
  pet.PlaceAt(1000, 1000);
  Own().WalkTo(1300, 1130);
  ASSERT_TRUE(pet.Walking);
  const int32_t tx = pet.TargetX, ty = pet.TargetY;
  int64_t before = int64_t{tx - pet.X} * (tx - pet.X) + int64_t{ty - pet.Y} * (ty - pet.Y);
  for (int i = 0; i < 200 && pet.Walking; ++i) {
    Advance(20);
    pet.Update();
    const int64_t now = int64_t{tx - pet.X} * (tx - pet.X) + int64_t{ty - pet.Y} * (ty - pet.Y);
    EXPECT_LE(now, before) << "step " << i;
    before = now;
  }
  EXPECT_FALSE(pet.Walking);
  EXPECT_EQ(pet.X, tx);
  EXPECT_EQ(pet.Y, ty);
}

TEST_F(PetOnMap, WalkingBehindTakesTheOwnersDirection) {
  Tux_Pet& pet = OwnPet();
  pet.FollowDX = -20, pet.FollowDY = -45, pet.FollowDepth = 10;
  const struct {
    uint8_t mode, direction;
    int32_t x, y;
  } cases[] = {
      {0, 0, 540, 485}, {0, 2, 500, 455}, {0, 7, 480, 455}, {0, 4, 540, 490}, {0, 5, 520, 455},
      {1, 0, 560, 485}, {1, 6, 500, 365}, {1, 3, 460, 410}, {1, 4, 560, 490}, {1, 1, 540, 410},
      {2, 0, 500, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.mode} << "/" << int{c.direction});
    SceneCtrl->SceneMode = c.mode;
    Own().Direction = c.direction;
    pet.WalkBehind(500, 500);
    EXPECT_EQ(pet.TargetX, c.x);
    EXPECT_EQ(pet.TargetY, c.y);
  }
}

TEST_F(PetOnMap, HungerIsToldFromTheFullnessThePeriodBeganWith) {
  Tux_Pet& pet = OwnPet();
  R().SetPetFullness(51);
  R().SetPetMoodValue(60);
  pet.CheckNeeds();
  Advance(120001);
  pet.CheckNeeds();
  EXPECT_EQ(R().PetFullness(), 49);
  EXPECT_EQ(pet.Fullness, 49);
  EXPECT_TRUE(Chat().empty());
  Advance(120000);  // not more than the period
  pet.CheckNeeds();
  EXPECT_EQ(R().PetFullness(), 49);
  Advance(1);
  pet.CheckNeeds();
  EXPECT_EQ(R().PetFullness(), 47);
  EXPECT_EQ(Chat(), (std::vector<std::string>{"<Q宝讯息>小白肚子饿了......"}));
  EXPECT_EQ(NoteLog->ChatLines[0].Kind, 14);
  EXPECT_TRUE(Notices().empty());

  // A busy pet does not age and says nothing.
  pet.Busy = true;
  Advance(120001);
  pet.CheckNeeds();
  EXPECT_EQ(R().PetFullness(), 47);
  EXPECT_EQ(Chat().size(), 1u);
}

TEST_F(PetOnMap, StarvingAndTiredPetsComplain) {
  const struct {
    uint8_t fullness, fatigue;
    std::vector<std::string> chat;
    std::vector<std::string> notices;
  } cases[] = {
      {80, 120, {"<Q宝讯息>小白宠物看起来有点疲倦!"}, {}},
      {80, 119, {}, {}},
      {80, 199, {"<Q宝讯息>小白宠物看起来很累的样子"}, {"宠物需要休息........  宠物需要休息........"}},
      {80, 200, {"<Q宝讯息>小白宠物累到快要生病!"}, {}},
      {80, 255, {}, {}},
      {30, 0, {}, {"小白需要喂食......"}},
      {0, 0, {"<Q宝讯息>小白饿到快生病了!"}, {"小白需要喂食......"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.fullness} << "/" << int{c.fatigue});
    Tux_Pet& pet = OwnPet();
    NoteLog->ClearChat();
    Notices();
    R().SetPetFullness(c.fullness);
    R().SetPetFatigue(c.fatigue);
    R().SetPetMoodValue(10);
    R().SetPetTameness(10);
    pet.NeedsClock = Now();
    Advance(120001);
    pet.CheckNeeds();
    EXPECT_EQ(Chat(), c.chat);
    EXPECT_EQ(Notices(), c.notices);
    // Only a starving pet loses mood value and tameness.
    EXPECT_EQ(R().PetMoodValue(), c.fullness == 0 ? 9 : 10);
    EXPECT_EQ(R().PetTameness(), c.fullness == 0 ? 9 : 10);
  }
}

TEST_F(PetOnMap, MoodFollowsTheMoodValueEveryCall) {
  Tux_Pet& pet = OwnPet();
  R().SetPetMood(4);
  R().SetPetMoodValue(75);
  pet.CheckNeeds();
  EXPECT_EQ(R().PetMood(), 0);
  R().SetPetMoodValue(76);
  pet.CheckNeeds();
  EXPECT_EQ(R().PetMood(), 2);
  EXPECT_EQ(pet.Mood, 2);
  R().SetPetMoodValue(101);
  pet.CheckNeeds();
  EXPECT_EQ(R().PetMood(), 2);
  // Another player's pet has no needs.
  Tux_Pet other(&Man(700));
  other.MoodValue = 10;
  other.CheckNeeds();
  EXPECT_EQ(R().PetMood(), 2);
}

TEST_F(PetOnMap, LinesComeFromTheRowOfTheOwnPetsStateOrTheOthersKind) {
  Tux_Pet& pet = OwnPet();
  R().SetPetFullness(40);
  R().SetPetMood(2);
  for (int32_t column = 0; column < 7; ++column) {
    Draws({column});
    EXPECT_EQ(pet.PickLine(), Tux_Pet::LineAt(5, column)) << column;
  }
  const struct {
    uint8_t sick, fullness, mood;
    int32_t row;
  } rows[] = {{1, 40, 2, 4}, {0, 50, 2, 0}, {0, 80, 3, 3}, {0, 80, 4, 2}, {0, 80, 0, 1}, {2, 80, 0, 1}};
  for (const auto& r : rows) {
    R().Pets[1].Sick = r.sick;
    R().SetPetFullness(r.fullness);
    R().SetPetMood(r.mood);
    Draws({3});
    EXPECT_EQ(pet.PickLine(), Tux_Pet::LineAt(r.row, 3)) << r.row;
  }
  EXPECT_EQ(Tux_Pet::LineAt(5, 0), "我好饿！我好饿！");

  const struct {
    int32_t kind;
    const char* line;
  } others[] = {{52001, "？？？"},      {52003, "汪！汪！汪！"}, {52007, "嘶～嘶～嘶～"}, {52008, ""},
                {52009, ""},           {52010, ""},            {52011, "呼～呼～呼"},   {52019, "沙..沙..沙..."},
                {52020, ""},           {40000, ""}};
  for (const auto& o : others) {
    Tux_Pet other(&Man(700));
    other.Kind = o.kind;
    EXPECT_EQ(other.PickLine(), o.line) << o.kind;
  }
}

TEST_F(PetOnMap, ATalkShowsTheLineOverThePetForTwoSeconds) {
  Tux_Pet pet(&Man(700));
  pet.Kind = 52003;
  pet.Talk();
  EXPECT_TRUE(pet.Speaking);
  EXPECT_EQ(pet.SpeechText, "汪！汪！汪！");
  EXPECT_EQ(pet.SpeechDX, -53);
  EXPECT_EQ(pet.SpeechDY, -88);
  Advance(2000);
  pet.Update();
  EXPECT_TRUE(pet.Speaking);
  Advance(1);
  pet.Update();
  EXPECT_FALSE(pet.Speaking);
  EXPECT_EQ(pet.SpeechText, "");

  // A pet with no line and a pet aboard a ship say nothing.
  pet.Kind = 52009;
  pet.Talk();
  EXPECT_FALSE(pet.Speaking);
  pet.Kind = 52003;
  Man(700).ShipId = 3;
  pet.Talk();
  EXPECT_FALSE(pet.Speaking);

  Tux_Pet::PostMessage("a", 0);
  Tux_Pet::PostMessage("b", 2);
  Tux_Pet::PostMessage("c", 3);
  ASSERT_EQ(NoteLog->ChatLines.size(), 2u);
  EXPECT_EQ(NoteLog->ChatLines[0].Kind, 11);
  EXPECT_EQ(NoteLog->ChatLines[1].Kind, 10);
  EXPECT_EQ(NoteLog->ChatLines[1].Text, "<Q宝讯息>b");
}

TEST_F(PetOnMap, TheWorkReportGoesOutOncePerThreeSecondsOfDueWork) {
  Tux_Pet& pet = OwnPet();
  pet.Outing = true;
  pet.WorkSkill[0] = true;  // skill 2
  R().SetPetSkill2(5);      // level 5
  R().SetPetSpeed(45);      // 2500 / 50: 50 steps, a period of 52000 ms
  pet.WorkDone = 2000;
  SceneCtrl->PetWorkStart = Now();
  pet.Draw(0, 0);
  Advance(49999);
  pet.Draw(0, 0);
  EXPECT_TRUE(SentHex().empty());
  Advance(2);  // 50001 ms of work: due
  pet.Draw(0, 0);
  EXPECT_TRUE(SentHex().empty()) << "due work marks the timer first";
  int reports = 0;
  for (int i = 0; i < 600; ++i) {  // 12 s in 20 ms frames
    Advance(20);
    pet.Draw(0, 0);
    reports += static_cast<int>(SentHex().size());
  }
  // At 3000 ms, then each 3000 ms after the frame that marked the timer
  // again: 3000, 6020 and 9040.
  EXPECT_EQ(reports, 3);
  Advance(3000);
  pet.Draw(0, 0);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"97 22"}));

  // Busy, at home, or without a start time: no report.
  for (int variant = 0; variant < 3; ++variant) {
    pet.Busy = variant == 0;
    pet.Outing = variant != 1;
    SceneCtrl->PetWorkStart = variant == 2 ? 0 : 1;
    for (int i = 0; i < 4; ++i) {
      Advance(3000);
      pet.Draw(0, 0);
    }
    EXPECT_TRUE(SentHex().empty()) << variant;
  }
  // Another player's pet never reports.
  Tux_Pet other(&Man(700));
  other.Outing = true;
  other.Playing = other.PlayAllowed = true;
  other.WorkDone = 30000;
  SceneCtrl->PetWorkStart = Now();
  for (int i = 0; i < 4; ++i) {
    Advance(3000);
    other.Draw(0, 0);
  }
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(PetOnMap, WorkIsDueAfterItsPeriod) {
  Tux_Pet& pet = OwnPet();
  const uint32_t start = Now();
  Advance(100000);
  const struct {
    bool playing, allowed;
    int32_t done;
    uint8_t speed;
    int32_t skillPoints;
    bool skill;
    bool due;
  } cases[] = {
      {true, false, 0, 0, 0, false, false},      {true, true, 0, 0, 0, false, true},
      {true, true, -80000, 0, 0, false, false},  {true, true, 30000, 0, 0, false, true},
      // No flag: 10 steps, a period of 12000 ms.
      {false, false, 0, 0, 0, false, true},      {false, false, -88000, 0, 0, false, false},
      // No speed and no level: no division by zero, 10 steps.
      {false, false, -87999, 0, 0, true, true},  {false, false, -88000, 0, 0, true, false},
      // Speed 1 and level 0: 2500 steps, lowered to 278: a period of 280000 ms.
      {false, false, 0, 1, 0, true, false},      {false, false, 180001, 1, 0, true, true},
      {false, false, 180000, 1, 0, true, false},
      // Speed 45 and 15 points (level 10): 2500 / 55 = 45.45, 45 steps.
      {false, false, -52999, 45, 15, true, true}, {false, false, -53000, 45, 15, true, false},
      // A period below the work done: due at once.
      {false, false, 300000, 1, 0, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.playing << c.allowed << " " << c.done << " " << int{c.speed});
    pet.Playing = c.playing;
    pet.PlayAllowed = c.allowed;
    pet.WorkDone = c.done;
    pet.Speed = c.speed;
    pet.WorkSkill = {};
    pet.WorkSkill[2] = c.skill;
    pet.Skills[3] = c.skillPoints;
    EXPECT_EQ(pet.WorkDue(start), c.due);
  }
}

TEST_F(PetOnMap, DrawingHidesBusyAndFarPetsAndGlowsByGrowth) {
  testkit::MrgWriter masks;
  for (int i = 0; i < 8; ++i)
    masks.Add(std::to_string(i), testkit::EncodePlainPic(14, 8, std::vector<uint16_t>(14 * 8, 0x0841)));
  dir.Write("pic\\mask.mrg", masks.Build());
  RecordingSink sink;
  TScopedDrawSink scoped(sink);
  Tux_Pet& pet = OwnPet(52009);
  ASSERT_EQ(pet.Figure, 20507);
  pet.PlaceAt(1100, 1200);
  R().SetPetGrowth(50000);  // stage 4
  pet.Draw(1000, 1000);
  ASSERT_EQ(sink.Of("mapped").size(), 1u);
  EXPECT_EQ(sink.Of("mapped")[0].X, 100);
  EXPECT_EQ(sink.Of("mapped")[0].Y, 200);
  EXPECT_EQ(sink.Of("mapped")[0].Look, 20507);
  EXPECT_EQ(sink.Of("mapped")[0].Pose, 2);
  // Glow pair 4 is entries 6 and 7; the frame's parity picks the picture.
  const std::vector<TDrawCall> glow = sink.Of("maximumDoubled");
  ASSERT_EQ(glow.size(), 1u);
  EXPECT_EQ(glow[0].Sheet, LightMask(4, 0));
  EXPECT_EQ(glow[0].X, 100 - 7);
  EXPECT_EQ(glow[0].Y, 200 - 20 - 4);
  EXPECT_EQ(glow[0].Source, (TRect{0, 0, 14, 8}));
  // Not under every light, and not on other maps.
  for (uint8_t light : {2, 10}) {
    sink.calls.clear();
    SceneCtrl->LightState = light;
    pet.Draw(1000, 1000);
    EXPECT_EQ(sink.Of("maximumDoubled").size(), light == 10 ? 1u : 0u) << int{light};
  }
  SceneCtrl->LightState = 0;

  const struct {
    int32_t growth;
    int32_t stage;
  } stages[] = {{0, 0}, {9999, 0}, {10000, 1}, {40000, 4}, {80000, 3}, {100000, 2}};
  for (const auto& s : stages) EXPECT_EQ(Tux_Pet::PetGlowStage(s.growth), s.stage) << s.growth;

  sink.calls.clear();
  pet.Busy = true;
  pet.Draw(1000, 1000);
  pet.Busy = false;
  pet.Outing = true;
  pet.Draw(2000, 1000);  // out of the view while out
  EXPECT_TRUE(pet.OutOfReach);
  EXPECT_TRUE(sink.calls.empty());
  pet.Outing = false;
  pet.Draw(2000, 1000);
  EXPECT_FALSE(pet.OutOfReach);
  EXPECT_EQ(sink.Of("mapped").size(), 1u);

  // A returning pet is put beside its owner and shows its face.
  sink.calls.clear();
  pet.Returning = true;
  pet.Draw(1000, 1000);
  EXPECT_FALSE(pet.Returning);
  EXPECT_TRUE(pet.ShowReturn);
  EXPECT_EQ(pet.X, 1250);
  EXPECT_EQ(pet.Y, 1250);
  EXPECT_TRUE(pet.Walking);
  pet.ReturnedWell = true;
  pet.DrawSpeechAndReturn(1000, 1000);
  EXPECT_EQ(pet.ReturnFace, "ptface1");
  EXPECT_EQ(sink.Texts(), (std::vector<std::string>{"Q宝回来了精神看起来很不错"}));
  Advance(15000);
  pet.DrawSpeechAndReturn(1000, 1000);
  EXPECT_FALSE(pet.ShowReturn);

  // The hover name is coloured by the fullness; the own pet shows its values.
  sink.calls.clear();
  R().SetPetFullness(31);
  R().SetPetFatigue(12);
  pet.DrawNameAndBars(1000, 1000);
  EXPECT_EQ(pet.NameColour, 0xFFE0);
  EXPECT_EQ(sink.Texts(), (std::vector<std::string>{"小白", "饱食度31", "疲劳值12"}));
  R().SetPetFullness(30);
  pet.DrawNameAndBars(1000, 1000);
  EXPECT_EQ(pet.NameColour, 0xF800);
  Tux_Pet other(&Man(700));
  other.DrawNameAndBars(0, 0);
  EXPECT_EQ(other.NameColour, 2016);

  // Hidden while the owner is aboard a ship.
  sink.calls.clear();
  Own().ShipId = 4;
  pet.Draw(1000, 1000);
  EXPECT_TRUE(sink.Of("mapped").empty());
}

TEST_F(PetOnMap, ARoamingPetUsesOnlyThePetsFinderAndStopsAtTheEdge) {
  CreateGlobal(StageLifetime(), PathFinders, "PathFinders");
  CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
  Zil_Draw->SetWalkGrid(300, 300, std::vector<uint8_t>(300 * 300, 0));
  Tux_Pet& pet = OwnPet();
  const std::vector<int16_t> ownCells = PathFinders->Tile[TPathFinders::kOwn].Cells;
  pet.PlaceAt(160, 160);  // cell 10, 10 of a view at 0, 0
  pet.Outing = true;
  pet.Direction = 4;
  pet.Update();
  EXPECT_TRUE(pet.Walking);
  EXPECT_EQ(pet.TargetX, 160);
  EXPECT_EQ(pet.TargetY, 190);
  EXPECT_FALSE(pet.OutOfReach);
  EXPECT_EQ(PathFinders->Tile[TPathFinders::kOwn].Cells, ownCells);
  // Past row 19 of the grid the pet is out of reach and stops roaming.
  pet.PlaceAt(160, 20 * 16 + 8);
  pet.Direction = 4;
  pet.Update();
  EXPECT_TRUE(pet.OutOfReach);
  EXPECT_FALSE(pet.Walking);
}
