#pragma once
// The sample pictures of the mercenary and house-purchase window and its
// action-mode list: the house styles' sheet "home07" (seven 170 x 113
// cells a row, styles 1-7, 8-14 and 15-20 in three rows, each a house of
// its group's colour with one or two storeys) and the action-mode list's
// parchment "add006" (238 x 150). The window's background "alf001", its
// OK and cancel strips "saf001" and "saf002", its arrows "map011" and
// "map012" and the close box "cls002" are other windows' pictures.
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> MercenaryPictures();

}  // namespace testkit
