// The light sound table: the sound file and the listed name of each sound
// number 1..120, the empty text outside, and the catalogue's light-effect
// name, which is the sound file.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "world/arts/LBW_KFManager.h"
#include "world/arts/LightSounds.h"

TEST(LightSoundTable, NumbersGiveTheirFileAndName) {
  struct Case {
    int32_t number;
    std::string file, name;
  } cases[] = {{1, "100602A", "行云流水"},   {2, "100603A", "剑气狂啸"},   {67, "101310B", "速战速决"},
               {68, "120201B", "憾人心弦"},  {113, "120910B", "剑绝风清"}, {114, "100605A", "随心所欲"},
               {119, "100707B", "致命一击"}, {120, "100709B", "剑气飞扬"}};
  for (const Case& c : cases) {
    EXPECT_EQ(LightSoundFile(c.number), c.file) << c.number;
    EXPECT_EQ(LightSoundName(c.number), c.name) << c.number;
    EXPECT_EQ(std::string(LightSoundFiles[c.number]), c.file) << c.number;
    EXPECT_EQ(std::string(LightSoundNames[c.number]), c.name) << c.number;
  }
}

TEST(LightSoundTable, NumbersOutsideTheTableGiveTheEmptyText) {
  for (int32_t number : {0, -1, 121, 255, 1 << 30}) {
    EXPECT_EQ(LightSoundFile(number), "") << number;
    EXPECT_EQ(LightSoundName(number), "") << number;
  }
}

TEST(LightSoundTable, EverySoundHasItsOwnFileOfSevenCharacters) {
  std::set<std::string> files;
  for (int32_t n = 1; n <= kLightSoundCount; ++n) {
    const std::string file = LightSoundFile(n), name = LightSoundName(n);
    EXPECT_EQ(file.size(), 7u) << n;
    EXPECT_TRUE(file.back() == 'A' || file.back() == 'B') << n;
    EXPECT_EQ(name.size(), 8u) << n << ": four GBK characters";
    files.insert(file);
  }
  EXPECT_EQ(files.size(), static_cast<size_t>(kLightSoundCount));
}

TEST(LightSoundTable, TheCataloguesLightEffectNameIsTheSoundFile) {
  const LBW_KFManager catalogue;
  for (int32_t n : {1, 60, 120}) EXPECT_EQ(catalogue.LightEffectName(n), LightSoundFile(n)) << n;
  for (int32_t n : {0, 121, -3}) EXPECT_EQ(catalogue.LightEffectName(n), "") << n;
}
