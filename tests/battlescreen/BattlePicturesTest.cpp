#include <gtest/gtest.h>

#include "battle/screen/BattlePictures.h"

TEST(BattlePictures, ThePanelLayerLivesFromLoadToFree) {
  EXPECT_EQ(BattlePanelLayer(), nullptr);
  LoadBattlePictures();
  ASSERT_NE(BattlePanelLayer(), nullptr);
  FreeBattlePictures();
  EXPECT_EQ(BattlePanelLayer(), nullptr);
}
