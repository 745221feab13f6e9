#pragma once
// The sample pictures of the child functions menu that no other window of
// the sample data draws, drawn here: the header strip "Life01" (323 x 34: a
// band whose left 150 pixels and right 23 pixels the menu shows at the
// title's sides) and the entry button "Child01" (93 x 42, one frame: the
// labels are the menu's own text). The frame "lote04" is the list
// windows' (testkit/PanelListPictures.h), the close box "cls002" the
// stage's (testkit/StagePictures.h).
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> KidsMenuPictures();

}  // namespace testkit
