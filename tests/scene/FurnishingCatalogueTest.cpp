// The furnishing catalogue: the part-picture table (record count, latest
// record per id, record 0 for unknown ids, the home's raised depth
// offsets), the kind records (masked fields, parts, the home's 443/444
// exchange, the headquarters' class overrides) and damaged catalogues.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/TFurnishingCatalogue.h"
#include "support/TestSupport.h"
#include "testkit/FurnishingCatalogueWriter.h"

namespace furnishing_catalogue_test {
namespace {

using testkit::TKindRecordParts;

TPartPicture Pic(uint16_t id, uint8_t align = 1, uint8_t frames = 0, uint8_t depth = 0) {
  TPartPicture p;
  p.Id = id;
  p.Alignment = align;
  p.FrameCount = frames;
  p.DepthOffset = depth;
  return p;
}

TKindRecordParts Kind(uint8_t cls, uint8_t eu, uint8_t ev, std::vector<TKindPart> parts) {
  TKindRecordParts k;
  k.Class = cls;
  k.ExtentU = eu;
  k.ExtentV = ev;
  k.Parts = std::move(parts);
  return k;
}

struct FurnishingCatalogue : ::testing::Test {
  // Writes the two files and loads a catalogue of the configuration.
  TFurnishingCatalogue& Load(TCatalogueConfig config, const std::string& parts, const std::string& kinds) {
    dir_.Write("p.pkb", parts);
    dir_.Write("k.pkb", kinds);
    catalogue_ = std::make_unique<TFurnishingCatalogue>(config);
    EXPECT_TRUE(catalogue_->LoadCatalogue(dir_.File("p.pkb"), dir_.File("k.pkb")));
    return *catalogue_;
  }
  TFurnishingCatalogue& Load(TCatalogueConfig config, const std::vector<TKindRecordParts>& kinds,
                             const std::vector<TPartPicture>& pictures = {Pic(1)}) {
    return Load(config, testkit::PartPictureFile(pictures), testkit::KindCatalogueFile(kinds));
  }

  testing_support::TempDir dir_;
  std::unique_ptr<TFurnishingCatalogue> catalogue_;
};

TEST_F(FurnishingCatalogue, ATrailingPartialRecordIsIgnored) {
  std::string parts = testkit::PartPictureFile({Pic(10), Pic(11), Pic(12), Pic(13), Pic(14)});
  parts += std::string(4, '\x07');
  TFurnishingCatalogue& c = Load(TCatalogueConfig::Home, parts, testkit::KindCatalogueFile({}));
  EXPECT_EQ(c.PartPictureCount(), 5);
  EXPECT_EQ(c.PartPicture(14).Id, 14);
}

TEST_F(FurnishingCatalogue, AnIdListedTwiceResolvesToTheLaterRecordAndAnUnknownIdToRecordZero) {
  TFurnishingCatalogue& c =
      Load(TCatalogueConfig::Home, {}, {Pic(50, 0, 0, 1), Pic(60, 0, 3, 2), Pic(60, 2, 4, 9), Pic(70, 1, 0, 5)});
  EXPECT_EQ(c.PartPicture(60).Alignment, 2);
  EXPECT_EQ(c.PartPicture(60).FrameCount, 4);
  EXPECT_EQ(c.PartPicture(60).DepthOffset, 9);
  EXPECT_EQ(c.PartPicture(70).DepthOffset, 5);
  EXPECT_EQ(c.PartPicture(999).Id, 50);  // record 0
  EXPECT_EQ(c.PartPicture(999).DepthOffset, 1);
}

TEST_F(FurnishingCatalogue, RecordsPastThe2001stAreNotRead) {
  std::vector<TPartPicture> pics;
  for (int i = 0; i < 2005; ++i) pics.push_back(Pic(static_cast<uint16_t>(i + 1), 1, 0, static_cast<uint8_t>(i % 7)));
  TFurnishingCatalogue& c = Load(TCatalogueConfig::Headquarters, {}, pics);
  EXPECT_EQ(c.PartPictureCount(), 2001);
  EXPECT_EQ(c.PartPicture(2001).Id, 2001);
  EXPECT_EQ(c.PartPicture(2002).Id, 1);  // never read: record 0
}

TEST_F(FurnishingCatalogue, TheSevenHomePicturesHaveTheirDepthOffsetRaisedBy16) {
  std::vector<TPartPicture> pics;
  for (uint16_t id : {112, 113, 114, 201, 207, 212, 213, 219, 220}) pics.push_back(Pic(id, 1, 0, 10));
  pics.push_back(Pic(300, 1, 0, 0));
  pics.push_back(Pic(201, 1, 0, 250));  // stays below 256
  const struct {
    uint16_t id;
    int home, headquarters;
  } cases[] = {{112, 10, 10}, {113, 26, 10}, {114, 26, 10}, {207, 26, 10}, {212, 26, 10},
               {213, 26, 10}, {219, 26, 10}, {220, 10, 10}, {201, 255, 250}};
  TFurnishingCatalogue& home = Load(TCatalogueConfig::Home, {}, pics);
  for (const auto& k : cases) EXPECT_EQ(home.PartPicture(k.id).DepthOffset, k.home) << k.id;
  TFurnishingCatalogue& hq = Load(TCatalogueConfig::Headquarters, {}, pics);
  for (const auto& k : cases) EXPECT_EQ(hq.PartPicture(k.id).DepthOffset, k.headquarters) << k.id;
}

TEST_F(FurnishingCatalogue, AKindRecordUnmasksItsFieldsAndReadsItsParts) {
  const std::vector<TKindRecordParts> kinds = {
      Kind(0, 0, 0, {}),
      Kind(4, 2, 3, {{101, 0, 0, 7}, {102, -1, 2, 0}, {103, 65536, -70000, 255}}),
      Kind(0xFF, 0xFF, 0, {{5, 1, 1, 0}})};
  const std::string file = testkit::KindCatalogueFile(kinds);
  // The masked fields are stored masked.
  const size_t first = 2 + 4 * 3;
  EXPECT_EQ(static_cast<uint8_t>(file[first + 33 + 0]), 4 ^ kKindClassMask);
  TFurnishingCatalogue& c = Load(TCatalogueConfig::Headquarters, testkit::PartPictureFile({Pic(1)}), file);
  EXPECT_EQ(c.KindCount(), 3);
  ASSERT_TRUE(c.SelectKind(1));
  EXPECT_EQ(c.Current.Kind, 1);
  EXPECT_EQ(c.Current.Class, 4);
  EXPECT_EQ(c.Current.ExtentU, 2);
  EXPECT_EQ(c.Current.ExtentV, 3);
  ASSERT_EQ(c.Current.PartCount, 3);
  EXPECT_EQ(c.Current.Parts[1].PictureId, 102);
  EXPECT_EQ(c.Current.Parts[1].Du, -1);
  EXPECT_EQ(c.Current.Parts[1].Dv, 2);
  EXPECT_EQ(c.Current.Parts[2].Du, 65536);
  EXPECT_EQ(c.Current.Parts[2].Dv, -70000);
  EXPECT_EQ(c.Current.Parts[2].Unused, 255);
  ASSERT_TRUE(c.SelectKind(2));
  EXPECT_EQ(c.Current.Class, 0xFF);
  EXPECT_EQ(c.Current.ExtentU, 0xFF);
  EXPECT_EQ(c.Current.ExtentV, 0);
  EXPECT_EQ(c.Current.PartCount, 1);
  EXPECT_EQ(c.Current.Parts[0].PictureId, 5);
}

TEST_F(FurnishingCatalogue, AKindWithNoPartsSelectsAnEmptyPartList) {
  TFurnishingCatalogue& c = Load(TCatalogueConfig::Home, {Kind(0, 0, 0, {}), Kind(1, 4, 4, {{9, 0, 0, 0}}),
                                                          Kind(1, 2, 2, {})});
  ASSERT_TRUE(c.SelectKind(1));
  ASSERT_TRUE(c.SelectKind(2));
  EXPECT_EQ(c.Current.PartCount, 0);
  EXPECT_EQ(c.Current.ExtentU, 2);
}

TEST_F(FurnishingCatalogue, HomeKindsExchangePictures443And444) {
  const std::vector<TKindRecordParts> kinds = {Kind(0, 0, 0, {}),
                                              Kind(1, 1, 1, {{443, 0, 0, 0}, {444, 1, 0, 0}, {445, 2, 0, 0}})};
  const struct {
    TCatalogueConfig config;
    uint16_t a, b, c;
  } cases[] = {{TCatalogueConfig::Home, 444, 443, 445}, {TCatalogueConfig::Headquarters, 443, 444, 445}};
  for (const auto& k : cases) {
    TFurnishingCatalogue& c = Load(k.config, kinds);
    ASSERT_TRUE(c.SelectKind(1));
    EXPECT_EQ(c.Current.Parts[0].PictureId, k.a);
    EXPECT_EQ(c.Current.Parts[1].PictureId, k.b);
    EXPECT_EQ(c.Current.Parts[2].PictureId, k.c);
  }
}

TEST_F(FurnishingCatalogue, HeadquartersKindsTakeTheirOverriddenClasses) {
  std::vector<TKindRecordParts> kinds(170, Kind(3, 1, 1, {}));
  const struct {
    uint16_t kind;
    int headquarters, home;
  } cases[] = {{97, 3, 3}, {98, 1, 3}, {104, 1, 3}, {105, 7, 3}, {106, 7, 3},
               {108, 7, 3}, {109, 1, 3}, {159, 1, 3}, {160, 3, 3}};
  TFurnishingCatalogue& hq = Load(TCatalogueConfig::Headquarters, kinds);
  for (const auto& k : cases) {
    ASSERT_TRUE(hq.SelectKind(k.kind));
    EXPECT_EQ(hq.Current.Class, k.headquarters) << k.kind;
  }
  TFurnishingCatalogue& home = Load(TCatalogueConfig::Home, kinds);
  for (const auto& k : cases) {
    ASSERT_TRUE(home.SelectKind(k.kind));
    EXPECT_EQ(home.Current.Class, k.home) << k.kind;
  }
}

TEST_F(FurnishingCatalogue, AKindWithoutARecordIsRefusedAndTheCurrentKindKeepsItsRecord) {
  TFurnishingCatalogue& c = Load(TCatalogueConfig::Home, {Kind(0, 0, 0, {}), Kind(2, 3, 4, {{7, 1, 2, 0}})});
  for (uint16_t refused : {2, 3, 1000, 1001, 65535}) {
    ASSERT_TRUE(c.SelectKind(1));
    EXPECT_FALSE(c.SelectKind(refused)) << refused;
    EXPECT_EQ(c.Current.Kind, refused);  // the number changes, the record stays
    EXPECT_EQ(c.Current.Class, 2);
    EXPECT_EQ(c.Current.ExtentV, 4);
    ASSERT_EQ(c.Current.PartCount, 1);
    EXPECT_EQ(c.Current.Parts[0].PictureId, 7);
  }
}

TEST_F(FurnishingCatalogue, ACountAbove1000ReadsTheFirst1000Records) {
  std::vector<TKindRecordParts> kinds;
  for (int i = 0; i < 1001; ++i) kinds.push_back(Kind(static_cast<uint8_t>(i % 200), 1, 1, {{static_cast<uint16_t>(i), 0, 0, 0}}));
  TFurnishingCatalogue& c = Load(TCatalogueConfig::Home, kinds);
  EXPECT_EQ(c.KindCount(), 1000);
  ASSERT_TRUE(c.SelectKind(999));
  EXPECT_EQ(c.Current.Parts[0].PictureId, 999);
  EXPECT_FALSE(c.SelectKind(1000));
  EXPECT_EQ(c.Current.Parts[0].PictureId, 999);
}

TEST_F(FurnishingCatalogue, AKindOfMoreThan51PartsKeepsTheFirst51AndTheNextRecordStillReads) {
  std::vector<TKindPart> many;
  for (int i = 0; i < 60; ++i) many.push_back({static_cast<uint16_t>(1000 + i), i, -i, 0});
  TFurnishingCatalogue& c = Load(TCatalogueConfig::Home, {Kind(0, 0, 0, {}), Kind(1, 1, 1, many),
                                                          Kind(5, 6, 7, {{42, 3, 4, 0}})});
  ASSERT_TRUE(c.SelectKind(1));
  ASSERT_EQ(c.Current.PartCount, 51);
  EXPECT_EQ(c.Current.Parts[50].PictureId, 1050);
  EXPECT_EQ(c.Current.Parts[50].Dv, -50);
  ASSERT_TRUE(c.SelectKind(2));
  EXPECT_EQ(c.Current.Class, 5);
  ASSERT_EQ(c.Current.PartCount, 1);
  EXPECT_EQ(c.Current.Parts[0].PictureId, 42);
}

TEST_F(FurnishingCatalogue, DamagedRecordsGiveNoPartsBeyondWhatTheyHold) {
  // Each damaged record is kind 1, the last record of its catalogue.
  const struct {
    const char* name;
    int64_t length;  // -1: the bytes written
    int32_t parts;   // the part count written, -1: the parts given
    int cls, extentU, partCount;
  } cases[] = {
      {"length past the end of the file", 5000, -1, 2, 3, 0},
      {"length holding two whole parts", 33 + 11 * 2 + 5, -1, 2, 3, 2},
      {"more parts named than the record holds", -1, 9, 2, 3, 3},
      {"length shorter than the header", 20, -1, 0, 0, 0},
      {"no length", 0, -1, 0, 0, 0},
  };
  for (const auto& k : cases) {
    TKindRecordParts damaged = Kind(2, 3, 3, {{20, 0, 0, 0}, {21, 0, 0, 0}, {22, 0, 0, 0}});
    damaged.DeclaredLength = k.length;
    damaged.DeclaredParts = k.parts;
    TFurnishingCatalogue& c = Load(TCatalogueConfig::Home, {Kind(0, 0, 0, {}), damaged});
    c.SelectKind(1);
    EXPECT_EQ(c.Current.Class, k.cls) << k.name;
    EXPECT_EQ(c.Current.ExtentU, k.extentU) << k.name;
    ASSERT_EQ(c.Current.PartCount, k.partCount) << k.name;
    for (int i = 0; i < k.partCount; ++i) EXPECT_EQ(c.Current.Parts[static_cast<size_t>(i)].PictureId, 20 + i);
  }
}

TEST_F(FurnishingCatalogue, ATruncatedLengthTableKnowsOnlyTheKindsItLists) {
  std::string file = testkit::KindCatalogueFile({Kind(0, 0, 0, {}), Kind(1, 1, 1, {})});
  file = file.substr(0, 2) + file.substr(2, 4) + "\x01\x00";  // N = 2, one length and a half
  file[0] = 5;
  TFurnishingCatalogue& c = Load(TCatalogueConfig::Home, testkit::PartPictureFile({Pic(1)}), file);
  EXPECT_EQ(c.KindCount(), 1);
  EXPECT_FALSE(c.SelectKind(1));
}

TEST_F(FurnishingCatalogue, WithoutAPartPictureFileNoKindIsKnown) {
  dir_.Write("k.pkb", testkit::KindCatalogueFile({Kind(0, 0, 0, {}), Kind(1, 2, 2, {{3, 0, 0, 0}})}));
  TFurnishingCatalogue c(TCatalogueConfig::Home);
  c.Current.PartCount = 4;
  c.Current.ExtentU = 2;
  EXPECT_FALSE(c.LoadCatalogue(dir_.File("none.pkb"), dir_.File("k.pkb")));
  EXPECT_FALSE(c.Loaded());
  EXPECT_FALSE(c.SelectKind(1));
  EXPECT_EQ(c.Current.Kind, 1);
  EXPECT_EQ(c.Current.PartCount, 0);
  EXPECT_EQ(c.Current.ExtentU, 0);
  EXPECT_EQ(c.Current.ExtentV, 0);
  EXPECT_EQ(c.PartPicture(3).Id, 0);
}

TEST_F(FurnishingCatalogue, TheConfigurationsFilesAreFoundInTheDataFolder) {
  testing_support::ScopedExecutableFolder folder(dir_.Path());
  std::string error;
  ASSERT_TRUE(testkit::WriteFurnishingCatalogue(dir_.Path(), TCatalogueConfig::Home, {Pic(5, 0, 2, 1)},
                                                {Kind(0, 0, 0, {}), Kind(1, 2, 1, {{5, 0, 0, 0}})}, error));
  ASSERT_TRUE(testkit::WriteFurnishingCatalogue(dir_.Path(), TCatalogueConfig::Headquarters, {Pic(6)},
                                                {Kind(0, 0, 0, {}), Kind(3, 1, 1, {}), Kind(3, 1, 1, {})}, error));
  TFurnishingCatalogue home(TCatalogueConfig::Home), hq(TCatalogueConfig::Headquarters);
  ASSERT_TRUE(home.LoadCatalogue());
  ASSERT_TRUE(hq.LoadCatalogue());
  EXPECT_EQ(home.KindCount(), 2);
  EXPECT_EQ(hq.KindCount(), 3);
  EXPECT_EQ(home.PartPicture(5).FrameCount, 2);
  ASSERT_TRUE(home.SelectKind(1));
  EXPECT_EQ(home.Current.ExtentU, 2);
}

}  // namespace
}  // namespace furnishing_catalogue_test
