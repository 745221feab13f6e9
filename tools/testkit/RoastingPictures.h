#pragma once
// The plain stand-in of the one roasting-window picture no other window of
// the sample data draws, to join "pic\menu.mrg": "merc08" (400 x 232), of
// which the window shows the part (188, 32)-(392, 200) behind its grid: a
// dark backdrop with the 5 x 4 wells of the 36 x 36 cells at a 40-pixel
// pitch from (191, 35). The background "merc02" is the hero-role window's
// (testkit/PrizeHeroPictures.h), "itmscrl" and "itmcell" the crafting
// windows' (testkit/SocialAndCraftPictures.h), the close box "cls002" and
// the scroll bar's "scr001"-"scr003" the stage's (testkit/StagePictures.h).
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> RoastingPictures();

}  // namespace testkit
