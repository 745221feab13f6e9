#pragma once
// The sample picture of the child functions menu that no other window of
// the sample data draws, drawn here: the entry button "Child01" (93 x 42,
// one frame: the labels are the menu's own text). The header strip
// "Life01" is the child window's (testkit/ChildMenuPictures.h), the frame
// "lote04" the list windows' (testkit/PanelListPictures.h), the close box
// "cls002" the stage's (testkit/StagePictures.h).
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> KidsMenuPictures();

}  // namespace testkit
