#pragma once
// The sample pictures of the headquarters' necklace upgrade window, drawn
// here: the background "psn001" (483 x 420: the inventory grid's place at
// (64, 131), the necklace and stone cells at (110, 322) and (204, 322),
// 38 x 38, and the button row from y 380) and the cancel button "advskl01"
// (70 x 30, three frames, "取消"). The headquarters menu draws "ash002"
// (testkit/PetTables.h) and "cls002" (testkit/StagePictures.h); the upgrade
// button "famark24" is the growth windows' (testkit/GrowthDemo.h).
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> HeadquartersMenuPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit
