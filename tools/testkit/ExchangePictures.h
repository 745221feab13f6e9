#pragma once
// Plain stand-ins for the pictures the card market, the item exchange, the
// daily-login window and the treasure boxes' ranking share, to join "pic\menu.mrg": the background
// "cser_1" (500 x 450), the scroll thumb "cser_2" (15 x 27) and the inner
// panel "cser_3" (452 x 399, also the exchange's background). The
// underline "Life07" is the guardian window's (testkit/GuardianPictures.h);
// the exchange button "yes001", the scroll arrows "scr007" / "scr008" and
// the close box "cls002" are the stage's stand-ins (testkit/StagePictures.h).
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> ExchangePictures();

}  // namespace testkit
