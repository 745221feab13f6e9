// Skill-effect scripts: loading an entry bounded by its size, resolving the
// pictures of its layers, and the light effect built for a self-made art.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillEffectWorld.h"
#include "media/DataFolders.h"
#include "media/Tqo_MrgFile.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessHost.h"
#include "session/TProgramSettings.h"
#include "world/arts/LightSounds.h"

namespace skill_effect_test {

using testkit::EffectLayerOf;
using testkit::EffectScriptData;

TEST_F(SkillEffectWorld, AScriptEntryLoadsFieldByField) {
  EffectScriptData data;
  data.header = {7, 8, 9};
  data.loopStart = 1;
  data.scriptType = 3;
  data.frames.resize(2);
  EffectEvent event;
  event.A = -2;
  event.Text = "event";
  event.G = 70000;
  data.frames[0].events = {event};
  data.frames[0].layers = {EffectLayerOf("501", -12, 34, 60, 40, 1), EffectLayerOf("502", 5, 6, 10, 20)};
  data.frames[0].layers[0].Unread = 9;
  data.frames[1].layers = {EffectLayerOf("501", 1, 2, 60, 40)};
  data.frameTime = 33;
  data.sound1 = "120101";
  data.sound2 = "120102";
  data.sound1Frame = 1;
  data.sound2Frame = -1;
  LBW_KFHandle h;
  EffectsOption(true);
  h.LoadBytes(testkit::EncodeEffectScript(data), "120301");

  EXPECT_EQ(h.Header, (std::array<uint8_t, 3>{7, 8, 9}));
  EXPECT_EQ(h.LoopStart, 1);
  EXPECT_EQ(h.ScriptType, 3);
  EXPECT_EQ(h.LastFrame, 1);
  ASSERT_EQ(h.Pages.size(), 2u);
  ASSERT_EQ(h.Pages[0].Events.size(), 1u);
  EXPECT_EQ(h.Pages[0].Events[0].A, -2);
  EXPECT_EQ(h.Pages[0].Events[0].Text, "event");
  EXPECT_EQ(h.Pages[0].Events[0].G, 70000);
  ASSERT_EQ(h.Pages[0].Layers.size(), 2u);
  const EffectLayer& l = h.Pages[0].Layers[0];
  EXPECT_EQ(l.Dx, -12);
  EXPECT_EQ(l.Dy, 34);
  EXPECT_EQ(l.BoundFlag, 1);
  EXPECT_EQ(l.Name, "501");
  EXPECT_EQ(l.Unread, 9);
  EXPECT_EQ(l.Right, 60);
  EXPECT_EQ(l.Bottom, 40);
  EXPECT_EQ(h.Pages[0].LayerCount, 2);
  EXPECT_EQ(h.Pages[0].EventCount, 1);
  EXPECT_EQ(h.FrameTime, 33);
  EXPECT_EQ(h.FrameDelay, 33) << "loading sets the frame delay to the frame time";
  EXPECT_EQ(h.Sound1, "120101");
  EXPECT_EQ(h.Sound2, "120102");
  EXPECT_EQ(h.Sound1Frame, 1);
  EXPECT_EQ(h.Sound2Frame, -1);
  EXPECT_EQ(h.ForcedShow, 0);
}

TEST_F(SkillEffectWorld, ANewHandleHasTheCreationDefaults) {
  LBW_KFHandle h;
  EXPECT_EQ(h.FrameTime, -1);
  EXPECT_EQ(h.FrameDelay, 15);
  EXPECT_EQ(h.PathFlag, 1);
  EXPECT_EQ(h.Idle, 1);
  EXPECT_EQ(h.CurrentFrame, 0);
  EXPECT_EQ(h.Sound1Frame, -1);
  EXPECT_EQ(h.Sound2Frame, -1);
  for (const LBW_KFHandle::TPictureKey& k : h.PictureKeys) {
    EXPECT_EQ(k.Slot, -1);
    EXPECT_EQ(k.Picture, -1);
  }
  EXPECT_TRUE(h.Pictures.empty());
}

TEST_F(SkillEffectWorld, OnlyTheListedNamesAreForcedEffects) {
  const struct {
    const char* name;
    bool forced;
  } cases[] = {{"900001", true},  {"900004", true},  {"900005", true},  {"900011", true},  {"900012", true},
               {"900013", true},  {"900014", true},  {"900002", false}, {"900003", false}, {"900010", false},
               {"900015", false}, {"9000011", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(LBW_KFHandle::IsForcedEffect(c.name), c.forced) << c.name;
}

TEST_F(SkillEffectWorld, CountsThatRunPastTheEntryEndTheLoadWithWhatWasRead) {
  EffectScriptData data = testkit::OnePictureScript(1, 3, "501", 8, 8);
  data.frames[1].layers.push_back(EffectLayerOf("502", 0, 0, 8, 8));
  data.frameTime = 40;
  const std::string whole = testkit::EncodeEffectScript(data);
  // Header 6; frame 0: counts 2 + one layer 75 = offset 83; frame 1 at 83:
  // counts, two layers (to 235); frame 2 at 235 (to 312); the tail to 442.
  ASSERT_EQ(whole.size(), 442u);
  struct TCase {
    const char* what;
    std::string bytes;
    size_t pages;            // pages made
    std::vector<size_t> layers;  // layers read per page
    int16_t frameTime;
  };
  std::string bigCounts = whole;
  bigCounts[5] = static_cast<char>(255);  // 256 frames announced
  std::string bigLayers = whole;
  bigLayers[83] = static_cast<char>(200);  // frame 1 announces 200 layers
  std::string bigEvents = whole;
  bigEvents[84] = static_cast<char>(255);  // and 255 events
  const std::vector<TCase> cases = {
      {"empty entry", "", 0, {}, -1},
      {"inside the header", whole.substr(0, 5), 0, {}, -1},
      {"inside a layer", whole.substr(0, 150), 3, {1, 0, 0}, -1},
      {"after a layer", whole.substr(0, 160), 3, {1, 1, 0}, -1},
      {"inside the tail", whole.substr(0, 330), 3, {1, 2, 1}, 40},
      {"no tail", whole.substr(0, 312), 3, {1, 2, 1}, -1},
      {"whole", whole, 3, {1, 2, 1}, 40},
      // The tail's first bytes read as frame 3's counts: 40 layers, of
      // which one fits.
      {"more frames than the entry holds", bigCounts, 256, {1, 2, 1, 1}, -1},
      {"more layers than the entry holds", bigLayers, 3, {1, 4, 0}, -1},
      {"more events than the entry holds", bigEvents, 3, {1, 0, 0}, -1},
  };
  EffectsOption(true);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    LBW_KFHandle h;
    h.LoadBytes(c.bytes, "120301");
    ASSERT_EQ(h.Pages.size(), c.pages);
    for (size_t i = 0; i < c.layers.size(); ++i) {
      EXPECT_EQ(h.Pages[i].Layers.size(), c.layers[i]) << "page " << i;
      EXPECT_EQ(h.Pages[i].LayerCount, h.Pages[i].Layers.size()) << "page " << i;
      EXPECT_EQ(h.Pages[i].EventCount, h.Pages[i].Events.size()) << "page " << i;
    }
    for (size_t i = c.layers.size(); i < h.Pages.size(); ++i) EXPECT_TRUE(h.Pages[i].Layers.empty());
    EXPECT_EQ(h.FrameTime, c.frameTime);
  }
  EXPECT_NE(logs.ErrorText().find("skill effect 120301"), std::string::npos);
}

TEST_F(SkillEffectWorld, TheEffectsOptionDecidesWhetherThePicturesAreResolved) {
  struct TCase {
    const char* what;
    std::vector<std::string> firstFrame;
    const char* name;
    bool option;
    bool prepared;
  };
  const std::vector<TCase> cases = {
      {"option on", {"501"}, "120301", true, true},
      {"option off", {"501"}, "120301", false, false},
      {"option off, first layer 160", {"160", "501"}, "120301", false, true},
      {"option off, 160 not first", {"501", "160"}, "120301", false, false},
      {"option off, a forced effect", {"501"}, "900001", false, true},
      {"option off, a first frame without layers", {}, "120301", false, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    EffectsOption(c.option);
    EffectScriptData data;
    data.frames.resize(2);
    for (const std::string& p : c.firstFrame) data.frames[0].layers.push_back(EffectLayerOf(p, 0, 0, 8, 8));
    data.frames[1].layers.push_back(EffectLayerOf("503", 0, 0, 8, 8));
    LBW_KFHandle h;
    h.LoadBytes(testkit::EncodeEffectScript(data), c.name);
    EXPECT_EQ(!h.Pictures.empty(), c.prepared);
    EXPECT_EQ(h.PictureKeys[0].Slot == 0, c.prepared) << "the keys are marked free only when prepared";
  }
}

TEST_F(SkillEffectWorld, PicturesComeFromTheArchivesInTheirSearchOrder) {
  // "601" lies in KongFu.mrg and KongFu2.mrg, "602" in KongFu3.mrg and
  // KongFu9.mrg, "603" in KongFu.mrg alone, "604" nowhere.
  WriteArchive("pic\\KongFu.mrg", {{"601", Picture(11, 2)}, {"603", Picture(13, 2)}});
  WriteArchive("pic\\KongFu2.mrg", {{"601", Picture(21, 2)}});
  WriteArchive("pic\\KongFu3.mrg", {{"602", Picture(32, 2)}});
  WriteArchive("pic\\KongFu9.mrg", {{"602", Picture(92, 2)}, {"600", Picture(90, 2)}});
  Open();
  EffectsOption(true);
  LBW_KFHandle h;
  h.LoadBytes(Script(1, {"601", "602", "603", "604"}), "120301");
  ASSERT_EQ(h.Pictures.size(), 4u);
  const struct {
    int32_t key;
    Tqo_MrgFile* archive;
    const char* entry;
    int32_t width;
  } expected[] = {{601, K().PictureArchive(2), "601", 21},
                  {602, K().PictureArchive(9), "602", 92},
                  {603, K().PictureArchive(1), "603", 13},
                  {0, nullptr, nullptr, 0}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const EffectPicture& p = h.Pictures[i];
    EXPECT_EQ(p.Request.Key, expected[i].key);
    EXPECT_EQ(p.Request.Archive, expected[i].archive);
    if (expected[i].archive) EXPECT_EQ(p.Request.EntryIndex, expected[i].archive->IndexOf(expected[i].entry));
    else EXPECT_EQ(p.Request.EntryIndex, 0);
    EXPECT_EQ(p.Request.Slot, 0);
    EXPECT_EQ(p.Width, expected[i].width);
    EXPECT_EQ(h.Pages[0].Layers[i].Slot, static_cast<int16_t>(i));
  }
  EXPECT_EQ(h.Pages[0].ResolvedCount, 4);
}

TEST_F(SkillEffectWorld, LayersOfOnePictureShareASlotAndEachHandleCountsFromZero) {
  WriteArchive("pic\\KongFu4.mrg", {{"701", Picture(4, 4)}, {"702", Picture(4, 4)}});
  Open();
  EffectsOption(true);
  EffectScriptData data = testkit::OnePictureScript(1, 2, "701", 8, 8);
  data.frames[0].layers.push_back(EffectLayerOf("702", 0, 0, 8, 8));
  data.frames[1].layers.push_back(EffectLayerOf("702", 3, 3, 8, 8));
  for (int round = 0; round < 2; ++round) {
    LBW_KFHandle h;
    h.LoadBytes(testkit::EncodeEffectScript(data), "120301");
    ASSERT_EQ(h.Pictures.size(), 2u);
    EXPECT_EQ(h.Pages[0].Layers[0].Slot, 0);
    EXPECT_EQ(h.Pages[0].Layers[1].Slot, 1);
    EXPECT_EQ(h.Pages[1].Layers[0].Slot, 0) << "701 again";
    EXPECT_EQ(h.Pages[1].Layers[1].Slot, 1) << "702 again";
    EXPECT_EQ(h.Pictures[0].Request.Key, 701);
    EXPECT_EQ(h.Pictures[1].Request.Key, 702);
  }
}

TEST_F(SkillEffectWorld, EachResolvedLayerKeepsItsOwnSlotWhereverEmptyLayersStand) {
  EffectsOption(true);
  struct TCase {
    const char* what;
    std::vector<std::string> names;  // "" an empty layer (bound flag 0)
    std::vector<int16_t> slots;      // the slot each layer ends with
  };
  const std::vector<TCase> cases = {
      {"empty first", {"", "801", "802"}, {7, 0, 1}},
      {"empty between", {"801", "", "802"}, {0, 7, 1}},
      {"empty last", {"801", "802", ""}, {0, 1, 7}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    EffectScriptData data;
    data.frames.resize(1);
    for (const std::string& n : c.names) {
      data.frames[0].layers.push_back(EffectLayerOf(n, 0, 0, 8, 8));
      data.frames[0].layers.back().Slot = 7;  // what the file holds; resolving overwrites it
    }
    LBW_KFHandle h;
    h.LoadBytes(testkit::EncodeEffectScript(data), "120301");
    for (size_t i = 0; i < c.slots.size(); ++i) EXPECT_EQ(h.Pages[0].Layers[i].Slot, c.slots[i]) << i;
    EXPECT_EQ(h.Pages[0].ResolvedCount, 2);
  }
}

TEST_F(SkillEffectWorld, AfterAHundredPicturesAnOverwrittenKeyResolvesAsANewPicture) {
  EffectsOption(true);
  EffectScriptData data;
  data.frames.resize(1);
  for (int i = 0; i < 101; ++i) data.frames[0].layers.push_back(EffectLayerOf(std::to_string(1000 + i), 0, 0, 8, 8));
  data.frames[0].layers.push_back(EffectLayerOf("1000", 0, 0, 8, 8));  // its key was the first overwritten
  data.frames[0].layers.push_back(EffectLayerOf("1050", 0, 0, 8, 8));  // still keyed
  LBW_KFHandle h;
  h.LoadBytes(testkit::EncodeEffectScript(data), "120301");
  EXPECT_EQ(h.Pages[0].Layers[101].Slot, 101);
  EXPECT_EQ(h.Pages[0].Layers[102].Slot, 50);
  EXPECT_EQ(h.Pictures.size(), 102u);
  EXPECT_EQ(h.PictureKeyNext, 2);
}

TEST_F(SkillEffectWorld, TheLightEffectOfASelfMadeArtIsBuiltFromItsFourPictures) {
  ServerArts({testkit::SelfMadeArt(12345, 0, "逍遥游龙掌", {3, 90, 5, 100}, 7)});
  EffectsOption(true);
  Learn({{12345, 49}});
  int32_t kind = -1;
  const int32_t index = K().LoadMoveEffect(1234501, kind, 0, 0);
  const LBW_KFHandle* h = K().Handle(index);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(K().CurrentArchive, LBW_KFManager::kLightArchive);
  EXPECT_EQ(h->TotalFrames, 36);
  EXPECT_EQ(h->LastFrame, 35);
  EXPECT_EQ(h->LoopStart, 36);
  EXPECT_EQ(h->FrameTime, 25);
  EXPECT_EQ(h->ScriptType, 98);
  EXPECT_EQ(kind, 5);
  ASSERT_EQ(h->Pages.size(), 36u);
  struct TFrame {
    size_t frame;
    const char* picture;
    int32_t square;
  } frames[] = {{0, "1003", 0}, {5, "1003", 5}, {6, "1090", 0}, {7, "1090", 1},  {17, "1090", 11},
                {18, "1005", 0}, {23, "1005", 5}, {24, "1100", 0}, {35, "1100", 11}};
  for (const TFrame& f : frames) {
    SCOPED_TRACE(f.frame);
    ASSERT_EQ(h->Pages[f.frame].Layers.size(), 1u);
    const EffectLayer& l = h->Pages[f.frame].Layers[0];
    EXPECT_EQ(l.Name, f.picture);
    EXPECT_EQ(l.Dx, -1);
    EXPECT_EQ(l.Dy, 9);
    EXPECT_EQ(l.BoundFlag, 1);
    EXPECT_EQ(l.Unread, 1);
    EXPECT_EQ(l.Left, 0);
    EXPECT_EQ(l.Top, f.square * 350);
    EXPECT_EQ(l.Right, 350);
    EXPECT_EQ(l.Bottom, f.square * 350 + 349);
  }
  EXPECT_EQ(h->Sound1, LightSoundFiles[7]);
  EXPECT_EQ(h->Sound2, LightSoundFiles[7]);
  EXPECT_EQ(h->Pictures.size(), 4u) << "one picture per stage";
  EXPECT_EQ(K().ScriptReads, 0) << "a light effect reads no script";

  Learn({{12345, 50}});
  K().ClearEffects();
  kind = -1;
  EXPECT_EQ(K().Handle(K().LoadMoveEffect(1234501, kind, 0, 0))->ScriptType, 99);
  EXPECT_EQ(kind, 8);
}

TEST_F(SkillEffectWorld, LightStagesTakeTheirFrameCountsAndSquareSizes) {
  struct TCase {
    std::array<uint8_t, 4> lights;
    int32_t total;
    int32_t lastSquareBottom;  // bottom of frame 0's square
  };
  // Byte 16 is picture "1016", whose squares are 348 rows; bytes outside
  // 1..208 play 6 frames.
  const TCase cases[] = {{{16, 1, 1, 1}, 24, 347}, {{80, 81, 208, 209}, 36, 349}, {{0, 255, 0, 0}, 24, 349}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.lights[0]);
    ServerArts({testkit::SelfMadeArt(12345, 0, "逍遥游龙掌", c.lights, 1)});
    K().ClearEffects();
    int32_t kind = 0;
    const LBW_KFHandle* h = K().Handle(K().LoadMoveEffect(1234502, kind, 0, 0));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->TotalFrames, c.total);
    EXPECT_EQ(h->Pages[0].Layers[0].Bottom, c.lastSquareBottom);
  }
}

TEST_F(SkillEffectWorld, LightPictureNamesReadTheGroupTableOrTheOwnList) {
  ServerArts({testkit::SelfMadeArt(12345, 0, "own", {1, 2, 3, 4})});
  K().PutGroupArt(5, 0, testkit::SelfMadeArt(12345, 0, "group", {11, 12, 13, 14}));
  std::array<std::string, 4> names;
  K().LightPictureNames(12345, 0, names);
  EXPECT_EQ(names, (std::array<std::string, 4>{"1001", "1002", "1003", "1004"}));
  K().LightPictureNames(12345, 5, names);
  EXPECT_EQ(names, (std::array<std::string, 4>{"1011", "1012", "1013", "1014"}));
  K().LightPictureNames(12346, 0, names);
  EXPECT_EQ(names[0], "1011") << "no record leaves the names";
}

TEST_F(SkillEffectWorld, InTestModeEachMissingArchiveIsReportedFirst) {
  dir.Write("dat\\KKF3.dat", testkit::MrgWriter().Build());
  dir.Write("pic\\KongFu2.mrg", testkit::MrgWriter().Build());
  platform::headless().ClearMessageBoxes();
  TestMode = 1;
  Open();
  TestMode = 0;
  std::vector<std::string> boxes;
  for (const auto& b : platform::headless().MessageBoxes()) boxes.push_back(b.text);
  EXPECT_EQ(boxes, (std::vector<std::string>{"No KKF.dat", "No KKF2.dat", "No KKF4.dat", "No KKF5.dat",
                                             "No KKF6.dat", "No KKF7.dat", "No KKF8.dat", "No KKF9.dat",
                                             "No KKF10.dat", "No Kongfu.mrg", "No Kongfu3.mrg",
                                             "No Kongfu4.mrg", "No Kongfu5.mrg", "No Kongfu6.mrg",
                                             "No Kongfu7.mrg", "No Kongfu8.mrg", "No Kongfu9.mrg"}));
  // A missing archive reads as an empty one and is not made.
  for (int32_t n = 1; n <= 10; ++n) EXPECT_EQ(K().ScriptArchive(n) != nullptr, n == 3) << n;
  for (int32_t n = 1; n <= 9; ++n) EXPECT_EQ(K().PictureArchive(n) != nullptr, n == 2) << n;
  EXPECT_FALSE(platform::FileExists(DataPath("dat\\KKF.dat")));
  EXPECT_EQ(K().ScriptArchive(11), nullptr);
  EXPECT_EQ(K().PictureArchive(0), nullptr);
}

}  // namespace skill_effect_test
